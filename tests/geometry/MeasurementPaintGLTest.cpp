/*
 * Paints small scenes in OpenGL feedback mode and compares the number of points, lines and
 * polygons sent down with counts worked out by hand. The painting tests build a scene, fill it,
 * open a page with StartTools and hand a paint call to Count, which needs the current context that
 * the fixture sets up. Many expected numbers are doubled because a pass draws faint and then full.
 * The test of the plane's quad is plain geometry and runs without a context.
 */
#include "zelk/arches/Arch.h"
#include "zelk/arches/ArchCurve.h"
#include "zelk/arches/GavartArch.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryCustomPlanes.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/math/Plane.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/measurements/AngleMeasurement.h"
#include "zelk/measurements/Analyse.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/GuideLine.h"
#include "zelk/measurements/OverjetMeasurement.h"
#include "zelk/measurements/PlaneToPlaneMeasurement.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/measurements/Symetry.h"
#include "zelk/studies/StudyTabTools.h"

#include "SceneFixtures.h"
#include "support/GLContext.h"
#include "support/SceneParameters.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Zelk::Geometry::Geometry;
namespace TabTools = Zelk::Studies::TabTools;
using Zelk::Math::Point;

namespace {

// Points on no object are always shown and need no scene matrix.
const int kNoObject = Zelk::Geometry::GeometryObjectTypes::GetNoneType();

// The first count points of a measurement or line picked at x along the x axis.
template <class T> void Pick(T& points, int count)
{
    // With count 3 the points land at (0, 5, 0), (10, 5, 0) and (20, 5, 0). Points past count are
    // left as they were, so the container must already hold at least count entries.
    for (int i = 0; i < count; ++i) {
        points[static_cast<std::size_t>(i)].point.position = Point(10.0f * static_cast<float>(i), 5.0f, 0.0f);
        points[static_cast<std::size_t>(i)].point.objectType = kNoObject;
        points[static_cast<std::size_t>(i)].defined = true;
    }
}

// An angle with its two first points: one arm, drawn faint and solid, two lines.
std::shared_ptr<Zelk::Measurements::AngleMeasurement> MakeHalfAngle()
{
    auto angle = std::make_shared<Zelk::Measurements::AngleMeasurement>();
    Pick(angle->GetPoints(), 2);
    return angle;
}

struct Primitives {
    int points = 0;
    int lines = 0;
    int polygons = 0;
};

// What a pass sends down, counted in feedback mode.
Primitives Count(const std::function<void()>& pass)
{
    // Room for 65536 values; a line takes 7 of them and a triangle 11. If a pass overflowed the
    // buffer, leaving feedback mode would return a negative number, the loop below would not run
    // and the counts would all stay zero.
    std::vector<GLfloat> buffer(1 << 16);
    // The buffer has to be set before feedback mode is entered. GL_3D writes each vertex as x, y,
    // z without colour, which is where the 3 values per vertex in the steps below come from.
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    pass();
    const GLint used = glRenderMode(GL_RENDER);
    Primitives counted;
    for (GLint i = 0; i < used;) {
        const auto token = static_cast<GLint>(buffer[static_cast<std::size_t>(i)]);
        if (token == GL_POINT_TOKEN) {
            ++counted.points;
            i += 1 + 3;
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            // A reset token marks a segment where the stipple pattern starts anew. Its layout is
            // that of a line token, so both count as one line.
            ++counted.lines;
            i += 1 + 6;
        } else if (token == GL_POLYGON_TOKEN) {
            ++counted.polygons;
            // The token is followed by the number of vertices and then the vertices, so a triangle
            // moves on by 2 + 3 * 3 = 11 values. A wrong step would read coordinates as tokens and
            // spoil the remaining counts.
            i += 2 + static_cast<GLint>(buffer[static_cast<std::size_t>(i + 1)]) * 3;
        } else {
            i += 2;
        }
    }
    return counted;
}

class MeasurementPaintGLTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no paint call is made
        // without a current context.
        ASSERT_TRUE(m_gl.IsValid()) << m_gl.Error().toStdString();
        ASSERT_TRUE(m_gl.MakeCurrent());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Primitives outside the view volume are clipped and leave no feedback token, so the
        // volume has to hold what the tests draw. The points picked below stay within 50 units of
        // the origin.
        glOrtho(-200, 200, -200, 200, -200, 200);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }

    ZelkTest::GLContext m_gl;
};

