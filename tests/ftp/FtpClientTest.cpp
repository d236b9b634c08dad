/*
 * Runs an FtpClient against a live test server on the local machine and checks, apart from that,
 * how single listing lines are parsed. RunFtpCommand issues a command from a lambda and returns
 * whether it succeeded, so the tests read as a sequence of blocking steps. One test calls the
 * client directly, because it needs two commands pending together. Effects on the server are read
 * from disk under Root(), independently of what the client reports. Login, current directory and
 * connection live in the fixture's client and carry over from one command to the next within a
 * test.
 */
#include "zelk/ftp/FtpClient.h"

#include "ftp/FtpServerTest.h"
#include "ftp/FtpTestSupport.h"
#include "support/TempDir.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <sys/time.h>
#include <utime.h>

using Zelk::FTP::FtpClient;
using Zelk::FTP::UrlInfo;
using ZelkTest::RunFtpCommand;

namespace {

const QString kUser = QStringLiteral("lab");
const QString kPassword = QStringLiteral("s3cret");

class FtpClientTest : public ZelkTest::FtpServerTest {
protected:
    FtpClientTest() : FtpServerTest(kUser, kPassword) {}

    void SetUp() override
    {
        FtpServerTest::SetUp();
        // Both limits are well below the 30000 given to the wait in the frozen-server test, so
        // there the client gives up before the helper does.
        m_client.SetTimeouts(3000, 3000);
    }

    // The && stops after a failed connect, so login is not issued without a connection. The single
    // result does not tell which of the two steps failed.
    bool ConnectAndLogin(const QString& password = kPassword)
    {
        return RunFtpCommand(m_client, [&] { return m_client.connectToHost(QStringLiteral("127.0.0.1"), m_server->Port()); })
            && RunFtpCommand(m_client, [&] { return m_client.login(kUser, password); });
    }

    // Gathers the entries that listInfo delivers while one list command runs. Success goes out
    // through ok because the return value is the list, which after a failure may hold the entries
    // that came before it.
    QList<UrlInfo> List(bool* ok)
    {
        QList<UrlInfo> entries;
        // The connection lives as long as guard. Being declared after entries, guard is destroyed
        // first, so a later listing on the same client cannot append to a list that is gone.
        QObject guard;
        QObject::connect(&m_client, &FtpClient::listInfo, &guard, [&](const UrlInfo& i) { entries.append(i); });
        *ok = RunFtpCommand(m_client, [&] { return m_client.list(); });
        return entries;
    }

    FtpClient m_client;
};

// The result points into the caller's list: it stays usable only while that list lives and is not
// changed. The browsing test therefore finishes with both pointers before it assigns entries
// again.
const UrlInfo* Find(const QList<UrlInfo>& entries, const QString& name)
{
    for (const UrlInfo& e : entries) {
        if (e.name() == name)
            return &e;
    }
    return nullptr;
}

TEST_F(FtpClientTest, BrowsesTransfersAndEditsTheServer)
{
    // The space in the name has to survive both the listing and the later get, and the directory
    // name made of digits must still come out as a name.
    m_dir.WriteFile(QStringLiteral("root/model one.vexa"), QByteArray("0123456789"));
    QDir().mkpath(Root() + QStringLiteral("/123"));
    m_dir.WriteFile(QStringLiteral("root/123/inner.xml"), QByteArray("<a/>"));
    ASSERT_TRUE(ConnectAndLogin());

    bool ok = false;
    QList<UrlInfo> entries = List(&ok);
    ASSERT_TRUE(ok) << m_client.errorString().toStdString();
    // The exact count also fails if the directory itself or its parent is reported as an entry.
    ASSERT_EQ(entries.size(), 2);
    const UrlInfo* model = Find(entries, QStringLiteral("model one.vexa"));
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->isDir());
    EXPECT_EQ(model->size(), 10);
    EXPECT_TRUE(model->lastModified().isValid());
    const UrlInfo* dir = Find(entries, QStringLiteral("123"));
    ASSERT_NE(dir, nullptr);
    EXPECT_TRUE(dir->isDir());

    // Download with progress.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QSignalSpy progress(&m_client, &FtpClient::dataTransferProgress);
    ASSERT_TRUE(RunFtpCommand(m_client, [&] { return m_client.get(QStringLiteral("model one.vexa"), &buffer); }));
    EXPECT_EQ(buffer.data(), QByteArray("0123456789"));
    ASSERT_FALSE(progress.isEmpty());
    // The file has 10 bytes, so both numbers of the last progress report must be 10.
    EXPECT_EQ(progress.last().at(0).toLongLong(), 10);
    EXPECT_EQ(progress.last().at(1).toLongLong(), 10);

