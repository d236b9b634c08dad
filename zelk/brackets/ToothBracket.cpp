#include "zelk/brackets/ToothBracket.h"

namespace Zelk::Brackets {

ToothBracket::ToothBracket(Geometry::Geometry* model, int toothIndex, int torqueIndex)
    : m_model(model)
    , m_toothIndex(toothIndex)
{
    m_settings.type = toothIndex;
    m_settings.tork = torqueIndex;
}

} // namespace Zelk::Brackets
