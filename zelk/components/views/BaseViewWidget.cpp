/*
 * Holds a set of 3D views and the view state they share: which view is active and what is shown.
 * The views are built late, by EnsureViews on the first show or screenshot, so the study and the
 * rendering switch are stored here and passed on when the views appear. Switches compare, record
 * the old state for undo, change it and then repaint; given a history set, they leave the final
 * notification to the caller. Picks in a view are routed to the study's current geometry.
 * Screenshots draw each view tile by tile into one scaled image.
 */
#include "zelk/components/views/BaseViewWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/views/HistoryCommandBaseViewWidget.h"
#include "zelk/components/views/ImageWidget.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryMeasurementPicks.h"
#include "zelk/geometry/GeometryToothMeasurementPicks.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Point.h"
#include "zelk/opengl/TiledRendering.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QGridLayout>
#include <QImage>
#include <QPainter>

#include <GL/gl.h>

#include <algorithm>
#include <memory>

namespace Zelk::Components {

// Shared by all widgets of this class: the view in which the current cutting polygon was begun.
// ViewPointPickedSlot sets it and the destructor clears it.
GLWidget* BaseViewWidget::ViewPointPickingView = nullptr;
bool BaseViewWidget::PrintDrawRuler = true;
bool BaseViewWidget::TransparentBackground = false;

BaseViewWidget::BaseViewWidget(QWidget* parent)
    : QWidget(parent)
{
}

BaseViewWidget::~BaseViewWidget()
{
    // The static pointer outlives this widget, so it is cleared if it names one of these views;
    // otherwise later comparisons would use the address of a destroyed view. This body runs before
    // QWidget deletes its children.
    for (GLWidget* view : m_views) {
        if (ViewPointPickingView == view)
            ViewPointPickingView = nullptr;
    }
}

void BaseViewWidget::UseFixedLayoutState()
{
    m_viewState.showVolume = false;
    m_viewState.showPlanes = false;
    m_viewState.show3DObjects = true;
}

void BaseViewWidget::CreateViews(const std::vector<ViewPlacement>& placements)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    // The placements are just stored; EnsureViews creates the views from them later. The grid is
    // installed now because EnsureViews casts layout() to it.
    m_placements = placements;
    UseFixedLayoutState();
}

// Creates a view, wires its signals to this widget and appends it to m_views. The scene is looked
// up inside each handler, so a pick goes to the geometry current at that moment, not the one
// present when the view was made.
GLWidget* BaseViewWidget::MakeView(QWidget* parent, int direction, float zoom, int index)
{
    auto* view = new GLWidget(parent, this, direction, zoom, index);
    connect(view, &GLWidget::FocusIn, this, &BaseViewWidget::FocusInGLWidgetSlot);
    connect(view, &GLWidget::ViewPointPicked, this, &BaseViewWidget::ViewPointPickedSlot);
    connect(view, &GLWidget::AdditionalPointPicked, this, &BaseViewWidget::AdditionalPointPickedSlot);
    // A point picked on an object goes where the scene's pick tool routes it.
    connect(view, &GLWidget::GeometryObjectPointPicked, this, [this](GLWidget*, Math::GeometryObjectPoint point) {
        Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr;
        if (!scene)
            return;
        // An accepted point ends here, with a warning only if it completed a bracket round without
        // seating the bracket. A refused point goes on to the message below.
        if (Geometry::GeometryMeasurements::AddMeasurementPoint(*scene, point)) {
            // The last point of a bracket's round that could not seat it: nothing shows on the crown.
            const QString unseated = Geometry::GeometryMeasurements::UnseatedBracketMessage(*scene);
            if (!unseated.isEmpty())
                UserDialogs::Current().ShowWarning(this, tr("Warning!"), unseated);
            return;
        }
        // A refused click says why where nothing on screen would.
        const QString refused = Geometry::GeometryMeasurements::RefusedToothPointMessage(*scene, point);
        if (!refused.isEmpty())
            UserDialogs::Current().ShowWarning(this, tr("Warning!"), refused);
    });
    // A click that hit no object warns only when the scene has a message for it; an empty string
    // means silence.
    connect(view, &GLWidget::GeometryObjectPointMissed, this, [this](GLWidget*) {
        Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr;
        const QString missed = scene ? Geometry::GeometryMeasurements::MissedToothPointMessage(*scene) : QString();
        if (!missed.isEmpty())
            UserDialogs::Current().ShowWarning(this, tr("Warning!"), missed);
    });
    connect(view, &GLWidget::VolumePointPicked, this, [this](GLWidget*, Math::VolumePoint point) {
        if (Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr)
            Geometry::GeometryMeasurements::AddMeasurementPointInVolume(*scene, point.position);
    });
    // SetRenderingEnabled may have been called before this view existed, so the stored value is
    // applied now.
    view->SetRenderingEnabled(m_renderingEnabled);
    m_views.push_back(view);
    return view;
}

