/*
 * Writes and reads the small XML files that keep a picture's model and description next to it, and
 * checks what happens with damaged or foreign ones. Written files are judged by xmllint as well as
 * by the reader, so a mistake shared by writer and reader cannot hide. A refused file has to leave
 * both values empty and must not keep its picture out of the folder's list. The fuzz target's
 * check also runs here on fixed seeds, as an ordinary test.
 */
#include "zelk/images/PictureSideFile.h"
#include "zelk/images/ExternalImage.h"

#include "PictureSideFileFuzzTarget.h"
#include "support/LockedFolder.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"
#include "support/XmlLint.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <string>

using Zelk::Images::ExternalImage;
using Zelk::Images::ExternalImageList;
using Zelk::Images::PictureSideFile;

namespace {

struct SideFileCase {
    const char* label;
    QString model;
    QString description;
};

TEST(PictureSideFileTest, WrittenFilesAreValidXmlThatReadsBack)
{
    const SideFileCase cases[] = {
        { "plain", QStringLiteral("case.vxp"), QStringLiteral("front smile") },
        { "markup characters", QStringLiteral("Tom & Jerry's \"case\".vxp"),
            QStringLiteral("<upper> & 'lower' ]]>") },
        { "Cyrillic", QStringLiteral("пациент.vxp"), QStringLiteral("Фото спереди, улыбка") },
        { "empty values", QString(), QString() },
        { "line breaks and tabs", QStringLiteral("a.vxp"),
            QStringLiteral("first line\nsecond\tline\r\nthird") },
    };
    ZelkTest::TempDir dir;
    for (const SideFileCase& c : cases) {
        SCOPED_TRACE(c.label);
        const QString path = dir.FilePath("smile.xml");
        ASSERT_TRUE(PictureSideFile::Write(path, c.model, c.description));
        EXPECT_EQ(ZelkTest::XmlLintErrors(path), QString());
        // Just three lines may come out, even for the value with line breaks, so those must be
        // written as character references. A raw break in an attribute would be read back as a
        // space anyway.
        const QStringList lines
            = QString::fromUtf8(ZelkTest::ReadAll(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[0], QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        EXPECT_EQ(lines[1], QStringLiteral("<!DOCTYPE ImageInfo>"));
        EXPECT_TRUE(
            lines[2].startsWith(QStringLiteral("<ImageInfo ")) && lines[2].endsWith(QStringLiteral("/>")));
        EXPECT_EQ(ZelkTest::XmlLintXPath(path, QStringLiteral("string(/ImageInfo/@Model)")), c.model);
        EXPECT_EQ(
            ZelkTest::XmlLintXPath(path, QStringLiteral("string(/ImageInfo/@Description)")), c.description);
        // Filled beforehand, so a reader that leaves its outputs alone cannot pass as one that
        // returned the values.
        QString model = QStringLiteral("stale");
        QString description = QStringLiteral("stale");
        EXPECT_TRUE(PictureSideFile::Read(path, model, description));
        EXPECT_EQ(model, c.model);
        EXPECT_EQ(description, c.description);
    }
}

struct ReadCase {
    const char* label;
    QByteArray bytes;
    bool parsed;
    QString model;
    QString description;
};

TEST(PictureSideFileTest, OutsideFilesGiveTheirValuesOrNone)
{
    // Well-formed XML, so its size is the reason for the refusal.
    const QByteArray big = "<?xml version=\"1.0\"?>\n<ImageInfo Model=\"big.vxp\" Description=\""
        + QByteArray(2 * 1024 * 1024, 'x') + "\"/>\n";
    // Acceptance is for the whole file: an error after the root drops the Model already seen, and
    // an entity pointing to another file refuses the document instead of leaving a gap. A missing
    // attribute, in contrast, is no error and reads as empty, and attributes of child elements do
    // not replace those of the root.
    const ReadCase cases[] = {
        { "older writer's file",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE ImageInfo>\n"
            "<ImageInfo Description=\"front\" Model=\"case.vxp\"/>\n",
            true, "case.vxp", "front" },
        { "no Model", "<ImageInfo Description=\"only this\"/>", true, "", "only this" },
        { "child elements are passed over", "<ImageInfo Model=\"m\"><Note Model=\"n\"/></ImageInfo>", true,
            "m", "" },
        { "not XML", "JFIF\xff\xd8 binary", false, "", "" },
        { "cut off", "<ImageInfo Model=\"m\" Description=\"d\"", false, "", "" },
        { "another root", "<Picture Model=\"m\" Description=\"d\"/>", false, "", "" },
        { "an error after the root", "<ImageInfo Model=\"m\"/><second/>", false, "", "" },
        { "external entity is not fetched",
            "<?xml version=\"1.0\"?>\n<!DOCTYPE ImageInfo [<!ENTITY e SYSTEM "
            "\"file:///etc/hostname\">]>\n<ImageInfo Model=\"&e;\"/>",
            false, "", "" },
        { "empty", "", false, "", "" },
        { "2 MiB", big, false, "", "" },
    };
    ZelkTest::TempDir dir;
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.label);
        const QString path = dir.FilePath("picture.xml");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(c.bytes), c.bytes.size());
        // Closed before reading, so that buffered bytes have reached the file.
        file.close();
        QString model = QStringLiteral("stale");
        QString description = QStringLiteral("stale");
        EXPECT_EQ(PictureSideFile::Read(path, model, description), c.parsed);
        EXPECT_EQ(model, c.model);
        EXPECT_EQ(description, c.description);
    }
    // A file that does not exist must clear the outputs just like a refused one.
    QString model = QStringLiteral("stale");
    QString description = QStringLiteral("stale");
    EXPECT_FALSE(PictureSideFile::Read(dir.FilePath("missing.xml"), model, description));
    EXPECT_TRUE(model.isEmpty() && description.isEmpty());
}

