#include <QApplication>
#include <QMainWindow>

#include "zelk/Version.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral(ZELK_PRODUCT_NAME));
    QApplication::setApplicationVersion(QStringLiteral(ZELK_VERSION_STRING));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral(ZELK_PRODUCT_TITLE));
    window.resize(1280, 800);
    window.show();
    return app.exec();
}
