// The study XML export on scenes built for each case, read back with Qt's reader and checked by
// xmllint; and the numbers' texts under other locales.
#include "BracketFixtures.h"
#include "SceneFixtures.h"

#include "support/LockedFolder.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"
#include "support/ToothMeasurements.h"
#include "support/XmlLint.h"

#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryJobXmlExport.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/XmlNumberText.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/images/InternalImage.h"
#include "zelk/measurements/MacroPrograms.h"
#include "zelk/measurements/PARIndexAnalyse.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/utils/Progress.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <thread>
#include <vector>

using Zelk::Cephalometry::Cephalometry;
using Zelk::Cephalometry::CephalometryFunction;
using Zelk::Cephalometry::CephalometryPoint;
using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryJobXmlExport;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::Point;

namespace XmlExportTest {

// An element as read back: attributes and child elements in order.
struct Node {
    QString name;
    std::map<QString, QString> attributes;
    std::vector<Node> children;

    QString At(const char* key) const
    {
        const auto found = attributes.find(QLatin1String(key));
        return found == attributes.end() ? QStringLiteral("<none>") : found->second;
    }
    bool Has(const char* key) const { return attributes.count(QLatin1String(key)) != 0; }
    // The first child of that name; a node named "<none>" when there is none.
    const Node& Child(const char* childName) const
    {
        static const Node none { QStringLiteral("<none>"), {}, {} };
        for (const Node& child : children)
            if (child.name == QLatin1String(childName))
                return child;
        return none;
    }
    QStringList ChildNames() const
    {
        QStringList names;
        for (const Node& child : children)
            names << child.name;
        return names;
    }
};

struct Parsed {
    bool ok = false;
    QString error;
    QString doctype;
    Node root;
};

// Builds the tree in one pass, with a stack of the elements that are still open. Text content is
// not kept. Broken XML also ends the loop, since the reader is at its end after an error; ok and
// error then tell what happened.
Parsed Parse(const QString& text)
{
    Parsed parsed;
    QXmlStreamReader reader(text);
    // These pointers survive the growth of the child vectors. Adding a child can move its earlier
    // siblings, but those are closed and off the stack, and an open element's own siblings are not
    // added until it is closed.
    std::vector<Node*> open;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isDTD())
            parsed.doctype = reader.dtdName().toString();
        if (reader.isStartElement()) {
            Node node { reader.name().toString(), {}, {} };
            for (const QXmlStreamAttribute& a : reader.attributes())
                node.attributes[a.name().toString()] = a.value().toString();
            if (open.empty()) {
                // The root is copied into the result first and the stack points at that copy, so
                // children added later end up in what is returned.
                parsed.root = node;
                open.push_back(&parsed.root);
            } else {
                open.back()->children.push_back(node);
                open.push_back(&open.back()->children.back());
            }
        } else if (reader.isEndElement()) {
            open.pop_back();
        }
    }
    parsed.ok = !reader.hasError();
    parsed.error = reader.errorString();
    return parsed;
}

QString ReadText(const QString& path) { return QString::fromUtf8(ZelkTest::ReadAll(path)); }

using ZelkTest::Measure;

// A point counts as traced only with placed set, so a test's points are all marked here.
CephalometryPoint Traced(int id, const Point& position)
{
    CephalometryPoint point;
    point.id = id;
    point.position = position;
    point.placed = true;
    return point;
}

// The normal value is 7 with a deviation of 1 for every function, which makes the expected
// difference marks easy to count. An argument of -1 means that no point is used in that place.
CephalometryFunction Function(const wchar_t* name, int task, int a1, int a2, int a3 = -1)
{
    CephalometryFunction f;
    f.name = name;
    f.sign = std::wstring(L"S-") + name;
    f.task = task;
    f.expected = 7.0f;
    f.deviation = 1.0f;
    f.arguments[0] = a1;
    f.arguments[1] = a2;
    f.arguments[2] = a3;
    f.arguments[3] = -1;
    f.angle = true;
    return f;
}

