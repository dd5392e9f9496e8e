#pragma once
// The one way the program ends: ExitProgram.
//
// It may be called from anywhere, also from deep inside loading when a picture is
// missing, so the message sink and the exit hooks it runs are kept process-wide, like
// the handlers of std::atexit. The application installs them once at start.

#include <functional>
#include <string>
#include <string_view>

namespace vuzla {

// Shows a fatal message to the player (the application shows a message box).
using MessageSink = std::function<void(const std::string& message)>;

void SetMessageSink(MessageSink sink);

// Hooks run by ExitProgram after the message, in the order they were added (for example
// the removal of the unpacked resources).
void AddExitHook(std::function<void()> hook);

// Releases the media layer in order (shows the system cursor, closes sound, the window
// and SDL), then, when message is not empty, writes it to standard error and passes it
// to the message sink, runs the exit hooks and ends the process: status 0 for an empty
// message, 1 otherwise.
[[noreturn]] void ExitProgram(const std::string& message);

// "Error in function <routine>() " CRLF "Error Number: <number>" CRLF <description>.
std::string FatalErrorText(std::string_view routine, int number, std::string_view description);

}  // namespace vuzla
