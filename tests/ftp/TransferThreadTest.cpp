/*
 * Runs Downloader and Uploader threads against a local FTP server and checks what they leave on
 * both sides: file contents, stray files, error text and progress signals. The fixture's base
 * starts a new server for each test, and files are laid out under root/ and local/ in its
 * temporary folder. A thread gets its port before it starts, and its results are read only after
 * wait has returned, when it no longer changes them.
 */
#include "zelk/ftp/Downloader.h"
#include "zelk/ftp/Uploader.h"

#include "ftp/FtpServerTest.h"
#include "ftp/FtpTestSupport.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using Zelk::FTP::Downloader;
using Zelk::FTP::TransferThread;
using Zelk::FTP::Uploader;

namespace {

const QString kUser = QStringLiteral("lab");
const QString kPassword = QStringLiteral("transfer");

class TransferThreadTest : public ZelkTest::FtpServerTest {
protected:
    TransferThreadTest() : FtpServerTest(kUser, kPassword) {}

    // A file that can't be opened reads as "<missing>", so it can't be mistaken for an empty one
    // in a comparison.
    QByteArray Read(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // Runs the thread to its end (bounded).
    static bool RunToEnd(TransferThread& thread, int timeoutMs = 60000)
    {
        // pyftpdlib answers a wrong password after 3 s.
        thread.SetPollLimits(60, 400);
        thread.start();
        // False when the thread still runs after timeoutMs; callers assert on it, so a hung
        // transfer fails the test.
        return thread.wait(timeoutMs);
    }
};

TEST_F(TransferThreadTest, DownloadReplacesTheLocalFileWhenComplete)
{
    const QByteArray model(250000, 'm');
    m_dir.WriteFile(QStringLiteral("root/cases/a.vexa"), model);
    const QString local = m_dir.WriteFile(QStringLiteral("local/a.vexa"), "old");

    // The last two arguments are the download and deleteRemote switches, as the Row of the next
    // test names them. With deleteRemote off, the server's copy must still be there at the end.
    Downloader downloader(QStringLiteral("127.0.0.1"), kUser, kPassword, local, QStringLiteral("cases/a.vexa"), true, false);
    downloader.SetPort(m_server->Port());
    // Connected before the start, so the first emission is counted too.
    QSignalSpy range(&downloader, &TransferThread::setRange);
    QSignalSpy value(&downloader, &TransferThread::setValue);
    ASSERT_TRUE(RunToEnd(downloader));
    EXPECT_TRUE(downloader.IsSucceeded()) << downloader.GetErrorText().toStdString();
    EXPECT_EQ(Read(local), model);
    // A finished download leaves no partial file beside the target; for a.vexa that name is
    // a.download, with the suffix replaced and not appended.
    EXPECT_FALSE(QFile::exists(Local() + QStringLiteral("/a.download")));
    EXPECT_TRUE(QFile::exists(Root() + QStringLiteral("/cases/a.vexa")));
    // A download reports its progress in percent: the range is sent once, as 0 to 100, and the
    // last value is 100.
    ASSERT_EQ(range.size(), 1);
    EXPECT_EQ(range[0].at(0).toInt(), 0);
    EXPECT_EQ(range[0].at(1).toInt(), 100);
    ASSERT_FALSE(value.isEmpty());
    EXPECT_EQ(value.last().at(0).toInt(), 100);
    // Neighbouring values must differ: a value is sent only when the percentage has changed, not
    // for each block received.
    for (int i = 1; i < value.size(); ++i)
        EXPECT_NE(value[i].at(0).toInt(), value[i - 1].at(0).toInt());
}

TEST_F(TransferThreadTest, DownloadFailuresKeepTheLocalFile)
{
    struct Row {
        const char* name;
        QString remote;
        QString password;
        bool download;
        bool deleteRemote;
        QString error;
    };
    // Each row fails at another stage and must give that stage's text. The first two differ in the
    // folder: cases exists on the server, so only the file is missing, while nowhere can't be
    // entered at all.
    const Row rows[] = {
        {"missing remote file", QStringLiteral("cases/none.vexa"), kPassword, true, false, QStringLiteral("Get file error")},
        {"missing directory", QStringLiteral("nowhere/a.vexa"), kPassword, true, false, QStringLiteral("Change dir error")},
        {"wrong password", QStringLiteral("cases/a.vexa"), QStringLiteral("bad"), true, false,
         QStringLiteral("Server login error (wrong user or password)")},
        {"delete of a missing file", QStringLiteral("none.vexa"), kPassword, false, true, QStringLiteral("Delete file error")},
    };
    // Puts the folder cases in place as well; without it the first row would fail on the directory
    // instead of the file.
    m_dir.WriteFile(QStringLiteral("root/cases/a.vexa"), "server");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Written anew for each row, so a row that damages the file can't affect the next one.
        const QString local = m_dir.WriteFile(QStringLiteral("local/a.vexa"), "old");
        Downloader downloader(QStringLiteral("127.0.0.1"), kUser, row.password, local, row.remote, row.download,
                              row.deleteRemote);
        downloader.SetPort(m_server->Port());
        ASSERT_TRUE(RunToEnd(downloader));
        EXPECT_FALSE(downloader.IsSucceeded());
        EXPECT_EQ(downloader.GetErrorText().toStdString(), row.error.toStdString());
        EXPECT_EQ(Read(local), QByteArray("old"));
        EXPECT_FALSE(QFile::exists(Local() + QStringLiteral("/a.download")));
    }
}

TEST_F(TransferThreadTest, RemoteDeleteWithoutDownload)
{
    m_dir.WriteFile(QStringLiteral("root/gone.vexa"), "server");
    // Never created: with download off, the run must delete on the server without writing anything
    // here.
    const QString local = Local() + QStringLiteral("/gone.vexa");
    Downloader downloader(QStringLiteral("127.0.0.1"), kUser, kPassword, local, QStringLiteral("gone.vexa"), false, true);
    downloader.SetPort(m_server->Port());
    ASSERT_TRUE(RunToEnd(downloader));
    EXPECT_TRUE(downloader.IsSucceeded()) << downloader.GetErrorText().toStdString();
    EXPECT_FALSE(QFile::exists(Root() + QStringLiteral("/gone.vexa")));
    EXPECT_FALSE(QFile::exists(local));
}

TEST_F(TransferThreadTest, UploadStoresUnderASafeNameAndReplacesTheOldFile)
{
    // The old copy already has the name the upload should end up with. "My File.rev2.vexa" becomes
    // "My_File_rev2.vexa": the space and the inner dot turn into underscores, while the last dot
    // and the folder stay.
    m_dir.WriteFile(QStringLiteral("root/dir/My_File_rev2.vexa"), "old server copy");
    const QByteArray model(120000, 'u');
    const QString local = m_dir.WriteFile(QStringLiteral("local/case.vexa"), model);
    Uploader uploader(QStringLiteral("127.0.0.1"), kUser, kPassword, local, QStringLiteral("dir/My File.rev2.vexa"));
    uploader.SetPort(m_server->Port());
    QSignalSpy range(&uploader, &TransferThread::setRange);
    ASSERT_TRUE(RunToEnd(uploader));
    EXPECT_TRUE(uploader.IsSucceeded()) << uploader.GetErrorText().toStdString();
    EXPECT_EQ(Read(Root() + QStringLiteral("/dir/My_File_rev2.vexa")), model);
    // A single entry shows that the old copy was replaced and that neither a temporary file nor
    // one under the unchanged name is left.
    EXPECT_EQ(QDir(Root() + QStringLiteral("/dir")).entryList(QDir::Files), QStringList{QStringLiteral("My_File_rev2.vexa")});
    // A successful upload removes its source file, so each further upload here needs a local file
    // of its own.
    EXPECT_FALSE(QFile::exists(local));
    ASSERT_EQ(range.size(), 1);
    // Unlike a download's 0 to 100, the range of an upload ends at the file's size in bytes, here
    // 120000.
    EXPECT_EQ(range[0].at(1).toInt(), model.size());

    // Into a new directory, and from a file that is not there.
    const QString second = m_dir.WriteFile(QStringLiteral("local/b.vexa"), "b");
    Uploader fresh(QStringLiteral("127.0.0.1"), kUser, kPassword, second, QStringLiteral("new/b.vexa"));
    fresh.SetPort(m_server->Port());
    ASSERT_TRUE(RunToEnd(fresh));
    EXPECT_TRUE(fresh.IsSucceeded()) << fresh.GetErrorText().toStdString();
    EXPECT_EQ(Read(Root() + QStringLiteral("/new/b.vexa")), QByteArray("b"));

    Uploader missing(QStringLiteral("127.0.0.1"), kUser, kPassword, Local() + QStringLiteral("/none.vexa"),
                     QStringLiteral("c.vexa"));
    missing.SetPort(m_server->Port());
    ASSERT_TRUE(RunToEnd(missing));
    EXPECT_FALSE(missing.IsSucceeded());
    EXPECT_EQ(missing.GetErrorText().toStdString(), std::string("Put file error"));
}

TEST_F(TransferThreadTest, SilentServerTimesOutAndStopEndsTheRun)
{
    m_dir.WriteFile(QStringLiteral("root/a.vexa"), "server");
    const QString local = m_dir.WriteFile(QStringLiteral("local/a.vexa"), "old");
    // Frozen before any client connects, so both runs below get no answer from the server.
    ASSERT_TRUE(m_server->Freeze());
    {
        Downloader downloader(QStringLiteral("127.0.0.1"), kUser, kPassword, local, QStringLiteral("a.vexa"), true, false);
        downloader.SetPort(m_server->Port());
        ASSERT_TRUE(RunToEnd(downloader));
        EXPECT_FALSE(downloader.IsSucceeded());
        EXPECT_EQ(downloader.GetErrorText().toStdString(), std::string("Server connection error (timeout)"));
    }
    {
        Downloader downloader(QStringLiteral("127.0.0.1"), kUser, kPassword, local, QStringLiteral("a.vexa"), true, false);
        downloader.SetPort(m_server->Port());
        // RunToEnd isn't used here: it would put its own small limits in place and block until the
        // thread ends, leaving no moment to call Stop. The larger limits keep the time-out from
        // ending the run before the stop does.
        downloader.SetPollLimits(3000, 6000);
        downloader.start();
        // Gives the thread time to start waiting on the silent server; a stop before the start is
        // the next test's case.
        QThread::msleep(300);
        downloader.Stop();
        ASSERT_TRUE(downloader.wait(20000));
        EXPECT_FALSE(downloader.IsSucceeded());
        // An empty text tells a stopped run from a failed one: the time-out above leaves a
        // message, a stop leaves none.
        EXPECT_TRUE(downloader.GetErrorText().isEmpty());
    }
    EXPECT_TRUE(m_server->Thaw());
    EXPECT_EQ(Read(local), QByteArray("old"));
}

// A stop that comes before the thread has begun (its owner cancels or goes away at once) holds:
// the run touches neither the server nor the local file.
TEST_F(TransferThreadTest, StopBeforeTheRunBeginsTransfersNothing)
{
    m_dir.WriteFile(QStringLiteral("root/a.vexa"), "server");
    const QString local = m_dir.WriteFile(QStringLiteral("local/a.vexa"), "old");
    // Both switches are on so that any work would show: the download would change the local file
    // to "server" and the delete would remove a.vexa from the root. The upload would likewise add
    // b.vexa and take away the local file.
    Downloader downloader(QStringLiteral("127.0.0.1"), kUser, kPassword, local, QStringLiteral("a.vexa"), true, true);
    Uploader uploader(QStringLiteral("127.0.0.1"), kUser, kPassword, local, QStringLiteral("b.vexa"));
    for (TransferThread* thread : {static_cast<TransferThread*>(&downloader), static_cast<TransferThread*>(&uploader)}) {
        SCOPED_TRACE(thread == &downloader ? "download and delete" : "upload");
        thread->SetPort(m_server->Port());
        // Comes before start(), which RunToEnd calls next, so the request has to outlast the start
        // of the thread.
        thread->Stop();
        ASSERT_TRUE(RunToEnd(*thread));
        EXPECT_FALSE(thread->IsSucceeded());
        EXPECT_TRUE(thread->GetErrorText().isEmpty()) << thread->GetErrorText().toStdString();
        EXPECT_EQ(Read(local), QByteArray("old"));
        EXPECT_EQ(QDir(Root()).entryList(QDir::Files), QStringList{QStringLiteral("a.vexa")});
    }
}

} // namespace
