/*
 * Decides whether a player could see a message box and shows one only then. ShowMessageBox() uses
 * the running QApplication if there is one, else it starts a Toolkit that lives as long as the
 * box. Either way it checks the platform that really started, not the one asked for.
 */
#include "setup/MessageBox.h"

#include <QMessageBox>

#include <cstdlib>

namespace vuzla {
namespace {

bool EnvironmentSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Without a running application, a display may exist when a platform that draws is
// asked for or a display variable is set.
bool DisplayNamed() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && *platform != '\0') return !IsHeadlessPlatform(platform);
  return EnvironmentSet("DISPLAY") || EnvironmentSet("WAYLAND_DISPLAY");
}

void ShowBox(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("vuzla::MessageBox", "Vuzla"),
                  QString::fromStdString(text), QMessageBox::Ok);
  box.exec();
}

}  // namespace

bool IsHeadlessPlatform(std::string_view platformName) {
  return platformName.starts_with("offscreen") || platformName.starts_with("minimal");
}

std::string PlatformFallbackList() {
  if (EnvironmentSet("QT_QPA_PLATFORM")) {
    const std::string asked = std::getenv("QT_QPA_PLATFORM");
    return IsHeadlessPlatform(asked) ? std::string() : asked + ";offscreen";
  }
  std::string list;
  if (EnvironmentSet("WAYLAND_DISPLAY")) list += "wayland;";
  // With both variables set the list is "wayland;xcb;offscreen", tried in that order.
  if (EnvironmentSet("DISPLAY")) list += "xcb;";
  return list + "offscreen";
}

Toolkit::Toolkit() : arguments_{"vuzla"} {
  const std::string platforms = PlatformFallbackList();
  if (!platforms.empty()) arguments_.insert(arguments_.end(), {"-platform", platforms});
  // The pointers are taken only once arguments_ is complete, since growing it could move the
  // strings. QApplication goes on using argc_ and argv_ while it lives, so they are members
  // declared before app_ and destroyed after it.
  for (std::string& argument : arguments_) argv_.push_back(argument.data());
  argv_.push_back(nullptr);
  argc_ = static_cast<int>(arguments_.size());
  app_ = std::make_unique<QApplication>(argc_, argv_.data());
  reachedDisplay_ = platforms.empty() || !IsHeadlessPlatform(QGuiApplication::platformName().toStdString());
}

Toolkit::~Toolkit() = default;

void ShowMessageBox(const std::string& text) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
    if (!IsHeadlessPlatform(QGuiApplication::platformName().toStdString())) ShowBox(text);
    return;
  }
  // Qt allows one application object at a time, and one without widgets cannot show a box, so here
  // its presence ends the attempt.
  if (QCoreApplication::instance() != nullptr || !DisplayNamed()) return;
  Toolkit toolkit;
  if (!IsHeadlessPlatform(QGuiApplication::platformName().toStdString())) ShowBox(text);
}

}  // namespace vuzla
