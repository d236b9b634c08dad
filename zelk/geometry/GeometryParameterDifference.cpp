/*
 * Compares two parameter blocks field by field and gathers the notifications named by the rules of
 * the fields that differ. NotificationsOfDifference expands the field table, so a new row is
 * compared without a change here as long as a Same overload or operator== fits its type. The Same
 * overloads call one another down through maps, vectors and arrays.
 */
#include "zelk/geometry/GeometryParameterDifference.h"

#include "zelk/geometry/GeometryParameterRule.h"
#include "zelk/geometry/SetupDistances.h"
#include "zelk/geometry/ToothDistanceTable.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace Zelk::Geometry {

namespace {

// Declared first: each compares its parts through the others.
template <class T> bool Same(const T& a, const T& b);
template <class K, class V> bool Same(const std::map<K, V>& a, const std::map<K, V>& b);
template <class V> bool Same(const std::vector<V>& a, const std::vector<V>& b);

bool Same(const ToothDistances& a, const ToothDistances& b) { return a.id == b.id && a.values == b.values; }

bool Same(const SetupDistances::Entry& a, const SetupDistances::Entry& b)
{
    return a.value == b.value && a.first == b.first && a.second == b.second;
}

bool Same(const ToothDistanceTable::Distance& a, const ToothDistanceTable::Distance& b)
{
    return a.midpoint == b.midpoint && a.distance == b.distance;
}

// An overload for an element type has to be declared above this template: the call in the lambda
// does not find later ones, because argument-dependent lookup does not reach into an unnamed
// namespace.
template <class Range> bool SameRange(const Range& a, const Range& b)
{
    // With both ends given, ranges of different length are unequal and neither is read past its
    // end.
    return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b),
        [](const auto& x, const auto& y) { return Same(x, y); });
}

template <class K, class V> bool Same(const std::map<K, V>& a, const std::map<K, V>& b)
{
    // Maps iterate in key order, so equal maps hold equal pairs at each position.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](const auto& x, const auto& y) { return x.first == y.first && Same(x.second, y.second); });
}

template <class V> bool Same(const std::vector<V>& a, const std::vector<V>& b) { return SameRange(a, b); }

bool Same(const SetupDistances& a, const SetupDistances& b)
{
    // A differing version settles the answer before the containers are walked.
    return a.version == b.version && Same(a.entries, b.entries) && Same(a.penetrations, b.penetrations)
        && Same(a.distances, b.distances) && Same(a.initialRows, b.initialRows) && Same(a.finalRows, b.finalRows);
}

bool Same(const ToothDistanceTable& a, const ToothDistanceTable& b)
{
    return Same(a.distances, b.distances) && a.pairIndex == b.pairIndex && a.secondPairIndex == b.secondPairIndex
        && Same(a.rows, b.rows) && a.contactPoints == b.contactPoints;
}

// A member added to ArticulatorState has to be added here too, or a change of it alone reads as
// equal and notifies nobody.
bool Same(const ArticulatorState& a, const ArticulatorState& b)
{
    return a.rightCondylePoint == b.rightCondylePoint && a.leftCondylePoint == b.leftCondylePoint
        && a.incisalPoint == b.incisalPoint && a.handlesHidden == b.handlesHidden
        && a.openingAngle == b.openingAngle && a.leftCondyleRotationAngle == b.leftCondyleRotationAngle
        && a.rightCondyleRotationAngle == b.rightCondyleRotationAngle
        && a.leftCondyleEminenceAngle == b.leftCondyleEminenceAngle
        && a.rightCondyleEminenceAngle == b.rightCondyleEminenceAngle
        && a.condylesProtrusion == b.condylesProtrusion && a.rotateAround == b.rotateAround
        && a.jawMotionSample == b.jawMotionSample && a.jawMotionIndex == b.jawMotionIndex;
}

template <class T> bool Same(const T& a, const T& b)
{
    // On built-in arrays == would compare addresses, not elements.
    if constexpr (std::is_array_v<T>)
        return SameRange(a, b);
    else
        return a == b;
}

} // namespace

// Rule bits are gathered first and the undo and compare bits masked off at the end. If only
// waferHeightA differs, 33 (kUndo | kNotifyGeometry) becomes 32; if only alignerIndexPairs
// differs, the result is 0.
unsigned NotificationsOfDifference(const GeometryParameters& a, const GeometryParameters& b)
{
    unsigned marks = 0;
// The comparison is exact: kPlacementTolerance plays no part, so even a tiny shift of
// xrayPlacement counts.
#define ZELK_PARAMETER_DIFFERENCE(Type, name, setter, rule, ...) \
    if (!Same(a.name, b.name)) \
        marks |= (rule);
// Rows of this kind have no setter, so an empty argument takes its place.
#define ZELK_PARAMETER_OWNED_DIFFERENCE(Type, name, rule, ...) ZELK_PARAMETER_DIFFERENCE(Type, name, , rule)
    ZELK_GEOMETRY_PARAMETERS(ZELK_PARAMETER_DIFFERENCE, ZELK_PARAMETER_DIFFERENCE, ZELK_PARAMETER_OWNED_DIFFERENCE)
#undef ZELK_PARAMETER_OWNED_DIFFERENCE
#undef ZELK_PARAMETER_DIFFERENCE
    return marks & kNotifyAll;
}

} // namespace Zelk::Geometry
