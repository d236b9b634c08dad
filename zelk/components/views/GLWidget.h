#pragma once

#include "zelk/components/views/PrintRender.h"
#include "zelk/components/views/ScenePasses.h"
#include "zelk/geometry/SceneModes.h"
#include "zelk/history/HistoryUpdateCounter.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/math/VolumePoint.h"

#include <QGLWidget>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QGestureEvent;
class QKeyEvent;
class QAction;
class QGLFramebufferObject;
class QMenu;
class QPaintDevice;
class QPainter;
class QWindow;

namespace Zelk::Geometry {
class Geometry;
class GeometryObject;
struct PickToolEvent;
}
namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Implants {
class Implant;
}
namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

class BaseViewWidget;
class Slider;

// The 3D view: draws the current scene of a study with fixed-function OpenGL and turns it with the
// mouse. Owned by its layout (the owner, may be null); the study is not owned. GUI thread only.
// While its update counter is above zero (an undo step replays on it) it sends no notifications.
class GLWidget : public QGLWidget, public History::HistoryUpdateCounter {
    Q_OBJECT
public:
    // What undo saves and restores of a view, whole.
    struct CameraState {
        float zoom = 1.0f; // scale after the base scale 0.05
        Math::Matrix rotation; // orientation of the scene in the view
        Math::Point translation; // pan in rotated scene units
        int viewMouseMode = 1; // 0 none, 1 rotate, 2 translate, 3 scale, 4 translate all, 5 scale all, 6 pick
        int objectMouseMode = 1; // 1 rotate, 2 translate, 3 pivot, 4 scale, 0 none
        bool upperJawShown = true;
        bool lowerJawShown = true;
        bool gridShown = false; // no drawing depends on it
        int volumeSection = 0; // 0 none, 1 left, 2 right, 3 front
    };
    // 0 front, 1 back, 2 left, 3 right, 4 bottom, 5 top, 6 oblique.
    enum ViewDirection { Front = 0, Back = 1, Left = 2, Right = 3, Bottom = 4, Top = 5, Oblique = 6 };

    GLWidget(QWidget* parent, BaseViewWidget* ownerView, int viewDirection, float initialZoom, int index);
    ~GLWidget() override;

    // Process-wide: the report painters project orthographically while tiling.
    static bool OrthographicForPrint;
    static int GetInstanceCount();

    // ---- Study and scene (GLWidgetCamera.cpp) -------------------------------------------------

    // Binds the view to a study (null only repaints) and sets the camera for the direction
    // (negative: the initial one).
    void SetStudy(Studies::Study* study, int viewDirection);
    Studies::Study* GetStudy() const { return m_study; }
    // -1: the study's current scene.
    void SetGeometryIndex(int index) { m_geometryIndex = index; }
    int GetGeometryIndex() const { return m_geometryIndex; }
    Geometry::Geometry* GetGeometry() const;
    BaseViewWidget* GetOwner() const { return m_owner; }
    // Hands the scene this view's jaw and grid flags.
    void ApplyViewStateToGeometry();
    // Tells the owner's window to refresh its actions, unless an undo step replays on this view.
    void NotifyViewChanged();
    void UpdateState() {}