// Lines each one draws: the half angle 2, the overjet its one measured line, the guide line 2.
void AddMeasurements(Geometry& g)
{
    MeasuringOf(g).GetMeasurements().push_back(MakeHalfAngle());
    auto overjet = std::make_shared<Zelk::Measurements::OverjetMeasurement>();
    Pick(overjet->GetPoints(), 3);
    MeasuringOf(g).GetMeasurements().push_back(overjet);
    auto line = std::make_shared<Zelk::Measurements::GuideLine>();
    Pick(line->points, 2);
    MeasuringOf(g).GetGuideLines().push_back(line);
    // Index 1 is the overjet, the second one pushed. Selecting it makes it the active one whose
    // level square the rows below look for, so the order of the pushes matters.
    SceneTest::EditParameters(g, [&](auto& p) { p.selectedMeasurement = 1; });
}

} // namespace

TEST_F(MeasurementPaintGLTest, MeasurementsPassDrawsWhatThePageShows)
{
    struct Row {
        const char* name;
        std::function<void(Geometry&)> show;
        int lines;
        bool squares; // the active overjet's level square
    };
    // The line counts follow AddMeasurements: the measurements page shows all three for 2 + 1 + 2
    // = 5 lines, the analysis tab keeps the overjet's 1 and the macro page the guide line's 2.
    const Row rows[] = {
        { "nothing shown", [](Geometry&) {}, 0, false },
        { "measurements page", [](Geometry& g) { DisplayOf(g).StartTools(TabTools::kMeasurementsPage); },
            2 + 1 + 2, true },
        { "analysis tab: only overjet and overbite",
            [](Geometry& g) { DisplayOf(g).StartTools(TabTools::kAnalysis); }, 1, true },
        { "macro page: guide lines only", [](Geometry& g) { DisplayOf(g).StartTools(TabTools::kMacroPage); },
            2, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new scene per row keeps the page opened by one row from showing in the next.
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        AddMeasurements(scene);
        row.show(scene);
        const Primitives drawn = Count([&scene] { MeasuringOf(scene).PaintMeasurements(); });
        EXPECT_EQ(drawn.lines, row.lines);
        EXPECT_EQ(drawn.polygons > 0, row.squares);
    }
}

TEST_F(MeasurementPaintGLTest, AnalysisPassDrawsTheCurrentAnalysis)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    // Both teeth hold the same kind of half angle, so a pass that ignored which ids the analysis
    // reads would draw four lines instead of two.
    MeasuringOf(scene).GetToothMeasurements()[3] = MakeHalfAngle();
    MeasuringOf(scene).GetToothMeasurements()[60] = MakeHalfAngle();
    // An axis of two points: their marks and the axis line; pairs need the third point.
    MeasuringOf(scene).GetSymetry().axisPoints.resize(2);
    MeasuringOf(scene).GetSymetry().axisPoints[1].position = Point(0, 10, 0);
    MeasuringOf(scene).GetSymetry().upperJawPoints.resize(3);
    // The PAR index, the last analysis, reads ids 54 to 75.
    SceneTest::EditParameters(scene, [&](auto& p) { p.currentAnalysis = MeasuringOf(scene).GetAnalyses().back(); });
    SceneTest::EditParameters(scene, [&](auto& p) { p.toothMeasurementId = 60; });

    EXPECT_EQ(Count([&scene] { MeasuringOf(scene).PaintAnalysis(); }).points, 0);

    // Only the PAR index's tooth 60, not tooth 3.
    DisplayOf(scene).StartTools(TabTools::kAnalysis);
    EXPECT_EQ(Count([&scene] { MeasuringOf(scene).PaintAnalysis(); }).lines, 2);

    SceneTest::EditParameters(scene, [&](auto& p) { p.currentAnalysis = MeasuringOf(scene).GetAnalyses().at(8); }); // the symmetry analysis
    // The tab is still open from before, so changing the analysis is enough to switch the drawing.
    // The three upper jaw points add nothing, since the axis alone accounts for 2 points and 1
    // line.
    const Primitives drawn = Count([&scene] { MeasuringOf(scene).PaintAnalysis(); });
    EXPECT_EQ(drawn.points, 2);
    EXPECT_EQ(drawn.lines, 1);
}

