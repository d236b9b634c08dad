#pragma once

namespace Zelk::Geometry {
class Geometry;
class GeometryObject;
} // namespace Zelk::Geometry

namespace Zelk::Components {

// What the 3D view leaves to a feature it does not know: a double click on an object of the scene
// (the attachments feature adds an attachment to a tooth or edits one) and a moved attachment (whose
// aligners may suffer). Process-wide, GUI thread: the main window sets the handler when it starts, a
// test for itself; without one the view does its own part only.
class ViewObjectHandler {
public:
    virtual void ObjectDoubleClicked(Geometry::Geometry& scene, Geometry::GeometryObject& object) = 0;
    virtual void AttachmentMoved(Geometry::Geometry& scene) = 0;

    // Not owned; null removes the handler.
    static void Set(ViewObjectHandler* handler);
    static ViewObjectHandler* Get();

protected:
    ~ViewObjectHandler() = default;
};

} // namespace Zelk::Components
