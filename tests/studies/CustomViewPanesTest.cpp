/*
 * Tests the free functions that read and edit the six panes of a custom view layout. Callers
 * number panes 0 to 5, while the layout's arrays are indexed by storage slot in a different order,
 * so some tests write through a pane and then look at the raw arrays. The others follow what
 * happens to panes when the model, note or picture they show is removed, once through the study
 * itself.
 */
#include "zelk/studies/CustomViewPanes.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/studies/Study.h"

#include <gtest/gtest.h>

using Zelk::Components::CustomViewWidgetLayout;
namespace CustomViewPanes = Zelk::Components::CustomViewPanes;

TEST(CustomViewPanesTest, NewRecordShowsModelOneFromSixDirections)
{
    const CustomViewWidgetLayout layout;
    const int directions[6] = { 3, 0, 2, 4, 1, 5 }; // Right, Front, Left, Bottom, Back, Top
    for (int pane = 0; pane < 6; ++pane) {
        SCOPED_TRACE(pane);
        EXPECT_EQ(CustomViewPanes::GetPaneKind(layout, pane), CustomViewWidgetLayout::ModelView);
        EXPECT_EQ(CustomViewPanes::GetPaneModel(layout, pane), 1);
        EXPECT_EQ(CustomViewPanes::GetPaneViewDirection(layout, pane), directions[pane]);
    }
}

// Reads the raw arrays after each setter, because a getter using the same wrong slot as its setter
// would hide the mistake.
TEST(CustomViewPanesTest, PaneSettersWriteTheirStorageSlot)
{
    CustomViewWidgetLayout layout;
    // Pane 3 is stored in slot 4, and pane 5 further down in slot 3.
    CustomViewPanes::SetPaneModel(layout, 3, 5, 2);
    EXPECT_EQ(layout.contentKinds[4], CustomViewWidgetLayout::ModelView);
    EXPECT_EQ(layout.viewDirections[4], 5);
    EXPECT_EQ(layout.modelIndices[4], 2);
    CustomViewPanes::SetPaneNote(layout, 5, CustomViewPanes::kOldestNoteKey, 0);
    EXPECT_EQ(layout.contentKinds[3], CustomViewWidgetLayout::Note);
    EXPECT_EQ(CustomViewPanes::GetPaneNoteKey(layout, 5), 255);
    // Pane 0 keeps its whole picture number, not only its low byte.
    CustomViewPanes::SetPanePicture(layout, 0, 300);
    // 300 is 0x12C, so a number cut to its low byte would come back as 44.
    EXPECT_EQ(CustomViewPanes::GetPanePicture(layout, 0), 300);
    EXPECT_EQ(layout.contentKinds[0], CustomViewWidgetLayout::Picture);
    // Numbers outside the panes change nothing.
    const CustomViewWidgetLayout before = layout;
    // 6 and -1 lie just outside the pane range on either side.
    CustomViewPanes::SetPaneModel(layout, 6, 1, 1);
    CustomViewPanes::SetPanePicture(layout, -1, 4);
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(layout.contentKinds[slot], before.contentKinds[slot]);
        EXPECT_EQ(layout.pictureNumbers[slot], before.pictureNumbers[slot]);
    }
    // Reading a pane that does not exist gives 0, the same answer as for a pane on model zero.
    EXPECT_EQ(CustomViewPanes::GetPaneModel(layout, 9), 0);
}

// Panes on the removed model fall to 0 and get their default direction back; higher model numbers
// drop by one and lower ones stay. Removing 2 turns 1, 2, 3, 2, 0, 4 into 1, 0, 2, 0, 0, 3.
TEST(CustomViewPanesTest, RemovingAModelMovesItsPanesToModelZero)
{
    CustomViewWidgetLayout layout;
    const int models[6] = { 1, 2, 3, 2, 0, 4 };
    // Direction 6 is not among those a new record starts with, so a pane that was reset can be
    // told from one left alone.
    for (int pane = 0; pane < 6; ++pane)
        CustomViewPanes::SetPaneModel(layout, pane, 6, models[pane]);
    CustomViewPanes::RemoveModel(layout, 2);
    const int want[6] = { 1, 0, 2, 0, 0, 3 };
    for (int pane = 0; pane < 6; ++pane) {
        SCOPED_TRACE(pane);
        EXPECT_EQ(CustomViewPanes::GetPaneModel(layout, pane), want[pane]);
    }
    EXPECT_EQ(CustomViewPanes::GetPaneViewDirection(layout, 1), CustomViewPanes::GetDefaultViewDirection(1));
    EXPECT_EQ(CustomViewPanes::GetPaneViewDirection(layout, 3), CustomViewPanes::GetDefaultViewDirection(3));
    EXPECT_EQ(CustomViewPanes::GetPaneViewDirection(layout, 0), 6);
}

TEST(CustomViewPanesTest, StudyRemovingAModelKeepsThePanesOnTheirModels)
{
    Zelk::Studies::Study study(true);
    study.AddGeometry(std::make_shared<Zelk::Geometry::Geometry>());
    study.AddGeometry(std::make_shared<Zelk::Geometry::Geometry>());
    // Taken by reference: the checks below must see the edits that RemoveGeometry makes to the
    // study's own layout.
    CustomViewWidgetLayout& layout = study.GetCustomViewLayout();
    CustomViewPanes::SetPaneModel(layout, 0, 4, 2);
    CustomViewPanes::SetPaneModel(layout, 1, 4, 1);
    study.RemoveGeometry(1);
    // Pane 0 showed model 2, which is model 1 once the old model 1 is gone.
    EXPECT_EQ(CustomViewPanes::GetPaneModel(layout, 0), 1);
    EXPECT_EQ(CustomViewPanes::GetPaneModel(layout, 1), 0);
    EXPECT_EQ(CustomViewPanes::GetPaneViewDirection(layout, 1), CustomViewPanes::GetDefaultViewDirection(1));
}

// A pane that loses its note falls back to the oldest-note key, while one that loses its picture
// reports -1. The second note and picture show that only matching panes change.
TEST(CustomViewPanesTest, RemovedNotesAndPicturesLeaveTheirPanes)
{
    CustomViewWidgetLayout layout;
    CustomViewPanes::SetPaneNote(layout, 2, 7, 0);
    CustomViewPanes::SetPaneNote(layout, 4, 8, 0);
    CustomViewPanes::SetPanePicture(layout, 1, 12);
    CustomViewPanes::SetPanePicture(layout, 3, 13);
    CustomViewPanes::RemoveNoteKey(layout, 7);
    CustomViewPanes::RemovePictureNumber(layout, 12);
    EXPECT_EQ(CustomViewPanes::GetPaneNoteKey(layout, 2), CustomViewPanes::kOldestNoteKey);
    EXPECT_EQ(CustomViewPanes::GetPaneNoteKey(layout, 4), 8);
    EXPECT_EQ(CustomViewPanes::GetPanePicture(layout, 1), -1);
    EXPECT_EQ(CustomViewPanes::GetPanePicture(layout, 3), 13);
}
