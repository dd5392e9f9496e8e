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

  // The media layer writes every fatal message to standard error itself; the player
  // sees it in a box as well.
  vuzla::Application game(vuzla::ProgramFolder(argv[0]), command.Options, cleanup,
                          vuzla::ShowMessageBox);
  if (command.Options.SkipDialog) game.Launch(vuzla::DefaultDialogSettings());

  QApplication toolkit(argc, argv);
  return vuzla::RunOptionsDialog(toolkit, [&game](const vuzla::Settings& settings) {
    game.Launch(settings);
  });
}
