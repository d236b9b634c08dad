// The lower model's triangle fitted onto the upper one: the shift between the centroids and the
// turn found over the whole circle, against the closed-form least-squares turn; the angle the
// alignment control shows in degrees.
#include "programs/Byx/ModelAlignmentControl.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/TriangleFit.h"
#include "programs/older/IconToolButton.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Byx::PointXYZ;
using Byx::TriangleFit;
using Triangle = std::array<PointXYZ, 4>;

constexpr double kPi = 3.14159265358979323846;

// Corners sit at indices 1 to 3 and entry 0 is a blank filler, so loops over a triangle start at
// 1. The centroid is (410/3, 250/3), about (136.67, 83.33).
const Triangle kUpper = {PointXYZ{}, PointXYZ{100.f, 40.f, 0.f}, PointXYZ{180.f, 60.f, 0.f}, PointXYZ{130.f, 150.f, 0.f}};

// The triangle turned by the angle (radians, y down) about its centroid, then shifted.
Triangle Moved(const Triangle& t, double angle, double dx, double dy)
{
    // Dividing by 3.0 makes the centroid a double, so rounding to float happens once, when the
    // finished corner is stored.
    const double cx = (t[1].x + t[2].x + t[3].x) / 3.0, cy = (t[1].y + t[2].y + t[3].y) / 3.0;
    Triangle out;
    for (std::size_t i = 1; i <= 3; ++i) {
        // Turning about the centroid leaves the centroid where it was. The later shift by (dx, dy)
        // is therefore exactly how far the centroid moves, and a fit must answer with (-dx, -dy)
        // whatever the angle.
        const double x = t[i].x - cx, y = t[i].y - cy;
        out[i] = PointXYZ{float(cx + x * std::cos(angle) - y * std::sin(angle) + dx),
            float(cy + x * std::sin(angle) + y * std::cos(angle) + dy), 0.f};
    }
    return out;
}

// The least-squares turn that brings the lower corners onto the upper ones about their centroids.
double ClosedFormAngle(const Triangle& upper, const Triangle& lower)
{
    const double ux = (upper[1].x + upper[2].x + upper[3].x) / 3.0, uy = (upper[1].y + upper[2].y + upper[3].y) / 3.0;
    const double lx = (lower[1].x + lower[2].x + lower[3].x) / 3.0, ly = (lower[1].y + lower[2].y + lower[3].y) / 3.0;
    // For a lower triangle turned by t, cross adds up to -sin(t) and dot to cos(t), both scaled by
    // the same squared lengths. atan2 then gives -t, the turn that undoes it, with the right sign
    // over the whole circle.
    double cross = 0.0, dot = 0.0;
    for (std::size_t i = 1; i <= 3; ++i) {
        const double ax = upper[i].x - ux, ay = upper[i].y - uy, bx = lower[i].x - lx, by = lower[i].y - ly;
        cross += bx * ay - by * ax;
        dot += bx * ax + by * ay;
    }
    return std::atan2(cross, dot);
}

// Zero need not be one of the angles tried, so the test needs the step that lies closest to it.
// The loop adds kStep to a float just as a scan would, because computing the angle in double could
// end on a slightly different value.
double NearestStepToZero()
{
    // The start value only has to exceed the loop's upper bound, so that a step near zero replaces
    // it.
    double nearest = 10.0;
    for (float t = TriangleFit::kFirstAngle; t <= 3.1415927f; t += TriangleFit::kStep)
        if (std::fabs(t) < std::fabs(nearest))
            nearest = t;
    return nearest;
}

