/*
 * Loads analysis definitions from XML and checks the records, the return value and the log. The
 * fixture writes XML text to a numbered file in a temporary folder and points the log there, so a
 * test can read back what the loader reported. Three outcomes are kept apart: a good document
 * replaces the records, one with invalid elements also fills them but returns false, and an
 * unreadable or malformed one returns false and leaves the analysis as it was. Later tests cover
 * list edits, computed measures and extreme input.
 */
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/utils/Log.h"

#include "DefinitionReaderFuzzTarget.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"


#include <gtest/gtest.h>

#include <string>

using Zelk::Cephalometry::Cephalometry;
using Zelk::Cephalometry::CephalometryFunction;
using Zelk::Cephalometry::CephalometryLine;
using Zelk::Cephalometry::CephalometryPoint;

namespace {

// Sends the log into the test's folder and reads back what was written.
class CephalometryDefinitionTest : public testing::Test {
protected:
    // The old prefix is kept because the setting is global: without the restore in TearDown, later
    // tests would go on logging into this test's folder.
    void SetUp() override
    {
        m_previousPrefix = Zelk::Utils::GetLogFilePrefix();
        Zelk::Utils::SetLogFilePrefix((m_dir.Path() + QStringLiteral("/log")).toStdWString());
    }
    void TearDown() override { Zelk::Utils::SetLogFilePrefix(m_previousPrefix); }

    // The counter goes up before it is used, so the first call gives definition1.xml and the next
    // definition2.xml. No document overwrites an earlier one, and a path found in the log points
    // to one document.
    std::wstring Write(const char* xml)
    {
        return m_dir.WriteFile(QStringLiteral("definition%1.xml").arg(++m_files), QByteArray(xml)).toStdWString();
    }
    // Asks for the file name at the time of the call, because it depends on the prefix set in
    // SetUp.
    QString Log() const
    {
        return ZelkTest::ReadText(QString::fromStdWString(Zelk::Utils::GetLogFileName()));
    }

    ZelkTest::TempDir m_dir;
    std::wstring m_previousPrefix;
    int m_files = 0;
};

// What the wizard writes: every attribute but ToothPoint, one blank of indent per level.
const char* const kWizardDefinition = R"(<?xml version="1.0" encoding="UTF-8"?>
<Cephalometry Name="Lateral" UseR="1">
 <Points>
  <Point ID="0" Name="Sella" Sign="S" Desc="centre of the sella" HelpPictureID="0" PictureX="120" PictureY="85" Function="0" Arg1="-1" Arg2="-1" Arg3="0" ColorR="0" ColorG="255" ColorB="0" ShowIt="1"/>
  <Point ID="1" Name="Nasion" Sign="N" Desc="" HelpPictureID="1" PictureX="300" PictureY="60" Function="0" Arg1="-1" Arg2="-1" Arg3="0" ColorR="10" ColorG="20" ColorB="30" ShowIt="1"/>
  <Point ID="2" Name="Turned" Sign="T" Desc="" HelpPictureID="0" PictureX="0" PictureY="0" Function="4" Arg1="0" Arg2="1" Arg3="12.5" ColorR="255" ColorG="0" ColorB="0" ShowIt="0"/>
 </Points>
 <Lines>
  <Line ID="0" Name="Sella-Nasion" Sign="SN" P1="0" P2="1" ColorR="0" ColorG="0" ColorB="255" Pararel="2" EndFirst="1" EndSecond="0" ShowIt="1"/>
 </Lines>
 <Functions>
  <Function ID="0" Name="S-N" Sign="SN" Task="1" Exp="71.5" Dev="3.25" ARG1="0" ARG2="1" ARG3="-1" ARG4="-1" Angle="0"/>
  <Function ID="1" Name="Angle" Sign="a" Task="4" Exp="82" Dev="1e-05" ARG1="0" ARG2="1" ARG3="2" ARG4="-1" Angle="1"/>
 </Functions>
</Cephalometry>
)";

} // namespace

