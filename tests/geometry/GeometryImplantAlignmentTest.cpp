// Aligning the selected implant, or its abutment, with the leading one.
#include "ImplantJobFixtures.h"

#include "zelk/geometry/GeometryImplantAlignment.h"
#include "zelk/math/Vector.h"
#include "support/SceneParameters.h"

#include <cmath>

#include <gtest/gtest.h>

using Zelk::Geometry::AbutmentAlignment;
using Zelk::Geometry::Geometry;
using namespace ImplantJobs;

namespace {

// The implant's z axis in scene space. Subtracting the transformed origin cancels the translation:
// a pure shift by (10, 0, 0) gives (10, 0, 1) - (10, 0, 0) = (0, 0, 1).
Point Axis(const FakeImplant& implant)
{
    const Matrix m = implant.GetModelMatrix();
    const Point a = Point(0, 0, 1) * m;
    const Point o = Point(0, 0, 0) * m;
    return Point(a.x - o.x, a.y - o.y, a.z - o.z);
}

TEST(GeometryImplantAlignmentTest, SelectedTurnsParallelAboutItsBodyMiddle)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    FakeImplant* leading = AddImplant(scene, 0, 0, 0);
    FakeImplant* selected = AddImplant(scene, 10, 0, 0);
    Matrix tilted;
    tilted.RotateX(20.0f);
    tilted.RotateY(-15.0f);
    leading->SetTransformation(tilted);
    leading->leading = true;
    SceneTest::ArrangeSelectedImplant(scene, 1);
    // Taken before the alignment, because the model matrix it is computed from is what the
    // alignment changes.
    const Point middle = Point(0, 0, -5) * selected->GetModelMatrix();

    Zelk::Geometry::AlignToLeading(scene);
    const Point a = Axis(*leading), b = Axis(*selected);
    // Comparing the components, not just the angle, also rejects an axis that is parallel but
    // points the opposite way.
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
    // The pivot is the point 5 below the implant's origin. Turning about the origin instead would
    // shift this point by about 2.1, as the tilt is close to 25 degrees.
    EXPECT_LT((Point(0, 0, -5) * selected->GetModelMatrix()).Distance(middle), 1e-4f);
}

TEST(GeometryImplantAlignmentTest, AbutmentFollowsUnlessTooWide)
{
    // The accepted limit lies between 40 and 50 degrees. Past it the tilt stays 0; it is not
    // clamped to the limit.
    const struct {
        const char* name;
        float lean; // of the leading implant about x, degrees
        AbutmentAlignment outcome;
        double tilt;
    } rows[] = { { "parallel", 0.0f, AbutmentAlignment::Aligned, 0.0 },
        { "40 degrees", 40.0f, AbutmentAlignment::Aligned, 40.0 },
        { "50 degrees", 50.0f, AbutmentAlignment::TooWide, 0.0 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new scene for each row, so that no leading implant or tilt is carried over from the
        // row before.
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        FakeImplant* leading = AddImplant(scene, 0, 0, 0);
        FakeImplant* selected = AddImplant(scene, 10, 0, 0);
        Matrix m;
        m.RotateX(row.lean);
        leading->SetTransformation(m);
        // The abutment has a leading flag of its own, apart from the one the implant alignment
        // test sets.
        leading->leadingAbutment = true;
        SceneTest::ArrangeSelectedImplant(scene, 1);
        EXPECT_EQ(Zelk::Geometry::AlignAbutment(scene), row.outcome);
        EXPECT_NEAR(selected->tilt, row.tilt, 1e-3);
    }
}

TEST(GeometryImplantAlignmentTest, NothingWithoutLeadingImplant)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    AddImplant(scene, 0, 0, 0);
    FakeImplant* selected = AddImplant(scene, 10, 0, 0);
    SceneTest::ArrangeSelectedImplant(scene, 1);
    // AlignToLeading returns nothing that is checked here, so an unchanged matrix is the proof
    // that it did nothing; AlignAbutment reports it as an outcome.
    const Matrix before = selected->GetModelMatrix();
    Zelk::Geometry::AlignToLeading(scene);
    EXPECT_EQ(selected->GetModelMatrix(), before);
    EXPECT_EQ(Zelk::Geometry::AlignAbutment(scene), AbutmentAlignment::Nothing);
}

} // namespace
