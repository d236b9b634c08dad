#pragma once

#include "zelk/arches/ArchParameters.h"

namespace Zelk::Arches {

class ArchScene;

// Base of the two wire arches of a scene. Holds the block of undoable settings and the owning
// scene; the jaw classes add shapes, drawing and editing.
class Arch {
public:
    // The scene is not owned and may be null.
    explicit Arch(ArchScene* scene);
    virtual ~Arch();

    Arch(const Arch&) = delete;
    Arch& operator=(const Arch&) = delete;

    ArchScene* GetScene() const { return m_scene; }

    ArchParameters Parameters;

private:
    ArchScene* m_scene;
};

} // namespace Zelk::Arches
