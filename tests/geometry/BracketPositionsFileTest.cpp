// The bracket-position file: the written document, a round trip through it in any locale, the group
// choices of reading, hostile files, and a load as one undo step.
#include "BracketFixtures.h"
#include "BracketPositionsFuzzTarget.h"

#include "support/ReadFile.h"
#include "support/TempDir.h"
#include "support/XmlLint.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/BracketPositionsFile.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/history/HistoryManager.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>

using namespace BracketFixtures;
using Zelk::Geometry::BracketPositionsFile;
using Zelk::History::HistoryManager;
using Choice = BracketPositionsFile::Choice;

namespace {

// The choices stand in the order upper front, upper back, lower front, lower back, as the rows of
// the group test show.
constexpr std::array<Choice, 4> kAllFromXml { Choice::FromXml, Choice::FromXml, Choice::FromXml, Choice::FromXml };

// Every written field of a record with values that are not round.
void Fill(ToothBracket& bracket, int seed)
{
    // The values stay inside the limits the clamp test shows, or the round trip would come back
    // altered: the centre reaches at most 0.01 + 29 * 0.0314159, about 0.92, below 0.99, and the
    // offset does not drop below 1 for seeds from 0 up. The flags vary with the seed: of 1 to 4,
    // seeds 2 and 4 set use and only 3 sets attention.
    BracketSettings& s = bracket.GetSettings();
    s.library = 100 + seed;
    s.type = seed % 32;
    s.tork = seed % 3;
    s.use = seed % 2 == 0;
    s.slotPlay = 0.123456789f * float(seed);
    s.attention = seed % 3 == 0;
    s.mesialDistalCenter = 0.01f + 0.0314159f * float(seed % 30);
    s.frontBackCenter = -1.23456789f * float(seed);
    s.bracketOffset = 1.0f + 0.777777f * float(seed);
    bracket.SetDistanceToEdge(3.3333333f + float(seed));
    // A value this small would turn into 0 if it were written with six decimals; six significant
    // digits keep it.
    s.bracketOffsetDistanceToEdge = 1e-7f * float(seed);
    s.angulation = -17.654321f + float(seed);
    s.afterPositioningMode = seed % 2;
    s.angulationAfterPositioning = 2.5e-3f * float(seed);
    s.aroundAxial = 12.345678f;
    s.aroundSagittal = -0.000123456f;
    s.offsetAfterPositioning = 0.3f;
    s.offsetLeftRightAfterPositioning = -0.25f * float(seed);
    s.offsetUpDownAfterPositioning = 123456.7f;
}

// A plain copy of one record's written fields; the floats share one array so that the round trip
// can compare them in a loop.
struct Values {
    int library, type, tork;
    bool use, attention, refine;
    float floats[13];
};

Values Read(const ToothBracket& b)
{
    const BracketSettings& s = b.GetSettings();
    // The braces fill Values by position, so the order must follow the struct, and another float
    // needs a larger array and a higher loop bound in the round trip. The distance to the edge
    // comes from the bracket, not from its settings.
    return { s.library, s.type, s.tork, s.use, s.attention, s.afterPositioningMode != 0,
        { s.slotPlay, s.mesialDistalCenter, s.frontBackCenter, s.bracketOffset, b.GetDistanceToEdge(),
            s.bracketOffsetDistanceToEdge, s.angulation, s.angulationAfterPositioning, s.aroundAxial, s.aroundSagittal,
            s.offsetAfterPositioning, s.offsetLeftRightAfterPositioning, s.offsetUpDownAfterPositioning } };
}

// Gives the float that six significant digits can carry: 123456.7 becomes 123457. QString's number
// and toFloat use the C locale whatever the default is, so the expected value does not shift with
// the locale under test.
float Rounded(float value) { return QString::number(double(value), 'g', 6).toFloat(); }

// Keeps its tests independent of each other: the undo history and both locale settings are
// process-wide, so what one test leaves behind would reach the next.
class BracketPositionsFileTest : public ::testing::Test {
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override
    {
        HistoryManager::Instance().Clear();
        // Reset here rather than in the test, so that a failed assertion in the German run cannot
        // leave its decimal comma to later tests.
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_NUMERIC, "C");
    }

    // Records for teeth 0 and 5 (upper) and 17 and 30 (lower); the others have none.
    static void AddRecords(Geometry& scene)
    {
        int seed = 1;
        for (int tooth : { 0, 5, 17, 30 }) {
            Fill(*AddBracket(scene, tooth), seed++);
            // Replaces the number Fill derived from the seed, because Apply picks the group by it:
            // 0, 5, 17 and 30 put one record in each of the four groups.
            scene.GetToothBracket(tooth)->GetSettings().type = tooth;
        }
    }
};

} // namespace

