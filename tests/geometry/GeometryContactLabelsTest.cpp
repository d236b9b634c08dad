/*
 * Checks which contact labels the scene offers for a view, and their text, place and colour. Three
 * sources feed GetContactLabels: overlaps of the final stage, overlaps of the aligner stages, and
 * markers for teeth turned beyond their limits. The fixture stands four teeth in two pairs and
 * offers helpers that write overlaps, selection, bracket records and turns into the scene.
 * Switches and selection persist in the scene, so tests that loop over cases set them anew or rely
 * on what stands before the loop.
 */
#include "zelk/geometry/Geometry.h"
#include "support/ExpectNear.h"

#include "SceneFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/TransformBuilders.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

using Zelk::Geometry::WorkMode;

using namespace SceneFixtures;
using Zelk::Geometry::Color;
using Zelk::Geometry::ToothDistances;
using Zelk::Math::Matrix;
using ZelkTest::ExpectNear;
namespace Build = Zelk::Geometry::TransformBuilders;

namespace {

// A code is the tooth number times 256, with 0x10000 added for the lower jaw: 31 * 256 is 0x1F00,
// which gives 0x11F00.
constexpr int kTooth11 = 0x0B00;
constexpr int kTooth12 = 0x0C00;
constexpr int kTooth31 = 0x11F00;
constexpr int kTooth32 = 0x12000;

class GeometryContactLabelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Upper teeth left of the middle line, lower teeth below them.
        AddTooth(kTooth11, Point(-3, 10, 0));
        // With half size 1 and centres 2 apart, the teeth of a pair just touch, at x = -4. The
        // teeth must all stand before the named matrices are initialised, or their turns would
        // lack a starting position.
        AddTooth(kTooth12, Point(-5, 10, 0));
        AddTooth(kTooth31, Point(-3, 10, -5));
        AddTooth(kTooth32, Point(-5, 10, -5));
        // Where they stand is their initial position, which their turns are measured from.
        NamedMatricesOf(&m_scene)->InitializeNamedMatrices(nullptr);
    }
    GeometryObject* AddTooth(int code, const Point& centre)
    {
        GeometryObject* tooth = AddObject(m_scene, code);
        FillCube(*tooth, 1.0f, centre);
        return tooth;
    }
    // Appends a row for the final matrix. A negative value is an overlap, a positive one a gap.
    void SetStageOverlap(int a, int b, float value)
    {
        ToothDistances row(static_cast<int>(m_scene.GetFinalMatrixID()));
        row.values[{ a, b }] = value;
        SceneTest::EditParameters(m_scene, [&](auto& p) { p.setupDistances.finalRows.push_back(row); });
    }
    void Select(int code)
    {
        SceneTest::EditParameters(m_scene, [&](auto& p) { p.selectionIsObject = true; });
        SceneTest::EditParameters(m_scene, [&](auto& p) { p.selectedObjectType = code; });
    }
    // Bracket records for exactly these teeth of the four.
    void Bracket(std::set<int> codes)
    {
        // Goes through all four teeth so that records from an earlier call are dropped: a tooth
        // not in the set gets null. An empty set thus clears them all.
        for (int code : { kTooth11, kTooth12, kTooth31, kTooth32 }) {
            const int index = Zelk::Geometry::GetToothIndexOfType(static_cast<unsigned>(code));
            m_scene.SetToothBracket(index,
                codes.count(code) ? std::make_unique<Zelk::Brackets::ToothBracket>(&m_scene, index, 0) : nullptr);
        }
    }
    // A rotation of the tooth since the initial position, about the upright through its middle,
    // graded against the default limits of an incisor: 40 degrees warn, 50 are critical.
    void Rotate(int code, float degrees)
    {
        GeometryObject* tooth = m_scene.GetGeometryObjectOfType(static_cast<unsigned>(code));
        // Turning about the tooth's own centre leaves that centre in place, which the anchor
        // checks of the limit markers depend on.
        const Point centre = tooth->GetBoundBox().GetCenter();
        tooth->SetMatrix(Build::Product({ Build::Translation(centre),
            Build::RotationAbout(Zelk::Math::Vector(0, 0, 1), degrees), Build::NegativeTranslation(centre) }));
    }

    Geometry m_scene;
};

// The shown value is the overlap with its sign turned, rounded to one decimal with halves going
// up: -0.15 becomes 0.2 and -0.04 becomes 0. A gap shows as 0.
TEST(GeometryContactValues, ShownValueAndText)
{
    const struct {
        const char* name;
        float distance;
        float shown;
    } rows[] = {
        { "overlap under 0.05", -0.04f, 0.0f },
        { "overlap of 0.05", -0.05f, 0.1f },
        { "overlap of 0.15", -0.15f, 0.2f },
        { "overlap of 0.3", -0.3f, 0.3f },
        { "gap", 0.3f, 0.0f },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(Geometry::GetShownContactValue(row.distance), row.shown, 1e-6);
    }
    EXPECT_EQ(Geometry::FormatContactValue(0.3f), L"0.3 mm");
}

