/*
 * Checks how a definition read from XML gets its records numbered by list position, and how
 * references follow when records are swapped or removed. The tests share one small document whose
 * IDs are out of step with the positions; a helper reads and renumbers it, so each test starts
 * from its own copy. Numbering has to come first, since the later calls address records by
 * position.
 */
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/cephalometry/CephalometryDefinitionEditor.h"

#include <QByteArray>

#include <gtest/gtest.h>

using Zelk::Cephalometry::Cephalometry;
using Zelk::Cephalometry::CephalometryDefinitionEditor;

namespace {

// IDs that are not positions: points 10, 20, 30 and a midpoint of 30 and 10; lines 5 (10-20) and
// 7 (20-30); a crossing of lines 7 and 5; measures naming points by ID and lines by position.
const char* const kShuffled = R"(<Cephalometry Name="Shuffled">
 <Points>
  <Point ID="10" Name="S" Sign="S" Function="0" Arg1="-1" Arg2="-1"/>
  <Point ID="20" Name="N" Sign="N" Function="0" Arg1="-1" Arg2="-1"/>
  <Point ID="30" Name="A" Sign="A" Function="0" Arg1="-1" Arg2="-1"/>
  <Point ID="40" Name="M" Sign="M" Function="2" Arg1="30" Arg2="10"/>
  <Point ID="50" Name="X" Sign="X" Function="3" Arg1="7" Arg2="5"/>
 </Points>
 <Lines>
  <Line ID="5" Name="SN" Sign="SN" P1="10" P2="20"/>
  <Line ID="7" Name="NA" Sign="NA" P1="20" P2="30"/>
 </Lines>
 <Functions>
  <Function ID="3" Name="d" Sign="d" Task="2" ARG1="30" ARG2="1"/>
  <Function ID="9" Name="s" Sign="s" Task="13" ARG1="0" ARG2="0" ARG3="-1" ARG4="-1"/>
 </Functions>
</Cephalometry>)";

Cephalometry Shuffled()
{
    Cephalometry analysis;
    analysis.ReadDefinition(QByteArray(kShuffled), L"shuffled.xml");
    CephalometryDefinitionEditor::NumberByPosition(analysis);
    return analysis;
}

} // namespace

TEST(DefinitionEditor, NumbersByPositionAndRewritesReferences)
{
    Cephalometry analysis = Shuffled();
    for (std::size_t i = 0; i < analysis.GetPoints().size(); ++i)
        EXPECT_EQ(analysis.GetPoints()[i].id, int(i));
    const auto& points = analysis.GetPoints();
    // The midpoint named points 30 and 10, which now sit at 2 and 0.
    EXPECT_EQ(points[3].arguments[0], 2);
    EXPECT_EQ(points[3].arguments[1], 0);
    EXPECT_EQ(points[4].arguments[0], 1) << "lines named by ID become positions";
    EXPECT_EQ(points[4].arguments[1], 0);
    EXPECT_EQ(analysis.GetLines()[1].firstPointId, 1);
    EXPECT_EQ(analysis.GetLines()[1].secondPointId, 2);
    EXPECT_EQ(analysis.GetFunctions()[0].arguments[0], 2) << "a point argument by ID";
    EXPECT_EQ(analysis.GetFunctions()[0].arguments[1], 1) << "a line argument stays a position";
    EXPECT_EQ(analysis.GetFunctions()[1].id, 1);
}

TEST(DefinitionEditor, UsersAreFoundByKind)
{
    const Cephalometry analysis = Shuffled();
    struct Case {
        bool (*used)(const Cephalometry&, int);
        int index;
        bool expected;
    };
    const Case cases[] = { { &CephalometryDefinitionEditor::IsPointUsed, 0, true },
        { &CephalometryDefinitionEditor::IsPointUsed, 2, true }, { &CephalometryDefinitionEditor::IsPointUsed, 3, false },
        { &CephalometryDefinitionEditor::IsPointUsed, 4, false }, { &CephalometryDefinitionEditor::IsLineUsed, 0, true },
        { &CephalometryDefinitionEditor::IsLineUsed, 1, true }, { &CephalometryDefinitionEditor::IsFunctionUsed, 0, true },
        { &CephalometryDefinitionEditor::IsFunctionUsed, 1, false } };
    for (const Case& c : cases)
        EXPECT_EQ(c.used(analysis, c.index), c.expected) << c.index;
}

TEST(DefinitionEditor, RemovalsAndSwapsFollowTheRecords)
{
    Cephalometry analysis = Shuffled();
    // S and A trade places, so references to 0 become 2 and the other way round: the midpoint goes
    // from (2, 0) to (0, 2) and still joins the same two points.
    CephalometryDefinitionEditor::SwapPoints(analysis, 0, 2);
    EXPECT_EQ(analysis.GetPoints()[0].name, L"A");
    EXPECT_EQ(analysis.GetPoints()[3].arguments[0], 0);
    EXPECT_EQ(analysis.GetPoints()[3].arguments[1], 2);
    EXPECT_EQ(analysis.GetLines()[0].firstPointId, 2);
    EXPECT_EQ(analysis.GetFunctions()[0].arguments[0], 0);
    // M has no users, so its removal leaves no reference hanging; X moves up from 4 to 3 and its
    // ID has to follow.
    const auto removed = CephalometryDefinitionEditor::RemovePoint(analysis, 3);
    EXPECT_EQ(removed.name, L"M");
    EXPECT_EQ(analysis.GetPoints()[3].name, L"X");
    EXPECT_EQ(analysis.GetPoints()[3].id, 3);
    CephalometryDefinitionEditor::SwapFunctions(analysis, 0, 1);
    EXPECT_EQ(analysis.GetFunctions()[0].arguments[0], 1) << "the sum follows the measure it adds";
    CephalometryDefinitionEditor::SwapFunctions(analysis, 0, 5);
    EXPECT_EQ(analysis.GetFunctions()[0].name, L"s") << "out of range changes nothing";
}

TEST(DefinitionEditor, SumsThatWouldAddThemselvesAreFound)
{
    Cephalometry analysis = Shuffled();
    // Position 1 is the sum itself, so these arguments close a loop at once, while the other set
    // names just function 0, which is not a sum.
    const int direct[4] = { 1, 0, -1, -1 };
    const int other[4] = { 0, -1, -1, -1 };
    EXPECT_TRUE(CephalometryDefinitionEditor::WouldSumReferToItself(analysis, 1, direct));
    EXPECT_FALSE(CephalometryDefinitionEditor::WouldSumReferToItself(analysis, 1, other));
    // A new sum of the sum at 1, which would then add the new one: a cycle through another sum.
    analysis.GetFunctions()[1].arguments[1] = 2;
    // The list holds two functions, so a new one would get position 2. Index -1 marks it as not
    // yet in the list, and the loop runs from 2 to 1 and back to 2.
    const int throughOther[4] = { 1, -1, -1, -1 };
    EXPECT_TRUE(CephalometryDefinitionEditor::WouldSumReferToItself(analysis, -1, throughOther));
}
