/*
 * Drives macro programs, which are named lists of measurement items that each store a view,
 * through the GMP functions: editing, running, exporting and importing them. The list keeps a
 * current program and a current item, and most calls act on these, so the tests often set them by
 * hand first. Describe turns the whole list into text, and comparing that text before and after
 * shows whether undo or a refused import left everything as it was. The undo history and the
 * locale are shared by the whole process, so the fixture resets both.
 */
#include "../geometry/SceneFixtures.h"
#include "support/LogCapture.h"

#include "support/ReadFile.h"
#include "support/TempDir.h"
#include "support/SceneParameters.h"
#include "zelk/geometry/GeometryMacroPrograms.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/measurements/AngleMeasurement.h"
#include "zelk/measurements/MacroProgramFile.h"
#include "zelk/measurements/MacroPrograms.h"
#include "zelk/measurements/PointToPointMeasurement.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

using Zelk::Geometry::PickTool;

using namespace SceneFixtures;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;
using namespace Zelk::Measurements;
using ZelkTest::ReadAll;
namespace GMP = Zelk::Geometry::GeometryMacroPrograms;

namespace {

constexpr int kUpperJaw = 0;

GeometryObjectPoint At(float x, float y, float z)
{
    GeometryObjectPoint g(x, y, z);
    g.objectType = kUpperJaw;
    return g;
}

// What undo must bring back of the list: names, item names and types, view states, indices.
std::string Describe(const MacroPrograms& macros)
{
    // Starts with the two indices, as in "0/2". The export test cuts off the first four characters
    // to compare programs without them, which works while both indices have one digit.
    std::string text = std::to_string(macros.currentProgram) + "/" + std::to_string(macros.currentItem);
    for (const MacroProgram& program : macros.programs) {
        text += " [" + QString::fromStdWString(program.name).toStdString();
        for (const MacroProgramItem& item : program.items) {
            text += " " + QString::fromStdWString(item.measurement->GetName()).toStdString() + ":"
                + std::to_string(MacroPrograms::GetMeasurementType(item.measurement.get()));
            // QString::number ignores the default locale, so the text is the same under the German
            // one. Three decimals match the precision of the exported file.
            for (float v : { item.rotate[0], item.rotate[1], item.rotate[2], item.translation[0], item.translation[1],
                     item.translation[2], item.scale })
                text += "," + QString::number(double(v), 'f', 3).toStdString();
            text += item.maxilla ? "Y" : "N";
            text += item.mandible ? "Y" : "N";
        }
        text += "]";
    }
    return text;
}

class MacroProgramsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        AddObject(m_scene, kUpperJaw);
    }
    void TearDown() override
    {
        HistoryManager::Instance().Clear();
        // One test switches both locales to decimal commas. Resetting them here rather than at the
        // end of that test also covers the case where a failed ASSERT leaves it early.
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_NUMERIC, "C");
    }
    MacroPrograms& Macros() { return MeasuringOf(m_scene).GetMacroPrograms(); }
    int Steps() const { return HistoryManager::Instance().GetUndoCount(); }
    void AddPrograms(int count)
    {
        // Each program is added empty, as an undo step of its own, and becomes the current one;
        // after AddPrograms(2), items go to program 1.
        for (int i = 0; i < count; ++i)
            GMP::AddMacroProgram(m_scene, L"P" + std::to_wstring(i));
    }

    Zelk::Geometry::OwnedScene m_sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& m_scene = *m_sceneOwner;
    ZelkTest::TempDir m_dir;
};

} // namespace

TEST_F(MacroProgramsTest, AddingAndRemovingProgramsIsUndoneWithTheIndices)
{
    GMP::AddMacroProgramItem(m_scene, L"orphan", 1);
    EXPECT_EQ(Steps(), 0) << "no program, no item, no step";

    AddPrograms(3);
    // Set by hand, and item 5 does not even exist in the empty programs. Undo must therefore
    // restore the indices exactly as they were and not work them out anew.
    Macros().currentProgram = 1;
    Macros().currentItem = 5;
    const std::string three = Describe(Macros());
    GMP::AddMacroProgram(m_scene, L"Fourth");
    EXPECT_EQ(Macros().currentProgram, 3u);
    EXPECT_EQ(Macros().currentItem, 0u);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Describe(Macros()), three);
    HistoryManager::Instance().Redo();

    // Removal takes the current program, here the one at index 2, so the fourth slides down from
    // index 3. Undo has to insert the program in the middle again, not append it.
    Macros().currentProgram = 2;
    const std::string four = Describe(Macros());
    GMP::RemoveMacroProgram(m_scene);
    ASSERT_EQ(Macros().programs.size(), 3u);
    EXPECT_EQ(Macros().programs[2].name, L"Fourth");
    EXPECT_EQ(Macros().currentProgram, 0u);
    EXPECT_EQ(Macros().currentItem, 0u);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Describe(Macros()), four) << "back at index 2, indices restored";
}

