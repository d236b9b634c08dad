/*
 * Checks a scene's notes from three sides: numbering and dragging them by hand, the events their
 * edits send, and what a laboratory file brings in. The drag test passes through the scene's
 * press, move and finish calls in that order, with an observer supplying text widths, and then
 * reads the outcome from both the note and the undo history. That history is one instance shared
 * by the whole process, so the tests that look at steps or edit through recording calls empty it
 * before and after. The file tests load one generated buffer into a model and copy that model into
 * a fresh scene.
 */
#include "LabFileBuilder.h"
#include "SceneEventRecorder.h"

#include "zelk/geometry/AttachedFile.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelScene.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/images/InternalImage.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Vector.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/studies/StudyTabTools.h"

#include <gtest/gtest.h>

#include <string>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::LabModel;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Math::Vector;
using Zelk::Notes::RegionNote;

namespace {

// A label observer: every text is 8 pixels per character wide.
class MeasuringObserver : public SceneTest::SceneEventRecorder {
public:
    int GetTextWidth(const std::wstring& text) override { return 8 * static_cast<int>(text.size()); }
};

// Fills the note's fields directly instead of going through its setters, so the test starts from a
// ready note. The returned pointer is the scene's own note, which the caller reads later but
// doesn't delete.
RegionNote* AddShownNote(Geometry& scene, std::uint8_t number, const Point& at)
{
    RegionNote* note = scene.AddRegionNote(number);
    note->body = L"note";
    note->region = true;
    note->position = at;
    return note;
}

} // namespace

// Walks through the empty, gapped and full cases on one scene. With 0 and 2 taken the answer is 1,
// so gaps are filled before higher numbers are used.
TEST(GeometryNotesTest, FreeRegionNumberIsTheSmallestUnused)
{
    Geometry scene;
    // Starts at a value the call must overwrite, so the 0 below can't be a leftover.
    std::uint8_t number = 99;
    ASSERT_TRUE(scene.GetFreeRegionNumber(number));
    EXPECT_EQ(number, 0);
    scene.AddRegionNote(0);
    scene.AddRegionNote(2);
    ASSERT_TRUE(scene.GetFreeRegionNumber(number));
    EXPECT_EQ(number, 1);
    for (int n = 0; n <= 254; ++n)
        scene.AddRegionNote(static_cast<std::uint8_t>(n));
    EXPECT_FALSE(scene.GetFreeRegionNumber(number)) << "255 is never handed out";
    // The previous call left 1 here, so 0 shows that a failed search also writes its output.
    EXPECT_EQ(number, 0);
}

TEST(GeometryNotesTest, NoteLabelIsGrabbedAndDraggedAsOneStep)
{
    HistoryManager::Instance().Clear();
    Geometry scene;
    MeasuringObserver observer;
    scene.AddObserver(&observer);
    AddShownNote(scene, 4, Point(-0.5f, 0.0f, 0.0f));
    // Both notes sit at the same place, so one press hits both labels and the test can tell which
    // of them wins.
    RegionNote* top = AddShownNote(scene, 9, Point(-0.5f, 0.0f, 0.0f));
    const Matrix view;

    EXPECT_FALSE(scene.CheckMoveAdditionalPoint(-0.45f, 0.02f, view, 400, 400, false))
        << "labels take no press while the notes tab is hidden";
    scene.StartTools(Zelk::Studies::TabTools::kNotes);
    EXPECT_TRUE(scene.CheckMoveAdditionalPoint(-0.45f, 0.02f, view, 400, 400, true));
    EXPECT_EQ(scene.GetHandleState().kind, Zelk::Geometry::Geometry::NoHandle) << "a test-only call grabs nothing";
    // A press far from both labels must be refused even with the tab open.
    EXPECT_FALSE(scene.CheckMoveAdditionalPoint(0.9f, 0.9f, view, 400, 400, false));
    ASSERT_TRUE(scene.CheckMoveAdditionalPoint(-0.45f, 0.02f, view, 400, 400, false));
    EXPECT_EQ(scene.GetHandleState().kind, Zelk::Geometry::Geometry::RegionNoteLabelHandle);
    // The index is the place in the scene's list, not the note's number: number 9 was added
    // second, so it is 1.
    EXPECT_EQ(scene.GetHandleState().index, 1) << "the later note lies on top";

    // Counted after the notes were added, so that only steps made by the drag matter.
    const int stepsBefore = HistoryManager::Instance().GetUndoCount();
    // Five moves of (0.1, 0.05) each take the label from (-0.5, 0) to (0, 0.25). The two points
    // also differ in depth, 0.3 against 0.7, yet z must stay 0. Only the first move carries the
    // flag that marks the start of the drag.
    for (int i = 0; i < 5; ++i)
        scene.MoveAdditionalPoint(
            view, Point(0.0f, 0.0f, 0.3f), Point(0.1f, 0.05f, 0.7f), Vector(0, 0, 0), i == 0);
    scene.MoveAdditionalPointFinished();
    EXPECT_NEAR(top->position.x, 0.0f, 1e-5f);
    EXPECT_NEAR(top->position.y, 0.25f, 1e-5f);
    EXPECT_EQ(top->position.z, 0.0f);
    EXPECT_EQ(scene.GetHandleState().kind, Zelk::Geometry::Geometry::NoHandle);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), stepsBefore + 1);
    HistoryManager::Instance().Undo();
    // Back at the start after a single undo: the one step covers all five moves, not just the
    // last.
    EXPECT_FLOAT_EQ(top->position.x, -0.5f);
    EXPECT_FLOAT_EQ(top->position.y, 0.0f);
    HistoryManager::Instance().Clear();
}

