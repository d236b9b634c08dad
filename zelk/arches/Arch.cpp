#include "zelk/arches/Arch.h"

namespace Zelk::Arches {

Arch::Arch(ArchScene* scene) : m_scene(scene) {}

Arch::~Arch() = default;

} // namespace Zelk::Arches
