#pragma once

#include <cstdint>

namespace Zelk::Components {

// What each of the six panes of the custom view shows, by storage slot. The pane menus number the
// panes differently: pane 0, 1, 2, 3, 4, 5 is slot 0, 2, 1, 4, 5, 3.
struct CustomViewWidgetLayout {
    static constexpr int kSlotCount = 6;
    enum ContentKind : std::int32_t { ModelView = 0, Picture = 1, Note = 2 };
    // 254 and 255: the newest note of the first model.
    static constexpr std::uint8_t kNewestNote = 255;

    std::int32_t contentKinds[kSlotCount] = { ModelView, ModelView, ModelView, ModelView, ModelView, ModelView };
    std::uint8_t noteKeys[kSlotCount] = { kNewestNote, kNewestNote, kNewestNote, kNewestNote, kNewestNote,
        kNewestNote };
    std::int32_t pictureNumbers[kSlotCount] = { -1, -1, -1, -1, -1, -1 };
    std::int32_t viewDirections[kSlotCount] = { 3, 2, 0, 5, 4, 1 };
    std::int32_t modelIndices[kSlotCount] = { 1, 1, 1, 1, 1, 1 };
};

} // namespace Zelk::Components