TEST_F(MacroProgramsTest, ItemsTakeTheViewAndChangeTypeWithUndo)
{
    AddPrograms(1);
    // Shows only the upper jaw, so the items added next must store the lower one as off.
    ArchesOf(m_scene).SetJawsVisibility(true, false);
    GMP::AddMacroProgramItem(m_scene, L"first", 0);
    GMP::AddMacroProgramItem(m_scene, L"seven", 7);
    ASSERT_EQ(Macros().programs[0].items.size(), 2u);
    EXPECT_EQ(Macros().currentItem, 1u);
    EXPECT_FALSE(Macros().programs[0].items[0].mandible) << "the jaws as shown";
    EXPECT_EQ(GMP::GetCurrentMacroMeasurementType(m_scene), 0) << "an unknown code is point to point";
    // Adding an item also switches picking over to its points, which is why AddPoint works below
    // without choosing a tool.
    EXPECT_EQ(PickingOf(m_scene).GetPickTool(), PickTool::MacroMeasurementPoint);

    // The same type only renames; the points stay.
    ASSERT_TRUE(GMP::AddPoint(m_scene, At(1, 2, 3)));
    GMP::UpdateMacroProgramItemNameAndType(m_scene, L"renamed", 0);
    // Kept to compare pointers later: undo must bring back this very measurement, with its point,
    // and not a new one that looks the same.
    auto measurement = GMP::GetCurrentMacroMeasurement(m_scene);
    EXPECT_EQ(measurement->GetName(), L"renamed");
    EXPECT_TRUE(measurement->GetPoints()[0].defined);

    // Another type: a new empty measurement; undo brings the old one with its point.
    GMP::UpdateMacroProgramItemNameAndType(m_scene, L"angle", 1);
    EXPECT_EQ(GMP::GetCurrentMacroMeasurementType(m_scene), 1);
    EXPECT_FALSE(GMP::GetCurrentMacroMeasurement(m_scene)->GetPoints()[0].defined);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(GMP::GetCurrentMacroMeasurement(m_scene), measurement);
    EXPECT_TRUE(measurement->GetPoints()[0].defined);

    const std::string before = Describe(Macros());
    // Removes the current item, which is the second one.
    GMP::RemoveMacroProgramItem(m_scene);
    EXPECT_EQ(Macros().programs[0].items.size(), 1u);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Describe(Macros()), before);
    EXPECT_EQ(GMP::GetCurrentMacroMeasurement(m_scene), measurement);
}