void BaseViewWidget::EnsureViews()
{
    if (m_viewsBuilt)
        return;
    // Set before the building starts, so a nested call returns at once instead of building the
    // views twice.
    m_viewsBuilt = true;
    // Without stored placements the layout builds its own views in BuildViews.
    if (m_placements.empty()) {
        BuildViews();
    } else {
        auto* grid = static_cast<QGridLayout*>(layout());
        for (const ViewPlacement& placement : m_placements) {
            // The index is the size of m_views before MakeView appends, so it equals the view's
            // position in the list: 0 for the first, 1 for the second.
            GLWidget* view = MakeView(this, placement.direction, placement.zoom, static_cast<int>(m_views.size()));
            grid->addWidget(view, placement.row, placement.column);
            connect(view, &GLWidget::DoubleClick, this, &BaseViewWidget::ViewDoubleClick);
            view->SetShowAnnotations(true);
            view->SetShowOrientationAids(true);
            view->SetShowPickHints(true);
        }
        // The first view becomes active by plain assignment, with no history entry and no signal.
        if (!m_views.empty())
            m_viewState.activeGLWidget = m_views.front();
    }
    for (GLWidget* view : m_views) {
        // SetStudy reaches existing views only, so a study set earlier is handed over here.
        if (m_study)
            view->SetStudy(m_study, -1);
        // Qt does not show a child added to a parent that is already visible, so it has to be
        // shown explicitly.
        if (isVisible())
            view->show();
    }
}

void BaseViewWidget::showEvent(QShowEvent* event)
{
    // The views are created before the base handles the event, so they are in place when the
    // widget appears.
    EnsureViews();
    QWidget::showEvent(event);
}

// Compares addresses without dereferencing the view; null is never an own view.
bool BaseViewWidget::IsOwnView(const GLWidget* view) const
{
    return view && std::find(m_views.begin(), m_views.end(), view) != m_views.end();
}

// Gives null when the active view is not in this widget's list, which turns the camera, jaw and
// grid calls below into no-ops.
GLWidget* BaseViewWidget::GetOwnActiveView() const
{
    return IsOwnView(m_viewState.activeGLWidget) ? m_viewState.activeGLWidget : nullptr;
}

// ---- Active view and view state ---------------------------------------------------------------

void BaseViewWidget::SetActiveGLWidget(GLWidget* view)
{
    // The old view is repainted as well as the new one, since both change their active state.
    // Clearing the image widget at the end keeps at most one of the two kinds active.
    GLWidget* previous = m_viewState.activeGLWidget;
    m_viewState.activeGLWidget = view;
    if (previous)
        previous->update();
    if (view) {
        view->update();
        view->ApplyViewStateToGeometry();
    }
    m_viewState.activeImageWidget = nullptr;
}

void BaseViewWidget::ActivateImageWidget(ImageWidget* view)
{
    // The counterpart of SetActiveGLWidget: it drops the active 3D view and repaints the views on
    // both sides of the change.
    if (GLWidget* active = m_viewState.activeGLWidget)
        active->update();
    ImageWidget* previous = m_viewState.activeImageWidget;
    m_viewState.activeGLWidget = nullptr;
    m_viewState.activeImageWidget = view;
    if (previous)
        previous->update();
    if (view)
        view->update();
}

