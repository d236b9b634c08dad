// The WALA ridge and the automatic set-up over a generated study: the ridge lists for a few
// numbers of usable teeth, the walks, the refusals, the torques and turns of the placement and the
// one undo step of the whole command.
#include "support/GeneratedJaw.h"
#include "support/FakeUserDialogs.h"

#include "zelk/components/tabs/autosetup/AutoSetupTabWidget.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/SetupStepState.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Matrix.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/Vertex.h"
#include "zelk/studies/Study.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

using Zelk::Components::AutoSetupTabWidget;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

namespace {

// Runs the automatic set-up widget on a generated jaw scene and checks the ridge lists it returns,
// the markers it leaves on the jaw, the matrices it gives the teeth and the warnings it raises.
// The fixture builds a fresh study and widget per test and hands the study to the widget before
// anything is asked of it. Tests fill the scene first, then either call the widget's methods
// directly or click its button, and read the outcome back from the scene. The undo history is one
// process-wide instance, so it is cleared around each test, and the undo counts depend on that.
class AutoSetupTabWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        m_study = std::make_unique<Zelk::Studies::Study>(true);
        m_tab = std::make_unique<AutoSetupTabWidget>(QStringLiteral("Auto setup"), nullptr, Qt::WindowFlags());
        m_tab->SetStudy(m_study.get());
    }
    void TearDown() override
    {
        // The widget was given a raw pointer to the study, so it is destroyed first and cannot
        // outlive what it points to.
        m_tab.reset();
        m_study.reset();
        HistoryManager::Instance().Clear();
    }
    // Looked up through m_study on each call, so it stays right after a test swaps in another
    // study.
    Zelk::Geometry::Geometry& Scene() const { return *m_study->GetCurrentGeometry(); }
    // The lower jaw with the first count teeth of its arch order.
    GeometryObject* LowerJaw(std::size_t count)
    {
        // resize keeps the leading entries: a count of 3 leaves 48, 47 and 46. A count above the
        // arch's length would pad the list with zeros, which are no tooth numbers.
        std::vector<int> teeth = GeneratedJaw::ArchOrder(false);
        teeth.resize(count);
        return GeneratedJaw::AddJaw(Scene(), false, teeth);
    }
    std::vector<std::vector<Point>> Ridge(GeometryObject* jaw)
    {
        // The full arch order is passed even when the jaw holds fewer teeth, so the widget has to
        // pass over the missing ones itself.
        return m_tab->CreateWallaRidge(jaw, GeneratedJaw::ArchOrder(false));
    }
    // A snapshot by value, keyed by object type. It takes in every GeometryObject of the scene,
    // not teeth alone, so comparing two snapshots also shows an added object or a moved jaw.
    std::map<unsigned, Matrix> ToothMatrices() const
    {
        std::map<unsigned, Matrix> matrices;
        for (Zelk::Geometry::Moveable* item : ItemsOf(Scene()).GetObjects())
            if (auto* object = dynamic_cast<GeometryObject*>(item))
                matrices[object->GetType()] = object->GetMatrix();
        return matrices;
    }

    FakeUserDialogs m_dialogs;
    std::unique_ptr<Zelk::Studies::Study> m_study;
    std::unique_ptr<AutoSetupTabWidget> m_tab;
};

} // namespace

TEST_F(AutoSetupTabWidgetTest, RidgeListsFollowTheUsableTeeth)
{
    // From two teeth upwards, n usable teeth give n + 2 ridge points and n - 1 centres: 5 teeth
    // give 7 and 4. A single tooth gives two empty lists, not 3 and 0.
    const struct {
        std::size_t usable;
        std::size_t ridge;
        std::size_t centres;
    } rows[] = { { 16, 18, 15 }, { 5, 7, 4 }, { 3, 5, 2 }, { 1, 0, 0 } };
    // The band loop turns round the first tooth, whose section therefore crosses it only once: that
    // tooth has no band centre.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.usable);
        // Each row needs an empty scene, or the teeth of the row before would be counted too. The
        // widget must be told of the new study before the ridge is built.
        m_study = std::make_unique<Zelk::Studies::Study>(true);
        m_tab->SetStudy(m_study.get());
        GeometryObject* jaw = LowerJaw(row.usable);
        const std::vector<std::vector<Point>> ridge = Ridge(jaw);
        ASSERT_EQ(ridge.size(), 2u);
        EXPECT_EQ(ridge[0].size(), row.ridge);
        EXPECT_EQ(ridge[1].size(), row.centres);
        // The ridge line lies in one plane through its first, last and middle points.
        if (ridge[0].size() >= 3) {
            Zelk::Math::Plane plane;
            // The plane is set by inner points and leaves out both ends: 18 points use indices 1,
            // 16 and 9, and 5 points use 1, 3 and 2. The loop then tests the end points as well
            // against a plane they did not help to set.
            plane.SetByPoints(ridge[0][1], ridge[0][ridge[0].size() - 2], ridge[0][(ridge[0].size() - 2) / 2 + 1]);
            for (const Point& p : ridge[0])
                EXPECT_LT(plane.GetDistance(p), 1e-3);
        }
    }
}