TEST_F(MacroProgramsTest, RunningAProgramIsOneStep)
{
    // Leaves program 1 current, so both items below go there and program 0 stays empty.
    AddPrograms(2);
    GMP::AddMacroProgramItem(m_scene, L"angle", 1);
    GMP::AddMacroProgramItem(m_scene, L"distance", 0);
    // Adding the items switched the pick tool on. Putting it back to None lets the test see that
    // the run turns it on and that undo turns it off.
    SceneTest::ArrangePickTool(m_scene, PickTool::None);
    Macros().currentProgram = 0;
    const int steps = Steps();
    GMP::DoMacroProgramItem(m_scene, 0);
    EXPECT_EQ(Steps(), steps) << "program 0 has no items";
    // Valid indices are 0 and 1, so 2 is just past the end.
    GMP::SelectMacroProgram(m_scene, 2);
    EXPECT_EQ(Steps(), steps) << "no such program";

    // Selecting a program starts it: the program, its first item and the pick tool change together
    // in one step.
    GMP::SelectMacroProgram(m_scene, 1);
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(Macros().currentProgram, 1u);
    EXPECT_EQ(Macros().currentItem, 0u);
    EXPECT_EQ(PickingOf(m_scene).GetPickTool(), PickTool::MacroMeasurementPoint);
    // The run's measurements take the picks; each point is a step of its own.
    const Point points[3] = { Point(5, 0, 0), Point(0, 0, 0), Point(0, 4, 0) };
    for (const Point& p : points)
        EXPECT_TRUE(GMP::AddPoint(m_scene, At(p.x, p.y, p.z)));
    // One step for the run and three for the points of the angle.
    EXPECT_EQ(Steps(), steps + 4);
    EXPECT_TRUE(GMP::GetCurrentMacroMeasurement(m_scene)->IsComplete());
    // Moving on to another item is a step too. It is taken back first by the single undo, and the
    // four undos in the loop then cover the three points and the run.
    GMP::DoMacroProgramItem(m_scene, 1);
    EXPECT_EQ(Macros().currentItem, 1u);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Macros().currentItem, 0u);
    for (int i = 0; i < 4; ++i)
        HistoryManager::Instance().Undo();
    EXPECT_EQ(Macros().currentProgram, 0u) << "one undo takes back the whole run";
    EXPECT_EQ(PickingOf(m_scene).GetPickTool(), PickTool::None);
}

TEST_F(MacroProgramsTest, ExportUnderACommaLocaleReadsBackEqual)
{
    // The locale a German desktop gives: numbers the locale formats get a comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // If the system does not have this locale, setlocale changes nothing, and the comma then comes
    // from the QLocale default alone.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    GMP::AddMacroProgram(m_scene, L"Überbiss und Winkel");
    // Each row holds the scale, three rotations and three translations. No value needs more than
    // three decimals, so rounding in the file cannot make the comparison fail.
    const float values[3][7] = { { 1.5f, 10, 0, 0, 0, 0, 0 }, { 0.75f, -12.25f, 33.5f, 180, 1.125f, -2.5f, 0.004f },
        { 2, 0, 0, 0, 0, 0, 0 } };
    for (int i = 0; i < 3; ++i) {
        // Gives the items types 1, 2 and 3, so more than one kind of measurement goes through the
        // file.
        GMP::AddMacroProgramItem(m_scene, L"item " + std::to_wstring(i), i + 1);
        MacroProgramItem& item = Macros().programs[0].items[static_cast<std::size_t>(i)];
        item.scale = values[i][0];
        for (int k = 0; k < 3; ++k) {
            item.rotate[k] = values[i][1 + k];
            item.translation[k] = values[i][4 + k];
        }
        // The first item shows both jaws, the second only the lower and the third only the upper,
        // so swapped or lost flags would be noticed.
        item.maxilla = i != 1;
        item.mandible = i != 2;
    }
    const QString path = m_dir.FilePath("macro.xml");
    ASSERT_TRUE(GMP::ExportMacroProgram(m_scene, path));
    const QByteArray bytes = ReadAll(path);
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Macro "));
    // Numbers are written with a point and exactly three decimals, whatever the locale; the check
    // for "1,500" below guards the same rule from the other side.
    EXPECT_TRUE(bytes.contains("Scale=\"1.500\"")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("Application=\"Zelk\""));
    EXPECT_FALSE(bytes.contains("1,500"));

    // xmllint, a parser of its own, must take the file.
    const QString xmllint = QStandardPaths::findExecutable("xmllint");
    ASSERT_FALSE(xmllint.isEmpty()) << "xmllint (libxml2-utils) is needed";
    QProcess lint;
    lint.start(xmllint, { "--noout", path });
    ASSERT_TRUE(lint.waitForFinished(30000));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();

    // At this point the text begins with "0/2 ", and the four characters dropped are those indices
    // and the space.
    const std::string exported = Describe(Macros()).substr(4);
    ASSERT_TRUE(GMP::ImportMacroProgram(m_scene, path));
    ASSERT_EQ(Macros().programs.size(), 2u);
    EXPECT_EQ(Macros().currentProgram, 1u);
    EXPECT_EQ(Macros().currentItem, 2u);
    // The imported program is put alone into a fresh list, since describing the full list would
    // print the original program as well.
    MacroPrograms copy;
    copy.programs.push_back(Macros().programs[1]);
    EXPECT_EQ(Describe(copy).substr(4), exported);
}

