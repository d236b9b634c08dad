#pragma once

#include "zelk/components/views/ImageWidget.h"
#include "zelk/components/views/NerveCircle.h"
#include "zelk/components/views/SectionPainter.h"
#include "zelk/components/volume/DICOMWidgetViewState.h"
#include "zelk/components/volume/imagetools/ObjectHandleDrag.h"
#include "zelk/components/volume/imagetools/ObjectToolView.h"
#include "zelk/history/Gesture.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Point.h"

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class QAction;
class QImage;
class QMenu;
class QPainter;

namespace Zelk::Geometry {
class Geometry;
}
namespace Zelk::Implants {
class Implant;
}
namespace Zelk::Layers {
class LayerContainer;
}

namespace Zelk::Components {

// What the overlay painters need of the section the view shows.
struct SliceViewGeometry {
    Math::Plane plane; // through the section position, spanned by the view's axes
    Math::Vector axisU;
    Math::Vector axisV;
    Math::Point position; // mm
    Math::Matrix inverseMatrix;
    Math::Matrix matrix;
    Math::Vector axisMask;
};

// The traces of the two other sections in the widget: line 1 along the view's turned y direction,
// line 2 along its x direction; a line is drawn when both of its ends were found.
struct CrossLineGeometry {
    struct Line {
        Math::Plane plane; // through the line, perpendicular to the screen
        Math::Point ends[2]; // widget pixels
        int endCount = 0;
        Math::Point slab[4]; // corners of the slab band
    };
    Line lines[2];
};

// The 2D view of one planar section of the study's volume: the free section shared by the slice
// views, or the section of the current jaw's panoramic curve. Its own view state changes with undo;
// the volume's only through the volume's undoable operations. GUI thread only.
class DICOMWidget : public ImageWidget, private ObjectToolView {
    Q_OBJECT
public:
    // The last argument is accepted and ignored.
    DICOMWidget(Math::Vector axisU, Math::Vector axisV, float rotationSign, BaseViewWidget* ownerView,
        bool implantActionsAllowed, bool handleAllowed, int unused = 0);
    ~DICOMWidget() override;

    void SetStudy(Studies::Study* study) override;
    void ResetView(History::HistorySet* set) override;
    void RebuildImage() override;
    void UpdateImage() override;
    void AdjustScaleToSize(History::HistorySet* set);

    DICOMWidgetViewState& GetViewState() { return m_state; }
    const DICOMWidgetViewState& GetViewState() const { return m_state; }
    void RecordViewState();
    void RecordViewStateInto(History::HistorySet* set);

    // Layout operations.
    void FitView(History::HistorySet* set);
    void SetAxes(Math::Vector u, Math::Vector v, History::HistorySet* set);
    void SetUsePanoramicSection(bool use);
    void ShowPanoramicJaw(int jaw);
    // The study's curve of the current jaw, else of the other jaw, in the panoramic section, without
    // an undo step; nothing when neither jaw has a curve.
    void ShowStoredPanoramicCurve();
    void SetShowCrossLines(bool now, bool saved);
    void SetShowCrossLines(bool both) { SetShowCrossLines(both, both); }
    void SetShowPanoramicCurveText(bool show);
    // The "Panoramic curve" text as the view draws it, and where; the text is clicked for the choice.
    QString GetPanoramicCurveText() const;
    QRect GetPanoramicCurveTextRect() const { return m_panoramicCurveTextRect; }
    void SetButtonsVisible(bool layoutButtons, bool oneByTwoButton);
    void SaveCrossPointOffset();
    // The saved offset back; the view state before goes into set when one is given.
    void RestoreCrossPointOffset(History::HistorySet* set);
    void Blank() { m_blanked = true; }
    void Unblank();
    void SetColors(const QColor& line1, const QColor& line2, const QColor& labelBackground, const QString& label);
    // exp(ln scale - steps), within 0.01..1 mm a pixel, the cross point kept in place.
    void ZoomBy(const float& steps);
    void AddToPan(const Math::Point& delta);
    // Scales the free section to the implant's body and 40 mm more over the widget height and pans
    // the body's centre to the middle, as one undo step; nothing in panoramic-section mode.
    void CenterOnImplant(Implants::Implant* implant);