TEST_F(MeasurementPaintGLTest, ArchAndCurvePassesFollowTheirSwitches)
{
    // A wire of two segments as a tube: two triangles per face, four faces per segment, two end
    // caps, and a clipping plate of four triangles at each end.
    constexpr int kWirePass = 2 * 4 * 2 + 2 * 2 + 2 * 4;
    // kWirePass comes to 16 + 4 + 8 = 28 polygons for one wire drawn once. The expectations below
    // multiply it by the wires shown, by faint and full, and by repeated passes.
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    for (Zelk::Arches::Arch* arch : { ArchesOf(scene).GetUpperArch(), ArchesOf(scene).GetLowerArch() }) {
        auto shape = std::make_unique<Zelk::Arches::ArchShape>();
        // Three points make the two segments per wire that kWirePass counts. The shape must be in
        // the list before index 0 can restore it.
        shape->Points = { Point(-50, 0, 0), Point(0, 30, 0), Point(50, 0, 0) };
        arch->Shapes.push_back(std::move(shape));
        arch->RestoreShapeByIndex(0);
    }
    ArchesOf(scene).GetUpperArchCurve()->Points = { Point(-40, 0, 0), Point(0, 40, 0), Point(40, 0, 0) };

    EXPECT_EQ(Count([&scene] { MeasuringOf(scene).PaintArches(); }).lines, 0);
    DisplayOf(scene).StartTools(TabTools::kArches);
    // The object pass draws them twice among its sub-passes (once more through the auxiliary
    // pass), and leaves the lighting as it found it.
    glEnable(GL_LIGHTING);
    const Primitives all = Count([&scene] { DisplayOf(scene).PaintAllObjects(); });
    EXPECT_EQ(all.lines, 0);
    // Two wires, faint and full, in two sub-passes make 2 * 2 * 2 = 8 wire passes, or 224
    // polygons.
    EXPECT_EQ(all.polygons, 8 * kWirePass);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    // Each wire twice, faint through the models and full in front.
    const Primitives arches = Count([&scene] { MeasuringOf(scene).PaintArches(); });
    EXPECT_EQ(arches.lines, 0);
    EXPECT_EQ(arches.polygons, 4 * kWirePass);
    ArchesOf(scene).SetJawsVisibility(true, false);
    EXPECT_EQ(Count([&scene] { MeasuringOf(scene).PaintArches(); }).polygons, 2 * kWirePass);
    // The Bolton display adds its laid-out teeth: tooth 21 is 10 wide.
    auto width = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
    width->GetPoints()[0].defined = width->GetPoints()[1].defined = true;
    width->GetPoints()[1].point.position = Point(10, 0, 0);
    MeasuringOf(scene).GetToothMeasurements()[8] = width;
    ArchesOf(scene).GetUpperArch()->Parameters.ShowBolton = true;
    // Per pass its chord and a plate of four triangles at each end.
    const Primitives bolton = Count([&scene] { MeasuringOf(scene).PaintArches(); });
    EXPECT_EQ(bolton.lines, 2);
    // Only the upper wire is still visible, with 56 polygons; two passes with two plates of four
    // triangles add 16, giving 72.
    EXPECT_EQ(bolton.polygons, 2 * kWirePass + 2 * 8);

    EXPECT_EQ(Count([&scene] { MeasuringOf(scene).PaintArchCurves(); }).points, 0);
    ParametersOf(scene).SetShowCurves(true);
    ParametersOf(scene).SetShowCurvesInGlobalScope(true);
    // The curve is drawn twice, faint and full: its three points and 38 segments each time.
    const Primitives curves = Count([&scene] { MeasuringOf(scene).PaintArchCurves(); });
    EXPECT_EQ(curves.points, 6);
    EXPECT_EQ(curves.lines, 76);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));

    // A complete force-vector arch takes the curves' place: its polyline, faint and full.
    Zelk::Arches::GavartArch& gavart = ArchesOf(scene).GetGavartArch();
    gavart.upperPoints = { Point(-20, 0, 0), Point(0, 20, 0), Point(20, 0, 0) };
    // Three of the four point lists do not make the arch complete, so the 76 curve lines are still
    // drawn. Filling the fourth list switches the drawing to the arch, whose two segments come out
    // as 4 lines.
    for (int list = 0; list < 3; ++list)
        gavart.pointLists[list] = { Point(0, 0, 0), Point(0, 0, 0) };
    EXPECT_EQ(Count([&scene] { MeasuringOf(scene).PaintArchCurves(); }).lines, 76) << "not complete yet";
    gavart.pointLists[3] = { Point(0, 0, 0), Point(0, 0, 0) };
    const Primitives forceVector = Count([&scene] { MeasuringOf(scene).PaintArchCurves(); });
    EXPECT_EQ(forceVector.points, 0);
    EXPECT_EQ(forceVector.lines, 4);
    EXPECT_EQ(gavart.toothMarks, nullptr) << "the scene's marks are only lent for the drawing";
}

