#pragma once

#include "zelk/geometry/GeometryObserver.h"
#include "zelk/math/Vector.h"

#include <QPointF>

#include <string>
#include <vector>

namespace SceneTest {

// Records the scene's change reports and the view requests the segmentation steps make, by name.
class EventLog : public Zelk::Geometry::GeometryObserver {
public:
    void GeometryChanged() override { events.push_back("GC"); }
    void Repaint() override { events.push_back("RP"); }
    void ComponentsChanged() override { events.push_back("CC"); }
    void Modified() override { events.push_back("MD"); }
    void SetCameraXYZ(const Zelk::Math::Vector&, const Zelk::Math::Vector& rotation, float zoom,
        Zelk::History::HistorySet*) override
    {
        events.push_back("Camera");
        cameraRotation = rotation;
        cameraZoom = zoom;
    }
    void SetJawsVisibility(bool upper, bool lower, Zelk::History::HistorySet*) override
    {
        events.push_back(std::string("Jaws") + (upper ? "U" : "-") + (lower ? "L" : "-"));
    }
    void ViewsChanged() override { }
    void PicturesChanged() override { }
    void SetCamera(
        const Zelk::Math::Vector&, const Zelk::Math::Vector&, float, Zelk::History::HistorySet*) override
    {
    }
    void SetCameraOfView(
        const Zelk::Math::Vector&, const Zelk::Math::Vector&, float, int, Zelk::History::HistorySet*) override
    {
    }
    void SetJawsVisibilityOfView(bool, bool, int, Zelk::History::HistorySet*) override { }
    void GetCamera(Zelk::Math::Vector&, Zelk::Math::Vector&, float&) override { }
    void DrawOverlay(const QPointF&, const QPointF&, const std::wstring&, int, int, int) override { }
    void DrawText(float, float, const std::wstring&, int, float) override { }
    void DrawTextAtPixel(int, int, const std::wstring&, int, float) override { }
    int GetTextWidth(const std::wstring&) override { return 0; }
    void TabsChanged() override { }
    void UpdateCephalometryHelp(bool) override { }
    void UpdateCephalometryLiveTable(bool) override { }
    void SelectedImplantChanged(int) override { }

    std::vector<std::string> events;
    Zelk::Math::Vector cameraRotation;
    float cameraZoom = 0.0f;
};

} // namespace SceneTest
