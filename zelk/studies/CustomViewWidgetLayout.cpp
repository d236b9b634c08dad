/*
 * Turns a pane number into a storage slot and reads or changes what that slot holds. The per-pane
 * methods go through GetSlot first, so a number out of range ends in no change or a 0 before an
 * array is touched. The removal and clamping methods sweep the arrays whatever kind a pane shows,
 * so values not on display are kept in step too.
 */
#include "zelk/studies/CustomViewWidgetLayout.h"

#include <algorithm>

namespace Zelk::Components {

namespace {

constexpr int kSlotOfPane[CustomViewWidgetLayout::kPaneCount] = { 0, 2, 1, 4, 5, 3 };
// Right, Front, Left, Bottom, Back, Top for the panes 0 to 5.
constexpr int kDefaultDirectionOfPane[CustomViewWidgetLayout::kPaneCount] = { 3, 0, 2, 4, 1, 5 };

} // namespace

int CustomViewWidgetLayout::GetSlot(int pane) { return pane >= 0 && pane < kPaneCount ? kSlotOfPane[pane] : -1; }

int CustomViewWidgetLayout::GetDefaultViewDirection(int pane)
{
    return pane >= 0 && pane < kPaneCount ? kDefaultDirectionOfPane[pane] : 0;
}

// The slot's picture number and note key stay as they were and can still be read after the change
// of kind.
void CustomViewWidgetLayout::SetPaneModel(int pane, int viewDirection, int modelIndex)
{
    const int slot = GetSlot(pane);
    if (slot < 0)
        return;
    contentKinds[slot] = ModelView;
    viewDirections[slot] = viewDirection;
    modelIndices[slot] = modelIndex;
}

void CustomViewWidgetLayout::SetPanePicture(int pane, int pictureNumber)
{
    const int slot = GetSlot(pane);
    if (slot < 0)
        return;
    contentKinds[slot] = Picture;
    pictureNumbers[slot] = pictureNumber;
}

void CustomViewWidgetLayout::SetPaneNote(int pane, std::uint8_t noteKey, int modelIndex)
{
    const int slot = GetSlot(pane);
    if (slot < 0)
        return;
    contentKinds[slot] = Note;
    noteKeys[slot] = noteKey;
    modelIndices[slot] = modelIndex;
}

int CustomViewWidgetLayout::GetPaneKind(int pane) const
{
    const int slot = GetSlot(pane);
    return slot < 0 ? 0 : contentKinds[slot];
}

int CustomViewWidgetLayout::GetPaneModel(int pane) const
{
    const int slot = GetSlot(pane);
    return slot < 0 ? 0 : modelIndices[slot];
}

// A fresh slot holds -1, so 0 is either a stored 0 or a pane number out of range.
int CustomViewWidgetLayout::GetPanePicture(int pane) const
{
    const int slot = GetSlot(pane);
    return slot < 0 ? 0 : pictureNumbers[slot];
}

int CustomViewWidgetLayout::GetPaneViewDirection(int pane) const
{
    const int slot = GetSlot(pane);
    return slot < 0 ? 0 : viewDirections[slot];
}

std::uint8_t CustomViewWidgetLayout::GetPaneNoteKey(int pane) const
{
    const int slot = GetSlot(pane);
    return slot < 0 ? 0 : noteKeys[slot];
}

void CustomViewWidgetLayout::RemoveNoteKey(std::uint8_t key)
{
    for (std::uint8_t& entry : noteKeys)
        if (entry == key)
            entry = kOldestNote;
}

void CustomViewWidgetLayout::RemovePictureNumber(int number)
{
    // The kind stays, so a picture pane remains one and holds -1, as in a fresh record.
    for (std::int32_t& entry : pictureNumbers)
        if (entry == number)
            entry = -1;
}

void CustomViewWidgetLayout::RemoveModel(int model)
{
    // The reset must precede the shift. With model 1 removed, indices 1, 2, 0 become 0, 2, 0 and
    // then 0, 1, 0; shifted first, the old 2 would become 1 and be reset as well.
    for (int pane = 0; pane < kPaneCount; ++pane)
        if (modelIndices[kSlotOfPane[pane]] == model)
            SetPaneModel(pane, kDefaultDirectionOfPane[pane], 0);
    for (std::int32_t& index : modelIndices)
        if (index > model)
            --index;
}

void CustomViewWidgetLayout::ClampToRanges()
{
    // Note keys and picture numbers are left as read.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        contentKinds[slot] = std::clamp<std::int32_t>(contentKinds[slot], ModelView, Note);
        viewDirections[slot] = std::clamp<std::int32_t>(viewDirections[slot], 0, kLastViewDirection);
        modelIndices[slot] = std::clamp<std::int32_t>(modelIndices[slot], 0, kMaxModels - 1);
    }
}

} // namespace Zelk::Components
