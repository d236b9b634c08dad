#pragma once

namespace Zelk::Arches {

// What an arch needs of the scene that owns it; the scene implements it.
class ArchScene {
public:
    virtual void NotifyComponentsChanged() = 0;
    virtual void NotifyRepaint() = 0;

protected:
    ~ArchScene() = default;
};

} // namespace Zelk::Arches
