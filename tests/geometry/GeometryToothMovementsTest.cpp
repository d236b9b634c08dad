/*
 * Checks how a tooth's movement is graded and described: front to back, up and down, at the root
 * and in rotation. Each test stands a tooth with a bracket on the origin, moves it through its
 * current matrix and asks the scene for a grade and a text. The grades are 0 for within limits, 1
 * for warning and 2 for critical. Later tests follow the same grades into the warning colour and
 * the markers of the contact labels. The limits sit in shared settings, which the fixture puts
 * back to their defaults after each test.
 */
#include "zelk/geometry/Geometry.h"
#include "support/Translations.h"

#include "SceneFixtures.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/math/Color.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"
#include "support/SceneParameters.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>

using Zelk::Geometry::WorkMode;

using namespace SceneFixtures;
using Zelk::Brackets::BracketSettings;
using Zelk::Brackets::ToothBracket;
using Zelk::Geometry::Color;
using Zelk::Math::Matrix;
using ZelkTest::Translation;
using Settings = Zelk::ApplicationSettings::ApplicationSettings;

namespace {

// The FDI number is shifted up by one byte and lower teeth get bit 16: 11 gives 2816 and 43 gives
// 11008 + 65536 = 76544.
int ToothType(int fdi) { return fdi * 256 + (fdi >= 30 ? 0x10000 : 0); }

// A tooth standing on the origin: its long axis runs down to the root at z -10, its crown 4 wide.
GeometryObject* AddToothWithBracket(Geometry& scene, int fdi)
{
    const int type = ToothType(fdi);
    GeometryObject* tooth = AddObject(scene, type);
    FillCube(*tooth, 1.0f, Point(0, 0, -1));
    const int index = Zelk::Geometry::GetToothIndexOfType(static_cast<unsigned>(type));
    auto bracket = std::make_unique<ToothBracket>(&scene, index, 0);
    BracketSettings& s = bracket->GetSettings();
    // Point 0 is the root end and point 1 the crown end. The crown end lies on the origin, so a
    // turn about x leaves it in place and swings the root, while a shift moves both ends alike.
    s.longAxisPoints[0] = Point(0, 0, -10);
    s.longAxisPoints[1] = Point(0, 0, 0);
    s.referencePoints[0].position = Point(-1, 0, 0);
    s.referencePoints[1].position = Point(1, 0, 0);
    s.measurementPoints[0] = Point(-2, 0, 0);
    s.measurementPoints[1] = Point(2, 0, 0);
    // The bracket moves into the scene here, so the settings reference s must not be used after
    // the scene drops or replaces it.
    scene.SetToothBracket(index, std::move(bracket));
    return tooth;
}

void Move(GeometryObject& tooth, const Matrix& m) { tooth.SetCurrentMatrix(m, nullptr); }

class GeometryToothMovementsTest : public ::testing::Test {
protected:
    // One test below sets its own limits in the shared settings; without this the tests after it
    // would be graded by them.
    void TearDown() override { Settings::Instance().SetMovementThresholds(Settings::MovementThresholds()); }
    Geometry m_scene;
};

} // namespace