TEST_F(GeometryContactLabelsTest, StageOverlapsByViewAndSwitches)
{
    SetStageOverlap(kTooth11, kTooth12, -0.3f);
    // Midway between the centres at x = -3 and x = -5. In the top view the text stands 10 to the
    // left, at -14; in the front view it stands 5 higher in z.
    const Point anchor(-4, 10, 0);
    // Stripping shows the overlap in the top view without a selection, while collision needs a
    // selected tooth of the pair and then works in the front view too. Rows that show nothing
    // leave the text point empty, as it is not compared.
    const struct {
        const char* name;
        bool stripping, collision, selectTooth, top, bottom;
        bool shown;
        Point textPoint;
    } rows[] = {
        { "stripping, top view", true, false, false, true, false, true, Point(-14, 10, 0) },
        { "stripping, front view", true, false, false, false, false, false, {} },
        { "stripping, bottom view shows no upper pair", true, false, false, false, true, false, {} },
        { "collision without a selection", false, true, false, true, false, false, {} },
        { "collision, selected tooth, front view: placed vertically", false, true, true, false, false, true,
            Point(-4, 10, 5) },
        { "collision, selected tooth, top view", false, true, true, true, false, true, Point(-14, 10, 0) },
        { "stripping and collision, front view, selected tooth", true, true, true, false, false, true,
            Point(-4, 10, 5) },
        { "both switches off", false, false, true, true, false, false, {} },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SceneTest::Unrecorded(ParametersOf(m_scene), [&](auto& s) { s.SetStrippingForAllTeeth(row.stripping); });
        SceneTest::EditParameters(m_scene, [&](auto& p) { p.collisionDetection = row.collision; });
        // The scene is shared by the rows, so the selection of the previous row is cleared before
        // this one decides.
        SceneTest::EditParameters(m_scene, [&](auto& p) { p.selectedObjectType = -1; });
        if (row.selectTooth)
            Select(kTooth12);
        const auto labels = m_scene.GetContactLabels(row.top, row.bottom);
        ASSERT_EQ(labels.size(), row.shown ? 1u : 0u);
        if (!row.shown)
            continue;
        ExpectNear(labels[0].anchor, anchor, 1e-4);
        ExpectNear(labels[0].textPoint, row.textPoint, 1e-4);
        ASSERT_EQ(labels[0].lines.size(), 1u);
        EXPECT_EQ(labels[0].lines[0], L"0.3 mm");
        EXPECT_EQ(labels[0].fontSize, 15);
    }
}

TEST_F(GeometryContactLabelsTest, SmallOverlapsAndMovingSelectionShowNothing)
{
    // An overlap of 0.04 rounds to 0, and a label that would read 0 is left out.
    SetStageOverlap(kTooth11, kTooth12, -0.04f);
    SceneTest::Unrecorded(ParametersOf(m_scene), [&](auto& s) { s.SetStrippingForAllTeeth(true); });
    EXPECT_TRUE(m_scene.GetContactLabels(true, false).empty());

    // Raising the same entry to 0.5 brings the label out, which shows that the small value alone
    // had hidden it.
    SceneTest::EditParameters(m_scene, [](auto& p) {
        p.setupDistances.finalRows.front().values[{ kTooth11, kTooth12 }] = -0.5f;
    });
    EXPECT_EQ(m_scene.GetContactLabels(true, false).size(), 1u);
    Select(kTooth11);
    // Dragging the selected tooth hides the label although the overlap and the switch are
    // unchanged.
    m_scene.GetGeometryObjectOfType(kTooth11)->SetDragging(true);
    EXPECT_TRUE(m_scene.GetContactLabels(true, false).empty());
}

