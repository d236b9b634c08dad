#pragma once

namespace Zelk::Geometry {

// Receives the events of a scene object; the scene that owns the object implements it and turns
// each event into its own broadcast.
class GeometryObjectObserver {
public:
    virtual void NotifyGeometryChanged() = 0;
    virtual void NotifyComponentsChanged() = 0;
    virtual void NotifyRepaint() = 0;
    virtual void NotifyViewsChanged() = 0;
    virtual void NotifyModified() = 0;

protected:
    ~GeometryObjectObserver() = default;
};

} // namespace Zelk::Geometry
