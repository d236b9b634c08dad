#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Studies {

// Drops the entries of models that are gone and returns the entry kept for the model, or null.
template <class Pointer>
auto FindModelEntry(std::vector<std::pair<std::weak_ptr<Geometry::Geometry>, Pointer>>& entries,
    const Geometry::Geometry* model) -> decltype(entries.front().second.get())
{
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                      [](const auto& entry) { return entry.first.expired(); }),
        entries.end());
    for (const auto& entry : entries)
        if (entry.first.lock().get() == model)
            return entry.second.get();
    return nullptr;
}

} // namespace Zelk::Studies
