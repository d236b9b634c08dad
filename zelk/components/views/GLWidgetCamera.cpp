/*
 * Turns view requests into changes of m_camera, the state that holds rotation, pan, zoom, shown
 * jaws and mouse modes. A direction becomes a matrix, is corrected for the scene's orientation and
 * stored; the jaw flags then go to the scene and a zoom fit follows. Recording methods build their
 * history command from this widget before they touch m_camera. A passed HistorySet takes the
 * command as part of a larger step; without one, the step goes to the HistoryManager. Variants
 * named Unrecorded or NoHistory change the camera without adding a command.
 */
#include "zelk/components/views/GLWidget.h"

#include "zelk/components/controls/Slider.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/HistoryCommandGLWidget.h"
#include "zelk/components/views/ViewCamera.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/InternalImage.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/studies/Study.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Zelk::Components {

void GLWidget::SetStudy(Studies::Study* study, int viewDirection)
{
    // Stored before SetViewDirection runs, because FitZoom falls back on the layers of m_study
    // when there is no object to fit.
    m_study = study;
    if (!study) {
        // Nothing to step through: the slider of a case closed in a set-up step would stay on.
        if (m_setupSlider)
            m_setupSlider->hide();
        update();
        return;
    }
    SetViewDirection(viewDirection < 0 ? m_initialViewDirection : viewDirection, true);
    m_camera.viewMouseMode = 1;
    m_camera.objectMouseMode = 1;
}

void GLWidget::ApplyViewStateToGeometry()
{
    if (Geometry::Geometry* scene = GetGeometry())
        ArchesOf(*scene).SetJawsVisibility(m_camera.upperJawShown, m_camera.lowerJawShown);
}

void GLWidget::NotifyViewChanged()
{
    if (GetUpdateCounter() > 0 || !m_owner)
        return;
    emit m_owner->UpdateComponentsSignal();
}

// Exchanges the whole state, so a second call with the same object restores the first. Repainting
// and passing the jaw flags to the scene are left to the caller.
void GLWidget::SwapCameraState(CameraState& other) { std::swap(m_camera, other); }

void GLWidget::GetCamera(Math::Point& translation, Math::Point& rotationAngles, float& zoom) const
{
    translation = m_camera.translation;
    m_camera.rotation.GetEulerAngles(rotationAngles);
    zoom = m_camera.zoom;
}

// The tilt applies only to Front and Oblique, and only during contour editing with picture control
// on. A direction outside the cases leaves the identity.
void GLWidget::BuildRotation(int direction, bool withTilt, Math::Matrix& rotation) const
{
    float tilt = 0.0f;
    if (withTilt) {
        if (const Geometry::Geometry* scene = GetGeometry()) {
            if (DisplayOf(*scene).IsToolOn(Geometry::SceneTool::ContourEditing)
                && ParametersOf(*scene).GetSetupPictureControl())
                tilt = ParametersOf(*scene).GetSetupPictureTilt();
        }
    }
    rotation.SetIdentity();
    // Turns about different axes do not commute, so the order of calls is part of each view. Turns
    // about the same axis add up: with m_sagittalRotation at 10, Left turns -100 degrees about Z
    // and Right 100.
    switch (direction) {
    case Front:
        rotation.RotateX(-tilt);
        rotation.RotateX(-90.0f);
        rotation.RotateZ(-180.0f);
        break;
    case Back:
        rotation.RotateX(-90.0f);
        break;
    case Left:
        rotation.RotateX(-90.0f);
        rotation.RotateZ(-90.0f);
        rotation.RotateZ(-m_sagittalRotation);
        break;
    case Right:
        rotation.RotateX(-90.0f);
        rotation.RotateZ(90.0f);
        rotation.RotateZ(m_sagittalRotation);
        break;
    case Bottom:
        rotation.RotateX(-180.0f);
        rotation.RotateZ(-180.0f);
        break;
    case Top:
        rotation.RotateZ(-180.0f);
        break;
    case Oblique:
        rotation.RotateX(-tilt);
        rotation.RotateX(-110.0f);
        rotation.RotateZ(120.0f);
        break;
    default:
        break;
    }
}

