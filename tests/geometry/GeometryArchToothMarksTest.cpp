// The scene's tooth marks for the arches: where each bracketed tooth's front-back middle is shown.
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "zelk/arches/GavartArch.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/GeometryArchToothMarks.h"
#include "zelk/geometry/ToothStripping.h"
#include "zelk/math/Matrix.h"

#include <gtest/gtest.h>

#include <memory>

using namespace SceneFixtures;
using Zelk::Geometry::GeometryArchToothMarks;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Matrix;

namespace {

// A tooth of the index, moved by (dx, 0, 0), with a bracket whose front-back points straddle (0, 2, 1).
GeometryObject* AddBracketedTooth(Geometry& scene, int toothIndex, float dx)
{
    // Objects go by type code and brackets by tooth index, so the index is converted for the
    // object and used as it is for the bracket.
    GeometryObject* tooth
        = AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(toothIndex)));
    FillCube(*tooth, 2.0f, Point());
    Matrix moved;
    moved.Translate(dx, 0, 0);
    tooth->SetMatrix(moved);
    auto bracket = std::make_unique<Zelk::Brackets::ToothBracket>(&scene, toothIndex, 0);
    auto& s = bracket->GetSettings();
    // Slots 0 and 1 hold one pair of points, slots 2 and 3 the front-back pair. Their middles
    // differ, (0, 0, 1) against (0, 2, 1), so a mark taken from the wrong pair would show up as y
    // = 0.
    s.SetReferencePoint(GeometryObjectPoint(-2, 0, 1), 0);
    s.SetReferencePoint(GeometryObjectPoint(2, 0, 1), 1);
    s.SetReferencePoint(GeometryObjectPoint(0, 1, 1), 2);
    s.SetReferencePoint(GeometryObjectPoint(0, 3, 1), 3);
    // The scene takes over the bracket here, so its settings are filled in before this line.
    scene.SetToothBracket(toothIndex, std::move(bracket));
    return tooth;
}

} // namespace

// The reference points lie in the tooth's own frame: their middle (0, 2, 1), carried along by the
// tooth's shift of 10, gives (10, 2, 1). Drawing and picking have to agree, or a click would miss
// the mark that is seen.
TEST(GeometryArchToothMarks, MarkIsTheFrontBackMiddleWhereTheToothIsShown)
{
    Geometry scene;
    GeometryObject* tooth = AddBracketedTooth(scene, 9, 10.0f);
    GeometryArchToothMarks marks(scene);
    for (bool picking : { false, true }) {
        SCOPED_TRACE(picking ? "picking" : "drawing");
        Point mark;
        int type = -1;
        ASSERT_TRUE(marks.GetToothMark(9, picking, mark, type));
        EXPECT_NEAR(mark.x, 10.0f, 1e-5f);
        EXPECT_NEAR(mark.y, 2.0f, 1e-5f);
        EXPECT_NEAR(mark.z, 1.0f, 1e-5f);
        EXPECT_EQ(type, tooth->GetType());
    }
    Point mark;
    int type = -1;
    EXPECT_FALSE(marks.GetToothMark(10, false, mark, type)) << "no bracket";
    EXPECT_FALSE(marks.GetToothMark(32, false, mark, type)) << "no such tooth";
    // The same tooth gave its mark in both modes a moment ago, so the visible flag alone accounts
    // for the refusals.
    tooth->GetObjectParameters().visible = false;
    EXPECT_FALSE(marks.GetToothMark(9, false, mark, type)) << "hidden tooth";
    EXPECT_FALSE(marks.GetToothMark(9, true, mark, type)) << "hidden tooth";
}

// The arch gets the marks by pointer, so they have to live as long as it uses them. The tooth's
// mark lies at (-6, 2): a press on it gives the tooth's type, one 0.1 away gives -1.
TEST(GeometryArchToothMarks, GavartArchFindsTheToothUnderTheMouse)
{
    Geometry scene;
    GeometryObject* tooth = AddBracketedTooth(scene, 4, -6.0f);
    GeometryArchToothMarks marks(scene);
    Zelk::Arches::GavartArch arch;
    arch.toothMarks = &marks;
    EXPECT_EQ(arch.FindToothMarkAt(-6.0f, 2.0f, Matrix()), tooth->GetType());
    EXPECT_EQ(arch.FindToothMarkAt(-6.0f, 2.1f, Matrix()), -1);
}

// A complete force-vector arch alone answers the scene's context pick, with the type code of the
// tooth under the mouse, which the stripping menu takes as its tooth; until then the arches answer.
TEST(GeometryArchToothMarks, CompleteGavartArchAnswersTheScenesContextPick)
{
    Geometry scene;
    GeometryObject* tooth = AddBracketedTooth(scene, 4, -6.0f);
    scene.SetShowCurves(true);
    scene.SetShowCurvesInGlobalScope(true);
    Zelk::Arches::GavartArch& arch = scene.GetGavartArch();
    // Three filled lists of four leave the arch incomplete. The points may all lie at the origin,
    // because it is the filling of the lists that counts here and not the shape they make.
    for (int list = 0; list < 3; ++list)
        arch.pointLists[list] = { Point(0, 0, 0), Point(0, 0, 0) };
    EXPECT_EQ(scene.PickContextItem(-6.0f, 2.0f, Matrix()).kind, 0) << "incomplete: the arches answer";

    arch.pointLists[3] = { Point(0, 0, 0), Point(0, 0, 0) };
    const Geometry::ContextItem item = scene.PickContextItem(-6.0f, 2.0f, Matrix());
    EXPECT_EQ(item.kind, 2);
    EXPECT_EQ(item.id, tooth->GetType());
    EXPECT_EQ(arch.toothMarks, nullptr) << "the scene's marks are only lent for the pick";
    // The stripping pick has to name the same tooth and kind as the context pick above.
    const Zelk::Geometry::ToothDistanceHit hit = Zelk::Geometry::PickToothDistance(scene, -6.0f, 2.0f, Matrix());
    EXPECT_EQ(hit.toothType, tooth->GetType());
    EXPECT_EQ(hit.kind, 2);
    EXPECT_EQ(scene.PickContextItem(-6.0f, 2.5f, Matrix()).kind, 0) << "nothing under the mouse";

    // The stripping read back comes from the arch it is written to.
    arch.upperTable.SetDistalSpace(4, -0.3f);
    // The value is written by tooth index 4 and read by the type code of the same tooth, so both
    // ways of naming it have to lead to one entry.
    EXPECT_FLOAT_EQ(Zelk::Geometry::GetToothDistanceValue(scene, tooth->GetType(), 2, 2), -0.3f);
}
