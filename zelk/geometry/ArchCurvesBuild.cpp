#include "zelk/geometry/ArchCurvesBuild.h"

#include "zelk/arches/ArchCurve.h"
#include "zelk/geometry/Geometry.h"

namespace Zelk::Geometry {

void BuildArchCurves(Geometry& scene)
{
    if (!scene.AreCurvesDrawn())
        return;
    for (Arches::ArchCurve* curve : { scene.GetUpperArchCurve(), scene.GetLowerArchCurve() })
        if (curve && curve->Points.empty())
            curve->BuildCurve(true);
}

} // namespace Zelk::Geometry
