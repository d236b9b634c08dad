/*
 * Translates pane numbers into the slots of a CustomViewWidgetLayout and edits or reads that
 * layout's parallel arrays there. The setters and getters go through GetSlot, so an out-of-range
 * pane changes nothing and reads as 0. The Remove functions repair references after a note,
 * picture or model is gone, and ClampToRanges forces kinds, directions and model indices into
 * their limits. No state is held here; the caller's layout carries everything.
 */
#include "zelk/studies/CustomViewPanes.h"

#include <algorithm>

namespace Zelk::Components::CustomViewPanes {

namespace {

// Must stay a permutation: with a repeated slot, two panes would overwrite each other. Pane 3, for
// example, is stored in slot 4.
constexpr int kSlotOfPane[kPaneCount] = { 0, 2, 1, 4, 5, 3 };
// Indexed by pane, not by slot.
constexpr int kDefaultDirectionOfPane[kPaneCount] = { 3, 0, 2, 4, 1, 5 };

} // namespace

int GetSlot(int pane) { return pane >= 0 && pane < kPaneCount ? kSlotOfPane[pane] : -1; }

int GetDefaultViewDirection(int pane) { return pane >= 0 && pane < kPaneCount ? kDefaultDirectionOfPane[pane] : 0; }

void SetPaneModel(CustomViewWidgetLayout& layout, int pane, int viewDirection, int modelIndex)
{
    const int slot = GetSlot(pane);
    if (slot < 0)
        return;
    layout.contentKinds[slot] = CustomViewWidgetLayout::ModelView;
    layout.viewDirections[slot] = viewDirection;
    layout.modelIndices[slot] = modelIndex;
}

void SetPanePicture(CustomViewWidgetLayout& layout, int pane, int pictureNumber)
{
    const int slot = GetSlot(pane);
    if (slot < 0)
        return;
    layout.contentKinds[slot] = CustomViewWidgetLayout::Picture;
    layout.pictureNumbers[slot] = pictureNumber;
}

// Picture numbers and view directions already in the slot are left as they were.
void SetPaneNote(CustomViewWidgetLayout& layout, int pane, std::uint8_t noteKey, int modelIndex)
{
    const int slot = GetSlot(pane);
    if (slot < 0)
        return;
    layout.contentKinds[slot] = CustomViewWidgetLayout::Note;
    layout.noteKeys[slot] = noteKey;
    layout.modelIndices[slot] = modelIndex;
}

// A result of 0 for a bad pane can't be told from a stored 0.
int GetPaneKind(const CustomViewWidgetLayout& layout, int pane)
{
    const int slot = GetSlot(pane);
    return slot < 0 ? 0 : layout.contentKinds[slot];
}

int GetPaneModel(const CustomViewWidgetLayout& layout, int pane)
{
    const int slot = GetSlot(pane);
    return slot < 0 ? 0 : layout.modelIndices[slot];
}

int GetPanePicture(const CustomViewWidgetLayout& layout, int pane)
{
    const int slot = GetSlot(pane);
    return slot < 0 ? 0 : layout.pictureNumbers[slot];
}

int GetPaneViewDirection(const CustomViewWidgetLayout& layout, int pane)
{
    const int slot = GetSlot(pane);
    return slot < 0 ? 0 : layout.viewDirections[slot];
}

std::uint8_t GetPaneNoteKey(const CustomViewWidgetLayout& layout, int pane)
{
    const int slot = GetSlot(pane);
    return slot < 0 ? 0 : layout.noteKeys[slot];
}

void RemoveNoteKey(CustomViewWidgetLayout& layout, std::uint8_t key)
{
    for (std::uint8_t& entry : layout.noteKeys)
        if (entry == key)
            entry = kOldestNoteKey;
}

// The slot keeps its content kind; only the number becomes -1.
void RemovePictureNumber(CustomViewWidgetLayout& layout, int number)
{
    for (std::int32_t& entry : layout.pictureNumbers)
        if (entry == number)
            entry = -1;
}

void RemoveModel(CustomViewWidgetLayout& layout, int model)
{
    // Must run before the renumbering below. Removing model 1 from indices 0, 1, 2 gives 0, 0, 2
    // here and 0, 0, 1 after it; renumbering first would turn 2 into 1 and reset that pane too.
    for (int pane = 0; pane < kPaneCount; ++pane)
        if (layout.modelIndices[kSlotOfPane[pane]] == model)
            SetPaneModel(layout, pane, kDefaultDirectionOfPane[pane], 0);
    for (std::int32_t& index : layout.modelIndices)
        if (index > model)
            --index;
}

void ClampToRanges(CustomViewWidgetLayout& layout)
{
    // Walks slots directly, since the limits don't depend on the pane. Picture numbers and note
    // keys pass unchanged.
    for (int slot = 0; slot < CustomViewWidgetLayout::kSlotCount; ++slot) {
        layout.contentKinds[slot] = std::clamp<std::int32_t>(
            layout.contentKinds[slot], CustomViewWidgetLayout::ModelView, CustomViewWidgetLayout::Note);
        layout.viewDirections[slot] = std::clamp<std::int32_t>(layout.viewDirections[slot], 0, kLastViewDirection);
        layout.modelIndices[slot] = std::clamp<std::int32_t>(layout.modelIndices[slot], 0, kMaxModels - 1);
    }
}

} // namespace Zelk::Components::CustomViewPanes