TEST_F(AutoSetupTabWidgetTest, ASecondRidgeGivesTheSameMarkers)
{
    GeometryObject* jaw = LowerJaw(16);
    Ridge(jaw);
    // Copies, not references, because the second ridge writes the same marker groups and would
    // otherwise be compared with itself.
    const std::vector<Point> red = jaw->GetRidgePoints(1);
    const std::vector<Point> blue = jaw->GetRidgePoints(2);
    ASSERT_FALSE(red.empty());
    ASSERT_EQ(blue.size(), 16u);
    Ridge(jaw);
    EXPECT_EQ(jaw->GetRidgePoints(1), red);
    EXPECT_EQ(jaw->GetRidgePoints(2), blue);
    // Group 3 stays empty after the ridge alone; the whole command is what fills it.
    EXPECT_TRUE(jaw->GetRidgePoints(3).empty());
}

TEST_F(AutoSetupTabWidgetTest, AWalkOfNothingKeepsTheStopsAtTheirStartVertices)
{
    GeometryObject* jaw = LowerJaw(5);
    // Set before the ridge is built, since the walk uses the distance in force at that time.
    m_tab->GetWalkDistanceBox()->setValue(0.0);
    Ridge(jaw);
    const MeshLib::Mesh* mesh = jaw->GetMeshLibMesh();
    ASSERT_NE(mesh, nullptr);
    const std::vector<Point>& red = jaw->GetRidgePoints(1);
    for (int fdi : { 48, 47, 46, 45, 44 }) {
        const Zelk::Brackets::ToothBracket* bracket
            = AppliancesOf(Scene()).GetToothBracket(GeneratedJaw::ToothIndex(fdi));
        for (int k : { 0, 3 }) {
            const Point m = bracket->GetMeasurementPoint(k);
            const MeshLib::Vertex* start = mesh->FindNearestVertex(glm::dvec3(m.x, m.y, m.z), 5.0);
            ASSERT_NE(start, nullptr);
            const glm::dvec3 s = start->GetPosition();
            // Narrowed to float because the markers are float points and std::find compares them
            // exactly; a double position would seldom match.
            const Point at(float(s.x), float(s.y), float(s.z));
            EXPECT_NE(std::find(red.begin(), red.end(), at), red.end()) << fdi << " point " << k;
        }
    }
}

TEST_F(AutoSetupTabWidgetTest, RidgeWithoutJawMeshOrTeethIsEmpty)
{
    const std::vector<std::vector<Point>> none = m_tab->CreateWallaRidge(nullptr, GeneratedJaw::ArchOrder(false));
    // Even without a jaw the outer list has two entries, so callers may index both without
    // checking its size.
    ASSERT_EQ(none.size(), 2u);
    EXPECT_TRUE(none[0].empty() && none[1].empty());

    // A tooth whose measurement points lie far off the band is left out; one tooth alone gives nothing.
    GeometryObject* jaw = LowerJaw(3);
    Zelk::Brackets::ToothBracket* off = AppliancesOf(Scene()).GetToothBracket(GeneratedJaw::ToothIndex(47));
    for (int k = 0; k < 4; ++k) {
        Point p = off->GetMeasurementPoint(k);
        p.z += 30.0f;
        off->GetSettings().SetMeasurementPoint(GeneratedJaw::At(p), k);
    }
    // Three teeth less the shifted 47 leave two usable ones, hence 2 + 2 = 4 ridge points.
    EXPECT_EQ(Ridge(jaw)[0].size(), 4u);
    off = AppliancesOf(Scene()).GetToothBracket(GeneratedJaw::ToothIndex(46));
    // Only one of the four points is moved here, and that is enough to drop the tooth. With 47
    // already out, 48 is left alone and both lists come back empty.
    off->GetSettings().SetMeasurementPoint(GeneratedJaw::At(Point(0, 0, 90)), 0);
    const std::vector<std::vector<Point>> single = Ridge(jaw);
    EXPECT_TRUE(single[0].empty() && single[1].empty());
}

