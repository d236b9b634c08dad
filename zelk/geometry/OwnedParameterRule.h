#pragma once

#include "zelk/geometry/GeometryParameterRule.h"
#include "zelk/geometry/GeometryParameters.h"

namespace Zelk::Geometry {

// The rule of each field that only the scene's own operations write (the O rows of the field
// table), by the field's member: what the scene's Store applies.
template <auto Field>
struct OwnedParameterRule;

#define ZELK_PARAMETER_NOT_OWNED(...)
#define ZELK_PARAMETER_OWNED_RULE(Type, name, rule, ...)                                                     \
    template <>                                                                                              \
    struct OwnedParameterRule<&GeometryParameters::name> {                                                   \
        static constexpr unsigned kRule = rule;                                                              \
    };
ZELK_GEOMETRY_PARAMETERS(ZELK_PARAMETER_NOT_OWNED, ZELK_PARAMETER_NOT_OWNED, ZELK_PARAMETER_OWNED_RULE)
#undef ZELK_PARAMETER_OWNED_RULE
#undef ZELK_PARAMETER_NOT_OWNED

} // namespace Zelk::Geometry
