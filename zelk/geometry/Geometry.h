#pragma once

#include "zelk/math/Matrix.h"

#include <vector>

namespace Zelk::Geometry {

class Moveable;

// The scene of one model. So far only what the movable items ask of it: the object and group lists,
// group membership and the mandible frames. The lists do not own their items yet.
class Geometry {
public:
    Geometry();
    ~Geometry();
    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;

    void AddObject(Moveable* object);
    void AddGroup(Moveable* group);
    void RemoveItem(Moveable* item);
    const std::vector<Moveable*>& GetObjects() const { return m_objects; }
    const std::vector<Moveable*>& GetGroups() const { return m_groups; }

    // The objects, then the groups, whose group id equals groupId, in list order.
    std::vector<Moveable*> GetGroupMembers(int groupId) const;

    // Transformation of the first mandible or mandible-gingiva object; identity when there is none.
    Math::Matrix GetMandibleMatrix() const;
    // Upper-left 3x3 of the first mandible-gingiva object's transformation, the rest identity.
    Math::Matrix GetMandibleGingivaRotation() const;

    // Called with 1 after an item's transform or pivot changed at the end of a drag.
    void OnObjectTransformChanged(int reason);

private:
    std::vector<Moveable*> m_objects;
    std::vector<Moveable*> m_groups;
};

} // namespace Zelk::Geometry