void BaseViewWidget::SetActiveGLWidgetWithHistory(GLWidget* view, History::HistorySet* set)
{
    // Focus returning to the view that is already active must not add an undo step.
    if (view == m_viewState.activeGLWidget)
        return;
    // Recorded while the old view is still the active one; after the switch the previous state
    // would be lost to the command.
    RecordViewState(set);
    SetActiveGLWidget(view);
    // Without a set RecordViewState has already signalled, but with the old view still active;
    // this signal goes out after the switch.
    emit UpdateComponentsSignal();
}

// Call before changing m_viewState. With a set the command joins it and nothing is signalled;
// without one it goes straight to the history manager as its own entry and the components are told
// to update.
void BaseViewWidget::RecordViewState(History::HistorySet* set)
{
    auto* command = new History::Components::HistoryCommandBaseViewWidget(set, this, nullptr);
    if (set) {
        set->AddCommand(command);
        return;
    }
    History::HistoryManager::Instance().AddCommand(command);
    emit UpdateComponentsSignal();
}

// Exchanges the whole state, so a second call with the same object puts the first state back. It
// neither repaints nor signals.
void BaseViewWidget::SwapViewState(ViewState& other) { std::swap(m_viewState, other); }

void BaseViewWidget::FocusInGLWidgetSlot(GLWidget* view)
{
    // The null set makes a focus change an undo entry of its own.
    SetActiveGLWidgetWithHistory(view, nullptr);
}

void BaseViewWidget::ViewPointPickedSlot(GLWidget* view, Math::Point origin, Math::Vector direction)
{
    Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    // The first point of a polygon claims the view it was picked in. Later points from another
    // view are dropped, because the polygon belongs to one viewing direction.
    if (ParametersOf(*scene).GetParameters().cuttingPolygon.empty())
        ViewPointPickingView = view;
    else if (view != ViewPointPickingView)
        return;
    DisplayOf(*scene).AddViewPoint(origin, direction);
}

void BaseViewWidget::AdditionalPointPickedSlot(GLWidget* /*view*/, Math::Point point)
{
    if (Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr)
        PickingOf(*scene).AddAdditionalPoint(point);
}

void BaseViewWidget::OnShow()
{
    // A layout can be shown through this call before its showEvent, so the views are made sure of
    // here too.
    EnsureViews();
    if (m_firstShowPending) {
        // The first reset is not undoable: its commands go with a set nobody commits.
        History::HistorySet discarded;
        // The states are brought up to date before the reset, and the flag falls after it, so
        // later shows merely repaint and keep the camera the user left.
        UpdateViewStates();
        ResetViews(&discarded);
        m_firstShowPending = false;
    } else {
        RepaintViews();
    }
    // Done on every show, first or later, so the geometry follows this layout's active view again.
    if (GLWidget* active = m_viewState.activeGLWidget)
        active->ApplyViewStateToGeometry();
}

// ---- Availability and mouse modes ------------------------------------------------------------

bool BaseViewWidget::IsRotateViewAvailable() const { return m_viewState.activeGLWidget != nullptr; }
// As with the other availability checks here, an active image widget does not count; a 3D view has
// to be active.
bool BaseViewWidget::IsTranslateViewAvailable() const { return m_viewState.activeGLWidget != nullptr; }
bool BaseViewWidget::IsScaleViewAvailable() const { return m_viewState.activeGLWidget != nullptr; }
bool BaseViewWidget::IsObjectToolAvailable() const { return m_viewState.activeGLWidget != nullptr; }
bool BaseViewWidget::IsTranslateObjectAvailable() const { return m_viewState.activeGLWidget != nullptr; }
bool BaseViewWidget::IsTranslatePivotAvailable() const { return m_viewState.activeGLWidget != nullptr; }

// The main window's tools reach the active slice, panoramic or cross-section view, or else the
// active 3D view.
int BaseViewWidget::GetViewMouseMode() const
{
    // The image widget is asked first here while the setters try the 3D view first; the order
    // makes no difference as long as the activation methods keep one of them null. With neither
    // active the mode is 0.
    if (m_viewState.activeImageWidget)
        return m_viewState.activeImageWidget->GetViewTool();
    return m_viewState.activeGLWidget ? m_viewState.activeGLWidget->GetCameraState().viewMouseMode : 0;
}

