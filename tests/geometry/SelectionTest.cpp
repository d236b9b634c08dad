/*
 * Paints a brush selection onto two flat sheets and reads the outcome back from the faces'
 * Selected flags, the undo count, the dirty flags and the scene's repaint requests. A stroke runs
 * through Start, then PaintAt calls, then CommitStroke, which turns the painting into one undo
 * step. Inverting, stopping and resizing the brush are undoable without a commit. The history is
 * shared by the whole process, so the fixture empties it around each test, and tests that call
 * Start first compare undo counts with a value taken afterwards.
 */
#include "GeometryObjectTestScene.h"
#include "NullGeometryObserver.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/Selection.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/GeometryObjectPoint.h"

#include <gtest/gtest.h>

#include <vector>

using Zelk::Geometry::PickTool;

using namespace GeometryObjectTest;
using Zelk::Geometry::RenderableFace;
using Zelk::Geometry::Selection;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;

namespace {

// Counts the scene's repaint requests.
struct RepaintCount : SceneTest::NullGeometryObserver {
    int repaints = 0;
    void Repaint() override { ++repaints; }
};

// Gives one entry per face in face order, so comparing two results checks which faces are selected
// and not merely how many. Other bits in the flags are ignored.
std::vector<bool> SelectedFaces(const GeometryObject& object)
{
    std::vector<bool> out;
    for (unsigned f = 0; f < object.GetFaceCount(); ++f)
        out.push_back(object.GetFaces()[f].flags & RenderableFace::Selected);
    return out;
}

int CountSelected(const GeometryObject& object)
{
    int n = 0;
    for (bool s : SelectedFaces(object))
        n += s ? 1 : 0;
    return n;
}

// PaintAt finds the object to paint by the point's objectType, so the type matters as much as the
// position. The sheets lie at z 0, hence the fixed height.
GeometryObjectPoint PointOn(int type, float x, float y)
{
    GeometryObjectPoint p(x, y, 0.0f);
    p.objectType = type;
    return p;
}

// Two 10 mm sheets of 1 mm squares, types 0x100 and 0x200, the second beside the first.
class SelectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        for (int i = 0; i < 2; ++i) {
            auto* object = new GeometryObject(&m_scene, false);
            object->SetType(static_cast<unsigned>(0x100 * (i + 1)));
            // Ten by ten squares of two triangles make 200 faces a sheet, the number the inversion
            // test expects.
            SetGrid(*object, 10, 10.0f);
            m_scene.AdoptObject(object);
            m_objects[i] = object;
        }
        m_selection = m_scene.GetFaceSelection();
        m_scene.AddObserver(&m_count);
    }
    void TearDown() override
    {
        // m_count is declared after m_scene and so is destroyed before it. Still registered, it
        // would leave the scene with a dangling observer.
        m_scene.RemoveObserver(&m_count);
        HistoryManager::Instance().Clear();
    }
    // Building the sheets and starting the selection may leave flags set. Clearing them first lets
    // a test see what the next call alone invalidates.
    void ClearDirtyFlags()
    {
        for (GeometryObject* object : m_objects) {
            object->SetBuffersDirty(false);
            object->SetHighlightDirty(false);
        }
    }

    Zelk::Geometry::Geometry m_scene;
    RepaintCount m_count;
    GeometryObject* m_objects[2] {};
    Selection* m_selection = nullptr;
};

// Two dabs before one commit must undo together. The undo empties the sheet but leaves the
// selection active, as Start is a separate matter from the stroke.
TEST_F(SelectionTest, StrokeIsOneUndoStep)
{
    m_selection->Start();
    EXPECT_EQ(m_scene.GetPickTool(), PickTool::BrushSelection);
    const int stepsAfterStart = HistoryManager::Instance().GetUndoCount();

    EXPECT_TRUE(m_selection->PaintAt(PointOn(0x100, 2.0f, 2.0f), true));
    EXPECT_TRUE(m_selection->PaintAt(PointOn(0x100, 6.0f, 6.0f), true));
    const std::vector<bool> painted = SelectedFaces(*m_objects[0]);
    ASSERT_GT(CountSelected(*m_objects[0]), 0);
    m_selection->CommitStroke();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), stepsAfterStart + 1);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(CountSelected(*m_objects[0]), 0);
    EXPECT_TRUE(m_selection->IsActive());
    HistoryManager::Instance().Redo();
    EXPECT_EQ(SelectedFaces(*m_objects[0]), painted);
}

