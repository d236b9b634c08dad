/*
 * Checks how an analysis is turned into result rows, HTML, plain text and harmony values, and how
 * two tracings are laid over each other. The Results fixture holds three points with easy
 * measures, and each test adds its own functions and then asks for the rows. A picture without
 * calibration has no true lengths, so the tests follow how values are then replaced by "-". Number
 * formats depend on the global Qt locale, which the fixture sets for each test.
 */
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/cephalometry/CephalometryComparison.h"
#include "zelk/cephalometry/CephalometryDifference.h"
#include "zelk/cephalometry/CephalometryResults.h"
#include "zelk/utils/HtmlTable.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

using Zelk::Cephalometry::Cephalometry;
using Zelk::Cephalometry::CephalometryFunction;
using Zelk::Cephalometry::CephalometryPoint;
using Zelk::Cephalometry::CephalometryResultRow;
using Zelk::Cephalometry::CephalometryResults;
using Zelk::Cephalometry::CephalometryValueRule;
using Zelk::Math::Point;

namespace {

CephalometryPoint Traced(int id, const Point& position)
{
    CephalometryPoint point;
    point.id = id;
    point.position = position;
    point.placed = true;
    return point;
}

// The name is built from the sign, so a test can find both in the cells. The ID is not set, and
// the angle flag is on for tasks that read it.
CephalometryFunction Measure(const wchar_t* sign, int task, float expected, float deviation, int a1, int a2, int a3 = -1)
{
    CephalometryFunction f;
    f.name = std::wstring(L"Measure ") + sign;
    f.sign = sign;
    f.task = task;
    f.expected = expected;
    f.deviation = deviation;
    f.arguments[0] = a1;
    f.arguments[1] = a2;
    f.arguments[2] = a3;
    f.arguments[3] = -1;
    f.angle = true;
    return f;
}

// Three points: a 50 mm distance from 0 to 1 and a right angle at 0 between 1 and 2.
class Results : public testing::Test {
protected:
    void SetUp() override
    {
        // Fixes the decimal point, so that texts such as "50.00" do not depend on the machine's
        // settings.
        QLocale::setDefault(QLocale::c());
        m_analysis.AddPoint(Traced(0, Point(0, 0, 0)));
        // The distance to point 0 is sqrt(900 + 1600) = 50. The arms (30, 40) and (-40, 30) have a
        // scalar product of -1200 + 1200 = 0, hence the right angle.
        m_analysis.AddPoint(Traced(1, Point(0, 30, 40)));
        m_analysis.AddPoint(Traced(2, Point(0, -40, 30)));
    }
    // Runs after a failed check as well, so a locale set inside a test does not reach the next
    // one.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
    std::vector<CephalometryResultRow> Rows(bool calibrated, CephalometryValueRule rule = CephalometryValueRule::Finished)
    {
        return CephalometryResults::GetRows(m_analysis, calibrated, rule);
    }
    Cephalometry m_analysis;
};

} // namespace

TEST(DifferenceStars, StepsOfDeviation)
{
    struct Case {
        float value, expected, deviation;
        const wchar_t* stars;
    };
    // There is one star for each whole deviation: 49 / 10 is cut to four stars and 15 / 10 to one.
    // From five deviations on the text stays at "****(*)", so 5 and 12 look alike. The direction
    // does not matter, and a deviation of 0 or less gives no stars and no division.
    const Case cases[] = { { 50, 50, 10, L"" }, { 50, 1, 10, L"****" }, { 50, 0, 10, L"****(*)" },
        { 50, 170, 10, L"****(*)" }, { 50, 35, 10, L"*" }, { 50, 0, 0, L"" }, { 50, 0, -1, L"" } };
    for (const Case& c : cases)
        EXPECT_EQ(Zelk::Cephalometry::GetDifferenceStars(c.value, c.expected, c.deviation), c.stars)
            << c.value << " " << c.expected << " " << c.deviation;
}

