// The program's entry: the options dialog, then the game with the settings it returned.
// Every fatal error of the game ends up here, in one place.

#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/DialogLoader.h"
#include "app/Hosting.h"
#include "app/PictureMaker.h"
#include "app/ProgramFolder.h"
#include "archive/FileBytes.h"
#include "media/Exit.h"
#include "media/StartupTimes.h"
#include "setup/KeptFiles.h"
#include "setup/SavedMatch.h"

int main(int argc, char** argv) {
  // Before anything makes a thread: the signals must reach the cleanup's own thread.
  vuzla::NoteStartupStep("main");
  vuzla::ResourceCleanup cleanup;
  cleanup.WatchSignals();

  const vuzla::ParsedCommandLine command(
      vuzla::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc)));
  if (command.ShowHelp) {
    std::cout << vuzla::UsageText();
    return vuzla::StandardOutputReached("vuzla") ? 0 : 1;
  }
  if (!command.Error.empty()) {
    std::cerr << "vuzla: " << command.Error << "\n\n" << vuzla::UsageText();
    return 2;
  }
  const std::string folder = vuzla::ProgramFolder(argv[0]);
  if (const std::optional<vuzla::PictureOrder>& order = command.MakePictures) {
    return vuzla::MakeSharpPictures(folder + vuzla::DefaultDialogSettings().PakFileName, order->Deck, order->Width,
                                    order->Height, order->Language, cleanup);
  }
  // The game's own files are refused as the screenshot's file before anything starts.
  if (const vuzla::LaunchOptions& options = command.Options; !options.ScreenshotFile.empty()) {
    const std::string problem = vuzla::ScreenshotTargetProblem(options.ScreenshotFile, vuzla::OwnFiles(folder));
    if (!problem.empty()) {
      std::cerr << "vuzla: --screenshot-at: " << problem << std::endl;
      return 2;
    }
  }
  // A replay is watched without the dialog.
  const bool showsDialog =
      !command.Options.SkipDialog && command.Options.ReplayFile.empty() && command.Options.JoinAddress.empty();
  if (const std::string missing = vuzla::MissingDisplayText(showsDialog); !missing.empty()) {
    std::cerr << missing << std::endl;
    return 1;
  }

  // The dialog's module is loaded only when the dialog or a message box is shown; its
  // toolkit lives on while the game runs: the game keeps its events flowing.
  const vuzla::DialogEntries* dialog = nullptr;
  const vuzla::MessageSink showMessage = [&folder](const std::string& text) {
    std::string error;
    if (const vuzla::DialogEntries* entries = vuzla::LoadDialogModule(folder, error)) entries->ShowMessageBox(text);
  };
  std::optional<vuzla::Settings> settings;
  // Options, statistics and a match to continue, in the desktop's folders.
  vuzla::KeptFiles kept;
  std::optional<vuzla::SavedMatch> continued;
  // A table hosted for friends from the dialog, served until the game ends.
  vuzla::Hosting hosting;
  if (!command.Options.SkipDialog) kept.SweepTemporaries();
  if (!showsDialog) {
    settings = vuzla::DefaultDialogSettings();
  } else {
    std::string error;
    dialog = vuzla::LoadDialogModule(folder, error);
    if (dialog == nullptr) {
      std::cerr << "vuzla: " << error << std::endl;
      return 1;
    }
    if (!dialog->StartToolkit()) {
      dialog->EndToolkit();
      std::cerr << "Vuzla cannot reach the graphical display named by DISPLAY or WAYLAND_DISPLAY" << std::endl;
      return 1;
    }
  }

  // The dialog, then the game; again while the table's menu asks for one of the dialog's
  // pages (the match is kept as on leaving, to be continued from there).
  vuzla::DialogOpening opening = vuzla::DialogOpening::AsLeft;
  for (int showing = 0;; ++showing) {
    if (dialog != nullptr) {
      continued.reset();
      settings = dialog->RunOptionsDialog(kept, &continued, &hosting.Lent(), opening);
    }
    if (!settings) {
      if (dialog != nullptr) dialog->EndToolkit();
      return 0;
    }
    // A replay named on the command line, or chosen on the dialog's statistics page.
    vuzla::ApplyLaunchOptions(command.Options, showing, *settings);

    int status = 0;
    try {
      std::optional<vuzla::MenuEntry> asked;
      {
        vuzla::Application game(folder, command.Options, cleanup, showMessage);
        if (dialog != nullptr) game.SetTableTexts(dialog->TranslatedTableTexts());
        if (dialog != nullptr) game.SetCoachTexts(dialog->TranslatedCoachTexts());
        status = game.Run(*settings, continued);
        asked = game.DialogAsked();
      }
      if (asked && dialog != nullptr && !cleanup.QuitRequested()) {
        cleanup.LeaveMainLoop();  // a signal during the dialog ends the program at once again
        opening = *asked == vuzla::MenuEntry::Rules        ? vuzla::DialogOpening::Rules
                  : *asked == vuzla::MenuEntry::Statistics ? vuzla::DialogOpening::Statistics
                                                           : vuzla::DialogOpening::Options;
        continue;
      }
      // The player asked to leave: the process goes at once, without waiting for the
      // media layer's shutdown. Anything the game must still do belongs before this.
      hosting.Stop();
      cleanup.Remove();
      vuzla::EndProcessNow(status);
    } catch (const vuzla::FatalError& error) {
      status = vuzla::ReportFatalError(error, cleanup, showMessage);
    } catch (const std::exception& error) {
      status = vuzla::ReportFatalError(vuzla::FatalError(error.what()), cleanup, showMessage);
    }
    if (dialog != nullptr) dialog->EndToolkit();
    return status;
  }
}
