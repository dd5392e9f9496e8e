// vuzla-bot: a headless player that takes a seat at a table server and plays it.
#include <cstdio>

#include "tools/bot/Bot.h"

int main(int argc, char** argv) {
  using namespace vuzla::bot;
  std::string error;
  bool help = false;
  const auto options = ParseOptions(argc - 1, argv + 1, error, help);
  if (!options) {
    std::fprintf(stderr, "vuzla-bot: %s\n%s", error.c_str(), Usage().c_str());
    return 2;
  }
  if (help) {
    std::fputs(Usage().c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  bool lost = false;
  const int status = RunBot(*options, [&lost](const std::string& line) {
    if (std::puts(line.c_str()) < 0 || std::fflush(stdout) != 0) lost = true;
  }, error);
  if (status != 0) std::fprintf(stderr, "vuzla-bot: %s\n", error.c_str());
  if (lost) {
    std::fprintf(stderr, "vuzla-bot: the deals could not be written\n");
    return 1;
  }
  return status;
}
