#include "zelk/geometry/ArchCurvesBuild.h"

#include "zelk/arches/ArchCurve.h"
#include "zelk/geometry/SceneAccess.h"

namespace Zelk::Geometry {

void BuildArchCurves(Geometry& scene)
{
    if (!Scene::AreCurvesDrawn(scene))
        return;
    for (Arches::ArchCurve* curve : { Scene::GetUpperArchCurve(scene), Scene::GetLowerArchCurve(scene) })
        if (curve && curve->Points.empty())
            curve->BuildCurve(true);
}

} // namespace Zelk::Geometry
