#pragma once
// How a fatal error ends the program: it is thrown as a FatalError from wherever it
// happens (loading, the media layer) and caught in one place, the program's entry,
// which releases the media layer, removes the unpacked tree, writes the message to
// standard error, shows it to the player and returns the status.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vuzla {

// Shows a fatal message to the player (the game shows a message box).
using MessageSink = std::function<void(const std::string& message)>;

// A reason the program cannot go on: the message for the player and the exit status.
class FatalError : public std::runtime_error {
 public:
  explicit FatalError(const std::string& message, int status = 1)
      : std::runtime_error(message), status_(status) {}
  int Status() const { return status_; }

 private:
  int status_;
};

// Releases the media layer in order: shows the system cursor, closes sound, the window
// and SDL. Safe to call at any time, any number of times.
void ReleaseMedia();

// The way out once the game is over and everything of its own is done (the unpacked
// tree removed, files written): every sound stops, standard output and error are
// flushed, and the process ends at once with the status. It leaves out SDL's orderly
// shutdown, whose closing of the sound device waits for the sound thread to let two
// more buffers drain (a tenth of a second and more, also with a sound server), and the
// libraries' exit handlers; the window, the sound stream and every file are the
// system's to close when a process ends, and it closes them at once.
[[noreturn]] void EndProcessNow(int status);

// "Error in function <routine>() " CRLF "Error Number: <number>" CRLF <description>.
std::string FatalErrorText(std::string_view routine, int number, std::string_view description);

}  // namespace vuzla
