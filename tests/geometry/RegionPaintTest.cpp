// Clearing a painted note region: only regions with a note, one undo step only when paint was there.
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "zelk/geometry/RegionPaint.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/notes/RegionNote.h"

#include <gtest/gtest.h>

using namespace SceneFixtures;
using Zelk::History::HistoryManager;
using Zelk::Geometry::RenderableFace;
namespace RegionPaint = Zelk::Geometry::RegionPaint;

namespace {

// Each test starts with an empty history and a jaw that has faces 0 and 1 painted as region 3 and
// face 2 as region 4. The scene holds no region notes at that point; a test adds the ones it
// needs.
class RegionPaintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        m_jaw = AddObject(m_scene, 0);
        FillCube(*m_jaw, 1.0f, Point());
        Paint(0, 3);
        Paint(1, 3);
        Paint(2, 4);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // Writes the face fields directly, past the history, so laying the paint is no undo step and
    // the counts in the tests are those of ClearRegion.
    void Paint(unsigned face, std::uint8_t region)
    {
        m_jaw->GetFaces()[face].flags |= RenderableFace::InRegion;
        m_jaw->GetFaces()[face].regionId = region;
    }
    // Flag and number must both match: a face without InRegion counts as unpainted whatever
    // regionId it still holds.
    bool IsPainted(unsigned face, std::uint8_t region) const
    {
        const RenderableFace& f = m_jaw->GetFaces()[face];
        return (f.flags & RenderableFace::InRegion) && f.regionId == region;
    }

    Geometry m_scene;
    GeometryObject* m_jaw = nullptr;
};

TEST_F(RegionPaintTest, ClearingUnpaintsOnlyThatRegionAndUndoPaintsItAgain)
{
    m_scene.AddRegionNote(3);
    // A second flag on a painted face shows that clearing takes out the InRegion bit and does not
    // zero the whole field.
    m_jaw->GetFaces()[0].flags |= RenderableFace::Smooth;
    RegionPaint::ClearRegion(m_scene, 3);
    EXPECT_FALSE(IsPainted(0, 3));
    EXPECT_FALSE(IsPainted(1, 3));
    EXPECT_TRUE(m_jaw->GetFaces()[0].flags & RenderableFace::Smooth);
    EXPECT_TRUE(IsPainted(2, 4));
    // The note outlives its paint.
    EXPECT_EQ(m_scene.GetRegionNotes().count(3), 1u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    HistoryManager::Instance().Undo();
    EXPECT_TRUE(IsPainted(0, 3));
    EXPECT_TRUE(IsPainted(1, 3));
}

TEST_F(RegionPaintTest, RegionsWithoutNoteOrPaintAddNoStep)
{
    RegionPaint::ClearRegion(m_scene, 4); // painted, but no note
    EXPECT_TRUE(IsPainted(2, 4));
    m_scene.AddRegionNote(9); // a note, but no paint
    RegionPaint::ClearRegion(m_scene, 9);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

} // namespace
