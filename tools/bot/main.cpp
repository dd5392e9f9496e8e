// vuzla-bot: a headless player that takes a seat at a table server and plays it.
#include <cstdio>

#include "tools/bot/Bot.h"

// Exit status is 2 for a bad command line, otherwise RunBot's own, with 1 for output that could
// not be written. Help asked for goes to stdout, help after a mistake to stderr.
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
  // Flushed line by line, so a reader on a pipe gets each deal as it ends.
  const auto print = [&lost](const std::string& line) {
    if (std::puts(line.c_str()) < 0 || std::fflush(stdout) != 0) lost = true;
  };
  BotOutput output{print, {}, print};
  std::FILE* timings = nullptr;
  if (!options->TimingsFile.empty()) {
    timings = std::fopen(options->TimingsFile.c_str(), "w");
    if (timings == nullptr) {
      std::fprintf(stderr, "vuzla-bot: cannot write %s\n", options->TimingsFile.c_str());
      return 1;
    }
    output.Timing = [timings, &lost](const std::string& line) {
      if (std::fputs(line.c_str(), timings) < 0 || std::fputc('\n', timings) < 0) lost = true;
    };
  }
  const int status = RunBot(*options, output, error);
  // Timing lines are buffered, so a failed write may show up only at closing.
  if (timings != nullptr && std::fclose(timings) != 0) lost = true;
  if (status != 0) std::fprintf(stderr, "vuzla-bot: %s\n", error.c_str());
  // Lost output overrides even a run that ended with 0.
  if (lost) {
    std::fprintf(stderr, "vuzla-bot: what it played could not be written whole\n");
    return 1;
  }
  return status;
}
