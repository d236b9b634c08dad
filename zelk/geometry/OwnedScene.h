#pragma once

#include "zelk/geometry/SceneForward.h"

#include <memory>

namespace Zelk::Geometry {

// Deletes a scene that its holder knows only declared.
struct SceneDeleter {
    void operator()(Geometry* scene) const;
};

// A scene owned by code that reaches it through its parts only.
using OwnedScene = std::unique_ptr<Geometry, SceneDeleter>;

// A new scene of the study (none when null).
OwnedScene MakeScene(Studies::Study* study = nullptr);
// The same, shared, as a study holds its models.
std::shared_ptr<Geometry> MakeSharedScene(Studies::Study* study = nullptr);

} // namespace Zelk::Geometry
