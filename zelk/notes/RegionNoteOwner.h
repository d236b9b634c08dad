#pragma once

#include <string>

namespace Zelk::Notes {

// The scene that holds a note: it measures and draws the label text and hears of changes.
class RegionNoteOwner {
public:
    // Text, colour or visibility changed: the owner rebuilds its render data and notifies.
    virtual void OnRegionNoteChanged() = 0;
    // Only the label moved: notifications without a render-data rebuild.
    virtual void OnRegionNoteMoved() = 0;
    virtual int GetNoteTextWidth(const std::wstring& text) = 0;
    // One label line at a window pixel, white, in the application font.
    virtual void DrawNoteText(int x, int y, const std::wstring& text) = 0;

protected:
    ~RegionNoteOwner() = default;
};

} // namespace Zelk::Notes
