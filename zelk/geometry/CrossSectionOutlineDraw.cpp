#include "zelk/geometry/CrossSectionOutline.h"

#include "zelk/studies/Study.h"

// Apart from the rest of the class, so users of Collect need not link the study.
namespace Zelk::Geometry {

void CrossSectionOutline::Draw() const
{
    if (!m_study)
        return;
    if (const Geometry* scene = m_study->GetCurrentGeometry())
        Paint(Collect(*scene));
}

} // namespace Zelk::Geometry