// Each test fills m_scene and then either reads the document built in memory through Export or
// writes a real file through Run. The decimal separator and the bracket catalogue are global to
// the process, so they are set back after each test.
class GeometryJobXmlExportTest : public ::testing::Test {
protected:
    // The file's numbers with a dot, whatever the system's locale.
    void SetUp() override { Zelk::ApplicationSettings::ApplicationSettings::Instance().SetDecimalSeparator(true); }
    void TearDown() override
    {
        Zelk::ApplicationSettings::ApplicationSettings::Instance().SetDecimalSeparator(false);
        // A provider set by a test would otherwise go on answering for the tests that follow.
        Zelk::Brackets::BracketCatalogue::SetProvider({});
    }
    // Builds the document with a fixed time, so the text does not depend on the clock, and returns
    // a copy of its Model element. It does not call Prepare: a test that needs fresh analyses or
    // an occlusion map has to do so first.
    Node Export(const QString& fileName = QStringLiteral("case.xml"))
    {
        const Parsed parsed = Parse(GeometryJobXmlExport::BuildDocument(
            m_scene, fileName, QDateTime(QDate(2025, 3, 3), QTime(9, 5, 7))));
        EXPECT_TRUE(parsed.ok) << parsed.error.toStdString();
        return parsed.root.Child("Model");
    }
    // Runs the job as the study does, without a runner, and answers its result.
    bool Run(const QString& path, Zelk::Utils::Progress* sink = nullptr)
    {
        // Prepare comes before the job because the job itself only reads the scene. With false no
        // occlusion map is made, and statistics a test has set by hand stay as they are.
        GeometryJobXmlExport::Prepare(m_scene, false);
        GeometryJobXmlExport job(&m_scene);
        job.SetFilePath(path.toStdWString());
        job.SetProgressSink(sink);
        // Without a runner the job is done when this call returns, so the result can be read at
        // once. Progress still reaches the sink.
        job.Run(nullptr, std::wstring());
        return job.GetResult();
    }
    GeometryObject* AddObject(const wchar_t* name, int type)
    {
        GeometryObject* object = SceneFixtures::AddObject(m_scene, type);
        object->SetNameValue(name);
        return object;
    }

    ZelkTest::TempDir m_dir;
    Geometry m_scene;
};

} // namespace XmlExportTest

using namespace XmlExportTest;

TEST_F(GeometryJobXmlExportTest, EmptySceneGivesTheWholeFrame)
{
    // An empty scene still has to give all sections, since a reader of the file may look for any
    // of them. Lists are empty, while analyses are written with zeros.
    const QString text = GeometryJobXmlExport::BuildDocument(
        m_scene, QStringLiteral("case.xml"), QDateTime(QDate(2025, 3, 3), QTime(9, 5, 7)));
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE case.xml>\n")))
        << text.left(120).toStdString();
    const Parsed parsed = Parse(text);
    ASSERT_TRUE(parsed.ok) << parsed.error.toStdString();
    EXPECT_EQ(parsed.doctype, QStringLiteral("case.xml"));
    EXPECT_EQ(parsed.root.name, QStringLiteral("Measurements"));
    // Built from 9, 5 and 7, so this also checks that each part is padded to two digits.
    EXPECT_EQ(parsed.root.At("Time"), QStringLiteral("09:05:07"));
    EXPECT_EQ(parsed.root.At("Date"), QStringLiteral("2025.03.03"));
    EXPECT_EQ(parsed.root.At("Application"), QStringLiteral("Zelk"));
    const Node& model = parsed.root.Child("Model");
    EXPECT_EQ(model.At("File"), QStringLiteral("case.xml"));
    EXPECT_EQ(model.ChildNames(),
        QStringList({ "Maxilla", "Mandible", "Analysis", "FreeMeasurements", "Occlusion", "Brackets",
            "Cephalometries" }));
    for (const char* empty : { "Maxilla", "Mandible", "FreeMeasurements", "Occlusion", "Cephalometries" })
        EXPECT_TRUE(model.Child(empty).children.empty()) << empty;

    const Node& analysis = model.Child("Analysis");
    EXPECT_EQ(analysis.ChildNames(),
        QStringList({ "Bolton", "Lundstrom", "Tonn", "Popovith", "Pont", "Korkhaus", "Anterio", "PARIndex" }));
    for (const char* index : { "EntireIndex", "PartialIndex" })
        for (const char* key : { "Value", "Expected", "Deviation" })
            EXPECT_EQ(analysis.Child("Bolton").Child(index).At(key), QStringLiteral("0.00")) << index << key;
    const Node& tonn = analysis.Child("Tonn");
    EXPECT_EQ(tonn.At("Value"), QStringLiteral("0.00"));
    // The expected value is 74.00 even though nothing has been measured; only the measured side is
    // zero.
    EXPECT_EQ(tonn.At("Expected"), QStringLiteral("74.00"));
    EXPECT_EQ(analysis.Child("Popovith").ChildNames(), QStringList({ "Maxilla", "Mandible" }));
    EXPECT_EQ(analysis.Child("Popovith").Child("Mandible").ChildNames(), QStringList({ "LeftSide", "RightSide" }));
    EXPECT_EQ(analysis.Child("Pont").ChildNames(),
        QStringList({ "AnteriorWidth", "PosteriorWidth", "Maxilla", "Mandible" }));
    EXPECT_EQ(analysis.Child("Lundstrom").Child("Mandible").At("S6"), QStringLiteral("0.00"));
    EXPECT_EQ(analysis.Child("Anterio").At("Ratio"), QStringLiteral("0.00"));
    const Node& par = analysis.Child("PARIndex");
    ASSERT_EQ(par.children.size(), 11u);
    EXPECT_EQ(par.At("Sum"), QStringLiteral("0"));
    EXPECT_EQ(par.children[0].At("Name"), QStringLiteral("Upper right segment"));
    EXPECT_EQ(par.children[10].name, QStringLiteral("Item11"));
    // An item without a score is written as -1 and left out of the sum, which is why Sum is 0 here
    // and not negative.
    EXPECT_EQ(par.children[10].At("Value"), QStringLiteral("-1"));

    const Node& brackets = model.Child("Brackets");
    // All 32 teeth get an entry, with or without a bracket. An entry that holds nothing but Tooth
    // means no bracket is placed.
    ASSERT_EQ(brackets.children.size(), 32u);
    for (int i = 0; i < 32; ++i) {
        const Node& entry = brackets.children[std::size_t(i)];
        ASSERT_EQ(entry.ChildNames(), QStringList { QStringLiteral("Tooth") }) << i;
        // The tooth number is the quadrant followed by the place in it: index 0 gives 11, index 8
        // gives 21 and index 31 gives 48.
        EXPECT_EQ(entry.children[0].At("ID"), QString::number((i / 8 + 1) * 10 + i % 8 + 1));
    }
}

