/*
 * Runs the implant cutting, safety-zone and drill-guide jobs and brings their results into the
 * scene. Each function sets up a job, runs it with a progress label and reads the outcome straight
 * after Run. The two cutting functions first make sure that the object is listed, then hand the
 * new mesh to a shared helper that swaps it in and records the undo step. The guide is a new
 * object instead, so it is named, typed and adopted.
 */
#include "zelk/geometry/GeometryImplantJobs.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/GeometryJobCheckImplantsSafetyZones.h"
#include "zelk/geometry/GeometryJobCreateDrillGuide.h"
#include "zelk/geometry/GeometryJobCutObjectByInserts.h"
#include "zelk/geometry/HistoryCommandAddedItem.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/HistoryCommandReplacedObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <memory>

namespace Zelk::Geometry {

namespace {

bool IsListed(const Geometry& scene, const GeometryObject* object)
{
    const auto& objects = scene.GetObjects();
    return object && std::find(objects.begin(), objects.end(), object) != objects.end();
}

// Takes over the job's reference to result on every path, so the caller must not touch result
// afterwards. A null result changes nothing.
bool PutInPlace(Geometry& scene, GeometryObject* object, GeometryObject* result)
{
    if (!result)
        return false;
    auto set = std::make_unique<History::HistorySet>();
    set->AddCommand(new HistoryCommandReplacedObject(set.get(), &scene, object, result));
    const bool replaced = scene.ReplaceListedObject(object, result);
    // The job's reference; the list and the undo step hold their own.
    if (result->Release())
        delete result;
    // A refused swap leaves here with the set still owned by the unique_ptr, so no undo step
    // reaches the history and no listener is told.
    if (!replaced)
        return false;
    History::HistoryManager::Instance().AddHistorySet(set.release());
    scene.NotifyModified();
    scene.NotifyGeometryChanged();
    scene.NotifyComponentsChanged();
    scene.NotifyRepaint();
    return true;
}

} // namespace

bool CutObjectByImplants(Geometry& scene, GeometryObject* object, Utils::Progress* runner)
{
    if (!IsListed(scene, object))
        return false;
    GeometryJobCutObjectByImplants job(&scene);
    job.SetObject(object);
    job.Run(runner, L"Cutting holes in object...");
    // The result object is only taken when the job reports success; otherwise the && stops before
    // TakeResultObject and the scene is not touched.
    return job.GetResult() && PutInPlace(scene, object, job.TakeResultObject());
}

bool CutObjectByInserts(Geometry& scene, GeometryObject* object, bool subtract, bool inserts, Utils::Progress* runner)
{
    if (!IsListed(scene, object))
        return false;
    GeometryJobCutObjectByInserts job(&scene);
    job.SetParameters(object, subtract, inserts);
    // subtract outranks inserts: with both true the label speaks of cutting holes, and inserts
    // only picks the wording when parts are joined.
    const wchar_t* label = subtract ? L"Cutting holes in object..."
        : inserts                   ? L"Adding inserts to object..."
                                    : L"Adding abutments to object...";
    job.Run(runner, label);
    return job.GetResult() && PutInPlace(scene, object, job.TakeResultObject());
}

bool CheckImplantsSafetyZones(Geometry& scene, Utils::Progress* runner, std::wstring& first, std::wstring& second)
{
    GeometryJobCheckImplantsSafetyZones job(&scene);
    job.Run(runner, L"Checking safety zones...");
    first = job.GetFirstName();
    second = job.GetSecondName();
    return job.IsAllClear();
}

GeometryObject* CreateDrillGuide(Geometry& scene, bool withSleeves, bool flatBottom, Utils::Progress* runner, bool& problem)
{
    problem = false;
    const DrillGuideRegion& region = scene.GetParameters().additionalPoints;
    // Three plane points and three outline points make 6. With 5 the call ends here with problem
    // still false, which tells the caller that no sleeve step failed.
    if (region.points.size() < 6)
        return nullptr;
    GeometryJobCreateDrillGuide job(&scene);
    job.SetParameters(region, withSleeves, flatBottom);
    job.Run(runner, L"Creating drill guide...");
    problem = job.HasProblem();
    GeometryObject* guide = job.TakeGuide();
    // A guide whose sleeves could not be joined or cut lacks them or covers its holes: it is refused
    // and the region stays for another try.
    if (guide && problem) {
        Utils::Log("CreateDrillGuide a sleeve step failed; the guide is not added");
        if (guide->Release())
            delete guide;
        guide = nullptr;
    }
    if (!guide)
        return nullptr;
    guide->SetNameValue(L"Drill guide");
    guide->SetType(static_cast<unsigned>(scene.GetNewDrillGuideType()));
    guide->CalculateLocalAxes();
    scene.AdoptObject(guide);
    // One undo step takes the guide away and brings the region's tool back.
    ParameterChange change(scene, nullptr, kEdit);
    // The command joins the set of the open change, which stays in scope past SwitchPickTool, so
    // the guide and the tool switch belong to the same step.
    change.Set()->AddCommand(
        new HistoryCommandAddedItem(change.Set(), &scene, guide, HistoryCommandAddedItem::Objects));
    scene.SwitchPickTool(PickTool::None);
    scene.SortGeometryObjectsByType();
    return guide;
}

} // namespace Zelk::Geometry