TEST_F(AutoSetupTabWidgetTest, TorqueTable)
{
    // The upper front teeth differ between sides (9.5 for 11, 8.5 for 21), while 33 and 43 agree.
    // Numbers that name no tooth, such as 19 or 0, give zero. The expected values are whole or
    // half degrees, which float holds exactly, so exact comparison works.
    const struct {
        int tooth;
        float torque;
    } rows[] = { { 11, 9.5f }, { 12, 9.5f }, { 21, 8.5f }, { 22, 8.5f }, { 13, -2.5f }, { 24, -7.0f }, { 18, -9.0f },
        { 31, -1.0f }, { 33, -11.0f }, { 43, -11.0f }, { 45, -17.0f }, { 36, -30.0f }, { 19, 0.0f }, { 29, 0.0f },
        { 39, 0.0f }, { 49, 0.0f }, { 0, 0.0f } };
    for (const auto& row : rows)
        EXPECT_EQ(m_tab->GetTorqueAngleForTooth(row.tooth), row.torque) << row.tooth;
}

TEST_F(AutoSetupTabWidgetTest, TurnsToTheRidgePlane)
{
    // Two lower incisors of one shape and place, each with the same upright long axis.
    GeneratedJaw::AddBand(Scene(), false);
    GeneratedJaw::AddTooth(Scene(), 41);
    GeneratedJaw::AddTooth(Scene(), 31);
    GeometryObject* right = ItemsOf(Scene()).GetGeometryObjectOfType(GeneratedJaw::ToothType(41));
    GeometryObject* left = ItemsOf(Scene()).GetGeometryObjectOfType(GeneratedJaw::ToothType(31));
    // Both teeth must have the same number of vertices, as the loop runs to the left tooth's count
    // and reads the right one at the same index. The positions are written directly, so the
    // bounding box has to be recalculated afterwards.
    for (unsigned i = 0; i < left->GetVertexCount(); ++i)
        left->GetVertices()[i].position = right->GetVertices()[i].position;
    left->CalculateBoundBoxLimits();
    Zelk::Brackets::BracketSettings& leftBracket
        = AppliancesOf(Scene()).GetToothBracket(GeneratedJaw::ToothIndex(31))->GetSettings();
    const Zelk::Brackets::BracketSettings& rightBracket
        = AppliancesOf(Scene()).GetToothBracket(GeneratedJaw::ToothIndex(41))->GetSettings();
    leftBracket.SetLongAxisPoint(0, rightBracket.GetLongAxisPoint(0));
    leftBracket.SetLongAxisPoint(1, rightBracket.GetLongAxisPoint(1));
    // Comes after the long axis points are copied, so that the left tooth's axes are worked out
    // from the shared points and not from its own.
    left->CalculateLocalAxes();
    right->CalculateLocalAxes();

    // A plane along the upright axis: the correction is 90 degrees, and the two teeth turn in
    // opposite senses, so that one turn undoes the other.
    Zelk::Math::Plane upright;
    // These points span the x-z plane, whose normal lies along y, a right angle away from the
    // upright axis.
    upright.SetByPoints(Point(0, 0, 0), Point(0, 0, 10), Point(10, 0, 0));
    m_tab->RotateObjectToRidgePlane(right, upright, &Scene(), 0.0f);
    m_tab->RotateObjectToRidgePlane(left, upright, &Scene(), 0.0f);
    // A rotation's trace is 1 + 2 cos(angle): a quarter turn has trace 1, so the cosine is 0 and
    // the result 90. The clamp keeps rounding from pushing the cosine past 1, where acos gives
    // NaN. Translation is not looked at.
    const auto angle = [](const Matrix& m) {
        return std::acos(std::clamp((m[0] + m[5] + m[10] - 1.0) / 2.0, -1.0, 1.0)) * 180.0 / Zelk::Math::kPi;
    };
    EXPECT_NEAR(angle(right->GetMatrix()), 90.0, 1e-3);
    EXPECT_NEAR(angle(left->GetMatrix()), 90.0, 1e-3);
    Matrix both = right->GetMatrix();
    both.Multiply(left->GetMatrix());
    // The tolerance is wider than above because acos is steep near 1: an error of 1e-8 in the
    // cosine already shows as about 0.008 degrees.
    EXPECT_NEAR(angle(both), 0.0, 1e-2);

    // A plane square to the axis, either way up: no correction.
    const Matrix before = right->GetMatrix();
    // The tooth has been turned by now, so its stored axis points are taken through the current
    // matrix to find where the axis lies.
    const Point axis0 = Point(rightBracket.GetLongAxisPoint(0)) * right->GetMatrix();
    const Point axis1 = Point(rightBracket.GetLongAxisPoint(1)) * right->GetMatrix();
    for (bool flip : { false, true }) {
        Zelk::Math::Plane square;
        const Point n = axis1 - axis0;
        // Both vectors are square to n by construction; for n = (1, 0, 0) they are (0, -1, 0) and
        // (0, 0, -1). They vanish if n is parallel to z, which the quarter turn above has ruled
        // out. Swapping them reverses the plane's normal.
        const Point a(n.y, -n.x, 0.0f), b(n.x * n.z, n.y * n.z, -(n.x * n.x + n.y * n.y));
        square.SetByPoints(axis0, axis0 + (flip ? b : a), axis0 + (flip ? a : b));
        m_tab->RotateObjectToRidgePlane(right, square, &Scene(), 0.0f);
        for (int k = 0; k < 16; ++k)
            EXPECT_NEAR(right->GetMatrix()[k], before[k], 1e-4) << k;
    }
}