// The direction is taken relative to the oriented model; the pan starts at its translation.
void GLWidget::CompensateSceneOrientation(Math::Matrix& rotation)
{
    ViewCamera::CompensateSceneOrientation(GetGeometry(), rotation, m_camera);
}

void GLWidget::SetViewDirection(int direction, bool repaint)
{
    if (!OpenGL::Extensions::GetInstance()->IsRenderingEnabled())
        return;
    Math::Matrix rotation;
    BuildRotation(direction, true, rotation);
    // Bottom hides the upper jaw and Top the lower one; the other named directions show both. A
    // value outside Front to Oblique keeps the flags.
    if (direction >= Front && direction <= Oblique) {
        m_camera.upperJawShown = direction != Bottom;
        m_camera.lowerJawShown = direction != Top;
    }
    CompensateSceneOrientation(rotation);
    m_camera.rotation = rotation;
    // Starting value for the case that FitZoom finds nothing to fit and returns without setting a
    // zoom.
    m_camera.zoom = m_fitZoom;
    // A hidden widget, or one under two pixels wide or high, has no usable viewport, so the fit is
    // marked as still pending.
    m_fitPending = !isVisible() || width() < 2 || height() < 2;
    ApplyViewStateToGeometry();
    FitZoom();
    // Margin around the fitted model: a fit of 1.0 becomes 0.85 from the side and 0.95 from Front,
    // Back, Bottom or Top. Oblique keeps the fitted value.
    if (direction == Left || direction == Right)
        m_camera.zoom -= 0.15f;
    else if (direction == Front || direction == Back || direction == Bottom || direction == Top)
        m_camera.zoom -= 0.05f;
    if (repaint)
        update();
}

// Leaves out the tilt and the fit to objects: with both jaws off, only a cephalogram can replace
// the preset zoom, which is 1.2 for an m_fitZoom of 1.0.
void GLWidget::SetViewDirectionJawsHidden(int direction)
{
    if (!OpenGL::Extensions::GetInstance()->IsRenderingEnabled())
        return;
    Math::Matrix rotation;
    BuildRotation(direction, false, rotation);
    if (direction >= Front && direction <= Oblique) {
        m_camera.upperJawShown = false;
        m_camera.lowerJawShown = false;
    }
    CompensateSceneOrientation(rotation);
    m_camera.rotation = rotation;
    m_camera.zoom = m_fitZoom + 0.2f;
    FitCephalogram();
    ApplyViewStateToGeometry();
    if (Geometry::Geometry* scene = GetGeometry())
        NotificationsOf(*scene).NotifyPicturesChanged();
    update();
}

// Call it before changing m_camera. With a set, the command joins it and the caller submits the
// set; without one, the command goes to the HistoryManager alone.
void GLWidget::RecordCamera(History::HistorySet* set)
{
    if (set)
        set->AddCommand(new History::Components::HistoryCommandGLWidget(set, this));
    else
        History::HistoryManager::Instance().AddCommand(new History::Components::HistoryCommandGLWidget(nullptr, this));
}

// The owner gets the set first, so whatever it adds precedes this view's command. Only a set
// created here is submitted and announced; a passed set stays with the caller.
int GLWidget::RecordCameraUndo(History::HistorySet* set)
{
    const bool own = set == nullptr;
    if (own)
        set = new History::HistorySet;
    if (m_owner)
        m_owner->CameraStepRecorded(set, this);
    auto* command = new History::Components::HistoryCommandGLWidget(set, this);
    const int id = command->GetID();
    set->AddCommand(command);
    if (own) {
        History::HistoryManager::Instance().AddHistorySet(set);
        NotifyViewChanged();
    }
    return id;
}

// Like RecordCameraUndo, but always in a set of its own, and the owner is told through
// OwnCameraStepRecorded. wheelEvent keeps the returned ID to recognise its own step later.
int GLWidget::RecordCameraUndoStep()
{
    auto* set = new History::HistorySet;
    if (m_owner)
        m_owner->OwnCameraStepRecorded(set, this);
    auto* command = new History::Components::HistoryCommandGLWidget(set, this);
    const int id = command->GetID();
    set->AddCommand(command);
    History::HistoryManager::Instance().AddHistorySet(set);
    NotifyViewChanged();
    return id;
}

