#pragma once
// Fatal messages: the one way the program tells the player why it has to stop, and the
// start of the Qt application in a way that never ends the process for want of a display.

#include <QApplication>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vuzla {

// Shows the text in a message box titled "Vuzla" with only an OK button, when there is a
// display to show it on; nothing else (whoever calls it writes the text to standard
// error). Without a Qt application it makes a short-lived one for the box; a display
// that is named but cannot be reached shows no box. Returns when the player has closed
// the box.
void ShowMessageBox(const std::string& text);

// True for the Qt platforms that draw nowhere a player could see ("offscreen",
// "minimal"): a message box there would wait for a click that never comes.
bool IsHeadlessPlatform(std::string_view platformName);

// The platforms Qt is to try, as its "-platform" argument: empty when QT_QPA_PLATFORM
// asks for a headless one (it is used as asked); else the platform it names, or the
// native ones for the display variables that are set, followed by "offscreen". Qt ends the process when no
// platform in its list starts, so the last, always available, one tells the caller that
// the display could not be reached.
std::string PlatformFallbackList();

// A Qt application started with PlatformFallbackList. ReachedDisplay() is false when
// only the fallback started although the environment asked for no headless platform.
class Toolkit {
 public:
  Toolkit();
  ~Toolkit();
  Toolkit(const Toolkit&) = delete;
  Toolkit& operator=(const Toolkit&) = delete;

  QApplication& App() { return *app_; }
  bool ReachedDisplay() const { return reachedDisplay_; }

 private:
  std::vector<std::string> arguments_;
  std::vector<char*> argv_;
  int argc_ = 0;
  std::unique_ptr<QApplication> app_;
  bool reachedDisplay_ = true;
};

}  // namespace vuzla