TEST_F(GeometryJobXmlExportTest, ToothRowsShowWhatIsComplete)
{
    // Measurement ids 0 to 31 are the tooth widths in the same order as the bracket entries, and a
    // tooth's height has its width's id plus 76. So 76 + 9 = 85 is the height of tooth 22.
    Measure(m_scene, 0, 8.5f); // 11: width only
    Measure(m_scene, 76 + 9, 9.25f); // 22: height only
    Measure(m_scene, 16, 5.0f); // 31: width and height
    Measure(m_scene, 76 + 16, 7.0f);
    Measure(m_scene, 51, 42.0f); // 36_TO_46, a lower-jaw measurement row
    Measure(m_scene, 44, 22.0f); // 13_14_15, an upper segment
    m_scene.GetToothMeasurement(1); // 12: made, never measured: no row
    // Taken after the call above, which adds an entry for tooth 12. From here on the export must
    // not add any more, although asking for a measurement by id can create one.
    const std::size_t tableSize = m_scene.GetToothMeasurements().size();

    const Node model = Export();
    const Node& maxilla = model.Child("Maxilla");
    ASSERT_EQ(maxilla.children.size(), 3u) << maxilla.ChildNames().join(' ').toStdString();
    const Node& width = maxilla.children[0];
    EXPECT_EQ(width.name, QStringLiteral("Tooth"));
    // The whole attribute map is compared, so a height written for a tooth that has only a width
    // would fail here as well.
    EXPECT_EQ(width.attributes, (std::map<QString, QString> { { "Name", "11" }, { "Value", "8.50" }, { "Unit", "mm" } }));
    // A tooth with only a height has no Value or Unit at all, not a width of zero.
    EXPECT_EQ(maxilla.children[1].attributes,
        (std::map<QString, QString> { { "Name", "22" }, { "HeightValue", "9.25" }, { "HeightUnit", "mm" } }));
    EXPECT_EQ(maxilla.children[2].name, QStringLiteral("Segment"));
    EXPECT_EQ(maxilla.children[2].At("Name"), QStringLiteral("13_14_15"));
    const Node& mandible = model.Child("Mandible");
    ASSERT_EQ(mandible.ChildNames(), QStringList({ "Tooth", "Measurement" }));
    // With both measured, width and height share one row instead of giving two.
    EXPECT_EQ(mandible.children[0].attributes,
        (std::map<QString, QString> { { "Name", "31" }, { "Value", "5.00" }, { "Unit", "mm" }, { "HeightValue", "7.00" },
            { "HeightUnit", "mm" } }));
    EXPECT_EQ(mandible.children[1].At("Name"), QStringLiteral("36_TO_46"));
    EXPECT_EQ(m_scene.GetToothMeasurements().size(), tableSize) << "reading makes no tooth measurement";
}

