// Start-up shared by the libFuzzer harnesses. With ZELK_FUZZ_GUI defined (readers that lay out text
// or draw) the application is a GUI one on the offscreen platform.
#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QtGlobal>
#ifdef ZELK_FUZZ_GUI
#include <QGuiApplication>
#endif

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
#ifdef ZELK_FUZZ_GUI
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
#else
    static QCoreApplication application(*argc, *argv);
#endif
    // Failed reads log a line each; a folder that does not exist drops them.
    Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-fuzz-logs/");
    // Debug lines for every unknown chunk or element would slow the runs down.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}
