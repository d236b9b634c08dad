#include "zelk/geometry/SoftTissueSimulation.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/brackets/GeometryObjectBracket.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/SoftTissueNeighbourContacts.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Vector.h"

#include <map>
#include <memory>
#include <utility>

namespace Zelk::Geometry {

namespace {

constexpr int kUpperJaw = 0;
constexpr int kUpperGingiva = 0x700;
constexpr int kLowerJaw = 0x10000;
constexpr int kLowerGingiva = 0x10700;
constexpr double kLongestPull = 10.0;

GeometryObject* GetGingiva(Geometry& scene, bool lower, bool jawInstead)
{
    if (GeometryObject* gingiva = scene.GetGeometryObjectOfType(lower ? kLowerGingiva : kUpperGingiva))
        return gingiva;
    return jawInstead ? scene.GetGeometryObjectOfType(lower ? kLowerJaw : kUpperJaw) : nullptr;
}

// store takes the gum vertices' movement and the neighbour frames: recorded or applied.
template <class Store> void MoveGingiva(Geometry& scene, GeometryObject& gingiva, bool lower, const Store& store)
{
    Math::Matrix toGum = gingiva.GetModelMatrix();
    if (!toGum.Invert())
        return;
    const float multiplier = ApplicationSettings::ApplicationSettings::Instance().GetSoftTissueMovementMultiplier();
    // The bracket anchors move in the scene's drawing frame; the gum's offsets are in its own.
    Math::Matrix worldToGum = scene.GetGeometryObjectMatrix(gingiva.GetType());
    if (!worldToGum.Invert())
        worldToGum = toGum;
    std::map<unsigned, ToothInfluenceTable::Sphere> spheres;
    std::map<unsigned, Math::Vector> movement;
    for (Moveable* item : scene.GetObjects()) {
        auto* tooth = dynamic_cast<GeometryObject*>(item);
        if (!tooth || tooth->IsAttachment() || !GeometryObjectTypes::IsToothType(tooth->GetType())
            || GeometryObjectTypes::IsLowerJawType(tooth->GetType()) != lower)
            continue;
        if (tooth->IsPhantom())
            continue;
        const unsigned key = static_cast<unsigned>(tooth->GetType());
        // The tooth's own soft-tissue values: the pull's strength, and its reach as the mean of
        // the three ranges (a sphere has one radius).
        using Value = ApplicationSettings::ApplicationSettings::SoftTissueValue;
        const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
        const int code = tooth->GetType();
        const float strength = settings.GetSoftTissueValue(Value::Adjustment, code);
        const float reach = (settings.GetSoftTissueValue(Value::FrontBackRange, code)
                                + settings.GetSoftTissueValue(Value::MesialDistalRange, code)
                                + settings.GetSoftTissueValue(Value::DepthRange, code))
            / 3.0f;
        if (const GeometryObjectBracket* bracket = scene.GetToothBracketOfType(tooth->GetType())) {
            // A measured tooth pulls from its bracket's anchor, as far as its reference width
            // reaches; the pull is at most 10.
            const Math::Point r0 = bracket->GetReferencePoint(0);
            const Math::Point r1 = bracket->GetReferencePoint(1);
            const float radius = r0.Distance(r1) * multiplier * reach;
            if (radius > 0.0f) {
                const Math::Point anchor = (bracket->GetReferencePoint(2) + bracket->GetReferencePoint(3)) * 0.5f;
                Math::Point placed = anchor;
                Math::Point rest = anchor;
                if (lower) {
                    placed = anchor * scene.GetMandibleMatrix();
                    if (const GeometryObject* jaw = GetGingiva(scene, true, true))
                        rest = placed * scene.GetGeometryObjectMatrix(jaw->GetType());
                }
                Math::Vector pull((placed * scene.GetGeometryObjectMatrix(tooth->GetType()) - rest) * strength);
                const double length = pull.Length();
                if (length > kLongestPull)
                    pull = pull * static_cast<float>(kLongestPull / length);
                spheres[key] = { anchor, radius };
                movement[key] = Math::Vector((rest + pull) * worldToGum - rest * worldToGum);
                continue;
            }
        }
        const Math::BoundingBox& box = tooth->GetBoundBox();
        const Math::Point centre = box.GetCenter();
        const Math::Matrix initial
            = tooth->GetNamedMatricesManager() ? tooth->GetInitialMatrix() : tooth->GetMatrix();
        const Math::Point start = centre * initial * toGum;
        const Math::Point now = centre * tooth->GetModelMatrix() * toGum;
        // The gum within about a tooth's size of its crown follows it.
        spheres[key] = { start, box.min.Distance(box.max) * 0.75f * reach };
        movement[key] = Math::Vector(now - start) * (multiplier * strength);
    }
    gingiva.BuildToothInfluence(spheres);
    // The gum's weights come from the anchors alone; the neighbour frames are kept beside the
    // movements for the gum between the teeth.
    NeighbourContacts contacts;
    NeighbourFrames frames;
    CollectNeighbourContacts(scene, lower, contacts, frames);
    store(movement, FlattenNeighbourFrames(frames));
}

// The chosen jaws' gingivae while the simulation is on, each moved and stored by store.
template <class Store> void MoveGingivae(Geometry& scene, bool upper, bool lower, const Store& store)
{
    if (!scene.GetParameters().softTissueOn)
        return;
    for (bool jaw : { false, true }) {
        if (jaw ? !lower : !upper)
            continue;
        if (GeometryObject* gingiva = GetGingiva(scene, jaw, false))
            MoveGingiva(scene, *gingiva, jaw, [&](const auto& movement, auto frames) {
                store(*gingiva, movement, std::move(frames));
            });
    }
}

} // namespace

void UpdateSoftTissueMovement(Geometry& scene, bool upper, bool lower, History::HistorySet* set)
{
    MoveGingivae(scene, upper, lower, [set](GeometryObject& gingiva, const auto& movement, auto frames) {
        gingiva.SetSoftTissueMovement(movement, std::move(frames), set);
    });
}

void UpdateSoftTissueMovementUnrecorded(Geometry& scene, bool upper, bool lower)
{
    MoveGingivae(scene, upper, lower, [](GeometryObject& gingiva, const auto& movement, auto frames) {
        gingiva.ApplySoftTissueMovement(movement, std::move(frames));
    });
}

void SetSimulateSoftTissue(Geometry& scene, bool on)
{
    // One undo step with the gingivae's movements; the views repaint at its end.
    ParameterChange change(scene);
    if (!scene.SetSoftTissueOn(on))
        return;
    if (on) {
        UpdateSoftTissueMovement(scene, true, true, change.Set());
    } else {
        for (bool lower : { true, false })
            if (GeometryObject* gingiva = GetGingiva(scene, lower, false))
                gingiva->SetSoftTissueMovement({}, {}, change.Set());
    }
    scene.NotifyComponentsChanged();
}

void ClearSoftTissueMovementData(Geometry& scene)
{
    for (bool lower : { true, false })
        if (GeometryObject* gingiva = GetGingiva(scene, lower, true))
            gingiva->GetToothInfluence().Clear();
}

} // namespace Zelk::Geometry
