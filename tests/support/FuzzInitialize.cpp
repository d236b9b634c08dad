// Start-up shared by the libFuzzer harnesses.
#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QtGlobal>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    // Failed reads log a line each; a folder that does not exist drops them.
    Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-fuzz-logs/");
    // Debug lines for every unknown chunk or element would slow the runs down.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}
