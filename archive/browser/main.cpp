// vuzla-pak-browser: a window for looking into pack archives and taking files out.
#include <QApplication>

#include "archive/browser/Form1.h"
#include "archive/browser/QtBrowserDialogs.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  vuzla::QtBrowserDialogs dialogs;
  vuzla::Form1 window(dialogs, QCoreApplication::applicationDirPath().toStdString());
  dialogs.SetOwner(&window);
  window.show();
  return app.exec();
}