TEST_F(MeasurementPaintGLTest, RestrictionSpheresOfTheSelectedToothsJaw)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    // The type given here must match selectedObjectType below, since the selection names its
    // object by type. The raw pointer is handed to the scene and not deleted here.
    auto* tooth = new Zelk::Geometry::GeometryObject(&scene, false, NamedMatricesOf(&scene));
    tooth->SetType(0xB00);
    ItemsOf(scene).AdoptObject(tooth);
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectionIsObject = true; });
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectedObjectType = 0xB00; });
    DisplayOf(scene).SetRestrictionPoints(false, { Point(0, 0, 0), Point(10, 0, 0) });
    DisplayOf(scene).SetRestrictionPoints(true, { Point(0, 0, -10) });
    DisplayOf(scene).StartTools(TabTools::kContour);

    EXPECT_EQ(Count([&scene] { MeasuringOf(scene).PaintArches(); }).polygons, 0);
    ItemsOf(scene).SetMovementRestriction(true);
    const int upperOnly = Count([&scene] { MeasuringOf(scene).PaintArches(); }).polygons;
    // Two spheres of the upper list, none of the lower one.
    EXPECT_GT(upperOnly, 0);
    // Two equal spheres give an even count, whatever the number of polygons in one sphere.
    EXPECT_EQ(upperOnly % 2, 0);
    GLint depthFunction = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunction);
    // GL_LESS is OpenGL's initial depth function, so the pass has to put it back if it changes it
    // for the spheres.
    EXPECT_EQ(depthFunction, GL_LESS);
    // Movement restriction is still on here, so closing the tab alone has to stop the spheres.
    DisplayOf(scene).EndTools(TabTools::kContour);
    EXPECT_EQ(Count([&scene] { MeasuringOf(scene).PaintArches(); }).polygons, 0);
}

TEST(CustomPlaneQuadTest, PlaneMeetsTheBoxFaceThatFacesItMost)
{
    Zelk::Math::BoundingBox box(Point(-80, -80, -80), Point(80, 80, 80), 0);
    Point corners[8];
    box.GetCorners(corners);
    Zelk::Math::Plane plane;
    // Through (0, 0, 5) with its normal up: the top face, lowered onto the plane.
    plane.SetByPoints(Point(0, 0, 5), Point(0, 1, 5), Point(1, 0, 5));
    // The second point lies along y from the first and the third along x, so an upward normal
    // means (third - first) x (second - first): (1, 0, 0) x (0, 1, 0) = (0, 0, 1). With a downward
    // normal the bottom face would be the one facing it most.
    ASSERT_GT(plane.normal.z, 0.9f);
    Point quad[4];
    Zelk::Geometry::GeometryCustomPlanes::GetPlaneQuad(corners, plane, quad);
    // Order counts as well as position: the corners run clockwise seen from above, beginning at
    // (80, 80).
    const Point expected[4] = { Point(80, 80, 5), Point(80, -80, 5), Point(-80, -80, 5), Point(-80, 80, 5) };
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(quad[k].x, expected[k].x, 1e-3f);
        EXPECT_NEAR(quad[k].y, expected[k].y, 1e-3f);
        EXPECT_NEAR(quad[k].z, expected[k].z, 1e-3f);
    }
}

