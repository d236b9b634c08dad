// The package list: the chosen site, the objects in key order, their records and the refusal of
// names that would leave their folders.
#include "programs/suite/DueCheck.h"
#include "programs/suite/UpdateModule.h"
#include "programs/suite/UpdateOptions.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include "zelk/utils/FileUtils.h"

#include <gtest/gtest.h>

using Suite::PackageObject;
using Suite::UpdateModule;

// Each test writes a small list or settings file into a scratch folder of its own, calls
// UpdateModule on it and compares the result with literal values. ObjectSections yields the
// section names that [Objects] points to, ReadObjectInfo turns one such section into a
// PackageObject, and SaveList writes a list back to disk. The last test runs the whole chain: it
// takes the list from the guide page, reads its objects and passes each record to DueCheck. No
// state is shared between tests, so they can run in any order.
TEST(PackageListTest, TheSiteComesFromTheSettingsAndAnUnknownOneIsEmpty)
{
    ZelkTest::TempDir dir;
    // Built once, before the settings file exists, while the loop rewrites that file for each
    // case. The expectations therefore hold only if the settings are read when SelectWebServer is
    // called and not kept from construction.
    const Suite::UpdateOptions options(dir.Path());
    // ServerWeb is a key into [Siti]. In "0;public" the text after the semicolon is dropped, so
    // site 0 is chosen; 2 and 7 have no line in [Siti] and give an empty string instead of falling
    // back to another site.
    const std::pair<const char*, QString> cases[] = {
        { "ServerWeb=1\r\n", QStringLiteral("https://updates.example/au2006/") },
        { "ServerWeb=0;public\r\n", QStringLiteral("https://www.example/au/") },
        { "ServerWeb=2\r\n", QString() }, // not configured
        { "ServerWeb=7\r\n", QString() },
    };
    for (const auto& [server, expected] : cases) {
        // Site 0 carries a trailing remark, yet the expected address ends at "/au/": in this file
        // the semicolon and the blank before it are not part of the value. Package lists follow
        // the opposite rule, which the next test checks with QueryVersion.
        dir.WriteFile(QStringLiteral("AutomaticUpdate.ini"), QByteArray("[Opzioni]\r\n") + server
                + "[Siti]\r\n0=https://www.example/au/ ; the public site\r\n1=https://updates.example/au2006/\r\n3=\r\n");
        EXPECT_EQ(UpdateModule::SelectWebServer(options), expected) << server;
    }
}

TEST(PackageListTest, ObjectsAreVisitedInKeyOrderAndReadWhole)
{
    ZelkTest::TempDir dir;
    // The [Objects] lines are out of order on purpose. Sorted by key they give 00 Main, 02 Db, 05
    // Help; the empty 01 is skipped without ending the walk, and the three-digit key 100 is not
    // visited.
    const QString list = dir.WriteFile(QStringLiteral("Action.aup"),
        "[Objects]\r\n05=Help\r\n00=Main\r\n01=\r\n02=Db\r\n100=Never\r\n"
        "[Main]\r\nStatus=1\r\nGroup=bin\r\nRealName=Byx\r\nUpgradeVersion=2.10.00\r\nVersionUpgradable=2.\r\n"
        "Label=Arch diagrams\r\nPath=\r\nType=Application\r\nActions=Update/Patch\r\nBackUp=1\r\nZipFile=byx.zip\r\nSize=70000\r\n"
        "[Db]\r\nStatus=2\r\nPath=data\\db\\\r\nRealName=archive.db\r\nType=Database\r\nQueryVersion=SELECT v FROM version ; first row\r\n"
        "[Help]\r\nPath=Byx_EN\r\nRealName=index.htm\r\n");
    EXPECT_EQ(UpdateModule::ObjectSections(list), (QStringList { QStringLiteral("Main"), QStringLiteral("Db"), QStringLiteral("Help") }));

    PackageObject main;
    QString error;
    ASSERT_TRUE(UpdateModule::ReadObjectInfo(list, QStringLiteral("Main"), QStringLiteral("/opt/suite/"), main, error)) << error.toStdString();
    EXPECT_EQ(main.status, 1);
    EXPECT_EQ(main.group, QStringLiteral("bin"));
    EXPECT_EQ(main.upgradeVersion, QStringLiteral("2.10.00"));
    EXPECT_EQ(main.versionUpgradable, QStringLiteral("2."));
    EXPECT_EQ(main.label, QStringLiteral("Arch diagrams"));
    // An empty Path means the base folder itself, passed as the third argument.
    EXPECT_EQ(main.path, QStringLiteral("/opt/suite/"));
    EXPECT_EQ(main.actions, QStringLiteral("Update/Patch"));
    EXPECT_EQ(main.backUp, 1);
    EXPECT_EQ(main.zipFile, QStringLiteral("byx.zip"));
    EXPECT_EQ(main.size, 70000);
    // A key absent from the section leaves its field empty and does not make the read fail.
    EXPECT_TRUE(main.patchProgram.isEmpty());

    PackageObject db;
    ASSERT_TRUE(UpdateModule::ReadObjectInfo(list, QStringLiteral("Db"), QStringLiteral("/opt/suite/"), db, error));
    // Path is joined to the base folder and its backslashes become slashes, so "data\db\" under
    // "/opt/suite/" gives "/opt/suite/data/db/".
    EXPECT_EQ(db.path, QStringLiteral("/opt/suite/data/db/"));
    EXPECT_EQ(db.status, 2);
    // Comments belong to the value in a package list.
    EXPECT_EQ(db.queryVersion, QStringLiteral("SELECT v FROM version ; first row"));
    PackageObject help;
    ASSERT_TRUE(UpdateModule::ReadObjectInfo(list, QStringLiteral("Help"), QStringLiteral("/opt/suite/"), help, error));
    // Help's Path has no trailing separator, and one is added. Code that appends RealName to path
    // can count on the slash.
    EXPECT_EQ(help.path, QStringLiteral("/opt/suite/Byx_EN/"));
}

