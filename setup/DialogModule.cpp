// The module around the options dialog, the message box and the translated table texts.

#include "setup/DialogModule.h"

#include <memory>

#include "setup/MessageBox.h"
#include "setup/StartupDialog.h"
#include "setup/CoachTexts.h"
#include "setup/TableTexts.h"

namespace vuzla {
namespace {

// Lives while the game runs after the dialog: the game keeps its events flowing.
std::unique_ptr<Toolkit>& TheToolkit() {
  static std::unique_ptr<Toolkit> toolkit;
  return toolkit;
}

bool StartToolkit() {
  if (!TheToolkit()) TheToolkit() = std::make_unique<Toolkit>();
  return TheToolkit()->ReachedDisplay();
}

std::optional<Settings> RunDialog(KeptFiles& kept, std::optional<SavedMatch>* continued, const TableHosting* hosting,
                                  DialogOpening opening) {
  if (!StartToolkit()) return std::nullopt;
  constexpr int Pages[] = {-1, OptionsPage, RulesPage, StatisticsTab};
  return RunOptionsDialog(TheToolkit()->App(), kept, continued, hosting, Pages[static_cast<int>(opening)]);
}

void EndToolkit() { TheToolkit().reset(); }

constexpr DialogEntries Entries{StartToolkit, RunDialog, TranslatedTableTexts, TranslatedCoachTexts, ShowMessageBox, EndToolkit};

}  // namespace
}  // namespace vuzla

extern "C" __attribute__((visibility("default"))) const vuzla::DialogEntries* VuzlaDialogEntries() {
  return &vuzla::Entries;
}