TEST_F(MeasurementPaintGLTest, CustomPlanesShowOnTheMeasurementsPage)
{
    using Zelk::Measurements::CustomPlane;
    struct Row {
        const char* name;
        int mode;
        int pointsPicked;
        bool visible;
        int lines;      // three sides faint, two solid
        int points;     // each picked point twice
        int triangles;  // the surface from both sides
    };
    // A surface is 2 triangles drawn from both sides, hence 4. The horizontal plane gets one only
    // with its three points, while the sagittal plane already has one with a single point.
    const Row rows[] = {
        { "horizontal plane", 2, 3, true, 3 + 2, 6, 4 },
        { "horizontal plane missing its third point", 2, 2, true, 1 + 1, 4, 0 },
        { "sagittal plane", 0, 1, true, 0, 2, 4 },
        { "hidden plane", 2, 3, false, 0, 0, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        auto plane = std::make_shared<CustomPlane>();
        plane->mode = row.mode;
        plane->visible = row.visible;
        const Point at[3] = { Point(0, 0, 5), Point(0, 10, 5), Point(10, 0, 5) };
        for (int k = 0; k < row.pointsPicked; ++k) {
            plane->points[k].point.position = at[k];
            plane->points[k].point.objectType = kNoObject;
            plane->points[k].defined = true;
        }
        MeasuringOf(scene).GetCustomPlanes().push_back(plane);
        EXPECT_EQ(Count([&scene] { MeasuringOf(scene).PaintMeasurements(); }).polygons, 0) << "the page is not shown";
        DisplayOf(scene).StartTools(TabTools::kMeasurementsPage);
        const Primitives drawn = Count([&scene] { MeasuringOf(scene).PaintMeasurements(); });
        EXPECT_EQ(drawn.lines, row.lines);
        EXPECT_EQ(drawn.points, row.points);
        EXPECT_EQ(drawn.polygons, row.triangles);
    }
}

TEST_F(MeasurementPaintGLTest, PlaneToPlaneDrawsThePlanesTheSceneNoLongerHolds)
{
    using Zelk::Measurements::CustomPlane;
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    SceneFixtures::FillCube(*SceneFixtures::AddObject(scene, 0), 100.0f, Point(0, 0, 0));
    // The test keeps its own shared pointers, so shrinking the scene's list later takes the planes
    // out of the scene without destroying them.
    std::shared_ptr<CustomPlane> planes[2];
    // The first plane is level at z = 5 and the second stands upright in x = 0, which gives the 90
    // degrees expected below.
    const Point at[2][3] = { { Point(0, 0, 5), Point(0, 10, 5), Point(10, 0, 5) },
        { Point(0, 0, 0), Point(0, 10, 0), Point(0, 0, 10) } };
    auto measurement = std::make_shared<Zelk::Measurements::PlaneToPlaneMeasurement>();
    for (int i = 0; i < 2; ++i) {
        planes[i] = std::make_shared<CustomPlane>();
        for (int k = 0; k < 3; ++k) {
            planes[i]->points[k].point.position = at[i][k];
            planes[i]->points[k].point.objectType = kNoObject;
            planes[i]->points[k].defined = true;
        }
        planes[i]->visible = false; // only the measurement draws
        MeasuringOf(scene).GetCustomPlanes().push_back(planes[i]);
    }
    measurement->GetPlaneA().plane = planes[0];
    measurement->GetPlaneB().plane = planes[1];
    MeasuringOf(scene).GetMeasurements().push_back(measurement);
    DisplayOf(scene).StartTools(TabTools::kMeasurementsPage);
    // Reading the value takes the planes' present forms.
    EXPECT_NEAR(Zelk::Geometry::GeometryMeasurements::GetValue(scene, *measurement), 90.0f, 0.01f);

    struct Row {
        const char* name;
        std::size_t planesLeft;
        int triangles;
    };
    const Row rows[] = {
        { "both planes held", 2, 0 },
        { "plane B deleted", 1, 4 },
        { "both deleted", 0, 8 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one scene and have to go from 2 down to 0: a plane cut from the list is
        // not put back, and growing the list would only append empty entries.
        MeasuringOf(scene).GetCustomPlanes().resize(row.planesLeft);
        const Primitives drawn = Count([&scene] { MeasuringOf(scene).PaintMeasurements(); });
        // Each plane the scene has lost adds a surface of 2 triangles from both sides, so 4 for
        // one and 8 for two. Planes still held were made invisible and add none.
        EXPECT_EQ(drawn.polygons, row.triangles);
        EXPECT_EQ(drawn.lines, 3 * 2) << "the angle mark, faint and solid";
    }
}