    // ---- Display switches: each only stores its flag ----------------------------------------
    void SetRenderingEnabled(bool enabled) { m_renderingEnabled = enabled; }
    bool IsRenderingEnabled() const { return m_renderingEnabled; }
    // How the view draws a picture for print, while one is taken (the tiled renderings).
    const PrintRender& GetPrintRender() const { return m_printRender; }
    void SetPrintRender(const PrintRender& print) { m_printRender = print; }
    void SetShowPickHints(bool show) { m_showPickHints = show; }
    void SetShowOverlays(bool show) { m_showOverlays = show; }
    // The cutting polygon of the scene.
    void SetShowAnnotations(bool show) { m_showAnnotations = show; }
    // The scene's coordinate-system points.
    void SetShowOrientationAids(bool show) { m_showOrientationAids = show; }
    void SetShowSelectionInfo(bool show) { m_showSelectionInfo = show; }
    // The small axes in the lower left corner, whatever the settings say.
    void SetShowAxes(bool show) { m_showAxes = show; }
    void SetShowSuperimpositionPointsA(bool show) { m_showSuperimpositionPointsA = show; }
    void SetShowSuperimpositionPointsB(bool show) { m_showSuperimpositionPointsB = show; }
    void SetSuperimpositionHighlight(bool on) { m_superimpositionHighlight = on; }
    void SetSecondModelView(bool on) { m_secondModelView = on; }
    // A press on a point of the superimposition's second list drags it over the surfaces and the
    // volume this view shows.
    void SetDragsSuperimpositionTargets(bool on) { m_dragsSuperimpositionTargets = on; }
    void SetVolumeOptions(bool /*unused*/, bool drawSlicePlane) { m_drawSlicePlane = drawSlicePlane; }
    void SetPreviewView(bool on) { m_previewView = on; }
    void SetSagittalRotation(float degrees) { m_sagittalRotation = degrees; }
    void SetContextMenuEnabled(bool on) { m_contextMenuEnabled = on; }
    void SetIconsInsteadOfLetters(bool on) { m_iconsInsteadOfLetters = on; }
    void SetShowDirectionLetters(bool on) { m_showDirectionLetters = on; }
    void SetShowLayoutButtons(bool on) { m_showLayoutButtons = on; }
    void SetPivotMarker(bool shown, const Math::Point& at);
    bool IsPreviewView() const { return m_previewView; }
    int GetViewIndex() const { return m_viewIndex; }
    int GetInitialViewDirection() const { return m_initialViewDirection; }
    bool IsCameraLocked() const;

    // ---- Camera ------------------------------------------------------------------------------
    const CameraState& GetCameraState() const { return m_camera; }
    // Undo puts a saved camera back whole.
    void SwapCameraState(CameraState& other);
    // Pan, rotation as three angles in degrees, zoom.
    void GetCamera(Math::Point& translation, Math::Point& rotationAngles, float& zoom) const;
    void SetViewDirection(int direction, bool repaint = true);
    void SetViewDirectionJawsHidden(int direction);
    void ResetView(History::HistorySet* set);
    void CopyCameraFrom(const GLWidget* other, History::HistorySet* set);
    void MoveCameraBy(const Math::Matrix& delta);
    void AddZoom(const float& delta);
    void AddTranslation(const Math::Vector& delta);
    // Grows the zoom until the shown objects fill the view, then centres them; without objects,
    // the cephalogram being traced or the volume shown; nothing for an empty or flat scene.
    void FitZoom();
    // While tracing, fits the camera to the cephalogram; false when there is none to fit.
    bool FitCephalogram();

    // Camera edits with undo: with a set they add their command to it and neither repaint nor
    // notify; without one they record a step of their own.
    void SetShowGrid(bool shown, History::HistorySet* set);
    void SetCamera(const Math::Point& translation, const Math::Point& angles, float zoom, History::HistorySet* set);
    void SetCameraXYZ(const Math::Point& translation, const Math::Point& angles, float zoom, History::HistorySet* set);
    void SetJawsVisibility(bool upper, bool lower, History::HistorySet* set);
    void SetJawsVisibilityNoHistory(bool upper, bool lower);
    void SetVolumeSection(int section, History::HistorySet* set);
    // The user's choices, each an undo step of the camera; the Unrecorded ones, the program's own
    // (a layout restored, a tool set for a test), keep none.
    void SetObjectMouseMode(int mode);
    void SetObjectMouseModeUnrecorded(int mode);
    void SetViewMouseMode(int mode);
    void SetViewMouseModeUnrecorded(int mode);
    void SetViewDirectionStep(int direction);
    void SetViewDirectionStepUnrecorded(int direction);
    void SetViewDirectionJawsHiddenStep(int direction);
    void SetViewDirectionJawsHiddenStepUnrecorded(int direction);
    void SetViewDirectionWithHistory(int direction, History::HistorySet* set);
    void SetInitialViewDirection(int direction);

    // The id of the camera command made, 0 when none was.
    int RecordCameraUndo(History::HistorySet* set);
    int RecordCameraUndoStep();
    void AddCameraCommand(History::HistorySet* set);
    void AddCameraCommandAndRemember(History::HistorySet* set);
    bool IsLastCameraStepOnTop() const;
    bool CanMergeWheelStep() const;

    // ---- Matrices and coordinates (GLWidget.cpp) ---------------------------------------------