void GLWidget::AddCameraCommand(History::HistorySet* set)
{
    if (set)
        set->AddCommand(new History::Components::HistoryCommandGLWidget(set, this));
}

void GLWidget::AddCameraCommandAndRemember(History::HistorySet* set)
{
    if (!set)
        return;
    auto* command = new History::Components::HistoryCommandGLWidget(set, this);
    m_lastCameraUndoId = command->GetID();
    set->AddCommand(command);
}

bool GLWidget::IsLastCameraStepOnTop() const
{
    // Zero means no step has been remembered. Once another step is the newest in the undo history,
    // the ID no longer matches.
    return m_lastCameraUndoId != 0 && History::HistoryManager::Instance().LastUndoSetHasID(m_lastCameraUndoId);
}

// wheelEvent skips recording when this is true, so a run of wheel turns shares one undo step; the
// owner can refuse the merge.
bool GLWidget::CanMergeWheelStep() const
{
    return IsLastCameraStepOnTop() && (!m_owner || m_owner->CanMergeCameraStep(this));
}

void GLWidget::ResetView(History::HistorySet* set)
{
    RecordCamera(set);
    SetViewDirection(m_initialViewDirection, true);
    m_camera.viewMouseMode = 1;
    m_camera.objectMouseMode = 1;
    if (!set && m_owner)
        emit m_owner->UpdateComponentsSignal();
}

void GLWidget::CopyCameraFrom(const GLWidget* other, History::HistorySet* set)
{
    if (!other)
        return;
    RecordCamera(set);
    m_camera = other->m_camera;
    // A drag in progress started from the replaced camera and must not continue on the copied one.
    m_leftDragActive = false;
    update();
}

// The turn is rebuilt from the Euler angles in Z, Y, X order to keep the translation of delta out
// of the rotation matrix, then combined with the current rotation. Nothing is recorded.
void GLWidget::MoveCameraBy(const Math::Matrix& delta)
{
    Math::Point move;
    delta.GetTranslation(move);
    m_camera.translation += move;
    Math::Point angles;
    delta.GetEulerAngles(angles);
    Math::Matrix turn;
    turn.RotateZ(angles.z);
    turn.RotateY(angles.y);
    turn.RotateX(angles.x);
    turn.Multiply(m_camera.rotation);
    m_camera.rotation = turn;
    update();
}

void GLWidget::AddZoom(const float& delta)
{
    m_camera.zoom = std::clamp(m_camera.zoom + delta, 0.1f, 5.0f);
    update();
}

void GLWidget::AddTranslation(const Math::Vector& delta)
{
    m_camera.translation += Math::Point(delta.x, delta.y, delta.z);
    update();
}

void GLWidget::SetShowGrid(bool shown, History::HistorySet* set)
{
    RecordCamera(set);
    m_camera.gridShown = shown;
    update();
    if (!set)
        NotifyViewChanged();
}

// Angles are applied in Z, Y, X order, as in MoveCameraBy; SetCameraXYZ uses the reverse order, so
// the same angles generally give another view there.
void GLWidget::SetCamera(const Math::Point& translation, const Math::Point& angles, float zoom, History::HistorySet* set)
{
    RecordCamera(set);
    m_camera.translation = translation;
    m_camera.zoom = zoom;
    m_camera.rotation.SetIdentity();
    m_camera.rotation.RotateZ(angles.z);
    m_camera.rotation.RotateY(angles.y);
    m_camera.rotation.RotateX(angles.x);
    if (!set)
        update();
}

void GLWidget::SetCameraXYZ(
    const Math::Point& translation, const Math::Point& angles, float zoom, History::HistorySet* set)
{
    RecordCamera(set);
    m_camera.translation = translation;
    m_camera.rotation.SetIdentity();
    m_camera.rotation.RotateX(angles.x);
    m_camera.rotation.RotateY(angles.y);
    m_camera.rotation.RotateZ(angles.z);
    // Zero or a negative zoom asks for a fit, made after pan and rotation are in place because
    // FitZoom works from m_camera.
    if (zoom > 0.0f)
        m_camera.zoom = zoom;
    else
        FitZoom();
    if (!set)
        update();
}