TEST_F(Results, RowsCarryCellsStarsAndHeadings)
{
    m_analysis.AddFunction(Measure(L"d49", 1, 1, 10, 0, 1));
    m_analysis.AddFunction(Measure(L"d50", 1, 0, 10, 0, 1));
    CephalometryFunction heading = Measure(L"", 7, 0, 0, -1, -1);
    heading.name = L"Skeletal <&>";
    m_analysis.AddFunction(heading);
    m_analysis.AddFunction(Measure(L"dev0", 1, 0, 0, 0, 1));
    const std::vector<CephalometryResultRow> rows = Rows(true);
    ASSERT_EQ(rows.size(), 4u);
    // The cells are number, name, sign, unit, value, normal, deviation and stars. Later checks
    // pick cells 4, 5 and 7 by position, so a new column would shift them.
    const std::vector<std::wstring> first = { L"1", L"Measure d49", L"d49", L"mm", L"50.00", L"1.00", L"10.00", L"****" };
    EXPECT_EQ(rows[0].cells, first);
    EXPECT_EQ(rows[1].cells.back(), L"****(*)");
    EXPECT_TRUE(rows[2].heading);
    // A heading takes part in the numbering but has only two cells, so code that reads further
    // cells has to look at the heading flag first.
    EXPECT_EQ(rows[2].cells, (std::vector<std::wstring> { L"3", L"Skeletal <&>" }));
    EXPECT_EQ(rows[3].cells[4], L"50.00");
    EXPECT_EQ(rows[3].cells.back(), L"");

    // The HTML escapes what the text file keeps as it is.
    Zelk::Utils::HtmlTableBegin();
    CephalometryResults::AppendHtml(rows);
    Zelk::Utils::HtmlTableEnd();
    const std::wstring html = Zelk::Utils::HtmlTableGet();
    EXPECT_NE(html.find(L"<tr><td>3</td><td><b>Skeletal &lt;&amp;&gt;</b></td></tr>"), std::wstring::npos) << html;
    EXPECT_NE(html.find(L"<tr><th>LP</th><th>Name</th><th>Sign</th><th>Unit</th><th>Value</th><th>Normal</th>"
                        L"<th>Standart deviation</th><th>Difference</th></tr>"),
        std::wstring::npos);
    const std::wstring text = CephalometryResults::GetText(rows);
    // A line break comes before each row and a tab after each cell. The text therefore starts with
    // a break and ends with a tab, even though the last cell is empty.
    EXPECT_EQ(text.substr(0, 1), L"\n");
    EXPECT_NE(text.find(L"\n3\tSkeletal <&>\t\n4\t"), std::wstring::npos);
    EXPECT_EQ(text.back(), L'\t');
}

TEST_F(Results, UncalibratedPicturesShowOnlyAngles)
{
    struct Case {
        int task;
        bool finished; // shown in a finished table
        bool compared; // shown when two tracings are compared
    };
    const Case cases[] = { { 1, false, false }, { 4, true, true }, { 10, true, false } };
    for (const Case& c : cases) {
        // Empties the list so that row 0 belongs to the current case.
        m_analysis.GetFunctions().clear();
        m_analysis.AddFunction(Measure(L"m", c.task, 0, 10, 1, 0, 2));
        for (const auto& [rule, shown] : { std::pair { CephalometryValueRule::Finished, c.finished },
                 std::pair { CephalometryValueRule::Compare, c.compared } }) {
            const std::vector<CephalometryResultRow> uncalibrated = Rows(false, rule);
            EXPECT_EQ(uncalibrated[0].cells[4] != L"-", shown) << c.task;
            // The stars must go together with the value, as they would otherwise reveal a
            // difference that the table does not show.
            EXPECT_EQ(uncalibrated[0].cells[7] != L"-", shown) << c.task;
            EXPECT_NE(Rows(true, rule)[0].cells[4], L"-") << c.task;
        }
    }
}