    // Projection times modelview, without a GL context; the matrix picking and overlays unproject with.
    void GetViewMatrix(Math::Matrix& out, bool withRotation, bool withZoom, bool withTranslation) const;
    // Loads this view's projection and base modelview (with the stereo eye); the context must be current.
    void SetupProjection();
    void SetupPixelProjection();
    // Pixel to normalised view coordinates with integer half sizes: in a 101 x 101 view (0, 0) is (-1, 1).
    void ToNormalized(int x, int y, float& nx, float& ny) const;
    Math::Point ToNormalizedPoint(int x, int y, float z) const;
    static bool GetPickRay(float nx, float ny, const Math::Matrix& viewMatrix, Math::Point& nearPoint,
        Math::Point& farPoint);
    // Logical widget pixels to device pixels: the one conversion for viewport, read-back and tiles.
    int ToDevicePixels(int logical) const;

    // ---- Picks handed to the scene (GLWidgetPicking.cpp) --------------------------------------

    // Whether a right click here has something to work on under the scene's pick tool.
    bool HasVisibleGeometry() const;
    // Each false without study or owner, else the scene's answer; objects only within the owner's
    // type range.
    bool PickGeometryObjectPoint(float nx, float ny, const Math::Matrix& m, Math::GeometryObjectPoint& out);
    bool PickAdditionalPoint(float nx, float ny, const Math::Matrix& m, Math::Point& out);
    bool PickBracketPoint(float nx, float ny, const Math::Matrix& m, Math::GeometryObjectPoint& out);
    // The nearest shown voxel of the study's volume under the normalised point, in scene
    // coordinates; false without study, without owner or while the owner hides the volume here.
    bool PickVolumePoint(float nx, float ny, const Math::Matrix& m, Math::VolumePoint& out);
    // The nearest visible implant of the scene under the normalised point, or null.
    Implants::Implant* PickImplant(float nx, float ny, const Math::Matrix& m) const;

    // ---- Drawing (GLWidgetRender.cpp, GLWidgetOverlays.cpp) ---------------------------------

    // Draws one frame of the scene; the context must be current and the viewport set.
    void OGLRender();
    // One frame at the view's device size, drawn offscreen and read back: a covered or hidden view
    // gives the same picture. Opaque.
    QImage ScreenShot();
    // A picture of width x height assembled from tiles of this view, owned by the caller; null on
    // failure. pixelsPerUnit gets the view's on-screen pixels per scene unit.
    virtual QImage* ScreenShot(int width, int height, float& pixelsPerUnit);
    // The frame, or the current tile of a tiled rendering, drawn into a buffer of the view's own
    // and read back, with its alpha or opaque. Null when no buffer can be made.
    QImage RenderOffscreen(bool keepAlpha);
    // Screen pixels per scene unit at the current zoom; 0 when it cannot be measured.
    float GetPixelsPerUnit() const;
    // Where this frame's painter texts go: the offscreen buffer while one is drawn, else the view.
    QPaintDevice* GetPaintDevice();
    // Where the passes of a frame go; null gives the scene's own operations back.
    void SetScenePasses(ScenePasses* passes);
    // The eye of the frame being drawn: -1, +1, or 0 without stereo.
    float GetStereoEye() const { return m_stereoEye; }

    // The view whose frame is being drawn, null between frames: what the scene writes while it
    // draws goes into that view, whichever view is the active one.
    static GLWidget* GetPaintingView();
    // Texts the scene's observer writes into a view (colour 0xRRGGBB for DrawTextAt, 0xBBGGRR for
    // the others); nothing without OpenGL rendering allowed.
    static void DrawTextAt(QWidget* view, int x, int yFromBottom, const std::wstring& text, int rgb, float pointSize);
    static void DrawTextAtNormalized(
        QWidget* view, float nx, float ny, const std::wstring& text, int bgr, float pointSize);
    static void DrawCallouts(QWidget* view, double anchor[2], const double label[2],
        const std::vector<std::wstring>& lines, int textColour, int fontSize, int fillColour);
    // Pixel width of the text in the overlay font, made once on first use.
    int GetTextWidth(const std::wstring& text) const;

    // Ruler step for units per 1024 pixels: (units, parts).
    static void GetRulerStep(float unitsPer1024, int& step, int& parts);

