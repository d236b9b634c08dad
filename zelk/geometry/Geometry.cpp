#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/Moveable.h"
#include "zelk/geometry/Renderable.h"

#include <algorithm>

namespace Zelk::Geometry {

namespace {

// Objects carry their type code through their Renderable side.
int TypeOf(const Moveable* item)
{
    const auto* renderable = dynamic_cast<const Renderable*>(item);
    return renderable ? renderable->GetType() : GeometryObjectTypes::GetNoneType();
}

} // namespace

Geometry::Geometry() = default;

Geometry::~Geometry() = default;

void Geometry::AddObject(Moveable* object)
{
    m_objects.push_back(object);
}

void Geometry::AddGroup(Moveable* group)
{
    m_groups.push_back(group);
}

void Geometry::RemoveItem(Moveable* item)
{
    m_objects.erase(std::remove(m_objects.begin(), m_objects.end(), item), m_objects.end());
    m_groups.erase(std::remove(m_groups.begin(), m_groups.end(), item), m_groups.end());
}

std::vector<Moveable*> Geometry::GetGroupMembers(int groupId) const
{
    std::vector<Moveable*> members;
    for (Moveable* object : m_objects)
        if (object->GetGroupId() == groupId)
            members.push_back(object);
    for (Moveable* group : m_groups)
        if (group->GetGroupId() == groupId)
            members.push_back(group);
    return members;
}

Math::Matrix Geometry::GetMandibleMatrix() const
{
    for (const Moveable* object : m_objects) {
        const int type = TypeOf(object);
        if (GeometryObjectTypes::IsMandibleGingivaType(type) || GeometryObjectTypes::IsMandibleType(type))
            return object->GetMatrix();
    }
    return Math::Matrix();
}

Math::Matrix Geometry::GetMandibleGingivaRotation() const
{
    for (const Moveable* object : m_objects) {
        if (!GeometryObjectTypes::IsMandibleGingivaType(TypeOf(object)))
            continue;
        const Math::Matrix m = object->GetMatrix();
        Math::Matrix rotation;
        for (int column = 0; column < 3; ++column)
            for (int row = 0; row < 3; ++row)
                rotation[4 * column + row] = m[4 * column + row];
        return rotation;
    }
    return Math::Matrix();
}

void Geometry::OnObjectTransformChanged(int) { }

} // namespace Zelk::Geometry