TEST(TriangleFitTest, ShiftAndTurnOfTheLowerTriangle)
{
    struct Case {
        const char* what;
        Triangle lower;
        double dx, dy;
        double degrees; // the turn that was undone
    };
    // Expected values are the opposite of what Moved applied: a shift of (10, -4) must come back
    // as (-10, 4), and a turn of 150 degrees as -150.
    const Case cases[] = {
        {"identical triangles", kUpper, 0.0, 0.0, 0.0},
        {"shifted by (10, -4)", Moved(kUpper, 0.0, 10.0, -4.0), -10.0, 4.0, 0.0},
        {"turned by -12.3 degrees", Moved(kUpper, -12.3 * kPi / 180.0, 0.0, 0.0), 0.0, 0.0, 12.3},
        {"turned by 150 degrees and shifted", Moved(kUpper, 150.0 * kPi / 180.0, -35.0, 20.0), 35.0, -20.0, -150.0},
    };
    for (const Case& c : cases) {
        const Byx::TriangleFitResult fit = TriangleFit::Fit(kUpper, c.lower);
        EXPECT_NEAR(fit.dx, c.dx, 1e-3) << c.what;
        EXPECT_NEAR(fit.dy, c.dy, 1e-3) << c.what;
        // With no turn to undo, the fit still answers with one of its steps, so the angle is
        // compared with the nearest step and not with 0. A sum below 0.05 is what prints as 0.0
        // with one decimal.
        if (c.degrees == 0.0) {
            EXPECT_FLOAT_EQ(fit.angle, float(NearestStepToZero())) << c.what;
            EXPECT_LT(fit.sum, 0.05f) << c.what << ": D:0.0";
        }
        EXPECT_NEAR(TriangleFit::Degrees(fit.angle), c.degrees, 0.1) << c.what;
        EXPECT_NEAR(TriangleFit::Degrees(fit.angle), ClosedFormAngle(kUpper, c.lower) * 180.0 / kPi, 0.05) << c.what;
    }
}

TEST(TriangleFitTest, OfEqualSumsTheSmallerAngleWins)
{
    // Every corner on the centroid: each turn gives the same sum, 0.
    const Triangle point = {PointXYZ{}, PointXYZ{50.f, 50.f, 0.f}, PointXYZ{50.f, 50.f, 0.f}, PointXYZ{50.f, 50.f, 0.f}};
    // With all sums equal, the result shows which angle a tie keeps: the first one tried.
    // Accepting an equal sum later in the scan would move the answer away from kFirstAngle.
    const Byx::TriangleFitResult fit = TriangleFit::Fit(point, point);
    EXPECT_EQ(fit.angle, TriangleFit::kFirstAngle);
    EXPECT_EQ(fit.sum, 0.f);
}

TEST(TriangleFitTest, AlignShowsTheTurnInDegrees)
{
    FakeUserDialogs dialogs;
    Byx::ProjectRecord record;
    Byx::OptionsRecord options;
    // At 10 pixels per millimetre, the undone shift of (-10, 4) pixels reads as X:-1.0 Y:0.4 at
    // the end of the test.
    record.allinea.pxPerMm = 10.f;
    for (QImage* picture : {&record.sup.picture, &record.inf.picture, &record.rad.picture}) {
        *picture = QImage(300, 200, QImage::Format_RGB32);
        picture->fill(Qt::white);
    }
    record.allinea.allPSup = kUpper;
    record.allinea.allPInf = Moved(kUpper, -12.3 * kPi / 180.0, 10.0, -4.0);
    Byx::ModelAlignmentControl control(record, options);
    control.resize(900, 500);
    ASSERT_TRUE(ZelkTest::ShowActive(&control));
    control.SetVistaAttiva(Byx::ModelAlignmentControl::ViewTriangles);
    QTest::mouseClick(control.ToolButton(Byx::ModelAlignmentControl::ToolAlign), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The fit is repeated on the record's own corners after the click. It can give 12.3 degrees
    // again only if aligning stored the angle and left the corners unmoved.
    const Byx::TriangleFitResult fit = TriangleFit::Fit(record.allinea.allPSup, record.allinea.allPInf);
    const double degrees = TriangleFit::Degrees(fit.angle);
    ASSERT_NEAR(degrees, 12.3, 0.05);
    // The align message gives the turn with two decimals, while the view's line further down
    // rounds it to one.
    EXPECT_EQ(control.InfoLabel()->text(), QStringLiteral("D:0.0 A:%1").arg(degrees, 0, 'f', 2));
    EXPECT_EQ(record.allinea.allAlfa, fit.angle);
    EXPECT_TRUE(record.modificato);
    // The view's own line shows the stored turn and the shift in millimetres.
    control.SetVistaAttiva(Byx::ModelAlignmentControl::ViewTriangles);
    EXPECT_EQ(control.InfoLabel()->text(), QStringLiteral("A:12.3 X:-1.0 Y:0.4"));
}

} // namespace