TEST_F(GeometryToothMovementsTest, LinearMovementsAreGradedAgainstTheirThresholds)
{
    using Getter = int (*)(const Geometry&, const GeometryObject*, QString&);
    // Lambdas without captures convert to plain function pointers, which gives the three getters
    // one signature although the vertical one takes an extra argument.
    const Getter ap = [](const Geometry& g, const GeometryObject* t, QString& s) { return g.GetAPMovement(t, s); };
    const Getter vertical
        = [](const Geometry& g, const GeometryObject* t, QString& s) { return g.GetExtrusionIntrusion(t, s, false); };
    const Getter root = [](const Geometry& g, const GeometryObject* t, QString& s) { return g.GetRootMovement(t, s); };
    Matrix tipped;
    tipped.RotateX(20.0f);
    struct Row {
        const char* name;
        int fdi;
        Matrix move;
        Getter getter;
        int grade;
        const char* text;
    };
    // Reaching a limit already counts as exceeding it, as 0.50 for the molar shows. Limits differ
    // by direction and by tooth: for an incisor 3.00 outwards is a warning, but 3.00 inwards is
    // critical. The sign is dropped when the value rounds to 0.00, and vertical movement names its
    // direction instead of carrying a sign.
    const Row rows[] = {
        { "backwards", 11, Translation(0, -0.6f, 0), ap, 1, "AP Movement: -0.60mm" },
        { "a hair backwards reads no sign", 11, Translation(0, -0.001f, 0), ap, 0, "AP Movement: 0.00mm" },
        { "forwards, far", 11, Translation(0, 4.0f, 0), ap, 2, "AP Movement: 4.00mm" },
        { "unmoved", 11, Matrix(), vertical, 0, "Extrusion: 0.00mm" },
        { "incisor out", 11, Translation(0, 0, 3.0f), vertical, 1, "Extrusion: 3.00mm" },
        { "incisor in, at the critical level", 11, Translation(0, 0, -3.0f), vertical, 2, "Intrusion: 3.00mm" },
        { "lower canine in", 43, Translation(0, 0, -2.6f), vertical, 1, "Intrusion: 2.60mm" },
        { "molar out, at the warning level", 16, Translation(0, 0, 0.5f), vertical, 1, "Extrusion: 0.50mm" },
        { "premolar in", 35, Translation(0, 0, -1.2f), vertical, 2, "Intrusion: 1.20mm" },
        // The root end, 18 below the crown, swings 2 x 18 x sin 10 degrees.
        { "tipped root", 11, tipped, root, 2, "Root Movement: 6.25mm" },
        { "shifted root", 11, Translation(0, 4.5f, 0), root, 1, "Root Movement: 4.50mm" },
    };
    Settings::MovementThresholds limits;
    // Just the front-to-back limits are changed: 0.6 falls between 0.5 and 1.0 and gives 1, while
    // 4.0 gives 2. The sign plays no part in the grade. The other rows use the default limits.
    limits.apWarning = 0.5f;
    limits.apCritical = 1.0f;
    Settings::Instance().SetMovementThresholds(limits);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Geometry scene;
        GeometryObject* tooth = AddToothWithBracket(scene, row.fdi);
        Move(*tooth, row.move);
        QString text;
        EXPECT_EQ(row.getter(scene, tooth, text), row.grade);
        EXPECT_EQ(text, QString::fromUtf8(row.text));
    }
}

// The turn is read off the tooth at once, with no range measured before.
TEST_F(GeometryToothMovementsTest, RotationIsGradedByToothGroupAsSoonAsTheToothTurns)
{
    struct Row {
        int fdi;
        float degrees;
        int grade;
    };
    // The same 42 degrees gives 1, 2 and 0 for teeth 11, 12 and 13, so these rows tell the groups
    // apart. At 55 the premolar is exactly on its critical limit and gets 2.
    const Row rows[] = {
        { 11, 42.0f, 1 }, // central incisor 40 / 50
        { 32, 50.0f, 2 }, // lower incisors go with the upper centrals
        { 12, 42.0f, 2 }, // upper lateral 30 / 40
        { 13, 42.0f, 0 }, // canines and premolars 45 / 55
        { 45, 55.0f, 2 },
        { 16, 25.0f, 1 }, // molars 20 / 30
        { 38, 19.0f, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fdi);
        Geometry scene;
        GeometryObject* tooth = AddToothWithBracket(scene, row.fdi);
        NamedMatricesOf(&scene)->InitializeNamedMatrices(nullptr);
        QString text;
        // Asked once before the turn and again after it, so a result remembered from the first
        // call would fail the second.
        EXPECT_EQ(scene.GetRotationMovement(tooth, text), 0);
        // Character 176 is the degree sign; building it from its code keeps the source independent
        // of the file's encoding.
        EXPECT_EQ(text, QString("Rotation: 0.00%1").arg(QChar(176)));
        Matrix turned;
        turned.RotateZ(row.degrees);
        Move(*tooth, turned);
        EXPECT_EQ(scene.GetRotationMovement(tooth, text), row.grade);
        EXPECT_EQ(text, QString("Rotation: %1%2").arg(double(row.degrees), 0, 'f', 2).arg(QChar(176)));
    }
}

