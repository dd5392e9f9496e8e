#pragma once
// The sharp painter's pictures for a window made by a process of its own, on a first
// start: the vector renderer and its libraries are loaded there, never in the game,
// which then reads the pictures from the card cache. A second start finds them there.

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "app/ResourceCleanup.h"

namespace vuzla {

// In the process started for it: unpacks the archive `pakFile` into a private folder,
// loads the pictures and makes the cards of `deck` and the table's pictures for a
// window of width x height pixels, with the score card of `language` (a picture suffix,
// "" for the English card), stores them in the card cache and removes the folder.
// 0 when they are stored, 1 when anything failed (said on standard error).
int MakeSharpPictures(const std::string& pakFile, std::string_view deck, int width, int height,
                      const std::string& language, ResourceCleanup& cleanup);

// That process, seen from the game.
class PictureMaker {
 public:
  // Starts `program --make-pictures DECK WxH [--pictures-language LANGUAGE]`; nothing
  // when it cannot be started.
  static std::optional<PictureMaker> Start(const std::string& program, std::string_view deck, int width, int height,
                                           const std::string& language);
  PictureMaker(PictureMaker&& other) noexcept : pid_(other.pid_), status_(other.status_) { other.pid_ = -1; }
  PictureMaker& operator=(PictureMaker&& other) noexcept;
  PictureMaker(const PictureMaker&) = delete;
  PictureMaker& operator=(const PictureMaker&) = delete;
  // Still running: it is asked to end, and waited for.
  ~PictureMaker() { End(); }

  // Whether it still runs; once it has ended, whether it stored the pictures.
  bool Running();
  bool Stored() const { return status_ == 0; }

 private:
  explicit PictureMaker(pid_t pid) : pid_(pid) {}
  void End() noexcept;
  pid_t pid_ = -1;  // -1 once ended
  int status_ = -1;
};

}  // namespace vuzla
