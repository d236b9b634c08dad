// The arch diagram's geometry: sampling the arch, laying teeth along it, fitting an incisor outline,
// the bone-base point lists.
#include "programs/Byx/ArchLayout.h"
#include "programs/Byx/PlaneGeometry.h"
#include "programs/Byx/UcByx.h"

#include <gtest/gtest.h>

#include <cmath>

using Byx::ArchLayout;
using Byx::ArchPoints;
using Byx::PointXYZ;
using Byx::ProjectRecord;

namespace {

// Measures in the drawing plane only; z is left out, as tooth widths are compared in x and y.
double Distance(const PointXYZ& a, const PointXYZ& b) { return std::hypot(double(a.x - b.x), double(a.y - b.y)); }

// The upper arch from the midline (80) to the left end (0) as a straight line, 10 px between samples.
ArchPoints StraightArch()
{
    // Samples 0 to 160 are filled, x running from 200 through 1000 at the midline to 1800. The
    // rest of the arch stays zero, so a walk must keep to these indices.
    ArchPoints arch{};
    for (int i = 0; i <= 160; ++i)
        arch[std::size_t(i)] = PointXYZ{float(1000 - 10 * (80 - i)), 200.f, 7.f};
    return arch;
}

// The upper arch as a half circle of radius 300 about (500, 500), sampled by the arch segments.
ArchPoints CircularArch()
{
    ArchPoints arch{};
    // A quarter circle as one Bezier segment: handles 0.5523 of the radius along the tangents.
    const float r = 300.f, c = 0.5523f * r;
    // Handles are offsets from their own end points, not positions: (0, -c) puts the first control
    // point at (200, 500 - 165.69). This quarter fills samples 40 to 80, the next one 80 to 120;
    // both write the same midline point at 80.
    ArchLayout::SampleSegment(arch, {200.f, 500.f, 0.f}, {0.f, -c, 0.f}, {-c, 0.f, 0.f}, {500.f, 200.f, 0.f}, 40, 40);
    ArchLayout::SampleSegment(arch, {500.f, 200.f, 0.f}, {c, 0.f, 0.f}, {0.f, -c, 0.f}, {800.f, 500.f, 0.f}, 80, 40);
    return arch;
}

// Every listed tooth is enabled, even one of width 0, so a test that needs an absent tooth clears
// the flag itself. At 10 pixels a millimetre, 8.5 mm becomes 85 pixels.
ProjectRecord RecordWithTeeth(std::initializer_list<std::pair<int, float>> widths)
{
    ProjectRecord record;
    record.allinea.pxPerMm = 10.f;
    for (const auto& [tooth, width] : widths) {
        record.dente[std::size_t(tooth)].mis = width;
        record.dente[std::size_t(tooth)].enabled = 1;
    }
    return record;
}

} // namespace

