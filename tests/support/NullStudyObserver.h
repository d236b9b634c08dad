/*
 * Implements the study callbacks with empty bodies, so a class derived from it overrides just the
 * calls its test is about. Nothing is recorded or passed on, and the history sets handed in are
 * neither filled nor kept. Each function is marked override, so a signature changed in the base
 * stops the compile here.
 */
#pragma once

#include "zelk/studies/StudyObserver.h"

// Ignores the whole broadcast of a study; a test's stand-in for the main window overrides only what
// it plays.
class NullStudyObserver : public Zelk::Studies::StudyObserver {
public:
    virtual ~NullStudyObserver() = default;
    void ComponentsChanged() override { }
    void ViewsChanged() override { }
    void ViewsHook2() override { }
    void VolumeChanged() override { }
    void GeometryChanged() override { }
    void RepaintViews() override { }
    void ViewsHook6() override { }
    void ViewsHook7(int) override { }
    void PicturesChanged() override { }
    void SetCameraXYZ(const Zelk::Math::Vector&, const Zelk::Math::Vector&, float, Zelk::History::HistorySet*) override
    {
    }
    void SetCamera(const Zelk::Math::Vector&, const Zelk::Math::Vector&, float, Zelk::History::HistorySet*) override
    {
    }
    void SetCameraOfView(
        const Zelk::Math::Vector&, const Zelk::Math::Vector&, float, int, Zelk::History::HistorySet*) override
    {
    }
    void SetJawsVisibilityOfView(bool, bool, int, Zelk::History::HistorySet*) override { }
    void SetJawsVisibility(bool, bool, Zelk::History::HistorySet*) override { }
    // The three references stay as the caller set them, so they need values before the call.
    void GetCamera(Zelk::Math::Vector&, Zelk::Math::Vector&, float&) override { }
    void DrawOverlay(const QPointF&, const QPointF&, const std::wstring&, int, int, int) override { }
    void DrawText(float, float, const std::wstring&, int, float) override { }
    void DrawTextAtPixel(int, int, const std::wstring&, int, float) override { }
    // Every text counts as 0 wide, whatever its length, so a layout computed from it leaves no
    // room for text.
    int GetTextWidth(const std::wstring&) override { return 0; }
    void TabsChanged() override { }
    void UpdateCephalometryHelp(bool) override { }
    void UpdateCephalometryLiveTable(bool) override { }
    void SelectedImplantChanged(int) override { }
};
