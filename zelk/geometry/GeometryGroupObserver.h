#pragma once

namespace Zelk::Geometry {

// Receives the events of a group of scene objects; the owning scene implements it.
class GeometryGroupObserver {
public:
    virtual void NotifyGeometryChanged() = 0;
    virtual void NotifyComponentsChanged() = 0;
    virtual void NotifyRepaint() = 0;
    virtual void NotifyModified() = 0;

protected:
    ~GeometryGroupObserver() = default;
};

} // namespace Zelk::Geometry
