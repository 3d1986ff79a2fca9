#include "app/main_window.h"

#include "platform/app_texts.h"

namespace orvane {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("dbcontrol"));
    setWindowTitle(kAppCaption);
    resize(600, 400);
}

}  // namespace orvane
