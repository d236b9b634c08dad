// Time from starting the planning program to its main window being shown, median of five starts.
// Run under an X server (xvfb-run -a bench-bin/vexaplan_startup_bench); the program's working
// folders and settings go to a scratch folder.
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <vector>

namespace {

constexpr int kStarts = 5;
constexpr char kShownLine[] = "Main window shown";

int CountShownLines(const QString& logPath)
{
    QFile file(logPath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().count(kShownLine);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/vexaplan");
    QTemporaryDir scratch;
    if (!scratch.isValid() || !QFile::exists(program)) {
        std::fprintf(stderr, "vexaplan or a scratch folder is missing\n");
        return 1;
    }
    const QString documents = scratch.filePath(QStringLiteral("documents"));
    const QString config = scratch.filePath(QStringLiteral("config"));
    QDir().mkpath(config + QStringLiteral("/Norvane"));
    QFile store(config + QStringLiteral("/Norvane/Vexaplan.conf"));
    if (store.open(QIODevice::WriteOnly))
        store.write("[General]\nLanguage=1\n");
    store.close();
    const QString logPath = documents + QStringLiteral("/Vexaplan/logs/Vexaplan")
        + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZELK_DOCUMENTS_DIR"), documents);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("HOME"), scratch.path());
    if (!environment.contains(QStringLiteral("LIBGL_ALWAYS_SOFTWARE")))
        environment.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));

    std::vector<double> milliseconds;
    // One unmeasured start makes the folders and warms the file cache, as on a used machine.
    for (int run = -1; run < kStarts; ++run) {
        const int before = CountShownLines(logPath);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        QElapsedTimer timer;
        timer.start();
        process.start(program, QStringList());
        if (!process.waitForStarted(10000)) {
            std::fprintf(stderr, "vexaplan did not start\n");
            return 1;
        }
        while (CountShownLines(logPath) == before && timer.elapsed() < 120000)
            QThread::msleep(2);
        const double elapsed = timer.nsecsElapsed() / 1.0e6;
        ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
        process.waitForFinished(10000);
        if (CountShownLines(logPath) == before) {
            std::fprintf(stderr, "the main window was not shown within two minutes\n");
            return 1;
        }
        if (run >= 0) {
            milliseconds.push_back(elapsed);
            std::printf("start %d: %.1f ms\n", run + 1, elapsed);
        }
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("median process start to main window shown: %.1f ms\n", milliseconds[milliseconds.size() / 2]);
    return 0;
}