TEST_F(MacroProgramsTest, ImportAppendsAllProgramsAsOneStep)
{
    AddPrograms(1);
    // The first item has every attribute but Type, and the Other element is of an unknown kind;
    // neither may stop the rest from loading. Program B uses numbers without fixed decimals and
    // one with a decimal comma.
    const QString path = m_dir.WriteFile("two.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Macro Time=\"10:00:00\" Date=\"2026.01.02\" Application=\"Zelk\">\n"
        " <MacroProgram Name=\"A\">\n"
        "  <MacroProgramItem Name=\"no type\" Scale=\"1.000\" RotateX=\"0.000\" RotateY=\"0.000\" RotateZ=\"0.000\""
        " TranslationX=\"0.000\" TranslationY=\"0.000\" TranslationZ=\"0.000\" Maxilla=\"Y\" Mandible=\"Y\"/>\n"
        " </MacroProgram>\n"
        " <Other Name=\"x\"/>\n"
        " <MacroProgram Name=\"B\">\n"
        "  <MacroProgramItem Name=\"ob\" Scale=\"0.5\" RotateX=\"1\" RotateY=\"2\" RotateZ=\"3\" TranslationX=\"4\""
        " TranslationY=\"5\" TranslationZ=\"6,5\" Maxilla=\"N\" Mandible=\"Y\" Type=\"3\"/>\n"
        " </MacroProgram>\n"
        "</Macro>\n");
    ZelkTest::LogFileCapture log;
    const std::string before = Describe(Macros());
    ASSERT_TRUE(GMP::ImportMacroProgram(m_scene, path));
    EXPECT_NE(log.Read().find("1 item(s) without all attributes left out"), std::string::npos);
    // The program that was there before, then A and B, appended in file order.
    ASSERT_EQ(Macros().programs.size(), 3u);
    EXPECT_TRUE(Macros().programs[1].items.empty()) << "the item without a type is left out, its program kept";
    EXPECT_EQ(Macros().currentProgram, 2u);
    EXPECT_EQ(Macros().currentItem, 0u);
    const MacroProgramItem& ob = Macros().programs[2].items[0];
    EXPECT_EQ(MacroPrograms::GetMeasurementType(ob.measurement.get()), 3);
    EXPECT_FLOAT_EQ(ob.translation[2], 6.5f) << "an old comma file still reads";
    EXPECT_FALSE(ob.maxilla);
    // A single undo removes both imported programs and restores the indices.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Describe(Macros()), before);
}

TEST_F(MacroProgramsTest, ImportReadsTheThousandthsLayout)
{
    // Numbers in this layout are thousandths: a scale of 1500 means 1.5, and a translation of
    // -2000 means -2. The view is given by child elements and a 4 by 4 matrix instead of
    // attributes.
    const QString path = m_dir.WriteFile("old.xml",
        "<MeasurementsPrograms>\n"
        " <Program Name=\"Old\">\n"
        "  <Item Name=\"width\" Maxilla=\"true\" Mandible=\"false\">\n"
        "   <Scale X=\"1500\"/>\n"
        "   <Translate X=\"-2000\" Y=\"0\" Z=\"500\"/>\n"
        "   <RMatrix m00=\"1000\" m01=\"0\" m02=\"0\" m03=\"0\" m04=\"0\" m05=\"1000\" m06=\"0\" m07=\"0\" m08=\"0\""
        " m09=\"0\" m10=\"1000\" m11=\"0\" m12=\"0\" m13=\"0\" m14=\"0\" m15=\"1000\"/>\n"
        "  </Item>\n"
        "  <Item Name=\"bare\"/>\n"
        " </Program>\n"
        "</MeasurementsPrograms>\n");
    ASSERT_TRUE(GMP::ImportMacroProgram(m_scene, path));
    ASSERT_EQ(Macros().programs.size(), 1u);
    const auto& items = Macros().programs[0].items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FLOAT_EQ(items[0].scale, 1.5f);
    EXPECT_FLOAT_EQ(items[0].translation[0], -2.0f);
    EXPECT_FLOAT_EQ(items[0].translation[2], 0.5f);
    EXPECT_NEAR(items[0].rotate[0], 0.0f, 1e-4f);
    EXPECT_NEAR(items[0].rotate[1], 0.0f, 1e-4f);
    // The matrix has 1000 at m00, m05, m10 and m15, which is the identity, yet it reads as a turn
    // of -90 about the third axis. Angles from this layout therefore carry a quarter turn.
    EXPECT_NEAR(items[0].rotate[2], -90.0f, 1e-4f);
    // The jaw flags are spelled true and false here, not Y and N.
    EXPECT_TRUE(items[0].maxilla);
    EXPECT_FALSE(items[0].mandible);
    // Items of this layout carry no type and become type 0, whereas the other layout leaves out an
    // item without one.
    EXPECT_EQ(MacroPrograms::GetMeasurementType(items[0].measurement.get()), 0);
    EXPECT_FLOAT_EQ(items[1].scale, 1.0f) << "an item without children keeps the start view";
    // A missing jaw flag reads as off.
    EXPECT_FALSE(items[1].maxilla);
}

