#pragma once

#include <string>

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Geometry {

class GeometryObject;

// The object becomes the jaw or tooth of the code, under the name: both recorded into set (one step
// of its own when null). The caller makes sure no other object holds the code.
void AssignAs(GeometryObject& object, const std::wstring& name, int code, History::HistorySet* set);

} // namespace Zelk::Geometry
