#pragma once

#include <cstdint>

namespace Zelk::Components {

// What each of the six panes of the custom view shows, by storage slot. The pane menus number the
// panes differently: pane 0, 1, 2, 3, 4, 5 is slot 0, 2, 1, 4, 5, 3. The pane operations take pane
// numbers; numbers outside 0 to 5 change nothing and read as 0.
struct CustomViewWidgetLayout {
    static constexpr int kSlotCount = 6;
    static constexpr int kPaneCount = 6;
    enum ContentKind : std::int32_t { ModelView = 0, Picture = 1, Note = 2 };
    // A note pane shows the study's newest or oldest note of the first model, or the note with
    // that key.
    static constexpr std::uint8_t kNewestNote = 254;
    static constexpr std::uint8_t kOldestNote = 255;
    // View directions run from 0 (front) to 6 (oblique); a study holds at most this many models.
    static constexpr std::int32_t kLastViewDirection = 6;
    static constexpr std::int32_t kMaxModels = 10;

    std::int32_t contentKinds[kSlotCount] = { ModelView, ModelView, ModelView, ModelView, ModelView, ModelView };
    std::uint8_t noteKeys[kSlotCount] = { kOldestNote, kOldestNote, kOldestNote, kOldestNote, kOldestNote,
        kOldestNote };
    std::int32_t pictureNumbers[kSlotCount] = { -1, -1, -1, -1, -1, -1 };
    std::int32_t viewDirections[kSlotCount] = { 3, 2, 0, 5, 4, 1 };
    std::int32_t modelIndices[kSlotCount] = { 1, 1, 1, 1, 1, 1 };

    // -1 for a number outside 0 to 5.
    static int GetSlot(int pane);
    static int GetDefaultViewDirection(int pane);

    void SetPaneModel(int pane, int viewDirection, int modelIndex);
    // Every pane keeps the whole picture number, pane 0 too.
    void SetPanePicture(int pane, int pictureNumber);
    void SetPaneNote(int pane, std::uint8_t noteKey, int modelIndex);
    int GetPaneKind(int pane) const;
    int GetPaneModel(int pane) const;
    int GetPanePicture(int pane) const;
    int GetPaneViewDirection(int pane) const;
    std::uint8_t GetPaneNoteKey(int pane) const;
    // A pane on the removed note shows the oldest note instead.
    void RemoveNoteKey(std::uint8_t key);
    void RemovePictureNumber(int number);
    // Panes on the model become 3D views of model 0 in their default directions; later models move
    // down by one.
    void RemoveModel(int model);
    // Kinds, directions and model indices read from a file are brought into their ranges.
    void ClampToRanges();
};

} // namespace Zelk::Components
