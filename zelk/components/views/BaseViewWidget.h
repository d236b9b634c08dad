#pragma once

#include "zelk/components/views/PrintRender.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <QRect>
#include <QWidget>

#include <memory>
#include <vector>

class QImage;
class QPainter;

namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Math {
class Matrix;
}
namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

class GLWidget;
class ImageWidget;

// Base of every view layout of the main window: owns its 3D views as child widgets, keeps the
// layout's undoable view state and answers the views' questions about what they show. The study is
// not owned. The fixed layouts share the behaviour over their own views that this base gives;
// layouts with panes override it. GUI thread only.
class BaseViewWidget : public QWidget {
    Q_OBJECT
public:
    // What the view-state undo command saves and restores whole.
    struct ViewState {
        GLWidget* activeGLWidget = nullptr; // not owned
        ImageWidget* activeImageWidget = nullptr; // not owned; at most one of the two is set
        bool showVolume = true;
        bool showPlanes = true;
        bool show3DObjects = true;
        bool showOutline = false;
        bool sceneEnabled = true; // false: volume and 3D objects count as hidden
        bool perspective = true;
        bool stereo = false;
    };

    // Process-wide switches read by every picture taken of the views.
    static GLWidget* ViewPointPickingView;
    static bool TransparentBackground; // views clear with alpha 0
    static bool PrintDrawRuler; // offscreen pictures carry the ruler when it is shown; true at start

    explicit BaseViewWidget(QWidget* parent = nullptr);
    ~BaseViewWidget() override;

    // ---- Non-virtual operations --------------------------------------------------------------
    // How the layout's pictures are drawn for print, while one is taken; its views take it too.
    const PrintRender& GetPrintRender() const { return m_printRender; }
    void SetPrintRender(const PrintRender& print) { m_printRender = print; }
    void SetActiveGLWidget(GLWidget* view);
    void SetActiveGLWidgetWithHistory(GLWidget* view, History::HistorySet* set);
    void RecordViewState(History::HistorySet* set);
    void SetObjectMouseMode(int mode);
    void SetObjectMouseModeNoHistory(int mode);
    void SetViewMouseMode(int mode);
    void SetViewMouseModeNoHistory(int mode);
    // The active 3D view's direction, an undo step; Unrecorded for a layout the program restores.
    void SetActiveViewDirection(int direction);
    void SetActiveViewDirectionUnrecorded(int direction);
    void SetActiveViewDirectionJawsHidden(int direction);
    void SetActiveViewDirectionJawsHiddenUnrecorded(int direction);
    // Undo puts a saved view state back whole.
    void SwapViewState(ViewState& other);

    // A layout makes its 3D views when it is first shown (each is a native window with its own
    // context, costly for layouts nobody opens); this makes them at once.
    void EnsureViews();
    const std::vector<GLWidget*>& GetViews() const { return m_views; }
    const ViewState& GetViewState() const { return m_viewState; }
    Studies::Study* GetStudy() const { return m_study; }
    // Whether the view is one of this layout's own.
    bool IsOwnView(const GLWidget* view) const;

    // ---- The layout interface ----------------------------------------------------------------
    virtual bool IsRotateViewAvailable() const;
    virtual bool IsTranslateViewAvailable() const;
    virtual bool IsScaleViewAvailable() const;
    virtual bool IsObjectToolAvailable() const;
    virtual bool IsTranslateObjectAvailable() const;
    virtual bool IsTranslatePivotAvailable() const;
    virtual bool AllowsObjectGizmo() const { return true; }
    virtual bool AllowsImplantGizmo() const { return true; }
    virtual bool AllowsPictureDrag() const { return false; }
    virtual int GetViewMouseMode() const;
    virtual int GetObjectMouseMode() const;
    virtual bool HasActiveViewGeometry() const;

    // Hooks the views call with themselves as the source; nothing here.
    virtual void ViewZoomed(const float& /*delta*/, GLWidget* /*source*/) {}
    virtual void ViewPanned(const Math::Vector& /*delta*/, GLWidget* /*source*/) {}
    virtual void CameraStepRecorded(History::HistorySet* /*set*/, GLWidget* /*source*/) {}
    virtual void ViewRotated(const Math::Matrix& /*delta*/, GLWidget* /*source*/) {}
    virtual void ViewDirectionSet(int /*direction*/, GLWidget* /*source*/) {}
    virtual bool CanMergeCameraStep(const GLWidget* /*source*/) const { return true; }
    virtual void OwnCameraStepRecorded(History::HistorySet* /*set*/, GLWidget* /*source*/) {}

    virtual bool IsCameraLocked(const GLWidget* view) const;
    virtual void SetStudy(Studies::Study* study);
    // Passes the switch to every view; a hidden layout draws nothing.
    virtual void SetRenderingEnabled(bool enabled);
    virtual void OnGeometryChanged();
    virtual void OnVolumeChanged();
    virtual void OnViewsChanged();
    virtual void OnSliceViewsChanged();
    virtual void RepaintViews();
    // The study's layout record or a pane's view direction changed; only layouts made of panes
    // have anything to do.
    virtual void UpdateLayoutFromStudy() {}
    // Shows a picture file in the picture page of the record's pane until the layout next reads the
    // record; false where the layout has no such pane.
    virtual bool ShowFilePicture(int /*pane*/, const QImage& /*picture*/, const QString& /*caption*/) { return false; }
    virtual void ApplyPaneViewDirection(int /*pane*/) {}
    virtual void RetranslateUi() {}

