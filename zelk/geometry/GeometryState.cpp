/*
 * Answers questions about the scene's current state from the parameter block and the object list,
 * without changing either. Most answers are a plain yes or no that combine the selection, the
 * active tool and display switches; the last method collects the neighbours a tooth touches.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/math/BoundingBox.h"

namespace Zelk::Geometry {

namespace {

// Model state of a model whose teeth were separated before the objects are there.
constexpr int kSeparatedTeethState = 5;

} // namespace

// One tooth in the scene is enough. The stored model state is consulted only when the list holds
// none.
bool Geometry::HasSeparateTeeth() const
{
    for (const Moveable* item : m_objects)
        if (GeometryObjectTypes::IsToothType(GetItemType(item)))
            return true;
    return m_parameters.modelState == kSeparatedTeethState;
}

bool Geometry::IsToothSelected() const
{
    return m_parameters.selectionIsObject
        && GeometryObjectTypes::IsToothType(m_parameters.selectedObjectType);
}

// The selected object must also be the one the nerve point tool works on, not just any object.
bool Geometry::IsActiveObjectSelected() const
{
    return GetPickTool() == PickTool::NerveObjectPoints && m_parameters.selectionIsObject
        && m_parameters.selectedObjectType == m_parameters.toolObjectType;
}

bool Geometry::CanPickNervePoint() const
{
    const GeometryObject* selected = GetSelectedGeometryObject();
    return selected && selected->IsNerve() && IsActiveObjectSelected() && !IsImplantsMovementLocked();
}

bool Geometry::IsObjectOfTypeVisible(int code) const
{
    const GeometryObject* object = FindObjectOfType(code);
    return object && object->IsVisible();
}

// The global switch lets curves show outside contour editing, but showCurves must be on in either
// case.
bool Geometry::AreCurvesDrawn() const
{
    return m_parameters.showCurves
        && (IsToolOn(SceneTool::ContourEditing) || m_parameters.showCurvesInGlobalScope);
}

bool Geometry::IsCurrentArchUpper() const
{
    // The null test keeps a missing current arch from matching a missing upper arch.
    return m_parameters.currentArch && m_parameters.currentArch == m_upperArch;
}

} // namespace Zelk::Geometry

namespace Zelk::Geometry {

// Null, non-attachments and unknown attachment types all count as not disabled.
bool Geometry::IsAttachmentDisabled(const GeometryObject* object) const
{
    if (!object || !object->IsAttachment())
        return false;
    switch (object->GetObjectParameters().attachmentType) {
    case 1:
        return m_parameters.attachmentsDisabled;
    case 2:
        return m_parameters.negativeAttachmentsDisabled;
    case 3:
        return m_parameters.otherAttachmentsDisabled;
    default:
        return false;
    }
}

bool Geometry::GetUseSecondPivotPoint() const
{
    // The first object stands for the whole scene; an empty scene gives false.
    return !m_objects.empty() && m_objects.front()->GetMoveableParameters().currentPoint == 1;
}

// Returns the types of same-jaw teeth whose bounding boxes intersect this one's, so contact is
// judged by boxes, not surfaces. An unknown code or an attachment gives an empty list.
std::vector<int> Geometry::GetTouchingTeethOfJaw(int code) const
{
    std::vector<int> touching;
    const GeometryObject* tooth = FindObjectOfType(code);
    if (!tooth || !tooth->IsTooth() || tooth->IsAttachment())
        return touching;
    const bool lower = GeometryObjectTypes::IsLowerJawType(code);
    const Math::Matrix toothMatrix = tooth->GetModelMatrix();
    for (const Moveable* item : m_objects) {
        const auto* other = dynamic_cast<const GeometryObject*>(item);
        if (!other || other == tooth || !other->IsTooth() || other->IsAttachment()
            || GeometryObjectTypes::IsLowerJawType(other->GetType()) != lower)
            continue;
        // Each box is passed with its model matrix, so the teeth are compared where they currently
        // stand.
        if (tooth->GetBoundBox().Intersects(toothMatrix, other->GetBoundBox(), other->GetModelMatrix()))
            touching.push_back(other->GetType());
    }
    return touching;
}

} // namespace Zelk::Geometry