// A tooth without a bracket has nothing to measure against: the grade is 0 and the caller's text
// is left as it was. A null object differs between the getters: the vertical one answers -1 and
// writes "-", the front-to-back one answers 0.
TEST_F(GeometryToothMovementsTest, ToothWithoutBracketOrObjectHasNoGrade)
{
    GeometryObject* bare = AddObject(m_scene, ToothType(21));
    Move(*bare, Translation(0, 9, 9));
    QString text = "kept";
    EXPECT_EQ(m_scene.GetAPMovement(bare, text), 0);
    EXPECT_EQ(m_scene.GetExtrusionIntrusion(bare, text, false), 0);
    EXPECT_EQ(m_scene.GetRootMovement(bare, text), 0);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(m_scene.GetExtrusionIntrusion(nullptr, text, true), -1);
    EXPECT_EQ(text, "-");
    EXPECT_EQ(m_scene.GetAPMovement(nullptr, text), 0);
    Color colour;
    EXPECT_FALSE(m_scene.GetMovementWarningColor(bare, colour));
}

TEST_F(GeometryToothMovementsTest, WarningColourIsTheWorstGrade)
{
    struct Row {
        const char* name;
        Matrix move;
        float rotation;
        bool warned;
        Color colour;
    };
    // The grey is neither warning colour, so it shows whether a call that returns false left the
    // colour alone.
    const Color red(1, 0, 0, 1), yellow(1, 1, 0, 1), untouched(0.5f, 0.5f, 0.5f, 1);
    // Default limits apply. A shift of 2.5 alone is a warning, and adding a 60 degree turn, past
    // the incisor's 50, makes the result critical. Extrusion of 4.0 is critical by itself.
    const Row rows[] = {
        { "within every limit", Translation(0, 0.1f, 0), 0.0f, false, untouched },
        { "a warning", Translation(0, 2.5f, 0), 0.0f, true, yellow },
        { "a warning and a critical rotation", Translation(0, 2.5f, 0), 60.0f, true, red },
        { "critical extrusion only", Translation(0, 0, 4.0f), 0.0f, true, red },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Geometry scene;
        GeometryObject* tooth = AddToothWithBracket(scene, 11);
        NamedMatricesOf(&scene)->InitializeNamedMatrices(nullptr);
        // The row is const, so the turn is added to a copy; a rotation of 0 leaves the move
        // unchanged.
        Matrix move = row.move;
        move.RotateZ(row.rotation);
        Move(*tooth, move);
        Color colour = untouched;
        EXPECT_EQ(scene.GetMovementWarningColor(tooth, colour), row.warned);
        EXPECT_EQ(colour, row.colour);
    }
}

TEST_F(GeometryToothMovementsTest, MovementLimitMarkersShowTheGradesOfTheTopViewsTeeth)
{
    m_scene.SetWorkMode(WorkMode::Brackets);
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.collisionDetection = true; });
    GeometryObject* tipped = AddToothWithBracket(m_scene, 11);
    Matrix tip;
    tip.RotateX(20.0f);
    Move(*tipped, tip);
    AddToothWithBracket(m_scene, 21);
    Move(*AddToothWithBracket(m_scene, 12), Translation(0, 2.5f, 0));
    std::vector<Color> colours;
    // The list also holds contacts between pairs of teeth. Movement markers are told apart by -1
    // as the first of the pair.
    for (const Geometry::ContactLabel& label : m_scene.GetContactLabels(true, false))
        if (label.pair.first == -1)
            colours.push_back(label.colour);
    // By code: 11 (critical root), 12 (AP warning); 21 has not moved. No range was measured first.
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(colours[0], Color(1, 0, 0, 1));
    EXPECT_EQ(colours[1], Color(1, 1, 0, 1));
}
