// The scene's own jobs by kind, run inline when the scene has no progress runner.
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/geometry/SceneJobs.h"

#include <gtest/gtest.h>

using namespace SceneFixtures;

TEST(SceneJobs, WithoutARunnerJobsRunHereAndUnknownKindsDoNothing)
{
    Geometry scene;
    GeometryObject* jaw = AddObject(scene, 0);
    FillCube(*jaw, 1.0f, Point());
    const Point corner = jaw->GetVertices()[3].position;
    ASSERT_EQ(scene.GetProgress(), nullptr);

    EXPECT_TRUE(Zelk::Geometry::CutObjects(scene));
    EXPECT_EQ(jaw->GetVertices()[3].position, corner);
    EXPECT_EQ(scene.GetMessage(), L"Cutting objects...");

    // Two plane points are no wafer: refused before any job is set.
    SceneTest::EditParameters(scene, [&](auto& p) { p.planePoints = { Point(0, 0, 0), Point(1, 0, 0) }; });
    EXPECT_FALSE(Zelk::Geometry::CreateWafer(scene, true, true, true, L"Wafer"));
    EXPECT_TRUE(scene.GetJobResult()); // still the cut's result: no job ran

    scene.SetJobKind(17);
    scene.DoThreadJob();
    EXPECT_FALSE(scene.GetJobResult());
    EXPECT_EQ(jaw->GetVertices()[3].position, corner);
}
