/*
 * Checks which points and lines stay shown when a measure is highlighted. A helper builds an
 * analysis in memory with a plain and a perpendicular line, the highlight call sets the shown
 * flags from the task and its arguments, and two small functions collect those flags into sets for
 * comparison. The highlight is a state kept in the analysis: repeating the call ends it, another
 * measure replaces it, and a reset clears it.
 */
#include "zelk/cephalometry/Cephalometry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using Zelk::Cephalometry::Cephalometry;
using Zelk::Cephalometry::CephalometryLine;
using Zelk::Cephalometry::CephalometryPoint;

namespace {

// Points with IDs 0 to count - 1; line 0 a plain segment 0-1, line 1 a perpendicular at 2 on 2-3.
void Build(Cephalometry& analysis, int count, const wchar_t* name)
{
    // The name is more than a label: the last test relies on it to get extra points shown.
    analysis.SetName(name);
    for (int i = 0; i < count; ++i) {
        CephalometryPoint point;
        point.id = i;
        analysis.AddPoint(point);
    }
    CephalometryLine plain;
    plain.firstPointId = 0;
    plain.secondPointId = 1;
    analysis.AddLine(plain);
    CephalometryLine perpendicular;
    perpendicular.id = 1;
    perpendicular.firstPointId = 2;
    perpendicular.secondPointId = 3;
    perpendicular.parallel = 1;
    analysis.AddLine(perpendicular);
}

std::set<int> ShownPoints(const Cephalometry& analysis)
{
    std::set<int> shown;
    for (const CephalometryPoint& point : analysis.GetPoints())
        if (point.shown)
            shown.insert(point.id);
    return shown;
}

// Collects positions and not IDs, since Build gives the plain line no ID of its own.
std::set<int> ShownLines(const Cephalometry& analysis)
{
    std::set<int> shown;
    for (std::size_t i = 0; i < analysis.GetLines().size(); ++i)
        if (analysis.GetLines()[i].shown)
            shown.insert(static_cast<int>(i));
    return shown;
}

} // namespace

TEST(CephalometryHighlight, EachTaskShowsOnlyItsElements)
{
    struct Row {
        const char* name;
        int task;
        int a[4];
        std::set<int> points;
        std::set<int> lines;
    };
    const Row rows[] = {
        { "distance of two points", 1, { 2, 7, -1, -1 }, { 2, 7 }, {} },
        { "point to a plain segment shows both ends", 2, { 5, 0, -1, -1 }, { 5, 0, 1 }, { 0 } },
        { "point to a perpendicular shows its first end", 11, { 5, 1, -1, -1 }, { 5, 2 }, { 1 } },
        { "two lines", 3, { 0, 1, -1, -1 }, { 0, 1, 2 }, { 0, 1 } },
        { "angle of three points", 4, { 0, 1, 2, -1 }, { 0, 1, 2 }, {} },
        { "distance along a line", 6, { 4, 5, 0, -1 }, { 4, 5, 0, 1 }, { 0 } },
        { "proportion", 8, { 4, 5, 6, 7 }, { 4, 5, 6, 7 }, {} },
        { "signed distance along a line", 9, { 1, 4, 5, 6 }, { 2, 4, 5 }, { 1 } },
        { "heading hides everything", 7, { 0, 0, 0, 0 }, {}, {} },
        { "sum hides everything", 13, { 0, 1, -1, -1 }, {}, {} },
        { "a line that does not exist adds nothing", 2, { 5, 9, -1, -1 }, { 5 }, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Cephalometry analysis;
        Build(analysis, 8, L"Lateral");
        analysis.HighlightMeasure(row.task, row.a[0], row.a[1], row.a[2], row.a[3], 4, 1.0f, false, 4);
        EXPECT_EQ(analysis.GetHighlight().task, row.task);
        EXPECT_EQ(ShownPoints(analysis), row.points);
        EXPECT_EQ(ShownLines(analysis), row.lines);
    }
}

TEST(CephalometryHighlight, SameRowAgainShowsEverythingAnotherRowReplaces)
{
    Cephalometry analysis;
    Build(analysis, 8, L"Lateral");
    analysis.HighlightMeasure(1, 2, 7, -1, -1, 3, 1.0f, false, 3);
    analysis.HighlightMeasure(1, 2, 7, -1, -1, 3, 1.0f, false, 3);
    EXPECT_EQ(analysis.GetHighlight().task, -1);
    EXPECT_EQ(ShownPoints(analysis).size(), 8u);
    EXPECT_EQ(ShownLines(analysis).size(), 2u);

    // Highlights anew, so that the next call meets a live highlight. Point 7 must be hidden after
    // it, which shows that the flags are worked out afresh and not added to the old ones.
    analysis.HighlightMeasure(1, 2, 7, -1, -1, 3, 1.0f, false, 3);
    analysis.HighlightMeasure(4, 0, 1, 2, -1, 5, 1.0f, true, 5);
    EXPECT_EQ(analysis.GetHighlight().row, 5);
    EXPECT_EQ(ShownPoints(analysis), (std::set<int> { 0, 1, 2 }));

    // A reset of the tracing ends the highlight.
    analysis.ResetPoints(nullptr);
    EXPECT_EQ(analysis.GetHighlight().task, -1);
    EXPECT_EQ(ShownPoints(analysis).size(), 8u);
}

TEST(CephalometryHighlight, OneNamedAnalysisAlsoShowsTheConstructionOfItsDerivedPoints)
{
    for (const wchar_t* name : { L"SWIP", L"swip" }) {
        SCOPED_TRACE(std::string(name[0] == L'S' ? "SWIP" : "swip"));
        Cephalometry analysis;
        // Indexes 32 and 33 are used below, so the list needs at least 34 points.
        Build(analysis, 35, name);
        CephalometryPoint& bwits = analysis.GetPoints()[33];
        bwits.sign = L"bwits";
        bwits.arguments[1] = 10;
        CephalometryPoint& awits = analysis.GetPoints()[32];
        awits.sign = L"awitts";
        awits.arguments[1] = 11;
        analysis.HighlightMeasure(9, 0, 33, 32, 1, 2, 1.0f, false, 2);
        std::set<int> expected { 0, 1, 33, 32 };
        // Case counts in the name: swip gets just the four points, SWIP gets six.
        if (name[0] == L'S') {
            expected.insert(10);
            expected.insert(11);
        }
        EXPECT_EQ(ShownPoints(analysis), expected);
    }
}
