// Scanned jaws segmented in the program and one tooth moved in the set-up: the aligner stages follow
// the move, and the tooth's movement figures are measured on the tooth itself, since a segmented
// tooth has no bracket points.
#include "ScannedJawsSegmentation.h"

#include "zelk/geometry/AlignerStaging.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/geometry/TeethMovementRanges.h"
#include "zelk/geometry/TransformBuilders.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/MathConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using namespace ScannedJawsSegmentation;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Math::Vector;
namespace Build = Zelk::Geometry::TransformBuilders;

namespace {

class ScannedJawsMovesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        ASSERT_TRUE(SegmentForSetup(m_scene));
        m_tooth = Tooth(m_scene, 11);
        ASSERT_NE(m_tooth, nullptr);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // The tooth's crown axis as its segmentation left it, from the crown into the jaw.
    Vector CrownAxis() const
    {
        Point axis[2];
        EXPECT_TRUE(m_scene.GetToothAxis(ToothIndex(11), axis));
        Vector v(axis[1] - axis[0]);
        v.Normalize();
        return v;
    }
    // The set-up moves the tooth: a turn about its own middle, then a shift.
    void Move(const Vector& shift, float degrees)
    {
        const Point centre = m_tooth->GetBoundBox().GetCenter();
        m_tooth->SetMatrix(Build::Product({ Build::Translation(shift), Build::Translation(centre),
            Build::RotationAbout(CrownAxis(), degrees), Build::NegativeTranslation(centre) }));
    }
    QString Text(int (Zelk::Geometry::Geometry::*figure)(const GeometryObject*, QString&) const) const
    {
        QString text;
        (m_scene.*figure)(m_tooth, text);
        return text;
    }

    Geometry m_scene;
    GeometryObject* m_tooth = nullptr;
};