TEST(PictureSideFileTest, PicturesWithBadSideFilesAreStillListed)
{
    ZelkTest::TempDir dir;
    // The pictures are empty files and are still expected in the list. The three side files cover
    // one that lacks Model, one that is not XML and one that is too large.
    for (const char* name : { "a.jpg", "b.jpg", "c.jpg" }) {
        QFile picture(dir.FilePath(name));
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    }
    dir.WriteFile("a.xml", "<ImageInfo Description=\"no model\"/>");
    dir.WriteFile("b.xml", "not xml at all");
    dir.WriteFile(
        "c.xml", "<ImageInfo Model=\"m\" Description=\"" + QByteArray(2 * 1024 * 1024, 'y') + "\"/>");
    ExternalImageList list(nullptr);
    list.Load(true, false, L"", L"", dir.Path().toStdWString());
    // An assertion that ends the test, because the lines below index into the list; they also
    // count on a.jpg coming first.
    ASSERT_EQ(list.GetPictures().size(), 3u);
    EXPECT_EQ(list.GetPictures()[0]->GetModel(), L"");
    EXPECT_EQ(list.GetPictures()[0]->GetDescription(), L"no model");
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(list.GetPictures()[i]->GetModel(), L"");
        EXPECT_EQ(list.GetPictures()[i]->GetDescription(), L"");
    }
}

TEST(PictureSideFileTest, AFailedWriteKeepsTheOldFile)
{
    ZelkTest::TempDir dir;
    const QString path = dir.FilePath("kept.xml");
    ASSERT_TRUE(PictureSideFile::Write(path, QStringLiteral("old.vxp"), QStringLiteral("old")));
    const QByteArray before = ZelkTest::ReadAll(path);
    // Locked only after the old file is written and read. Being declared after dir, the lock is
    // destroyed before it.
    ZelkTest::LockedFolder lock(dir.Path());
    if (!lock.IsLocked())
        GTEST_SKIP() << "the folder cannot be locked here";
    // Failure has to be reported and the old bytes must remain, so the file may not be emptied
    // before the new text is sure to be written.
    EXPECT_FALSE(PictureSideFile::Write(path, QStringLiteral("new.vxp"), QStringLiteral("new")));
    EXPECT_EQ(ZelkTest::ReadAll(path), before);
}

TEST(PictureSideFileTest, PathCutsAtTheFileNamesLastDot)
{
    // Only the last ending is replaced, and dots in folder names do not count: cutting /p.d/smile
    // at its last dot would give /p.xml. A name without a dot gets the ending added.
    const std::pair<QString, QString> cases[] = {
        { "/p/smile.jpg", "/p/smile.xml" },
        { "/p/smile.final.jpeg", "/p/smile.final.xml" },
        { "/p.d/smile", "/p.d/smile.xml" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(PictureSideFile::PathFor(c.first), c.second) << qPrintable(c.first);
}

TEST(PictureSideFileFuzzSeeds, ReaderKeepsItsPromises)
{
    // The files the fuzzer starts from; with ZELK_FUZZ_SEEDS set they go to its "sidefile" subfolder.
    const QByteArray seeds[] = {
        PictureSideFile::Compose(QStringLiteral("case.vxp"), QStringLiteral("front & \"smile\"")),
        PictureSideFile::Compose(QStringLiteral("пациент.vxp"), QStringLiteral("line\nbreak")),
        "<ImageInfo Description=\"d\"/>",
        "<?xml version=\"1.0\"?><!DOCTYPE ImageInfo [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;\">]><ImageInfo "
        "Model=\"&b;\"/>",
        "<ImageInfo Model=\"&#x10FFFF;&#65;\" Description='&lt;&amp;'/>",
        "<ImageInfo Model=\"m\"",
    };
    // Without the variable the seeds are only checked; with it they are also written out, and
    // mkpath creates missing parent folders.
    const QString folder = qEnvironmentVariable("ZELK_FUZZ_SEEDS");
    if (!folder.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/sidefile")));
    }
    int index = 0;
    for (const QByteArray& seed : seeds) {
        SCOPED_TRACE(index);
        // True does not mean that the seed was accepted: the last one is cut off, and it passes
        // because both values stay empty. Accepted seeds must survive being composed and parsed
        // again.
        EXPECT_TRUE(ZelkTest::FuzzPictureSideFile(
            reinterpret_cast<const std::uint8_t*>(seed.constData()), std::size_t(seed.size())));
        if (!folder.isEmpty()) {
            QFile file(folder + QStringLiteral("/sidefile/seed-%1.xml").arg(index));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(seed);
        }
        // The number serves both the failure trace and the file name, so a failing seed can be
        // matched to its file.
        ++index;
    }
}

} // namespace
