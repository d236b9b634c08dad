#pragma once

#include "zelk/components/tabframe/UserDialogs.h"

namespace Vexa {

// The window asks its questions through the one interface the tabs use too.
using UserDialogs = Zelk::Components::UserDialogs;

} // namespace Vexa
