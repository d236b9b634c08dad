// The shared settings folder holds the password digest and the programs' hand-over files of
// patients: made for its user alone.
#include "programs/older/SettingsFolder.h"

#include "support/TempDir.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(SettingsFolderTest, AMadeFolderIsTheUsersAlone)
{
    ZelkTest::TempDir config;
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.FilePath(QStringLiteral("made/config")).toLocal8Bit());
    ASSERT_TRUE(Older::SettingsFolder::Ensure());
    const QString folder = Older::SettingsFolder::Path();
    EXPECT_TRUE(folder.startsWith(config.Path()));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_FALSE(QFile::permissions(folder) & others);
    EXPECT_TRUE(QFile::permissions(folder) & QFileDevice::WriteOwner);
    EXPECT_TRUE(Older::SettingsFolder::Ensure()) << "an existing folder is fine";
    qputenv("XDG_CONFIG_HOME", old);
}
