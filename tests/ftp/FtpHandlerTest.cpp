/*
 * Runs whole FtpHandler operations against a local test server and compares what they signal with
 * what they leave on the server's disk. SetUp points the shared application settings at that
 * server, and a test then prepares files whose names and ages describe the state of an order. Run
 * moves a handler to a worker thread, answers its questions, collects its signals in an Outcome
 * and deletes the handler, so one handler serves one operation. The state of an order is carried
 * by the word after "_aligner_" in the name of its newest model file, which is why the
 * modification times set here matter as much as the names.
 */
#include "zelk/ftp/FtpHandler.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/ftp/AlignerOrderNames.h"

#include "ftp/FtpServerTest.h"
#include "ftp/FtpTestServer.h"
#include "ftp/FtpTestSupport.h"
#include "support/TempDir.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

using Zelk::FTP::AlignerModelInfo;
using Zelk::FTP::FtpHandler;
using Zelk::FTP::UrlInfo;

namespace {

const QString kUser = QStringLiteral("lab");
const QString kPassword = QStringLiteral("pa55");

// What one operation reported.
struct Outcome {
    enum Kind { None, Finished, Error, Info } kind = None;
    QString text;
    QVector<AlignerModelInfo> models;
    // Tells a reported empty list from no report at all; models is empty in both cases.
    bool modelsReported = false;
    QVector<QVector<UrlInfo>> listings;
    QStringList filesAvailable;
    // Subject first, then body.
    QList<QPair<QString, QString>> mails;
    QStringList textQuestions;
    QStringList yesNoQuestions;
    QList<QPair<qint64, qint64>> ranges;
    QList<qint64> progress;
};

class FtpHandlerTest : public ZelkTest::FtpServerTest {
protected:
    FtpHandlerTest() : FtpServerTest(kUser, kPassword) {}

    void SetUp() override
    {
        FtpServerTest::SetUp();
        // A failed ASSERT in the base set-up returns only from that function, so without this
        // check the code below would go on to use a server that may not be there.
        if (HasFatalFailure())
            return;
        auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
        settings.orderServerHost = QStringLiteral("127.0.0.1");
        settings.orderServerPort = m_server->Port();
        settings.orderServerUser = kUser;
        settings.SetOrderServerPassword(kPassword);
        // The fixture's server speaks plain FTP.
        settings.orderServerAllowPlain = true;
        settings.orderServerCaFile.clear();
        settings.UserId = QStringLiteral("77");
        // Keeps the program's document files inside the test's own directory.
        settings.SetDocumentsDirectory(m_dir.FilePath(QStringLiteral("docs")).toStdWString());
        QDir().mkpath(QString::fromStdWString(settings.GetTemporaryDirectory()));
    }

    void TearDown() override
    {
        // The settings object is shared by the whole process, so the permission for plain FTP and
        // the directory of this test would otherwise carry over into later tests.
        auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
        settings.SetDocumentsDirectory(std::wstring());
        settings.orderServerAllowPlain = false;
        settings.orderServerCaFile.clear();
    }

    QString Temporary() const
    {
        return QString::fromStdWString(Zelk::ApplicationSettings::ApplicationSettings::Instance().GetTemporaryDirectory());
    }

