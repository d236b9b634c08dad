/*
 * Tests the job that prints a study's clinical card to a PDF file. Most tests go through
 * CardStudy, which runs the job with its own folder and card, and then inspect the file with PDF
 * helpers or its first bytes. They cover the page format, progress reports, overwriting and
 * failures, and the last one drives the job object directly. Failed runs must return false and
 * leave the folder's files as they were.
 */
#include "RusianCardTestSupport.h"
#include "StudyTestSupport.h"

#include "support/LockedFolder.h"
#include "support/RecordingProgress.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/studies/GeometryJobGenerateRusianCard.h"
#include "zelk/studies/PersonalInformation.h"
#include "zelk/studies/RusianData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using Zelk::Geometry::GeometryJobGenerateRusianCard;
using ZelkTest::CardPdf;
using ZelkTest::CardStudy;

namespace {

QByteArray ReadCardFile(const QString& path)
{
    // A file that cannot be opened reads as empty, so callers compare with content that is not
    // empty.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteCardFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Comparing the count catches a partial write as well as the -1 that QFile returns on error.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What a reader of the card sees: every word with its page and place.
std::vector<QString> CardWordList(const QString& path)
{
    std::vector<QString> list;
    // Places are rounded to one decimal, so tiny differences in layout do not make two lists
    // differ.
    for (const ZelkTest::PdfWord& word : ZelkTest::PdfWords(path))
        list.push_back(QStringLiteral("%1 %2 %3 %4").arg(word.page).arg(word.text).arg(word.xMin, 0, 'f', 1).arg(word.yMin, 0, 'f', 1));
    return list;
}

} // namespace

TEST(GeometryJobGenerateRusianCardTest, CardIsNineA4PortraitPagesBesideTheStudyFile)
{
    CardStudy study;
    ASSERT_TRUE(study.Generate());
    EXPECT_EQ(study.CardPath(), QDir(study.Folder()).filePath(QStringLiteral("smith_card.pdf")));
    const QString info = ZelkTest::PdfInfo(study.CardPath());
    ASSERT_FALSE(info.isEmpty()) << "pdfinfo could not read the card";
    // The newline after 9 keeps a count such as 90 from matching.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+9\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 842(\\.\\d+)? pts \\(A4\\)"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page rot:\\s+0\\n")))) << info.toStdString();
    // Nothing but the card is left in the folder.
    EXPECT_EQ(QDir(study.Folder()).entryList(QDir::Files), QStringList { QStringLiteral("smith_card.pdf") });
}

TEST(GeometryJobGenerateRusianCardTest, RunnerAndInlineRunsWriteTheSameCardOverTheLastOne)
{
    CardStudy study;
    study.Info().identifier = L"70010112345";
    study.Card().firstName = L"Иван";
    study.Card().surname = L"Смит";
    study.Card().patronymic = L"Петрович";
    // An unrelated file is planted at the card's path first, so the header check after the run
    // proves it was replaced.
    ASSERT_TRUE(WriteCardFile(study.CardPath(), "an older card"));

    ZelkTest::RecordingProgress runner;
    RecordsOf(study.Scene()).SetProgress(&runner);
    ASSERT_TRUE(study.Generate());
    EXPECT_TRUE(ReadCardFile(study.CardPath()).startsWith("%PDF-")) << "the older file is overwritten";
    const std::vector<QString> withRunner = CardWordList(study.CardPath());
    EXPECT_EQ(runner.ranges, (std::vector<std::pair<int, int>> { { 0, 12 } }));
    // Ten values for nine pages: the starting 0 and then one step per page, ending at 9 within a
    // range of 12.
    EXPECT_EQ(runner.values, (std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 })) << "one step per page";

    RecordsOf(study.Scene()).SetProgress(nullptr);
    ASSERT_TRUE(study.Generate());
    // Words and places are compared rather than raw bytes, since a PDF can hold data such as its
    // creation time that changes from run to run.
    EXPECT_EQ(CardWordList(study.CardPath()), withRunner);
    // The recorder still holds the first run's ten values, so any report made after it was
    // detached would raise the count.
    EXPECT_EQ(runner.values.size(), 10u) << "an inline run reports nothing";

    study.Card().surname = L"Джонс";
    ASSERT_TRUE(study.Generate());
    const CardPdf second(study.CardPath());
    EXPECT_NE(second.FindWord(1, QStringLiteral("Джонс")), nullptr);
    EXPECT_EQ(second.FindWord(1, QStringLiteral("Смит")), nullptr) << "a second run replaces the first card";
}

TEST(GeometryJobGenerateRusianCardTest, FailureIsReportedAndLeavesAnEarlierCardAlone)
{
    {
        SCOPED_TRACE("no card record");
        CardStudy study;
        study.DropCard();
        // The capture has to exist before Generate runs to pick up the message the job logs.
        ZelkTest::LogCapture log;
        EXPECT_FALSE(study.Generate());
        EXPECT_FALSE(QFileInfo::exists(study.CardPath()));
        EXPECT_NE(log.Read().find("GeometryJobGenerateRusianCard::DoThreadJob the model has no clinical card"), std::string::npos);
    }
    {
        SCOPED_TRACE("folder that takes no files");
        CardStudy study;
        const QByteArray earlier = "an earlier card";
        // The earlier card must be written before the folder is locked, as no file can be created
        // afterwards.
        ASSERT_TRUE(WriteCardFile(study.CardPath(), earlier));
        ZelkTest::LockedFolder lock(study.Folder());
        // Skipping leaves the whole test, but the block without a card record has already run by
        // then.
        if (!lock.IsLocked())
            GTEST_SKIP() << "the folder cannot be locked here";
        ZelkTest::LogCapture log;
        EXPECT_FALSE(study.Generate());
        EXPECT_EQ(ReadCardFile(study.CardPath()), earlier);
        EXPECT_NE(log.Read().find("Can not open file"), std::string::npos);
    }
}

// Each row takes away one of the two inputs and keeps the other usable, so the failure can come
// only from the missing one.
TEST(GeometryJobGenerateRusianCardTest, JobWithoutRecordOrPathFailsOnItsOwn)
{
    CardStudy study;
    const Zelk::Studies::RusianData card;
    struct Row {
        const char* name;
        std::wstring path;
        const Zelk::Studies::RusianData* card;
    };
    const Row rows[] = {
        { "no record", study.CardPath().toStdWString(), nullptr },
        { "no path", std::wstring(), &card },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GeometryJobGenerateRusianCard job(&study.Scene());
        job.SetCardData(row.path, row.card, nullptr);
        job.Run(nullptr, std::wstring());
        EXPECT_FALSE(job.GetResult());
    }
    // Checked after both rows, so neither may leave a partly written file behind.
    EXPECT_TRUE(QDir(study.Folder()).entryList(QDir::Files).isEmpty());
}
