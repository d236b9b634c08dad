#pragma once

#include "zelk/arches/ArchShape.h"

#include <memory>
#include <vector>

namespace Zelk::Arches {

// Every wire form of one jaw in every wire library the wire hub has filed, in library order and
// then in each library's own order. The counts are asked again before every element, as the hub
// answers them. Latin-1 names; a null name gives an empty one.
std::vector<std::unique_ptr<ArchShape>> LoadWireForms(bool upper);

} // namespace Zelk::Arches
