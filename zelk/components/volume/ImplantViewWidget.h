#pragma once

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/history/Gesture.h"

#include <cstdint>

class QHBoxLayout;
class QScrollBar;
class QSplitter;
class QVBoxLayout;

namespace Zelk::Implants {
class Implant;
}

namespace Zelk::Components {

class PanoramicSlicesWidget;

// The layout for placing one implant in the volume: the section along the selected implant's axis
// (left, with a bar that turns the sections about the axis), the section across it (top right, with
// a bar that moves the cut along the axis) and a 3D view from the top. Either section's swap box
// exchanges the two sections' places. The study is not owned. GUI thread only.
class ImplantViewWidget : public BaseViewWidget {
    Q_OBJECT
public:
    ImplantViewWidget(bool implantActions, QWidget* parent = nullptr);
    ~ImplantViewWidget() override;

    PanoramicSlicesWidget* GetAlongView() const { return m_alongView; }
    PanoramicSlicesWidget* GetAcrossView() const { return m_acrossView; }
    // Null until the views are made (first show or EnsureViews).
    GLWidget* Get3DView() const { return m_view3D; }
    QScrollBar* GetPositionBar() const { return m_slicesPositionBar; }
    QScrollBar* GetRotationBar() const { return m_slicesRotationBar; }
    QSplitter* GetMainSplitter() const { return m_mainSplitter; }
    QSplitter* GetRightSplitter() const { return m_rightSplitter; }
    // The section shown in the large left pane.
    PanoramicSlicesWidget* GetLeftView() const;

    bool IsCameraLocked(const GLWidget* /*view*/) const override { return false; }
    // The 3D view never adds points of the cutting polygon.
    bool IsViewPointPickingAllowed(const GLWidget* /*view*/) const override { return false; }
    void SetStudy(Studies::Study* study) override;
    void SetRenderingEnabled(bool enabled) override;
    void OnGeometryChanged() override;
    void OnVolumeChanged() override;
    void OnViewsChanged() override;
    void OnSliceViewsChanged() override;
    void RepaintViews() override;
    void RetranslateUi() override;
    // The layout makes no picture of itself.
    QImage* ScreenShot(int width, int height) override;
    int GetWidth() const override { return 0; }
    int GetHeight() const override { return 0; }
    // The camera of the 3D view is its own: these leave it and their outputs alone.
    void GetCamera(Math::Point& translation, Math::Point& angles, float& zoom) const override;
    void SetCamera(const Math::Point& translation, const Math::Point& angles, float zoom, History::HistorySet* set) override;
    void SetCameraXYZ(
        const Math::Point& translation, const Math::Point& angles, float zoom, History::HistorySet* set) override;
    void SetCameraOfView(const Math::Point& translation, const Math::Point& angles, float zoom, int view,
        History::HistorySet* set) override;
    void ResetViews(History::HistorySet* set) override;
    void UpdateViewStates() override {}
    void SetJawsVisibilityOfView(bool upper, bool lower, int view, History::HistorySet* set) override;
    void SetJawsVisibility(bool upper, bool lower, History::HistorySet* set) override;
    bool IsMaxillaShown() const override { return false; }
    bool IsMandibleShown() const override { return false; }
    void SetShowGrid(bool show, History::HistorySet* set) override;
    bool IsGridShown() const override { return false; }

public slots:
    void FocusInImageWidgetSlot(Zelk::Components::ImageWidget* view);
    void SplitterMovedSlot(int pos, int index);
    // An implant clicked in the 3D view: it becomes the selected implant and the free section is
    // laid through its body, as one undo step.
    void ImplantSelectedSlot(Zelk::Implants::Implant* implant);
    void PanoramicSlicesMoveScrollBarValueChangedSlot(int nValue);
    void LeftPanoramicSlicesRotateScrollBarValueChangedSlot(int nValue);
    void UpdateScrollbars();
    void SwapViews();

protected:
    void BuildViews() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplySplitterSizes();
    // Both sections fit their zoom; a run of splitter drags and resizes is one undo step.
    void FitImageViews();

    PanoramicSlicesWidget* m_alongView;
    PanoramicSlicesWidget* m_acrossView;
    GLWidget* m_view3D = nullptr;
    QSplitter* m_mainSplitter;
    QSplitter* m_rightSplitter;
    QHBoxLayout* m_mainLayout;
    QHBoxLayout* m_rightPaneLayout;
    QVBoxLayout* m_leftPaneLayout;
    QWidget* m_3DPane;
    QScrollBar* m_slicesPositionBar;
    QScrollBar* m_slicesRotationBar;
    // The scroll bars' changes are one undo step each while their step is the newest.
    History::Gesture m_positionGesture;
    History::Gesture m_rotationGesture;
    std::uint32_t m_lastFitCommand = 0;
};

} // namespace Zelk::Components
