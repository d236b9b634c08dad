#pragma once

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/history/Gesture.h"
#include "zelk/math/Vector.h"

#include <cstdint>

class QHBoxLayout;
class QScrollBar;
class QSplitter;

namespace Zelk::Implants {
class Implant;
}

namespace Zelk::Components {

class DICOMWidget;
class PanoramicSlicesWidget;
class PanoramicWidget;

// The layout for work along the panoramic curve of a CBCT volume: the slice view and the cross
// sections (with their position and rotation bars) on top, the panoramic view and a 3D view below,
// each in a splitter pane. Selecting an implant or a tooth position in one view moves the cross
// sections to it. The 3D view is made when the layout is first shown, like every layout's 3D views.
// GUI thread only.
class PanoramicViewWidget : public BaseViewWidget {
    Q_OBJECT
public:
    // implantActions goes to all three image views; objectHandle is the slice view's handle flag.
    PanoramicViewWidget(bool implantActions, bool objectHandle, QWidget* parent = nullptr);
    ~PanoramicViewWidget() override;

    DICOMWidget* GetSliceView() const { return m_sliceView; }
    PanoramicSlicesWidget* GetSlicesView() const { return m_slicesView; }
    PanoramicWidget* GetPanoramicView() const { return m_panoramicView; }
    // Null until the views are made.
    GLWidget* Get3DView() const { return m_view3D; }
    QScrollBar* GetSlicesPositionBar() const { return m_slicesPositionBar; }
    QScrollBar* GetSlicesRotationBar() const { return m_slicesRotationBar; }
    QSplitter* GetMainSplitter() const { return m_mainSplitter; }
    QSplitter* GetTopSplitter() const { return m_topSplitter; }
    QSplitter* GetBottomSplitter() const { return m_bottomSplitter; }

    bool IsRotateViewAvailable() const override;
    bool IsTranslateViewAvailable() const override { return true; }
    bool IsScaleViewAvailable() const override { return true; }
    bool IsObjectToolAvailable() const override;
    bool IsTranslateObjectAvailable() const override { return IsObjectToolAvailable(); }
    bool IsTranslatePivotAvailable() const override { return IsObjectToolAvailable(); }
    // Whether the active view can take a picked point now.
    bool HasActiveViewGeometry() const override;
    bool IsCameraLocked(const GLWidget* /*view*/) const override { return false; }
    void SetStudy(Studies::Study* study) override;
    void OnGeometryChanged() override;
    void OnVolumeChanged() override;
    void OnViewsChanged() override;
    void OnSliceViewsChanged() override;
    void RepaintViews() override;
    void RetranslateUi() override;
    QImage* ScreenShot(int width, int height) override;
    int GetWidth() const override;
    int GetHeight() const override;
    // This layout pairs SetCamera with the 3D view's X-Y-Z setter and SetCameraOfView with its Z-Y-X one.
    void SetCamera(const Math::Point& translation, const Math::Point& angles, float zoom, History::HistorySet* set) override;
    void SetCameraOfView(
        const Math::Point& translation, const Math::Point& angles, float zoom, int view, History::HistorySet* set) override;
    void ResetViews(History::HistorySet* set) override;
    void OnShow() override;

    // Ranges and values of both bars from the volume; the main window calls it on every change.
    virtual void UpdateScrollbars();
    // The slice view shows the plane of these screen axes.
    void SetSliceAxes(const Math::Vector& axisU, const Math::Vector& axisV, History::HistorySet* set);
    // The scene's implant at the index was selected elsewhere.
    void SelectedImplantChanged(int index);
    // The implant of the upper (lower) jaw as the drill guide report shows it: the volume hidden,
    // the two sections through the implant's axis and the 3D view from above (below); one history
    // scope of its own, inside any scope the caller has open.
    void ShowUpperJawImplantView() { ImplantPositioning(false); }
    void ShowLowerJawImplantView() { ImplantPositioning(true); }
    // The image view becomes the active view without an undo step.
    void SetActiveImageWidget(ImageWidget* view);

public slots:
    void FocusInImageWidgetSlot(Zelk::Components::ImageWidget* view);
    void ViewDoubleClickSlot(Zelk::Components::GLWidget* view);
    void SlicesScrollBarValueChangedSlot(int value);
    void SlicesRotationScrollBarValueChangedSlot(int value);
    void SplitterMovedSlot(int pos, int index);
    void ImplantPositioningMaxillaTriggered();
    void ImplantPositioningMandibleTriggered();
    void ImplantSelectedSlot(Zelk::Implants::Implant* implant);
    void ToothPositionSelectedSlot(int toothNumber);

protected:
    void BuildViews() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Every image view fits its scale to its size; a run of splitter moves and resizes is one step.
    void FitImageViews();
    void ImplantPositioning(bool mandible);
    // The drawn picture of an image view after a rebuild, scaled into the target.
    void DrawImageView(ImageWidget* view, QPainter& painter, const QRect& target);

    bool m_updatingScrollBars = false;
    QSplitter* m_topSplitter;
    QSplitter* m_bottomSplitter;
    QSplitter* m_mainSplitter;
    PanoramicSlicesWidget* m_slicesView;
    PanoramicWidget* m_panoramicView;
    DICOMWidget* m_sliceView;
    QScrollBar* m_slicesPositionBar;
    QScrollBar* m_slicesRotationBar;
    GLWidget* m_view3D = nullptr;
    QWidget* m_3DPane;
    QHBoxLayout* m_mainLayout;
    int m_lastFitCommand = 0;
    // The scroll bars' changes are one undo step each while their step is the newest.
    History::Gesture m_rotationGesture;
    History::Gesture m_positionGesture;
};

} // namespace Zelk::Components
