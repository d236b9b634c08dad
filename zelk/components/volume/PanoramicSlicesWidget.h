#pragma once

#include "zelk/components/views/ImageWidget.h"
#include "zelk/components/views/NerveCircle.h"
#include "zelk/components/views/SectionPainter.h"
#include "zelk/components/volume/PanoramicSlicesWidgetViewState.h"
#include "zelk/history/Gesture.h"
#include "zelk/layers/SlicesPane.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QImage;
class QMenu;
class QPainter;

namespace Zelk::Geometry {
class Geometry;
}
namespace Zelk::Layers {
class LayerContainer;
}

namespace Zelk::Components {

// The grid of cross sections along the current panoramic curve (display mode 2, grid mode 0), the
// two sections through the selected implant's axis (display mode 2, grid modes 1 and 2), or one
// section along (display mode 0) or across (display mode 1) that axis. Grid, thickness, pane size,
// rotation and positions are the volume's undoable state; the view keeps its presentation, whose
// changes are undoable too. GUI thread only.
class PanoramicSlicesWidget : public ImageWidget {
    Q_OBJECT
public:
    // No Qt parent: the layout places the view.
    PanoramicSlicesWidget(BaseViewWidget* ownerView, bool showImplantActions);
    ~PanoramicSlicesWidget() override;

    void SetStudy(Studies::Study* study) override;
    void ResetView(History::HistorySet* set) override;
    void RebuildImage() override;
    void UpdateImage() override;
    // Gesture events are not acted on.
    virtual bool HandleGesture(QEvent* event);

    PanoramicSlicesWidgetViewState& GetViewState() { return m_state; }
    const PanoramicSlicesWidgetViewState& GetViewState() const { return m_state; }
    // One undo step holding the view state as it is now; returns its command's id.
    std::uint32_t RecordViewState();
    void RecordViewStateInto(History::HistorySet* set);
    // Fit scale for the widget size and no pan; the old state into the set when one is given.
    void ResetZoom(History::HistorySet* set);
    // The first section shown (grid mode 0); a run of calls is one undo step.
    void ScrollSlices(int index);
    void SetMaxillaImplantPositioning();
    void SetMandibleImplantPositioning();

    // 2 cross sections, 0 along the selected implant, 1 across it.
    void SetDisplayMode(int mode) { m_displayMode = mode; }
    int GetDisplayMode() const { return m_displayMode; }
    void SetShowSwapBox(bool show) { m_showSwapBox = show; }
    bool IsInfoShown() const { return m_showInfo; }
    // The mm per pixel at which the volume's pane size fills one pane of the grid.
    float GetFitScale() const;

    // What the last rebuild and paint left behind.
    const QImage* GetImage() const { return m_image.get(); }
    const std::vector<Layers::SlicesPane>& GetPanes() const { return m_panes; }
    const std::vector<ImplantHandle>& GetImplantHandles() const { return m_implantHandles; }
    const std::vector<NerveCircle>& GetNerveCircles() const { return m_nerveCircles; }
    int GetDensityValue() const { return m_densityValue; }
    QRect GetThicknessTextRect() const { return m_thicknessTextRect; }
    QRect GetPaneSizeTextRect() const { return m_paneSizeTextRect; }
    QRect GetGridLabelRect() const { return m_gridLabelRect; }
    QRect GetValueTextRect() const { return m_valueTextRect; }
    QRect GetSharpenTextRect() const { return m_sharpenTextRect; }
    QRect GetSwapBoxRect() const { return m_swapBoxRect; }
    // The section numbers the last paint wrote, pane by pane.
    const std::vector<int>& GetSectionNumbers() const { return m_sectionNumbers; }
    // The mapping of one pane of the last rebuild; the pane must exist.
    SectionMapping GetPaneMapping(int pane) const;
    // Index of the first pane of the last rebuild that holds the pixel, -1 when none does.
    int FindPane(const QPoint& position) const;
    // The volume point under a pixel of a pane (mm), through the volume's plane mapping.
    Math::Point GetVolumePointAt(int pane, int x, int y) const;
    // The context menu a right click at the position would show; null when it has no entry.
    QMenu* CreateContextMenu(const QPoint& position);
    QMenu* CreateGridMenu();