    // Writes a server file with a modification time some minutes ago, so that order is explicit.
    void PutServerFile(const QString& path, const QByteArray& bytes, int minutesAgo)
    {
        // The path is relative to the server's root.
        const QString full = m_dir.WriteFile(QStringLiteral("root/") + path, bytes);
        QFile file(full);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // 5 gives a time 300 seconds in the past and -5 one 300 seconds ahead, which makes a file
        // newer than one uploaded during the test.
        file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo), QFileDevice::FileModificationTime);
    }

    // Sorted, so that tests can compare with a literal list whatever order the file system
    // returns. A directory that does not exist gives an empty list, the same as an empty one.
    QStringList ServerFiles(const QString& dir) const
    {
        QStringList names = QDir(Root() + QLatin1Char('/') + dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    }

    QByteArray ServerFile(const QString& path) const
    {
        QFile file(Root() + QLatin1Char('/') + path);
        // The marker keeps a missing file apart from an empty one, so comparing contents also
        // checks that the file exists.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Runs one operation on a worker thread as the program's callers do, answering questions from
    // the lists, and waits (bounded) for its end.
    Outcome Run(FtpHandler* handler, const std::function<void(FtpHandler*)>& start,
                QStringList textAnswers = {}, QList<bool> yesNoAnswers = {},
                const std::function<void()>& onQuestion = {})
    {
        Outcome out;
        // Keeps the wait for a silent server far below the 60000 allowed for the whole operation.
        handler->SetCommandTimeout(2000);
        auto* thread = new QThread;
        // The handler must have no parent to be moved. From here on its queued calls run in the
        // worker's event loop, which is why tests set paths and model names before they call Run.
        handler->moveToThread(thread);
        // Lives in the test's thread, so signals emitted by the worker are queued and the lambdas
        // below run here while WaitUntil processes events; out therefore needs no lock. Being
        // declared after out, it is destroyed first, and the connections end before the data they
        // write to.
        QObject context;
        QObject::connect(handler, &FtpHandler::finished, &context, [&] { out.kind = Outcome::Finished; });
        QObject::connect(handler, &FtpHandler::returnError, &context, [&](const QString& t) {
            out.kind = Outcome::Error;
            out.text = t;
        });
        QObject::connect(handler, &FtpHandler::returnInfo, &context, [&](const QString& t) {
            out.kind = Outcome::Info;
            out.text = t;
        });
        QObject::connect(handler, &FtpHandler::modelListAvailable, &context,
                         [&](const QVector<AlignerModelInfo>& m) {
                             out.models = m;
                             out.modelsReported = true;
                         });
        // The tree item is dropped: these tests pass nullptr for it and look only at the entries.
        QObject::connect(handler, &FtpHandler::directoryListing, &context,
                         [&](QTreeWidgetItem*, const QVector<UrlInfo>& l) { out.listings.append(l); });
        QObject::connect(handler, &FtpHandler::modelFileAvailable, &context,
                         [&](const QString& p) { out.filesAvailable.append(p); });
        QObject::connect(handler, &FtpHandler::setProgressRange, &context,
                         [&](qint64 minimum, qint64 maximum) { out.ranges.append({minimum, maximum}); });
        QObject::connect(handler, &FtpHandler::setProgress, &context, [&](qint64 value) { out.progress.append(value); });
        QObject::connect(handler, &FtpHandler::sendMail, &context,
                         [&](const QString& s, const QString& b) { out.mails.append({s, b}); });
        QObject::connect(handler, &FtpHandler::askUserTextQuestion, &context, [&](const QString& q) {
            out.textQuestions.append(q);
            // Runs before the answer is posted, so a test can change the server at a moment when
            // the operation is known to be waiting for the user.
            if (onQuestion)
                onQuestion();
            // Once the list is used up, the answer is an empty text.
            const QString answer = textAnswers.isEmpty() ? QString() : textAnswers.takeFirst();
            // Posted to the handler's own thread instead of being called from here, so the
            // handler's state is touched by one thread only. The handler has to process events
            // while it waits, or the answer would not arrive.
            QMetaObject::invokeMethod(handler, [handler, answer] { handler->OnUserTextRespone(answer); },
                                      Qt::QueuedConnection);
        });
        QObject::connect(handler, &FtpHandler::askUserYesNoQuestion, &context, [&](const QString& q) {
            out.yesNoQuestions.append(q);
            if (onQuestion)
                onQuestion();
            // Without a prepared answer the question is answered with no.
            const bool answer = yesNoAnswers.isEmpty() ? false : yesNoAnswers.takeFirst();
            QMetaObject::invokeMethod(handler, [handler, answer] { handler->OnUserYesNoResponse(answer); },
                                      Qt::QueuedConnection);
        });
        // With the handler as context, the operation starts in the worker thread, where the
        // handler now lives.
        QObject::connect(thread, &QThread::started, handler, [handler, start] { start(handler); });
        thread->start();
        ZelkTest::WaitUntil([&] { return out.kind != Outcome::None; }, 60000);
        // The order matters. The interruption request can reach an operation that is still
        // running, quit ends the event loop, and wait lets the thread finish before the handler is
        // deleted from this thread; an object must not be deleted while its thread may still
        // deliver events to it.
        thread->requestInterruption();
        thread->quit();
        thread->wait(60000);
        delete handler;
        delete thread;
        // Signals queued after the end are not counted.
        return out;
    }
};

// Holds both a patient name and an original file name. With this record on the server an update
// has no need to ask for the name.
const char kFullRecord[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<alignerModelInfo>\n"
                           "  <patient>\n    <fullname>Anna Nowak</fullname>\n  </patient>\n"
                           "  <original_file>\n    <original_file_name>anna.vexa</original_file_name>\n"
                           "  </original_file>\n</alignerModelInfo>\n";

// Of the four order directories two are reported. Order 111 has two models and the younger one, 10
// against 30 minutes old, represents it. Order 222 has a record but no model, and order 333 has
// just an ok model; both are left out, as is the plain file beside the directories.
TEST_F(FtpHandlerTest, ListsTheOrdersOfAClient)
{
    PutServerFile(QStringLiteral("77/111/111_aligner_locked.vexa"), "a", 30);
    PutServerFile(QStringLiteral("77/111/111_aligner_test.vexa"), "b", 10);
    PutServerFile(QStringLiteral("77/111/111.xml"), kFullRecord, 40);
    PutServerFile(QStringLiteral("77/222/222.xml"), kFullRecord, 40);
    PutServerFile(QStringLiteral("77/333/333_aligner_ok.VEXA"), "c", 5);
    PutServerFile(QStringLiteral("77/444/444_aligner_locked_ok.vexa"), "d", 5);
    PutServerFile(QStringLiteral("77/notes.vexa"), "plain file", 5);

    const Outcome out = Run(new FtpHandler(QStringLiteral("77")), [](FtpHandler* h) { h->ListFileInClientDirectory(); });
    ASSERT_EQ(out.kind, Outcome::Finished) << out.text.toStdString();
    ASSERT_TRUE(out.modelsReported);
    ASSERT_EQ(out.models.size(), 2);
    // Looked up by directory, because the order of the reported list is not part of the
    // expectation.
    QMap<QString, AlignerModelInfo> byDir;
    for (const AlignerModelInfo& m : out.models)
        byDir.insert(m.directoryName, m);
    ASSERT_TRUE(byDir.contains(QStringLiteral("111")));
    // The file name and the status come from the newer model, the patient and the original name
    // from 111.xml.
    const AlignerModelInfo& order = byDir[QStringLiteral("111")];
    EXPECT_EQ(order.modelFileName, QStringLiteral("111_aligner_test.vexa"));
    EXPECT_EQ(order.status, 2);
    EXPECT_EQ(order.patientFullName, QStringLiteral("Anna Nowak"));
    EXPECT_EQ(order.originalFileName, QStringLiteral("anna.vexa"));
    EXPECT_TRUE(order.lastModified.isValid());
    ASSERT_TRUE(byDir.contains(QStringLiteral("444")));
    // The name goes on with locked_ok, yet the order is listed with status 0 and not left out like
    // 333: the first word after "_aligner_" decides, and a later ok does not count.
    EXPECT_EQ(byDir[QStringLiteral("444")].status, 0);
}

// A client without a directory is not an error. The listing creates the directory and still
// reports a list, so a receiver waiting for one is not left without an answer.
TEST_F(FtpHandlerTest, NewClientGetsADirectoryAndAnEmptyList)
{
    const Outcome out = Run(new FtpHandler(QStringLiteral("5")), [](FtpHandler* h) { h->ListFileInClientDirectory(); });
    ASSERT_EQ(out.kind, Outcome::Finished) << out.text.toStdString();
    EXPECT_TRUE(out.modelsReported);
    EXPECT_TRUE(out.models.isEmpty());
    EXPECT_TRUE(QFileInfo(Root() + QStringLiteral("/5")).isDir());
}

TEST_F(FtpHandlerTest, TlsIsRequiredUnlessTheSettingsAllowPlainFtp)
{
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    settings.orderServerAllowPlain = false;
    const Outcome refused = Run(new FtpHandler(QStringLiteral("5")), [](FtpHandler* h) { h->ListFileInClientDirectory(); });
    EXPECT_EQ(refused.kind, Outcome::Error);
    EXPECT_FALSE(refused.text.isEmpty());
    // Listing creates the client's directory, as the test above shows, so its absence means that
    // the operation stopped before it could work on the server.
    EXPECT_FALSE(QFileInfo::exists(Root() + QStringLiteral("/5"))) << "nothing reached the plain server";

    // A server that requires TLS, with the test's CA trusted, serves both settings.
    const QString certs = m_dir.FilePath(QStringLiteral("certs"));
    ASSERT_TRUE(ZelkTest::MakeTestCertificates(certs));
    ZelkTest::FtpTls tls;
    tls.certFolder = certs;
    // Replaces the fixture's plain server. The new one has a port of its own, so the setting has
    // to be updated before the next operation.
    m_server = std::make_unique<ZelkTest::FtpTestServer>(Root(), kUser, kPassword, QString(), ZelkTest::FtpHold(), tls);
    ASSERT_TRUE(m_server->Start()) << m_server->Error().toStdString();
    settings.orderServerPort = m_server->Port();
    settings.orderServerCaFile = certs + QStringLiteral("/ca.pem");
    // Allowing plain FTP must not get in the way of a server that insists on TLS, so both values
    // have to succeed here.
    for (const bool allowPlain : { false, true }) {
        SCOPED_TRACE(allowPlain ? "plain allowed" : "TLS required");
        settings.orderServerAllowPlain = allowPlain;
        // A different client in each pass, so the directory made by the first pass cannot satisfy
        // the check of the second.
        const QString client = allowPlain ? QStringLiteral("6") : QStringLiteral("7");
        const Outcome out = Run(new FtpHandler(client), [](FtpHandler* h) { h->ListFileInClientDirectory(); });
        ASSERT_EQ(out.kind, Outcome::Finished) << out.text.toStdString();
        EXPECT_TRUE(QFileInfo(Root() + QLatin1Char('/') + client).isDir());
    }
}

TEST_F(FtpHandlerTest, ClientIdThatIsNotANumberNeverReachesTheServer)
{
    const Outcome out = Run(new FtpHandler(QStringLiteral("../77")), [](FtpHandler* h) { h->ListFileInClientDirectory(); });
    EXPECT_EQ(out.kind, Outcome::Error);
    // Used as a path, "../77" would lead out of the server's root. The root is still empty
    // afterwards, so the id was refused and not shortened to a usable part.
    EXPECT_TRUE(ServerFiles(QString()).isEmpty());
}

TEST_F(FtpHandlerTest, DownloadsAndAcceptsTheSelectedModel)
{
    PutServerFile(QStringLiteral("77/123/123_aligner_locked_2.vexa"), "model bytes", 5);
    const QString target = Local() + QStringLiteral("/model.vexa");
    // An older file at the target shows that a successful download replaces it.
    m_dir.WriteFile(QStringLiteral("local/model.vexa"), "old");

    auto* handler = new FtpHandler(QStringLiteral("77"));
    handler->GetSelectedModelInfo().directoryName = QStringLiteral("123");
    handler->GetSelectedModelInfo().modelFileName = QStringLiteral("123_aligner_locked_2.vexa");
    handler->GetLocalPath() = target;
    Outcome out = Run(handler, [](FtpHandler* h) { h->DownloadAlignerModel(); });
    ASSERT_EQ(out.kind, Outcome::Finished) << out.text.toStdString();
    EXPECT_EQ(out.filesAvailable, QStringList{target});
    ASSERT_EQ(out.ranges.size(), 1);
    // The file has 11 bytes but the range ends at 100, so progress is given in percent and not in
    // bytes.
    EXPECT_EQ(out.ranges[0].second, 100);
    ASSERT_FALSE(out.progress.isEmpty());
    EXPECT_EQ(out.progress.last(), 100);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("model bytes"));

    // Run deleted the first handler, so accepting the order needs a new one with the same
    // selection.
    handler = new FtpHandler(QStringLiteral("77"));
    handler->GetSelectedModelInfo().directoryName = QStringLiteral("123");
    handler->GetSelectedModelInfo().modelFileName = QStringLiteral("123_aligner_locked_2.vexa");
    out = Run(handler, [](FtpHandler* h) { h->AcceptThisOrder(); });
    ASSERT_EQ(out.kind, Outcome::Finished) << out.text.toStdString();
    // Accepting changes the state word from locked to final and keeps the number:
    // 123_aligner_locked_2 becomes 123_aligner_final_2. The directory holds no other name, so the
    // file was renamed and not copied.
    EXPECT_EQ(ServerFiles(QStringLiteral("77/123")), QStringList{QStringLiteral("123_aligner_final_2.vexa")});
}

TEST_F(FtpHandlerTest, FailedDownloadReportsAndKeepsTheLocalFile)
{
    m_dir.WriteFile(QStringLiteral("local/model.vexa"), "old");
    // The order's directory exists, so what fails is fetching the file and not entering the
    // directory.
    QDir().mkpath(Root() + QStringLiteral("/77/123"));
    auto* handler = new FtpHandler(QStringLiteral("77"));
    handler->GetSelectedModelInfo().directoryName = QStringLiteral("123");
    handler->GetSelectedModelInfo().modelFileName = QStringLiteral("123_aligner_gone.vexa");
    handler->GetLocalPath() = Local() + QStringLiteral("/model.vexa");
    const Outcome out = Run(handler, [](FtpHandler* h) { h->DownloadAlignerModel(); });
    EXPECT_EQ(out.kind, Outcome::Error);
    EXPECT_TRUE(out.filesAvailable.isEmpty());
    QFile file(Local() + QStringLiteral("/model.vexa"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The old content must survive, so a download must not empty or overwrite the target before
    // the transfer has succeeded.
    EXPECT_EQ(file.readAll(), QByteArray("old"));
}

TEST_F(FtpHandlerTest, BlocksAndUnblocksModelFiles)
{
    struct Row {
        const char* name;
        QString file;
        int operation; // 0 block, 1 unblock, 2 block and download
        QString afterwards;
        // False means that the requested name is not on the server; another model is put there in
        // its place.
        bool listed;
    };
    const Row rows[] = {
        {"block an accepted order", QStringLiteral("123_aligner_ok.vexa"), 0, QStringLiteral("123_aligner_zelk.vexa"), true},
        {"unblock a blocked order", QStringLiteral("123_aligner_zelk.vexa"), 1, QStringLiteral("123_aligner_locked.vexa"), true},
        {"block and fetch a test set-up", QStringLiteral("123_aligner_test_1.vexa"), 2,
         QStringLiteral("123_aligner_zelk_1.vexa"), true},
        {"name not on the server", QStringLiteral("123_aligner_none.vexa"), 0, QStringLiteral("123_aligner_x.vexa"), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts each row with an empty server, since the check below compares the complete
        // content of the order's directory.
        QDir(Root()).removeRecursively();
        QDir().mkpath(Root());
        PutServerFile(QStringLiteral("77/123/") + (row.listed ? row.file : QStringLiteral("123_aligner_x.vexa")),
                      "m", 5);
        auto* handler = new FtpHandler();
        const QString target = Local() + QStringLiteral("/fetched.vexa");
        handler->GetLocalPath() = target;
        const Outcome out = Run(handler, [&](FtpHandler* h) {
            // The doubled and outer slashes are intended: the path must lead to the same directory
            // as 77/123.
            if (row.operation == 0)
                h->BlockSelectedModelFile(QStringLiteral("/77//123/"), row.file, nullptr);
            else if (row.operation == 1)
                h->UnblockSelectedModelFile(QStringLiteral("77/123"), row.file, nullptr);
            else
                h->BlockAndDownloadSelectedModelFile(QStringLiteral("77/123"), row.file, nullptr);
        });
        // Finished is expected even for the name that is not on the server. That row then shows no
        // listing and an unchanged file.
        ASSERT_EQ(out.kind, Outcome::Finished) << out.text.toStdString();
        // Blocking turns ok or test into zelk and keeps a number, so test_1 becomes zelk_1.
        // Unblocking always leads to locked here, not back to the word the file had before it was
        // blocked.
        EXPECT_EQ(ServerFiles(QStringLiteral("77/123")), QStringList{row.afterwards});
        EXPECT_EQ(out.listings.size(), row.listed ? 1 : 0);
        // The expectation on the count does not stop the test, so this guards the access to the
        // first listing.
        if (row.listed && !out.listings.isEmpty()) {
            ASSERT_EQ(out.listings[0].size(), 1);
            EXPECT_EQ(out.listings[0][0].name(), row.afterwards);
        }
        EXPECT_EQ(out.filesAvailable.size(), row.operation == 2 ? 1 : 0);
        EXPECT_EQ(QFile::exists(target), row.operation == 2);
        // Otherwise a file fetched by one row would make the check for the target fail in the next
        // one that downloads nothing.
        QFile::remove(target);
    }
}

TEST_F(FtpHandlerTest, BrowsesCreatesAndDeletes)
{
    PutServerFile(QStringLiteral("a/b/file.txt"), "f", 5);
    // The path again has a doubled and a trailing slash and must still reach a/b.
    Outcome out = Run(new FtpHandler(), [](FtpHandler* h) { h->ListDirectory(QStringLiteral("a//b/"), nullptr); });
    ASSERT_EQ(out.kind, Outcome::Finished) << out.text.toStdString();
    ASSERT_EQ(out.listings.size(), 1);
    ASSERT_EQ(out.listings[0].size(), 1);
    EXPECT_EQ(out.listings[0][0].name(), QStringLiteral("file.txt"));

    // The directory a/b exists already. That ends as Finished, but without a listing, because
    // nothing has changed; the new directory c below does bring one.
    out = Run(new FtpHandler(), [](FtpHandler* h) { h->CreateDirectoryOnFTP(QStringLiteral("a"), nullptr, QStringLiteral("b")); });
    EXPECT_EQ(out.kind, Outcome::Finished);
    EXPECT_TRUE(out.listings.isEmpty());

    out = Run(new FtpHandler(), [](FtpHandler* h) { h->CreateDirectoryOnFTP(QStringLiteral("a"), nullptr, QStringLiteral("c")); });
    EXPECT_EQ(out.kind, Outcome::Finished);
    EXPECT_EQ(out.listings.size(), 1);
    EXPECT_EQ(ServerFiles(QStringLiteral("a")), (QStringList{QStringLiteral("b"), QStringLiteral("c")}));

    auto* handler = new FtpHandler();
    handler->GetLocalPath() = Local() + QStringLiteral("/never.txt");
    // A missing file ends this operation with Finished and no file, whereas DownloadAlignerModel
    // reports an error in the same situation. A caller has to look for modelFileAvailable to know
    // that there is a file.
    out = Run(handler, [](FtpHandler* h) { h->DownloadSelectedFile(QStringLiteral("a/b"), QStringLiteral("missing.txt")); });
    EXPECT_EQ(out.kind, Outcome::Finished);
    EXPECT_TRUE(out.filesAvailable.isEmpty());
    EXPECT_FALSE(QFile::exists(Local() + QStringLiteral("/never.txt")));

    out = Run(new FtpHandler(), [](FtpHandler* h) { h->DeleteSelectedFile(QStringLiteral("a/b"), QStringLiteral("file.txt"), nullptr); });
    EXPECT_EQ(out.kind, Outcome::Finished);
    // Deleting reports the directory again, now empty, so a view can be refreshed from the same
    // signal.
    ASSERT_EQ(out.listings.size(), 1);
    EXPECT_TRUE(out.listings[0].isEmpty());
    EXPECT_TRUE(ServerFiles(QStringLiteral("a/b")).isEmpty());
}

// ---- uploads ---------------------------------------------------------------------------------

class FtpUploadTest : public FtpHandlerTest {
protected:
    // Writes the local study file anew on each call, so an upload does not depend on what an
    // earlier one did with it. The caller owns the handler and passes it on to Run, which deletes
    // it.
    FtpHandler* MakeUploader(const QString& barCode = QStringLiteral("123"))
    {
        m_dir.WriteFile(QStringLiteral("local/case.vexa"), "study bytes");
        return new FtpHandler(Local(), QStringLiteral("case.vexa"), QStringLiteral("77"), barCode, true);
    }
};

TEST_F(FtpUploadTest, FirstUploadStoresTheModelTheRecordAndAsksForTheName)
{
    // The empty first answer must lead to a second question; the blanks around the second answer
    // have to be gone in the stored record.
    const Outcome out = Run(MakeUploader(), [](FtpHandler* h) { h->UploadOrUpdateAlignerModel(); },
                            {QString(), QStringLiteral("  Jan Kowalski ")});
    ASSERT_EQ(out.kind, Outcome::Finished) << out.text.toStdString();
    // Two transfers (record and model), one range.
    EXPECT_EQ(out.ranges.size(), 1);
    // The empty first answer is asked again instead of becoming a date.
    EXPECT_EQ(out.textQuestions.size(), 2);
    // In the sorted list 123.xml comes first, because a dot sorts before an underscore.
    EXPECT_EQ(ServerFiles(QStringLiteral("77/123")),
              (QStringList{QStringLiteral("123.xml"), QStringLiteral("123_aligner_locked.vexa")}));
    EXPECT_EQ(ServerFile(QStringLiteral("77/123/123_aligner_locked.vexa")), QByteArray("study bytes"));
    QString name;
    QString original;
    Zelk::FTP::ReadOrderRecord(ServerFile(QStringLiteral("77/123/123.xml")), &name, &original);
    EXPECT_EQ(name, QStringLiteral("Jan Kowalski"));
    EXPECT_EQ(original, QStringLiteral("case.vexa"));
    ASSERT_EQ(out.mails.size(), 1);
    EXPECT_EQ(out.mails[0].first, QStringLiteral("Model do sprawdzenia - aligner - Vexa Rodorar"));
    EXPECT_EQ(out.mails[0].second, QStringLiteral("Klient ID: 77 - barcode: 123"));
    // The copy made under the server's file name must not stay behind in the temporary directory.
    EXPECT_FALSE(QFile::exists(Temporary() + QStringLiteral("123_aligner_locked.vexa")));
}

// The newest model decides what an update does. If it is locked, it is overwritten under its own
// name, number included; if it is test, the study is stored as a locked file beside it. The words
// zelk and ok end with an information and an unknown word with an error, in these cases without
// touching the server's files.
TEST_F(FtpUploadTest, UpdateFollowsTheStateOfTheNewestModel)
{
    struct Row {
        const char* name;
        QStringList olderToNewer;
        Outcome::Kind kind;
        QString storedAs; // empty: nothing uploaded
    };
    const Row rows[] = {
        {"locked is replaced under its own name",
         {QStringLiteral("123_aligner_locked.vexa"), QStringLiteral("123_aligner_locked_2.vexa")}, Outcome::Finished,
         QStringLiteral("123_aligner_locked_2.vexa")},
        {"older ok, newer test", {QStringLiteral("123_aligner_ok.vexa"), QStringLiteral("123_aligner_test.vexa")},
         Outcome::Finished, QStringLiteral("123_aligner_locked.vexa")},
        {"under examination", {QStringLiteral("123_aligner_zelk.vexa")}, Outcome::Info, QString()},
        {"order placed", {QStringLiteral("123_aligner_ok.vexa")}, Outcome::Info, QString()},
        {"unknown word", {QStringLiteral("123_aligner_final.vexa")}, Outcome::Error, QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QDir(Root()).removeRecursively();
        QDir().mkpath(Root());
        int minutes = 60;
        // The counter goes down after each file, so the first name is 60 minutes old and the
        // second 59, which makes the last name in the row the newest.
        for (const QString& f : row.olderToNewer)
            PutServerFile(QStringLiteral("77/123/") + f, "server", minutes--);
        // With the record in place no name has to be asked for, and the name in it must still be
        // there after the update.
        PutServerFile(QStringLiteral("77/123/123.xml"), kFullRecord, 90);
        const Outcome out = Run(MakeUploader(), [](FtpHandler* h) { h->UploadOrUpdateAlignerModel(); });
        EXPECT_EQ(out.kind, row.kind) << out.text.toStdString();
        EXPECT_TRUE(out.textQuestions.isEmpty());
        if (row.storedAs.isEmpty()) {
            EXPECT_TRUE(out.mails.isEmpty());
            // The contents are compared, not just the names, because an upload under an existing
            // name would leave the directory listing as it was.
            for (const QString& f : row.olderToNewer)
                EXPECT_EQ(ServerFile(QStringLiteral("77/123/") + f), QByteArray("server"));
        } else {
            EXPECT_EQ(ServerFile(QStringLiteral("77/123/") + row.storedAs), QByteArray("study bytes"));
            QString name;
            Zelk::FTP::ReadOrderRecord(ServerFile(QStringLiteral("77/123/123.xml")), &name, nullptr);
            EXPECT_EQ(name, QStringLiteral("Anna Nowak"));
        }
    }
    // Works on the files left by the last row, so the row with the unknown word has to stay at the
    // end of the table.
    EXPECT_EQ(Run(MakeUploader(), [](FtpHandler* h) { h->UploadOrUpdateAlignerModel(); }).text,
              FtpHandler::tr("Unrecognized error. Please contact Halvec's office for more information."));
}

TEST_F(FtpUploadTest, NewUploadTakesTheFirstFreeNameAndAsksAfterAFinalOrder)
{
    PutServerFile(QStringLiteral("77/123/123_aligner_locked.vexa"), "s", 30);
    PutServerFile(QStringLiteral("77/123/123_aligner_locked_1.vexa"), "s", 20);
    Outcome out = Run(MakeUploader(), [](FtpHandler* h) { h->UploadAlignerModel(); });
    ASSERT_EQ(out.kind, Outcome::Finished) << out.text.toStdString();
    // The plain name and number 1 are taken, so the study goes to number 2. Unlike an update, a
    // new upload does not overwrite a locked model.
    EXPECT_EQ(ServerFile(QStringLiteral("77/123/123_aligner_locked_2.vexa")), QByteArray("study bytes"));
    // There was no record before, and Run has no name to offer here, so a record must be written
    // even without one.
    EXPECT_TRUE(ServerFile(QStringLiteral("77/123/123.xml")).contains("<patient>"));

    // Newer than the upload just made.
    PutServerFile(QStringLiteral("77/123/123_aligner_final.vexa"), "s", -5);
    // Taken before the refused upload, to show that answering no adds no model and removes none.
    const QStringList before = ServerFiles(QStringLiteral("77/123"));
    out = Run(MakeUploader(), [](FtpHandler* h) { h->UploadAlignerModel(); }, {}, {false});
    // Declining the question ends the operation as Error with a fixed text, not as Info, so a
    // caller that treats the two differently has to expect a cancellation there.
    EXPECT_EQ(out.kind, Outcome::Error);
    EXPECT_EQ(out.text, QStringLiteral("User cancelled"));
    EXPECT_EQ(out.yesNoQuestions.size(), 1);
    EXPECT_EQ(ServerFiles(QStringLiteral("77/123")), before);
}

// An ok file on the server does not block the acceptance by itself. In the first run the test file
// is younger, 20 against 30 minutes, so the study is stored over the existing ok file. That makes
// ok the newest state, and the same call is then refused without sending a second mail.
TEST_F(FtpUploadTest, AcceptanceUploadRefusesAPlacedOrder)
{
    PutServerFile(QStringLiteral("77/123/123_aligner_ok.vexa"), "s", 30);
    PutServerFile(QStringLiteral("77/123/123_aligner_test.vexa"), "s", 20);
    Outcome out = Run(MakeUploader(), [](FtpHandler* h) { h->UploadStrippedModelAndAccept(); });
    ASSERT_EQ(out.kind, Outcome::Finished) << out.text.toStdString();
    EXPECT_EQ(ServerFile(QStringLiteral("77/123/123_aligner_ok.vexa")), QByteArray("study bytes"));
    ASSERT_EQ(out.mails.size(), 1);
    EXPECT_EQ(out.mails[0].first, QStringLiteral("Zatwierdzenie zamowienia - aligner - Vexa Rodorar"));

    // The uploaded ok file is now the newest model.
    out = Run(MakeUploader(), [](FtpHandler* h) { h->UploadStrippedModelAndAccept(); });
    EXPECT_EQ(out.kind, Outcome::Error);
    EXPECT_TRUE(out.mails.isEmpty());
}

TEST_F(FtpUploadTest, IpaUploadNamesTheStoredFileInTheMail)
{
    // Occupies the plain name, so the upload has to move on to 123_IPA_1.vexa. The mail must carry
    // that final name and not the one tried first.
    PutServerFile(QStringLiteral("77/123/IPA/123_IPA.vexa"), "s", 30);
    const Outcome out = Run(MakeUploader(), [](FtpHandler* h) { h->UploadIPAModel(); });
    ASSERT_EQ(out.kind, Outcome::Finished) << out.text.toStdString();
    EXPECT_EQ(ServerFile(QStringLiteral("77/123/IPA/123_IPA_1.vexa")), QByteArray("study bytes"));
    ASSERT_EQ(out.mails.size(), 1);
    EXPECT_EQ(out.mails[0].second,
              QStringLiteral("Klient ID: 77 - barcode: 123 - KATALOG IPA, najnowszy plik: 123_IPA_1.vexa"));
}

TEST_F(FtpUploadTest, CheckUploadOverwritesTheTestFileAndSkipsAMissingOne)
{
    PutServerFile(QStringLiteral("77/123/123_aligner_test.vexa"), "old set-up", 30);
    Outcome out = Run(MakeUploader(), [](FtpHandler* h) { h->UploadAlignerModelForClientToCheck(); });
    ASSERT_EQ(out.kind, Outcome::Finished) << out.text.toStdString();
    // Unlike a new upload, this operation replaces the test file under its own name and does not
    // look for a free number.
    EXPECT_EQ(ServerFile(QStringLiteral("77/123/123_aligner_test.vexa")), QByteArray("study bytes"));

    // The local file does not exist. The operation still ends as Finished, so its success alone
    // does not prove that something was uploaded; the order's directory stays empty or is not made
    // at all.
    auto* handler = new FtpHandler(Local(), QStringLiteral("absent.vexa"), QStringLiteral("77"), QStringLiteral("9"), true);
    out = Run(handler, [](FtpHandler* h) { h->UploadAlignerModelForClientToCheck(); });
    EXPECT_EQ(out.kind, Outcome::Finished);
    EXPECT_TRUE(ServerFiles(QStringLiteral("77/9")).isEmpty());
}

TEST_F(FtpUploadTest, ServerLostDuringAnOperationGivesAnError)
{
    struct Row {
        const char* name;
        bool freeze;
    };
    const Row rows[] = {{"server killed", false}, {"server stops answering", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The first row can use the server the fixture started, which it then stops. The second
        // row needs a running one again, and since that may listen on another port, the setting
        // has to follow.
        if (!m_server->Port() || row.freeze) {
            ASSERT_TRUE(StartServer());
            Zelk::ApplicationSettings::ApplicationSettings::Instance().orderServerPort = m_server->Port();
        }
        // Without a directory and record the handler must ask for the patient's name, and that
        // question is the moment at which the server is taken away.
        QDir(Root() + QStringLiteral("/77")).removeRecursively();
        // The answer is still delivered after the server is lost, so the operation carries on and
        // meets the failure in its next steps on the server.
        const Outcome out = Run(
            MakeUploader(), [](FtpHandler* h) { h->UploadOrUpdateAlignerModel(); }, {QStringLiteral("Jan")}, {},
            [&] {
                if (row.freeze) {
                    ASSERT_TRUE(m_server->Freeze());
                } else {
                    m_server->Stop();
                }
            });
        // The frozen server has to run again before the fixture takes it down.
        if (row.freeze) {
            EXPECT_TRUE(m_server->Thaw());
        }
        EXPECT_EQ(out.kind, Outcome::Error);
        EXPECT_FALSE(out.text.isEmpty());
        // The mail announces a stored model, so it must not go out when the upload could not be
        // completed.
        EXPECT_TRUE(out.mails.isEmpty());
    }
}

} // namespace