void GLWidget::SetJawsVisibility(bool upper, bool lower, History::HistorySet* set)
{
    RecordCamera(set);
    m_camera.upperJawShown = upper;
    m_camera.lowerJawShown = lower;
    ApplyViewStateToGeometry();
    if (!set) {
        update();
        NotifyViewChanged();
    }
}

void GLWidget::SetJawsVisibilityNoHistory(bool upper, bool lower)
{
    m_camera.upperJawShown = upper;
    m_camera.lowerJawShown = lower;
    ApplyViewStateToGeometry();
}

void GLWidget::SetVolumeSection(int section, History::HistorySet* set)
{
    // Leaves before recording, so choosing the same section adds no undo step.
    if (m_camera.volumeSection == section)
        return;
    RecordCamera(set);
    m_camera.volumeSection = section;
    if (m_owner && m_owner->IsVolumeShownIn(this))
        update();
}

void GLWidget::SetObjectMouseMode(int mode)
{
    // Choosing the tool that is on turns it off.
    if (m_camera.objectMouseMode == mode)
        mode = 0;
    RecordCameraUndo(nullptr);
    m_camera.objectMouseMode = mode;
    update();
}

void GLWidget::SetObjectMouseModeUnrecorded(int mode)
{
    if (m_camera.objectMouseMode == mode)
        mode = 0;
    m_camera.objectMouseMode = mode;
    update();
}

void GLWidget::SetViewMouseMode(int mode)
{
    // The same view tool again changes nothing, except the pick tool, which turns off.
    if (m_camera.viewMouseMode == mode) {
        if (mode != 6)
            return;
        mode = 0;
    }
    // Reached only when the mode really changes: a repeated tool has returned above, and a
    // repeated 6 has become 0.
    RecordCameraUndo(nullptr);
    m_camera.viewMouseMode = mode;
    update();
}

void GLWidget::SetViewMouseModeUnrecorded(int mode)
{
    if (m_camera.viewMouseMode == mode) {
        if (mode != 6)
            return;
        mode = 0;
    }
    m_camera.viewMouseMode = mode;
}

void GLWidget::SetViewDirectionStep(int direction)
{
    // Tested before recording, so a locked camera gets no undo step for a change that never
    // happens.
    if (IsCameraLocked())
        return;
    RecordCameraUndo(nullptr);
    SetViewDirection(direction, true);
    if (m_owner) {
        m_owner->ViewDirectionSet(direction, this);
        // Recording may already have sent this signal with the old camera; listeners need it again
        // for the new direction.
        emit m_owner->UpdateComponentsSignal();
    }
}

void GLWidget::SetViewDirectionStepUnrecorded(int direction)
{
    if (IsCameraLocked())
        return;
    SetViewDirection(direction, true);
    if (m_owner)
        m_owner->ViewDirectionSet(direction, this);
}

void GLWidget::SetViewDirectionJawsHiddenStep(int direction)
{
    if (IsCameraLocked())
        return;
    RecordCameraUndo(nullptr);
    SetViewDirectionJawsHidden(direction);
    if (m_owner) {
        m_owner->ViewDirectionSet(direction, this);
        emit m_owner->UpdateComponentsSignal();
    }
}

void GLWidget::SetViewDirectionJawsHiddenStepUnrecorded(int direction)
{
    if (IsCameraLocked())
        return;
    SetViewDirectionJawsHidden(direction);
    if (m_owner)
        m_owner->ViewDirectionSet(direction, this);
}

void GLWidget::SetViewDirectionWithHistory(int direction, History::HistorySet* set)
{
    if (IsCameraLocked())
        return;
    if (!set) {
        SetViewDirectionStep(direction);
        return;
    }
    RecordCameraUndo(set);
    SetViewDirection(direction, false);
    if (m_owner)
        m_owner->ViewDirectionSet(direction, this);
}

