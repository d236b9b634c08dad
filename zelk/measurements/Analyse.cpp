#include "zelk/measurements/Analyse.h"

namespace Zelk::Measurements {

Analyse::~Analyse() = default;

} // namespace Zelk::Measurements
