/*
 * Empties the scene, moves the lower jaw model by one step, puts display colours back and tells
 * whether a stage moves a lower tooth. The methods share no state beyond the scene's own lists:
 * m_objects and m_groups hold Moveable pointers, so each loop casts an item to the type it needs
 * and passes over anything else. Colour writes are skipped where the colour is already right.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/ForceCalculations.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Vector.h"

#include <map>

namespace Zelk::Geometry {

void Geometry::Clear()
{
    ClearBrackets();
    ClearMotions();
    ClearMeasurementRecords();
    if (ForceCalculations* calculations = FindForceCalculations(this))
        calculations->Clear();
    // The objects' reference counts decide: undo steps may still hold some of them.
    ReleaseOwnedItems();
    ClearPatientRecords();
}

void Geometry::MoveUpToFirstContact()
{
    // The contact test comes before the step, so the step itself may bring the jaws together; the
    // next call then finds the contact and leaves the jaw where it is.
    GeometryObject* upper = GetGeometryObjectOfType(0);
    GeometryObject* lower = GetGeometryObjectOfType(0x10000);
    if (!upper || !lower || IsCollisionBetween(upper, lower))
        return;
    // One step per call, undoable like any other move of the jaw.
    lower->MoveInLocalSpace(Math::Vector(1.0f, 0.0f, 0.0f), nullptr, false);
    NotifyModified();
}

void Geometry::RestoreColors()
{
    // The second colour is the base colour the contact colouring paints over.
    for (Moveable* item : m_objects) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object || object->IsAttachment() || !GeometryObjectTypes::IsToothType(object->GetType()))
            continue;
        const GeometryObjectParameters& p = object->GetObjectParameters();
        if (p.color.GetRGB() != p.secondColor.GetRGB())
            object->SetColor(p.secondColor);
    }
    for (Moveable* item : m_groups) {
        auto* group = dynamic_cast<GeometryGroup*>(item);
        if (group && group->GetGroupParameters().color.GetRGB() != group->GetGroupParameters().baseColor.GetRGB())
            group->SetColor(group->GetGroupParameters().baseColor);
    }
}

bool Geometry::HasLowerToothMovementAtStage(const int& stage) const
{
    constexpr float kEpsilon = Math::kEpsilonF;
    if (stage < 0)
        return false;
    // A stage without an entry in the map reads as 0, which means no movement.
    const auto at = [stage](const std::map<int, float>& values) {
        const auto found = values.find(stage);
        return found == values.end() ? 0.0f : found->second;
    };
    for (const Moveable* item : m_objects) {
        const auto* object = dynamic_cast<const GeometryObject*>(item);
        if (!object || object->IsAttachment() || !GeometryObjectTypes::IsToothType(object->GetType())
            || !GeometryObjectTypes::IsLowerJawType(object->GetType()))
            continue;
        const MoveableParameters& p = object->GetMoveableParameters();
        if (static_cast<std::size_t>(stage) >= p.alignerValuesA.size())
            continue;
        // Either table is enough on its own, but only a positive value above the tolerance counts;
        // a negative one does not.
        if (at(p.alignerValuesA) > kEpsilon || at(p.alignerValuesB) > kEpsilon)
            return true;
    }
    return false;
}

} // namespace Zelk::Geometry