TEST_F(BracketPositionsFileTest, DocumentHasTheDeclarationTheTypeAndOneBracketPerRecord)
{
    Geometry scene;
    AddRecords(scene);
    const QByteArray bytes = BracketPositionsFile::Build(scene);
    const QStringList lines = QString::fromUtf8(bytes).split('\n');
    EXPECT_EQ(lines[0], "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    EXPECT_EQ(lines[1], "<!DOCTYPE brackets>");
    EXPECT_EQ(lines[2], "<Brackets>");
    // The search text includes the attribute, so the root element Brackets is not counted.
    EXPECT_EQ(bytes.count("<Bracket Value="), 4);
    EXPECT_TRUE(bytes.contains("<Bracket Value=\"17\">"));
    EXPECT_FALSE(bytes.contains("<Bracket Value=\"1\">")); // no record, no element
    EXPECT_EQ(bytes.count("<Library Value="), 4);
    ZelkTest::TempDir dir;
    const QString path = dir.WriteFile("positions.xml", bytes);
    EXPECT_EQ(ZelkTest::XmlLintErrors(path), QString());

    // A record without a library is written with -1.
    Geometry empty;
    AddBracket(empty, 3)->GetSettings().library = -1;
    EXPECT_TRUE(BracketPositionsFile::Build(empty).contains("<Library Value=\"-1\"/>"));
}

TEST_F(BracketPositionsFileTest, RoundTripKeepsIntegersFlagsAndSixDigitsInEveryLocale)
{
    for (const char* locale : { "C", "de_DE" }) {
        SCOPED_TRACE(locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        // Two settings are switched because Qt's locale-aware formatting follows the QLocale
        // default while the C library's number functions follow LC_NUMERIC.
        std::setlocale(LC_NUMERIC, locale[0] == 'd' ? "de_DE.UTF-8" : "C");
        Geometry written;
        AddRecords(written);
        ZelkTest::TempDir dir;
        const QString path = dir.FilePath("bracketsPositions.xml");
        QString error;
        ASSERT_TRUE(BracketPositionsFile::Write(written, path, error)) << error.toStdString();
        // In the German run a number written through the locale would bring in a comma, and the
        // document has no other use for one, so a plain search finds it.
        EXPECT_FALSE(ZelkTest::ReadAll(path).contains(','));

        Geometry read;
        // The receiving records start from Seat's settings; just the bracket number, by which
        // Apply picks the group, is set to match the written ones.
        for (int tooth : { 0, 5, 17, 30 })
            AddBracket(read, tooth)->GetSettings().type = tooth;
        std::vector<BracketPositionsFile::Entry> entries;
        ASSERT_TRUE(BracketPositionsFile::Read(path, entries, error)) << error.toStdString();
        ASSERT_EQ(entries.size(), 4u);
        BracketPositionsFile::Apply(read, entries, kAllFromXml);
        for (int tooth : { 0, 5, 17, 30 }) {
            SCOPED_TRACE(tooth);
            const Values a = Read(*written.GetToothBracket(tooth));
            const Values b = Read(*read.GetToothBracket(tooth));
            EXPECT_EQ(a.library, b.library);
            EXPECT_EQ(a.type, b.type);
            EXPECT_EQ(a.tork, b.tork);
            EXPECT_EQ(a.use, b.use);
            EXPECT_EQ(a.attention, b.attention);
            EXPECT_EQ(a.refine, b.refine);
            // Exact equality is meant: reading six digits back gives the float nearest to them,
            // which is what Rounded yields.
            for (int f = 0; f < 13; ++f)
                EXPECT_EQ(Rounded(a.floats[f]), b.floats[f]) << "float " << f;
        }
    }
}

TEST_F(BracketPositionsFileTest, GroupChoicesFollowThePresentBracketNumber)
{
    const struct {
        const char* name;
        std::array<Choice, 4> choices;
        bool upperFrontChanged, upperBackChanged, lowerFrontChanged, lowerBackChanged;
    } rows[] = {
        { "all from the file", kAllFromXml, true, true, true, true },
        { "keep the upper molars", { Choice::FromXml, Choice::KeepPresent, Choice::FromXml, Choice::FromXml }, true,
            false, true, true },
        { "keep the lower jaw", { Choice::FromXml, Choice::FromXml, Choice::KeepPresent, Choice::KeepPresent }, true,
            true, false, false },
        { "keep all", { Choice::KeepPresent, Choice::KeepPresent, Choice::KeepPresent, Choice::KeepPresent }, false,
            false, false, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Geometry scene;
        for (int tooth : { 0, 5, 17, 30 })
            AddBracket(scene, tooth)->GetSettings().type = tooth;
        // Every entry asks for bracket number 6: the group still comes from the model's number.
        QByteArray bytes = "<?xml version=\"1.0\"?><!DOCTYPE brackets><Brackets>";
        for (int tooth : { 0, 5, 17, 30 })
            bytes += "<Bracket Value=\"" + QByteArray::number(tooth) + "\"><Type Value=\"6\"/></Bracket>";
        bytes += "</Brackets>";
        std::vector<BracketPositionsFile::Entry> entries;
        QString error;
        ASSERT_TRUE(BracketPositionsFile::Parse(bytes, entries, error)) << error.toStdString();
        BracketPositionsFile::Apply(scene, entries, row.choices);
        // No record starts with number 6, so finding 6 means the entry was taken, and finding
        // another number means the present one was kept.
        EXPECT_EQ(scene.GetToothBracket(0)->GetBracketNr() == 6, row.upperFrontChanged);
        EXPECT_EQ(scene.GetToothBracket(5)->GetBracketNr() == 6, row.upperBackChanged);
        EXPECT_EQ(scene.GetToothBracket(17)->GetBracketNr() == 6, row.lowerFrontChanged);
        EXPECT_EQ(scene.GetToothBracket(30)->GetBracketNr() == 6, row.lowerBackChanged);
    }
    // From the library only the library number is taken.
    Geometry scene;
    AddBracket(scene, 2)->GetSettings().type = 2;
    std::vector<BracketPositionsFile::Entry> entries;
    QString error;
    // Text without an XML declaration is accepted as well. Tooth 2 falls under the first choice,
    // so its library becomes 108 while its number stays 2 and the file's 4 is left unused.
    ASSERT_TRUE(BracketPositionsFile::Parse(
        "<Brackets><Bracket Value=\"2\"><Library Value=\"108\"/><Type Value=\"4\"/></Bracket></Brackets>", entries,
        error));
    BracketPositionsFile::Apply(
        scene, entries, { Choice::FromLibrary, Choice::FromXml, Choice::FromXml, Choice::FromXml });
    EXPECT_EQ(scene.GetToothBracket(2)->GetLibraryNr(), 108);
    EXPECT_EQ(scene.GetToothBracket(2)->GetBracketNr(), 2);
}

TEST_F(BracketPositionsFileTest, HostileFilesAreRefusedOrClamped)
{
    const QByteArray head = "<?xml version=\"1.0\"?><Brackets>";
    const QByteArray good = head + "<Bracket Value=\"3\"><Type Value=\"2\"/></Bracket></Brackets>";
    QByteArray big = head;
    // Grows the document to at least 2 MiB out of complete elements and then closes it, so it is
    // well formed and a syntax error cannot be the reason for its refusal.
    while (big.size() < 2 * 1024 * 1024)
        big += "<Bracket Value=\"3\"><Type Value=\"2\"/></Bracket>";
    big += "</Brackets>";
    // Some rows need their numbers: 1e39 fits a double but not a float, whose largest value is
    // about 3.4e38. The two closing tags take 21 bytes, so cutting 20 leaves a lone opening
    // bracket at the end. Entity b would expand to 4 * 4 = 16 letters.
    const struct {
        const char* name;
        QByteArray bytes;
        bool accepted;
    } rows[] = {
        { "well formed", good, true },
        { "tooth index 40", head + "<Bracket Value=\"40\"/></Brackets>", false },
        { "tooth index -1", head + "<Bracket Value=\"-1\"/></Brackets>", false },
        { "tooth index abc", head + "<Bracket Value=\"abc\"/></Brackets>", false },
        { "no tooth index", head + "<Bracket/></Brackets>", false },
        { "nan", head + "<Bracket Value=\"3\"><SlotPlay Value=\"nan\"/></Bracket></Brackets>", false },
        { "inf", head + "<Bracket Value=\"3\"><Angulation Value=\"inf\"/></Bracket></Brackets>", false },
        { "1e39 is no float", head + "<Bracket Value=\"3\"><SlotPlay Value=\"1e39\"/></Bracket></Brackets>", false },
        { "float text abc", head + "<Bracket Value=\"3\"><SlotPlay Value=\"abc\"/></Bracket></Brackets>", false },
        { "missing Value is ignored", head + "<Bracket Value=\"3\"><SlotPlay/></Bracket></Brackets>", true },
        { "2 MiB", big, false },
        { "cut inside an element", good.left(good.size() - 20), false },
        { "nested entities",
            "<?xml version=\"1.0\"?><!DOCTYPE brackets [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
            "<Brackets><Bracket Value=\"3\"><Library Value=\"&b;\"/></Bracket></Brackets>",
            false },
        { "empty", QByteArray(), false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<BracketPositionsFile::Entry> entries;
        QString error;
        EXPECT_EQ(BracketPositionsFile::Parse(row.bytes, entries, error), row.accepted) << error.toStdString();
        if (!row.accepted) {
            // A refusal must hand out nothing, even when readable elements came before the bad
            // spot, and it must give a reason.
            EXPECT_TRUE(entries.empty());
            EXPECT_FALSE(error.isEmpty());
        }
    }
    // Values the record keeps in a range are clamped to it.
    std::vector<BracketPositionsFile::Entry> entries;
    QString error;
    ASSERT_TRUE(BracketPositionsFile::Parse(head
            + "<Bracket Value=\"3\"><Type Value=\"99\"/><Use Value=\"2\"/><MesialDistalCenter Value=\"7\"/>"
              "<BracketOffset Value=\"0\"/></Bracket></Brackets>",
        entries, error));
    Geometry scene;
    // Seat has set use to true and the offset to 3, so the false and the 1 checked below come from
    // the file's 2 and 0.
    AddBracket(scene, 3)->GetSettings().type = 3;
    BracketPositionsFile::Apply(scene, entries, kAllFromXml);
    const BracketSettings& s = scene.GetToothBracket(3)->GetSettings();
    EXPECT_EQ(s.type, 31);
    EXPECT_FALSE(s.use); // only 1 sets a flag
    EXPECT_FLOAT_EQ(s.mesialDistalCenter, 0.99f);
    EXPECT_FLOAT_EQ(s.bracketOffset, 1.0f);
}

TEST_F(BracketPositionsFileTest, LoadIsOneUndoStepThatRestoresEveryRecord)
{
    Geometry scene;
    AddRecords(scene);
    const QByteArray before = BracketPositionsFile::Build(scene);
    Geometry other;
    // Seeds 7, 12, 24 and 37 differ from the 1 to 4 used in the scene, so the load brings other
    // values to all four records.
    for (int tooth : { 0, 5, 17, 30 })
        Fill(*AddBracket(other, tooth), tooth + 7);
    std::vector<BracketPositionsFile::Entry> entries;
    QString error;
    ASSERT_TRUE(BracketPositionsFile::Parse(BracketPositionsFile::Build(other), entries, error));
    // The step is counted from here, so anything already in the history does not matter.
    const int undo = HistoryManager::Instance().GetUndoCount();
    BracketPositionsFile::Apply(scene, entries, kAllFromXml);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo + 1);
    // Without a visible change the comparison after Undo would pass even if Undo did nothing.
    EXPECT_NE(BracketPositionsFile::Build(scene), before);
    HistoryManager::Instance().Undo();
    // The distance to the edge is the placement's answer, not a setting: it is left out here.
    const auto settingsOnly = [](QByteArray bytes) {
        // Filtering by line relies on the element standing on a line of its own. The tag text must
        // match the written spelling exactly, or the lines stay in and are compared.
        QList<QByteArray> lines = bytes.split('\n');
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                        [](const QByteArray& line) { return line.contains("<DistanseToEdge "); }),
            lines.end());
        return lines;
    };
    EXPECT_EQ(settingsOnly(BracketPositionsFile::Build(scene)), settingsOnly(before));
}

TEST_F(BracketPositionsFileTest, FuzzSeedsKeepTheReaderSound)
{
    // The files the fuzzer starts from; with ZELK_FUZZ_SEEDS set they go to its "brackets" subfolder.
    Geometry scene;
    AddRecords(scene);
    // The seeds give the fuzzer different ground to start from: a full document, a short one with
    // a number in exponent form, and one that declares an entity.
    const QByteArray seeds[] = {
        BracketPositionsFile::Build(scene),
        "<?xml version=\"1.0\"?><Brackets><Bracket Value=\"3\"><Type Value=\"2\"/><SlotPlay Value=\"1e-3\"/>"
        "</Bracket></Brackets>",
        "<?xml version=\"1.0\"?><!DOCTYPE brackets [<!ENTITY a \"1\">]><Brackets><Bracket Value=\"3\">"
        "<Library Value=\"&a;\"/></Bracket></Brackets>",
    };
    // With the variable unset the string is empty, and the test checks the seeds without writing
    // files.
    const QString folder = qEnvironmentVariable("ZELK_FUZZ_SEEDS");
    if (!folder.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/brackets")));
    }
    int index = 0;
    for (const QByteArray& seed : seeds) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(ZelkTest::FuzzBracketPositionsReader(
            reinterpret_cast<const std::uint8_t*>(seed.constData()), std::size_t(seed.size())));
        if (!folder.isEmpty()) {
            QFile file(folder + QStringLiteral("/brackets/seed-%1.xml").arg(index));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(seed);
        }
        ++index;
    }
}
