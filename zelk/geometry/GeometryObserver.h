#pragma once

#include <string>

class QPointF;

namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Math {
class Vector;
}

namespace Zelk::Geometry {

// What a scene tells the study that holds it. The study is the one implementer; it forwards each
// event to the main window, except Modified, which marks the study modified. Called on the GUI
// thread in registration order.
class GeometryObserver {
public:
    // The meshes or transforms changed.
    virtual void GeometryChanged() = 0;
    // Only a redraw is needed.
    virtual void Repaint() = 0;
    // Lists, states and tool buttons must be refreshed.
    virtual void ComponentsChanged() = 0;
    virtual void ViewsChanged() = 0;
    virtual void PicturesChanged() = 0;
    // Angles in degrees about X, then Y, then Z; a zoom of 0 or less fits the model.
    virtual void SetCameraXYZ(
        const Math::Vector& translation, const Math::Vector& rotation, float zoom, History::HistorySet* set)
        = 0;
    virtual void SetCamera(
        const Math::Vector& translation, const Math::Vector& rotation, float zoom, History::HistorySet* set)
        = 0;
    virtual void SetCameraOfView(const Math::Vector& translation, const Math::Vector& rotation, float zoom,
        int view, History::HistorySet* set)
        = 0;
    // view: index of the view in the layout, 0 to 5.
    virtual void SetJawsVisibilityOfView(bool upper, bool lower, int view, History::HistorySet* set) = 0;
    virtual void SetJawsVisibility(bool upper, bool lower, History::HistorySet* set) = 0;
    virtual void GetCamera(Math::Vector& translation, Math::Vector& rotation, float& zoom) = 0;
    // A text label with a connecting line between two points in normalised device coordinates;
    // colour 0xBBGGRR (red in the low byte).
    virtual void DrawOverlay(const QPointF& anchor, const QPointF& textPoint, const std::wstring& text,
        int colour, int fontSize, int flag)
        = 0;
    // At normalised device coordinates, y up; colour 0xRRGGBB.
    virtual void DrawText(float x, float y, const std::wstring& text, int colour, float pointSize) = 0;
    // At window pixels counted from the bottom left; colour 0xRRGGBB.
    virtual void DrawTextAtPixel(int x, int y, const std::wstring& text, int colour, float pointSize) = 0;
    // Width of the text in the current view's font.
    virtual int GetTextWidth(const std::wstring& text) = 0;
    virtual void Modified() = 0;
    virtual void TabsChanged() = 0;
    virtual void UpdateCephalometryHelp(bool value) = 0;
    virtual void UpdateCephalometryLiveTable(bool value) = 0;
    virtual void SelectedImplantChanged(int index) = 0;

protected:
    // The scene never deletes its observers.
    ~GeometryObserver() = default;
};

} // namespace Zelk::Geometry
