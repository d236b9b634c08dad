#pragma once

#include "zelk/history/HistoryObserver.h"

#include <string>

class QPointF;

namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Math {
class Vector;
}

namespace Zelk::Studies {

// What a study tells the main window. Slots 0 to 6 are the undo core's refresh categories; the
// rest carry the scene's requests under the scene observer's names. Called on the GUI thread, in
// registration order, synchronously inside the notifying call.
class StudyObserver : public History::HistoryObserver {
public:
    // 7: a pane of the custom view layout changed.
    virtual void ViewsHook7(int pane) = 0;
    virtual void PicturesChanged() = 0; // 8
    // 9 to 13: angles in degrees; a zoom of 0 or less fits the model; view is the pane, 0 to 5.
    virtual void SetCameraXYZ(const Math::Vector& translation, const Math::Vector& rotation, float zoom,
        History::HistorySet* set) = 0;
    virtual void SetCamera(const Math::Vector& translation, const Math::Vector& rotation, float zoom,
        History::HistorySet* set) = 0;
    virtual void SetCameraOfView(const Math::Vector& translation, const Math::Vector& rotation, float zoom,
        int view, History::HistorySet* set) = 0;
    virtual void SetJawsVisibilityOfView(bool upper, bool lower, int view, History::HistorySet* set) = 0;
    virtual void SetJawsVisibility(bool upper, bool lower, History::HistorySet* set) = 0;
    // 14: may leave the out-values untouched.
    virtual void GetCamera(Math::Vector& translation, Math::Vector& rotation, float& zoom) = 0;
    // 15 to 18: see the scene observer for coordinates and colour layouts.
    virtual void DrawOverlay(const QPointF& anchor, const QPointF& textPoint, const std::wstring& text,
        int colour, int fontSize, int flag) = 0;
    virtual void DrawText(float x, float y, const std::wstring& text, int colour, float pointSize) = 0;
    virtual void DrawTextAtPixel(int x, int y, const std::wstring& text, int colour, float pointSize) = 0;
    virtual int GetTextWidth(const std::wstring& text) = 0;
    virtual void TabsChanged() = 0; // 19
    virtual void UpdateCephalometryHelp(bool value) = 0; // 20
    virtual void UpdateCephalometryLiveTable(bool value) = 0; // 21
    virtual void SelectedImplantChanged(int index) = 0; // 22

protected:
    // The study never deletes its observers.
    ~StudyObserver() = default;
};

} // namespace Zelk::Studies
