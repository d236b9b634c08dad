/*
 * Converts a scene to its base parts and interfaces by implicit upcasts, and builds, deletes and
 * fills scenes, for callers that see Geometry only as a forward declaration. An upcast needs the
 * complete class, because the compiler must know where the base lies inside it, so the conversions
 * are compiled here. They copy nothing: the result is the same scene under another type and is
 * valid only as long as that scene lives. The reference forms need an existing scene, while the
 * pointer forms accept null.
 */
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/OwnedScene.h"

// The scene reached as its parts and interfaces by code that holds it only declared.
namespace Zelk::Geometry {

SceneObjects& ItemsOf(Geometry& scene)
{
    return scene;
}

const SceneObjects& ItemsOf(const Geometry& scene)
{
    return scene;
}

SceneNotifications& NotificationsOf(Geometry& scene)
{
    return scene;
}

const SceneNotifications& NotificationsOf(const Geometry& scene)
{
    return scene;
}

SceneRecords& RecordsOf(Geometry& scene)
{
    return scene;
}

const SceneRecords& RecordsOf(const Geometry& scene)
{
    return scene;
}

SceneMeasuring& MeasuringOf(Geometry& scene)
{
    return scene;
}

const SceneMeasuring& MeasuringOf(const Geometry& scene)
{
    return scene;
}

ScenePicking& PickingOf(Geometry& scene)
{
    return scene;
}

const ScenePicking& PickingOf(const Geometry& scene)
{
    return scene;
}

SceneAppliances& AppliancesOf(Geometry& scene)
{
    return scene;
}

const SceneAppliances& AppliancesOf(const Geometry& scene)
{
    return scene;
}

SceneArches& ArchesOf(Geometry& scene)
{
    return scene;
}

const SceneArches& ArchesOf(const Geometry& scene)
{
    return scene;
}

SceneSegmentation& SegmentationOf(Geometry& scene)
{
    return scene;
}

const SceneSegmentation& SegmentationOf(const Geometry& scene)
{
    return scene;
}

SceneCephalometry& CephalometryOf(Geometry& scene)
{
    return scene;
}

const SceneCephalometry& CephalometryOf(const Geometry& scene)
{
    return scene;
}

SceneArticulator& ArticulatorOf(Geometry& scene)
{
    return scene;
}

const SceneArticulator& ArticulatorOf(const Geometry& scene)
{
    return scene;
}

SceneDisplay& DisplayOf(Geometry& scene)
{
    return scene;
}

const SceneDisplay& DisplayOf(const Geometry& scene)
{
    return scene;
}

SceneLocks& LocksOf(Geometry& scene)
{
    return scene;
}

const SceneLocks& LocksOf(const Geometry& scene)
{
    return scene;
}

SceneParameters& ParametersOf(Geometry& scene)
{
    return scene;
}

const SceneParameters& ParametersOf(const Geometry& scene)
{
    return scene;
}

History::HistoryUpdateCounter& UpdateCounterOf(Geometry& scene)
{
    return scene;
}

// A null scene stays null through the pointer upcast. For a real one the base may lie at another
// address than the scene itself, so a caller must come through here and not cast the pointer.
NamedMatrices::NamedMatricesManager* NamedMatricesOf(Geometry* scene)
{
    return scene;
}

const NamedMatrices::NamedMatricesManager* NamedMatricesOf(const Geometry* scene)
{
    return scene;
}

const GeometryObjectScene* ObjectSceneOf(const Geometry* scene)
{
    return scene;
}

Brackets::BracketScene* BracketsOf(Geometry* scene)
{
    return scene;
}

Contours::ContourScene* ContoursOf(Geometry* scene)
{
    return scene;
}

const Contours::ContourScene* ContoursOf(const Geometry* scene)
{
    return scene;
}

Measurements::MeasurementScene* MeasurementsOf(Geometry* scene)
{
    return scene;
}

const Measurements::MeasurementScene* MeasurementsOf(const Geometry* scene)
{
    return scene;
}

Utils::ThreadJob& JobOf(Geometry& scene)
{
    return scene;
}

// The explicit template argument selects the member template. Without it, overload resolution
// would prefer this non-template function and the call would recurse without end.
void Geometry::AdoptObject(GeometryObject* object)
{
    AdoptObject<GeometryObject>(object);
}

void Geometry::AdoptGroup(GeometryGroup* group)
{
    AdoptGroup<GeometryGroup>(group);
}

// The delete must stand where Geometry is complete; on a type that is only declared, its
// destructor would not run.
void SceneDeleter::operator()(Geometry* scene) const
{
    delete scene;
}

OwnedScene MakeScene(Studies::Study* study)
{
    return OwnedScene(new Geometry(study));
}

// make_shared places the scene and its reference count in one allocation, so a scene made here
// must never be given to SceneDeleter or wrapped in an OwnedScene.
std::shared_ptr<Geometry> MakeSharedScene(Studies::Study* study)
{
    return std::make_shared<Geometry>(study);
}

} // namespace Zelk::Geometry
