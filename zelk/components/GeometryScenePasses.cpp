/*
 * Dispatches one scene pass per call: Paint maps the pass value to a single operation on the given
 * scene and unpacks the arguments that operation needs. The class keeps no state here, so the
 * sequence of passes is entirely the caller's. The argument structure is shared by all passes, and
 * a field such as first has a different meaning from one pass to the next. Passes that take no
 * arguments ignore it.
 */
#include "zelk/components/GeometryScenePasses.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/Grid.h"
#include "zelk/geometry/SceneDisplay.h"

namespace Zelk::Components {

void GeometryScenePasses::Paint(Geometry::Geometry& scene, Studies::Study* study, ScenePass pass,
    const ScenePassArguments& arguments)
{
    // There is no default branch: a value outside the listed passes does nothing, and compilers
    // that check enum switches can point out a newly added pass that has no case.
    switch (pass) {
    // This pass and SuperimpositionView set scene state instead of painting, so a caller that
    // wants them to influence a painting pass must issue them before it.
    case ScenePass::JawsVisibility:
        scene.SetJawsVisibility(arguments.first, arguments.second);
        break;
    case ScenePass::SuperimpositionView:
        scene.SetSuperimpositionView(arguments.first);
        break;
    case ScenePass::Implants:
        scene.PaintImplants(arguments.alpha);
        break;
    case ScenePass::Measurements:
        scene.PaintMeasurements();
        break;
    case ScenePass::Analysis:
        scene.PaintAnalysis();
        break;
    case ScenePass::CurveValues:
        scene.PaintCurveValues();
        break;
    case ScenePass::XRayPictures:
        scene.PaintXRayPictures();
        break;
    case ScenePass::PicturePlanes:
        Geometry::PaintPicturePlanes(scene);
        break;
    case ScenePass::ToothContourPoints:
        scene.PaintToothContourPoints();
        break;
    case ScenePass::SelectedContourAxis:
        scene.PaintSelectedContourAxis();
        break;
    case ScenePass::ToothContours:
        scene.PaintToothContours();
        break;
    case ScenePass::RootAxis:
        scene.PaintRootAxis();
        break;
    case ScenePass::Cephalometry:
        // The only pass that uses study; the others work from the scene alone.
        scene.PaintCephalometry(study, arguments.first, arguments.second);
        break;
    case ScenePass::Objects:
        scene.PaintObjects(arguments.firstType, arguments.lastType, arguments.third);
        break;
    case ScenePass::CuttingPolygon:
        scene.PaintCuttingPolygon();
        break;
    case ScenePass::Grid:
        // The grid is optional: without one the pass paints nothing.
        if (const Geometry::Grid* grid = scene.GetGrid())
            grid->Paint();
        break;
    case ScenePass::Manipulator:
        scene.PaintManipulator(arguments.first, arguments.second, arguments.third);
        break;
    case ScenePass::SuperimpositionReferencePoints:
        scene.PaintSuperimpositionReferencePoints();
        break;
    case ScenePass::SuperimpositionModelPoints:
        scene.PaintSuperimpositionModelPoints();
        break;
    case ScenePass::Articulator:
        scene.PaintArticulator();
        break;
    case ScenePass::CoordinateSystemPoints:
        scene.PaintCoordinateSystemPoints();
        break;
    case ScenePass::OcclusionHistogram:
        scene.PaintOcclusionHistogram(arguments.x, arguments.y);
        break;
    case ScenePass::RegionNotes:
        scene.PaintRegionNotes(arguments.x, arguments.y);
        break;
    }
}

} // namespace Zelk::Components
