#pragma once

#include "zelk/geometry/ArticulatorState.h"
#include "zelk/geometry/DrillGuideRegion.h"
#include "zelk/geometry/GeometryParameterFields.h"
#include "zelk/geometry/SceneModes.h"
#include "zelk/geometry/SetupDistances.h"
#include "zelk/geometry/ToothDistanceTable.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zelk::Arches {
class Arch;
}
namespace Zelk::Math {
class ClipPlane;
}
namespace Zelk::Measurements {
class Analyse;
class CustomPlane;
class Measurement;
} // namespace Zelk::Measurements

namespace Zelk::Geometry {

// The interaction and display state of a scene that undo restores as one piece. Every undoable
// scene setter records a complete copy of the block before it changes a field, and undo and redo
// exchange that copy with the live block. A plain value: copies share the records behind the
// pointers and the plane lists, never clone them, and deleting a copy frees none of them. The
// fields, their initial values and the rule of a change are the table in GeometryParameterFields.h.
class GeometryParameters {
public:
    // Ids of the tooth measurements, upper and lower ids interleaved by group; see
    // GeometryMeasurements for the jaw of an id.
    enum eTOOTH_MEASUREMENT : std::uint32_t {
        TOOTH_MEASUREMENT_FIRST = 0,
        TOOTH_MEASUREMENT_LAST = 75,
        TOOTH_MEASUREMENT_COUNT = 76,
        TOOTH_MEASUREMENT_NONE = 99999,
    };

    static constexpr int kNoTooth = 99999;
    static constexpr int kNoObjectType = -1;
    static constexpr int kNoGroup = -1;
    static constexpr std::uint8_t kNoNote = 0xFF;

    // A reference point of the superimposition, in scene coordinates.
    struct SuperimpositionTarget {
        Math::Point point;
        std::int32_t value = 0;

        bool operator==(const SuperimpositionTarget& o) const { return point == o.point && value == o.value; }
    };

    // Drill-guide dimensions and the X-ray placements closer than this count as unchanged.
    static constexpr float kPlacementTolerance = 0.001f;

    // Field types the table cannot spell in one macro argument.
    using Float3 = float[3];
    using Float4 = float[4];
    using Int4 = int[4];
    using Bool2 = bool[2];
    using Bool6 = bool[6];
    using Point8 = Math::Point[8];
    using CuttingPlanes = std::vector<std::shared_ptr<const Measurements::CustomPlane>>;
    using ClipPlanes = std::vector<std::shared_ptr<const Math::ClipPlane>>;
    using StageNames = std::map<std::int32_t, std::wstring>;
    using StagePairs = std::vector<std::pair<int, int>>;

#define ZELK_PARAMETER_FIELD(Type, name, setter, rule, ...) Type name __VA_ARGS__;
#define ZELK_PARAMETER_OWNED(Type, name, rule, ...) Type name __VA_ARGS__;
    ZELK_GEOMETRY_PARAMETERS(ZELK_PARAMETER_FIELD, ZELK_PARAMETER_FIELD, ZELK_PARAMETER_OWNED)
#undef ZELK_PARAMETER_OWNED
#undef ZELK_PARAMETER_FIELD
};

} // namespace Zelk::Geometry
