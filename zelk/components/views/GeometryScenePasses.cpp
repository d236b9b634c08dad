/*
 * Turns a pass value and one shared argument block into an operation on the scene. A single switch
 * picks the scene interface that holds the operation and hands on just the argument fields that
 * pass reads, so first, second and third mean something different from pass to pass. Nothing is
 * kept here between calls, so the order of the passes is up to the caller.
 */
#include "zelk/components/views/GeometryScenePasses.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/Grid.h"
#include "zelk/geometry/SceneDisplay.h"

namespace Zelk::Components {

// Only the Cephalometry pass reads study, and it is handed on as it came, null included.
void GeometryScenePasses::Paint(Geometry::Geometry& scene, Studies::Study* study, ScenePass pass,
    const ScenePassArguments& arguments)
{
    // Without a default label, a value that matches no case falls through the switch and leaves
    // the scene untouched.
    switch (pass) {
    // This case and the next call setters instead of painting, so what they set stays in the scene
    // after the call.
    case ScenePass::JawsVisibility:
        ArchesOf(scene).SetJawsVisibility(arguments.first, arguments.second);
        break;
    case ScenePass::SuperimpositionView:
        ItemsOf(scene).SetSuperimpositionView(arguments.first);
        break;
    case ScenePass::Implants:
        AppliancesOf(scene).PaintImplants(arguments.alpha);
        break;
    case ScenePass::Measurements:
        MeasuringOf(scene).PaintMeasurements();
        break;
    case ScenePass::Analysis:
        MeasuringOf(scene).PaintAnalysis();
        break;
    case ScenePass::CurveValues:
        DisplayOf(scene).PaintCurveValues();
        break;
    case ScenePass::XRayPictures:
        RecordsOf(scene).PaintXRayPictures();
        break;
    case ScenePass::PicturePlanes:
        Geometry::PaintPicturePlanes(scene);
        break;
    case ScenePass::ToothContourPoints:
        DisplayOf(scene).PaintToothContourPoints();
        break;
    case ScenePass::SelectedContourAxis:
        AppliancesOf(scene).PaintSelectedContourAxis();
        break;
    case ScenePass::ToothContours:
        DisplayOf(scene).PaintToothContours();
        break;
    case ScenePass::RootAxis:
        AppliancesOf(scene).PaintRootAxis();
        break;
    case ScenePass::Cephalometry:
        RecordsOf(scene).PaintCephalometry(study, arguments.first, arguments.second);
        break;
    case ScenePass::Objects:
        // The one pass that takes a range of types; third is the same field the Manipulator pass
        // reads.
        DisplayOf(scene).PaintObjects(arguments.firstType, arguments.lastType, arguments.third);
        break;
    case ScenePass::CuttingPolygon:
        DisplayOf(scene).PaintCuttingPolygon();
        break;
    case ScenePass::Grid:
        // A scene may have no grid, and the pass then does nothing.
        if (const Geometry::Grid* grid = RecordsOf(scene).GetGrid())
            grid->Paint();
        break;
    case ScenePass::Manipulator:
        DisplayOf(scene).PaintManipulator(arguments.first, arguments.second, arguments.third);
        break;
    case ScenePass::SuperimpositionReferencePoints:
        DisplayOf(scene).PaintSuperimpositionReferencePoints();
        break;
    case ScenePass::SuperimpositionModelPoints:
        DisplayOf(scene).PaintSuperimpositionModelPoints();
        break;
    case ScenePass::Articulator:
        ItemsOf(scene).PaintArticulator();
        break;
    case ScenePass::CoordinateSystemPoints:
        DisplayOf(scene).PaintCoordinateSystemPoints();
        break;
    case ScenePass::OcclusionHistogram:
        DisplayOf(scene).PaintOcclusionHistogram(arguments.x, arguments.y);
        break;
    case ScenePass::RegionNotes:
        RecordsOf(scene).PaintRegionNotes(arguments.x, arguments.y);
        break;
    }
}

} // namespace Zelk::Components