    // Sets the texts of the view's direction and context actions in the current language.
    void RetranslateUi();
    // The child slider that scrubs through the set-up steps; shown in the set-up work modes.
    Slider* GetSetupSlider() const { return m_setupSlider; }
    // The four movement texts of the selected tooth, in drawing order, bound to the scene and the
    // tooth; each fills its text and returns 0 white, 1 yellow, 2 red.
    static std::vector<std::function<int()>> MakeMovementTexts(
        const Geometry::Geometry& scene, const Geometry::GeometryObject* tooth, QString& text);

    // The view's own menu of what its pane of the custom view shows: "Set model" with the six
    // directions, "Set picture", and "Set note" with the note choices. The caller owns it.
    QMenu* CreateViewContextMenu();
    // A right press on a tooth-distance label or an arch tooth: that tooth becomes the context tooth
    // and the distance menu runs at the press; false, with nothing shown, when none lies there.
    bool OpenDistanceMenu(const QPoint& position);
    // The tooth the distance commands act on, or the none type.
    int GetContextTooth() const { return m_contextTooth; }

public slots:
    // What this view's pane of the study's custom view shows, each change one undo step; nothing
    // without a study. The picture and note commands ask for their row in a modal list.
    void SetModelActionTriggered(QAction* action);
    void SetNoteActionTriggered();
    void SetPictureActionTriggered();
    void SetNewestNoteActionTriggered();
    void SetOldestNoteActionTriggered();
    // The tooth-distance commands on the context tooth; nothing without a study or when cancelled.
    void SetMinimumToothDistanceTriggered();
    void SetToothMesialStrippingTriggered();
    void SetToothDistalStrippingTriggered();
    void SetupSliderValueChangedSlot(int value);
    void SetupSliderReleasedSlot();

signals:
    void GeometryObjectPointPicked(Zelk::Components::GLWidget* view, Zelk::Math::GeometryObjectPoint point);
    void FinishGeometryObjectPointPicked(Zelk::Components::GLWidget* view);
    // A tooth measurement's click that met no surface of the model.
    void GeometryObjectPointMissed(Zelk::Components::GLWidget* view);
    void VolumePointPicked(Zelk::Components::GLWidget* view, Zelk::Math::VolumePoint point);
    void FinishVolumePointPicked(Zelk::Components::GLWidget* view);
    // A left click (press and release without a drag) on an implant.
    void ImplantSelected(Zelk::Implants::Implant* implant);
    void ViewPointPicked(Zelk::Components::GLWidget* view, Zelk::Math::Point origin, Zelk::Math::Vector direction);
    void AdditionalPointPicked(Zelk::Components::GLWidget* view, Zelk::Math::Point point);
    void FocusIn(Zelk::Components::GLWidget* view);
    void DoubleClick(Zelk::Components::GLWidget* view);
    void SetFullScreenView(Zelk::Components::GLWidget* view);
    void Set2x2View(Zelk::Components::GLWidget* view);
    void Set1x3View(Zelk::Components::GLWidget* view);

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

