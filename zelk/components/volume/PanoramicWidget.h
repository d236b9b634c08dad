#pragma once

#include "zelk/components/views/ImageWidget.h"
#include "zelk/components/volume/PanoramicWidgetViewState.h"
#include "zelk/components/views/NerveCircle.h"
#include "zelk/components/views/SectionPainter.h"
#include "zelk/history/Gesture.h"
#include "zelk/layers/SlicesPane.h"
#include "zelk/math/Point.h"

#include <QPoint>
#include <QRect>

#include <memory>
#include <vector>

class QAction;
class QImage;
class QMenu;
class QPainter;

namespace Zelk::Layers {
class LayerContainer;
}
namespace Zelk::Geometry {
class Geometry;
}
namespace Zelk::Implants {
class Implant;
}

namespace Zelk::Components {

class PanoramicViewWidget;

// The 2D view of the panoramic reconstruction of the study's volume along the current jaw's curve,
// with the cuts of implants and nerve canals, the nerve points being edited, the cross-section
// marker, the section line, a millimetre scale and the texts. Its own view state changes with undo;
// the volume's only through the volume's undoable operations. GUI thread only.
class PanoramicWidget : public ImageWidget {
    Q_OBJECT
public:
    // What a left drag does.
    enum DragMode {
        DragNone = 0,
        DragViewTool = 1,
        DragMoveImplant = 2,
        DragRotateImplant = 3,
        DragSlicesMarker = 4,
        DragSectionLine = 5,
        DragNervePoint = 6
    };

    // The layout parents the inserter; a null layout is allowed for a view on its own.
    PanoramicWidget(BaseViewWidget* layout, bool implantActionsAllowed);
    ~PanoramicWidget() override;

    void SetStudy(Studies::Study* study) override;
    void ResetView(History::HistorySet* set) override;
    void RebuildImage() override;
    void UpdateImage() override;
    // Gestures are accepted and not acted on.
    virtual bool HandleGesture(QEvent* event);
    // The fit scale for the view's size and no pan; the old state into the set when one is given.
    void ResetZoom(History::HistorySet* set);

    PanoramicWidgetViewState& GetViewState() { return m_state; }
    const PanoramicWidgetViewState& GetViewState() const { return m_state; }
    // One undo step of its own with the view state as it is now; returns the step's id.
    int RecordViewState();
    void RecordViewStateInto(History::HistorySet* set);

    // The dialogs opened by the texts.
    void ShowThicknessDialog();
    void ShowDistanceDialog();
    void ShowDensityDialog();
    void ShowSharpenDialog();

    // What the last rebuild left for the mouse to hit.
    const QImage* GetImage() const { return m_image.get(); }
    const std::vector<Layers::SlicesPane>& GetPanes() const { return m_panes; }
    const std::vector<ImplantHandle>& GetImplantHandles() const { return m_implantHandles; }
    const std::vector<NerveCircle>& GetNerveCircles() const { return m_nerveCircles; }
    bool IsSlicesMarkerVisible() const { return m_slicesMarkerVisible; }
    int GetSlicesMarkerX() const { return m_slicesMarkerX; }
    int GetSectionMarkerY() const { return m_sectionMarkerY; }
    QRect GetThicknessTextRect() const { return m_thicknessTextRect; }
    QRect GetDistanceTextRect() const { return m_distanceTextRect; }
    QRect GetDensityTextRect() const { return m_densityTextRect; }
    QRect GetSharpenTextRect() const { return m_sharpenTextRect; }
    int GetDensityValue() const { return m_densityValue; }
    bool IsInfoShown() const { return m_showInfo; }
    int GetDragMode() const { return m_dragMode; }
    int GetDragTool() const { return m_dragTool; }
    const ImplantHandle& GetPickedImplant() const { return m_pickedImplant; }

    // The shared painter's mapping of a strip of the last rebuild; the strip must exist.
    SectionMapping GetPaneMapping(int pane) const;
    // The pane under a pixel, -1 when none.
    int FindPane(int x, int y) const;
    // The volume point (mm) shown at a pixel of a pane.
    Math::Point GetPanePoint(int pane, float x, float y) const;
    // The context menu for a right click at the position, or null when no entry applies; the caller
    // owns it.
    QMenu* CreateContextMenu(const QPoint& position);
    // Tick positions (x) of the scale and the labelled step in mm for a width and scale.
    static std::vector<int> GetScaleTicks(int width, float scale, int& stepMm, int& minorStepMm);

signals:
    void FocusIn(ImageWidget* view);
    void ImplantSelected(Zelk::Implants::Implant* implant);

public slots:
    // Puts the current jaw's section line at the vertical centre; no undo step.
    void CenterVerticalOffset();

protected:
    ImageViewState& GetImageViewState() override { return m_state; }
    const ImageViewState& GetImageViewState() const override { return m_state; }
    void RecordImageViewState() override { RecordViewState(); }
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool GetImplantPoint(Math::Point& volumePoint, Math::Vector& right, Math::Vector& down) const override;

private:
    void DrawImplants(QPainter* painter);
    void DrawNerveSections(QPainter* painter);
    void DrawToolMarks(QPainter* painter);
    void DrawTexts(QPainter* painter);
    void DrawScale(QPainter* painter);
    // Where the cross sections are taken and the free section's height, in pixels; false without a
    // curve.
    bool GetZoomFixedPoint(Math::Point& out) const;
    void UpdateDensity(int x, int y);
    void UpdateHoverCursor(const QPoint& position);
    void PressLeft(QMouseEvent* event);
    void DragWithViewTool(const QPoint& position);
    void MoveImplant(const QPoint& position);
    void RotateImplant(const QPoint& position);
    void SetImplantMatrix(const Math::Matrix& world);

    PanoramicWidgetViewState m_state;
    bool m_implantActionsAllowed;
    std::unique_ptr<QImage> m_image;
    bool m_firstMove = false;
    // A drag's moves on the volume's view state are one undo step; so are wheel offsets of the curve
    // while their step is the newest.
    History::Gesture m_dragGesture;
    History::Gesture m_curveOffset;
    bool m_leftButtonDown = false;
    bool m_middleButtonDrag = false;
    QPoint m_lastMousePos;
    int m_dragMode = DragNone;
    QRect m_thicknessTextRect;
    QRect m_distanceTextRect;
    QRect m_densityTextRect;
    QRect m_sharpenTextRect;
    std::vector<Layers::SlicesPane> m_panes;
    ImplantHandle m_pickedImplant;
    Math::Point m_implantGrabPoint;
    std::vector<ImplantHandle> m_implantHandles;
    bool m_slicesMarkerVisible = false;
    int m_slicesMarkerX = 0;
    int m_sectionMarkerY = 0;
    std::vector<NerveCircle> m_nerveCircles;
    int m_dragTool = 0;
    int m_densityValue = 0;
    bool m_showInfo = true;

};

} // namespace Zelk::Components
