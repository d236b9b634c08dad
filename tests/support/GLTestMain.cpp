#include "support/TestMain.h"

#include <QByteArray>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// Mesa unloads its driver at exit, so its one-time allocations reach the leak checker from an
// unknown module that no suppression can name; the sanitizers still check every memory access.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "detect_leaks=0";
}

namespace {

pid_t g_server = -1;

// The X server only notes a SIGTERM and leaves at its next wake-up: one that comes just before it
// goes to sleep is seen only at its next timer, the screen saver's, ten minutes on, past the test's
// time limit. So the signal goes again each second until the server has gone, and after ten seconds
// the server is killed.
void StopOwnDisplay()
{
    if (g_server <= 0)
        return;
    for (int waited = 0; waited < 1000; ++waited) {
        if (waited % 100 == 0)
            kill(g_server, SIGTERM);
        if (waitpid(g_server, nullptr, WNOHANG) == g_server) {
            g_server = -1;
            return;
        }
        usleep(10000);
    }
    kill(g_server, SIGKILL);
    waitpid(g_server, nullptr, 0);
    g_server = -1;
}

// Test programs run side by side; on one shared display their windows take each other's focus and
// pointer and repaint each other's views. Each program gets an Xvfb of its own when one can start;
// otherwise it stays on the display it was given.
void StartOwnDisplay()
{
    int fds[2];
    if (pipe(fds) != 0)
        return;
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return;
    }
    if (pid == 0) {
        // The server goes when the test program goes, even when it crashes.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(fds[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-noreset", "-nolisten",
            "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    g_server = pid;
    if (number.empty()) {
        StopOwnDisplay();
        return;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    std::atexit(StopOwnDisplay);
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing tests run on Xvfb with Mesa's software renderer.
    if (qEnvironmentVariableIsEmpty("LIBGL_ALWAYS_SOFTWARE"))
        qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    bool listingOnly = false;
    for (int i = 1; i < argc; ++i)
        listingOnly = listingOnly || std::strcmp(argv[i], "--gtest_list_tests") == 0;
    // ZELK_SHARED_DISPLAY=1 keeps the given display, to watch a test on it.
    if (!listingOnly && qEnvironmentVariableIsEmpty("ZELK_SHARED_DISPLAY"))
        StartOwnDisplay();
    return ZelkTest::RunTests(argc, argv, "xcb");
}