    // ---- Input (GLWidgetMouse.cpp, GLWidgetKeys.cpp, GLWidgetPicking.cpp) ----------------------
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Pan and pinch; true when the event was handled.
    virtual bool HandleGesture(QGestureEvent* event);
    // Distance of the x and y parts; z is ignored.
    virtual float Distance2D(const Math::Point& a, const Math::Point& b) const;

public:
    // The cursor the last hover or press chose, by its image name ("main.png", "mouseleftred.png", ...).
    const QString& GetCursorName() const { return m_cursorName; }
    bool IsPivotMarkerShown() const { return m_pivotMarkerShown; }
    // Ends a drag as a release does; a layout calls it when the mouse leaves its views.
    void EndMouseDrag() { mouseReleaseEvent(nullptr); }

protected:

private:
    // A right click (or any click in the pick mode): reports what lies under the cursor, else
    // selects by click or opens the context menu.
    void PickAtPress(const QPoint& position);
    void SelectByClick(Geometry::Geometry& scene, const Math::GeometryObjectPoint& picked);
    void OpenViewContextMenu(const QPoint& globalPosition);
    // Mouse steps (GLWidgetMouse.cpp).
    bool PressHandles(Geometry::Geometry& scene, const QPoint& position, const Math::Matrix& view, Qt::MouseButton button);
    void PressLeft(const QPoint& position, const Math::Matrix& view);
    bool MovePoints(Geometry::Geometry& scene, const QPoint& position, const Math::Matrix& view);
    // What the pick tool is told of the pointer at position (the view matrix must outlive it).
    Geometry::PickToolEvent MakeToolEvent(const QPoint& position, const Math::Matrix& view);
    void RotateStep(const QPoint& position);
    void TranslateStep(const QPoint& position);
    void ZoomStep(const QPoint& position);
    void ObjectDragStep(const QPoint& position);
    // A step of the cephalometric picture's point control, by the object mouse mode.
    void PictureDragStep(const QPoint& position);
    void UpdateCursor(const QPoint& position);
    void SetViewCursor(const char* name);
    void RecordPendingCameraStep();
    // Two pixel positions at the depth of the origin, unprojected through the inverse of m.
    Math::Vector UnprojectDelta(const QPoint& from, const QPoint& to, const Math::Matrix& m) const;
    float GetOriginDepth(const Math::Matrix& m) const;
    Math::Matrix GetProjectionMatrix() const;
    bool IsPerspective() const;
    bool IsStereo() const;
    // The viewport and the clear colour of the view's background; the colour's alpha.
    float SetBackgroundClear();
    // Once, before the view's first frame.
    void SwapFirstBackground();
    // Whether an expose of the view's window asks for nothing its last shown frame did not draw.
    // The view's own window is mapped and exposed: a swap shows the frame.
    bool IsOnScreen() const;
    bool IsExposeAlreadyDrawn() const;
    void RenderFrame();
    void RecordCamera(History::HistorySet* set);
    void BuildRotation(int direction, bool withTilt, Math::Matrix& rotation) const;
    void CompensateSceneOrientation(Math::Matrix& rotation);

    // Frame pieces (GLWidgetRender.cpp).
    void PaintScenePasses(Geometry::Geometry* scene, bool objectsShown);
    void Pass(Geometry::Geometry& scene, ScenePass pass, const ScenePassArguments& arguments = {});
    void DrawPivotMarker();
    void DrawRotationCorners();
    void DrawActiveFrame();

    // Overlays (GLWidgetOverlays.cpp).
    void PaintOverlays(Geometry::Geometry* scene, bool objectsShown);
    int DrawPickHints(QPainter& painter, Geometry::Geometry& scene, int y);
    void DrawContourHints(QPainter& painter, Geometry::Geometry& scene, int y);
    void DrawCoordinateAxes(QPainter* painter);
    void DrawRuler(QPainter* painter);
    void DrawModelName(QPainter* painter);
    void DrawOcclusionLegend(QPainter* painter);
    // Selection texts, the pivot marker of a Ctrl or Shift drag, the large prompts of the picking
    // states, the cut plane and the arch-centre points (GLWidgetSelection.cpp).
    // column: what the lines above y cover at the left, which the mouse help keeps clear of.
    int DrawSelectionInfo(QPainter& painter, Geometry::Geometry& scene, int y, const QRect& column);
    int DrawArticulatorLines(QPainter& painter, const Geometry::Geometry& scene, int y);
    void DrawSelectedPointMarker(QPainter* painter, Geometry::Geometry* scene);
    void DrawCentredPrompts(QPainter& painter);
    void DrawCutPlane();
    void DrawArchCentrePoints(Geometry::Geometry& scene);
    void UpdateSetupSlider(Geometry::Geometry* scene);
    void CreateActions();

