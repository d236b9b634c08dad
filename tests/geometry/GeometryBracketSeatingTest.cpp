#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "zelk/brackets/BracketMesh.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

using namespace SceneFixtures;
using Zelk::Brackets::BracketMeshSource;
using Zelk::Brackets::ToothBracket;
using Zelk::History::HistoryManager;

namespace {

// The biting end of an upper crown as a wedge, faces wound outward or, as a scan read with its x
// mirrored keeps them, inward: outer face from (y 12, z 5) down to the edge at (y 10.2, z 0), inner
// face back up to (y 8, z 5).
void FillCrown(GeometryObject& tooth, bool insideOut)
{
    const Point vertices[6] = { Point(-4, 12, 5), Point(4, 12, 5), Point(-4, 10.2f, 0), Point(4, 10.2f, 0),
        Point(-4, 8, 5), Point(4, 8, 5) };
    const unsigned faces[4][3] = { { 0, 1, 3 }, { 0, 3, 2 }, { 2, 3, 5 }, { 2, 5, 4 } };
    tooth.CreateVertices(6);
    tooth.CreateFaces(4);
    for (unsigned i = 0; i < 6; ++i)
        tooth.GetVertices()[i].position = vertices[i];
    for (unsigned f = 0; f < 4; ++f) {
        std::memcpy(tooth.GetFaces()[f].indices, faces[f], sizeof faces[f]);
        if (insideOut)
            std::swap(tooth.GetFaces()[f].indices[1], tooth.GetFaces()[f].indices[2]);
    }
    tooth.CalculateNormals();
    tooth.CalculateBoundBoxLimits();
}

// A flat square base with its middle point.
bool Base(int, int, int, std::vector<Point>& out)
{
    out = { Point(0, 0, 0), Point(0, 1, 1), Point(0, -1, 1), Point(0, 1, -1), Point(0, -1, -1) };
    return true;
}

float OutsideOuterFace(const Point& p)
{
    Zelk::Math::Vector n(0.0f, 5.0f, -1.8f);
    n.Normalize();
    return n.Dot(Zelk::Math::Vector(p - Point(0, 12, 5)));
}

} // namespace

// Either way the tooth's mesh is wound, the bracket is dropped onto its outer face.
TEST(GeometryBracketSeating, PlacedBracketSitsOnTheOuterSurfaceOfItsTooth)
{
    BracketMeshSource::SetCriticalPointProvider(&Base);
    for (const bool insideOut : { false, true }) {
        SCOPED_TRACE(insideOut ? "wound inside out" : "wound outward");
        HistoryManager::Instance().Clear();
        Geometry scene;
        const int toothIndex = 3;
        FillCrown(*AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(toothIndex)), insideOut);
        auto bracket = std::make_unique<ToothBracket>(&scene, toothIndex, 0);
        auto& s = bracket->GetSettings();
        const Point r[4] = { Point(-4, 10, 6), Point(4, 10, 6), Point(0, 8, 5), Point(0, 12, 5) };
        for (int i = 0; i < 4; ++i) {
            s.referencePoints[i].position = r[i];
            s.referencePointSet[i] = true;
        }
        s.mesialDistalCenter = s.frontBackCenter = 0.5f;
        s.use = true;
        ToothBracket* placed = bracket.get();
        scene.SetToothBracket(toothIndex, std::move(bracket));

        scene.PlaceToothBracket(toothIndex, 2.5);
        EXPECT_TRUE(placed->IsUsedAndPositioned());
        EXPECT_TRUE(placed->IsOnWire());
        float nearest = 1e9f;
        for (const Point& c : { Point(0, 0, 0), Point(0, 1, 1), Point(0, -1, 1), Point(0, 1, -1), Point(0, -1, -1) }) {
            const float d = OutsideOuterFace(c * placed->GetPositionMatrix());
            EXPECT_GT(d, -1e-3f) << "no point of the base inside the crown";
            nearest = std::min(nearest, d);
        }
        EXPECT_NEAR(nearest, 0.0f, 1e-3) << "the base touches the crown";
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    }
    HistoryManager::Instance().Clear();
    BracketMeshSource::SetCriticalPointProvider(nullptr);
}
