#pragma once

#include "support/StartedProgram.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace ZelkTest {

// Starts the program in its smoke run, which quits once its window is shown; fails unless it ends by
// itself with 0. What it wrote, in output.
inline void SmokeRun(StartedProgram& started, const QString& program, QString& output)
{
    started.Set(QStringLiteral("ZELK_SMOKE_QUIT"), QString());
    started.Process().setProcessChannelMode(QProcess::MergedChannels);
    ASSERT_TRUE(started.Start(program, QStringList()));
    const bool ended = started.Process().waitForFinished(120000);
    output = QString::fromLocal8Bit(started.Process().readAll());
    ASSERT_TRUE(ended) << "still running: " << output.toStdString();
    EXPECT_EQ(started.Process().exitCode(), 0) << output.toStdString();
}

// Nothing in the program folder of a copy of the built program (name) runs inside it: a qt.conf
// sending Qt's plug-ins elsewhere, a Qt plug-in folder, a library of the system's under its name,
// each the code marker (the built module at marker), which writes down where it is loaded. Found
// where Qt should look, the same plug-in is loaded, so its absence means the folder was not searched.
inline void ExpectProgramFolderLendsNoCode(const QString& name, const QString& marker)
{
    const QString built = StartedProgram::Built(name);
    ASSERT_TRUE(QFileInfo(marker).isFile()) << marker.toStdString();
    const struct {
        const char* what;
        bool pluginPath; // the marker also lies in a folder QT_PLUGIN_PATH names
    } cases[] = { { "the program folder alone", false }, { "beside a folder the user names", true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const QString program = dir.FilePath(QStringLiteral("program/") + name);
        QDir().mkpath(dir.FilePath(QStringLiteral("program/platformthemes")));
        QDir().mkpath(dir.FilePath(QStringLiteral("nothing")));
        ASSERT_TRUE(QFile::copy(built, program));
        ASSERT_TRUE(QFile::copy(marker, dir.FilePath(QStringLiteral("program/platformthemes/libcodemarker.so"))));
        ASSERT_TRUE(QFile::copy(marker, dir.FilePath(QStringLiteral("program/libsqlite3.so.0"))));
        ASSERT_TRUE(QFile::copy(marker, dir.FilePath(QStringLiteral("program/libQt5Core.so.5"))));
        dir.WriteFile(QStringLiteral("program/qt.conf"),
            QStringLiteral("[Paths]\nPrefix=%1\nPlugins=%1\n").arg(dir.FilePath(QStringLiteral("nothing"))).toLocal8Bit());
        const QString named = dir.FilePath(QStringLiteral("named/platformthemes/libcodemarker.so"));
        QDir().mkpath(QFileInfo(named).absolutePath());
        ASSERT_TRUE(QFile::copy(marker, named));

        StartedProgram started(dir.Path(), dir.FilePath(QStringLiteral("config")));
        started.Set(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        started.Set(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("codemarker"));
        started.Set(QStringLiteral("ZELK_TEST_CODE_MARKER"), dir.FilePath(QStringLiteral("loaded.txt")));
        if (c.pluginPath)
            started.Set(QStringLiteral("QT_PLUGIN_PATH"), dir.FilePath(QStringLiteral("named")));
        QString output;
        ASSERT_NO_FATAL_FAILURE(SmokeRun(started, program, output));
        EXPECT_TRUE(output.contains(QStringLiteral("shown: "))) << "the window opens with Qt's own plug-ins: " << output.toStdString();
        QFile loadedFile(dir.FilePath(QStringLiteral("loaded.txt")));
        const QStringList loaded = loadedFile.open(QIODevice::ReadOnly)
            ? QString::fromLocal8Bit(loadedFile.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            : QStringList();
        EXPECT_EQ(loaded, c.pluginPath ? QStringList { named } : QStringList()) << output.toStdString();
    }
}

} // namespace ZelkTest