TEST_F(CephalometryDefinitionTest, WizardDefinitionReadsBackWithEqualRecords)
{
    Cephalometry analysis;
    ASSERT_TRUE(analysis.LoadDefinition(Write(kWizardDefinition))) << Log().toStdString();
    EXPECT_EQ(analysis.GetName(), L"Lateral");
    EXPECT_TRUE(analysis.GetUseR());
    // Size checks are ASSERTs because the lines after them index into the lists; a short list
    // would otherwise be read past its end.
    ASSERT_EQ(analysis.GetPoints().size(), 3u);
    const CephalometryPoint& sella = analysis.GetPoints()[0];
    EXPECT_EQ(sella.name, L"Sella");
    EXPECT_EQ(sella.sign, L"S");
    EXPECT_EQ(sella.description, L"centre of the sella");
    EXPECT_EQ(sella.pictureX, 120);
    EXPECT_EQ(sella.pictureY, 85);
    const CephalometryPoint& nasion = analysis.GetPoints()[1];
    EXPECT_EQ(nasion.helpPictureId, 1);
    EXPECT_EQ(nasion.colour[0], 10);
    EXPECT_EQ(nasion.colour[2], 30);
    const CephalometryPoint& turned = analysis.GetPoints()[2];
    EXPECT_EQ(turned.id, 2);
    EXPECT_EQ(turned.function, 4);
    EXPECT_EQ(turned.arguments[0], 0);
    EXPECT_EQ(turned.arguments[1], 1);
    EXPECT_FLOAT_EQ(turned.argument3, 12.5f);
    EXPECT_FALSE(turned.shown);
    // The document has no ToothPoint attribute, so the flag falls back to false. Whether a point
    // is placed belongs to a tracing and not to the definition, so loading leaves that false too.
    for (const CephalometryPoint& point : analysis.GetPoints()) {
        EXPECT_FALSE(point.toothPoint);
        EXPECT_FALSE(point.placed);
    }
    ASSERT_EQ(analysis.GetLines().size(), 1u);
    const CephalometryLine& line = analysis.GetLines()[0];
    EXPECT_EQ(line.sign, L"SN");
    EXPECT_EQ(line.firstPointId, 0);
    EXPECT_EQ(line.secondPointId, 1);
    // The attribute is spelled Pararel in the document, and the reader has to look for that
    // spelling.
    EXPECT_EQ(line.parallel, 2);
    EXPECT_TRUE(line.endFirst);
    EXPECT_FALSE(line.endSecond);
    EXPECT_TRUE(line.shown);
    ASSERT_EQ(analysis.GetFunctions().size(), 2u);
    const CephalometryFunction& angle = analysis.GetFunctions()[1];
    EXPECT_EQ(angle.task, 4);
    EXPECT_FLOAT_EQ(angle.expected, 82.0f);
    // Dev is written as 1e-05, so the number reader has to accept an exponent.
    EXPECT_FLOAT_EQ(angle.deviation, 1e-5f);
    EXPECT_EQ(angle.arguments[2], 2);
    EXPECT_EQ(angle.arguments[3], -1);
    EXPECT_TRUE(angle.angle);
    EXPECT_FALSE(analysis.GetFunctions()[0].angle);
    EXPECT_FLOAT_EQ(analysis.GetFunctions()[0].expected, 71.5f);
    EXPECT_EQ(analysis.GetHelpPictures().size(), 4u);
}