    // Into the sub-directory and back with "..".
    ASSERT_TRUE(RunFtpCommand(m_client, [&] { return m_client.cd(QStringLiteral("123")); }));
    entries = List(&ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].name(), QStringLiteral("inner.xml"));

    // Upload, rename, make a directory and remove a file, all relative to the current directory.
    QBuffer upload;
    // The buffer is passed closed, unlike the one for get, so opening it is left to the client.
    // The 100000 bytes are compared in full on disk below, where a lost or repeated block would
    // show.
    upload.setData(QByteArray(100000, 'x'));
    ASSERT_TRUE(RunFtpCommand(m_client, [&] { return m_client.put(&upload, QStringLiteral("up.upload")); }));
    ASSERT_TRUE(RunFtpCommand(m_client, [&] {
        return m_client.rename(QStringLiteral("up.upload"), QStringLiteral("up.vexa"));
    }));
    ASSERT_TRUE(RunFtpCommand(m_client, [&] { return m_client.mkdir(QStringLiteral("IPA")); }));
    ASSERT_TRUE(RunFtpCommand(m_client, [&] { return m_client.remove(QStringLiteral("inner.xml")); }));
    QFile stored(Root() + QStringLiteral("/123/up.vexa"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), QByteArray(100000, 'x'));
    // Together with the check of the new name, this tells a rename from a copy.
    EXPECT_FALSE(QFile::exists(Root() + QStringLiteral("/123/up.upload")));
    EXPECT_TRUE(QFileInfo(Root() + QStringLiteral("/123/IPA")).isDir());
    EXPECT_FALSE(QFile::exists(Root() + QStringLiteral("/123/inner.xml")));

    ASSERT_TRUE(RunFtpCommand(m_client, [&] { return m_client.cd(QStringLiteral("..")); }));
    // Back in the directory where the login started, the client reports an empty path.
    EXPECT_TRUE(m_client.currentDirectory().isEmpty());
    EXPECT_TRUE(RunFtpCommand(m_client, [&] { return m_client.close(); }));
}

// The rows share one login. A failing command has to end by itself, leave an error text and write
// nothing to the buffer it was given.
TEST_F(FtpClientTest, FailedCommandsReportAnError)
{
    m_dir.WriteFile(QStringLiteral("root/keep.txt"), QByteArray("keep"));
    struct Row {
        const char* name;
        std::function<int(FtpClient&, QBuffer&)> issue;
    };
    const Row rows[] = {
        {"cd into a missing directory", [](FtpClient& c, QBuffer&) { return c.cd(QStringLiteral("nowhere")); }},
        {"get of a missing file", [](FtpClient& c, QBuffer& b) { return c.get(QStringLiteral("none.vexa"), &b); }},
        {"remove of a missing file", [](FtpClient& c, QBuffer&) { return c.remove(QStringLiteral("none.vexa")); }},
        {"rename of a missing file",
         [](FtpClient& c, QBuffer&) { return c.rename(QStringLiteral("none"), QStringLiteral("other")); }},
        {"line break smuggling a command",
         [](FtpClient& c, QBuffer&) { return c.mkdir(QStringLiteral("x\r\nDELE keep.txt")); }},
    };
    ASSERT_TRUE(ConnectAndLogin());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        bool finished = false;
        // A false result alone does not tell an error reported by the client from a command that
        // did not end, so finished is checked as well.
        EXPECT_FALSE(RunFtpCommand(m_client, [&] { return row.issue(m_client, buffer); }, &finished));
        EXPECT_TRUE(finished);
        EXPECT_FALSE(m_client.errorString().isEmpty());
        EXPECT_TRUE(buffer.data().isEmpty());
    }
    // The last row passes a name with CR LF in it. FTP commands end at a line break, so sent as it
    // stands the name would become a MKD followed by a separate DELE of this file; its presence
    // shows that the second command did not run.
    EXPECT_TRUE(QFile::exists(Root() + QStringLiteral("/keep.txt")));
}

TEST_F(FtpClientTest, WrongPasswordFailsTheLogin)
{
    EXPECT_FALSE(ConnectAndLogin(QStringLiteral("wrong")));
    // The error text must not repeat the password that was tried.
    EXPECT_FALSE(m_client.errorString().contains(QStringLiteral("wrong")));
}

