#pragma once

#include "zelk/components/views/BaseViewWidget.h"

class QHBoxLayout;
class QSplitter;

namespace Zelk::Implants {
class Implant;
}

namespace Zelk::Components {

class DICOMWidget;

// The CBCT layout: coronal, axial and sagittal slice views of the study's volume and one 3D view,
// arranged 2x2, as one large view beside the three others (1x3) or as one view alone. The views
// are children of the layout whether placed or not; the 3D view is made when the layout is first
// shown (or EnsureViews is called), like the 3D views of every layout. GUI thread only.
class DICOMViewWidget : public BaseViewWidget {
    Q_OBJECT
public:
    enum Arrangement { TwoByTwo = 0, OneByThree = 1, FullScreen = 2 };

    // The first two flags go unchanged to the slice views; with implantFocus SetStudy would centre
    // the views on the current model's selected implant.
    DICOMViewWidget(bool implantActionsAllowed, bool handleAllowed, bool implantFocus, QWidget* parent = nullptr);
    ~DICOMViewWidget() override;

    // Places the views as one undo step, and the window refreshes. Unrecorded for the first
    // placing and for undo's own.
    void SetArrangement(int arrangement, QWidget* mainView, QWidget* focusView);
    void SetArrangementUnrecorded(int arrangement, QWidget* mainView, QWidget* focusView);
    // Undo and redo exchange the arrangement with a saved one and place the views again.
    void SwapArrangement(int& arrangement, QWidget*& mainView);
    int GetArrangement() const { return m_arrangement; }
    // The direction the 3D view takes when it is made, -1 none.
    int GetPendingViewDirection() const { return m_pendingViewDirection; }
    QWidget* GetMainView() const { return m_mainView; }
    DICOMWidget* GetCoronalView() const { return m_coronalView; }
    DICOMWidget* GetAxialView() const { return m_axialView; }
    DICOMWidget* GetSagittalView() const { return m_sagittalView; }
    // Null until the views are made.
    GLWidget* Get3DView() const { return m_3DView; }
    // The plain widget that holds the 3D view: the arrangements move it, never the view's own
    // native window.
    QWidget* Get3DPane() const { return m_3DPane; }
    QSplitter* GetTopSplitter() const { return m_topSplitter; }
    QSplitter* GetLeftSplitter() const { return m_leftSplitter; }
    QSplitter* GetRightSplitter() const { return m_rightSplitter; }
    // Makes the slice view the active view, recorded into the set.
    void SetActiveImageWidgetWithHistory(DICOMWidget* view, History::HistorySet* set);

    bool IsRotateViewAvailable() const override;
    bool IsTranslateViewAvailable() const override { return true; }
    bool IsScaleViewAvailable() const override { return true; }
    bool IsObjectToolAvailable() const override { return true; }
    bool IsTranslateObjectAvailable() const override { return true; }
    bool IsTranslatePivotAvailable() const override { return true; }
    bool HasActiveViewGeometry() const override;
    bool IsCameraLocked(const GLWidget* /*view*/) const override { return false; }
    void SetStudy(Studies::Study* study) override;
    void SetRenderingEnabled(bool enabled) override;
    void OnGeometryChanged() override;
    void OnVolumeChanged() override;
    void OnViewsChanged() override;
    void OnSliceViewsChanged() override;
    void RepaintViews() override;
    void RetranslateUi() override;
    bool CanShowOutline() const override { return true; }
    QImage* ScreenShot(int width, int height) override;
    int GetWidth() const override;
    int GetHeight() const override;
    // Camera, jaws and grid: the base's, which act on the 3D view only while it is active.
    void ResetViews(History::HistorySet* set) override;
    void OnShow() override;

    // The model's implant at the index, as if it were chosen in a view; other indices do nothing.
    void SelectImplant(int index);
    // Whether the 3D view may pick the point of a cutting polygon: any view while the scene has
    // none, then only the view that began it.

    // Zoom and pan of the three slice views together, as the all-views tools ask.
    void ZoomImageViews(float delta);
    void PanImageViews(const Math::Point& delta);

signals:
    void CreatePanoramicView(Zelk::Components::DICOMWidget* view);

public slots:
    void FocusInImageWidgetSlot(Zelk::Components::ImageWidget* view);
    void CreatePanoramicViewSlot(Zelk::Components::DICOMWidget* view);
    // The sending view becomes the main and the focus view; one undo step.
    void SetFullScreenViewSlot(QWidget* view);
    void Set2x2ViewSlot(QWidget* view);
    void Set1x3ViewSlot(QWidget* view);
    void ViewDoubleClickSlot(Zelk::Components::GLWidget* view);
    void SplitterMovedSlot(int pos, int index);
    // Selects the implant and turns and centres every section on it; one undo step.
    void ImplantSelectedSlot(Zelk::Implants::Implant* implant);
    // Turns the free section to the tooth position of the panoramic curve and centres the coronal
    // and sagittal views on it; one undo step.
    void ToothPositionSelectedSlot(int toothNumber);
    // The axial view shows the jaw's panoramic section (0 upper, 1 lower), the free section copied
    // over a jaw without curve points first; one undo step.
    void SelectPanoramicJaw(int jaw);
    // The axial view shows the free section again; one undo step.
    void ShowAxialSection();

protected:
    void BuildViews() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DICOMWidget* MakeSliceView(const Math::Vector& axisU, const Math::Vector& axisV, float sign, bool implantActions,
        bool handles);
    std::vector<DICOMWidget*> SliceViews() const;
    // The widget placed for a view: the pane for the 3D view, the view itself otherwise.
    QWidget* PlacedWidget(QWidget* view) const;
    void ApplySplitterSizes();
    // Places the views, with what changes recorded into set; window updates stay off for the caller
    // to turn back on.
    void Arrange(int arrangement, QWidget* mainView, QWidget* focusView, History::HistorySet& set);
    // Each slice view fits its zoom to its size; a run of resizes is one undo step.
    void FitZoomToSizes();
    void RenderViewAt(QWidget* view, QPainter& painter, const QRect& target);
    // A study's first picture: the axial view on the jaw's panoramic section, the others without
    // their buttons, the 3D view from that jaw's side, volume hidden and outlines shown.
    void ApplyJawStep(int jaw, History::HistorySet* set);
    // The upper jaw when its curve has points, else the lower, else -1.
    int GetJawWithCurve() const;
    void FocusOnImplant(Implants::Implant* implant, bool allSliceViews, History::HistorySet* set);

    QSplitter* m_topSplitter;
    QSplitter* m_leftSplitter;
    QSplitter* m_rightSplitter;
    QWidget* m_mainView = nullptr;
    int m_arrangement = TwoByTwo;
    DICOMWidget* m_coronalView;
    DICOMWidget* m_sagittalView;
    DICOMWidget* m_axialView;
    GLWidget* m_3DView = nullptr;
    QWidget* m_3DPane;
    QHBoxLayout* m_outerLayout;
    int m_lastFitStepId = 0;
    // A study was set while the layout was hidden, and its slices are not yet fitted to panes on
    // screen.
    bool m_firstFitPending = false;
    bool m_implantFocus;
    int m_pendingViewDirection = -1;
};

} // namespace Zelk::Components