TEST_F(GeometryJobXmlExportTest, AnalysesAreWrittenFromTheirResults)
{
    // Ids 0, 1, 8 and 9 are teeth 11, 12, 21 and 22, so the sum of the upper incisors is 4 x 8.5 =
    // 34.
    for (unsigned id : { 0u, 1u, 8u, 9u })
        Measure(m_scene, id, 8.5f); // upper incisors: SI 34
    // A reference to the scene's own scores, so the assignments below change what the export
    // reads.
    Zelk::Measurements::PARIndexAnalyse::Entries& e = m_scene.GetPARIndexAnalyse()->GetScores();
    e[0] = 2; // right buccal occlusion 2
    e[1] = e[2] = 0;
    e[6] = 1; // overbite 3
    e[8] = 3;
    e[9] = 0; // centreline 0
    e[10] = e[11] = e[12] = 0; // left buccal occlusion 0; the overjet stays unscored
    const std::size_t tableSize = m_scene.GetToothMeasurements().size();
    // The analyses take their results from the measurements here; Export alone would write
    // whatever results they held before.
    GeometryJobXmlExport::Prepare(m_scene, false);
    EXPECT_EQ(m_scene.GetToothMeasurements().size(), tableSize) << "the analyses make no tooth measurement";

    // Has to be a copy. Export returns a temporary and Child a reference into it, which would
    // dangle after this line.
    const Node analysis = Export().Child("Analysis");
    const Node& pont = analysis.Child("Pont");
    EXPECT_EQ(pont.At("UpperIncisorsSum"), QStringLiteral("34.00"));
    // The expected widths follow from the incisor sum: 34 / 0.85 = 40.00 in front and 34 / 0.65 =
    // 52.31 at the back.
    EXPECT_EQ(pont.Child("AnteriorWidth").At("Expected"), QStringLiteral("40.00"));
    EXPECT_EQ(pont.Child("PosteriorWidth").At("Expected"), QStringLiteral("52.31"));
    // No arch width has been measured, so it counts as 0 and the deviation is 0 - 40 = -40.00.
    EXPECT_EQ(pont.Child("Maxilla").Child("AnteriorWidth").At("Deviation"), QStringLiteral("-40.00"));
    EXPECT_EQ(pont.Child("Mandible").Child("PosteriorWidth").At("Deviation"), QStringLiteral("-52.31"));
    EXPECT_EQ(analysis.Child("Tonn").At("Expected"), QStringLiteral("74.00"));
    EXPECT_EQ(analysis.Child("Korkhaus").At("Measured"), QStringLiteral("34.00"));
    const Node& par = analysis.Child("PARIndex");
    // The right buccal occlusion gives 2 and the overbite 3, which makes 5. The items still at -1,
    // such as the overjet, take nothing away from it.
    EXPECT_EQ(par.At("Sum"), QStringLiteral("5"));
    EXPECT_EQ(par.Child("Item7").At("Value"), QStringLiteral("2"));
    EXPECT_EQ(par.Child("Item8").At("Value"), QStringLiteral("-1"));
    EXPECT_EQ(par.Child("Item9").At("Value"), QStringLiteral("3"));
    EXPECT_EQ(par.Child("Item8").At("Name"), QStringLiteral("Overjet"));
}

TEST_F(GeometryJobXmlExportTest, FreeMeasurementsAndProgramsKeepTheirOrder)
{
    auto free = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
    // The ampersand and the quotes have to be escaped in the attribute; the reader turns them
    // back, so the test compares the plain name.
    free->SetName(L"Overjet & \"more\"");
    m_scene.GetMeasurements().push_back(free); // incomplete: written all the same
    Zelk::Measurements::MacroProgram program;
    program.name = L"Check <1>";
    // Two items with different names, so that a reversed or repeated item would be noticed.
    for (const wchar_t* name : { L"first", L"second" }) {
        Zelk::Measurements::MacroProgramItem item;
        item.measurement = Zelk::Measurements::MacroPrograms::CreateMeasurement(0, name);
        program.items.push_back(item);
    }
    m_scene.GetMacroPrograms().programs.push_back(program);
    // A program without items still gets its element, with its name and no children.
    m_scene.GetMacroPrograms().programs.push_back(Zelk::Measurements::MacroProgram { L"Empty", {} });

    const Node model = Export();
    // Each program is an element of its own between the free measurements and the occlusion. They
    // share one element name and Child finds only the first, so they are picked by index 4 and 5
    // below.
    EXPECT_EQ(model.ChildNames(),
        QStringList({ "Maxilla", "Mandible", "Analysis", "FreeMeasurements", "MeasurementsProgram",
            "MeasurementsProgram", "Occlusion", "Brackets", "Cephalometries" }));
    // Uses at(), so an empty list throws and fails the test instead of reading past the end.
    EXPECT_EQ(model.Child("FreeMeasurements").children.at(0).attributes,
        (std::map<QString, QString> { { "Name", "Overjet & \"more\"" }, { "Value", "0.00" }, { "Unit", "mm" } }));
    const Node& first = model.children[4];
    EXPECT_EQ(first.At("Name"), QStringLiteral("Check <1>"));
    ASSERT_EQ(first.children.size(), 2u);
    EXPECT_EQ(first.children[1].At("Name"), QStringLiteral("second"));
    EXPECT_TRUE(model.children[5].children.empty());
}

