/*
 * Tests the custom view layout through its own member functions. Setters take a pane number from 0
 * to 5 and store into slots ordered differently, which the tests check against the public arrays.
 * Removing a model, note or picture must change the panes that show it, and for models also
 * renumber the panes on higher ones.
 */
#include "zelk/studies/CustomViewWidgetLayout.h"

#include <gtest/gtest.h>

using Zelk::Components::CustomViewWidgetLayout;

TEST(CustomViewWidgetLayoutTest, NewRecordShowsModelOneFromSixDirections)
{
    const CustomViewWidgetLayout layout;
    const int directions[6] = { 3, 0, 2, 4, 1, 5 }; // Right, Front, Left, Bottom, Back, Top
    for (int pane = 0; pane < 6; ++pane) {
        SCOPED_TRACE(pane);
        EXPECT_EQ(layout.GetPaneKind(pane), CustomViewWidgetLayout::ModelView);
        EXPECT_EQ(layout.GetPaneModel(pane), 1);
        EXPECT_EQ(layout.GetPaneViewDirection(pane), directions[pane]);
    }
}

TEST(CustomViewWidgetLayoutTest, PaneSettersWriteTheirStorageSlot)
{
    CustomViewWidgetLayout layout;
    // The pane is 3 but the slot is 4; likewise the note set on pane 5 ends up in slot 3.
    layout.SetPaneModel(3, 5, 2);
    EXPECT_EQ(layout.contentKinds[4], CustomViewWidgetLayout::ModelView);
    EXPECT_EQ(layout.viewDirections[4], 5);
    EXPECT_EQ(layout.modelIndices[4], 2);
    layout.SetPaneNote(5, CustomViewWidgetLayout::kOldestNote, 0);
    EXPECT_EQ(layout.contentKinds[3], CustomViewWidgetLayout::Note);
    EXPECT_EQ(layout.GetPaneNoteKey(5), 255);
    // Pane 0 keeps its whole picture number, not only its low byte.
    layout.SetPanePicture(0, 300);
    EXPECT_EQ(layout.GetPanePicture(0), 300);
    EXPECT_EQ(layout.contentKinds[0], CustomViewWidgetLayout::Picture);
    // Numbers outside the panes change nothing.
    const CustomViewWidgetLayout before = layout;
    // Both calls use a pane number just past an end of the range, so the copy taken above must
    // still match slot by slot.
    layout.SetPaneModel(6, 1, 1);
    layout.SetPanePicture(-1, 4);
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(layout.contentKinds[slot], before.contentKinds[slot]);
        EXPECT_EQ(layout.pictureNumbers[slot], before.pictureNumbers[slot]);
    }
    EXPECT_EQ(layout.GetPaneModel(9), 0);
}

TEST(CustomViewWidgetLayoutTest, RemovingAModelMovesItsPanesToModelZero)
{
    CustomViewWidgetLayout layout;
    const int models[6] = { 1, 2, 3, 2, 0, 4 };
    for (int pane = 0; pane < 6; ++pane)
        layout.SetPaneModel(pane, 6, models[pane]);
    // Model 2 disappears, so panes 1 and 3 fall to model 0 while the panes on models 3 and 4 now
    // read 2 and 3.
    layout.RemoveModel(2);
    const int want[6] = { 1, 0, 2, 0, 0, 3 };
    for (int pane = 0; pane < 6; ++pane) {
        SCOPED_TRACE(pane);
        EXPECT_EQ(layout.GetPaneModel(pane), want[pane]);
    }
    EXPECT_EQ(layout.GetPaneViewDirection(1), CustomViewWidgetLayout::GetDefaultViewDirection(1));
    EXPECT_EQ(layout.GetPaneViewDirection(3), CustomViewWidgetLayout::GetDefaultViewDirection(3));
    // Pane 0 was on model 1, below the removed one, and so keeps the direction it was given; panes
    // 1 and 3 were reset.
    EXPECT_EQ(layout.GetPaneViewDirection(0), 6);
}

TEST(CustomViewWidgetLayoutTest, RemovedNotesAndPicturesLeaveTheirPanes)
{
    CustomViewWidgetLayout layout;
    layout.SetPaneNote(2, 7, 0);
    layout.SetPaneNote(4, 8, 0);
    layout.SetPanePicture(1, 12);
    layout.SetPanePicture(3, 13);
    layout.RemoveNoteKey(7);
    layout.RemovePictureNumber(12);
    // The note pane goes back to following the oldest note, whereas the emptied picture pane has
    // no fallback and reads -1.
    EXPECT_EQ(layout.GetPaneNoteKey(2), CustomViewWidgetLayout::kOldestNote);
    EXPECT_EQ(layout.GetPaneNoteKey(4), 8);
    EXPECT_EQ(layout.GetPanePicture(1), -1);
    EXPECT_EQ(layout.GetPanePicture(3), 13);
}
