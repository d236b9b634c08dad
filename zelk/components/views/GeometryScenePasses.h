#pragma once

#include "zelk/components/views/ScenePasses.h"

namespace Zelk::Components {

// Calls the scene's operation of each pass.
class GeometryScenePasses : public ScenePasses {
public:
    void Paint(Geometry::Geometry& scene, Studies::Study* study, ScenePass pass,
        const ScenePassArguments& arguments) override;
};

} // namespace Zelk::Components
