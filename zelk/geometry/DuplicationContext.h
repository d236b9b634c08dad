#pragma once

#include <vector>

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Geometry {

class GeometryObject;
class Moveable;

// The scene's request to duplicate items, shared by objects and groups.
struct DuplicationContext {
    int groupId = -1; // given to each copy
    int nextGroupId = 0; // a duplicated group takes it and increments it
    int mirror = 0; // 1 mirrors the copied meshes in x
    History::HistorySet* set = nullptr; // receives the undo commands; null: none
    std::vector<GeometryObject*> createdObjects;
    std::vector<Moveable*> createdGroups;
};

} // namespace Zelk::Geometry
