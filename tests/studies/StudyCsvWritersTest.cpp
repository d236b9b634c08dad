/*
 * Tests the two CSV writers by running them on a study in a temporary folder and reading the files
 * back as text. The fixture provides the study, its current scene and the folder, and clears the
 * shared history around each test. Each writer puts a header into a new file and appends one data
 * line per call, so most tests write and then count lines and fields. Expected column positions
 * are worked out from the sizes of the column groups, so a new column means changing those sums.
 */
#include "zelk/studies/StudyCsvWriters.h"

#include "../geometry/BracketFixtures.h"
#include "../geometry/SceneFixtures.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/SceneDisplaySwitches.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/Study.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Studies::Study;
using Zelk::Studies::WriteAnalysisCsv;
using Zelk::Studies::WriteTeethMeasurementsCsv;

namespace {

// Another interface language: every text of the program comes back changed.
class OtherLanguage : public QTranslator {
public:
    // A translator with no loaded file counts as empty by default, and Qt then reports its
    // installation as failed.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QStringLiteral("Xx ") + QString::fromUtf8(source);
    }
};

// A file that cannot be opened gives an empty string. Splitting that yields one empty line, so the
// checks on the line count fail instead of passing unnoticed.
QString Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The history is one instance for the whole program, so it is cleared before and after each test.
// The clearing in TearDown runs while the study still exists, as members are destroyed later.
class CsvWritersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Zelk::History::HistoryManager::Instance().Clear();
        ASSERT_TRUE(folder.isValid());
        scene = study.GetCurrentGeometry();
        ASSERT_NE(scene, nullptr);
        // This path becomes the first field of each data line of the analysis file.
        study.SetSourceStudyFile(L"/cases/case one.vxs", nullptr);
    }
    void TearDown() override { Zelk::History::HistoryManager::Instance().Clear(); }

    std::wstring Folder() const { return folder.path().toStdWString(); }
    QString FileIn(const char* name) const { return QDir(folder.path()).filePath(QString::fromLatin1(name)); }

    Study study { true };
    Geometry* scene = nullptr;
    QTemporaryDir folder;
};

} // namespace

TEST_F(CsvWritersTest, AnalysisColumnsDoNotDependOnTheInterfaceLanguage)
{
    Zelk::Geometry::SetSetupStepUnrecorded(*scene, 300);
    ASSERT_TRUE(WriteAnalysisCsv(&study, Folder()));
    OtherLanguage other;
    QCoreApplication::installTranslator(&other);
    // The result is kept and asserted only after the translator is removed, because a failing
    // ASSERT leaves the test at once and would leave a destroyed translator installed.
    const bool translated = WriteAnalysisCsv(&study, Folder());
    QCoreApplication::removeTranslator(&other);
    ASSERT_TRUE(translated);

    // The file is in the chosen folder, not in the working directory, and the step is as it was.
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("analysis.csv")));
    EXPECT_EQ(scene->GetSetupStepState().translationStep, 300);
    EXPECT_EQ(scene->GetSetupStepState().rotationStep, 300);

    const QStringList lines = Read(FileIn("analysis.csv")).split('\n');
    ASSERT_EQ(lines.size(), 4); // header, two data lines, the empty rest after the last break
    EXPECT_TRUE(lines[0].startsWith("NAME;Bolton - Partial index [%];"));
    EXPECT_TRUE(lines[0].contains(";Popovith - Lower incisors sum [mm];"));
    EXPECT_TRUE(lines[0].endsWith(";Upper Aligners;Lower Aligners;"));
    const int columns = lines[0].count(';');
    // One name column and eight groups make 111. Each column ends with a semicolon, the last one
    // included, so semicolons and columns are equal in number.
    EXPECT_EQ(columns, 1 + 18 + 8 + 27 + 18 + 13 + 13 + 7 + 6);
    EXPECT_EQ(lines[1].count(';'), columns);
    EXPECT_EQ(lines[1], lines[2]);
    EXPECT_TRUE(lines[1].startsWith("/cases/case one.vxs;"));
    EXPECT_TRUE(lines[3].isEmpty());
}

