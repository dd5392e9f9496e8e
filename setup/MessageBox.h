#pragma once
// Fatal messages: the one way the program tells the player why it has to stop.

#include <string>
#include <string_view>

namespace vuzla {

// Shows the text in a message box titled "Vuzla" with only an OK button, when there is a
// display to show it on; nothing else (whoever calls it writes the text to standard
// error). Without a Qt application it makes a short-lived one for the box. Returns when
// the player has closed the box.
void ShowMessageBox(const std::string& text);

// True for the Qt platforms that draw nowhere a player could see ("offscreen",
// "minimal"): a message box there would wait for a click that never comes.
bool IsHeadlessPlatform(std::string_view platformName);

}  // namespace vuzla
