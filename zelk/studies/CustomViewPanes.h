#pragma once

#include "zelk/studies/CustomViewWidgetLayout.h"

#include <cstdint>

// The pane operations on the custom view's record. The record stores its entries by slot; these take
// the pane numbers of the layout (0, 1, 2 along the top row, 5, 4, 3 along the bottom). A pane number
// outside 0 to 5 changes nothing and reads as 0.
namespace Zelk::Components::CustomViewPanes {

constexpr int kPaneCount = 6;
// A note pane shows the note with its key, or the newest or the oldest note of the first model.
constexpr std::uint8_t kNewestNoteKey = 254;
constexpr std::uint8_t kOldestNoteKey = 255;
// View directions run from 0 (front) to 6 (oblique); a study holds at most this many models.
constexpr std::int32_t kLastViewDirection = 6;
constexpr std::int32_t kMaxModels = 10;

// -1 for a number outside 0 to 5.
int GetSlot(int pane);
// Right, Front, Left, Bottom, Back, Top for the panes 0 to 5.
int GetDefaultViewDirection(int pane);

void SetPaneModel(CustomViewWidgetLayout& layout, int pane, int viewDirection, int modelIndex);
// Every pane keeps the whole picture number, pane 0 too.
void SetPanePicture(CustomViewWidgetLayout& layout, int pane, int pictureNumber);
void SetPaneNote(CustomViewWidgetLayout& layout, int pane, std::uint8_t noteKey, int modelIndex);
int GetPaneKind(const CustomViewWidgetLayout& layout, int pane);
int GetPaneModel(const CustomViewWidgetLayout& layout, int pane);
int GetPanePicture(const CustomViewWidgetLayout& layout, int pane);
int GetPaneViewDirection(const CustomViewWidgetLayout& layout, int pane);
std::uint8_t GetPaneNoteKey(const CustomViewWidgetLayout& layout, int pane);
// A pane on the removed note shows the oldest note instead.
void RemoveNoteKey(CustomViewWidgetLayout& layout, std::uint8_t key);
void RemovePictureNumber(CustomViewWidgetLayout& layout, int number);
// Panes on the model become 3D views of model 0 in their default directions; later models move
// down by one.
void RemoveModel(CustomViewWidgetLayout& layout, int model);
// Kinds, directions and model indices read from a file are brought into their ranges.
void ClampToRanges(CustomViewWidgetLayout& layout);

} // namespace Zelk::Components::CustomViewPanes
