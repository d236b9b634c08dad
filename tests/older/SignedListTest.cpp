// A signed list's times against a clock the test sets: one issued ahead of it by more than the
// allowance is refused and leaves the record of lists taken as it was.
#include "programs/older/SignedList.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"
#include "utils/net/UpdatePackage.h"

#include <QDateTime>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(SignedListTest, AListIsTakenFromItsIssueTimeToItsExpiryByTheClockGiven)
{
    ZelkTest::TempDir dir;
    const QString publicKey = ZelkTest::MakeSigningKey(dir.Path(), QStringLiteral("maker"), QStringLiteral("ec"));
    ASSERT_FALSE(publicKey.isEmpty());
    const QString list = dir.WriteFile(QStringLiteral("InfoAU.txt"), "[Objects]\r\n00=Byx\r\n");
    const QString seen = dir.FilePath(QStringLiteral("seen/UpdateListsSeen.ini"));
    const QDateTime now(QDate(2031, 3, 4), QTime(10, 0), Qt::UTC);
    const struct {
        const char* what;
        qint64 issuedSeconds, expiresSeconds; // from the clock
        const char* refusal; // empty: taken
    } cases[] = {
        { "a list of yesterday", -86400, 30 * 86400, "" },
        { "a list from a clock a little ahead", 4 * 60, 30 * 86400, "" },
        { "a list from the future", 6 * 60, 30 * 86400,
            "InfoAU.txt: refused: it was issued on 2031-03-04T10:06:00Z, later than this computer's clock (2031-03-04T10:00:00Z)" },
        { "a list dated years ahead", 60 * 86400 * 365, 61 * 86400 * 365,
            "InfoAU.txt: refused: it was issued on 209" },
        { "an expired list", -40 * 86400, -60, "InfoAU.txt: refused: it expired on 2031-03-04T09:59:00Z" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(seen);
        ASSERT_TRUE(ZelkTest::SignList(dir.FilePath(QStringLiteral("maker.pem")), list,
            { QStringLiteral("suite"), now.addSecs(c.issuedSeconds), now.addSecs(c.expiresSeconds) }));
        QString error;
        const bool taken = Older::SignedList::Verify(ZelkTest::ReadAll(list), ZelkTest::ReadAll(list + QStringLiteral(".sig")),
            QStringLiteral("InfoAU.txt"), QStringLiteral("suite"), publicKey, seen, error, now);
        EXPECT_EQ(taken, !*c.refusal) << error.toStdString();
        if (*c.refusal) {
            EXPECT_TRUE(error.startsWith(QString::fromLatin1(c.refusal))) << error.toStdString();
        }
        // A refused list moves nothing: the next honest one is still taken.
        EXPECT_EQ(Older::SignedList::LastSeen(seen, QStringLiteral("suite")).isValid(), taken);
    }
}

// The record of the newest list taken never moves back, whatever the clock says: with the clock
// set back ten minutes and then right again, every list issued before the record is refused, and
// the record stays as it was.
TEST(SignedListTest, AClockSetBackLetsNoOlderListIn)
{
    ZelkTest::TempDir dir;
    const QString publicKey = ZelkTest::MakeSigningKey(dir.Path(), QStringLiteral("maker"), QStringLiteral("ec"));
    ASSERT_FALSE(publicKey.isEmpty());
    const QString list = dir.WriteFile(QStringLiteral("InfoAU.txt"), "[Objects]\r\n00=Byx\r\n");
    const QString seen = dir.FilePath(QStringLiteral("UpdateListsSeen.ini"));
    const QDateTime right(QDate(2031, 3, 4), QTime(10, 0), Qt::UTC);
    const QDateTime newest = right.addSecs(-2 * 60);
    const auto verify = [&](const QDateTime& issued, const QDateTime& now, QString& error) {
        EXPECT_TRUE(ZelkTest::SignList(
            dir.FilePath(QStringLiteral("maker.pem")), list, { QStringLiteral("suite"), issued, right.addDays(30) }));
        return Older::SignedList::Verify(ZelkTest::ReadAll(list), ZelkTest::ReadAll(list + QStringLiteral(".sig")),
            QStringLiteral("InfoAU.txt"), QStringLiteral("suite"), publicKey, seen, error, now);
    };
    QString error;
    ASSERT_TRUE(verify(newest, right, error)) << error.toStdString();
    const struct {
        const char* what;
        qint64 clockSeconds, issuedSeconds; // from the right time
    } cases[] = {
        { "yesterday's list, the clock ten minutes back", -600, -86400 },
        { "an hour-old list, the clock ten minutes back", -600, -3600 },
        { "yesterday's list, the clock right again", 0, -86400 },
        { "an hour-old list, the clock right again", 0, -3600 },
        { "a list of six minutes ago, the clock ten minutes back", -600, -6 * 60 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString refusal;
        EXPECT_FALSE(verify(right.addSecs(c.issuedSeconds), right.addSecs(c.clockSeconds), refusal));
        EXPECT_TRUE(refusal.contains(QStringLiteral("before the list of 2031-03-04T09:58:00Z this computer has already taken")))
            << refusal.toStdString();
        EXPECT_EQ(Older::SignedList::LastSeen(seen, QStringLiteral("suite")), newest);
    }
    // The newest list itself and the ones after it are still taken once the clock is right.
    EXPECT_TRUE(verify(newest, right, error)) << error.toStdString();
    EXPECT_TRUE(verify(right.addSecs(-60), right, error)) << error.toStdString();
    EXPECT_EQ(Older::SignedList::LastSeen(seen, QStringLiteral("suite")), right.addSecs(-60));
}

// A record ahead of the clock is kept: the list that left it was refused when such lists came, and
// a clock behind is no reason to let older lists back in.
TEST(SignedListTest, ARecordAheadOfTheClockIsKept)
{
    ZelkTest::TempDir dir;
    const QString publicKey = ZelkTest::MakeSigningKey(dir.Path(), QStringLiteral("maker"), QStringLiteral("ec"));
    ASSERT_FALSE(publicKey.isEmpty());
    const QString list = dir.WriteFile(QStringLiteral("InfoAU.txt"), "[Objects]\r\n00=Byx\r\n");
    const QString seen = dir.WriteFile(QStringLiteral("UpdateListsSeen.ini"), "[Issued]\r\nsuite=2099-01-01T00:00:00Z\r\n");
    const QDateTime now(QDate(2031, 3, 4), QTime(10, 0), Qt::UTC);
    ASSERT_TRUE(ZelkTest::SignList(dir.FilePath(QStringLiteral("maker.pem")), list,
        { QStringLiteral("suite"), now.addDays(-1), now.addDays(30) }));
    QString error;
    EXPECT_FALSE(Older::SignedList::Verify(ZelkTest::ReadAll(list), ZelkTest::ReadAll(list + QStringLiteral(".sig")),
        QStringLiteral("InfoAU.txt"), QStringLiteral("suite"), publicKey, seen, error, now));
    EXPECT_TRUE(error.contains(QStringLiteral("before the list of 2099-01-01T00:00:00Z"))) << error.toStdString();
    EXPECT_EQ(Older::SignedList::LastSeen(seen, QStringLiteral("suite")), QDateTime(QDate(2099, 1, 1), QTime(0, 0), Qt::UTC));
}
