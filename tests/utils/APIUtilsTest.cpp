#include "zelk/utils/APIUtils.h"

#include "zelk/applicationsettings/ApplicationSettings.h"

#include "support/TempDir.h"
#include "utils/net/PythonServer.h"
#include "utils/net/TlsServerTest.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using Zelk::Utils::APIUtils;

namespace {

const QString kEmail = QStringLiteral("dr@example.com");
// Holds the characters that would break a form body if sent raw (&, =, +, space) and one letter
// that takes two bytes in UTF-8.
const QString kPassword = QString::fromUtf8("p&ss=+word \xc5\xbc");

Zelk::ApplicationSettings::ApplicationSettings& Settings()
{
    return Zelk::ApplicationSettings::ApplicationSettings::Instance();
}

QByteArray ServerModelBytes()
{
    // The pattern must equal what the server sends for bar code 123. It starts 3, 10, 17, reaches
    // 255 at i = 36 and wraps to 6 at i = 37. As 7 and 256 share no factor, it repeats only after
    // 256 bytes, so a lost or shifted block shows up.
    QByteArray bytes(300000, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7 + 3) % 256);
    return bytes;
}

class APIUtilsTest : public ZelkTest::TlsServerTest {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test talks to a server
        // that did not start.
        ASSERT_TRUE(s_ready);
        Settings().LoggedIn = false;
        Settings().Token.clear();
        Settings().UserId.clear();
        m_server = ZelkTest::StartHttpsServer(s_certs->Path(), QStringLiteral("server"), m_dir.Path());
        ASSERT_TRUE(m_server);
        // The port is known only once the server runs, so the address comes last.
        Settings().orderServiceAddress = QStringLiteral("https://127.0.0.1:%1/").arg(m_server->Port());
    }

    void TearDown() override
    {
        Settings().LoggedIn = false;
        Settings().Token.clear();
        Settings().UserId.clear();
    }

    QByteArray Requests() const
    {
        // A log that cannot be opened reads as empty, so a check that nothing was requested also
        // holds when no log exists.
        QFile f(m_dir.FilePath(QStringLiteral("requests.log")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void LogIn(APIUtils& api)
    {
        QSignalSpy success(&api, &APIUtils::LogInSuccess);
        api.LogIn(kEmail, kPassword);
        ASSERT_TRUE(success.wait(20000));
    }

    // Declared before the server so that it is destroyed after it: the server's working files
    // outlive the server object.
    ZelkTest::TempDir m_dir;
    std::unique_ptr<ZelkTest::PythonServer> m_server;
};

TEST_F(APIUtilsTest, ServiceCheckTellsWhetherTheServiceAnswers)
{
    APIUtils api;
    QSignalSpy available(&api, &APIUtils::ServiceAvailable);
    QSignalSpy unavailable(&api, &APIUtils::ServiceUnavailable);
    api.CheckService();
    ASSERT_TRUE(available.wait(20000));
    EXPECT_TRUE(unavailable.isEmpty());

    // The same APIUtils object must notice that the service has gone; the earlier success may not
    // be remembered as the answer.
    m_server->Stop();
    api.CheckService();
    ASSERT_TRUE(unavailable.wait(20000));
    // Still the one signal from the first check.
    EXPECT_EQ(available.size(), 1);
}

TEST_F(APIUtilsTest, LogInStoresTheTokenOrReportsTheServiceMessage)
{
    struct Row {
        const char* name;
        QString email;
        QString password;
        bool success;
        QString message;
    };
    // The refused row has to come first: the settings are not cleared between rows, and a token
    // left by a successful log-in would spoil its check for an empty one.
    const Row rows[] = {
        {"refused", kEmail, QStringLiteral("p"), false, QStringLiteral("Wrong e-mail or password")},
        {"password with form characters", kEmail, kPassword, true, QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        APIUtils api;
        QSignalSpy success(&api, &APIUtils::LogInSuccess);
        QSignalSpy failure(&api, &APIUtils::LogInFailure);
        api.LogIn(row.email, row.password);
        // Waiting for both outcomes lets a wrong one fail in the checks below instead of running
        // into the timeout.
        ASSERT_TRUE(ZelkTest::WaitForEither(success, failure, 20000));
        EXPECT_EQ(success.size(), row.success ? 1 : 0);
        EXPECT_EQ(Settings().LoggedIn, row.success);
        EXPECT_EQ(Settings().Token, row.success ? QStringLiteral("tok-123") : QString());
        if (!row.success) {
            ASSERT_EQ(failure.size(), 1);
            EXPECT_EQ(failure.first().at(0).toString(), row.message);
        }
    }
    // In the password & becomes %26, = becomes %3D, + becomes %2B and the space %20, so the server
    // cannot mistake any of them for form syntax.
    EXPECT_TRUE(Requests().contains("application/x-www-form-urlencoded email=dr%40example.com&password=p%26ss%3D%2Bword%20%C5%BC"));
}

TEST_F(APIUtilsTest, RequestsWaitForALogIn)
{
    APIUtils api;
    QSignalSpy list(&api, &APIUtils::ModelListAvaiable);
    QSignalSpy finish(&api, &APIUtils::Finish);
    QSignalSpy info(&api, &APIUtils::UserInfoAvailable);
    api.RequestModelList();
    api.DownloadModel(QStringLiteral("123"), m_dir.FilePath(QStringLiteral("m.vexa")));
    api.RequestUserInfo();
    // This spy only runs the event loop for up to 500 ms, giving an unwanted request time to go
    // out. Its result is ignored because the named spies below do the checking.
    QSignalSpy(&api, &APIUtils::Finish).wait(500);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(finish.isEmpty());
    EXPECT_TRUE(info.isEmpty());
    EXPECT_FALSE(Requests().contains("GET"));
    EXPECT_FALSE(QFile::exists(m_dir.FilePath(QStringLiteral("m.vexa"))));
}

TEST_F(APIUtilsTest, ListsModelsAndReadsTheUser)
{
    APIUtils api;
    LogIn(api);
    QSignalSpy list(&api, &APIUtils::ModelListAvaiable);
    QSignalSpy info(&api, &APIUtils::UserInfoAvailable);
    // Both at once, as the account dialog does right after the log-in.
    api.RequestUserInfo();
    api.RequestModelList();
    api.RequestUserInfo();
    // One list signal but two for the user: the repeated request must get its own answer, and
    // neither kind of request may cancel the other.
    ASSERT_TRUE(ZelkTest::WaitUntilCount(list, 1, 20000));
    ASSERT_TRUE(ZelkTest::WaitUntilCount(info, 2, 20000));
    ASSERT_EQ(api.GetModelList().size(), 2);
    EXPECT_EQ(api.GetModelList().at(0).toObject().value(QStringLiteral("barcode")).toString(), QStringLiteral("123"));
    EXPECT_EQ(Settings().UserId, QStringLiteral("42"));
    EXPECT_TRUE(Requests().contains("GET /api/users/info"));
}

TEST_F(APIUtilsTest, DownloadWritesTheWholeFileOrNothing)
{
    struct Row {
        const char* name;
        QString barcode;
        bool ok;
        QByteArray requested;
    };
    const Row rows[] = {
        {"model", QStringLiteral("123"), true, "GET /api/model/models/123/download"},
        {"server error", QStringLiteral("500"), false, "GET /api/model/models/500/download"},
        {"bar code with path characters", QStringLiteral("12/../3 x"), false,
         "GET /api/model/models/12%2F..%2F3%20x/download"},
    };
    APIUtils api;
    LogIn(api);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString fresh = m_dir.FilePath(QStringLiteral("fresh-") + row.barcode.left(3) + QStringLiteral(".vexa"));
        // Written afresh for each row, because the successful download of the first row replaces
        // it.
        const QString existing = m_dir.WriteFile(QStringLiteral("existing.vexa"), "previous model");
        for (const QString& target : {fresh, existing}) {
            // New spies for each download keep the counts below at 0 or 1.
            QSignalSpy available(&api, &APIUtils::ModelFileAvaiable);
            QSignalSpy unavailable(&api, &APIUtils::ModelFileUnavailable);
            QSignalSpy finish(&api, &APIUtils::Finish);
            QSignalSpy progress(&api, &APIUtils::SetProgress);
            api.DownloadModel(row.barcode, target);
            // Finish is expected after success and failure alike, so it is the one signal that can
            // be waited for in every row.
            ASSERT_TRUE(finish.wait(20000));
            EXPECT_EQ(available.size(), row.ok ? 1 : 0);
            EXPECT_EQ(unavailable.size(), row.ok ? 0 : 1);
            QFile file(target);
            if (row.ok) {
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                // Comparing digests keeps a failure message short; the arrays themselves are
                // 300000 bytes long.
                EXPECT_EQ(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5),
                          QCryptographicHash::hash(ServerModelBytes(), QCryptographicHash::Md5));
                ASSERT_FALSE(progress.isEmpty());
                EXPECT_EQ(progress.last().at(0).toLongLong(), 100);
            } else if (target == fresh) {
                EXPECT_FALSE(file.exists());
            } else {
                // A failed download must not have truncated or replaced the model that was already
                // there.
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                EXPECT_EQ(file.readAll(), QByteArray("previous model"));
            }
        }
        // The slashes must arrive as %2F. Sent raw, the bar code would split into path segments
        // and its \"..\" could lead to another address.
        EXPECT_TRUE(Requests().contains(row.requested));
    }
}

} // namespace