void GLWidget::SetInitialViewDirection(int direction)
{
    if (IsCameraLocked())
        return;
    // Kept for ResetView and for SetStudy with a negative direction. A locked camera returns
    // before this, so the old default stays.
    m_initialViewDirection = direction;
    SetViewDirection(direction, true);
    if (m_owner) {
        m_owner->ViewDirectionSet(direction, this);
        emit m_owner->UpdateComponentsSignal();
    }
}

bool GLWidget::FitCephalogram()
{
    // Tracing hides the objects: the cephalogram, in the plane x = 0 at four pixels a unit, fills the view.
    const Geometry::Geometry* scene = GetGeometry();
    if (!scene || !CephalometryOf(*scene).IsCephalometryMode())
        return false;
    const std::vector<Images::InternalImage*> pictures = RecordsOf(*scene).GetStudyPictureList();
    const int index = ParametersOf(*scene).GetParameters().xrayIndex;
    if (index < 0 || index >= static_cast<int>(pictures.size()) || !pictures[std::size_t(index)])
        return false;
    QByteArray bytes = QByteArray::fromStdString(pictures[std::size_t(index)]->GetData());
    // The buffer reads from bytes without copying it, so bytes must outlive the reader. Where the
    // format allows it, size() takes the dimensions without decoding the picture.
    QBuffer buffer(&bytes);
    const QSize size = QImageReader(&buffer).size();
    if (!size.isValid())
        return false;
    // Half extents: a width of 1600 pixels is 400 units at four pixels a unit, so w is 200 on
    // either side of the centre.
    const float w = float(size.width()) / 8.0f, h = float(size.height()) / 8.0f;
    Math::BoundingBox box;
    // Width runs along y and height along z; one unit each way in x keeps the box from being flat.
    box.Reset(Math::Point(-1.0f, -w, -h));
    box.AddPoint(Math::Point(1.0f, w, h));
    return ViewCamera::FitZoomToBox(box, GetProjectionMatrix(), m_camera);
}

// Tries in turn the single shown jaw, the objects in the view's type range, the cephalogram and
// the volume; the first that can be fitted ends the search.
void GLWidget::FitZoom()
{
    if (!OpenGL::Extensions::GetInstance()->IsRenderingEnabled())
        return;
    const Geometry::Geometry* scene = GetGeometry();
    const unsigned first = m_owner ? m_owner->GetFirstPickType(this) : 0u;
    const unsigned last = m_owner ? m_owner->GetLastPickType(this) : 0xFFFFFFFEu;
    const bool sagittal = std::fabs(m_sagittalRotation) > 0.01f;
    if (scene && m_camera.upperJawShown != m_camera.lowerJawShown) {
        // One jaw shown: fitted to both, it would come out small; with nothing of it, the rest.
        using Types = Geometry::GeometryObjectTypes;
        const bool upper = m_camera.upperJawShown;
        const auto jawFirst = static_cast<unsigned>(upper ? Types::GetMaxillaFirstType() : Types::GetMandibleFirstType());
        const auto jawLast = static_cast<unsigned>(upper ? Types::GetMaxillaLastType() : Types::GetMandibleLastType());
        // Uses the overlap of the view's type range and the jaw's: 10 to 50 with 30 to 80 would
        // give 30 to 50.
        if (ViewCamera::FitZoom(*scene, std::max(first, jawFirst), std::min(last, jawLast), sagittal,
                GetProjectionMatrix(), m_camera))
            return;
    }
    if (scene && ViewCamera::FitZoom(*scene, first, last, sagittal, GetProjectionMatrix(), m_camera))
        return;
    if (FitCephalogram())
        return;
    // No object to fit, as for a CT or X-ray study: the volume fills the view, also one that does
    // not draw it (the implant layout's), since what it shows, the implants, lies in the volume.
    if (!m_study || m_study->GetLayerContainer().GetLayerCount() == 0)
        return;
    Math::BoundingBox box;
    m_study->GetLayerContainer().GetBoundingBox(box, Math::Matrix());
    ViewCamera::FitZoomToBox(box, GetProjectionMatrix(), m_camera);
}

} // namespace Zelk::Components
