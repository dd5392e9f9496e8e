// The program's entry: the options dialog, then the game inside its start button.

#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/ProgramFolder.h"
#include "setup/MessageBox.h"
#include "setup/StartupDialog.h"

namespace {

// The message box alone: whoever calls it has written the text to standard error already
// (ExitProgram does for every fatal message), and once is enough.
void ShowMessageBox(const std::string& text) {
  std::streambuf* const errors = std::cerr.rdbuf(nullptr);
  vuzla::ShowFatalMessage(text);
  std::cerr.rdbuf(errors);
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything makes a thread: the signals must reach the cleanup's own thread.
  vuzla::ResourceCleanup cleanup;
  cleanup.WatchSignals();

  const vuzla::ParsedCommandLine command(
      vuzla::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc)));
  if (command.ShowHelp) {
    std::cout << vuzla::UsageText();
    return 0;
  }
  if (!command.Error.empty()) {
    std::cerr << "vuzla: " << command.Error << "\n\n" << vuzla::UsageText();
    return 2;
  }

  vuzla::Application game(vuzla::ProgramFolder(argv[0]), command.Options, cleanup,
                          ShowMessageBox);
  if (command.Options.SkipDialog) game.Launch(vuzla::DefaultDialogSettings());

  QApplication toolkit(argc, argv);
  return vuzla::RunOptionsDialog(toolkit, [&game](const vuzla::Settings& settings) {
    game.Launch(settings);
  });
}
