/*
 * Turns a mouse position in the view into a picked point, a selection or a context menu.
 * PickAtPress does the routing: it casts the click against model surfaces, the volume and the
 * additional points, keeps at most one hit by depth under the view matrix, and then walks a fixed
 * chain of cases whose order decides who gets the click. Results leave as signals, as changes to
 * the scene's selection and groups, or as a menu when nothing claims the click. The pick methods
 * share the study, the owner widget and the camera as state, and report no hit when the study or
 * scene they need is absent.
 */
#include "zelk/components/views/GLWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/ViewCamera.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/picktools/PickToolHandler.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/implants/Implant.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/VolumePick.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/KeyboardState.h"

#include <QMenu>

#include <memory>

namespace Zelk::Components {

// Tells whether a pick in this view could have a target, given what the owner shows here and which
// tool is current. Without a study, owner or scene the answer is false.
bool GLWidget::HasVisibleGeometry() const
{
    const Geometry::Geometry* scene = GetGeometry();
    if (!m_study || !m_owner || !scene)
        return false;
    const bool objects = m_owner->AreObjectsShownIn(this);
    if (m_owner->IsViewPointPickingAllowed(this) && PickingOf(*scene).IsCuttingPolygonTool() && objects)
        return true;
    if ((m_secondModelView || PickingOf(*scene).IsCurrentToolAvailable()) && objects)
        return true;
    const bool volumeTool = PickingOf(*scene).GetPickToolHandler().Points().TakesVolumePoints();
    // The volume counts only if it is shown here and something takes its points, either the second
    // model view or a tool that works on volume points.
    return (m_secondModelView || volumeTool) && m_owner->IsVolumeShownIn(this);
}

// The owner's first and last pick types bound which object types can be hit. PickAtPress uses
// another call instead, one that also leaves out the jaws this view hides.
bool GLWidget::PickGeometryObjectPoint(float nx, float ny, const Math::Matrix& m, Math::GeometryObjectPoint& out)
{
    Geometry::Geometry* scene = GetGeometry();
    if (!m_study || !m_owner || !scene)
        return false;
    return PickingOf(*scene).PickGeometryObjectPoint(nx, ny, m, out, m_owner->GetFirstPickType(this), m_owner->GetLastPickType(this));
}

bool GLWidget::PickAdditionalPoint(float nx, float ny, const Math::Matrix& m, Math::Point& out)
{
    Geometry::Geometry* scene = GetGeometry();
    return m_study && m_owner && scene && PickingOf(*scene).PickAdditionalPoint(nx, ny, m, out);
}

bool GLWidget::PickBracketPoint(float nx, float ny, const Math::Matrix& m, Math::GeometryObjectPoint& out)
{
    Geometry::Geometry* scene = GetGeometry();
    return m_study && m_owner && scene && AppliancesOf(*scene).PickBracketPoint(nx, ny, m, out);
}

// Casts into the volume and hands back the point in volume coordinates with its value. On a miss,
// out is left untouched.
bool GLWidget::PickVolumePoint(float nx, float ny, const Math::Matrix& m, Math::VolumePoint& out)
{
    if (!m_study || !m_owner || !m_owner->IsVolumeShownIn(this))
        return false;
    Layers::LayerContainer& volume = m_study->GetLayerContainer();
    // Volume points are scene points with x and z mirrored: the same turn as the volume is drawn with.
    Math::Matrix toScreen = m;
    toScreen.Scale(-1.0f, 1.0f, -1.0f);
    Math::Matrix rotation = ViewCamera::ComposeViewMatrix(Math::Matrix(), m_camera, true, true, false);
    // Elements 12 to 14 hold the translation of the column-major matrix. Clearing them leaves the
    // turn alone, which then gets the same x and z mirroring as toScreen.
    rotation[12] = rotation[13] = rotation[14] = 0.0;
    rotation.Scale(-1.0f, 1.0f, -1.0f);
    static const Math::Vector kSectionNormals[3] = { { 1, 0, 0 }, { -1, 0, 0 }, { 0, -1, 0 } };
    // Sections 1 to 3 index the normals above, so section 2 clips with (-1, 0, 0). Other values
    // mean an unclipped volume.
    const int section = m_camera.volumeSection;
    const bool clipped = section >= 1 && section <= 3;
    // The clip plane is OpenGL state too, so it goes to this view's context.
    if (clipped) {
        makeCurrent();
        volume.SetClipPlane(true, Math::Point(0, 0, 0), kSectionNormals[section - 1]);
    }
    Layers::VolumePick pick;
    // The clip plane must be set before this call and is taken off right after it, on a hit or a
    // miss, so that the early return below cannot leave it switched on.
    const bool hit = volume.PickVolumePoint(rotation, nx, ny, toScreen, pick);
    if (clipped)
        volume.SetClipPlane(false, Math::Point(0, 0, 0), Math::Vector(1, 0, 0));
    if (!hit)
        return false;
    // The picked value is shifted down by half the 16-bit range to fit a signed number: 33768
    // becomes 1000, and 0 becomes -32768.
    out = Math::VolumePoint(Layers::LayerContainer::SceneToVolume(pick.point), std::int16_t(int(pick.value) - 32768));
    return true;
}

// Returns the visible implant hit closest to the viewer, or null. The caller does not own the
// result.
Implants::Implant* GLWidget::PickImplant(float nx, float ny, const Math::Matrix& m) const
{
    Geometry::Geometry* scene = GetGeometry();
    if (!m_study || !scene)
        return nullptr;
    // Implants are tested through the view combined with the scene's global matrix, while the clip
    // plane filter gets the plain view matrix m.
    Math::Matrix implantView = m;
    implantView.Multiply(ItemsOf(*scene).GetGlobalMatrix());
    const auto filter = [scene, &m](const Math::Point& ndc) { return DisplayOf(*scene).PassesClipPlanes(ndc, m); };
    Implants::Implant* nearest = nullptr;
    float best = 10000.0f;
    for (Geometry::Moveable* item : ItemsOf(*scene).GetImplants()) {
        auto* implant = dynamic_cast<Implants::Implant*>(item);
        if (!implant || !implant->IsVisible())
            continue;
        // Depth starts afresh for each implant, so an earlier hit cannot limit the next one. The
        // strict comparison keeps the first implant in the list when two lie equally deep.
        float depth = 10000.0f;
        Math::GeometryObjectPoint hit;
        if (implant->PickPoint(nx, ny, depth, implantView, hit, filter) && depth < best) {
            best = depth;
            nearest = implant;
        }
    }
    return nearest;
}

// Answers a press at a widget position. The hits are reduced to one first, and each later branch
// that claims the click returns, so moving a branch changes which action wins.
void GLWidget::PickAtPress(const QPoint& position)
{
    m_rightButtonHeld = true;
    Geometry::Geometry* scene = GetGeometry();
    // With nothing to pick from, the click goes straight to the menu, which needs global
    // coordinates.
    if (!m_study || !scene) {
        OpenViewContextMenu(mapToGlobal(position));
        return;
    }
    float nx = 0.0f, ny = 0.0f;
    ToNormalized(position.x(), position.y(), nx, ny);
    Math::Matrix view;
    GetViewMatrix(view, true, true, true);
    // Without an owner, objects count as shown, the type range is left wide open, and the volume
    // is never tried.
    const bool objects = m_owner ? m_owner->AreObjectsShownIn(this) : true;
    Math::GeometryObjectPoint objectPoint;
    const unsigned first = m_owner ? m_owner->GetFirstPickType(this) : 0u;
    const unsigned last = m_owner ? m_owner->GetLastPickType(this) : 0xFFFFFFFEu;
    // This view's jaws: a jaw it hides (the lower one before the upper teeth seen from below) must
    // not catch the click meant for the jaw it shows.
    bool objectHit = objects
        && DisplayOf(*scene).PickShownGeometryObjectPoint(
            nx, ny, view, objectPoint, first, last, m_camera.upperJawShown, m_camera.lowerJawShown);
    const bool volumeShown = m_owner && m_owner->IsVolumeShownIn(this);
    Math::VolumePoint volumePoint;
    bool volumeHit = volumeShown && PickVolumePoint(nx, ny, view, volumePoint);
    Math::Point additional;
    bool additionalHit = PickingOf(*scene).PickAdditionalPoint(nx, ny, view, additional);
    // Runs on the raw surface hit, before depths are compared, so highlights and groups are
    // updated even if a volume or additional point wins below.
    if (objectHit)
        SelectByClick(*scene, objectPoint);
    if (objectHit && volumeHit) {
        // The nearer of the two; a tie keeps the volume point.
        Math::Point a = objectPoint.position * ItemsOf(*scene).GetGeometryObjectMatrix(objectPoint.objectType);
        Math::Point v = volumePoint.position;
        // Both points must be in view space before their z can be compared, smaller being nearer:
        // volume 4.0 against surface 4.5 drops the surface hit.
        a.Transform(view);
        v.Transform(view);
        if (v.z <= a.z)
            objectHit = false;
        else
            volumeHit = false;
    }
    if (objectHit && additionalHit) {
        // The nearer of the two under the view matrix; a tie keeps the additional point.
        Math::Point a = objectPoint.position * ItemsOf(*scene).GetGeometryObjectMatrix(objectPoint.objectType);
        Math::Point b = additional;
        a.Transform(view);
        b.Transform(view);
        if (a.z < b.z)
            additionalHit = false;
        else
            objectHit = false;
    }
    // Both flags can be set here only if the surface missed or has already lost to the volume.
    // After this step at most one of the three hits remains.
    if (volumeHit && additionalHit) {
        Math::Point v = volumePoint.position;
        Math::Point b = additional;
        v.Transform(view);
        b.Transform(view);
        if (b.z <= v.z)
            volumeHit = false;
        else
            additionalHit = false;
    }
    // A begun cutting polygon goes on only in its own view, on a surface or beside it.
    if (PickingOf(*scene).IsCuttingPolygonTool() && m_owner && !m_owner->IsViewPointPickingAllowed(this))
        return;
    if ((m_secondModelView || PickingOf(*scene).IsCurrentToolAvailable()) && objects && objectHit) {
        // The flag is raised before the signal, so directly connected slots already see the pick
        // as pending.
        m_pendingObjectPick = true;
        emit GeometryObjectPointPicked(this, objectPoint);
        // Dragging on after a surface pick turns the view, unless the tool takes the moves.
        m_lastMousePosition = position;
        m_leftDragActive = true;
        m_pointDragAfterPick = true;
        m_centralPress = true;
        m_cameraStepPending = true;
        return;
    }
    // A tooth measurement's click beside the model is answered, not taken for a call of the menu.
    if (objects && !objectHit && !volumeHit && !additionalHit && PickingOf(*scene).IsCurrentToolAvailable()
        && PickingOf(*scene).GetPickTool() == Geometry::PickTool::ToothMeasurement) {
        emit GeometryObjectPointMissed(this);
        return;
    }
    const bool volumeTool = PickingOf(*scene).GetPickToolHandler().Points().TakesVolumePoints();
    if ((m_secondModelView || volumeTool) && volumeShown && volumeHit) {
        m_pendingVolumePick = true;
        emit VolumePointPicked(this, volumePoint);
        return;
    }
    // Reached when no surface or volume pick took the click. The polygon then gets a view ray, its
    // direction running unnormalised from near to far point. The click ends here even if no ray is
    // found, so it opens no menu.
    if (PickingOf(*scene).IsCuttingPolygonTool() && objects) {
        Math::Point nearPoint, farPoint;
        if (GetPickRay(nx, ny, view, nearPoint, farPoint)) {
            const Math::Point d = farPoint - nearPoint;
            emit ViewPointPicked(this, nearPoint, Math::Vector(d.x, d.y, d.z));
        }
        return;
    }
    if (additionalHit) {
        emit AdditionalPointPicked(this, additional);
        return;
    }
    // With separate teeth, a click no tool claimed selects the tooth or attachment under it. Other
    // objects, such as gingiva, fall through to the menu.
    if (ItemsOf(*scene).HasSeparateTeeth() && objectHit) {
        const Geometry::GeometryObject* object = ItemsOf(*scene).GetGeometryObjectOfType(objectPoint.objectType);
        if (object && (object->IsTooth() || object->IsAttachment())) {
            ItemsOf(*scene).SelectGeometryItemById(objectPoint.objectType);
            return;
        }
    }
    OpenViewContextMenu(mapToGlobal(position));
}

// Updates highlights, the temporary group and the collision data for a clicked object. The
// selection itself is only read here; PickAtPress changes it later, if no tool takes the click.
void GLWidget::SelectByClick(Geometry::Geometry& scene, const Math::GeometryObjectPoint& picked)
{
    // Teeth lit by an earlier pick go back to white.
    const Geometry::Color white { 1.0f, 1.0f, 1.0f, 1.0f };
    for (Geometry::Moveable* item : ItemsOf(scene).GetObjects()) {
        auto* object = dynamic_cast<Geometry::GeometryObject*>(item);
        if (object && object->IsTooth() && !object->IsAttachment() && !(object->GetObjectParameters().color == white))
            object->SetColorValue(white);
    }
    Geometry::GeometryObject* object = ItemsOf(scene).GetGeometryObjectOfType(picked.objectType);
    // A click on gingiva or an unknown type stops here, after the teeth were reset but before
    // groups and collisions are touched.
    if (!object || Geometry::GeometryObjectTypes::IsMaxillaGingivaType(static_cast<int>(picked.objectType))
        || Geometry::GeometryObjectTypes::IsMandibleGingivaType(static_cast<int>(picked.objectType)))
        return;
    const Geometry::GeometryParameters& parameters = ParametersOf(scene).GetParameters();
    Geometry::Moveable* temporary = nullptr;
    for (Geometry::Moveable* group : ItemsOf(scene).GetGroups())
        if (auto* each = dynamic_cast<Geometry::GeometryGroup*>(group); each && each->GetId() == Geometry::Moveable::GetTemporaryGroupId())
            temporary = group;
    const bool control = Utils::KeyboardState::Instance().IsPressed(Qt::Key_Control);
    // The object counts as selected either by itself or through its selected group. Control on
    // such an object therefore starts no temporary group.
    const bool selected = (parameters.selectionIsObject && parameters.selectedObjectType == static_cast<int>(picked.objectType))
        || (!parameters.selectionIsObject && object->IsInGroup() && object->GetGroupId() == parameters.selectedGroupId);
    // A plain click dissolves an existing temporary group. With Control held and a group already
    // present, neither branch applies and the group stays as it is.
    if (temporary && !control) {
        ItemsOf(scene).RemoveTemporaryGroup();
    } else if (!temporary && control && !selected) {
        // Control adds the picked tooth to the selection as a temporary group.
        Geometry::Moveable* other = nullptr;
        // The new group needs a partner for the clicked object: the first member of the selected
        // group, or the selected object if it is a tooth. An empty group or another kind of object
        // gives none, and no group is made.
        if (!parameters.selectionIsObject) {
            if (auto* group = dynamic_cast<Geometry::GeometryGroup*>(ItemsOf(scene).GetGeometryGroupByID(parameters.selectedGroupId))) {
                const std::vector<Geometry::Moveable*> members = group->GetMembers();
                other = members.empty() ? nullptr : members.front();
            }
        } else if (Geometry::GeometryObject* current = ItemsOf(scene).GetGeometryObjectOfType(parameters.selectedObjectType);
                   current && current->IsTooth() && !current->IsAttachment()) {
            other = current;
        }
        if (other && ItemsOf(scene).CreateTemporaryGroup(other, object))
            ItemsOf(scene).DetectCollisionsOfGroup(Geometry::Moveable::GetTemporaryGroupId());
    }
    // Members of the temporary group are skipped, since their collisions are computed for that
    // group as a whole when it is created above.
    if (!object->IsInTemporaryGroup()) {
        if (object->IsInGroup()) {
            ItemsOf(scene).DetectCollisionsOfGroup(object->GetGroupId());
        } else {
            ItemsOf(scene).DetectCollisionsOfObject(object);
            ItemsOf(scene).CalculateToothCollisions(object);
        }
    }
}

void GLWidget::OpenViewContextMenu(const QPoint& globalPosition)
{
    // Both this view's own flag and the application setting must allow the menu.
    if (!m_contextMenuEnabled || !ApplicationSettings::ApplicationSettings::Instance().GetGeneral().allowModCustomWidget)
        return;
    // The view creates a new menu for each call; exec blocks until it closes, and the pointer then
    // deletes it.
    const std::unique_ptr<QMenu> menu(CreateViewContextMenu());
    menu->exec(globalPosition);
}

} // namespace Zelk::Components
