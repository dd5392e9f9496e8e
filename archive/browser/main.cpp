// vuzla-pak-browser: a window for looking into pack archives and taking files out.
#include <QApplication>

#include "archive/browser/BrowserWindow.h"
#include "archive/browser/QtBrowserDialogs.h"
#include "setup/Language.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  vuzla::InstallLanguage("");  // the system's
  vuzla::QtBrowserDialogs dialogs;
  vuzla::BrowserWindow window(dialogs, QCoreApplication::applicationDirPath().toStdString());
  dialogs.SetOwner(&window);
  window.show();
  return app.exec();
}
