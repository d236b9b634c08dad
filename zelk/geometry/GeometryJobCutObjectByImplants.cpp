/*
 * Applies one implant after another to a mesh: Execute turns each visible implant's layer into a
 * tool object and feeds it, with the result of the step before, to a GeometryJobBoolean. The
 * layer, the operation and the log name come from virtual calls, so a derived job changes them
 * without repeating the loop. SetObject has to come before the run. The last result waits in
 * m_resultObject until TakeResultObject hands it over, or until the next run or the destructor
 * releases it.
 */
#include "zelk/geometry/GeometryJobCutObjectByImplants.h"

#include "zelk/geometry/GeometryJobBoolean.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/ImplantLayerObject.h"
#include "zelk/geometry/SceneImplant.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/Progress.h"
#include "zelk/utils/ProgressValueGuard.h"

#include <memory>
#include <new>

namespace Zelk::Geometry {

namespace {

// 2^-23: the parts and the object are single-precision meshes.
constexpr double kTolerance = Math::kEpsilonF;

} // namespace

GeometryJobCutObjectByImplants::~GeometryJobCutObjectByImplants()
{
    ReleaseGeometryObject(m_resultObject);
}

GeometryObject* GeometryJobCutObjectByImplants::TakeResultObject()
{
    GeometryObject* result = m_resultObject;
    m_resultObject = nullptr;
    return result;
}

int GeometryJobCutObjectByImplants::GetOperation() const
{
    return GeometryJobBoolean::Difference;
}

GeometryObject* GeometryJobCutObjectByImplants::BuildToolObject(
    const std::vector<Math::Point>& layer, const Math::Matrix& matrix)
{
    return CreateImplantLayerObject(nullptr, layer, matrix);
}

bool GeometryJobCutObjectByImplants::Execute()
{
    ReleaseGeometryObject(m_resultObject);
    m_resultObject = nullptr;
    m_applied = 0;
    Geometry* scene = GetScene();
    if (!scene || !m_sourceObject)
        return false;
    const std::vector<Moveable*>& implants = ItemsOf(*scene).GetImplants();
    int visible = 0;
    for (const Moveable* implant : implants)
        visible += implant->IsVisible() ? 1 : 0;
    // The range counts visible implants, but a step is made only after a part is applied: with
    // four visible implants, one of them without the layer, three steps are made.
    const auto guard = StartProgress(visible);

    // The source is only read: the first cut starts from it, each later one from the last result.
    GeometryObject* current = m_sourceObject;
    // Releases an intermediate result but never the source, which this job does not own. With
    // three implants the chain is source, r1, r2, r3: r1 and r2 are released here and r3 is kept.
    const auto dropCurrent = [&current, this]() {
        if (current != m_sourceObject)
            ReleaseGeometryObject(current);
        current = nullptr;
    };
    for (std::size_t i = 0; i < implants.size(); ++i) {
        const SceneImplant* implant = ItemsOf(*scene).GetSceneImplant(static_cast<int>(i));
        if (!implant || !implants[i]->IsVisible())
            continue;
        std::vector<Math::Point> layer;
        // An implant without the layer is passed over; only a part that exists and cannot be
        // applied fails the job.
        if (!implant->GetLayerTriangles(GetLayerType(), layer) || layer.empty())
            continue;
        GeometryObject* tool = BuildToolObject(layer, implants[i]->GetModelMatrix());
        GeometryObject* result = nullptr;
        if (tool) {
            std::unique_ptr<GeometryJobBoolean> boolean(new (std::nothrow) GeometryJobBoolean(scene, kTolerance));
            if (boolean) {
                boolean->SetOperands(current, tool, GetOperation());
                boolean->Run(nullptr, std::wstring());
                result = boolean->TakeResultObject();
            }
            ReleaseGeometryObject(tool);
        }
        // A missing tool, a failed allocation and a boolean without a result all end here.
        // m_applied keeps the number of steps done before the failure.
        if (!result) {
            Utils::Log("%s::DoThreadJob part of implant %d could not be applied", GetLogName(), static_cast<int>(i) + 1);
            dropCurrent();
            return false;
        }
        dropCurrent();
        current = result;
        ++m_applied;
        StepProgress();
    }
    // With nothing applied, current is still the source itself, so the job must leave before the
    // parameters below are written to it.
    if (m_applied == 0) {
        Utils::Log("%s::DoThreadJob no visible implant has the part", GetLogName());
        return false;
    }
    // The boolean's colour, name and type give way to the source's; the mesh stays in scene
    // coordinates.
    GeometryObjectParameters parameters = m_sourceObject->GetObjectParameters();
    Math::Matrix inverse = ItemsOf(*scene).GetGlobalMatrix();
    if (inverse.Invert())
        parameters.transformation = inverse;
    else
        parameters.transformation = Math::Matrix();
    parameters.scaleMatrix = Math::Matrix();
    current->SetParameters(parameters);
    current->SetType(static_cast<unsigned>(m_sourceObject->GetType()));
    current->UpdateAfterMeshChange();
    m_resultObject = current;
    return true;
}

} // namespace Zelk::Geometry