TEST_F(CephalometryDefinitionTest, ElementsAndValuesAreReadAsTheFormatSays)
{
    // The root is called Analysis here and the functions come before the points: neither the
    // root's name nor the order of the sections matters. The Label element and the XML comment
    // between the points are passed over without ending the list.
    Cephalometry analysis;
    // Set beforehand, so that a load without a Name attribute can be seen to leave the old name
    // alone.
    analysis.SetName(L"kept");
    ASSERT_TRUE(analysis.LoadDefinition(Write(R"(<Analysis UseR="01">
 <Functions><Function Task="8" ARG1="0" ARG2="1" ARG3="2" ARG4="3"/></Functions>
 <Points>
  <Point ID="0" ShowIt="01"/>
  <!-- a comment between points -->
  <Label ID="9"/>
  <Point ID="1" ShowIt="0"/>
 </Points>
 <Lines><Line ShowIt="01" EndFirst="true" EndSecond="1"/></Lines>
</Analysis>)")));
    EXPECT_EQ(analysis.GetName(), L"kept") << "no Name attribute";
    EXPECT_FALSE(analysis.GetUseR()) << "only the text 1 sets it";
    ASSERT_EQ(analysis.GetPoints().size(), 2u);
    EXPECT_EQ(analysis.GetPoints()[1].id, 1);
    // The text 01 tells the two kinds of flag apart: read as a number it is 1 and the point is
    // shown, but compared as text it differs from 1 and the line below is not shown.
    EXPECT_TRUE(analysis.GetPoints()[0].shown) << "an int flag on a point";
    EXPECT_FALSE(analysis.GetPoints()[1].shown);
    const CephalometryPoint& defaults = analysis.GetPoints()[0];
    // Function is absent here, so 0 is assumed, and Arg1 and Arg2 may be missing as well. A
    // written Function="0" does need both, as the first row of the next test shows.
    EXPECT_EQ(defaults.function, 0);
    EXPECT_EQ(defaults.arguments[0], -1);
    EXPECT_EQ(defaults.colour[1], 255);
    ASSERT_EQ(analysis.GetLines().size(), 1u);
    const CephalometryLine& line = analysis.GetLines()[0];
    EXPECT_FALSE(line.shown) << "a text flag on a line";
    // The word true is not the text 1, so EndFirst stays unset.
    EXPECT_FALSE(line.endFirst);
    EXPECT_TRUE(line.endSecond);
    EXPECT_EQ(line.firstPointId, -1);
    EXPECT_EQ(line.colour[2], 255);
    ASSERT_EQ(analysis.GetFunctions().size(), 1u);
    EXPECT_FALSE(analysis.GetFunctions()[0].angle);
    EXPECT_FLOAT_EQ(analysis.GetFunctions()[0].expected, 0.0f);
}

TEST_F(CephalometryDefinitionTest, InvalidElementsAreLoadedReportedAndRefused)
{
    // The two counts are the records still present after a refused load. The logged text is the
    // part of the message to look for, with %1 where the path of the file belongs.
    struct Row {
        const char* name;
        const char* xml;
        std::size_t points;
        std::size_t functions;
        const char* logged; // empty: nothing logged
    };
    // What is required depends on the task: 4 needs ARG3 and Angle, 2 needs Sign. The newline
    // after Task in the second row shows that the list of missing attributes ends there, and an
    // absent Name or ID is printed as unknown. In the last two rows record 0 has 0 among its own
    // arguments, the shortest possible loop.
    const Row rows[] = {
        { "function 0 without its references",
            R"(<C><Points><Point Name="Gonion" ID="3" Function="0"/></Points></C>)", 1, 0,
            "Error in cephalometry file %1: Point with name 'Gonion' (ID: 3) has following validation errors: "
            "missing attribute Arg1, missing attribute Arg2" },
        { "without Task only Task is missing", R"(<C><Functions><Function ID="0" Name="f"/></Functions></C>)", 0,
            1,
            "Error in cephalometry file %1: Function with name 'f' (ID: 0) has following validation errors: "
            "missing attribute Task\n" },
        { "an angle lacks ARG3 and Angle",
            R"(<C><Functions><Function Task="4" ARG1="0" ARG2="1"/></Functions></C>)", 0, 1,
            "Error in cephalometry file %1: Function with name 'unknown' (ID: unknown) has following validation "
            "errors: missing attribute ARG3, missing attribute Angle" },
        { "a point line distance needs its Sign",
            R"(<C><Functions><Function ID="1" Name="d" Task="2" ARG1="0" ARG2="1"/></Functions></C>)", 0, 1,
            "validation errors: missing attribute Sign" },
        { "a mid point naming itself",
            R"(<C><Points><Point ID="0" Function="2" Arg1="0" Arg2="1"/><Point ID="1"/></Points></C>)", 2, 0,
            "derived points or sums of functions refer to themselves" },
        { "a sum naming itself",
            R"(<C><Functions><Function ID="0" Task="13" ARG1="0" ARG2="-1"/></Functions></C>)", 0, 1,
            "derived points or sums of functions refer to themselves" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Cephalometry analysis;
        const std::wstring path = Write(row.xml);
        // False does not mean empty here: a caller has to heed the return value, because the
        // faulty records are already in the lists.
        EXPECT_FALSE(analysis.LoadDefinition(path));
        EXPECT_EQ(analysis.GetPoints().size(), row.points);
        EXPECT_EQ(analysis.GetFunctions().size(), row.functions);
        const QString expected = QString::fromUtf8(row.logged).replace("%1", QString::fromStdWString(path));
        EXPECT_TRUE(Log().contains(expected)) << Log().toStdString();
    }
}

TEST_F(CephalometryDefinitionTest, UnreadableOrMalformedFilesLeaveTheAnalysisAsItWas)
{
    Cephalometry analysis;
    ASSERT_TRUE(analysis.LoadDefinition(Write(kWizardDefinition)));
    // The second text opens well and then stops, so the old records have to survive until the end
    // of the document has been seen. The others are an empty file, plain text and mismatched tags.
    const char* const malformed[] = { "", "<Cephalometry><Points>", "not xml at all", "<a></b>" };
    for (const char* xml : malformed) {
        SCOPED_TRACE(xml);
        EXPECT_FALSE(analysis.LoadDefinition(Write(xml)));
        EXPECT_EQ(analysis.GetPoints().size(), 3u);
        EXPECT_EQ(analysis.GetHelpPictures().size(), 4u);
    }
    // A file that cannot be opened has a log message of its own, and it too leaves the loaded name
    // in place.
    EXPECT_FALSE(analysis.LoadDefinition((m_dir.Path() + "/missing.xml").toStdWString()));
    EXPECT_TRUE(Log().contains("Can not open cephalometry file"));
    EXPECT_EQ(analysis.GetName(), L"Lateral");
}

TEST_F(CephalometryDefinitionTest, LoadingTwiceLeavesOneSet)
{
    Cephalometry analysis;
    const std::wstring path = Write(kWizardDefinition);
    ASSERT_TRUE(analysis.LoadDefinition(path));
    ASSERT_TRUE(analysis.LoadDefinition(path));
    // Three points and not six: the second load replaces the lists, help pictures included,
    // instead of adding to them.
    EXPECT_EQ(analysis.GetPoints().size(), 3u);
    EXPECT_EQ(analysis.GetLines().size(), 1u);
    EXPECT_EQ(analysis.GetFunctions().size(), 2u);
    EXPECT_EQ(analysis.GetHelpPictures().size(), 4u);
}

TEST_F(CephalometryDefinitionTest, WizardListEditsKeepIds)
{
    Cephalometry analysis;
    ASSERT_TRUE(analysis.LoadDefinition(Write(kWizardDefinition)));
    // Removal moves the later records up but leaves their IDs alone, so position 1 then holds ID
    // 2. CephalometryDefinitionEditor::RemovePoint differs: the record that moves up gets its new
    // position as its ID.
    const CephalometryPoint removed = analysis.RemovePointAt(1);
    EXPECT_EQ(removed.name, L"Nasion");
    ASSERT_EQ(analysis.GetPoints().size(), 2u);
    EXPECT_EQ(analysis.GetPoints()[1].id, 2);
    analysis.SwapFunctions(0, 1);
    EXPECT_EQ(analysis.GetFunctions()[0].id, 1);
    // With two functions left, index 2 is one past the end, and -1 lies before the start; both
    // calls must leave the order as it is.
    analysis.SwapFunctions(0, 2);
    analysis.SwapPoints(-1, 0);
    EXPECT_EQ(analysis.GetFunctions()[0].id, 1);
    EXPECT_EQ(analysis.GetPoints()[0].id, 0);
    EXPECT_EQ(analysis.RemoveLineAt(0).sign, L"SN");
    EXPECT_TRUE(analysis.GetLines().empty());
}

TEST_F(CephalometryDefinitionTest, FixtureDefinitionHasEveryMeasureAvailable)
{
    Cephalometry analysis;
    ASSERT_TRUE(analysis.LoadDefinition(ZelkTest::DataFile(QStringLiteral("cephalometry/lateral.xml")).toStdWString()));
    ASSERT_EQ(analysis.GetFunctions().size(), 13u);
    const Zelk::Math::Point traced[] = { { 0, 0, 0 }, { 0, 70, 0 }, { 0, 65, -50 }, { 0, 55, -100 } };
    // A loaded point is not placed, so the test does by hand what tracing would do and sets both
    // the position and the flag of the first four points.
    for (int i = 0; i < 4; ++i) {
        analysis.GetPoints()[std::size_t(i)].position = traced[i];
        analysis.GetPoints()[std::size_t(i)].placed = true;
    }
    for (int i = 0; i < 13; ++i)
        EXPECT_TRUE(analysis.GetFunctionValueAt(i).has_value()) << i;
    // This is the angle at the second point between the first and the third. Its arms run along
    // (0, -70, 0) and (0, -5, -50), so it is atan(50 / 5), about 84.289 degrees. A missing value
    // becomes 0 and fails the comparison.
    EXPECT_NEAR(analysis.GetFunctionValueAt(3).value_or(0), 84.289407f, 1e-3) << "SNA";
}

TEST_F(CephalometryDefinitionTest, HostileDocumentsEndWithoutHarm)
{
    QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE C [<!ENTITY a \"aaaaaaaaaa\">";
    // Entity a is ten characters long, and each of b to k is ten copies of the one before it, so k
    // would grow to 10^11 characters if it were expanded in full.
    for (char e = 'b'; e <= 'k'; ++e)
        laughs += QByteArray("<!ENTITY ") + e + " \"" + QByteArray(10, '&').replace("&", QByteArray("&") + char(e - 1) + ";") + "\">";
    laughs += "]><C Name=\"&k;\"/>";
    // Well-formed, but 3000 levels deep: a reader that called itself for each nested element would
    // need a stack frame per level.
    const QByteArray deep = "<C>" + QByteArray("<Points>").repeated(3000) + QByteArray("</Points>").repeated(3000) + "</C>";
    QByteArray chain = "<C><Points><Point ID=\"0\"/>";
    // Each point is derived from point 0 and the one before it, so point 299 depends on a chain of
    // 299 steps without a loop. An Arg3 of 1e38 is near the largest float, about 3.4e38, so
    // arithmetic on it can easily overflow.
    for (int i = 1; i < 300; ++i)
        chain += QByteArray("<Point ID=\"") + QByteArray::number(i) + "\" Function=\"4\" Arg1=\"0\" Arg2=\""
            + QByteArray::number(i - 1) + "\" Arg3=\"1e38\"/>";
    chain += "</Points></C>";
    const QByteArray inputs[] = { ZelkTest::ReadDataFile(QStringLiteral("cephalometry/lateral.xml")), laughs, deep,
        chain };
    // Asks that the target returns true for each input, not that anything was loaded from it.
    for (const QByteArray& input : inputs)
        EXPECT_TRUE(ZelkTest::FuzzDefinitionReader(reinterpret_cast<const std::uint8_t*>(input.constData()),
            static_cast<std::size_t>(input.size())));
}