TEST_F(CsvWritersTest, SetupSummaryMeasuresTheFinalSetup)
{
    scene->InitializeNamedMatrices(nullptr);
    GeometryObject* tooth = SceneFixtures::AddObject(*scene, Zelk::Geometry::GetTypeOfToothIndex(3));
    scene->InitializeNamedMatrices(nullptr);
    BracketFixtures::AddBracket(*scene, 3);
    Matrix moved;
    moved.Translate(2.0f, 0.0f, 0.0f);
    // Moves the tooth 2 units along x without turning it, after the stage matrices are set up, so
    // the summary must show a deviation of 2 and no rotation.
    tooth->SetMatrix(moved);
    ASSERT_TRUE(WriteAnalysisCsv(&study, Folder()));

    const QStringList fields = Read(FileIn("analysis.csv")).split('\n').value(1).split(';');
    ASSERT_EQ(fields.size(), 1 + 18 + 8 + 27 + 18 + 13 + 13 + 7 + 6 + 1);
    // Splitting gives 112 fields, the last one empty after the closing semicolon. The six summary
    // columns therefore start at 112 - 7 = 105.
    const int setup = fields.size() - 7;
    EXPECT_NEAR(fields[setup].toFloat(), 2.0f, 1e-4f);    // Max deviation
    EXPECT_NEAR(fields[setup + 1].toFloat(), 0.0f, 1e-2f); // Rotation: a pure move
    EXPECT_EQ(fields[setup + 2], "8");                   // Move steps
    EXPECT_EQ(fields[setup + 4], "0");                   // Upper Aligners
}

TEST_F(CsvWritersTest, TeethPointsKeepEveryToothUnderItsColumns)
{
    Zelk::Brackets::ToothBracket* premolar = BracketFixtures::AddBracket(*scene, 3);
    // Each point gets different coordinates, so a value in the wrong column shows. The columns do
    // not follow the array: measurement point 3 is written as BACK, ahead of point 2 as TOP2.
    premolar->GetSettings().referencePoints[0].position = Point(1.5f, 2, 3);
    premolar->GetSettings().measurementPoints[2] = Point(7, 8, 9.25f);
    premolar->GetSettings().measurementPoints[3] = Point(4, 5, 6);
    ASSERT_TRUE(WriteTeethMeasurementsCsv(&study, Folder()));
    ASSERT_TRUE(WriteTeethMeasurementsCsv(&study, Folder()));

    const QString text = Read(FileIn("teethmeasurementsdata.csv"));
    const QStringList lines = text.split('\n');
    // The second call adds its line without a second header.
    ASSERT_EQ(lines.size(), 3); // one header, no break at the end of the last line
    const QStringList header = lines[0].split(';');
    // Twelve teeth have 15 columns (five points of three coordinates) and twenty have 18 (six
    // points). With the name, two aligner columns and the empty end this gives 544 fields.
    EXPECT_EQ(header.size(), 1 + 12 * 15 + 20 * 18 + 2 + 1);
    EXPECT_EQ(header.value(1), "11_MESIAL_X");
    EXPECT_EQ(header.value(header.size() - 3), "UPPER_ALIGNERS");
    for (int l = 1; l < 3; ++l) {
        const QStringList fields = lines[l].split(';');
        ASSERT_EQ(fields.size(), header.size());
        // Tooth 14 comes after three front teeth of 15 columns each.
        const int first = 1 + 3 * 15;
        EXPECT_EQ(header[first], "14_MESIAL_X");
        EXPECT_EQ(fields[first], "1.5");
        EXPECT_EQ(header[first + 9], "14_BACK_X");
        EXPECT_EQ(fields[first + 9], "4");
        // Offset 17 is the sixth point's third coordinate, since 17 = 5 * 3 + 2.
        EXPECT_EQ(header[first + 17], "14_TOP2_Z");
        EXPECT_EQ(fields[first + 17], "9.25");
        EXPECT_TRUE(fields[1].isEmpty()); // tooth 11 has no bracket
    }
}

TEST_F(CsvWritersTest, FailuresAreReportedAndWriteNothing)
{
    // Neither writer may create the missing folder. The final check covers the call without a
    // study, whose folder does exist.
    const std::wstring missing = Folder() + L"/no such folder";
    EXPECT_FALSE(WriteAnalysisCsv(&study, missing));
    EXPECT_FALSE(WriteTeethMeasurementsCsv(&study, missing));
    EXPECT_FALSE(WriteAnalysisCsv(nullptr, Folder()));
    EXPECT_FALSE(QFileInfo::exists(FileIn("analysis.csv")));
}
