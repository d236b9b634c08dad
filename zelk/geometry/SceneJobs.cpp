/*
 * Starts the scene's long calculations from the GUI side and tells the observers when they are
 * done. The cutting and wafer launchers share RunJob and then read the job result from the scene,
 * while the two maps are handed to GeometryContactColouring.
 */
#include "zelk/geometry/SceneJobs.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryContactColouring.h"
#include "zelk/utils/Progress.h"

#include <QCoreApplication>

namespace Zelk::Geometry {

namespace {

// The kind must be set before the start because the job picks its calculation by it. A null
// message keeps the text already set on the scene.
void RunJob(Geometry& scene, int kind, const char* message)
{
    scene.SetJobKind(kind);
    if (message)
        scene.SetMessage(QCoreApplication::translate("Geometry", message).toStdWString());
    if (Utils::Progress* runner = scene.GetProgress())
        runner->RunJob(&scene);
    else
        scene.DoThreadJob();
}

} // namespace

bool CutObjects(Geometry& scene)
{
    RunJob(scene, Geometry::JobCutObjects, QT_TRANSLATE_NOOP("Geometry", "Cutting objects..."));
    scene.NotifyModified();
    scene.NotifyGeometryChanged();
    scene.NotifyComponentsChanged();
    return scene.GetJobResult();
}

bool CreateWafer(Geometry& scene, bool first, bool second, bool third, const std::wstring& name)
{
    (void)first, (void)second, (void)third, (void)name; // the wafer job does not read them
    // Checked before RunJob, so a refused call leaves the job kind and the last result untouched.
    if (scene.GetParameters().planePoints.size() < 3)
        return false;
    RunJob(scene, Geometry::JobWafer, nullptr);
    scene.NotifyRepaint();
    scene.NotifyComponentsChanged();
    return scene.GetJobResult();
}

void CalculateOcclusionMap(Geometry& scene) { GeometryContactColouring::CalculateOcclusion(scene); }

void CalculateCollisionMap(Geometry& scene) { GeometryContactColouring::CalculateCollisions(scene); }

} // namespace Zelk::Geometry