TEST_F(SelectionTest, BrushSelectsFacesWithACornerInsideTheRadius)
{
    struct Row {
        const char* name;
        float radius;
        float x;
        float y;
        int expected;
    };
    // The distance test is strict. At x 5.5 the nearest corners, x 5 and x 6, are exactly 0.5
    // away, so nothing is selected although the point lies on the sheet. The sheet's corner at the
    // origin belongs to two triangles, both of one square.
    const Row rows[] = {
        // The point is a grid vertex shared by six faces of the triangulated squares.
        { "radius 0 selects nothing", 0.0f, 5.0f, 5.0f, 0 },
        { "exactly on a vertex", 0.5f, 5.0f, 5.0f, 6 },
        { "corner exactly at the radius is outside", 0.5f, 5.5f, 5.0f, 0 },
        { "corner of the sheet", 0.5f, 0.0f, 0.0f, 2 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        m_selection->Start();
        m_selection->SetBrushSize(row.radius);
        m_selection->PaintAt(PointOn(0x100, row.x, row.y), false);
        EXPECT_EQ(CountSelected(*m_objects[0]), row.expected);
        // Stopping clears the flags, so the next row starts from an unselected sheet.
        m_selection->Stop();
        EXPECT_EQ(CountSelected(*m_objects[0]), 0);
    }
}

// Painting and committing invalidate different things: a dab marks the highlight, and the commit
// marks the buffers. The second sheet must stay untouched by both, or a stroke would cost a
// rebuild of objects it never reached.
TEST_F(SelectionTest, PaintingInvalidatesOnlyTheObjectItChanged)
{
    m_selection->Start();
    ClearDirtyFlags();
    const int repaints = m_count.repaints;
    ASSERT_TRUE(m_selection->PaintAt(PointOn(0x100, 2.0f, 2.0f), true));
    EXPECT_TRUE(m_objects[0]->IsHighlightDirty());
    EXPECT_FALSE(m_objects[0]->AreBuffersDirty());
    EXPECT_FALSE(m_objects[1]->IsHighlightDirty());
    EXPECT_FALSE(m_objects[1]->AreBuffersDirty());
    EXPECT_GT(m_count.repaints, repaints);

    // Painting faces that are already selected changes nothing and invalidates nothing.
    ClearDirtyFlags();
    const int repaintsAfter = m_count.repaints;
    const std::vector<bool> before = SelectedFaces(*m_objects[0]);
    // The result is still true: it says the dab was accepted, not that a face changed.
    ASSERT_TRUE(m_selection->PaintAt(PointOn(0x100, 2.0f, 2.0f), true));
    EXPECT_EQ(SelectedFaces(*m_objects[0]), before);
    EXPECT_FALSE(m_objects[0]->IsHighlightDirty());
    EXPECT_EQ(m_count.repaints, repaintsAfter);

    // The rebuild after the stroke also reaches only the painted object.
    ClearDirtyFlags();
    m_selection->CommitStroke();
    EXPECT_TRUE(m_objects[0]->AreBuffersDirty());
    EXPECT_FALSE(m_objects[1]->AreBuffersDirty());
}

TEST_F(SelectionTest, PaintingIsRefusedWhenOffOrWithoutTheObject)
{
    EXPECT_FALSE(m_selection->PaintAt(PointOn(0x100, 2.0f, 2.0f), true));
    m_selection->Start();
    // No object has type 0x300, so the dab is refused even though the selection is now active.
    EXPECT_FALSE(m_selection->PaintAt(PointOn(0x300, 2.0f, 2.0f), true));
    EXPECT_EQ(CountSelected(*m_objects[0]), 0);
    EXPECT_EQ(CountSelected(*m_objects[1]), 0);
}

TEST_F(SelectionTest, InvertTwiceRestoresAndEachIsOneStep)
{
    m_selection->Start();
    m_selection->PaintAt(PointOn(0x200, 3.0f, 3.0f), true);
    m_selection->CommitStroke();
    const std::vector<bool> original[2] = { SelectedFaces(*m_objects[0]), SelectedFaces(*m_objects[1]) };
    const int steps = HistoryManager::Instance().GetUndoCount();

    m_selection->Invert();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
    // Nothing was painted on the first sheet, so its inverse is all 200 faces.
    EXPECT_EQ(CountSelected(*m_objects[0]), 200);
    m_selection->Invert();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 2);
    EXPECT_EQ(SelectedFaces(*m_objects[0]), original[0]);
    EXPECT_EQ(SelectedFaces(*m_objects[1]), original[1]);

    // The first undo returns to the state after one inversion, 200 faces on the first sheet; the
    // second returns to the painted stroke.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(CountSelected(*m_objects[0]), 200);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(SelectedFaces(*m_objects[1]), original[1]);
}

TEST_F(SelectionTest, StopClearsAndItsUndoPaintsOnAgain)
{
    m_selection->Start();
    m_selection->PaintAt(PointOn(0x100, 4.0f, 4.0f), false);
    m_selection->CommitStroke();
    const std::vector<bool> painted = SelectedFaces(*m_objects[0]);

    m_selection->Stop();
    EXPECT_EQ(CountSelected(*m_objects[0]), 0);
    EXPECT_FALSE(m_selection->IsActive());
    EXPECT_EQ(m_scene.GetPickTool(), PickTool::None);

    // One undo must restore the faces, the active state and the pick tool together. Faces without
    // the tool would leave a selection that cannot be painted on.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(SelectedFaces(*m_objects[0]), painted);
    EXPECT_TRUE(m_selection->IsActive());
    EXPECT_EQ(m_scene.GetPickTool(), PickTool::BrushSelection);
}

TEST_F(SelectionTest, RunOfBrushSizesIsOneStep)
{
    const float original = m_selection->GetBrushSize();
    m_selection->SetBrushSize(3.0f);
    m_selection->SetBrushSize(4.5f);
    // Successive sizes merge into one step: undo skips 3.0 and returns to the size before the run,
    // and redo goes straight to 4.5.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(m_selection->GetBrushSize(), original);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(m_selection->GetBrushSize(), 4.5f);
}

} // namespace
