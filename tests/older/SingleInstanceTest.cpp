/*
 * Sets up several instance guards in one process on a shared lock file and server name, and checks
 * that a later claimant is turned away while its command line reaches the first, kept until the
 * first listens and signalled afterwards.
 */
#include "programs/older/SingleInstance.h"

#include "support/TempDir.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(SingleInstanceTest, ASecondCopyHandsItsCommandLineToTheFirst)
{
    ZelkTest::TempDir dir;
    const QString lock = dir.FilePath(QStringLiteral("Byx.lock"));
    // The process id keeps test runs side by side from meeting on one server name.
    const QString server = QStringLiteral("byx-test-%1").arg(QCoreApplication::applicationPid());
    Older::SingleInstance first(lock, server);
    ASSERT_TRUE(first.Claim(QString()));
    // Before the first copy listens, what arrives waits for it.
    {
        Older::SingleInstance early(lock, server);
        EXPECT_FALSE(early.Claim(QStringLiteral("early")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return first.TakePending() == QStringList{QStringLiteral("early")}; }, 5000));
    }
    first.SetListening();
    QSignalSpy handed(&first, &Older::SingleInstance::CommandLineReceived);
    Older::SingleInstance second(lock, server);
    EXPECT_FALSE(second.Claim(QStringLiteral("Neri/|\\Ada/|\\01/02/1985/|\\F")));
    // The signal may come before the wait begins; wait() then times out and the count decides.
    ASSERT_TRUE(handed.wait(5000) || handed.count() == 1);
    EXPECT_EQ(handed.at(0).at(0).toString(), QStringLiteral("Neri/|\\Ada/|\\01/02/1985/|\\F"));
}

} // namespace