    void SetShowVolume(bool show, History::HistorySet* set);
    void SetShowVolume(bool show);
    void SetShowPlanes(bool show);
    void SetShow3DObjects(bool show);
    void SetShow3DObjectsNoHistory(bool show);
    void SetSceneEnabled(bool enabled) { m_viewState.sceneEnabled = enabled; }
    void SetShowOutline(bool show, History::HistorySet* set);
    void SetShowOutline(bool show);
    // Neither repaints: the caller resets or repaints the views.
    void SetPerspective(bool perspective, History::HistorySet* set = nullptr);
    void SetStereo(Studies::Study* notify, bool stereo, History::HistorySet* set);

    // What the views draw and pick; a null view asks about the layout as a whole.
    virtual bool IsVolumeShownIn(const GLWidget* view) const;
    virtual bool ArePlanesShownIn(const GLWidget* view) const;
    virtual bool AreObjectsShownIn(const GLWidget* view) const;
    virtual bool IsOutlineShownIn(const GLWidget* view) const;
    virtual unsigned GetFirstPickType(const GLWidget* view) const;
    virtual unsigned GetLastPickType(const GLWidget* view) const;
    virtual bool IsViewPointPickingAllowed(const GLWidget* view) const;
    // While a cutting polygon is being picked: whether this is the view where it began.
    bool IsPolygonPickingView(const GLWidget* view) const;
    virtual bool CanShowVolume() const { return true; }
    virtual bool CanShowPlanes() const { return true; }
    virtual bool CanShow3DObjects() const { return true; }
    virtual bool CanSetVolumeQuality() const { return m_viewState.showVolume && CanShowVolume(); }
    virtual bool CanShowOutline() const { return false; }
    virtual bool AllowsJawSelection() const { return true; }

    // Writes ScreenShot's picture; false when no picture could be made or written.
    bool SaveScreenShot(int width, int height, int quality, const QString& fileName);
    // A picture of the layout's views at the given size, owned by the caller; null on failure.
    virtual QImage* ScreenShot(int width, int height);
    // Natural size of the layout: its views side by side and one above the other.
    virtual int GetWidth() const;
    virtual int GetHeight() const;

    virtual void GetCamera(Math::Point& translation, Math::Point& angles, float& zoom) const;
    virtual void SetCamera(const Math::Point& translation, const Math::Point& angles, float zoom, History::HistorySet* set);
    virtual void SetCameraXYZ(
        const Math::Point& translation, const Math::Point& angles, float zoom, History::HistorySet* set);
    virtual void SetCameraOfView(
        const Math::Point& translation, const Math::Point& angles, float zoom, int view, History::HistorySet* set);
    virtual void ResetViews(History::HistorySet* set);
    virtual void UpdateViewStates();
    virtual void SetJawsVisibilityOfView(bool upper, bool lower, int view, History::HistorySet* set);
    virtual void SetJawsVisibility(bool upper, bool lower, History::HistorySet* set);
    virtual bool IsMaxillaShown() const;
    virtual bool IsMandibleShown() const;
    virtual void SetShowGrid(bool show, History::HistorySet* set);
    virtual bool IsGridShown() const;

    // The first showing resets every view outside the undo history; later ones only repaint.
    virtual void OnShow();

signals:
    void UpdateComponentsSignal();
    void ViewDoubleClick(Zelk::Components::GLWidget* view);

public slots:
    void FocusInGLWidgetSlot(Zelk::Components::GLWidget* view);
    // Picks of the views handed to the study's current scene. A cutting polygon is taken only
    // from the view in which its first point was picked.
    void ViewPointPickedSlot(Zelk::Components::GLWidget* view, Zelk::Math::Point origin, Zelk::Math::Vector direction);
    void AdditionalPointPickedSlot(Zelk::Components::GLWidget* view, Zelk::Math::Point point);

protected:
    // The view's picture drawn offscreen in tiles into target, so a covered view pictures correctly.
    void RenderViewInto(GLWidget* view, QPainter& painter, const QRect& target);
    // A screen shot's picture of that size in the views' background colour (white for print); null
    // when the memory for it cannot be had.
    std::unique_ptr<QImage> MakeScreenShotImage(int width, int height) const;
    struct ViewPlacement {
        int row;
        int column;
        int direction;
        float zoom;
    };
    // One view per placement in a grid, made by EnsureViews; the first becomes the active view.
    void CreateViews(const std::vector<ViewPlacement>& placements);
    // Layouts of their own arrangement make their views here (EnsureViews calls it once) with
    // MakeView, and choose the active view.
    virtual void BuildViews() {}
    GLWidget* MakeView(QWidget* parent, int direction, float zoom, int index);
    // The 2D view becomes the active one in place of any 3D view; both are repainted with the one
    // active before. No undo step.
    void ActivateImageWidget(ImageWidget* view);
    // The fixed layouts show the scene's objects and neither volume nor planes.
    void UseFixedLayoutState();
    void showEvent(QShowEvent* event) override;
    // The active view when it is one of this layout's, else null.
    GLWidget* GetOwnActiveView() const;
    // Each view's place and size in the layout's natural picture.
    virtual QRect GetViewRect(const GLWidget* view) const;

    ViewState m_viewState;
    bool m_firstShowPending = true;

private:

    Studies::Study* m_study = nullptr;
    std::vector<ViewPlacement> m_placements;
    std::vector<GLWidget*> m_views;
    bool m_renderingEnabled = true;
    bool m_viewsBuilt = false;
    PrintRender m_printRender;
};

} // namespace Zelk::Components