TEST_F(Results, NumbersFollowTheLocale)
{
    m_analysis.AddFunction(Measure(L"d", 1, 1.5f, 10, 0, 1));
    // Changed after the function was added, which shows that numbers are formatted when the rows
    // are made and not when the function is stored.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Rows(true)[0].cells[4], L"50,00");
    EXPECT_EQ(Rows(true)[0].cells[5], L"1,50");
}

TEST_F(Results, HarmonyValuesTakeTheLastOfASignAndLeaveMissingOnesOut)
{
    m_analysis.AddFunction(Measure(L"SNA", 4, 0, 1, 1, 0, 2));
    m_analysis.AddFunction(Measure(L"SNB ", 4, 0, 1, 1, 0, 2));
    // Has the same sign as the first function but measures a distance of 50 instead of the angle
    // of 90, so the result tells which of the two was taken.
    m_analysis.AddFunction(Measure(L"SNA", 1, 0, 1, 0, 1));
    m_analysis.AddFunction(Measure(L"NL/ML", 1, 0, 1, 0, 1));
    const Zelk::Cephalometry::HarmonyValues uncalibrated = CephalometryResults::GetHarmonyValues(m_analysis, false);
    // The later SNA is a distance: "-" on an uncalibrated picture, which counts as 0.
    ASSERT_TRUE(uncalibrated[0].has_value());
    // The angle from the first SNA would be available here, yet the later entry still replaces it.
    EXPECT_EQ(*uncalibrated[0], 0.0f);
    EXPECT_FALSE(uncalibrated[4].has_value()) << "a sign followed by a blank is another sign";
    // No function carries the sign for this place, and that leaves it empty and not 0.
    EXPECT_FALSE(uncalibrated[1].has_value());
    const Zelk::Cephalometry::HarmonyValues calibrated = CephalometryResults::GetHarmonyValues(m_analysis, true);
    EXPECT_FLOAT_EQ(*calibrated[0], 50.0f);
    EXPECT_FLOAT_EQ(*calibrated[5], 50.0f);
}

TEST(ComparisonPlacement, PutsTheSecondCalibrationPairOnTheFirst)
{
    const Point a1(0, 10, 20);
    const Point a2(0, 50, -5);
    // Covers both directions of turning, an angle beyond 90 degrees and no turn at all.
    for (const float degrees : { 30.0f, -30.0f, 150.0f, 0.0f }) {
        for (const Point shift : { Point(0, 120, -80), Point(0, -300, 200), Point(0, 0, 0) }) {
            SCOPED_TRACE(testing::Message() << degrees << " degrees, shift " << shift.y << " " << shift.z);
            // The second tracing: the first turned about x and moved.
            const double r = degrees * 3.141592653589793 / 180.0;
            const auto turn = [&](const Point& p) {
                return Point(0, float(p.y * std::cos(r) - p.z * std::sin(r)) + shift.y,
                    float(p.y * std::sin(r) + p.z * std::cos(r)) + shift.z);
            };
            // With 0 degrees and the shift (120, -80), b1 is (130, -60), and the placement has to
            // bring it back to (10, 20).
            const Point b1 = turn(a1);
            const Point b2 = turn(a2);
            const Zelk::Cephalometry::ComparisonPlacement placement
                = Zelk::Cephalometry::GetComparisonPlacement(a1, a2, b1, b2);
            // The matrix is applied first and the offset added afterwards. In the other order the
            // offset would be turned as well.
            const auto place = [&](const Point& p) { return p * placement.matrix + placement.offset; };
            const Point c1 = place(b1);
            const Point c2 = place(b2);
            EXPECT_NEAR(c1.y, a1.y, 1e-4);
            EXPECT_NEAR(c1.z, a1.z, 1e-4);
            // The second pair is compared by direction only. Normalizing drops the length, so this
            // check does not cover scaling.
            Zelk::Math::Vector along(c2 - c1);
            Zelk::Math::Vector wanted(a2 - a1);
            along.Normalize();
            wanted.Normalize();
            EXPECT_NEAR(along.y, wanted.y, 1e-4);
            EXPECT_NEAR(along.z, wanted.z, 1e-4);
        }
    }
}
