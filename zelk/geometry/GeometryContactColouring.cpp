#include "zelk/geometry/GeometryContactColouring.h"

#include "zelk/geometry/ContactTests.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryCommandGeometry.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/utils/Progress.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <vector>

namespace Zelk::Geometry::GeometryContactColouring {

namespace {

constexpr float kOcclusionStart = 10.0f;
constexpr float kCollisionStart = 1.0f;
constexpr float kCollisionLimit = 0.1f;
constexpr int kOcclusionMode = 1;
constexpr int kCollisionMode = 2;

// Penetration, then the gap in bands 0 to 1.4 mm in steps of 0.2 mm; farther keeps the object's
// colour. Facing surfaces give minus their distance, surfaces through each other plus it.
const Color kBands[8] = {
    { 0.6f, 0.0f, 0.0f, 1.0f },
    { 1.0f, 0.0f, 0.0f, 1.0f },
    { 1.0f, 0.4f, 0.0f, 1.0f },
    { 1.0f, 0.7f, 0.0f, 1.0f },
    { 1.0f, 1.0f, 0.0f, 1.0f },
    { 0.6f, 1.0f, 0.2f, 1.0f },
    { 0.2f, 0.9f, 0.4f, 1.0f },
    { 0.2f, 0.7f, 1.0f, 1.0f },
};
const Color kCollisionColour { 1.0f, 0.0f, 0.0f, 1.0f };

struct Participant {
    GeometryObject* object;
    std::vector<ContactVertex> vertices;
    ContactSide side;
};

bool Counts(const GeometryObject& object)
{
    const int type = object.GetType();
    return object.IsVisible() && object.GetVertexCount() > 0 && !GeometryObjectTypes::IsClippedTeethType(type);
}

std::vector<std::unique_ptr<Participant>> Prepare(Geometry& scene, bool (*wanted)(int), float start)
{
    std::vector<std::unique_ptr<Participant>> list;
    for (Moveable* item : scene.GetObjects()) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object || !Counts(*object) || !wanted(object->GetType()))
            continue;
        object->CalculateBoundBox();
        auto p = std::make_unique<Participant>();
        p->object = object;
        ContactTests::PrepareSide(
            p->side, p->vertices, *object, scene.GetGeometryObjectMatrix(object->GetType()), start);
        list.push_back(std::move(p));
    }
    return list;
}

void PaintOcclusion(Participant& p)
{
    RenderableVertex* vertices = p.object->GetVertices();
    const Color own = p.object->GetObjectParameters().color;
    for (std::size_t i = 0; i < p.vertices.size(); ++i) {
        const float v = p.vertices[i].value;
        Color c = own;
        if (v >= kOcclusionStart)
            c = own;
        else if (v > 0.0f)
            c = kBands[0];
        else if (-v < 1.4f)
            c = kBands[1 + std::min(6, static_cast<int>(-v / 0.2f))];
        vertices[i].color = c;
    }
    p.object->SetBuffersDirty(true);
}

void PaintCollisions(Participant& p)
{
    RenderableVertex* vertices = p.object->GetVertices();
    const Color own = p.object->GetObjectParameters().color;
    for (std::size_t i = 0; i < p.vertices.size(); ++i)
        vertices[i].color = p.vertices[i].value < kCollisionLimit ? kCollisionColour : own;
    p.object->SetBuffersDirty(true);
}

bool IsUpper(int type) { return GeometryObjectTypes::IsUpperJawType(type); }
bool IsLower(int type) { return GeometryObjectTypes::IsLowerJawType(type); }
bool IsModelObject(int type) { return IsUpper(type) || IsLower(type); }

void RunOcclusion(Geometry& scene)
{
    auto upper = Prepare(scene, &IsUpper, kOcclusionStart);
    auto lower = Prepare(scene, &IsLower, kOcclusionStart);
    for (auto& u : upper)
        for (auto& l : lower)
            ContactTests::AccumulateOcclusionContacts(
                u->side, u->object->GetBoundBox(), l->side, l->object->GetBoundBox(), true, true);
    for (auto& u : upper)
        PaintOcclusion(*u);
    for (auto& l : lower)
        PaintOcclusion(*l);
}

void RunCollisions(Geometry& scene)
{
    auto objects = Prepare(scene, &IsModelObject, kCollisionStart);
    const bool separate = scene.HasSeparateTeeth();
    int collidingFaces = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        for (std::size_t j = i + 1; j < objects.size(); ++j) {
            const int a = objects[i]->object->GetType();
            const int b = objects[j]->object->GetType();
            const bool teeth = GeometryObjectTypes::IsToothType(a) && GeometryObjectTypes::IsToothType(b);
            const bool jaws = !separate && IsUpper(a) != IsUpper(b);
            if (!teeth && !jaws)
                continue;
            ContactTests::AccumulateCollisions(objects[i]->side, objects[i]->object->GetBoundBox(), objects[j]->side,
                objects[j]->object->GetBoundBox(), collidingFaces);
        }
    }
    for (auto& p : objects)
        PaintCollisions(*p);
}