    // The interaction state the press chose: 0 none, 1 view tool, 2 move implant, 3 rotate implant,
    // 4 nerve point, 5 measurement point, 6 custom-plane point.
    int GetDragMode() const { return m_dragMode; }
    // A child of the layout (of the view without one).

    // Section numbers are drawn in yellow beside each pane but the first; steps of the rulers.
    static void DrawHorizontalRuler(QPainter* painter, int x, int width, int y, int height, float scale);
    static void DrawVerticalRuler(QPainter* painter, int x, int width, int y, int height, float scale);
    void DrawSectionNumber(QPainter* painter, int x, int width, int y, int height, int number);

signals:
    void FocusIn(ImageWidget* view);
    void ImplantPositioningMaxilla();
    void ImplantPositioningMandible();
    void SwapViews();

public slots:
    void Nuber1x1SlicesActionTriggered();
    void Nuber2x1SlicesActionTriggered();
    void Nuber3x2SlicesActionTriggered();
    void Nuber4x3SlicesActionTriggered();
    void ImplantPositioningMaxillaSlicesActionTriggered();
    void ImplantPositioningMandibleSlicesActionTriggered();
    void ChangeSlicesThickness();
    void ChangeSlicesPaneSize();
    void ChangeDensityDisplay();
    void ChangeSharpenFactor();

protected:
    ImageViewState& GetImageViewState() override { return m_state; }
    const ImageViewState& GetImageViewState() const override { return m_state; }
    void RecordImageViewState() override { RecordViewState(); }
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool GetImplantPoint(Math::Point& volumePoint, Math::Vector& right, Math::Vector& down) const override;

private:
    void SetGrid(int columns, int rows);
    void SetImplantPositioning(int gridMode);
    // A slices position with the scroll merge: one undo step for a run of changes.
    void SetSlicesPositionMerged(int position);
    // The implant sections: the frame of the selected implant, or the frozen one during a drag.
    bool GetImplantFrame(Math::Point frame[3], float& bodyLength);
    void RenderImplantSections();
    void DrawOverlays();
    void DrawTexts(QPainter& painter);
    // Press helpers.
    bool PressHotRectangles(const QPoint& position);
    void PressLeft(QMouseEvent* event);
    int HitTestHandles(const QPoint& position, bool& rotate) const;
    bool HitTestMeasurementPoints(const QPoint& position, int& point, int& pane, bool& plane) const;
    void UpdateDensity(const QPoint& position);
    void UpdateCursor(const QPoint& position);
    void DragLeft(const QPoint& position);
    void MoveImplant(const QPoint& position);
    void RotateImplant(const QPoint& position);

    PanoramicSlicesWidgetViewState m_state;
    bool m_showImplantActions;
    // Scroll steps through the slices are one undo step while their step is the newest.
    History::Gesture m_sliceScroll;
    std::unique_ptr<QImage> m_image;
    int m_displayMode = 2;
    bool m_showInfo = true;
    bool m_showSwapBox = false;
    QRect m_thicknessTextRect;
    QRect m_paneSizeTextRect;
    QRect m_gridLabelRect;
    QRect m_valueTextRect;
    QRect m_sharpenTextRect;
    QRect m_swapBoxRect;
    std::vector<Layers::SlicesPane> m_panes;
    std::vector<ImplantHandle> m_implantHandles;
    std::vector<NerveCircle> m_nerveCircles;
    std::vector<int> m_sectionNumbers;
    Math::Point m_frozenFrame[3];
    float m_frozenBodyLength = 0.0f;
    bool m_freezeFrame = false;

    int m_dragMode = 0;
    int m_gestureTool = 0;
    bool m_firstMove = false;
    // A drag's moves of a nerve point are one undo step.
    History::Gesture m_dragGesture;
    bool m_leftButtonDown = false;
    bool m_middleButtonDrag = false;
    QPoint m_lastMouse;
    ImplantHandle m_draggedHandle;
    Math::Point m_lastVolumePoint;
    int m_draggedPoint = -1;
    int m_draggedPane = -1;
    int m_densityValue = 0;

    QAction* m_nuber1x1SlicesAction;
    QAction* m_nuber2x1SlicesAction;
    QAction* m_nuber3x2SlicesAction;
    QAction* m_nuber4x3SlicesAction;
    QAction* m_implantPositioningMaxillaSlicesAction;
    QAction* m_implantPositioningMandibleSlicesAction;
};

} // namespace Zelk::Components
