#include "zelk/brackets/Motion.h"

namespace Zelk::Brackets {

Motion::Motion(Geometry::Geometry* model, int toothIndex, int variant)
    : m_model(model)
    , m_toothIndex(toothIndex)
{
    m_settings.library = 0;
    m_settings.type = toothIndex;
    m_settings.tork = variant;
}

bool Motion::IsFirstMolarIndex(int toothIndex)
{
    return toothIndex == 5 || toothIndex == 13 || toothIndex == 21 || toothIndex == 29;
}

} // namespace Zelk::Brackets
