// The section of the teeth at the cut position, and the soft-tissue switch.
#include "support/SceneParameters.h"
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "zelk/arches/ArchCurve.h"
#include "zelk/geometry/CutTeethPreview.h"
#include "zelk/geometry/SoftTissueSimulation.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/RenderableVertex.h"
#include "zelk/math/Vector.h"

#include <gtest/gtest.h>

using namespace SceneFixtures;
using Zelk::Geometry::CutFaceWithPlane;
using Zelk::Geometry::GetCutPreviewSection;
using Zelk::Geometry::SetCutPreviewShown;
using Zelk::Geometry::UpdateCutPreview;
using Zelk::History::HistoryManager;
using Zelk::Math::Vector;
using Zelk::Mesh::SectionSegment;

TEST(CutTeethPreview, FacesAreCutByTheSidesOfTheirCorners)
{
    const Vector n(1, 0, 0); // the plane x = 0
    const Point u(0, 0, 0), v(0, 1, 0), w(0, 0, 1);
    struct Case {
        Point u, v, w;
        // The side of each corner is handed in by the caller: -1 and 1 for the two sides of the
        // plane, 0 for a corner on it. They must agree with the coordinates.
        int sU, sV, sW;
        int code; // 0: no segment
    };
    // In the second row U is alone on its side: its edges to V and W meet x = 0 at (0, 0, 0) and
    // (0, 0.5, 0). The third row mirrors it and gets another code, so the code also tells on which
    // side the lone corner lies. In the fourth the segment runs from U itself to (0, 1, 0).
    const Case cases[] = {
        { u, v, w, 0, 0, 0, 1 }, // in the plane: only the first edge
        { Point(-1, 0, 0), Point(1, 0, 0), Point(1, 1, 0), -1, 1, 1, 4 },
        { Point(1, 0, 0), Point(-1, 0, 0), Point(-1, 1, 0), 1, -1, -1, 7 },
        { Point(0, 0, 0), Point(-1, 1, 0), Point(1, 1, 0), 0, -1, 1, 10 },
        { Point(0, 0, 0), Point(1, 1, 0), Point(2, 1, 0), 0, 1, 1, 0 }, // touching at one corner
        { Point(1, 0, 0), Point(2, 1, 0), Point(3, 1, 0), 1, 1, 1, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SectionSegment segment;
        const bool cut = CutFaceWithPlane(c.u, c.v, c.w, c.sU, c.sV, c.sW, n, segment);
        EXPECT_EQ(cut, c.code != 0);
        // Without a cut there is no segment to look at.
        if (!cut)
            continue;
        EXPECT_EQ(segment.kind, c.code);
        EXPECT_NEAR(segment.start.x, 0.0f, 1e-6f);
        EXPECT_NEAR(segment.end.x, 0.0f, 1e-6f);
    }
}

TEST(CutTeethPreview, SectionFollowsTheArchPointOnlyWhileShown)
{
    Geometry scene;
    auto& curve = *scene.GetUpperArchCurve();
    // The arch is symmetric in x, so its middle is at (0, -15), where the tooth is centred; 500 of
    // 1000 puts the cut there.
    curve.Points = { Point(-20, 10, 0), Point(-10, -10, 0), Point(0, -15, 0), Point(10, -10, 0), Point(20, 10, 0) };
    GeometryObject* tooth = AddObject(scene, 11 << 8);
    FillCube(*tooth, 2.0f, Point(0, -15, 0));
    scene.SetCutPermille(500);

    // An update while the preview is off must not compute anything.
    UpdateCutPreview(scene);
    EXPECT_TRUE(GetCutPreviewSection(scene, tooth->GetType()).empty());

    SetCutPreviewShown(scene, true);
    UpdateCutPreview(scene);
    const auto& section = GetCutPreviewSection(scene, tooth->GetType());
    ASSERT_FALSE(section.empty());
    // The plane holds the z axis and the arch's middle point (0, -15): the section lies at x = 0.
    EXPECT_NEAR(scene.GetCutPosition().x, 0.0f, 0.5f);
    for (const SectionSegment& s : section) {
        // The plane contains the z axis and the cut position, so x / y is the same for its points.
        // Scaling the cut's x by the point's y over the cut's y gives the x to expect, about 0
        // here; the cut's y is near -15, far from a division by zero.
        EXPECT_NEAR(s.start.x, scene.GetCutPosition().x * s.start.y / scene.GetCutPosition().y, 1e-3f);
        EXPECT_NEAR(s.end.x, scene.GetCutPosition().x * s.end.y / scene.GetCutPosition().y, 1e-3f);
    }
    // The tooth carries the same section as the scene's preview.
    EXPECT_EQ(tooth->GetCrossSection().size(), section.size());

    // Switched off, the section stays as it was.
    SetCutPreviewShown(scene, false);
    // The cut moves well away from the tooth, so an update that still ran would change the
    // section.
    scene.SetCutPermille(100);
    UpdateCutPreview(scene);
    EXPECT_EQ(GetCutPreviewSection(scene, tooth->GetType()).size(), section.size());
}

TEST(SoftTissueSwitch, GingivaFollowsTheTeethAndUndoBringsTheSwitchBack)
{
    HistoryManager::Instance().Clear();
    Geometry scene;
    GeometryObject* gingiva = AddObject(scene, 0x700);
    FillCube(*gingiva, 1.0f, Point(1, 0, -0.5f)); // every gum vertex near the tooth
    GeometryObject* tooth = AddObject(scene, 11 << 8);
    FillCube(*tooth, 1.0f, Point(1, 0, 0));
    scene.InitializeNamedMatrices(nullptr);
    Zelk::Math::Matrix moved;
    // The tooth moves along y alone, so the pull on the gum is read from the y offsets.
    moved.Translate(0.0f, 2.0f, 0.0f);
    tooth->SetMatrix(moved);

    // The switch starts off, so that turning it on is a real change.
    SceneTest::Unrecorded(ParametersOf(scene), [&](auto& s) { s.SetSoftTissueOn(false); });
    Zelk::Geometry::SetSimulateSoftTissue(scene, true);
    EXPECT_TRUE(scene.GetParameters().softTissueOn);
    float pulled = 0.0f;
    // The largest offset is enough: the check asks that some gum vertex follows, not how far each
    // one goes.
    for (unsigned i = 0; i < gingiva->GetVertexCount(); ++i)
        pulled = std::max(pulled, gingiva->GetSoftTissueOffset(i).y);
    EXPECT_GT(pulled, 0.0f);

    Zelk::Geometry::SetSimulateSoftTissue(scene, false);
    EXPECT_FALSE(scene.GetParameters().softTissueOn);
    // Switching off puts the gum back to rest, with no pull left at any vertex.
    for (unsigned i = 0; i < gingiva->GetVertexCount(); ++i)
        EXPECT_EQ(gingiva->GetSoftTissueOffset(i).y, 0.0f);
    // This takes back the last switch alone, so the simulation is on again and the stored gum
    // movement has to return with it.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(scene.GetParameters().softTissueOn);
    EXPECT_FALSE(gingiva->GetObjectParameters().softTissueMovement.empty());
    HistoryManager::Instance().Clear();
}
