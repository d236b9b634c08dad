#pragma once

#include "zelk/geometry/GeometryObject.h"

namespace Zelk::Studies {

// Cuts are not stored: a piece is written as the uncut object it was cut from, and every record
// that names an object by type code names that one, so the reader finds it after the load.
inline const Geometry::GeometryObject& GetStoredObject(const Geometry::GeometryObject& object)
{
    return object.GetCutOriginal() ? *object.GetCutOriginal() : object;
}

// Null for list items that are no mesh object.
inline const Geometry::GeometryObject* GetStoredObject(const Geometry::Moveable* item)
{
    const auto* object = dynamic_cast<const Geometry::GeometryObject*>(item);
    return object ? &GetStoredObject(*object) : nullptr;
}

// Records kept by type code beside the scene: the listed piece's own entry (the one the scene edits),
// else its source's.
template <typename Map>
typename Map::const_iterator FindStoredRecord(const Map& records, const Geometry::GeometryObject& listed)
{
    auto found = records.find(listed.GetType());
    if (found == records.end())
        found = records.find(GetStoredObject(listed).GetType());
    return found;
}

} // namespace Zelk::Studies
