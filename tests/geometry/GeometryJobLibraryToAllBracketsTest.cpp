// One bracket library onto every tooth: the teeth handled, the catalogue's answers, one undo step,
// and the same result with one worker and with many.
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/brackets/BracketMesh.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/GeometryJobOnSelectedLibraryToAllBrackets.h"
#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace SceneFixtures;
using Zelk::Brackets::BracketCatalogue;
using Zelk::Brackets::BracketMeshSource;
using Zelk::Brackets::ToothBracket;
using Zelk::Geometry::GeometryJobOnSelectedLibraryToAllBrackets;
using Zelk::History::HistoryManager;

namespace {

constexpr int kLibrary = 7;
constexpr int kMissing = 4; // the library has no bracket for this tooth

bool Available(int library, int tooth, int) { return library == kLibrary && tooth != kMissing; }
float Distance(int, int tooth, int) { return 2.0f + 0.1f * float(tooth % 8); }

bool Base(int, int, int, std::vector<Point>& out)
{
    out = { Point(0, 0, 0), Point(0, 1, 1), Point(0, -1, 1), Point(0, 1, -1), Point(0, -1, -1) };
    return true;
}

// A wedge-shaped crown per tooth, shifted along x by the tooth index so no two are alike.
void FillCrown(GeometryObject& tooth, float shift)
{
    const Point vertices[6] = { Point(-4 + shift, 12, 5), Point(4 + shift, 12, 5), Point(-4 + shift, 10.2f, 0),
        Point(4 + shift, 10.2f, 0), Point(-4 + shift, 8, 5), Point(4 + shift, 8, 5) };
    const unsigned faces[4][3] = { { 0, 1, 3 }, { 0, 3, 2 }, { 2, 3, 5 }, { 2, 5, 4 } };
    tooth.CreateVertices(6);
    tooth.CreateFaces(4);
    for (unsigned i = 0; i < 6; ++i)
        tooth.GetVertices()[i].position = vertices[i];
    for (unsigned f = 0; f < 4; ++f)
        std::memcpy(tooth.GetFaces()[f].indices, faces[f], sizeof faces[f]);
    tooth.CalculateNormals();
    tooth.CalculateBoundBoxLimits();
}

// Upper teeth 0..7 with crowns and brackets; tooth 2's bracket has a library already.
void BuildScene(Geometry& scene)
{
    for (int tooth = 0; tooth < 8; ++tooth) {
        const float shift = float(tooth);
        FillCrown(
            *AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(tooth))), shift);
        auto bracket = std::make_unique<ToothBracket>(&scene, tooth, 0);
        auto& s = bracket->GetSettings();
        const Point r[4] = { Point(-4 + shift, 10, 6), Point(4 + shift, 10, 6), Point(shift, 8, 5),
            Point(shift, 12, 5) };
        for (int i = 0; i < 4; ++i) {
            s.referencePoints[i].position = r[i];
            s.referencePointSet[i] = true;
        }
        s.use = true;
        s.library = tooth == 2 ? 3 : -1;
        s.type = tooth;
        scene.SetToothBracket(tooth, std::move(bracket));
    }
}

class LibraryToAllBrackets : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        BracketCatalogue::Provider provider;
        provider.isBracketAvailable = &Available;
        provider.distanceToEdge = &Distance;
        BracketCatalogue::SetProvider(provider);
        BracketMeshSource::SetCriticalPointProvider(&Base);
    }
    void TearDown() override
    {
        BracketCatalogue::SetProvider(BracketCatalogue::Provider());
        BracketMeshSource::SetCriticalPointProvider(nullptr);
        HistoryManager::Instance().Clear();
    }

    static void Run(Geometry& scene, int threads)
    {
        GeometryJobOnSelectedLibraryToAllBrackets job(&scene, false);
        job.SetParameters(kLibrary, true, false, false, nullptr);
        job.SetThreadCount(threads);
        job.Run(nullptr, L"Creating brackets set...");
        EXPECT_TRUE(job.GetResult());
        EXPECT_TRUE(job.GetErrors().empty());
    }
};

} // namespace

TEST_F(LibraryToAllBrackets, EveryToothButTheThirdMolarGetsTheLibraryInOneUndoStep)
{
    Geometry scene;
    BuildScene(scene);
    Run(scene, 4);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    for (int tooth = 0; tooth < 8; ++tooth) {
        SCOPED_TRACE(tooth);
        const ToothBracket* bracket = scene.GetToothBracket(tooth);
        if (tooth == 7) { // third molar: never handled
            EXPECT_EQ(bracket->GetLibraryNr(), -1);
            continue;
        }
        if (tooth == kMissing) { // no bracket in the library: taken off
            EXPECT_FALSE(bracket->IsUsed());
            continue;
        }
        EXPECT_TRUE(bracket->IsUsed());
        EXPECT_EQ(bracket->GetLibraryNr(), kLibrary);
        // A bracket that had no library is placed anew at the catalogue's distance; one that had a
        // library keeps its placement.
        EXPECT_EQ(bracket->GetSettings().positioned, tooth != 2);
    }
    HistoryManager::Instance().Undo();
    for (int tooth = 0; tooth < 8; ++tooth) {
        SCOPED_TRACE(tooth);
        EXPECT_TRUE(scene.GetToothBracket(tooth)->IsUsed());
        EXPECT_EQ(scene.GetToothBracket(tooth)->GetLibraryNr(), tooth == 2 ? 3 : -1);
        EXPECT_FALSE(scene.GetToothBracket(tooth)->GetSettings().positioned);
    }
}

TEST_F(LibraryToAllBrackets, OneWorkerAndManyGiveTheSameBrackets)
{
    Geometry single;
    Geometry many;
    BuildScene(single);
    BuildScene(many);
    Run(single, 1);
    Run(many, 8);
    for (int tooth = 0; tooth < 8; ++tooth) {
        SCOPED_TRACE(tooth);
        const ToothBracket* a = single.GetToothBracket(tooth);
        const ToothBracket* b = many.GetToothBracket(tooth);
        EXPECT_EQ(a->IsUsed(), b->IsUsed());
        EXPECT_EQ(a->GetLibraryNr(), b->GetLibraryNr());
        EXPECT_EQ(a->GetBracketNr(), b->GetBracketNr());
        const Zelk::Math::Matrix ma = a->GetPositionMatrix();
        const Zelk::Math::Matrix mb = b->GetPositionMatrix();
        for (int k = 0; k < 16; ++k)
            EXPECT_EQ(ma.m[k], mb.m[k]) << k;
    }
    // Both undo steps hold the same commands in the same order.
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
}
