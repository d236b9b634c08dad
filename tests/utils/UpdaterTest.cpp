/*
 * Tests the updater in two steps: parsing and comparing version texts directly, then fetching one
 * over HTTPS. The second test starts a local server for each row, points the shared settings at
 * its port and waits for the finished signal. A server whose certificate is not accepted must
 * leave the updater without a version.
 */
#include "zelk/utils/Updater.h"

#include "zelk/applicationsettings/ApplicationSettings.h"

#include "support/TempDir.h"
#include "utils/net/PythonServer.h"
#include "utils/net/TlsServerTest.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using Zelk::Utils::Updater;

namespace {

TEST(UpdaterTest, ComparesTheServerVersionWithItsOwn)
{
    struct Row {
        const char* name;
        QByteArray body;
        Updater::Version expected;
        bool newer; // against own 3.10.2026.5
    };
    // The first differing part decides: 3.9.2027.9 is older than 3.10.2026.5 because 9 < 10,
    // whatever follows. The parts compare as numbers, since as text "9" would come after "10".
    const Row rows[] = {
        {"newer patch", "3.10.2026.6\n", {3, 10, 2026, 6}, true},
        {"newer major beats older rest", "4.0.0.0", {4, 0, 0, 0}, true},
        {"equal", "3.10.2026.5\r\nnotes", {3, 10, 2026, 5}, false},
        {"older minor", "3.9.2027.9", {3, 9, 2027, 9}, false},
        {"only the first line counts", "3.10.2026.5\n9.9.9.9", {3, 10, 2026, 5}, false},
        {"malformed part reads as zero", "3.x.2026.9", {3, 0, 2026, 9}, false},
        {"extra parts ignored", "3.10.2026.7.99", {3, 10, 2026, 7}, true},
        {"short line leaves the rest", "5.1", {5, 1, 0, 0}, true},
        {"empty answer", "", {0, 0, 0, 0}, false},
        {"negative is no number", "-3.10.2026.6", {0, 10, 2026, 6}, false},
    };
    const Updater::Version own{3, 10, 2026, 5};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Must start zeroed: for "5.1" the parser leaves the last two parts as they are, and the
        // row expects 0 there.
        Updater::Version parts{};
        Updater::ParseVersionText(row.body, parts);
        EXPECT_EQ(parts, row.expected);
        EXPECT_EQ(Updater::IsNewer(parts, own), row.newer);
    }
}

using UpdaterHttpsTest = ZelkTest::TlsServerTest;

TEST_F(UpdaterHttpsTest, ReadsTheVersionFileOverHttps)
{
    ASSERT_TRUE(s_ready);
    ZelkTest::TempDir dir;
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    struct Row {
        const char* name;
        QString cert;
        bool answered;
    };
    const Row rows[] = {{"trusted server", QStringLiteral("server"), true},
                        {"untrusted certificate", QStringLiteral("untrusted"), false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto server = ZelkTest::StartHttpsServer(s_certs->Path(), row.cert, dir.Path(), QString(),
                                                 QStringLiteral("999.0.0.1\\nchanges"));
        ASSERT_TRUE(server);
        settings.updateHost = QStringLiteral("127.0.0.1:%1").arg(server->Port());
        // A new updater for each row, so the version read from the first server cannot show up in
        // the second row.
        Updater updater;
        // Connected before the check starts, so the signal cannot be missed. It is expected for
        // the refused certificate too.
        QSignalSpy done(&updater, &Updater::VersionCheckFinished);
        updater.IsNeverVersionOnServer();
        ASSERT_TRUE(done.wait(20000));
        EXPECT_EQ(updater.IsServerVersionNewer(), row.answered);
        const Updater::Version expected = row.answered ? Updater::Version{999, 0, 0, 1} : Updater::Version{};
        EXPECT_EQ(updater.GetServerVersion(), expected);
    }
    // The settings object is a shared instance and would otherwise keep pointing at a stopped
    // server.
    settings.updateHost.clear();
}

} // namespace
