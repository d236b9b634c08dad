// Where the suite is installed, a scan opened from the desktop (xdg-open, as a file manager's double
// click) reaches the planning program: STL, PLY and OBJ, an OBJ also where the system gives *.obj
// TGIF's type, as bookworm's shared-mime-info does.
#include "support/PrivateDesktop.h"
#include "support/TempDir.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

TEST(DesktopScanTypesTest, XdgOpenHandsEachScanToThePlanningProgram)
{
    ZelkTest::PrivateDesktop desktop;
    ASSERT_TRUE(desktop.RegisterSuite());
    ZelkTest::TempDir commands;
    ZelkTest::TempDir files;
    const QString record = commands.FilePath(QStringLiteral("opened.txt"));
    desktop.PutRecordingCommandOnPath(commands, QStringLiteral("vexaplan"), record);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        { "lower jaw.obj", "# scan\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n" },
        { "Model3D.STL", "solid m\nendsolid m\n" },
        // Without a suffix the desktop goes by the first bytes.
        { "lower scan", "solid m\nendsolid m\n" },
        { "upper.stl", QByteArray(80, ' ') + QByteArray(4, '\0') },
        { "scan.ply", "ply\nformat ascii 1.0\nelement vertex 0\nend_header\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = files.WriteFile(QString::fromLatin1(c.name), c.bytes);
        QFile::remove(record);
        QProcess type;
        type.start(QStringLiteral("xdg-mime"), { QStringLiteral("query"), QStringLiteral("filetype"), path });
        ASSERT_TRUE(type.waitForFinished(60000));
        const QString mimeType = QString::fromUtf8(type.readAllStandardOutput()).trimmed();
        QProcess open;
        open.start(QStringLiteral("xdg-open"), { path });
        ASSERT_TRUE(open.waitForFinished(60000));
        EXPECT_EQ(open.exitCode(), 0) << open.readAllStandardError().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(record).size() > 0; }, 20000))
            << "the planning program was not started for " << mimeType.toStdString();
        QFile written(record);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(written.readAll()), path) << mimeType.toStdString();
    }
}