    // The dialogs opened by the texts, and what their choices do.
    void ShowThicknessDialog();
    void ShowPanoramicCurveDialog();
    void ShowDensityValueDialog();
    void ShowSharpenFactorDialog();
    void ApplyThickness(double thickness);
    // 0 off, 1 maxilla, 2 mandible.
    void ApplyPanoramicCurveChoice(int choice);

    // Geometry of the picture.
    SliceViewGeometry GetViewGeometry() const;
    // Where the section position is drawn, from the widget centre, pan included.
    Math::Point GetCrossPointOffset() const;
    // A volume point (mm) of the pixel.
    Math::Point GetVolumePointAt(int x, int y) const override;
    // A volume point (mm) into widget pixels.
    Math::Point VolumeToWidget(const Math::Point& volumePoint, const SliceViewGeometry& geometry) const;
    const CrossLineGeometry& GetCrossLines() const { return m_crossLines; }
    const QImage* GetImage() const { return m_image.get(); }
    int GetDensityValue() const { return m_densityValue; }
    bool IsInfoShown() const { return m_showInfo; }
    const std::vector<Math::Point>& GetPanoramicPointMarks() const { return m_panoramicPointMarks; }
    // The implants cut at the last rebuild, with their handles, for hit tests.
    const std::vector<ImplantHandle>& GetImplantOutlines() const { return m_implantOutlines; }
    const std::vector<NerveCircle>& GetNerveCircles() const { return m_nerveCircles; }
    // The shown section as the overlay painters map it: section plane, turned axes, scale and pan.
    SectionMapping GetSectionMapping() const;
    // The numbers written along the panoramic curve's cross-section band at the last rebuild.
    const std::vector<int>& GetCurveTickNumbers() const { return m_curveTickNumbers; }
    // The slab thickness as the view writes it in its corner.
    QString GetThicknessText() const;
    QRect GetThicknessTextRect() const { return m_thicknessTextRect; }
    QRect GetDensityTextRect() const { return m_densityTextRect; }
    QRect GetSharpenTextRect() const { return m_sharpenTextRect; }
    // The context menu for a right click at the position, or null when no entry applies.
    QMenu* CreateContextMenu(const QPoint& position);
    // The drag mode chosen by the last left press: 0 none, 2 cross point, 3 turn, 4 view tool, 7 and 8
    // slab thickness, 10 curve point, 11 and 12 one reference line, 24 tooth position.
    int GetDragMode() const { return m_dragMode; }
    // What a press at p does to the manipulator handle at h with the object tool: 15 to 17 move, 18
    // turn (ringPoint: the grabbed point of the ring), 19 to 21 pivot, 23 scale, 0 nothing.
    static int HitTestHandle(const Math::Point& p, const Math::Point& h, int tool, bool shift, bool ctrl, Math::Point* ringPoint);
    // Where the manipulator handle of the selected object or group shows, in widget pixels; false
    // when this view offers none (no objects shown, handles not allowed, nothing movable selected).
    bool GetHandlePosition(Math::Point& out) const;
    bool IsHandleVisible() const { return m_handleVisible; }
    const Math::Point& GetHandleScreenPosition() const { return m_handlePosition; }
    // The object tool, replaced by rotate while Shift and by move while Ctrl is held.
    int GetActiveObjectTool() const { return m_activeObjectTool; }
    // What the cursor shows over a pixel with no button held: 0 arrow, 1 pointing hand, 2 rotate,
    // 3 move all, 4 and 5 horizontal and vertical splitter, 6 and 7 horizontal and vertical resize.
    int GetHoverCursorClass(const QPoint& position) const;
    // Ruler tick positions (x) and the tick step in mm for the current width and scale.
    static std::vector<int> GetRulerTicks(int width, float scale, int& stepMm);
    // The arc of radius 100 around the handle centre swept by a turn drag from the grabbed point to
    // the cursor, in 5-degree steps, ending exactly at the cursor's direction.
    static std::vector<QPointF> GetSweptArc(const Math::Point& centre, const Math::Point& start, const Math::Point& current);
    // A turn drag that grabbed the handle's ring, until the release.
    bool IsRingGrabbed() const { return m_handleDrag.ringGrabbed; }

signals:
    void FocusIn(ImageWidget* view);
    void CreatePanoramicView(DICOMWidget* view);
    void SetFullScreenView(DICOMWidget* view);
    void Set2x2View(DICOMWidget* view);
    void Set1x3View(DICOMWidget* view);
    void Set1x2View(DICOMWidget* view);
    void ImplantSelected(Zelk::Implants::Implant* implant);
    void ToothPositionSelected(int toothNumber);
    void AddImplantFromLibrary();
    void PanoramicCurveTypeChanged();

public slots:
    void CreatePanoramicViewActionTriggered();
    void RemovePanoramicPointActionTriggered();
    void AddPointBeforePanoramicPointActionTriggered();
    void AddPointAfterPanoramicPointActionTriggered();
    void RemoveAllPanoramicPointActionTriggered();

protected:
    ImageViewState& GetImageViewState() override { return m_state; }
    const ImageViewState& GetImageViewState() const override { return m_state; }
    void RecordImageViewState() override { RecordViewState(); }
    bool GetImplantPoint(Math::Point& volumePoint, Math::Vector& right, Math::Vector& down) const override;
    // "Add implant" asks the layout through AddImplantFromLibrary, which this view answers itself.
    void AddImplantForCurrentJaw() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // Measurements, object sections, implants and nerve points of the current scene over the section.
    void DrawSceneOverlays(QPainter* painter);
    // The stored scale, or the fit scale while it is still unset.
    float GetEffectiveScale() const;
    float GetFitScale() const;
    // The thickness component of the view's axis; -1 when the view looks along none.
    int GetThicknessAxis() const;
    void ComputeCrossLines(CrossLineGeometry& lines) const;
    void ComputeSlabBands();
    void DrawRuler(QPainter* painter);
    void DrawCrossLines(QPainter* painter);
    void DrawButtonsAndTexts(QPainter* painter);
    void DrawOrientationCube(QPainter* painter);
    static void DrawOrientationCubeFace(QPainter* painter, const Math::Point corners[8], int i0, int i1, int i2, int i3,
        const QString& text);
    void DrawPanoramicCurve(QPainter* painter, const SliceViewGeometry& geometry);
    void DrawToothPositions(QPainter* painter, const SliceViewGeometry& geometry);
    // The manipulator handle of the selected object for the active object tool.
    void DrawObjectHandle(QPainter* painter);
    void UpdateObjectToolFromModifiers(Qt::KeyboardModifiers modifiers);
    // One arrow-key step of the selected implant (implants mode) or of the selected object.
    void MoveWithArrowKey(int key, Qt::KeyboardModifiers modifiers);
    // The widget-pixel step as a scene vector in the section.
    Math::Vector PixelStepToScene(float dx, float dy) const;
    // The implant moved by the scene step or turned about the view's normal: an undo step; the
    // Unrecorded ones, a drag's later moves or a key after the first, are undone with the last one.
    void MoveImplantBy(Implants::Implant* implant, const Math::Vector& sceneStep);
    void MoveImplantByUnrecorded(Implants::Implant* implant, const Math::Vector& sceneStep);
    void RotateImplantBy(const ImplantHandle& outline, float degrees);
    void RotateImplantByUnrecorded(const ImplantHandle& outline, float degrees);
    // The implant's placement after the move or turn; false without a scene (or an implant).
    bool ImplantMovedBy(const Implants::Implant& implant, const Math::Vector& sceneStep, Math::Matrix& placement);
    bool ImplantTurnedBy(const ImplantHandle& outline, float degrees, Math::Matrix& placement);
    // The selection turned about the view's normal through its pivot.
    bool SelectionTurnedBy(float degrees, Math::Matrix& turn);
    // What the object tools change through the view.
    QSize GetToolViewSize() const override { return size(); }
    void TranslateSelected(const Math::Vector& sceneStep) override;
    void TranslateSelectedUnrecorded(const Math::Vector& sceneStep) override;
    void TranslateSelectedPivot(const Math::Vector& sceneStep) override;
    void TranslateSelectedPivotUnrecorded(const Math::Vector& sceneStep) override;
    void RotateSelectedBy(float degrees) override;
    void RotateSelectedByUnrecorded(float degrees) override;
    bool ScaleSelectedBy(float f) override;
    bool ScaleSelectedByUnrecorded(float f) override;
    // A point of the current measurement (plane false) or a defining point of the current custom
    // plane (plane true) within reach of the position.
    bool HitTestCurrentMeasurementPoint(const QPoint& position, int* index = nullptr, bool* plane = nullptr) const;
    // 5 on the implant's axis within its body (or its axis point seen end-on), 6 on the axis beyond
    // the body up to the handle's ends, 0 elsewhere.
    static int HitTestImplantOutline(const ImplantHandle& outline, const QPoint& position);
    void UpdateHoverCursor(const QPoint& position);
    void UpdateDensity(int x, int y);
    bool PickToothPosition(const QPoint& position, History::HistorySet* set);
    void DragViewTool(const QPoint& position);
    int HitTestReferenceLines(const QPoint& position) const;
    void PressLeft(const QPoint& position, bool wasActive);
    void DragMode(const QPoint& position);
    // A mouse step as a scene vector in the view plane.
    Math::Vector ScreenDeltaToVolume(const QPoint& from, const QPoint& to) const;