TEST_F(GeometryJobXmlExportTest, OcclusionListsObjectsWithCounts)
{
    // The nine values are distance bands. The first has only an upper end of 0.00, the next seven
    // are 0.20 wide each, and the last has only a lower end of 1.40.
    const unsigned lastBand[9] = { 0, 0, 0, 0, 0, 0, 0, 0, 120 };
    const float areas[9] = { 5123.456f, 0, 0, 0, 0, 0, 0, 0, 1.5f };
    const unsigned none[9] = {};
    AddObject(L"Upper jaw", 0x100)->SetOcclusionStatistics(lastBand, areas);
    // Areas without a single count do not make an occlusion entry, so only the first object is
    // written.
    AddObject(L"Areas only", 0x200)->SetOcclusionStatistics(none, areas);

    const Node occlusion = Export().Child("Occlusion");
    ASSERT_EQ(occlusion.children.size(), 1u);
    const Node& object = occlusion.children[0];
    EXPECT_EQ(object.At("Name"), QStringLiteral("Upper jaw"));
    ASSERT_EQ(object.children.size(), 9u);
    // The unit of the area stands in the first band only; the full comparisons of bands 3 and 8
    // show that it is not repeated.
    EXPECT_EQ(object.children[0].attributes,
        (std::map<QString, QString> { { "To", "0.00" }, { "Count", "0" }, { "Area", "5123.46" }, { "AreaUnits", "mm*mm" } }));
    // Band i runs from (i - 1) x 0.20 to i x 0.20, so band 3 is 0.40 to 0.60. It is written
    // although its count is 0.
    EXPECT_EQ(object.children[3].attributes,
        (std::map<QString, QString> { { "From", "0.40" }, { "To", "0.60" }, { "Count", "0" }, { "Area", "0.00" } }));
    EXPECT_EQ(object.children[8].attributes,
        (std::map<QString, QString> { { "From", "1.40" }, { "Count", "120" }, { "Area", "1.50" } }));
}

TEST_F(GeometryJobXmlExportTest, PlacedBracketsCarryTheirCatalogueAndPlacement)
{
    Zelk::Brackets::BracketCatalogue::Provider provider;
    // Only two of the provider's functions are set, and both answer with characters that need
    // escaping in an attribute.
    provider.catalogNumber = [](int, int, int) -> const char* { return "N&1"; };
    provider.libraryName = [](int) -> const char* { return "Lib \"A\""; };
    Zelk::Brackets::BracketCatalogue::SetProvider(provider);
    // Slot 8 is the first tooth of the second quadrant, tooth 21.
    Zelk::Brackets::ToothBracket* placed = BracketFixtures::AddBracket(m_scene, 8);
    placed->GetSettings().library = 2;
    placed->GetSettings().angulation = -3.5f;
    placed->SetDistanceToEdge(4.125f);
    BracketFixtures::AddBracket(m_scene, 3)->GetSettings().library = -1; // no library: not placed

    const Node brackets = Export().Child("Brackets");
    ASSERT_EQ(brackets.children.size(), 32u);
    EXPECT_EQ(brackets.children[3].ChildNames(), QStringList { QStringLiteral("Tooth") });
    const Node& entry = brackets.children[8];
    EXPECT_EQ(entry.ChildNames(),
        QStringList({ "Tooth", "CatalogNumber", "AdditionalInfo", "LibraryName", "TorkName", "Angulation",
            "DistanseToEdge" }));
    EXPECT_EQ(entry.Child("Tooth").At("ID"), QStringLiteral("21"));
    EXPECT_EQ(entry.Child("CatalogNumber").At("NR"), QStringLiteral("N&1"));
    EXPECT_EQ(entry.Child("AdditionalInfo").At("Text"), QString());
    EXPECT_EQ(entry.Child("LibraryName").At("Name"), QStringLiteral("Lib \"A\""));
    EXPECT_EQ(entry.Child("Angulation").At("Value"), QStringLiteral("-3.50"));
    // 4.125 is exact in binary, so this is a true tie, and it is rounded up to 4.13.
    EXPECT_EQ(entry.Child("DistanseToEdge").At("Value"), QStringLiteral("4.13"));
}