    BaseViewWidget* m_owner;
    Studies::Study* m_study = nullptr;
    ScenePasses* m_passes = nullptr;
    int m_viewIndex;
    int m_geometryIndex = -1;
    int m_initialViewDirection;
    bool m_renderingEnabled = true;
    PrintRender m_printRender;
    bool m_swapped = false;
    // When the last frame shown on screen began (on the window reports' clock), and its size.
    qint64 m_shownFrameStart = -1;
    QSize m_shownFrameSize;
    QPointer<QWindow> m_watchedWindow;
    // A frame can wait on a progress dialog (the volume's textures): an expose of the view that
    // arrives meanwhile is drawn by that whole frame, swapped after the wait, not by a paint inside it.
    bool m_painting = false;
    bool m_showAnnotations = false;
    bool m_showSuperimpositionPointsA = false;
    bool m_showSuperimpositionPointsB = false;
    bool m_showOrientationAids = false;
    bool m_showPickHints = false;
    bool m_superimpositionHighlight = false;
    bool m_contextMenuEnabled = false;
    bool m_secondModelView = false;
    bool m_dragsSuperimpositionTargets = false;
    bool m_showSelectionInfo = false;
    bool m_showAxes = false;
    bool m_showOverlays = false;
    bool m_drawSlicePlane = false;
    bool m_previewView = false;
    bool m_showLayoutButtons = false;
    bool m_showDirectionLetters = false;
    bool m_iconsInsteadOfLetters = false;
    // Letters A P L R H F, the six direction icons, the three layout buttons.
    QRect m_overlayAreas[15];
    CameraState m_camera;
    float m_fitZoom;
    float m_sagittalRotation = 0.0f;
    float m_stereoEye = 0.0f;
    int m_lastCameraUndoId = 0;
    bool m_pivotMarkerShown = false;
    Math::Point m_pivotPoint;
    // The camera was set before the view had a size; the first resize fits it again.
    bool m_fitPending = false;
    bool m_leftDragActive = false;
    bool m_rightButtonHeld = false;
    bool m_pendingObjectPick = false;
    bool m_pendingVolumePick = false;
    // The implant under the last left press; reported at the release unless the mouse moved.
    Implants::Implant* m_pressedImplant = nullptr;
    QPoint m_implantPressPosition;
    // Wheel angle not yet turned into whole steps: high-resolution wheels and touchpads send
    // fractions of a step.
    int m_wheelRemainder = 0;
    QPoint m_lastMousePosition;

    // ---- Input state (GLWidgetMouse.cpp, GLWidgetKeys.cpp) ------------------------------------
    // Drag kinds: 0 none, 1 camera, 2 selection gizmo, 3 implant gizmo, 4 picture.
    enum DragKind { NoDrag = 0, CameraDrag = 1, GizmoDrag = 2, ImplantDrag = 3, PictureDrag = 4 };
    int m_gestureState = 0; // bit 0 pan, bit 1 pinch
    bool m_gestureStepPending = false;
    QPointF m_panGestureOffset;
    float m_pinchStartZoom = 1.0f;
    float m_pinchLastAngle = 0.0f;
    QPointF m_pinchCentre;
    bool m_middleDragActive = false;
    bool m_cameraStepPending = false;
    bool m_additionalPointDrag = false;
    bool m_pointDragAfterPick = false;
    // The pick tool current at the press: it gets the release, even when the tool changed between.
    Geometry::PickTool m_pressTool = Geometry::PickTool::None;
    bool m_pressOnSelection = false;
    int m_dragKind = NoDrag;
    bool m_centralPress = false;
    int m_capturedViewMouseMode = 0;
    int m_lastKeyUndoId = 0;
    QString m_cursorName;
    // The lower and upper gingiva alphas at the press, put back at the release.
    float m_savedGingivaAlpha[2] = { 1.0f, 1.0f };
    bool m_gingivaAlphaSaved = false;

    // The buffer offscreen frames are drawn into, kept while the view's size stays; the painter
    // target while one is drawn.
    std::unique_ptr<QGLFramebufferObject> m_offscreen;
    QPaintDevice* m_paintDevice = nullptr;

    // ---- Set-up slider and actions (GLWidgetSelection.cpp) --------------------------------------
    Slider* m_setupSlider = nullptr;
    // Top, Bottom, Left, Right, Front, Back, with their direction as data.
    QAction* m_directionActions[6] = {};
    // Set picture, Set note, Set newest note, Set oldest note, Set minimal tooth distance, Set tooth
    // mesial stripping, Set tooth distal stripping.
    QAction* m_contextActions[7] = {};
    // Refilled on every right press on a tooth distance.
    std::unique_ptr<QMenu> m_distanceMenu;
    int m_contextTooth = -1;
    void SetToothStrippingTriggered(bool distal);
};

} // namespace Zelk::Components

// The pick signals carry these; registered once by the first view.
Q_DECLARE_METATYPE(Zelk::Math::GeometryObjectPoint)
Q_DECLARE_METATYPE(Zelk::Math::Point)
Q_DECLARE_METATYPE(Zelk::Math::Vector)