TEST(PackageListTest, ThePackageLengthAndDigestAreReadOnlyWhenWellFormed)
{
    ZelkTest::TempDir dir;
    // 64 hex digits, the 32 bytes of a SHA-256 digest; the cases below vary this text.
    const QByteArray hex = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";
    struct Case {
        QByteArray keys;
        // Whether the record is expected to end up with a digest.
        bool set;
    };
    // Both keys are needed, and each must be valid. Blanks around a value and upper-case digits
    // are accepted. Refused are a digest of 63 or 66 digits, one of 64 characters with a "g" among
    // them, a negative length, a length with a unit, and one of twenty nines, which is beyond a
    // 64-bit integer.
    const Case cases[] = {
        { "Bytes=4\r\nSha256=" + hex + "\r\n", true },
        { "Bytes=4\r\nSha256=" + hex.toUpper() + "\r\n", true },
        { "Bytes= 4 \r\nSha256= " + hex + " \r\n", true },
        { "Sha256=" + hex + "\r\n", false },
        { "Bytes=4\r\n", false },
        { "Bytes=4\r\nSha256=" + hex.left(63) + "\r\n", false },
        { "Bytes=4\r\nSha256=" + hex.left(63) + "g\r\n", false },
        { "Bytes=4\r\nSha256=" + hex + "00\r\n", false },
        { "Bytes=-4\r\nSha256=" + hex + "\r\n", false },
        { "Bytes=4kB\r\nSha256=" + hex + "\r\n", false },
        { "Bytes=99999999999999999999\r\nSha256=" + hex + "\r\n", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.toStdString());
        const QString list = dir.WriteFile(QStringLiteral("Action.aup"), "[Objects]\r\n00=X\r\n[X]\r\nRealName=a\r\nZipFile=a.zip\r\nSize=1\r\n" + c.keys);
        PackageObject object;
        QString error;
        // A missing or malformed pair does not fail the read: the call still succeeds and only the
        // digest stays unset. Callers have to ask IsSet before relying on it.
        ASSERT_TRUE(UpdateModule::ReadObjectInfo(list, QStringLiteral("X"), QStringLiteral("/opt/suite/"), object, error));
        EXPECT_EQ(object.digest.IsSet(), c.set);
        EXPECT_EQ(object.size, 1) << "Size keeps its meaning, kBytes for the estimate";
        if (c.set) {
            EXPECT_EQ(object.digest.bytes, 4);
            // The digest is held as raw bytes, not as text, which is why the lower-case and
            // upper-case cases compare equal to the same 32 bytes.
            EXPECT_EQ(object.digest.sha256, QByteArray::fromHex(hex));
        }
    }
}

TEST(PackageListTest, NamesThatLeaveTheirFolderAreRefused)
{
    ZelkTest::TempDir dir;
    // The second member is the key the error has to name. "sub/../../x/" starts inside the folder
    // but goes down one level and up two, so looking at the first part alone would not catch it.
    // Backslash paths and drive letters are refused too, whatever the platform's own separator is.
    const std::pair<const char*, const char*> cases[] = {
        { "Path=..\\..\\x\\\r\nRealName=a\r\n", "Path" },
        { "Path=sub/../../x/\r\nRealName=a\r\n", "Path" },
        { "RealName=/etc/passwd\r\n", "RealName" },
        { "RealName=C:\\x.exe\r\n", "RealName" },
        { "RealName=a\r\nZipFile=../a.zip\r\n", "ZipFile" },
    };
    for (const auto& [keys, key] : cases) {
        const QString list = dir.WriteFile(QStringLiteral("Action.aup"), QByteArray("[Objects]\r\n00=X\r\n[X]\r\n") + keys);
        PackageObject object;
        QString error;
        EXPECT_FALSE(UpdateModule::ReadObjectInfo(list, QStringLiteral("X"), dir.Path() + QLatin1Char('/'), object, error)) << keys;
        // The message names both the offending key and the list file, so a reader can find the
        // line to correct.
        EXPECT_TRUE(error.contains(QString::fromLatin1(key)) && error.contains(QStringLiteral("Action.aup"))) << error.toStdString();
    }
}