TEST(ArchLayoutTest, SegmentSamplesRunFromTheStartToTheEndPoint)
{
    ArchPoints arch{};
    // With zero handles the inner control points fall on the ends and x is 100 (3t² - 2t³): t =
    // 0.25 gives 18.75 - 3.125 = 15.625, and t = 0.5 gives 50.
    ArchLayout::SampleSegment(arch, {0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, {100.f, 0.f, 40.f}, 40, 40);
    EXPECT_FLOAT_EQ(arch[40].x, 0.f);
    EXPECT_FLOAT_EQ(arch[80].x, 100.f);
    EXPECT_FLOAT_EQ(arch[80].z, 40.f);
    // Without handles the straight segment is sampled unevenly: a quarter of the way t gives 15.625.
    EXPECT_NEAR(arch[50].x, 15.625f, 1e-4f);
    EXPECT_NEAR(arch[60].x, 50.f, 1e-4f);
    for (int i = 40; i <= 80; ++i)
        EXPECT_FLOAT_EQ(arch[std::size_t(i)].y, 0.f);
    // Samples past the arch are left out.
    ArchLayout::SampleSegment(arch, {0.f, 0.f, 0.f}, {}, {}, {1.f, 1.f, 0.f}, 300, 40);
    // Index 320 is step 20 of 40, so t is 0.5. It must still be written although the segment would
    // run on to 340.
    EXPECT_FLOAT_EQ(arch[320].x, 0.5f);
}

TEST(ArchLayoutTest, TeethLieTheirWidthApartAlongTheArch)
{
    struct Case {
        const char* name;
        ArchPoints arch;
        double tolerance; // the refinement walks a tenth of a segment in 50 steps
    };
    const Case cases[] = {
        {"straight arch", StraightArch(), 1e-3},
        {"circular arch", CircularArch(), 0.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectRecord record = RecordWithTeeth({{11, 8.5f}, {12, 7.5f}, {13, 8.f}, {14, 7.f}});
        // The right quadrant walks down from the midline sample 80 to 0. Teeth 15 to 18 have no
        // width here, so four entries come back, in tooth order.
        const auto laid = ArchLayout::LayTeeth(record, c.arch, 11, 18, 80, 0, -1);
        ASSERT_EQ(laid.size(), 4u);
        EXPECT_FLOAT_EQ(record.dente[11].p1n.x, c.arch[80].x);
        for (int tooth = 11; tooth <= 14; ++tooth) {
            const auto& d = record.dente[std::size_t(tooth)];
            const double width = 10.0 * d.mis;
            // The bounds are uneven on purpose: a tooth on the curve may come out up to 0.6 pixels
            // too long, but not shorter than its width.
            EXPECT_GE(Distance(d.p1n, d.p2n), width - 1e-3) << tooth;
            EXPECT_NEAR(Distance(d.p1n, d.p2n), width, c.tolerance) << tooth;
            if (tooth > 11) {
                // Exact equality holds because neighbours share one point; a gap or overlap would
                // add up along the quadrant.
                EXPECT_EQ(d.p1n.x, record.dente[std::size_t(tooth - 1)].p2n.x) << "starts where the last ended";
            }
        }
        EXPECT_EQ(laid[2].colour, 255u) << "the canine is red";
        EXPECT_EQ(laid[0].colour, 0x8000u);
    }
}

TEST(ArchLayoutTest, SkippedAndUnfittingTeethStayAtTheOrigin)
{
    const ArchPoints arch = StraightArch();
    // 12 disabled, 13 without width: 14 starts where 11 ended.
    ProjectRecord record = RecordWithTeeth({{11, 8.f}, {12, 7.f}, {13, 0.f}, {14, 7.f}});
    record.dente[12].enabled = 0;
    // A leftover position shows that laying clears a skipped tooth instead of leaving its old
    // place. The straight arch has no x below 200, so x 0 can only mean not laid.
    record.dente[12].p1n = PointXYZ{1.f, 1.f, 0.f};
    ArchLayout::LayTeeth(record, arch, 11, 18, 80, 0, -1);
    EXPECT_EQ(record.dente[12].p1n.x, 0.f);
    EXPECT_EQ(record.dente[12].p2n.x, 0.f);
    EXPECT_EQ(record.dente[13].p2n.x, 0.f);
    // Tooth 11 runs from 1000 to 920, so 14 runs from 920 to 850.
    EXPECT_FLOAT_EQ(record.dente[14].p1n.x, record.dente[11].p2n.x);
    EXPECT_NEAR(Distance(record.dente[14].p1n, record.dente[14].p2n), 70.0, 1e-3);
    EXPECT_FLOAT_EQ(record.dente[14].p1n.z, 7.f) << "z is carried";

    // 800 px of arch: 11 and 12 fit, 13 does not, and 14 after it stays too although it is small.
    ProjectRecord tight = RecordWithTeeth({{11, 30.f}, {12, 40.f}, {13, 30.f}, {14, 1.f}});
    const auto laid = ArchLayout::LayTeeth(tight, arch, 11, 18, 80, 0, -1);
    EXPECT_EQ(laid.size(), 2u);
    for (int tooth : {13, 14}) {
        EXPECT_EQ(tight.dente[std::size_t(tooth)].p1n.x, 0.f) << tooth;
        EXPECT_EQ(tight.dente[std::size_t(tooth)].p2n.x, 0.f) << tooth;
    }
}

TEST(ArchLayoutTest, VariationsWidenTeethOnlyWhenUsed)
{
    const ArchPoints arch = StraightArch();
    for (bool used : {false, true}) {
        ProjectRecord record = RecordWithTeeth({{21, 8.f}});
        // The variation is in millimetres and adds to the width: (8 + 1) × 10 = 90 pixels when
        // used, 80 when not.
        record.dente[21].var = 1.f;
        record.usaVariazioni = used;
        ArchLayout::LayTeeth(record, arch, 21, 28, 80, 160, 1);
        EXPECT_NEAR(Distance(record.dente[21].p1n, record.dente[21].p2n), used ? 90.0 : 80.0, 1e-3) << used;
        EXPECT_GT(record.dente[21].p2n.x, record.dente[21].p1n.x) << "the left quadrant walks up the indices";
    }
    // Without a scale no tooth has a width.
    ProjectRecord unscaled = RecordWithTeeth({{21, 8.f}});
    unscaled.allinea.pxPerMm = 0.f;
    EXPECT_TRUE(ArchLayout::LayTeeth(unscaled, arch, 21, 28, 80, 160, 1).empty());
}

TEST(ArchLayoutTest, IncisorOutlineIsFittedOnItsReferencePoints)
{
    struct Case {
        const char* name;
        const std::vector<PointXYZ>* outline;
        std::size_t points;
        // Numbers of the two reference points, counted from 1, hence the a - 1 and b - 1 when
        // indexing the fitted outline.
        int a, b;
    };
    const Case cases[] = {
        {"upper", &ArchLayout::UpperIncisor(), 103, 1, 30},
        {"lower", &ArchLayout::LowerIncisor(), 113, 1, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reference pair, the points and the closing (0, 0).
        ASSERT_EQ(c.outline->size(), c.points + 2);
        EXPECT_EQ(c.outline->back().x, 0.f);
        EXPECT_EQ(c.outline->back().y, 0.f);
        EXPECT_EQ(int((*c.outline)[0].x), c.a);
        EXPECT_EQ(int((*c.outline)[0].y), c.b);
        const PointXYZ a{100.f, 300.f, 0.f}, b{100.f, 150.f, 0.f};
        const std::vector<PointXYZ> fitted = ArchLayout::FitOutline(*c.outline, a, b);
        // The leading pair is dropped and the closing entry becomes a real point, so the upper
        // outline goes from 105 entries to 104.
        ASSERT_EQ(fitted.size(), c.points + 1);
        EXPECT_NEAR(fitted.back().x, fitted[std::size_t(c.a - 1)].x, 1e-3f) << "closed on point A";
        EXPECT_NEAR(fitted[std::size_t(c.a - 1)].x, 100.f, 1e-3f);
        EXPECT_NEAR(fitted[std::size_t(c.a - 1)].y, 300.f, 1e-3f);
        EXPECT_NEAR(fitted[std::size_t(c.b - 1)].x, 100.f, 1e-3f);
        EXPECT_NEAR(fitted[std::size_t(c.b - 1)].y, 150.f, 1e-3f);
    }
    // Two reference points in one place give neither a scale nor a direction, so the result is
    // empty.
    EXPECT_TRUE(ArchLayout::FitOutline(ArchLayout::UpperIncisor(), {5.f, 5.f, 0.f}, {5.f, 5.f, 0.f}).empty());
}

TEST(ArchLayoutTest, BoneBasePointLists)
{
    QString list;
    // Coordinates are rounded down, not towards zero: -3.2 becomes -4, and 40.9 becomes 40. The
    // first point gets no leading separator.
    ArchLayout::AggiungiPunto(list, 12.7f, -3.2f);
    EXPECT_EQ(list, QStringLiteral("12|-4"));
    ArchLayout::AggiungiPunto(list, 30.f, 40.9f);
    EXPECT_EQ(list, QStringLiteral("12|-4|30|40"));

    EXPECT_TRUE(ArchLayout::BoneBaseSegments(QStringLiteral("5|6"), {}).empty());
    EXPECT_TRUE(ArchLayout::BoneBaseSegments(QString(), {}).empty());
    // The offset is added to both ends of a segment: 1 + 10 = 11 and 2 + 20 = 22. Consecutive
    // points are joined, so n points make n - 1 segments.
    const auto one = ArchLayout::BoneBaseSegments(QStringLiteral("1|2|3|4"), {10.f, 20.f, 0.f});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_FLOAT_EQ(one[0][0].x, 11.f);
    EXPECT_FLOAT_EQ(one[0][0].y, 22.f);
    EXPECT_FLOAT_EQ(one[0][1].x, 13.f);
    EXPECT_FLOAT_EQ(one[0][1].y, 24.f);
    EXPECT_EQ(ArchLayout::BoneBaseSegments(QStringLiteral("1|2|3|4|5|6"), {}).size(), 2u);
}

TEST(ArchLayoutTest, HandOverSuffixes)
{
    // Views 1, 7 and 21 have no suffix; an empty and a null QString compare equal, so either would
    // pass.
    const std::pair<int, const char*> rows[] = {{8, "SUP"}, {9, "RAD"}, {10, "INF"}, {11, "RAD"}, {12, "SUP"},
        {13, "INF"}, {14, "RAD"}, {15, "RAD"}, {16, "SUP"}, {17, "INF"}, {18, "SUP"}, {19, "INF"}, {21, ""},
        {1, ""}, {7, ""}};
    for (const auto& [view, suffix] : rows)
        EXPECT_EQ(Byx::UcByx::HandOverSuffix(view), QString::fromLatin1(suffix)) << view;
}

TEST(ArchLayoutTest, ExportNumbersHaveSixDecimalsAndAPoint)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {{12.5, "12.500000"}, {-0.25, "-0.250000"}, {0.0, "0.000000"}, {100.0, "100.000000"}, {1.0 / 3.0, "0.333333"}};
    for (const auto& c : cases)
        EXPECT_EQ(ArchLayout::CV(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(ArchLayoutTest, TheToothTextGivesEachLaidToothInModelMillimetres)
{
    // 11 laid, 12 absent, 13 only 1 mm wide, 14 too long for what is left of the arch.
    ProjectRecord record = RecordWithTeeth({{11, 8.f}, {12, 7.f}, {13, 1.f}, {14, 75.f}});
    record.dente[12].enabled = 0;
    ArchLayout::LayTeeth(record, StraightArch(), 11, 14, 80, 0, -1);
    // Being laid, from 920 to 910, tooth 13 can get the filler 100 below only through its width;
    // the limit itself counts as too narrow.
    ASSERT_NE(record.dente[13].p1n.x, 0.f) << "laid, but no wider than 1 mm";
    ASSERT_EQ(record.dente[14].p1n.x, 0.f);
    const PointXYZ origin{-50.f, -20.f, 3.f};
    const QStringList numbers = ArchLayout::ElencoDenti(record, 11, 14, origin).split(QLatin1Char(';'));
    // Pixels are divided by the scale before the origin is added: 1000 / 10 - 50 = 50, 200 / 10 -
    // 20 = 0 and 7 / 10 + 3 = 3.7.
    ASSERT_EQ(numbers.size(), 24) << "six numbers a tooth, no ';' after the last";
    // 11 from (1000, 200, 7) to (920, 200, 7) pixels at 10 px a millimetre.
    const QStringList tooth11 = {"50.000000", "0.000000", "3.700000", "42.000000", "0.000000", "3.700000"};
    EXPECT_EQ(numbers.mid(0, 6), tooth11);
    for (int i = 6; i < 18; ++i)
        EXPECT_EQ(numbers[i], QStringLiteral("100.000000")) << "absent and narrow teeth, number " << i;
    // Not fitted: the origin.
    EXPECT_EQ(numbers.mid(18, 3), (QStringList{"-50.000000", "-20.000000", "3.000000"}));

    Byx::ProjectRecord unscaled = record;
    // Without a scale there is nothing to divide by, so even a tooth that was laid gets the
    // filler.
    unscaled.allinea.pxPerMm = 0.f;
    EXPECT_EQ(ArchLayout::ElencoDenti(unscaled, 11, 11, origin).split(QLatin1Char(';')).first(), QStringLiteral("100.000000"));
}
