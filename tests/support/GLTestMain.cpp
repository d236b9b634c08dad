#include "support/TestMain.h"

#include <QByteArray>

// Mesa unloads its driver at exit, so its one-time allocations reach the leak checker from an
// unknown module that no suppression can name; the sanitizers still check every memory access.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "detect_leaks=0";
}

int main(int argc, char** argv)
{
    // Drawing tests run on Xvfb with Mesa's software renderer.
    if (qEnvironmentVariableIsEmpty("LIBGL_ALWAYS_SOFTWARE"))
        qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    return ZelkTest::RunTests(argc, argv, "xcb");
}