TEST_F(GeometryJobXmlExportTest, CephalometriesMarkTheirDeviations)
{
    Cephalometry tracing;
    // Points 0 to 4 lie on the z axis, so the distance from point 0 is simply the other point's z.
    // Point 5 lies on the y axis and makes a right angle at point 0.
    tracing.AddPoint(Traced(0, Point(0, 0, 0)));
    tracing.AddPoint(Traced(1, Point(0, 0, 10)));
    tracing.AddPoint(Traced(2, Point(0, 0, 20)));
    tracing.AddPoint(Traced(3, Point(0, 0, 7.5f)));
    tracing.AddPoint(Traced(4, Point(0, 0, 4)));
    tracing.AddPoint(Traced(5, Point(0, 10, 0)));
    // A heading has no points and no value. It still takes a number in the list, so the functions
    // after it start at 2.
    tracing.AddFunction(Function(L"Heading", 7, -1, -1));
    struct Row {
        const wchar_t* name;
        int task;
        int a1, a2, a3;
        const char* value; // calibrated, then not
        const char* difference;
        const char* uncalibratedValue;
        const char* unit;
    };
    // The marks count how many deviations of 1 a value lies from 7. 10 and 4 are both 3 away and
    // get three stars, 7.5 is within one and gets none, and 20 and 90 are far beyond and get
    // "****(*)". Without calibration lengths become "-", while the angle between three points does
    // not depend on scale and stays 90.00.
    const Row rows[] = {
        { L"ten", 1, 0, 1, -1, "10.00", "***", "-", "mm" },
        { L"twenty", 1, 0, 2, -1, "20.00", "****(*)", "-", "mm" },
        { L"seven and a half", 1, 0, 3, -1, "7.50", "", "-", "mm" },
        { L"four", 1, 0, 4, -1, "4.00", "***", "-", "mm" },
        { L"right angle", 4, 1, 0, 5, "90.00", "****(*)", "90.00", "deg" },
        { L"signed", 10, 0, 1, -1, nullptr, nullptr, "-", "deg" },
    };
    for (const Row& row : rows)
        tracing.AddFunction(Function(row.name, row.task, row.a1, row.a2, row.a3));
    for (const bool calibrated : { true, false }) {
        auto* picture = new Zelk::Images::InternalImage();
        ASSERT_TRUE(picture->Allocate(0, calibrated ? L"Calibrated" : L"Plain", L""));
        picture->SetCalibrated(calibrated);
        // Each picture gets its own copy of the tracing, so the two entries can differ only
        // through name and calibration.
        picture->SetCephalometry(std::make_unique<Cephalometry>(tracing));
        m_scene.AddInternalImage(picture, nullptr, false);
    }
    auto* photo = new Zelk::Images::InternalImage();
    ASSERT_TRUE(photo->Allocate(0, L"Photo", L""));
    m_scene.AddInternalImage(photo, nullptr, false); // no analysis: not written

    const Node cephalometries = Export().Child("Cephalometries");
    // Two entries for three pictures, since the photo has no analysis.
    ASSERT_EQ(cephalometries.children.size(), 2u);
    for (const bool calibrated : { true, false }) {
        SCOPED_TRACE(calibrated ? "calibrated" : "not calibrated");
        const Node& entry = cephalometries.children[calibrated ? 0 : 1];
        ASSERT_EQ(entry.children.size(), 1u + 1u + std::size(rows));
        // The first child is the Picture element itself and not something wrapped around it.
        EXPECT_EQ(entry.children[0].Child("Picture").name, QStringLiteral("<none>"));
        EXPECT_EQ(entry.children[0].name, QStringLiteral("Picture"));
        EXPECT_EQ(entry.children[0].At("Name"), calibrated ? QStringLiteral("Calibrated") : QStringLiteral("Plain"));
        const Node& heading = entry.children[1];
        EXPECT_EQ(heading.ChildNames(), QStringList({ "LP", "Name" }));
        EXPECT_EQ(heading.Child("LP").At("Value"), QStringLiteral("1"));
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            const Row& row = rows[i];
            SCOPED_TRACE(QString::fromWCharArray(row.name).toStdString());
            const Node& f = entry.children[2 + i];
            EXPECT_EQ(f.ChildNames(),
                QStringList({ "LP", "Name", "Sign", "Unit", "Value", "Normal", "Deviation", "Difference" }));
            // The heading is number 1, so row 0 has number 2.
            EXPECT_EQ(f.Child("LP").At("Value"), QString::number(i + 2));
            EXPECT_EQ(f.Child("Unit").At("Value"), QLatin1String(row.unit));
            EXPECT_EQ(f.Child("Normal").At("Value"), QStringLiteral("7.00"));
            EXPECT_EQ(f.Child("Deviation").At("Value"), QStringLiteral("1.00"));
            if (!calibrated) {
                EXPECT_EQ(f.Child("Value").At("Value"), QLatin1String(row.uncalibratedValue));
                // A difference cannot be given without a value, so both show the dash together.
                if (QLatin1String(row.uncalibratedValue) == QLatin1String("-")) {
                    EXPECT_EQ(f.Child("Difference").At("Value"), QStringLiteral("-"));
                }
            } else if (row.value) {
                // The signed row has no expected text for a calibrated picture, so there only its
                // layout, number, unit and normal values are checked.
                EXPECT_EQ(f.Child("Value").At("Value"), QLatin1String(row.value));
                EXPECT_EQ(f.Child("Difference").At("Value"), QLatin1String(row.difference));
            }
        }
    }
}

TEST(XmlNumberTextTest, DecimalsFollowTheLocaleWithoutGroupSeparators)
{
    struct Row {
        const char* name;
        QLocale locale;
        float value;
        const char* text;
    };
    // The locale chooses the decimal sign but must not add group separators: 5123.456 is "5123,46"
    // in German, not "5.123,46".
    const Row rows[] = {
        { "point", QLocale::c(), -1.5f, "-1.50" },
        { "point, thousands", QLocale::c(), 5123.456f, "5123.46" },
        { "en_US", QLocale(QLocale::English, QLocale::UnitedStates), 5123.456f, "5123.46" },
        { "de_DE", QLocale(QLocale::German, QLocale::Germany), 5123.456f, "5123,46" },
        { "de_DE, negative", QLocale(QLocale::German, QLocale::Germany), -3.5f, "-3,50" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Zelk::Geometry::XmlDecimalText(row.value, row.locale), QLatin1String(row.text));
    }
    // The window's locale is not the file's; a dot chosen in the settings is.
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    // The default locale now asks for a comma and the settings for a dot, so the dot below can
    // only come from the settings.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    settings.SetDecimalSeparator(true);
    EXPECT_EQ(Zelk::Geometry::XmlDecimalText(5123.456f), QStringLiteral("5123.46"));
    EXPECT_EQ(Zelk::Geometry::XmlLocaleIntegerText(12345), QStringLiteral("12345"));
    // Both are global and this test has no fixture to clean up, so they are put back here. The
    // checks above are EXPECT, which does not leave the test early on failure.
    settings.SetDecimalSeparator(false);
    QLocale::setDefault(QLocale::system());
}

