/*
 * Finds a stored model's object by type code, passing over empty entries.
 */
#include "zelk/studies/StoredModel.h"

#include "zelk/studies/StoredObject.h"

namespace Zelk::Studies {

StoredModel::StoredModel() = default;

// Defined here because deleting the objects needs the complete StoredObject, which the header only
// forward-declares.
StoredModel::~StoredModel() = default;

StoredObject* StoredModel::GetObjectOfType(int type) const
{
    for (const auto& object : objects)
        if (object && object->type == type)
            return object.get();
    return nullptr;
}

} // namespace Zelk::Studies
