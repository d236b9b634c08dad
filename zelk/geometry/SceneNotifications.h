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
    virtual void NotifyViewsChanged() = 0;

    // Always delivered, so the study learns of every change undo and redo make.
    virtual void NotifyModified() = 0;

    // Held back; reached through the picture interfaces.
    virtual void NotifyPicturesChanged() = 0;

    virtual void NotifyTabsChanged() = 0;
    // Appends; null is ignored. Observers are not owned.
    virtual void AddObserver(GeometryObserver* observer) = 0;
    // An observer that goes away before the scene (a study whose model is still shared) must leave.
    virtual void RemoveObserver(GeometryObserver* observer) = 0;
    virtual void SetCameraOfView(const Math::Vector& translation, const Math::Vector& rotation, float zoom,
        int view, History::HistorySet* set)
        = 0;
    virtual void NotifyCephalometryHelp(bool value) = 0;
    // Always delivered; the implant selection calls it after storing the index.
    virtual void NotifySelectedImplantChanged(int index) = 0;
    // Asks the first observer only; 0 without observers.
    virtual int GetTextWidth(const std::wstring& text) = 0;
    virtual void SetJawsVisibilityOfView(bool upper, bool lower, int view, History::HistorySet* set) = 0;
    virtual void GetCamera(Math::Vector& translation, Math::Vector& rotation, float& zoom) = 0;
    virtual void NotifyCephalometryLiveTable(bool value) = 0;
    // Always delivered.
    virtual void DrawOverlay(const QPointF& anchor, const QPointF& textPoint, const std::wstring& text,
        int colour, int fontSize, int flag)
        = 0;
    virtual void DrawTextAtPixel(int x, int y, const std::wstring& text, int colour, float pointSize) = 0;

protected:
    ~SceneNotifications() = default;
};

// The scene as this part; code that includes Geometry.h calls the members on the scene itself.
SceneNotifications& NotificationsOf(Geometry& scene);
const SceneNotifications& NotificationsOf(const Geometry& scene);

} // namespace Zelk::Geometry