TEST_F(FtpClientTest, CommandsQueuedBehindAFailureEndWithAnError)
{
    ASSERT_TRUE(ConnectAndLogin());
    // The spy is created after the login, so index 0 is the cd and index 1 the mkdir.
    QSignalSpy finished(&m_client, &FtpClient::commandFinished);
    const int first = m_client.cd(QStringLiteral("missing"));
    // Issued without waiting for cd, so it is still queued when cd fails. On its own this mkdir
    // could succeed; its error flag and the absent directory show that a failure also ends the
    // commands behind it.
    const int second = m_client.mkdir(QStringLiteral("made"));
    ASSERT_TRUE(ZelkTest::WaitUntil([&] { return finished.size() >= 2; }, 20000));
    EXPECT_EQ(finished[0].at(0).toInt(), first);
    EXPECT_TRUE(finished[0].at(1).toBool());
    EXPECT_EQ(finished[1].at(0).toInt(), second);
    EXPECT_TRUE(finished[1].at(1).toBool());
    EXPECT_FALSE(QFileInfo::exists(Root() + QStringLiteral("/made")));
}

TEST_F(FtpClientTest, ServerThatStopsAnsweringTimesOut)
{
    ASSERT_TRUE(ConnectAndLogin());
    // Frozen only after the login, so the silence hits a command on an open connection and not the
    // connect.
    ASSERT_TRUE(m_server->Freeze());
    bool finished = false;
    bool ok = true;
    QList<UrlInfo> entries;
    ok = RunFtpCommand(m_client, [&] { return m_client.list(); }, &finished, 30000);
    EXPECT_TRUE(m_server->Thaw());
    EXPECT_TRUE(finished);
    EXPECT_FALSE(ok);
}

TEST_F(FtpClientTest, ConnectWithoutServerFails)
{
    // Read before Stop, because a stopped server may no longer have a port to report.
    const quint16 port = m_server->Port();
    m_server->Stop();
    EXPECT_FALSE(RunFtpCommand(m_client, [&] { return m_client.connectToHost(QStringLiteral("127.0.0.1"), port); }));
}

TEST(UrlInfoTest, ParsesListingLines)
{
    // mlsd chooses the parser. The fields after valid are compared only for rows that are expected
    // to be valid.
    struct Row {
        const char* name;
        QString line;
        bool mlsd;
        bool valid;
        QString entryName;
        bool isDir;
        qint64 size;
    };
    // In an MLSD line the first space ends the facts, so "...; a b.vexa" followed by a carriage
    // return gives "a b.vexa", and a line without that space has no name and is invalid. The cdir
    // and pdir entries are invalid too, which keeps "." and ".." out of listings. In a LIST line
    // the name begins after the time or year, and the size is the column before the month: 2048
    // for the file. A directory keeps its listed 4096, but gets 0 from MLSD facts without a size.
    const Row rows[] = {
        {"mlsd file", QStringLiteral("type=file;size=10;modify=20260131120000; a b.vexa\r"), true, true,
         QStringLiteral("a b.vexa"), false, 10},
        {"mlsd dir with fraction", QStringLiteral("modify=20260131120000.123;type=dir; 123"), true, true,
         QStringLiteral("123"), true, 0},
        {"mlsd current dir", QStringLiteral("type=cdir;modify=20260131120000; ."), true, false, QString(), false, 0},
        {"mlsd parent dir", QStringLiteral("type=pdir;modify=20260131120000; .."), true, false, QString(), false, 0},
        {"mlsd without name", QStringLiteral("type=file;size=1;"), true, false, QString(), false, 0},
        {"list file", QStringLiteral("-rw-r--r--   1 owner group   2048 Jan 05  2024 my model.vexa"), false, true,
         QStringLiteral("my model.vexa"), false, 2048},
        {"list dir", QStringLiteral("drwxr-xr-x 2 owner group 4096 Mar 10 12:30 IPA"), false, true,
         QStringLiteral("IPA"), true, 4096},
        {"list garbage", QStringLiteral("total 12"), false, false, QString(), false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const UrlInfo info = row.mlsd ? UrlInfo::FromMlsdLine(row.line) : UrlInfo::FromListLine(row.line);
        EXPECT_EQ(info.isValid(), row.valid);
        if (!row.valid)
            continue;
        EXPECT_EQ(info.name(), row.entryName);
        EXPECT_EQ(info.isDir(), row.isDir);
        EXPECT_EQ(info.size(), row.size);
        EXPECT_TRUE(info.lastModified().isValid());
    }
    // MLSD times are in UTC: 20260131120000 is 12:00 UTC on 31 January 2026. Comparing in UTC
    // keeps the result independent of the machine's time zone.
    const UrlInfo utc = UrlInfo::FromMlsdLine(QStringLiteral("type=file;modify=20260131120000; f"));
    EXPECT_EQ(utc.lastModified().toUTC(), QDateTime(QDate(2026, 1, 31), QTime(12, 0), Qt::UTC));
}

} // namespace