// 16 mm staged at 0.25 mm a stage, and a turn of 20 degrees at 2 degrees: the stage count follows
// the largest move, each stage keeps within the step, the last stands where the set-up put the
// tooth, and the tooth's move from the first to the last is its own.
TEST_F(ScannedJawsMovesTest, AStagedToothFollowsItsSetupMove)
{
    struct Case {
        const char* name;
        Vector shift;
        float degrees;
        int positions;
        float displacement; // of the box's farthest corner
        float turn;
    };
    const Case cases[] = {
        { "16 mm along the arch", Vector(16.0f, 0.0f, 0.0f), 0.0f, 64, 16.0f, 0.0f },
        { "20 degrees about its axis", Vector(), 20.0f, -1, -1.0f, 20.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryManager::Instance().Clear();
        m_tooth->SetMatrix(Matrix());
        Move(c.shift, c.degrees);
        const Matrix final = m_tooth->GetMoveableParameters().transformation;
        const Zelk::Geometry::AlignerStagingResult result
            = Zelk::Geometry::StageAligners(m_scene, Zelk::Geometry::AlignerStagingOptions(), nullptr);

        const auto& p = m_tooth->GetMoveableParameters();
        const int positions = static_cast<int>(p.alignerMatrices.size());
        if (c.positions > 0) {
            EXPECT_EQ(positions, c.positions);
        } else {
            EXPECT_GE(positions, 11); // ten turns of 2 degrees and the initial position at least
        }
        EXPECT_EQ(result.upperPositions, positions);
        EXPECT_EQ(result.lowerPositions, 2); // the still lower jaw: where it stands, and the same
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(p.alignerMatrices.rbegin()->second[i], final[i], 1e-4) << i;
        // A stage takes its step and at most one thousandth of the move more (the pairs' grain),
        // each figure to hundredths.
        ASSERT_EQ(p.alignerValuesA.size(), p.alignerMatrices.size());
        const float longest = std::max(16.0f, c.displacement);
        for (const auto& [step, value] : p.alignerValuesA)
            EXPECT_LE(value, 0.25f + longest / 1000.0f + 0.005f) << step;
        float turned = 0.0f;
        for (const auto& [step, value] : p.alignerValuesB) {
            EXPECT_LE(value, 2.0f + c.turn / 1000.0f + 0.005f) << step;
            turned += value;
        }
        EXPECT_NEAR(turned, c.turn, 0.1f);

        // The report's figures between the layouts.
        const int type = m_tooth->GetType();
        const int last = 1000;
        float displacement = 0.0f, cosine = 0.0f;
        Zelk::Geometry::GetToothMovementBetweenSteps(m_scene, &type, &last, &last, &displacement, &cosine);
        if (c.displacement > 0.0f) {
            EXPECT_NEAR(displacement, c.displacement, 0.01f);
        }
        EXPECT_GT(displacement, 0.5f);
        EXPECT_NEAR(std::acos(std::min(1.0f, cosine)) * 180.0f / Zelk::Math::kPiTo4PlacesF, c.turn, 0.05f);
    }
}

// The figures the view shows beside a moved tooth: its middle's shift front to back, its shift
// along its crown's axis out of the jaw (the axis its segmentation left, leaning a little as a
// crown's does), its root's shift (two crown widths down the axis) and its turn.
TEST_F(ScannedJawsMovesTest, MovementFiguresOfASegmentedToothAreItsOwn)
{
    struct Case {
        const char* name;
        Vector shift;
        float degrees;
        const char* ap;
        const char* root;
        const char* rotation;
    };
    // The upper crowns hang down: a shift down brings the tooth out of the jaw; the front of the arch is +y.
    const Case cases[] = {
        { "2 mm down", Vector(0.0f, 0.0f, -2.0f), 0.0f, "AP Movement: 0.00mm", "Root Movement: 2.00mm", "Rotation: 0.00\u00b0" },
        { "1.5 mm up", Vector(0.0f, 0.0f, 1.5f), 0.0f, "AP Movement: 0.00mm", "Root Movement: 1.50mm", "Rotation: 0.00\u00b0" },
        { "3 mm sideways", Vector(3.0f, 0.0f, 0.0f), 0.0f, "AP Movement: 0.00mm", "Root Movement: 3.00mm", "Rotation: 0.00\u00b0" },
        { "1.25 mm back", Vector(0.0f, -1.25f, 0.0f), 0.0f, "AP Movement: -1.25mm", "Root Movement: 1.25mm",
            "Rotation: 0.00\u00b0" },
        { "20 degrees about its middle", Vector(), 20.0f, nullptr, nullptr, "Rotation: 20.00\u00b0" },
    };
    const Vector axis = CrownAxis();
    EXPECT_GT(axis.z, 0.95f) << "an upper crown's axis runs up into the jaw";
    m_scene.SetSetupTranslationStep(1000);
    m_scene.SetSetupRotationStep(1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_tooth->SetMatrix(Matrix());
        Move(c.shift, c.degrees);
        Zelk::Geometry::GetTeethMovementRange(m_scene, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
        if (c.ap) {
            EXPECT_EQ(Text(&Zelk::Geometry::Geometry::GetAPMovement).toStdString(), c.ap);
        }
        if (c.root) {
            EXPECT_EQ(Text(&Zelk::Geometry::Geometry::GetRootMovement).toStdString(), c.root);
        }
        EXPECT_EQ(Text(&Zelk::Geometry::Geometry::GetRotationMovement), QString::fromUtf8(c.rotation));
        const float out = -axis.Dot(c.shift);
        QString extrusion;
        m_scene.GetExtrusionIntrusion(m_tooth, extrusion, false);
        EXPECT_EQ(extrusion.toStdString(),
            QStringLiteral("%1: %2mm")
                .arg(out >= 0.0f ? QStringLiteral("Extrusion") : QStringLiteral("Intrusion"))
                .arg(static_cast<double>(std::fabs(out)), 0, 'f', 2)
                .toStdString());
    }

    // Without the axis its segmentation leaves, the figures along it are not measured, not 0.
    auto& points = m_scene.GetToothBracket(ToothIndex(11))->GetSettings().axisPoints;
    points[1].position = points[0].position;
    Move(Vector(0.0f, 0.0f, -2.0f), 0.0f);
    QString extrusion;
    m_scene.GetExtrusionIntrusion(m_tooth, extrusion, false);
    EXPECT_EQ(extrusion.toStdString(), "Extrusion: not measured");
    EXPECT_EQ(Text(&Zelk::Geometry::Geometry::GetRootMovement).toStdString(), "Root Movement: not measured");
    EXPECT_EQ(Text(&Zelk::Geometry::Geometry::GetAPMovement).toStdString(), "AP Movement: 0.00mm");
}

// The objects tab's move panel on a cut tooth, its pivot box ticked (increments about the tooth's
// pivot) or not (the pose typed): 4 mm along the panel's X move the crown 4 mm sideways either way,
// and 20 degrees about the panel's Y turn 13 about its crown's centre, which stays in place, and its
// readout says so at once.
TEST_F(ScannedJawsMovesTest, ThePanelMovesACutToothAlongItsAxesAndTurnsItAboutItsCrown)
{
    const auto crownCentre = [](const GeometryObject& tooth) { return tooth.GetBoundBox().GetCenter() * tooth.GetMatrix(); };
    for (const bool aboutPivot : { true, false }) {
        SCOPED_TRACE(aboutPivot ? "about the pivot" : "the pose typed");
        m_tooth->SetMatrix(Matrix());
        m_scene.SelectGeometryItemById(m_tooth->GetType());
        const Point before = crownCentre(*m_tooth);
        // The panel's X of 4 is the scene's -x (the user's axes).
        m_scene.TransformSelectedFromPanel(Point(), Point(-4.0f, 0.0f, 0.0f), aboutPivot);
        const Point after = crownCentre(*m_tooth);
        EXPECT_NEAR(after.x - before.x, -4.0f, 1e-3f);
        EXPECT_NEAR(after.y - before.y, 0.0f, 1e-3f);
        EXPECT_NEAR(after.z - before.z, 0.0f, 1e-3f);
    }

    GeometryObject* canine = Tooth(m_scene, 13);
    ASSERT_NE(canine, nullptr);
    m_scene.SelectGeometryItemById(canine->GetType());
    const Point before = crownCentre(*canine);
    // The panel's Y of 20 degrees is the scene's z turn of -20.
    m_scene.TransformSelectedFromPanel(Point(0.0f, 0.0f, -20.0f), Point(), true);
    EXPECT_LT(crownCentre(*canine).Distance(before), 0.5f);
    // Its turn reads at once, with nothing measured in between.
    QString rotation;
    m_scene.GetRotationMovement(canine, rotation);
    EXPECT_EQ(rotation, QString::fromUtf8("Rotation: 20.00\u00b0"));
}

} // namespace