// The scene's own job runner: through its progress runner when it has one, inline otherwise.
void RunSceneJob(Geometry& scene, int kind, const char* message)
{
    scene.SetJobKind(kind);
    scene.SetMessage(QCoreApplication::translate("QLabel", message).toStdWString());
    if (Utils::Progress* runner = scene.GetProgress())
        runner->RunJob(&scene);
    else
        scene.DoThreadJob();
}

void RecordColouring(Geometry& scene, History::HistorySet& set)
{
    const GeometryParameters& p = scene.GetParameters();
    if (!p.occlusionShown)
        return;
    const int kind = p.occlusionDisplayKind == kOcclusionMode ? HistoryCommandGeometry::Occlusion
                                                              : HistoryCommandGeometry::Collisions;
    set.AddCommand(new HistoryCommandGeometry(&set, kind, &scene));
}

void Hide(Geometry& scene, History::HistorySet& set)
{
    RecordColouring(scene, set);
    scene.AddParametersToHistory(&set);
    GeometryParameters& p = scene.GetParameters();
    if (p.occlusionShown) {
        p.occlusionShown = false;
        p.occlusionDisplayKind = 0;
    }
    scene.InvalidateObjects(true);
}

} // namespace

void RunJob(Geometry& scene, int kind)
{
    if (kind == Geometry::JobOcclusion)
        RunOcclusion(scene);
    else if (kind == Geometry::JobCollisions)
        RunCollisions(scene);
}

void CalculateOcclusion(Geometry& scene)
{
    RunSceneJob(scene, Geometry::JobOcclusion, "Calculating occlusion...");
}

void CalculateCollisions(Geometry& scene)
{
    RunSceneJob(scene, Geometry::JobCollisions, "Calculating collisions...");
}

void RecalculateShown(Geometry& scene)
{
    const GeometryParameters& p = scene.GetParameters();
    if (!p.occlusionShown)
        return;
    if (p.occlusionDisplayKind == kOcclusionMode)
        RunOcclusion(scene);
    else if (p.occlusionDisplayKind == kCollisionMode)
        RunCollisions(scene);
}

void ShowOcclusion(Geometry& scene, bool show, History::HistorySet* set)
{
    std::unique_ptr<History::HistorySet> own;
    if (!set)
        own = std::make_unique<History::HistorySet>();
    History::HistorySet& target = set ? *set : *own;
    if (show) {
        CalculateOcclusion(scene);
        scene.AddParametersToHistory(&target);
        scene.GetParameters().occlusionShown = true;
        scene.GetParameters().occlusionDisplayKind = kOcclusionMode;
    } else {
        Hide(scene, target);
    }
    if (!own)
        return;
    History::HistoryManager::Instance().AddHistorySet(own.release());
    scene.NotifyGeometryChanged();
    scene.NotifyComponentsChanged();
}

void ShowCollisions(Geometry& scene, bool show)
{
    auto set = std::make_unique<History::HistorySet>();
    if (show) {
        CalculateCollisions(scene);
        set->AddCommand(new HistoryCommandGeometry(set.get(), HistoryCommandGeometry::Collisions, &scene));
        scene.AddParametersToHistory(set.get());
        History::HistoryManager::Instance().AddHistorySet(set.release());
        scene.GetParameters().occlusionShown = true;
        scene.GetParameters().occlusionDisplayKind = kCollisionMode;
    } else {
        Hide(scene, *set);
        History::HistoryManager::Instance().AddHistorySet(set.release());
    }
    scene.NotifyGeometryChanged();
    scene.NotifyComponentsChanged();
}

void SetAutomaticallyUpdateOcclusion(Geometry& scene, bool on)
{
    if (scene.GetParameters().automaticOcclusionUpdate == on)
        return;
    auto set = std::make_unique<History::HistorySet>();
    scene.AddParametersToHistory(set.get());
    ShowOcclusion(scene, on, set.get());
    scene.GetParameters().automaticOcclusionUpdate = on;
    History::HistoryManager::Instance().AddHistorySet(set.release());
    scene.NotifyComponentsChanged();
    scene.NotifyRepaint();
}

bool PrepareOcclusionPrint(Geometry& scene)
{
    if (scene.GetParameters().occlusionDisplayKind != kOcclusionMode)
        CalculateOcclusion(scene);
    const bool saved = scene.GetParameters().occlusionShown;
    scene.GetParameters().occlusionShown = true;
    return saved;
}

void FinishOcclusionPrint(Geometry& scene, bool savedShown)
{
    if (scene.GetParameters().occlusionDisplayKind == kCollisionMode)
        CalculateCollisions(scene);
    scene.GetParameters().occlusionShown = savedShown;
}

} // namespace Zelk::Geometry::GeometryContactColouring