TEST_F(GeometryContactLabelsTest, AlignerStagesShowTheWorstOverlapToo)
{
    SceneTest::EditParameters(m_scene, [](auto& p) {
        auto& rows = p.setupDistances.initialRows;
        // One row per stage, numbered from 0. The upper pair is worst in stage 1 with 0.5, and the
        // lower pair overlaps in that stage alone.
        rows.assign({ ToothDistances(0), ToothDistances(1) });
        rows[0].values[{ kTooth11, kTooth12 }] = -0.3f;
        rows[1].values[{ kTooth11, kTooth12 }] = -0.5f;
        rows[1].values[{ kTooth31, kTooth32 }] = -0.2f;
    });
    // The aligner labels need bracket records on both teeth of a pair; further down, a record on
    // tooth 11 alone shows nothing.
    Bracket({ kTooth11, kTooth12, kTooth31, kTooth32 });

    const struct {
        const char* name;
        // A bothStage of -1 leaves each jaw its own stage; 0 or more overrides both, so the third
        // case shows stage 1 although the jaws ask for 0.
        int upperStage, lowerStage, bothStage;
        bool top, bottom;
        // The value of the shown stage comes first and the worst one second. When the two are
        // equal, a single line remains.
        std::vector<std::wstring> lines;
    } cases[] = {
        { "shown stage below the worst", 0, 0, -1, true, false, { L"0.3 mm", L"0.5 mm" } },
        { "shown stage is the worst", 1, 0, -1, true, false, { L"0.5 mm" } },
        { "the common stage wins", 0, 0, 1, true, false, { L"0.5 mm" } },
        // The lower pair overlaps only in stage 1: stage 0 shows 0 and the worst.
        { "bottom view, lower pair", 0, 0, -1, false, true, { L"0.0 mm", L"0.2 mm" } },
    };
    // With stripping off, the labels in the loop can come from the aligner display alone.
    SceneTest::Unrecorded(ParametersOf(m_scene), [&](auto& s) { s.SetStrippingForAllTeeth(false); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_scene.SetAlignerDisplay(true, c.upperStage, c.lowerStage, c.bothStage);
        const auto labels = m_scene.GetContactLabels(c.top, c.bottom);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0].lines, c.lines);
        EXPECT_EQ(labels[0].textPoint.x, labels[0].anchor.x - 10.0f);
    }

    Bracket({ kTooth11 });
    m_scene.SetAlignerDisplay(true, 0, 0, -1);
    EXPECT_TRUE(m_scene.GetContactLabels(true, false).empty());

    // Without aligner tables the pass stops before the stage overlaps.
    SceneTest::EditParameters(m_scene, [](auto& p) { p.setupDistances.initialRows.clear(); });
    // This overlap and the stripping switch would be enough for a label in the normal display. It
    // stays hidden while the aligner display is on and appears once that is switched off.
    SetStageOverlap(kTooth11, kTooth12, -0.3f);
    SceneTest::Unrecorded(ParametersOf(m_scene), [&](auto& s) { s.SetStrippingForAllTeeth(true); });
    EXPECT_TRUE(m_scene.GetContactLabels(true, false).empty());
    m_scene.SetAlignerDisplay(false, 0, 0, -1);
    EXPECT_EQ(m_scene.GetContactLabels(true, false).size(), 1u);
}

TEST_F(GeometryContactLabelsTest, MovementLimitMarkers)
{
    const Color yellow(1, 1, 0, 1), red(1, 0, 0, 1);
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.collisionDetection = true; });
    // 55 degrees lies past the critical limit of 50 and gives red, 45 lies between 40 and 50 and
    // gives yellow. The tooth with 0 degrees has a bracket too but must get no marker.
    Rotate(kTooth11, 55.0f);
    Rotate(kTooth31, 45.0f);
    Rotate(kTooth32, 0.0f);
    Bracket({ kTooth11, kTooth31, kTooth32 });
    Select(kTooth11);

    // Only at the final set-up step or while placing brackets.
    EXPECT_TRUE(m_scene.GetContactLabels(false, true).empty());
    // This step counts as the final one, so the markers that were missing a moment ago appear.
    m_scene.SetSetupTranslationStep(1000);

    // Bottom view: the selected upper tooth sits 2 above its centre; the lower tooth goes outward.
    const auto labels = m_scene.GetContactLabels(false, true);
    ASSERT_EQ(labels.size(), 2u);
    ExpectNear(labels[0].anchor, Point(-3, 10, 0), 1e-4);
    ExpectNear(labels[0].textPoint, Point(-3, 10, 2), 1e-4);
    EXPECT_EQ(labels[0].colour, red);
    // The second colour holds red in its lowest byte and green in the next, so red is 0x0000FF and
    // yellow is 0x00FFFF.
    EXPECT_EQ(labels[0].secondColour, 0x0000FF);
    EXPECT_EQ(labels[0].fontSize, 10);
    ExpectNear(labels[1].anchor, Point(-3, 10, -5), 1e-4);
    // Outward means 5 to the left here, from x = -3 to -8.
    ExpectNear(labels[1].textPoint, Point(-8, 10, -5), 1e-4);
    EXPECT_EQ(labels[1].colour, yellow);
    EXPECT_EQ(labels[1].secondColour, 0x00FFFF);

    // A front view shows the selected tooth alone.
    m_scene.SetSetupTranslationStep(0);
    // The step is back at 0, so the work mode alone has to allow the marker.
    m_scene.SetWorkMode(WorkMode::Brackets);
    EXPECT_EQ(m_scene.GetContactLabels(false, false).size(), 1u);
    // Without a bracket record the marker goes too, although the tooth is still turned and
    // selected.
    Bracket({});
    EXPECT_TRUE(m_scene.GetContactLabels(false, false).empty());
}

} // namespace