int BaseViewWidget::GetObjectMouseMode() const
{
    if (m_viewState.activeImageWidget)
        return m_viewState.activeImageWidget->GetObjectTool();
    return m_viewState.activeGLWidget ? m_viewState.activeGLWidget->GetCameraState().objectMouseMode : 0;
}


void BaseViewWidget::SetObjectMouseMode(int mode)
{
    if (GLWidget* view = m_viewState.activeGLWidget)
        view->SetObjectMouseMode(mode);
    else if (ImageWidget* image = m_viewState.activeImageWidget)
        image->SetObjectTool(mode);
}

// Reaches the active 3D view alone; an active image widget keeps its tool.
void BaseViewWidget::SetObjectMouseModeNoHistory(int mode)
{
    if (GLWidget* view = m_viewState.activeGLWidget)
        view->SetObjectMouseModeUnrecorded(mode);
}

void BaseViewWidget::SetViewMouseMode(int mode)
{
    if (GLWidget* view = m_viewState.activeGLWidget)
        view->SetViewMouseMode(mode);
    else if (ImageWidget* image = m_viewState.activeImageWidget)
        image->SetViewTool(mode);
}

void BaseViewWidget::SetViewMouseModeNoHistory(int mode)
{
    if (GLWidget* view = m_viewState.activeGLWidget)
        view->SetViewMouseModeUnrecorded(mode);
}

// Like the three variants below, does nothing without an active 3D view.
void BaseViewWidget::SetActiveViewDirection(int direction)
{
    if (GLWidget* view = m_viewState.activeGLWidget)
        view->SetViewDirectionStep(direction);
}

void BaseViewWidget::SetActiveViewDirectionUnrecorded(int direction)
{
    if (GLWidget* view = m_viewState.activeGLWidget)
        view->SetViewDirectionStepUnrecorded(direction);
}

void BaseViewWidget::SetActiveViewDirectionJawsHidden(int direction)
{
    if (GLWidget* view = m_viewState.activeGLWidget)
        view->SetViewDirectionJawsHiddenStep(direction);
}

void BaseViewWidget::SetActiveViewDirectionJawsHiddenUnrecorded(int direction)
{
    if (GLWidget* view = m_viewState.activeGLWidget)
        view->SetViewDirectionJawsHiddenStepUnrecorded(direction);
}

// ---- Study, rendering, notifications ---------------------------------------------------------

bool BaseViewWidget::IsCameraLocked(const GLWidget* /*view*/) const { return false; }

void BaseViewWidget::SetStudy(Studies::Study* study)
{
    // Stored even when no view exists yet; EnsureViews passes it on later.
    m_study = study;
    for (GLWidget* view : m_views)
        view->SetStudy(study, -1);
}

void BaseViewWidget::SetRenderingEnabled(bool enabled)
{
    m_renderingEnabled = enabled;
    for (GLWidget* view : m_views)
        view->SetRenderingEnabled(enabled);
}

// The base answers each of these notifications with a full repaint, having no finer knowledge of
// what changed.
void BaseViewWidget::OnGeometryChanged() { RepaintViews(); }
void BaseViewWidget::OnVolumeChanged() { RepaintViews(); }
void BaseViewWidget::OnViewsChanged() { RepaintViews(); }
// Only layouts that show slices redraw for them; those override this.
void BaseViewWidget::OnSliceViewsChanged() {}

void BaseViewWidget::RepaintViews()
{
    // Qt's update() only schedules painting, so several calls in a row cost one redraw.
    for (GLWidget* view : m_views)
        view->update();
}

// ---- Show switches ---------------------------------------------------------------------------

void BaseViewWidget::SetShowVolume(bool show, History::HistorySet* set)
{
    // An unchanged value returns before recording, so it leaves no empty undo step.
    if (m_viewState.showVolume == show)
        return;
    RecordViewState(set);
    m_viewState.showVolume = show;
    // With a set the caller is collecting several changes and has to repaint when it is done.
    if (!set)
        OnVolumeChanged();
}

void BaseViewWidget::SetShowVolume(bool show)
{
    if (m_viewState.showVolume == show)
        return;
    RecordViewState(nullptr);
    m_viewState.showVolume = show;
    OnVolumeChanged();
}

