#include "setup/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdlib>
#include <memory>

namespace vuzla {
namespace {

bool EnvironmentSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Without a running application, a display exists when a platform that draws can be
// reached; making an application without one would end the process.
bool DisplayReachable() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && IsHeadlessPlatform(platform)) return false;
  return EnvironmentSet("DISPLAY") || EnvironmentSet("WAYLAND_DISPLAY");
}

void ShowBox(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, "Vuzla", QString::fromStdString(text), QMessageBox::Ok);
  box.exec();
}

}  // namespace

bool IsHeadlessPlatform(std::string_view platformName) {
  return platformName.starts_with("offscreen") || platformName.starts_with("minimal");
}

void ShowMessageBox(const std::string& text) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
    if (!IsHeadlessPlatform(QGuiApplication::platformName().toStdString())) ShowBox(text);
    return;
  }
  if (QCoreApplication::instance() != nullptr || !DisplayReachable()) return;
  int argc = 1;
  char name[] = "vuzla";
  char* argv[] = {name, nullptr};
  const auto app = std::make_unique<QApplication>(argc, argv);
  ShowBox(text);
}

}  // namespace vuzla
