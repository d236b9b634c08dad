#pragma once

#include <string>

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Arches {

// What an arch needs of the scene that owns it; the scene implements it.
class ArchScene {
public:
    virtual void NotifyComponentsChanged() = 0;
    virtual void NotifyRepaint() = 0;
    virtual void NotifyModified() {}
    // The measured mesio-distal width of a tooth id (0..31) when its tooth-width measurement exists,
    // is complete and not skipped; false otherwise. A scene without measurements has none.
    virtual bool GetToothWidth(int toothId, float& width) const
    {
        (void)toothId;
        (void)width;
        return false;
    }
    // Places the bracketed teeth on the wires again after an arch changed.
    virtual void PutOnWire(bool checkCollisions, bool resetPosition, History::HistorySet* set)
    {
        (void)checkCollisions;
        (void)resetPosition;
        (void)set;
    }
    // Text at a screen position (the coordinates the projection gives), drawn by every view.
    virtual void DrawText(float x, float y, const std::wstring& text, int colour, float pointSize)
    {
        (void)x;
        (void)y;
        (void)text;
        (void)colour;
        (void)pointSize;
    }

protected:
    ~ArchScene() = default;
};

} // namespace Zelk::Arches
