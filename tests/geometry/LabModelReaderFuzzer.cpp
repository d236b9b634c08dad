// libFuzzer entry for the laboratory model file reader; built with clang when ZELK_FUZZ is on.
#include "LabModelReaderFuzzTarget.h"

#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    // Failed reads log a line each; a folder that does not exist drops them.
    Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-fuzz-logs/");
    // Debug lines for every unknown chunk would slow the runs down.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!ZelkTest::FuzzLabModelReader(data, size))
        std::abort();
    return 0;
}
