#include <QApplication>
#include <QMainWindow>

#include "zelk/Version.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/math/MathLog.h"
#include "zelk/utils/Log.h"

namespace {

// The math area cannot reach the log file itself; its lines go through here.
void WriteMathLogLine(const char* line)
{
    Zelk::Utils::Log("%s", line);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral(ZELK_PRODUCT_NAME));
    QApplication::setApplicationVersion(QStringLiteral(ZELK_VERSION_STRING));

    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    settings.CreateWorkingDirectories();
    Zelk::Utils::SetLogFilePrefix(settings.GetLogsDirectory() + settings.GetProductName());
    Zelk::Math::SetMathLogSink(&WriteMathLogLine);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral(ZELK_PRODUCT_TITLE));
    window.resize(1280, 800);
    window.show();
    return app.exec();
}
