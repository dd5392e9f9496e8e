#pragma once
// The options dialog, the fatal message box and the table's translated texts are Qt
// Widgets, and live in a module of their own (libvuzla-dialog.so, beside the program)
// that the game loads only when one of them is wanted: a game started without the
// dialog loads no part of the widgets, and starts sooner and smaller for it.

#include <optional>
#include <string>

#include "coach/CoachTexts.h"
#include "match/TableTexts.h"
#include "rules/Settings.h"
#include "setup/Hosting.h"
#include "setup/KeptFiles.h"
#include "setup/SavedMatch.h"

namespace vuzla {

// The page the options dialog opens on: the one it was left on (the first when a match
// can be continued), or the page the table's menu asked for.
enum class DialogOpening { AsLeft, Options, Rules, Statistics };

// What the module offers, as one table of functions.
struct DialogEntries {
  // Starts the toolkit once (setup/MessageBox.h, Toolkit); false when it cannot reach
  // the display named by the environment.
  bool (*StartToolkit)();
  // The options dialog on the started toolkit (setup/StartupDialog.h, RunOptionsDialog).
  std::optional<Settings> (*RunOptionsDialog)(KeptFiles& kept, std::optional<SavedMatch>* continued,
                                              const TableHosting* hosting, DialogOpening opening);
  // The table's texts in the language the dialog installed (setup/TableTexts.h).
  TableTexts (*TranslatedTableTexts)();
  // The coach's texts in that language (setup/CoachTexts.h).
  CoachTexts (*TranslatedCoachTexts)();
  // setup/MessageBox.h, ShowMessageBox.
  void (*ShowMessageBox)(const std::string& text);
  // Ends the toolkit started by StartToolkit, if any.
  void (*EndToolkit)();
};

// The module's one exported function.
inline constexpr const char* DialogEntriesSymbol = "VuzlaDialogEntries";
inline constexpr const char* DialogModuleFile = "libvuzla-dialog.so";

}  // namespace vuzla