TEST(PackageListTest, TheSavedListEndsWithALineBreakAndReplacesTheOldOne)
{
    ZelkTest::TempDir dir;
    const QString path = dir.WriteFile(QStringLiteral("Action.aup"), "[Objects]\r\n00=Old\r\n");
    QString error;
    // The text passed in has no final line break; the saved file is expected to gain "\r\n".
    ASSERT_TRUE(UpdateModule::SaveList("[Objects]\r\n00=New", path, error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[Objects]\r\n00=New\r\n"));
    // Reading the same path again gives only New, so nothing of the former list is left over.
    EXPECT_EQ(UpdateModule::ObjectSections(path), QStringList { QStringLiteral("New") });
}

// The worked example of a site's list, as the updater's guide gives it in both languages: read by the
// updater, it is due on the computer the guide describes and not on one of the 1.x line, as it says.
TEST(PackageListTest, TheGuidesWorkedExampleIsReadAsTheGuideSays)
{
    // The guide pages are looked up beside the test program's own folder, in ../bin/Byx_EN and
    // ../bin/Byx_IT, and must be there before this test runs.
    const QDir bin(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    for (const char* language : { "EN", "IT" }) {
        SCOPED_TRACE(language);
        QFile page(bin.filePath(QStringLiteral("Byx_%1/2050_GuidaAU.htm").arg(QLatin1String(language))));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
        const QString html = QString::fromUtf8(page.readAll());
        for (const char* key : { "Status", "Group", "RealName", "UpgradeVersion", "VersionUpgradable", "Label", "Path", "Type",
                 "QueryVersion", "Actions", "BackUp", "ZipFile", "Size", "Bytes", "Sha256", ".sig" })
            EXPECT_TRUE(html.contains(QString::fromLatin1(key))) << key;
        // The dot has to match line breaks because the example spans many lines. The match is
        // greedy, from the first <pre> to the last </pre>, so the page must hold a single such
        // block. The captured text is used as it stands, without decoding HTML entities.
        const QRegularExpressionMatch example = QRegularExpression(QStringLiteral("<pre>(.*)</pre>"),
            QRegularExpression::DotMatchesEverythingOption).match(html);
        ASSERT_TRUE(example.hasMatch());
        ZelkTest::TempDir dir;
        const QString list = dir.WriteFile(QStringLiteral("Action.aup"), example.captured(1).toUtf8());
        ASSERT_EQ(UpdateModule::ObjectSections(list), (QStringList { QStringLiteral("Byx"), QStringLiteral("GuideEN"), QStringLiteral("News") }));
        // The same list is checked against two installed versions; the files are rewritten in each
        // round, so only the version differs.
        for (const char* line : { "2.9.0.3", "1.8.0.1" }) {
            SCOPED_TRACE(line);
            const QString program = dir.FilePath(QStringLiteral("program/"));
            QDir().mkpath(program + QStringLiteral("Byx_EN"));
            dir.WriteFile(QStringLiteral("program/Byx"), "program");
            ASSERT_TRUE(Zelk::Utils::FileUtils::WriteVersionText(program + QStringLiteral("Byx"), QString::fromLatin1(line)));
            QFile guide(dir.WriteFile(QStringLiteral("program/Byx_EN/0.htm"), "<p>old guide</p>"));
            // setFileTime needs an open file. ReadWrite keeps the content, where WriteOnly would
            // truncate it.
            ASSERT_TRUE(guide.open(QIODevice::ReadWrite));
            ASSERT_TRUE(guide.setFileTime(QDateTime(QDate(2026, 5, 14), QTime(10, 0)), QFileDevice::FileModificationTime));
            guide.close();
            std::vector<bool> due;
            for (const QString& section : UpdateModule::ObjectSections(list)) {
                PackageObject object;
                QString error;
                ASSERT_TRUE(UpdateModule::ReadObjectInfo(list, section, program, object, error)) << error.toStdString();
                // News is the one object in the example that may come without a length and digest.
                EXPECT_TRUE(section == QLatin1String("News") || object.digest.IsSet()) << "every package is checked";
                due.push_back(Suite::DueCheck::Check(object).due);
            }
            const bool secondLine = QLatin1String(line).startsWith(QLatin1Char('2'));
            EXPECT_EQ(due, (std::vector<bool> { secondLine, true, true }));
        }
    }
}