// Names that are no XML names used to give files no parser reads.
TEST_F(GeometryJobXmlExportTest, EveryFileIsReadByXmllint)
{
    const float areas[9] = { 5123.456f, 0, 0, 0, 0, 0, 0, 0, 0 };
    const unsigned counts[9] = { 3, 0, 0, 0, 0, 0, 0, 0, 0 };
    AddObject(L"Zahn <oben> & \u00e4", 0x100)->SetOcclusionStatistics(counts, areas);
    struct Row {
        const char* file;
        const char* doctype;
    };
    const Row rows[] = {
        { "case.xml", "case.xml" },
        { "my case.xml", "my_case.xml" },
        { "2025 case.xml", "_2025_case.xml" },
        { "Zahn\u00e4rzte (1).xml", "Zahn\u00e4rzte__1_.xml" },
        { ".hidden.xml", "_.hidden.xml" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        const QString path = m_dir.FilePath(QString::fromUtf8(row.file));
        ASSERT_TRUE(Run(path));
        EXPECT_EQ(ZelkTest::XmlLintErrors(path), QString());
        const QString text = ReadText(path);
        const Parsed parsed = Parse(text);
        ASSERT_TRUE(parsed.ok) << parsed.error.toStdString();
        EXPECT_EQ(parsed.doctype, QString::fromUtf8(row.doctype));
        // Only the document type is altered; the File attribute keeps the real file name.
        EXPECT_EQ(parsed.root.Child("Model").At("File"), QString::fromUtf8(row.file));
        EXPECT_TRUE(text.contains(QStringLiteral("Area=\"5123.46\""))) << "no group separator";
    }
}

TEST_F(GeometryJobXmlExportTest, UnwritableFolderFailsAndKeepsTheOldFile)
{
    // The file is written before the folder is locked, so there is old content that a failed
    // export could damage.
    const QString path = m_dir.WriteFile(QStringLiteral("locked/case.xml"), "old");
    ZelkTest::LockedFolder lock(m_dir.FilePath(QStringLiteral("locked")));
    // Locking may have no effect, for example for a user with full rights. The export would then
    // succeed, so the test is skipped instead of failing.
    if (!lock.IsLocked())
        GTEST_SKIP() << "the folder cannot be locked here";
    EXPECT_FALSE(Run(path));
    // A failed export must leave the earlier file whole, neither emptied nor half written.
    EXPECT_EQ(ReadText(path), QStringLiteral("old"));
    // A missing folder is a failure too; the export does not create it.
    EXPECT_FALSE(Run(m_dir.FilePath(QStringLiteral("no/such/folder/case.xml"))));
}

TEST_F(GeometryJobXmlExportTest, SecondExportReplacesTheFirstAndProgressEndsFull)
{
    struct Recording : Zelk::Utils::Progress {
        void SetRange(int minimum, int maximum) override { Progress::SetRange(minimum, maximum); }
        void SetValue(int value) override
        {
            // Passed on to the base class as well, because GetValue at the end of the test reads
            // the value kept there.
            Progress::SetValue(value);
            values.push_back(value);
        }
        std::vector<int> values;
    } progress;
    // Far longer than the export of an empty scene, so old bytes left behind would show after the
    // closing tag.
    const QString path = m_dir.WriteFile(QStringLiteral("case.xml"), QByteArray(100000, 'x'));
    ASSERT_TRUE(Run(path, &progress));
    EXPECT_TRUE(ReadText(path).endsWith(QStringLiteral("</Measurements>\n")));
    EXPECT_EQ(ZelkTest::XmlLintErrors(path), QString());
    ASSERT_FALSE(progress.values.empty());
    EXPECT_EQ(progress.values.front(), 0);
    EXPECT_EQ(progress.values.back(), 100);
    EXPECT_EQ(progress.GetValue(), 100);
}

// The runner's worker reads the scene while this thread reads it too, as the views do while they
// paint: nothing is written on either side, which a race checker can confirm.
TEST_F(GeometryJobXmlExportTest, RunOnAWorkerOnlyReadsTheScene)
{
    // Stands in for the main window's runner: the stored job goes to a worker while this thread
    // keeps reading the scene through a const reference. Run returns only once the worker has been
    // joined.
    struct ThreadRunner : Zelk::Utils::Progress {
        explicit ThreadRunner(const Geometry& scene) : scene(scene) { }
        void SetRange(int minimum, int maximum) override { Progress::SetRange(minimum, maximum); }
        void SetValue(int value) override { Progress::SetValue(value); }
        void Run(const std::wstring&) override
        {
            std::atomic<bool> done { false };
            std::thread worker([&]() {
                // The flag is set after the job has finished, so the loop below goes on reading
                // for the whole export.
                RunStoredJob();
                done = true;
            });
            while (!done) {
                // What the views read while they paint.
                for (const Zelk::Measurements::Analyse* analyse : scene.GetAnalyses())
                    reads += analyse->GetName().size();
                // Goes through the table itself, since asking for a measurement by id could add an
                // entry and so write to the scene.
                for (const auto& entry : scene.GetToothMeasurements())
                    reads += entry.second->IsComplete() ? 1 : 0;
                for (int i = 0; i < 32; ++i)
                    if (const auto* bracket = scene.GetToothBracket(i))
                        reads += bracket->GetDistanceToEdge() > 0.0f ? 1 : 0;
            }
            // Needed even though done is set: destroying a thread that has not been joined ends
            // the program.
            worker.join();
        }
        const Geometry& scene;
        // Touched by this thread only, so it needs no lock. Adding up what was read gives the
        // reads a use.
        std::size_t reads = 0;
    };
    for (unsigned id : { 0u, 1u, 8u, 9u, 16u })
        Measure(m_scene, id, 8.0f);
    BracketFixtures::AddTooth(m_scene, 8);
    // A library other than -1 makes the bracket count as placed, so the worker writes its full
    // entry.
    BracketFixtures::AddBracket(m_scene, 8)->GetSettings().library = 1;
    const std::size_t tableSize = m_scene.GetToothMeasurements().size();
    ThreadRunner runner(m_scene);
    const QString path = m_dir.FilePath(QStringLiteral("threaded.xml"));
    // Has to happen on this thread and before the job starts, because it changes the scene; from
    // then on both threads only read it.
    GeometryJobXmlExport::Prepare(m_scene, true);
    GeometryJobXmlExport job(&m_scene);
    job.SetFilePath(path.toStdWString());
    job.Run(&runner, L"Generating XML...");
    EXPECT_TRUE(job.GetResult());
    EXPECT_EQ(ZelkTest::XmlLintErrors(path), QString());
    EXPECT_EQ(m_scene.GetToothMeasurements().size(), tableSize);
    EXPECT_EQ(runner.GetValue(), 100);
}

// The occlusion map is made here, on this thread, without the scene's runner, and its statistics
// are what the export writes.
TEST_F(GeometryJobXmlExportTest, OcclusionStepMakesTheStatisticsInline)
{
    struct CountingRunner : Zelk::Utils::Progress {
        void SetRange(int minimum, int maximum) override { Progress::SetRange(minimum, maximum); }
        void SetValue(int value) override { Progress::SetValue(value); }
        void Run(const std::wstring& label) override
        {
            // Counts the jobs handed to this runner and then runs them as usual, so a wrongly used
            // runner shows in the number and not as a missing map.
            ++runs;
            Progress::Run(label);
        }
        int runs = 0;
    } runner;
    GeometryObject* upper = AddObject(L"Upper", 0);
    GeometryObject* lower = AddObject(L"Lower", 0x10000);
    // The squares lie over each other with a gap of 0.3, which falls into band 2, from 0.20 to
    // 0.40.
    SceneFixtures::FillSquare(*upper, 1.0f, 0, 0, 0.3f);
    SceneFixtures::FillSquare(*lower, 1.0f, 0, 0, 0);
    for (unsigned i = 0; i < 4; ++i) {
        // The normals are turned towards each other, the upper one down and the lower one up, so
        // that the surfaces face one another.
        upper->GetVertices()[i].normal = Zelk::Math::Vector(0, 0, -1);
        lower->GetVertices()[i].normal = Zelk::Math::Vector(0, 0, 1);
    }
    EXPECT_TRUE(Export().Child("Occlusion").children.empty()) << "no map yet";
    m_scene.SetProgress(&runner);
    GeometryJobXmlExport::Prepare(m_scene, true);
    // The map must not go through the scene's runner, yet the runner has to be in place again
    // afterwards.
    EXPECT_EQ(runner.runs, 0);
    EXPECT_EQ(m_scene.GetProgress(), &runner);
    // The runner is a local and is destroyed before m_scene, so the scene must not keep a pointer
    // to it.
    m_scene.SetProgress(nullptr);

    const Node occlusion = Export().Child("Occlusion");
    ASSERT_EQ(occlusion.children.size(), 2u);
    for (const Node& object : occlusion.children) {
        SCOPED_TRACE(object.At("Name").toStdString());
        ASSERT_EQ(object.children.size(), 9u);
        EXPECT_EQ(object.children[2].At("From"), QStringLiteral("0.20"));
        // All four corners of each square are 0.3 away from the other one, so the whole count is
        // in this band for both objects.
        EXPECT_EQ(object.children[2].At("Count"), QStringLiteral("4"));
        EXPECT_EQ(object.children[2].At("Area"), QStringLiteral("4.00"));
    }
}
