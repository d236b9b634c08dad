/*
 * Fills in the jaws' arch curves on demand: a curve that already has points is left as it is, so a
 * repeated call changes nothing.
 */
#include "zelk/geometry/ArchCurvesBuild.h"

#include "zelk/arches/ArchCurve.h"
#include "zelk/geometry/SceneArches.h"
#include "zelk/geometry/SceneDisplay.h"

namespace Zelk::Geometry {

void BuildArchCurves(Geometry& scene)
{
    if (!DisplayOf(scene).AreCurvesDrawn())
        return;
    for (Arches::ArchCurve* curve :
        { ArchesOf(scene).GetUpperArchCurve(), ArchesOf(scene).GetLowerArchCurve() })
        if (curve && curve->Points.empty())
            curve->BuildCurve(true);
}

} // namespace Zelk::Geometry