void BaseViewWidget::SetShowPlanes(bool show)
{
    if (m_viewState.showPlanes == show)
        return;
    RecordViewState(nullptr);
    m_viewState.showPlanes = show;
    // The planes are reported both as a volume and as a geometry change, so a layout overriding
    // just one of the two handlers still reacts.
    OnVolumeChanged();
    OnGeometryChanged();
}

void BaseViewWidget::SetShow3DObjects(bool show)
{
    if (m_viewState.show3DObjects == show)
        return;
    RecordViewState(nullptr);
    m_viewState.show3DObjects = show;
    RepaintViews();
}

void BaseViewWidget::SetShow3DObjectsNoHistory(bool show)
{
    if (m_viewState.show3DObjects == show)
        return;
    m_viewState.show3DObjects = show;
    // Both jaws are switched on in the active view whichever way the switch went. This path
    // repaints nothing itself.
    if (GLWidget* view = m_viewState.activeGLWidget)
        view->SetJawsVisibilityNoHistory(true, true);
}

void BaseViewWidget::SetShowOutline(bool show, History::HistorySet* set)
{
    if (m_viewState.showOutline == show)
        return;
    RecordViewState(set);
    m_viewState.showOutline = show;
    // A change collected in a set leaves both the repaint and the signal to the caller.
    if (!set) {
        RepaintViews();
        emit UpdateComponentsSignal();
    }
}

void BaseViewWidget::SetShowOutline(bool show) { SetShowOutline(show, nullptr); }

void BaseViewWidget::SetPerspective(bool perspective, History::HistorySet* set)
{
    if (m_viewState.perspective == perspective)
        return;
    // Unlike the show switches, a call without a set changes the state unrecorded, and no repaint
    // follows in either case.
    if (set)
        set->AddCommand(new History::Components::HistoryCommandBaseViewWidget(set, this, nullptr));
    m_viewState.perspective = perspective;
}

void BaseViewWidget::SetStereo(Studies::Study* notify, bool stereo, History::HistorySet* set)
{
    if (m_viewState.stereo == stereo)
        return;
    // The study to notify travels inside the command, so it matters only when a set is given; the
    // change itself does not use it.
    if (set)
        set->AddCommand(new History::Components::HistoryCommandBaseViewWidget(set, this, notify));
    m_viewState.stereo = stereo;
}

// ---- What the views show ---------------------------------------------------------------------

bool BaseViewWidget::IsVolumeShownIn(const GLWidget* /*view*/) const
{
    // sceneEnabled gates the volume and the objects together; the planes and the outline below
    // ignore it.
    return m_viewState.showVolume && m_viewState.sceneEnabled;
}

bool BaseViewWidget::ArePlanesShownIn(const GLWidget* /*view*/) const { return m_viewState.showPlanes; }

bool BaseViewWidget::AreObjectsShownIn(const GLWidget* /*view*/) const
{
    return m_viewState.show3DObjects && m_viewState.sceneEnabled;
}

bool BaseViewWidget::IsOutlineShownIn(const GLWidget* /*view*/) const { return m_viewState.showOutline; }

unsigned BaseViewWidget::GetFirstPickType(const GLWidget* /*view*/) const { return 0; }

unsigned BaseViewWidget::GetLastPickType(const GLWidget* /*view*/) const { return 0xFFFFFFFEu; }

bool BaseViewWidget::IsViewPointPickingAllowed(const GLWidget* view) const
{
    // Applies the same rule as ViewPointPickedSlot, so a view that is refused here would also have
    // its point dropped there.
    const Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr;
    if (!scene)
        return false;
    // The cutting polygon goes on in the view where it was begun.
    return ParametersOf(*scene).GetParameters().cuttingPolygon.empty() || view == ViewPointPickingView;
}

// Stricter than the check above: with an empty polygon picking is allowed in every view, but no
// view is the polygon's view yet.
bool BaseViewWidget::IsPolygonPickingView(const GLWidget* view) const
{
    const Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr;
    return scene && !ParametersOf(*scene).GetParameters().cuttingPolygon.empty() && view == ViewPointPickingView;
}

bool BaseViewWidget::HasActiveViewGeometry() const
{
    const GLWidget* view = GetOwnActiveView();
    return view && view->HasVisibleGeometry();
}

