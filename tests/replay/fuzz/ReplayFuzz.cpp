// The replay reader and the deal number reader on any bytes: they refuse or read, never
// crash; whatever they read is written again and reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "replay/DealNumber.h"
#include "replay/Playback.h"
#include "replay/Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const vuzla::ReadReplay read = vuzla::ParseReplay(text);
  if (read.Replay) {
    const vuzla::ReadReplay again = vuzla::ParseReplay(vuzla::ReplayText(*read.Replay));
    if (!again.Replay || !(*again.Replay == *read.Replay)) std::abort();
    std::optional<vuzla::Playback> playback = vuzla::Playback::Of(*read.Replay);
    if (!playback) std::abort();
    while (playback->Forward()) {
    }
  }
  if (const std::optional<vuzla::DealNumber> number = vuzla::ParseDealNumber(text)) {
    const std::optional<std::string> written = vuzla::DealNumberText(*number);
    if (!written || vuzla::ParseDealNumber(*written) != number) std::abort();
  }
  return 0;
}
