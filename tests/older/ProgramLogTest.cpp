// Each older program's day log lands in the shared settings folder under the program's own name,
// every line headed by its own title, never in the folder it was started from.
#include "programs/older/ProgramLog.h"

#include "programs/older/SettingsFolder.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/LogLinePrefix.h"

#include "support/ReadFile.h"
#include "support/TempDir.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

// The configuration folder and the working folder belong to the whole process, so both are saved
// first and put back at the end.
TEST(ProgramLogTest, EachProgramWritesItsOwnLogInTheSettingsFolder)
{
    ZelkTest::TempDir dir;
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir.FilePath(QStringLiteral("config")).toLocal8Bit());
    const QString oldWorking = QDir::currentPath();
    // This folder has to exist before it can be made current. It starts empty, so a single file in
    // it at the end means a log went astray.
    QDir().mkpath(dir.FilePath(QStringLiteral("started")));
    QDir::setCurrent(dir.FilePath(QStringLiteral("started")));
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    // The first string goes into the file name, the second heads the lines. The last two pairs
    // differ so that a mix-up shows: the "suiteupdate" file has lines starting "Automatic Update
    // version ".
    const std::pair<const char*, const char*> programs[] = {
        { "Byx", "Byx" }, { "Byx_old", "Byx_old" }, { "Qerdan", "Qerdan" }, { "suitelaunch", "Suitelaunch" },
        { "suiteupdate", "Automatic Update" },
    };
    // All programs run in one process here, so each Start has to replace the file name and the
    // title the turn before it left.
    for (const auto& [name, title] : programs) {
        SCOPED_TRACE(name);
        Older::ProgramLog::Start(QString::fromLatin1(name), QString::fromLatin1(title));
        Zelk::Utils::Log("started %s", name);
        const QString path = Older::SettingsFolder::Path() + QString::fromLatin1(name) + day + QStringLiteral(".log");
        EXPECT_EQ(Older::ProgramLog::TodayPath(), path);
        const QString text = QString::fromUtf8(ZelkTest::ReadAll(path));
        ASSERT_FALSE(text.isEmpty()) << path.toStdString();
        EXPECT_TRUE(text.startsWith(QString::fromLatin1(title) + QStringLiteral(" version "))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Vexaplan")));
        EXPECT_TRUE(text.trimmed().endsWith(QStringLiteral("started ") + QString::fromLatin1(name)));
    }
    // A program that keeps its own version (the one its window shows) heads its lines with it.
    Older::ProgramLog::Start(QStringLiteral("Qerdan"), QStringLiteral("Qerdan"), QStringLiteral("3.1.7"));
    Zelk::Utils::Log("own version");
    // The newline in front matters: today's Qerdan file already holds the line from the loop, so
    // the new one has to be appended after it.
    EXPECT_TRUE(QString::fromUtf8(ZelkTest::ReadAll(Older::ProgramLog::TodayPath())).contains(QStringLiteral("\nQerdan version 3.1.7 ")));
    EXPECT_TRUE(QDir(dir.FilePath(QStringLiteral("started"))).entryList(QDir::Files).isEmpty())
        << "nothing in the folder the programs were started from";
    EXPECT_FALSE(QFileInfo::exists(Older::SettingsFolder::ErrorLogPath())) << "the error report is another file";
    // The prefixes outlive this test, so they are emptied for whatever logs next in the same
    // process.
    Zelk::Utils::SetLogFilePrefix(std::wstring());
    Zelk::Utils::SetLogLinePrefix(std::wstring());
    // Leaves the temporary folder before dir goes out of scope.
    QDir::setCurrent(oldWorking);
    qputenv("XDG_CONFIG_HOME", oldConfig);
}
