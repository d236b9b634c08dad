// The model library as the arch-diagram program loads it: from the program folder, by its three
// plain names, on studies of the program's own writer.
#include <cstring>
#include "programs/plexa/PlexaModelFileReader.h"
#include "programs/plexa/PlexaObject.h"

#include "studies/ArchModelStudy.h"
#include "support/DynamicExports.h"
#include "support/LockedFolder.h"
#include "support/StudyFileBuilder.h"
#include "support/TempDir.h"

#include "related_projects/hubframe/DllLib.h"
#include "related_projects/hubframe/HubKind.h"
#include "related_projects/hubframe/HubPaths.h"

#include "zelk/arches/GavartArch.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkReader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

using ZelkTest::ArchModelStudy;
namespace Ids = Zelk::Studies::StudyChunkIds;

using GetNames = int (*)(char*, char*, int);
using CreateObjects = int (*)(char*, char*, int, int);
using SaveCoordinates = int (*)(char*, char*, int);

// The position in this array is the index that Get takes: 0 for the names, 1 for creating, 2 for
// saving. Each index is paired with a function type in the helpers below, so a reordered entry
// would be called through the wrong signature.
const char* const kNames[] = { "PlxGetModelNames", "PlxCreateObjects", "PlxSaveCoordinates" };
const Zelk::Hubs::HubKind kKind { kNames, 3, 0, false };

// The two occlusal pictures end in a lower-case ".bmp" and the others in ".BMP". The spelling
// counts on a case-sensitive file system, where the test would otherwise not find the picture.
const char* const kPictures[] = { "UPPER_OCCLUSAL.bmp", "LOWER_OCCLUSAL.bmp", "UPPER_FRONT.BMP", "UPPER_LEFT.BMP",
    "UPPER_RIGHT.BMP", "LOWER_FRONT.BMP", "LOWER_LEFT.BMP", "LOWER_RIGHT.BMP" };

class PlexaModelLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder and the bare file name are passed apart. If the library does not load, the
        // fatal assertion below ends SetUp and gtest leaves out the test body, so no helper calls
        // through an invalid library.
        m_library = std::make_unique<Zelk::Hubs::DllLib>(Zelk::Hubs::GetProgramDirectory(), L"plexa.so", kKind);
        ASSERT_TRUE(m_library->IsValid());
    }
    QString Study(const std::vector<std::wstring>& names, const std::vector<int>& teeth = ArchModelStudy::AllTeeth())
    {
        return m_dir.WriteFile(QStringLiteral("Model3D.VEXA"),
            QByteArray::fromStdString(ArchModelStudy::Bytes(names, teeth)));
    }
    // The size is a parameter of its own, not taken from the buffer, so a test can announce less
    // room than there is and then look for bytes written beyond it.
    int Names(const QString& file, char* buffer, int size)
    {
        // The exports take a plain char*, so the path needs a writable copy that lives until the
        // call returns. A named array gives both.
        QByteArray path = QFile::encodeName(file);
        return m_library->Get<GetNames>(0)(path.data(), buffer, size);
    }
    int Create(const QString& file, const QString& folder, int dpi, int index)
    {
        QByteArray path = QFile::encodeName(file);
        QByteArray out = QFile::encodeName(folder);
        return m_library->Get<CreateObjects>(1)(path.data(), out.data(), dpi, index);
    }
    int Save(const QString& file, const QString& folder, int index)
    {
        QByteArray path = QFile::encodeName(file);
        // Here the folder goes in with a closing slash, while Create hands it over bare.
        QByteArray in = QFile::encodeName(folder + QLatin1Char('/'));
        return m_library->Get<SaveCoordinates>(2)(path.data(), in.data(), index);
    }
    // The numbers of a text line split at ";".
    static std::vector<double> Numbers(const QString& line)
    {
        // A field that is not a number becomes 0, and an empty line still gives one number.
        // Callers therefore check the count of fields before they use them.
        std::vector<double> numbers;
        for (const QString& field : line.split(QLatin1Char(';')))
            numbers.push_back(field.toDouble());
        return numbers;
    }
    // A file that cannot be opened gives an empty list, which callers catch by asserting on the
    // size. The split is at CR LF, so a file with bare line feeds would come back as one single
    // line and fail the counts.
    QStringList Lines(const QString& name) const
    {
        QFile file(m_dir.FilePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    void WriteArchFiles(const QString& folder, const QString& upper, const QString& lower, const QStringList& teeth)
    {
        // The assertion inside returns from the lambda, not from the helper: when one file cannot
        // be opened the failure is recorded and the next file is still tried.
        const auto write = [&](const QString& name, const QString& text) {
            QFile file(QDir(folder).filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text.toUtf8());
        };
        // An empty text still makes a file, holding just the line end. That is how the empty lower
        // arch differs from a missing one.
        write(QStringLiteral("upper.txt"), upper + QLatin1Char('\n'));
        write(QStringLiteral("lower.txt"), lower + QLatin1Char('\n'));
        write(QStringLiteral("teeth.txt"), teeth.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }

    // Members are destroyed in reverse order, so the library object goes before the folder whose
    // files it worked on.
    ZelkTest::TempDir m_dir;
    std::unique_ptr<Zelk::Hubs::DllLib> m_library;
};

// A file of the laboratory: a study header and records, but no model separator.
QByteArray LaboratoryFile()
{
    return QByteArray::fromStdString(ZelkTest::StudyFileBuilder().RawChunk(0x100, 4, "abcd").Build());
}

// The payloads of the file's records other than the arch ones, in order.
std::vector<std::pair<std::uint32_t, std::string>> OtherRecords(const QByteArray& bytes)
{
    std::vector<std::pair<std::uint32_t, std::string>> records;
    Zelk::Utils::ChunkReader::ReadChunks(bytes.constData(), std::size_t(bytes.size()), 4,
        [&](std::uint32_t id, Zelk::Utils::ChunkInput& in) {
            // Saving an arch may replace these three records, so they stay out of the comparison.
            // The others are kept as pairs of id and bytes in file order; a record lost, added,
            // moved or altered makes two lists differ.
            if (id != Ids::kGavartArchUpper && id != Ids::kGavartArchLower && id != Ids::kGavartArchPoints)
                records.emplace_back(id, std::string(in.ReadView(in.GetSize()), in.GetSize()));
            return Zelk::Utils::ChunkReader::ChunkResult::Skip;
        });
    return records;
}

// A file that cannot be opened reads as an empty array, the same as a file with no bytes.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(PlexaModelLibraryTest, ExportsExactlyItsThreeRoutines)
{
    const QString file = QString::fromStdWString(Zelk::Hubs::GetProgramDirectory()) + QStringLiteral("plexa.so");
    // Both sides are sets of names, so the order does not matter, but an extra exported symbol
    // fails the test just as a missing one does.
    EXPECT_EQ(ZelkTest::DefinedExports(file), ZelkTest::NameSet("PlxGetModelNames PlxCreateObjects PlxSaveCoordinates"));
}

TEST_F(PlexaModelLibraryTest, ListsTheModelsWithinTheGivenSize)
{
    const QString file = Study({ L"Initial", L"Setup \u00e8", L"Final" }, { 11 });
    char buffer[1024];
    std::memset(buffer, 'x', sizeof buffer);
    // The names lie one after the other, each with its closing zero. "Initial" takes 7 + 1 bytes,
    // so the second name starts at 8; "Setup è" takes 8 + 1 in UTF-8, so the third starts at 17;
    // "Final" takes 5 + 1 and ends before 23, the first byte that must still be 'x'.
    ASSERT_EQ(Names(file, buffer, 924), 3);
    EXPECT_STREQ(buffer, "Initial");
    EXPECT_STREQ(buffer + 8, "Setup \xc3\xa8");
    EXPECT_STREQ(buffer + 17, "Final");
    EXPECT_EQ(buffer[23], 'x');

    // Each row cuts the list at another place. With size 10, 8 bytes go to the first name and 2
    // are left: "S" and its zero. With size 16 there is room for 7 bytes and a zero, but the
    // seventh would be half of the last letter, so 6 are kept and 15 bytes are written in all.
    // Size 17 fits two names exactly, and size 0 allows no byte, not even a zero.
    struct Case {
        int size;
        const char* expected; // the bytes written, zeros as '|'
    };
    // "Setup è" is 8 bytes: a cut inside the two-byte letter goes back before it.
    const Case cases[] = { { 1, "|" }, { 8, "Initial|" }, { 10, "Initial|S|" }, { 16, "Initial|Setup |" },
        { 17, "Initial|Setup \xc3\xa8|" }, { 0, "" } };
    for (const Case& c : cases) {
        std::memset(buffer, 'x', sizeof buffer);
        // The result is the number of models in the file, not of the names that fitted: it stays 3
        // even when nothing can be written.
        EXPECT_EQ(Names(file, buffer, c.size), 3) << c.size;
        // Zeros are spelled '|' in the expected text, so strlen gives the full count of bytes,
        // inner and closing zeros included. The bytes read back are translated the same way before
        // the comparison.
        std::string written(buffer, std::strlen(c.expected));
        for (char& ch : written)
            if (ch == '\0')
                ch = '|';
        EXPECT_EQ(written, c.expected) << c.size;
        // The byte right after the expected text must keep its fill. For size 16 this is byte 15,
        // still inside the announced size, so the row also shows that the unused rest is left
        // alone.
        EXPECT_EQ(buffer[std::strlen(c.expected)], 'x') << "written past the size " << c.size;
    }
}

TEST_F(PlexaModelLibraryTest, ALaboratoryFileHasNoModelsAndGivesTheOlderFormatCode)
{
    const QString file = m_dir.WriteFile(QStringLiteral("Model3D.qvr"), LaboratoryFile());
    char buffer[1024] = {};
    // For the list, a file without models is a plain count of 0 and not a negative error. The two
    // other routines need a model to work on and answer 49.
    EXPECT_EQ(Names(file, buffer, 924), 0);
    EXPECT_EQ(Create(file, m_dir.Path(), 100, 0), 49);
    EXPECT_EQ(Save(file, m_dir.Path(), 0), 49);
}

TEST_F(PlexaModelLibraryTest, WritesEveryPictureAndTheFrameThatPlacesTheModelOnIt)
{
    const QString file = Study({ L"one", L"two" });
    // Both rounds write to the same folder, so the second must replace the pictures and the
    // parameters of the first. Stale ones would fail the size checks, since the scale has changed.
    for (const int dpi : { 100, 300 }) {
        SCOPED_TRACE(dpi);
        ASSERT_EQ(Create(file, m_dir.Path(), dpi, 1), 0);
        for (const char* picture : kPictures)
            EXPECT_FALSE(QImage(m_dir.FilePath(picture)).isNull()) << picture;
        QSettings ini(m_dir.FilePath(QStringLiteral("parameters.ini")), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("UPPER_OCCLUSAL.BMP"));
        // Pixels for one unit of the model, at 25.4 units to the inch: about 3.94 at 100 dpi and
        // 11.81 at 300 dpi.
        const double scale = dpi / 25.4;
        const double minX = ini.value(QStringLiteral("minX")).toDouble();
        const double maxY = ini.value(QStringLiteral("maxY")).toDouble();
        const int sizeX = ini.value(QStringLiteral("sizeX")).toInt();
        // The frame's width times the scale must come out as a whole number of pixels, so a
        // program reading the parameters can map model points onto the picture without drift.
        EXPECT_NEAR((ini.value(QStringLiteral("maxX")).toDouble() - minX) * scale, sizeX, 1e-3);
        const QImage upper(m_dir.FilePath(QStringLiteral("UPPER_OCCLUSAL.bmp")));
        EXPECT_EQ(upper.width(), sizeX);
        EXPECT_EQ(upper.height(), ini.value(QStringLiteral("sizeY")).toInt());
        // The jaw block's corner (-kJaw, kJaw): inside it the jaw, beyond it the background.
        const double x = (-ArchModelStudy::kJaw - minX) * scale;
        // Picture rows run downwards while the model's y runs upwards, so y is measured from maxY
        // and x from minX.
        const double y = (maxY - ArchModelStudy::kJaw) * scale;
        const auto isBackground = [&](double px, double py) { return upper.pixel(int(px), int(py)) == qRgb(255, 255, 255); };
        // One pixel to each side of the corner pins the placement down: only the step right and
        // down lands on the jaw, and the steps outwards along x, along y and along both land on
        // the white background. A shift of two pixels or a mirrored axis would break at least one
        // of the four.
        EXPECT_FALSE(isBackground(x + 1, y + 1));
        EXPECT_TRUE(isBackground(x - 1, y - 1));
        EXPECT_TRUE(isBackground(x + 1, y - 1));
        EXPECT_TRUE(isBackground(x - 1, y + 1));
    }
}

TEST_F(PlexaModelLibraryTest, LargePicturesAreDrawnInTiles)
{
    const QString file = Study({ L"one" }, { 11 });
    ASSERT_EQ(Create(file, m_dir.Path(), 600, 0), 0);
    const QImage upper(m_dir.FilePath(QStringLiteral("UPPER_OCCLUSAL.bmp")));
    // If the picture were no wider than 1024 pixels, the sampling below would say nothing about
    // tiles. It goes in steps of 512, half a tile, and stays 100 pixels away from the borders to
    // keep off the margin.
    ASSERT_GT(upper.width(), 1024);
    // The jaw block fills the picture but for the margin: no tile is left blank.
    for (int y = 100; y < upper.height() - 100; y += 1024 / 2)
        for (int x = 100; x < upper.width() - 100; x += 1024 / 2)
            EXPECT_NE(upper.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

TEST_F(PlexaModelLibraryTest, MeasuresEachToothAlongTheArch)
{
    // The list has ends of a row (13, 22, 33, 46) and a gap from 41 to 45 beside the evenly spaced
    // teeth. Ends and gap have no equal steps on both sides, so their length is not checked below.
    const std::vector<int> teeth = { 11, 12, 13, 21, 22, 31, 32, 33, 41, 45, 46 };
    const QString file = Study({ L"one" }, teeth);
    ASSERT_EQ(Create(file, m_dir.Path(), 100, 0), 0);
    QStringList lines = Lines(QStringLiteral("MEASUREMENTS.txt"));
    ASSERT_FALSE(lines.isEmpty());
    lines.removeFirst(); // the header
    // Keyed by the tooth number in the first field, so the checks do not depend on the order of
    // the lines.
    std::map<int, std::vector<double>> measured;
    for (const QString& line : lines) {
        const std::vector<double> numbers = Numbers(line);
        // The eight fields are the tooth, its length, then x, y, z of the mesial end point (2 to
        // 4) and of the distal one (5 to 7).
        ASSERT_EQ(numbers.size(), 8u) << line.toStdString();
        measured[int(numbers[0])] = numbers;
    }
    ASSERT_EQ(measured.size(), teeth.size());
    for (int tooth : teeth) {
        SCOPED_TRACE(tooth);
        ASSERT_TRUE(measured.count(tooth));
        // The index operator would add an empty entry for an unknown tooth, and reading m[1] would
        // then run past its end. The assertion just before rules that out.
        const std::vector<double>& m = measured[tooth];
        // Teeth between two neighbours at equal steps see the tangent of the circle: their length.
        const bool inner = tooth == 11 || tooth == 12 || tooth == 21 || tooth == 31 || tooth == 32;
        if (inner) {
            EXPECT_NEAR(m[1], ArchModelStudy::kToothLength, 1e-3);
        }
        // The end points are corners of the tooth, on either side of its centre, the mesial one nearer
        // the midline.
        float x = 0;
        float y = 0;
        float degrees = 0;
        ArchModelStudy::ToothPlace(tooth, x, y, degrees);
        // A corner of a rectangle is half a diagonal from its centre however the tooth is turned,
        // so the angle from ToothPlace is not needed.
        const double halfDiagonal = std::hypot(ArchModelStudy::kToothLength, ArchModelStudy::kToothDepth) / 2;
        EXPECT_NEAR(std::hypot(m[2] - x, m[3] - y), halfDiagonal, 1e-3);
        EXPECT_NEAR(std::hypot(m[5] - x, m[6] - y), halfDiagonal, 1e-3);
        // The midline is at x = 0, so the smaller distance from it marks the mesial point.
        // Absolute values let the same check serve both sides.
        EXPECT_LT(std::abs(m[2]), std::abs(m[5]));
        EXPECT_NEAR(std::abs(m[4]), 4, 1e-3);
    }
    const QStringList teethLines = Lines(QStringLiteral("TEETH.txt"));
    ASSERT_EQ(teethLines.size(), 4);
    // The lines follow this order, with 41 before 31. Each holds seven teeth counted up from the
    // first, such as 11 to 17, with six coordinates each: 42 numbers.
    const int firstTooth[] = { 11, 21, 41, 31 };
    for (int line = 0; line < 4; ++line) {
        const std::vector<double> numbers = Numbers(teethLines[line]);
        ASSERT_EQ(numbers.size(), 42u);
        for (int i = 0; i < 7; ++i) {
            const int tooth = firstTooth[line] + i;
            // A tooth that is in the file repeats its two end points from the measurements,
            // without number and length. A missing one keeps its place with six times 100, so
            // tooth 12 starts at field 6 of the first line whether or not 11 exists.
            const std::vector<double> expected = measured.count(tooth)
                ? std::vector<double>(measured[tooth].begin() + 2, measured[tooth].end())
                : std::vector<double>(6, 100.0);
            for (int k = 0; k < 6; ++k)
                EXPECT_NEAR(numbers[std::size_t(6 * i + k)], expected[std::size_t(k)], 1e-5) << tooth;
        }
    }
}

TEST_F(PlexaModelLibraryTest, EachFailureHasItsCode)
{
    const QString study = Study({ L"one" }, { 11 });
    QByteArray newer = ReadAll(study);
    // The rest of the file stays intact, so it is this byte alone that turns the result from
    // success into 54.
    newer[3] = char(7);
    const QString newerFile = m_dir.WriteFile(QStringLiteral("newer.vexa"), newer);
    const QString shortFile = m_dir.WriteFile(QStringLiteral("short.vexa"), "ab");
    const QString cutFile = m_dir.WriteFile(QStringLiteral("cut.vexa"), ReadAll(study).left(100));
    const QString missing = m_dir.FilePath(QStringLiteral("none.vexa"));
    const QString noFolder = m_dir.FilePath(QStringLiteral("no folder"));

    // The list routine returns a count when all goes well, so its errors come negated to stay
    // apart from it. The other two return 0 for success and the positive code.
    struct Case {
        const char* what;
        QString file;
        int create;
        int names;
    };
    const Case files[] = {
        { "missing file", missing, 50, -50 },
        { "shorter than a header", shortFile, 53, -53 },
        { "records cut short", cutFile, 53, -53 },
        { "newer format", newerFile, 54, -54 },
    };
    char buffer[1024];
    for (const Case& c : files) {
        EXPECT_EQ(Create(c.file, m_dir.Path(), 100, 0), c.create) << c.what;
        EXPECT_EQ(Save(c.file, m_dir.Path(), 0), c.create) << c.what;
        EXPECT_EQ(Names(c.file, buffer, 924), c.names) << c.what;
    }
    // The study holds one model, so index 1 is the first one past the end.
    EXPECT_EQ(Create(study, m_dir.Path(), 100, 1), 3) << "no such model";
    EXPECT_EQ(Create(study, noFolder, 100, 0), 62) << "no output folder";

    // The arch files: each missing or broken one in turn, the others good.
    const QString good = QStringLiteral("1;2;3;4;5;6");
    // Each of the four lines has six numbers, the two points of one tooth. A line with three is
    // half a tooth and is refused, just as an arch line is whose count is not a multiple of three.
    const QStringList goodTeeth = { good, good, good, good };
    struct ArchCase {
        const char* what;
        QString upper;
        QString lower;
        QStringList teeth;
        // All three files are written first and the named one is then deleted; null keeps them
        // all, for the rows where the content is at fault.
        const char* removed;
        int code;
    };
    const ArchCase archCases[] = {
        { "no upper arch", good, good, goodTeeth, "upper.txt", 55 },
        { "upper arch of a lone number", QStringLiteral("1;2;3;4"), good, goodTeeth, nullptr, 56 },
        { "upper arch with a word", QStringLiteral("1;2;x"), good, goodTeeth, nullptr, 56 },
        { "no lower arch", good, good, goodTeeth, "lower.txt", 58 },
        { "empty lower arch", good, QString(), goodTeeth, nullptr, 59 },
        { "no teeth", good, good, goodTeeth, "teeth.txt", 63 },
        { "three teeth lines", good, good, { good, good, good }, nullptr, 64 },
        { "half a tooth", good, good, { good, QStringLiteral("1;2;3"), good, good }, nullptr, 64 },
    };
    for (const ArchCase& c : archCases) {
        // A new folder for each row keeps the files of one case from standing in for the file
        // another case lacks.
        ZelkTest::TempDir folder;
        WriteArchFiles(folder.Path(), c.upper, c.lower, c.teeth);
        if (c.removed)
            QFile::remove(folder.FilePath(c.removed));
        // A refused save must leave the study byte for byte as it was. The rows also share this
        // one file, so a change made by one would reach the next.
        const QByteArray before = ReadAll(study);
        EXPECT_EQ(Save(study, folder.Path(), 0), c.code) << c.what;
        EXPECT_EQ(ReadAll(study), before) << c.what;
    }
}

TEST_F(PlexaModelLibraryTest, TheExportedArchGoesIntoTheChosenModelAndNothingElseChanges)
{
    // Two models, so that the test can write to the second and see that the first stays without an
    // arch.
    const QString file = Study({ L"first", L"second" }, { 11, 21 });
    const QByteArray before = ReadAll(file);
    // Arch files as the arch export writes them, found without regard to case.
    const QString upper = QStringLiteral("1.5;2;3;-4;5.25;6");
    const QString lower = QStringLiteral("7;8;9");
    QStringList teeth;
    for (int side = 0; side < 4; ++side) {
        QStringList numbers;
        for (int i = 0; i < 12; ++i)
            numbers << QString::number(side * 100 + i);
        teeth << numbers.join(QLatin1Char(';'));
    }
    WriteArchFiles(m_dir.Path(), upper, lower, teeth);
    QFile::rename(m_dir.FilePath(QStringLiteral("upper.txt")), m_dir.FilePath(QStringLiteral("UPPER.txt")));
    ASSERT_EQ(Save(file, m_dir.Path(), 1), 0);
    const QByteArray after = ReadAll(file);
    EXPECT_EQ(OtherRecords(after), OtherRecords(before));

    Plexa::CMyObject viewer;
    ASSERT_TRUE(Plexa::LoadModelFile(viewer, file.toStdWString().c_str(), 1));
    ASSERT_EQ(viewer.upperArchCurve.size(), 2u);
    // The viewer's loader turns the sign of x: 1.5 in the text is -1.5 here, and -4 becomes 4. The
    // study read further down holds -4 as written, so the turn belongs to this loader and not to
    // the saving.
    EXPECT_EQ(viewer.upperArchCurve[0], Zelk::Math::Point(-1.5f, 2, 3));
    EXPECT_EQ(viewer.upperArchCurve[1], Zelk::Math::Point(4, 5.25f, 6));
    ASSERT_EQ(viewer.lowerArchCurve.size(), 1u);
    Plexa::CMyObject first;
    ASSERT_TRUE(Plexa::LoadModelFile(first, file.toStdWString().c_str(), 0));
    EXPECT_TRUE(first.upperArchCurve.empty());

    // The same bytes are read once more through the study classes, which also give the tooth
    // points.
    Zelk::Studies::Study study(false);
    ASSERT_TRUE(study.LoadStudyFromBuffer(after.constData(), std::size_t(after.size()), false));
    ASSERT_EQ(study.GetGeometryCount(), 2u);
    const Zelk::Arches::GavartArch& arch = ArchesOf(*study.GetGeometry(1)).GetGavartArch();
    ASSERT_EQ(arch.upperPoints.size(), 2u);
    EXPECT_EQ(arch.upperPoints[1], Zelk::Math::Point(-4, 5.25f, 6));
    ASSERT_EQ(arch.lowerPoints.size(), 1u);
    EXPECT_EQ(arch.lowerPoints[0], Zelk::Math::Point(7, 8, 9));
    for (int side = 0; side < 4; ++side) {
        ASSERT_EQ(arch.pointLists[side].size(), 4u);
        // Twelve numbers make four points, and the last takes numbers 9 to 11: for side 2 it is
        // (209, 210, 211).
        EXPECT_EQ(arch.pointLists[side][3], Zelk::Math::Point(side * 100 + 9, side * 100 + 10, side * 100 + 11));
    }
    EXPECT_TRUE(ArchesOf(*study.GetGeometry(0)).GetGavartArch().upperPoints.empty());

    // Written again: the records are replaced, not added.
    ASSERT_EQ(Save(file, m_dir.Path(), 1), 0);
    // The same arch saved twice must give the same bytes. Records added instead of replaced would
    // make the file longer.
    EXPECT_EQ(ReadAll(file), after);
}

TEST_F(PlexaModelLibraryTest, AWriteThatCannotFinishLeavesTheModelFileAsItWas)
{
    // The model gets a folder of its own, because Study writes straight into the test folder and
    // the lock is to cover just the place where the save happens. The copy and the arch files have
    // to be there before the lock is taken.
    const QString folder = m_dir.FilePath(QStringLiteral("case"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("Model3D.VEXA"));
    ASSERT_TRUE(QFile::copy(Study({ L"one" }, { 11 }), file));
    WriteArchFiles(folder, QStringLiteral("1;2;3"), QStringLiteral("4;5;6"),
        { QStringLiteral("1;1;1;2;2;2"), QStringLiteral("1;1;1;2;2;2"), QStringLiteral("1;1;1;2;2;2"),
            QStringLiteral("1;1;1;2;2;2") });
    const QByteArray before = ReadAll(file);
    ZelkTest::LockedFolder lock(folder);
    // Where the lock has no effect the save could go through, and the code expected below would
    // say nothing.
    if (!lock.IsLocked())
        GTEST_SKIP() << "the folder cannot be locked here";
    EXPECT_EQ(Save(file, folder, 0), 62);
    EXPECT_EQ(ReadAll(file), before);
    // Besides the old content, no file with this ending may stay behind after the failed write.
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".save")));
}
