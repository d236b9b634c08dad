/*
 * Implements the GeometryObserver callbacks with empty bodies, so that scene code can notify an
 * observer in a test with no window, camera or text drawing behind it.
 */
#pragma once

#include "zelk/geometry/GeometryObserver.h"
#include "zelk/math/Vector.h"

#include <QPointF>

#include <string>

namespace SceneTest {

// Ignores the whole broadcast; test observers override only what they record.
class NullGeometryObserver : public Zelk::Geometry::GeometryObserver {
public:
    // Each method is marked override, so a changed signature in the interface stops the build here
    // instead of leaving a method that is never called.
    void GeometryChanged() override { }
    void Repaint() override { }
    void ComponentsChanged() override { }
    void ViewsChanged() override { }
    void PicturesChanged() override { }
    void SetCameraXYZ(
        const Zelk::Math::Vector&, const Zelk::Math::Vector&, float, Zelk::History::HistorySet*) override
    {
    }
    void SetCamera(
        const Zelk::Math::Vector&, const Zelk::Math::Vector&, float, Zelk::History::HistorySet*) override
    {
    }
    void SetCameraOfView(
        const Zelk::Math::Vector&, const Zelk::Math::Vector&, float, int, Zelk::History::HistorySet*) override
    {
    }
    void SetJawsVisibilityOfView(bool, bool, int, Zelk::History::HistorySet*) override { }
    void SetJawsVisibility(bool, bool, Zelk::History::HistorySet*) override { }
    // Nothing is written to the three references, so a caller keeps the values it passed in and
    // must initialise them first.
    void GetCamera(Zelk::Math::Vector&, Zelk::Math::Vector&, float&) override { }
    void DrawOverlay(const QPointF&, const QPointF&, const std::wstring&, int, int, int) override { }
    void DrawText(float, float, const std::wstring&, int, float) override { }
    void DrawTextAtPixel(int, int, const std::wstring&, int, float) override { }
    // Every text measures zero pixels, so a test that depends on text layout has to override this.
    int GetTextWidth(const std::wstring&) override { return 0; }
    void Modified() override { }
    void TabsChanged() override { }
    void UpdateCephalometryHelp(bool) override { }
    void UpdateCephalometryLiveTable(bool) override { }
    void SelectedImplantChanged(int) override { }
};

} // namespace SceneTest
