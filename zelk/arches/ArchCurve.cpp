#include "zelk/arches/ArchCurve.h"

namespace Zelk::Arches {

ArchCurve::ArchCurve(ArchScene* scene, std::int32_t firstSideStart, std::int32_t secondSideStart)
    : Upper(firstSideStart == 8), ToothTable(firstSideStart, secondSideStart), FirstSideStart(firstSideStart),
      SecondSideStart(secondSideStart), m_scene(scene)
{
}

} // namespace Zelk::Arches
