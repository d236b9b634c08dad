#pragma once

namespace Zelk::Arches {

// What an arch needs of the scene that owns it; the scene implements it.
class ArchScene {
public:
    virtual void NotifyComponentsChanged() = 0;
    virtual void NotifyRepaint() = 0;
    // The measured mesio-distal width of a tooth id (0..31) when its tooth-width measurement exists,
    // is complete and not skipped; false otherwise. A scene without measurements has none.
    virtual bool GetToothWidth(int toothId, float& width) const
    {
        (void)toothId;
        (void)width;
        return false;
    }

protected:
    ~ArchScene() = default;
};

} // namespace Zelk::Arches
