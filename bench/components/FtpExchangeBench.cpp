// The laboratory's FTP exchange, timed in Release under an X server: `xvfb-run bench-bin/ftp_exchange`.
//   1. The aligner listing of one client with 100 orders (an XML record and two models each) on the
//      loopback FTP server, against lftp mirroring the same XML files over one connection
//      (`mirror -I '*.xml'`, process start included): medians of 7 runs each and their ratio.
//   2. The management window's tree filled from a listing of 5,000 entries, in the main directory
//      and in a client's directory, repaint included.
//   3. A filter pass (client and bar code) over 200 clients of 25 orders each, without network.
// `--listing`, `--tree` or `--filter` runs one of them.
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/window/FTPManagementDialog.h"
#include "zelk/ftp/AlignerOrderNames.h"
#include "zelk/ftp/FtpHandler.h"

#include "ftp/FtpTestServer.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

using Zelk::Components::FTPManagementDialog;
using Zelk::FTP::FtpHandler;
using Zelk::FTP::UrlInfo;
using Settings = Zelk::ApplicationSettings::ApplicationSettings;

namespace {

const QString kUser = QStringLiteral("lab");
const QString kPassword = QStringLiteral("bench");
const QString kClient = QStringLiteral("42");

// Takes a copy, so sorting leaves the caller's order alone. An even count gives the upper of the
// two middle values, and an empty vector gives 0 instead of an index past the end.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Succeeds only when the file opens and write takes every byte. An existing file is replaced, and
// the folder must already be there.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One client with 100 orders: an XML record and two models of 64 KiB each.
bool MakeClient(const QString& root)
{
    const QByteArray model(64 * 1024, 'm');
    for (int order = 0; order < 100; ++order) {
        // Order 7 of client 42 goes to <root>/42/10007. The same number begins the names of its
        // two model files.
        const QString folder = QStringLiteral("%1/%2/%3").arg(root, kClient).arg(10000 + order);
        if (!QDir().mkpath(folder))
            return false;
        const QByteArray record = Zelk::FTP::WriteOrderRecord(
            QStringLiteral("Patient %1").arg(order), QStringLiteral("case%1.vexa").arg(order), true);
        if (!WriteFile(folder + QStringLiteral("/order.xml"), record)
            || !WriteFile(folder + QStringLiteral("/%1_aligner_locked.vexa").arg(10000 + order), model)
            || !WriteFile(folder + QStringLiteral("/%1_aligner_zelk.vexa").arg(10000 + order), model))
            return false;
    }
    return true;
}

// The listing as the "Aligners" tab runs it: a handler on a thread of its own; milliseconds, or a
// negative value when it failed.
double TimeAlignerListing(int* orders)
{
    // The handler gets no parent, because Qt refuses to move an object that has one to another
    // thread.
    auto* handler = new FtpHandler(kClient);
    auto* thread = new QThread;
    handler->moveToThread(thread);
    QEventLoop loop;
    bool listed = false;
    QObject::connect(thread, &QThread::started, handler, &FtpHandler::ListFileInClientDirectory);
    // The loop is the context object, so this lambda runs on the calling thread inside loop.exec()
    // and writes listed and *orders without a race. The queued argument needs its type registered
    // with Qt, which main does before any listing.
    QObject::connect(handler, &FtpHandler::modelListAvailable, &loop,
                     [&](QVector<Zelk::FTP::AlignerModelInfo> models) {
                         listed = true;
                         *orders = models.size();
                     });
    QObject::connect(handler, &FtpHandler::finished, thread, &QThread::quit);
    QObject::connect(handler, &FtpHandler::finished, &loop, &QEventLoop::quit);
    // These two signals end the exchange as well, or loop.exec() would never return on them. If no
    // model list came before, listed stays false and the result is -1. The thread's quit is
    // connected ahead of the loop's, so the thread has been told to stop by the time exec returns.
    for (auto end : { &FtpHandler::returnError, &FtpHandler::returnInfo }) {
        QObject::connect(handler, end, thread, &QThread::quit);
        QObject::connect(handler, end, &loop, &QEventLoop::quit);
    }
    // With no context object the lambda runs directly in the thread that emits, so the message
    // does not depend on the loop.
    QObject::connect(handler, &FtpHandler::returnError, [](const QString& text) {
        std::fprintf(stderr, "ftp_exchange: listing failed: %s\n", qPrintable(text));
    });
    // Started before the thread, so the figure includes thread start-up and the delivery of the
    // results back to this thread.
    QElapsedTimer clock;
    clock.start();
    thread->start();
    loop.exec();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    // The handler belongs to the other thread and may be deleted from here only once that thread
    // has ended.
    thread->wait();
    delete handler;
    delete thread;
    return listed ? ms : -1;
}

// lftp's mirror of the client's XML records into an empty folder, one connection.
double TimeLftpMirror(quint16 port, const QString& target)
{
    // The mirror skips files it already has, so the target is emptied each time to make every run
    // fetch all records.
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    // arg fills the lowest placeholders left: user and password take %1 and %2, the port %3, the
    // client's folder and the target %4 and %5. A new placeholder must keep that order.
    const QString script = QStringLiteral("set net:connection-limit 1; set ftp:ssl-allow no; set ftp:passive-mode on; "
                                          "open -u %1,%2 -p %3 127.0.0.1; mirror -I '*.xml' %4 %5; quit")
                               .arg(kUser, kPassword)
                               .arg(port)
                               .arg(kClient, target);
    QProcess lftp;
    QElapsedTimer clock;
    clock.start();
    lftp.start(QStringLiteral("lftp"), { QStringLiteral("-c"), script });
    // waitForFinished also returns false when lftp cannot start or is still running after two
    // minutes.
    if (!lftp.waitForFinished(120000) || lftp.exitCode() != 0) {
        std::fprintf(stderr, "ftp_exchange: lftp failed: %s\n", lftp.readAllStandardError().constData());
        return -1;
    }
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    // A clean exit is not enough: each order folder is checked for its order.xml, and any total
    // but 100 makes the run fail.
    int records = 0;
    for (const QString& order : QDir(target).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        records += QFile::exists(QStringLiteral("%1/%2/order.xml").arg(target, order)) ? 1 : 0;
    if (records != 100)
        std::fprintf(stderr, "ftp_exchange: lftp mirrored %d records\n", records);
    return records == 100 ? ms : -1;
}

int RunListing()
{
    QTemporaryDir root;
    QTemporaryDir mirror;
    if (!MakeClient(root.path())) {
        std::fprintf(stderr, "ftp_exchange: cannot write the served files\n");
        return 1;
    }
    ZelkTest::FtpTestServer server(root.path(), kUser, kPassword);
    if (!server.Start()) {
        std::fprintf(stderr, "ftp_exchange: %s\n", qPrintable(server.Error()));
        return 1;
    }
    // The handler is constructed with the client's number alone, so the server's address and login
    // go into the shared settings before the first listing. The port is known only once the server
    // has started.
    Settings& settings = Settings::Instance();
    settings.orderServerHost = QStringLiteral("127.0.0.1");
    settings.orderServerPort = server.Port();
    settings.orderServerUser = kUser;
    settings.SetOrderServerPassword(kPassword);
    const bool haveLftp = !QStandardPaths::findExecutable(QStringLiteral("lftp")).isEmpty();

    std::vector<double> ours;
    std::vector<double> theirs;
    int orders = 0;
    // Both programs take turns within a run, so a slow spell of the machine tends to touch both
    // medians. One failed or incomplete exchange ends the benchmark, and no median is taken from
    // fewer than seven runs.
    for (int run = 0; run < 7; ++run) {
        const double listing = TimeAlignerListing(&orders);
        if (listing < 0 || orders != 100) {
            std::fprintf(stderr, "ftp_exchange: the listing gave %d orders\n", orders);
            return 1;
        }
        ours.push_back(listing);
        if (haveLftp) {
            const double mirrored = TimeLftpMirror(server.Port(), mirror.path() + QStringLiteral("/m"));
            if (mirrored < 0)
                return 1;
            theirs.push_back(mirrored);
        }
    }
    std::printf("aligner listing, 1 client x 100 orders: %.1f ms (median of 7)\n", Median(ours));
    if (haveLftp)
        std::printf("lftp mirror -I '*.xml', 1 connection: %.1f ms; ratio %.2f (target <= 1.5)\n", Median(theirs),
                    Median(ours) / Median(theirs));
    else
        std::printf("lftp is not installed: no reference figure\n");
    return 0;
}

// A management window whose first listing has failed at once: nothing listens on port 1.
void QuietExchange()
{
    Settings& settings = Settings::Instance();
    settings.orderServerHost = QStringLiteral("127.0.0.1");
    settings.orderServerPort = 1;
    settings.orderServerUser = kUser;
}

// Handles events until the dialog has no request running, for at most 60 seconds, and returns
// without a report when that time is up. The last processEvents delivers what the final request
// left queued.
void WaitIdle(FTPManagementDialog& dialog)
{
    QElapsedTimer clock;
    clock.start();
    while (dialog.GetRunningRequests() > 0 && clock.elapsed() < 60000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    QApplication::processEvents();
}

// Names count up from 100000 and times advance by a minute: entry 12 with the prefix "clinic" is
// clinic100012 at 10:12. An empty prefix gives bare order numbers.
QVector<UrlInfo> Entries(const QString& prefix, int count, bool directories)
{
    const QDateTime time(QDate(2024, 5, 1), QTime(10, 0));
    QVector<UrlInfo> listing;
    listing.reserve(count);
    for (int i = 0; i < count; ++i)
        listing.append(UrlInfo(prefix + QString::number(100000 + i), directories, 4096, time.addSecs(60 * i)));
    return listing;
}

// repaint() paints at once where update() would only schedule it, so the drawing falls inside the
// measured time.
double TimeShown(FTPManagementDialog& dialog, const QString& path, const QVector<UrlInfo>& listing)
{
    QElapsedTimer clock;
    clock.start();
    dialog.ShowListing(path, listing);
    dialog.GetTree()->viewport()->repaint();
    return double(clock.nsecsElapsed()) / 1e6;
}

int RunTree()
{
    QuietExchange();
    FTPManagementDialog dialog(nullptr);
    dialog.resize(1000, 700);
    dialog.show();
    WaitIdle(dialog);
    const QVector<UrlInfo> clients = Entries(QStringLiteral("clinic"), 5000, true);
    std::vector<double> main;
    for (int run = 0; run < 9; ++run)
        main.push_back(TimeShown(dialog, QString(), clients));
    // One client's directory of 5,000 orders, the main directory as above.
    const QString client = clients.first().name();
    const QVector<UrlInfo> orders = Entries(QString(), 5000, true);
    std::vector<double> inClient;
    for (int run = 0; run < 9; ++run)
        inClient.push_back(TimeShown(dialog, client, orders));
    // The listings were shown nine times each, so exactly 5000 rows also proves that a new listing
    // replaces the old one instead of adding to it. The child count relies on the first client
    // being the top row.
    if (dialog.GetTree()->topLevelItemCount() != 5000 || dialog.GetTree()->topLevelItem(0)->childCount() != 5000) {
        std::fprintf(stderr, "ftp_exchange: the tree was not filled\n");
        return 1;
    }
    std::printf("tree from 5,000 entries: main directory %.1f ms, a client's directory %.1f ms (medians of 9; "
                "target < 100 ms)\n", Median(main), Median(inClient));
    return 0;
}

int RunFilter()
{
    QuietExchange();
    FTPManagementDialog dialog(nullptr);
    dialog.resize(1000, 700);
    dialog.show();
    WaitIdle(dialog);
    const QVector<UrlInfo> clients = Entries(QStringLiteral("clinic"), 200, true);
    dialog.ShowListing(QString(), clients);
    // The main directory is shown first so that each client has its row before its orders arrive.
    for (const UrlInfo& client : clients)
        dialog.ShowListing(client.name(), Entries(QString(), 25, true));
    QTreeWidget* tree = dialog.GetTree();
    // Both fields are found by object name, so these strings must match the names the dialog gives
    // them.
    auto* clientEdit = dialog.findChild<QLineEdit*>(QStringLiteral("clientIdLineEdit"));
    auto* barcodeEdit = dialog.findChild<QLineEdit*>(QStringLiteral("barcodeLineEdit"));
    // Every client matches and one order in each is highlighted and opened.
    clientEdit->setText(QStringLiteral("clinic"));
    // Each client's orders run from 100000 to 100024, so this bar code names exactly one order in
    // every client, the thirteenth.
    barcodeEdit->setText(QStringLiteral("100012"));
    std::vector<double> passes;
    for (int run = 0; run < 9; ++run) {
        // Closing the tree gives every pass the same clients to open, and waiting afterwards keeps
        // leftover work out of the timing.
        tree->collapseAll();
        WaitIdle(dialog);
        QElapsedTimer clock;
        clock.start();
        // Emitting the signal starts the filter as the Enter key would, without a key event or
        // keyboard focus.
        emit clientEdit->returnPressed();
        tree->viewport()->repaint();
        passes.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    WaitIdle(dialog);
    int opened = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        opened += tree->topLevelItem(i)->isExpanded() ? 1 : 0;
    // The tree was collapsed before the last pass, so 200 open clients are that pass's own result.
    if (opened != 200) {
        std::fprintf(stderr, "ftp_exchange: the filter opened %d clients\n", opened);
        return 1;
    }
    std::printf("filter pass over 200 clients x 25 orders: %.1f ms (median of 9; target < 50 ms)\n", Median(passes));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Settings the code writes stay in a scratch folder, never in the user's own.
    QTemporaryDir scratch;
    // Both variables are set before the application object exists and before the settings are
    // first asked for, so paths worked out from then on lie in the scratch folder.
    qputenv("XDG_CONFIG_HOME", QDir(scratch.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("ZELK_DOCUMENTS_DIR", QDir(scratch.path()).filePath(QStringLiteral("documents")).toLocal8Bit());
    QApplication app(argc, argv);
    Zelk::FTP::RegisterFtpMetaTypes();
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // Results are combined with |=, so a failed part makes the exit code 1 while the remaining
    // parts still run.
    int result = 0;
    if (only.isEmpty() || only == QLatin1String("--listing"))
        result |= RunListing();
    if (only.isEmpty() || only == QLatin1String("--tree"))
        result |= RunTree();
    if (only.isEmpty() || only == QLatin1String("--filter"))
        result |= RunFilter();
    return result;
}
