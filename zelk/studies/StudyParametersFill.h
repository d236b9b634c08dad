#pragma once

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"

#include <utility>

namespace Zelk::Studies {

// The parameter block of the model being read, filled field by field and handed back to the scene
// when the reader leaves, whichever way it leaves: what was read before a failure stays read.
class ParametersFill {
public:
    explicit ParametersFill(Geometry::Geometry& model)
        : m_model(model)
        , m_block(ParametersOf(model).GetParameters())
    {
    }
    ~ParametersFill() { ParametersOf(m_model).RestoreParameters(std::move(m_block)); }
    ParametersFill(const ParametersFill&) = delete;
    ParametersFill& operator=(const ParametersFill&) = delete;

    Geometry::GeometryParameters& Block() { return m_block; }

private:
    Geometry::Geometry& m_model;
    Geometry::GeometryParameters m_block;
};

} // namespace Zelk::Studies
