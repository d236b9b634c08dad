// Time from starting the planning program to its main window being shown, median of five starts.
// Run under an X server (xvfb-run -a bench-bin/vexaplan_startup_bench); the program's working
// folders and settings go to a scratch folder. After its release year the program opens behind the
// outdated-version box, which waits for the user: the program runs on a calendar of its release
// year through libfaketime (its clock moves on from that date; the bench's own clock is the machine's).
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTime>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <vector>

namespace {

constexpr int kStarts = 5;
constexpr char kShownLine[] = "Main window shown";

// The lines in the program's logs of every day: its calendar is not the bench's.
int CountShownLines(const QString& logFolder)
{
    int count = 0;
    const QDir folder(logFolder);
    for (const QString& name : folder.entryList({ QStringLiteral("Vexaplan*.log") }, QDir::Files)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            count += file.readAll().count(kShownLine);
    }
    return count;
}

// The program's version year, from "vexaplan --version" ("vexaplan 3.10.2026.0"); 0 when unread.
int VersionYear(const QString& program)
{
    QProcess process;
    process.start(program, { QStringLiteral("--version") });
    if (!process.waitForFinished(30000))
        return 0;
    const QStringList numbers = QString::fromLatin1(process.readAllStandardOutput()).trimmed().section(QLatin1Char(' '), -1).split(QLatin1Char('.'));
    return numbers.size() >= 3 ? numbers[2].toInt() : 0;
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
    const QString logFolder = documents + QStringLiteral("/Vexaplan/logs");
    const int year = VersionYear(program);
    const QString faketime = QString::fromUtf8(ZELK_FAKETIME_LIBRARY);
    if (year == 0 || !QFile::exists(faketime)) {
        std::fprintf(stderr, "the program's version year could not be read, or libfaketime is missing "
                             "(scripts/install-deps.sh installs it)\n");
        return 1;
    }
    // The day of the year as today, in the release year (the 28th for the 29th of February).
    const QDate today = QDate::currentDate();
    const QDate day(year, today.month(), std::min(today.day(), 28));
    const QString start = day.toString(QStringLiteral("yyyy-MM-dd ")) + QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZELK_DOCUMENTS_DIR"), documents);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("HOME"), scratch.path());
    if (!environment.contains(QStringLiteral("LIBGL_ALWAYS_SOFTWARE")))
        environment.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
    // Only the calendar moves: the timers' clock and the files' times stay the system's (Qt notes
    // that its lock file is from the future, and takes it all the same). Preloaded into the program
    // itself: the faketime command would start it as its child.
    environment.insert(QStringLiteral("LD_PRELOAD"), faketime);
    environment.insert(QStringLiteral("FAKETIME"), QLatin1Char('@') + start);
    environment.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
    environment.insert(QStringLiteral("NO_FAKE_STAT"), QStringLiteral("1"));

    std::vector<double> milliseconds;
    // One unmeasured start makes the folders and warms the file cache, as on a used machine.
    for (int run = -1; run < kStarts; ++run) {
        const int before = CountShownLines(logFolder);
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
        while (CountShownLines(logFolder) == before && timer.elapsed() < 120000)
            QThread::msleep(2);
        const double elapsed = timer.nsecsElapsed() / 1.0e6;
        ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
        process.waitForFinished(10000);
        if (CountShownLines(logFolder) == before) {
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