TEST_F(AutoSetupTabWidgetTest, TheCommandIsOneUndoStep)
{
    GeneratedJaw::AddJaw(Scene(), true, GeneratedJaw::ArchOrder(true));
    GeneratedJaw::AddJaw(Scene(), false, GeneratedJaw::ArchOrder(false));
    // Building the jaws must not count, so that the single undo step found later belongs to the
    // command.
    HistoryManager::Instance().Clear();
    const std::map<unsigned, Matrix> before = ToothMatrices();
    // Settings are copied by value before the click, and indices without a bracket are skipped, so
    // the later loop can use the pointer for each stored index unchecked.
    std::map<int, Zelk::Brackets::BracketSettings> brackets;
    for (int index = 0; index < 32; ++index)
        if (const Zelk::Brackets::ToothBracket* b = AppliancesOf(Scene()).GetToothBracket(index))
            brackets[index] = b->GetSettings();
    const Zelk::Geometry::SetupStepState step = ParametersOf(Scene()).GetSetupStepState();

    QTest::mouseClick(m_tab->GetCreateRidgeButton(), Qt::LeftButton);
    EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << m_dialogs.warnings.join('\n').toStdString();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(ParametersOf(Scene()).GetSetupStepState().translationStep, 1000);
    EXPECT_NE(ToothMatrices(), before);
    EXPECT_FALSE(ItemsOf(Scene()).GetGeometryObjectOfType(0x10000)->GetRidgePoints(3).empty());

    HistoryManager::Instance().Undo();
    EXPECT_EQ(ToothMatrices(), before);
    EXPECT_EQ(ParametersOf(Scene()).GetSetupStepState().translationStep, step.translationStep);
    EXPECT_EQ(ParametersOf(Scene()).GetSetupStepState().rotationStep, step.rotationStep);
    // Undo has to bring back the bracket settings too, not only the tooth matrices.
    for (const auto& [index, settings] : brackets) {
        const Zelk::Brackets::BracketSettings& now
            = AppliancesOf(Scene()).GetToothBracket(index)->GetSettings();
        EXPECT_EQ(now.use, settings.use) << index;
        EXPECT_EQ(now.library, settings.library) << index;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(now.GetMeasurementPoint(k), settings.GetMeasurementPoint(k)) << index;
            EXPECT_EQ(now.referencePoints[k].position, settings.referencePoints[k].position) << index;
            EXPECT_EQ(now.positionPoints[k].position, settings.positionPoints[k].position) << index;
        }
        EXPECT_EQ(now.bracketOffsetDistanceToEdge, settings.bracketOffsetDistanceToEdge) << index;
    }
}

TEST_F(AutoSetupTabWidgetTest, RefusalsWarnAndChangeNothing)
{
    // No lower jaw at all.
    GeneratedJaw::AddJaw(Scene(), true, GeneratedJaw::ArchOrder(true));
    HistoryManager::Instance().Clear();
    const std::map<unsigned, Matrix> before = ToothMatrices();
    const int stepBefore = ParametersOf(Scene()).GetSetupStepState().translationStep;
    QTest::mouseClick(m_tab->GetCreateRidgeButton(), Qt::LeftButton);
    // The whole list is compared, so a second warning from the same click would fail as well.
    EXPECT_EQ(m_dialogs.warnings, QStringList { QStringLiteral("Warning! / The automatic set-up needs both jaws.") });
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(ToothMatrices(), before);

    // A lower jaw without teeth gives no curve to place them on.
    GeneratedJaw::AddBand(Scene(), false);
    // A new snapshot is needed because the scene has changed since the first one.
    const std::map<unsigned, Matrix> withBand = ToothMatrices();
    QTest::mouseClick(m_tab->GetCreateRidgeButton(), Qt::LeftButton);
    // The fake keeps earlier warnings, so this click's message is the second entry; the assertion
    // guards the index used next.
    ASSERT_EQ(m_dialogs.warnings.size(), 2);
    EXPECT_EQ(m_dialogs.warnings[1], QStringLiteral("Warning! / The lower teeth give no ridge to place them on."));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(ToothMatrices(), withBand);
    // A successful run writes 1000 here, so an unchanged step shows that the refusal came before
    // that write.
    EXPECT_EQ(ParametersOf(Scene()).GetSetupStepState().translationStep, stepBefore);
}
