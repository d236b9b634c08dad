#pragma once

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"

#include <utility>

namespace Zelk::Geometry {

// The parameter block of a model being read from a file, filled field by field and handed back to
// the scene when the reader leaves, whichever way it leaves: what was read before a failure stays
// read. No setter's rule runs: no undo step, no notification. The one way to store a whole block;
// the study and lab model readers and the tests' fixtures use it.
class ParametersFill {
public:
    explicit ParametersFill(Geometry& model)
        : m_model(model)
        , m_block(ParametersOf(model).GetParameters())
    {
    }
    ~ParametersFill() { ParametersOf(m_model).RestoreParameters(std::move(m_block)); }
    ParametersFill(const ParametersFill&) = delete;
    ParametersFill& operator=(const ParametersFill&) = delete;

    GeometryParameters& Block() { return m_block; }

private:
    Geometry& m_model;
    GeometryParameters m_block;
};

} // namespace Zelk::Geometry
