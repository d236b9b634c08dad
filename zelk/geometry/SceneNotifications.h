#pragma once

#include "zelk/geometry/SceneForward.h"

namespace Zelk::Geometry {

// What the scene tells its observers (the study and through it the views) when its content changed.
class SceneNotifications {
public:
    // Held back while the update counter is raised.
    virtual void NotifyGeometryChanged() = 0;
    virtual void NotifyComponentsChanged() = 0;
    virtual void NotifyRepaint() = 0;

    // Always delivered, so the study learns of every change undo and redo make.
    virtual void NotifyModified() = 0;

    // Held back; reached through the picture interfaces.
    virtual void NotifyPicturesChanged() = 0;

protected:
    ~SceneNotifications() = default;
};

// The scene as this part; code that includes Geometry.h calls the members on the scene itself.
SceneNotifications& NotificationsOf(Geometry& scene);
const SceneNotifications& NotificationsOf(const Geometry& scene);

} // namespace Zelk::Geometry
