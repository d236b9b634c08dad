#pragma once

#include <map>
#include <utility>

namespace Zelk::Geometry {

// One table of values between pairs of objects, keyed by (smaller type code, larger type code),
// such as the penetration depths of one set-up stage.
class ToothDistances {
public:
    explicit ToothDistances(int tableId = 0)
        : id(tableId)
    {
    }

    int id;
    std::map<std::pair<int, int>, float> values;
};

} // namespace Zelk::Geometry