    // Where the last tooth position was picked, across the views.
    static QPoint s_lastToothPick;

    DICOMWidgetViewState m_state;
    float m_rotationSign;
    bool m_implantActionsAllowed;
    bool m_handleAllowed;
    std::unique_ptr<QImage> m_image;
    CrossLineGeometry m_crossLines;
    bool m_thinSlab[2] = { true, true };
    std::vector<NerveCircle> m_nerveCircles;
    std::vector<ImplantHandle> m_implantOutlines;
    ImplantHandle m_pickedImplantOutline;
    Math::Point m_pressVolumePoint; // volume point under the last step of an implant move
    Qt::KeyboardModifiers m_pressModifiers;
    int m_pickedMeasurementPoint = -1;
    Math::Point m_handlePosition;
    bool m_handleVisible = false;
    ObjectHandleDrag m_handleDrag;
    int m_activeObjectTool = 2;
    int m_lastObjectKeyCommand = 0;
    int m_lastImplantKeyCommand = 0;
    std::vector<Math::Point> m_panoramicPointMarks;
    std::vector<int> m_curveTickNumbers;
    int m_pickedPanoramicPoint = -1;
    int m_pickedToothNumber = -1;
    QPoint m_lastMousePosition;
    QPoint m_pressPosition;
    int m_dragMode = 0;
    int m_dragTool = 0;
    bool m_newUndoStep = false;
    // A drag's moves are one undo step; wheel steps on the section one while their step is the newest.
    History::Gesture m_dragGesture;
    History::Gesture m_sectionWheel;
    bool m_leftButtonDown = false;
    bool m_middleDrag = false;
    bool m_blanked = false;
    bool m_showInfo = true;
    bool m_showLayoutButtons = true;
    bool m_showOneByTwoButton = false;
    bool m_showPanoramicCurveText = false;
    bool m_savedShowCrossLines = true;
    int m_lastZoomCommand = 0;
    int m_lastLinkedZoomCommand = 0;
    int m_densityValue = 0;
    int m_brushCircle[3] = { 0, 0, 0 };
    QRect m_thicknessTextRect;
    QRect m_densityTextRect;
    QRect m_sharpenTextRect;
    QRect m_panoramicCurveTextRect;
    QRect m_fullScreenButtonRect;
    QRect m_twoByTwoButtonRect;
    QRect m_oneByThreeButtonRect;
    QRect m_oneByTwoButtonRect;
    QRect m_lastRect;
    QColor m_crossLineColor1 = Qt::red;
    QColor m_crossLineColor2 = Qt::green;
    QColor m_labelBackground;
    QString m_label;
    Math::Point m_savedCrossPointOffset;

    QAction* m_createPanoramicViewAction;
    QAction* m_removePanoramicPointAction;
    QAction* m_addPointBeforePanoramicPointAction;
    QAction* m_addPointAfterPanoramicPointAction;
    QAction* m_removeAllPanoramicPointAction;
};

} // namespace Zelk::Components