// ---- Camera of the active view and of one view ------------------------------------------------

void BaseViewWidget::GetCamera(Math::Point& translation, Math::Point& angles, float& zoom) const
{
    // Without an own active view the three outputs stay untouched, so the caller must initialise
    // them.
    if (const GLWidget* view = GetOwnActiveView())
        view->GetCamera(translation, angles, zoom);
}

void BaseViewWidget::SetCamera(
    const Math::Point& translation, const Math::Point& angles, float zoom, History::HistorySet* set)
{
    if (GLWidget* view = GetOwnActiveView())
        view->SetCamera(translation, angles, zoom, set);
}

void BaseViewWidget::SetCameraXYZ(
    const Math::Point& translation, const Math::Point& angles, float zoom, History::HistorySet* set)
{
    if (GLWidget* view = GetOwnActiveView())
        view->SetCameraXYZ(translation, angles, zoom, set);
}

void BaseViewWidget::SetCameraOfView(
    const Math::Point& translation, const Math::Point& angles, float zoom, int view, History::HistorySet* set)
{
    // An index outside the list is ignored: with four views 0 to 3 are served, -1 and 4 are not.
    // The size is cast to int so that a negative index compares as negative.
    if (view >= 0 && view < static_cast<int>(m_views.size()))
        m_views[static_cast<std::size_t>(view)]->SetCamera(translation, angles, zoom, set);
}

void BaseViewWidget::ResetViews(History::HistorySet* set)
{
    // All views record into the same set, so the caller can commit or discard the reset as a
    // whole.
    for (GLWidget* view : m_views)
        view->ResetView(set);
}

void BaseViewWidget::UpdateViewStates()
{
    for (GLWidget* view : m_views)
        view->UpdateState();
}

void BaseViewWidget::SetJawsVisibilityOfView(bool upper, bool lower, int view, History::HistorySet* set)
{
    if (view >= 0 && view < static_cast<int>(m_views.size()))
        m_views[static_cast<std::size_t>(view)]->SetJawsVisibility(upper, lower, set);
}

void BaseViewWidget::SetJawsVisibility(bool upper, bool lower, History::HistorySet* set)
{
    if (GLWidget* view = GetOwnActiveView())
        view->SetJawsVisibility(upper, lower, set);
}

bool BaseViewWidget::IsMaxillaShown() const
{
    const GLWidget* view = GetOwnActiveView();
    // Without an own active view the jaw counts as shown; IsMandibleShown and IsGridShown answer
    // the same way.
    return !view || view->GetCameraState().upperJawShown;
}

bool BaseViewWidget::IsMandibleShown() const
{
    const GLWidget* view = GetOwnActiveView();
    return !view || view->GetCameraState().lowerJawShown;
}

void BaseViewWidget::SetShowGrid(bool show, History::HistorySet* set)
{
    if (GLWidget* view = GetOwnActiveView())
        view->SetShowGrid(show, set);
}

bool BaseViewWidget::IsGridShown() const
{
    const GLWidget* view = GetOwnActiveView();
    return !view || view->GetCameraState().gridShown;
}

// ---- Screenshots -----------------------------------------------------------------------------

bool BaseViewWidget::SaveScreenShot(int width, int height, int quality, const QString& fileName)
{
    // ScreenShot hands over a raw pointer, so it is taken into a unique_ptr at once. On null the
    // reason has already been logged there.
    std::unique_ptr<QImage> image(ScreenShot(width, height));
    if (!image)
        return false;
    // The null format lets Qt choose the file format from the suffix of the name.
    if (!image->save(fileName, nullptr, quality)) {
        Utils::Log("Cannot write the picture of the views to %s", qPrintable(fileName));
        return false;
    }
    return true;
}

// The rectangle is in the coordinates of the view's parent. The size and screenshot code unites
// these rectangles, so all of them have to share one coordinate system.
QRect BaseViewWidget::GetViewRect(const GLWidget* view) const { return view->geometry(); }

int BaseViewWidget::GetWidth() const
{
    // Uniting with an empty rectangle gives the other one, so the first view starts the union.
    // Without views the width is 0, which ScreenShot refuses.
    QRect natural;
    for (const GLWidget* view : m_views)
        natural = natural.united(GetViewRect(view));
    return natural.width();
}