TEST_F(MacroProgramsTest, BadFilesAreRefusedAndLoseNothing)
{
    AddPrograms(2);
    GMP::AddMacroProgramItem(m_scene, L"kept", 2);
    const QString good = m_dir.FilePath("good.xml");
    ASSERT_TRUE(GMP::ExportMacroProgram(m_scene, good));
    // Serves twice: the truncated cases are cut from these bytes, and the last check compares the
    // file with them.
    const QByteArray bytes = ReadAll(good);
    const std::string before = Describe(Macros());
    const int steps = Steps();

    struct Case {
        const char* name;
        QByteArray content;
        const char* logged;
    };
    // The XML declaration and its line break take 39 bytes, so a cut at 20 falls inside it and one
    // at 60 falls 21 bytes into the Macro element. Taking 5 bytes off the end breaks the closing
    // tag. The Settings case is well-formed and even contains a MacroProgram, but its root is not
    // one the import accepts.
    const Case cases[] = {
        { "empty", QByteArray(), "not readable XML" },
        { "cut in the declaration", bytes.left(20), "not readable XML" },
        { "cut in the first element", bytes.left(60), "not readable XML" },
        { "cut before the end", bytes.left(bytes.size() - 5), "not readable XML" },
        { "another root", "<Settings><MacroProgram Name=\"x\"/></Settings>", "no macro programs" },
        { "not XML at all", "\x89PNG\r\n\x1a\n", "not readable XML" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so a message logged by an earlier case cannot satisfy the
        // check.
        ZelkTest::LogFileCapture log;
        const QString path = m_dir.WriteFile("bad.xml", c.content);
        EXPECT_FALSE(GMP::ImportMacroProgram(m_scene, path));
        EXPECT_NE(log.Read().find(c.logged), std::string::npos) << log.Read();
        // A refused import must leave the list, the indices and the undo history untouched, even
        // where the file was readable up to the cut.
        EXPECT_EQ(Describe(Macros()), before);
        EXPECT_EQ(Steps(), steps);
    }
    {
        ZelkTest::LogFileCapture log;
        EXPECT_FALSE(GMP::ImportMacroProgram(m_scene, m_dir.FilePath("missing.xml")));
        EXPECT_NE(log.Read().find("MacroPrograms::ImportMacroProgram"), std::string::npos);
    }

    // Exports: without a current program nothing is written; a folder that is not there fails.
    Macros().currentProgram = 9;
    EXPECT_FALSE(GMP::ExportMacroProgram(m_scene, m_dir.FilePath("none.xml")));
    // The refusal comes before the file is created, so not even an empty one is left behind.
    EXPECT_FALSE(QFile::exists(m_dir.FilePath("none.xml")));
    // Back to a program that exists, so the next export can fail only because of the folder.
    Macros().currentProgram = 1;
    ZelkTest::LogFileCapture log;
    EXPECT_FALSE(GMP::ExportMacroProgram(m_scene, m_dir.FilePath("no/such/folder/x.xml")));
    EXPECT_NE(log.Read().find("MacroPrograms::ExportMacroProgram"), std::string::npos);
    // None of the refused imports and exports touched the file written at the start.
    EXPECT_EQ(ReadAll(good), bytes);
}