TEST(GeometryNotesTest, NoteEditsNotifyTheScene)
{
    HistoryManager::Instance().Clear();
    Geometry scene;
    SceneTest::SceneEventRecorder events;
    scene.AddObserver(&events);
    RegionNote* note = scene.AddRegionNote(1);
    note->SetBody(L"text", 2026, 1, 2);
    // The log isn't cleared after AddRegionNote, so this exact list also requires that adding the
    // note sent nothing.
    EXPECT_EQ(events.events, (std::vector<std::string> { "Modified", "Repaint", "ComponentsChanged" }));
    events.events.clear();
    note->SetPositionUnrecorded(Point(0.2f, 0.2f, 0.0f));
    EXPECT_EQ(events.events, (std::vector<std::string> { "Modified", "Repaint", "ComponentsChanged" }));
    HistoryManager::Instance().Clear();
}

TEST(GeometryNotesTest, LaboratoryFileRecordsReachTheScene)
{
    LabModel model;
    ASSERT_TRUE(ZelkTest::LoadBuffer(ZelkTest::MakeFullFile().Bytes(), model));
    Geometry scene;
    Zelk::Geometry::AddLabModelToScene(model, scene);

    ASSERT_EQ(scene.GetRegionNotes().size(), 1u);
    const RegionNote& note = *scene.GetRegionNotes().at(0);
    EXPECT_EQ(note.body, L"caries");
    // The low three bytes hold 0x0000FF, with red in the lowest byte; the top byte is checked
    // apart and must be 0xFF.
    EXPECT_EQ(note.colour & 0x00FFFFFFu, 0x000000FFu) << "red from the file";
    EXPECT_EQ(note.colour >> 24, 0xFFu);

    ASSERT_EQ(scene.GetInternalImages().size(), 1u);
    const Zelk::Images::InternalImage& picture = *scene.GetInternalImages()[0];
    EXPECT_EQ(picture.GetName(), L"photo");
    EXPECT_EQ(picture.GetDescription(), L"front");
    EXPECT_EQ(picture.GetData(), "abc");
    EXPECT_EQ(picture.GetNumber(), -1);
    ASSERT_EQ(picture.GetObservers().size(), 1u) << "the scene observes its pictures";

    ASSERT_EQ(scene.GetAttachedFiles().size(), 1u);
    EXPECT_EQ(scene.GetAttachedFiles()[0].name, L"notes.txt");
    // The length is given because the data begins with a zero byte, at which a plain literal would
    // end.
    EXPECT_EQ(scene.GetAttachedFiles()[0].data, std::string("\x00\xFF\x61", 3));
    EXPECT_EQ(scene.GetDescriptionText(), L"plain notes");

    // Added so that Clear has a consultation note to spare: it must survive while the region
    // notes, pictures and attached files go.
    scene.AddConsultationNote(1)->body = L"visit";
    scene.Clear();
    EXPECT_EQ(scene.GetConsultationNotes().size(), 1u);
    EXPECT_TRUE(scene.GetRegionNotes().empty());
    EXPECT_TRUE(scene.GetInternalImages().empty());
    EXPECT_TRUE(scene.GetAttachedFiles().empty());
}

TEST(GeometryNotesTest, DroppedPicturesAndNotesStayOut)
{
    LabModel model;
    // The same file gives one region note and one picture in the test above, so the empty lists
    // below come from the extra flag alone.
    ASSERT_TRUE(ZelkTest::LoadBuffer(ZelkTest::MakeFullFile().Bytes(), model, true));
    Geometry scene;
    Zelk::Geometry::AddLabModelToScene(model, scene);
    EXPECT_TRUE(scene.GetRegionNotes().empty());
    EXPECT_TRUE(scene.GetInternalImages().empty());
}
