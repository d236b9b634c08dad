// The shared settings folder holds the password digest and the programs' hand-over files of
// patients: made for its user alone.
#include "programs/older/SettingsFolder.h"
#include "programs/older/SystemSettings.h"

#include "support/TempDir.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <gtest/gtest.h>

TEST(SettingsFolderTest, AMadeFolderIsTheUsersAlone)
{
    ZelkTest::TempDir config;
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    // Neither "made" nor "config" exists yet, so Ensure has to create the whole path and not just
    // the last folder.
    qputenv("XDG_CONFIG_HOME", config.FilePath(QStringLiteral("made/config")).toLocal8Bit());
    ASSERT_TRUE(Older::SettingsFolder::Ensure());
    const QString folder = Older::SettingsFolder::Path();
    // The folder must follow the variable. Otherwise the test would be working on the real
    // settings of whoever runs it.
    EXPECT_TRUE(folder.startsWith(config.Path()));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // The six permission bits of everyone but the owner. A single one of them set on the folder
    // fails the check below.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_FALSE(QFile::permissions(folder) & others);
    EXPECT_TRUE(QFile::permissions(folder) & QFileDevice::WriteOwner);
    // The programs share the folder, so a later call finds it already there and must succeed as
    // well.
    EXPECT_TRUE(Older::SettingsFolder::Ensure()) << "an existing folder is fine";
    qputenv("XDG_CONFIG_HOME", old);
}

// The installation's file enforces the log-in and the password: one that others than root may
// write (or replace through its folder) is not taken.
TEST(SystemSettingsTest, OnlyAFileNoOneButRootMayWriteIsTaken)
{
    // Only root can give a file to another user, and the case that is accepted needs a file that
    // root owns.
    if (geteuid() != 0)
        GTEST_SKIP() << "the files must belong to root";
    ZelkTest::TempDir system;
    const QString folder = system.FilePath(QStringLiteral("TByx"));
    const QString file = system.WriteFile(QStringLiteral("TByx/Byx.ini"), "[Sicurezza]\r\nLogin=1\r\n");
    const QByteArray oldDirs = qgetenv("XDG_CONFIG_DIRS");
    // The temporary folder becomes the system-wide configuration folder, so the file read is
    // TByx/Byx.ini inside it.
    qputenv("XDG_CONFIG_DIRS", system.Path().toLocal8Bit());
    using P = QFileDevice;
    // Qt names the owner's bits twice, as Owner and as User. Together these are rw-r--r--, and the
    // folder's mode adds the right to enter for all three groups: rwxr-xr-x.
    const P::Permissions file644 = P::ReadOwner | P::WriteOwner | P::ReadUser | P::WriteUser | P::ReadGroup | P::ReadOther;
    const P::Permissions folder755 = file644 | P::ExeOwner | P::ExeUser | P::ExeGroup | P::ExeOther;
    // Each refused case differs from the first in one thing only: the file's mode, the folder's
    // mode or the file's owner.
    struct Case {
        const char* what;
        P::Permissions fileMode, folderMode;
        bool otherOwner;
        bool taken;
    };
    const Case cases[] = {
        { "root's, 0644 in 0755", file644, folder755, false, true },
        { "writable by everyone", file644 | P::WriteOther, folder755, false, false },
        { "in a folder everyone writes", file644, folder755 | P::WriteOther, false, false },
        { "another user's", file644, folder755, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both modes and the owner are set anew each time, so no case depends on what the one
        // before it left.
        ASSERT_TRUE(QFile::setPermissions(file, c.fileMode));
        ASSERT_TRUE(QFile::setPermissions(folder, c.folderMode));
        // 65534 is simply a user other than root here. The group stays root's, so the owner alone
        // makes the difference.
        ASSERT_EQ(chown(QFile::encodeName(file).constData(), c.otherOwner ? 65534 : 0, 0), 0);
        // Read gives the value only when the file is accepted, so a refused file must not yield
        // "1" although the line is in it.
        EXPECT_EQ(Older::SystemSettings::Read(QStringLiteral("Sicurezza"), QStringLiteral("Login")) == QLatin1String("1"), c.taken);
        QString reason;
        EXPECT_EQ(Older::SystemSettings::IsTrusted(file, reason), c.taken);
        // The reason must be there for a refused file and absent for an accepted one.
        EXPECT_EQ(reason.contains(QStringLiteral("may be written by others than root")), !c.taken) << reason.toStdString();
    }
    // The last case left the file with another owner.
    ASSERT_EQ(chown(QFile::encodeName(file).constData(), 0, 0), 0);
    qputenv("XDG_CONFIG_DIRS", oldDirs);
}
