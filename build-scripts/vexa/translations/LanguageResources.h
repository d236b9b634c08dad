#pragma once

namespace Vexa {

// Puts the program's translations and Qt's own under ":/language/", where the start-up and the
// language switch load them. Safe to call more than once.
void RegisterLanguageResources();

} // namespace Vexa