int BaseViewWidget::GetHeight() const
{
    QRect natural;
    for (const GLWidget* view : m_views)
        natural = natural.united(GetViewRect(view));
    return natural.height();
}

void BaseViewWidget::RenderViewInto(GLWidget* view, QPainter& painter, const QRect& target)
{
    // A tile is what the view's buffer holds: device pixels.
    const int tileWidth = std::max(1, view->ToDevicePixels(view->width()));
    // At least 1, so a view that has not been laid out yet cannot give a zero tile size.
    const int tileHeight = std::max(1, view->ToDevicePixels(view->height()));
    // If the tiling cannot start, this view's area keeps the background and the other views are
    // still drawn.
    if (!OpenGL::BeginTiledRendering(target.width(), target.height(), tileWidth, tileHeight))
        return;
    // Lives to the end of the function, so the print settings cover every tile.
    const PrintRenderScope<GLWidget> print(*view, m_printRender);
    // Tiles are drawn offscreen: the back buffer of a covered or hidden view holds nothing defined.
    do {
        const QImage tile = view->RenderOffscreen(!m_printRender.opaque);
        // Tile offsets count from the corner of this view's target, so the target position is
        // added to place them in the whole picture.
        painter.drawImage(target.x() + OpenGL::GetTileOffsetX(), target.y() + OpenGL::GetTileOffsetY(), tile);
    } while (OpenGL::NextTile());
}

std::unique_ptr<QImage> BaseViewWidget::MakeScreenShotImage(int width, int height) const
{
    auto image = std::make_unique<QImage>(width, height, QImage::Format_RGB32);
    // QImage reports a failed allocation as a null image; ScreenShot turns that into a log entry.
    if (image->isNull())
        return nullptr;
    const Geometry::Color background = ApplicationSettings::ApplicationSettings::Instance().GetColor(0);
    // The areas between the views show this fill. Colour parts from 0 to 1 are scaled to 0 to 255
    // and cut off, so 0.5 becomes 127.
    image->fill(m_printRender.white ? QColor(Qt::white)
                                    : QColor(int(background.r * 255), int(background.g * 255), int(background.b * 255)));
    return image;
}

QImage* BaseViewWidget::ScreenShot(int width, int height)
{
    // A picture can be asked for before the widget was ever shown; without views the natural size
    // would be 0.
    EnsureViews();
    const int naturalWidth = GetWidth();
    const int naturalHeight = GetHeight();
    // Checking the natural size here also protects the divisions further down from a zero divisor.
    if (width <= 0 || height <= 0 || naturalWidth <= 0 || naturalHeight <= 0) {
        Utils::Log("Cannot make a %dx%d picture of the views", width, height);
        return nullptr;
    }
    std::unique_ptr<QImage> image = MakeScreenShotImage(width, height);
    if (!image) {
        Utils::Log("Not enough memory for a %dx%d picture of the views", width, height);
        return nullptr;
    }
    QPainter painter;
    if (!painter.begin(image.get())) {
        Utils::Log("Cannot paint a picture of the views");
        return nullptr;
    }
    QRect natural;
    for (const GLWidget* view : m_views)
        natural = natural.united(GetViewRect(view));
    for (GLWidget* view : m_views) {
        // Shifted so that the top left corner of all views together lands on 0, 0 of the picture.
        const QRect rect = GetViewRect(view).translated(-natural.topLeft());
        // Multiplying before dividing keeps the precision, and each result is cut off on its own.
        // In a natural width of 802 drawn 1000 wide, a view at 402 that is 400 wide lands at 501
        // with width 498, so it ends at 999.
        const QRect target(rect.x() * width / naturalWidth, rect.y() * height / naturalHeight,
            rect.width() * width / naturalWidth, rect.height() * height / naturalHeight);
        RenderViewInto(view, painter, target);
    }
    // The painter has to finish before the image leaves this function, as it would otherwise still
    // be painting on it.
    painter.end();
    // Ownership passes to the caller, who must delete the image.
    return image.release();
}

} // namespace Zelk::Components
