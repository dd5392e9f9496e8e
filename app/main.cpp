// The program's entry: the options, the settings, then the game.

#include <iostream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/ProgramFolder.h"

int main(int argc, char** argv) {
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

  vuzla::Application game(vuzla::ProgramFolder(argv[0]), command.Options, cleanup, nullptr);
  game.Launch(vuzla::DefaultDialogSettings());
}
