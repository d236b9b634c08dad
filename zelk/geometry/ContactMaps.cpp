/*
 * Builds the occlusion and collision maps of a scene and writes them into the vertex colours. Both
 * jobs take the same path: wrap the objects in Entry records, let ContactTests::PrepareSide fill
 * in world positions and a start value, let the pairwise tests lower those values, then turn the
 * values into colours. The occlusion job also leaves the distance in each vertex's alpha, where
 * GetOcclusionBands and a later partial run read it back. The collision job overwrites alpha
 * together with the colour, so the distances do not survive it.
 */
#include "zelk/geometry/ContactMaps.h"

#include "zelk/geometry/ContactTests.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryCommandGeometry.h"
#include "zelk/geometry/OcclusionColourScale.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/Progress.h"
#include "zelk/utils/ProgressValueGuard.h"

#include <QElapsedTimer>

#include <array>
#include <memory>
#include <set>
#include <vector>

namespace Zelk::Geometry::ContactMaps {

namespace {

// Start value of the occlusion job. It lies beyond the reach of the pair test, so a vertex that
// finds no partner keeps 10, is painted white and falls in the last band.
constexpr float kNoContact = 10.0f;
// A collision sets a corner's value to 0 and other vertices stay at 1, so the limit of 0.1 only
// has to tell these two apart.
constexpr float kCollisionStart = 1.0f;
constexpr float kCollisionLimit = 0.1f;
const Math::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Math::Color kRed(1.0f, 0.0f, 0.0f, 1.0f);

bool InRange(int code, unsigned first, unsigned last)
{
    // A negative code wraps to a huge unsigned value and fails the upper bound: -1 becomes
    // 4294967295.
    const auto u = static_cast<unsigned>(code);
    return u >= first && u <= last;
}

bool IsUpperCandidateType(int code) { return InRange(code, 0, 0xFF00); }
bool IsLowerCandidateType(int code) { return InRange(code, 0x10000, 0x1FF00); }
// Wider than the two candidate ranges together: a code such as 0xFF80 is in neither jaw's range,
// yet its object is still painted and given statistics.
bool IsStudyModelCode(int code) { return InRange(code, 0, 0x20000); }

// The working data of one object during a job. PrepareSide stores the address of vertices in side,
// so an Entry must stay where it is; the jobs hold entries through unique_ptr for that reason.
struct Entry {
    GeometryObject* object = nullptr;
    std::vector<ContactVertex> vertices;
    ContactSide side;
    // For occlusion, whether the object's distances may be renewed; for collisions, whether the
    // tooth is shown and so tested.
    bool writable = true;
};

std::vector<GeometryObject*> ObjectsOf(Geometry& scene)
{
    std::vector<GeometryObject*> list;
    for (Moveable* item : scene.GetObjects())
        if (auto* object = dynamic_cast<GeometryObject*>(item))
            list.push_back(object);
    return list;
}

bool IsOcclusionCandidate(const Geometry& scene, const GeometryObject& object, bool separateTeeth)
{
    const int code = object.GetType();
    if (!IsUpperCandidateType(code) && !IsLowerCandidateType(code))
        return false;
    if (object.GetVertexCount() == 0)
        return false;
    // Teeth and the clipped teeth of a jaw take part only while shown; the jaws also when hidden.
    if ((GeometryObjectTypes::IsToothType(code) || GeometryObjectTypes::IsClippedTeethType(code))
        && !object.GetMoveableParameters().visible)
        return false;
    if (separateTeeth
        && (GeometryObjectTypes::IsMaxillaGingivaType(code) || GeometryObjectTypes::IsMandibleGingivaType(code)))
        return false;
    static_cast<void>(scene);
    return true;
}

// Band 0 is overlap, and the cap gathers everything distant in band 8. For example 0.5 gives 1 + 2
// = 3, and the no-contact value 10 gives 51, cut to 8.
int BandOf(float d)
{
    if (d < 0.0f)
        return 0;
    const int band = 1 + static_cast<int>(d / 0.2f);
    return band > 8 ? 8 : band;
}

// Colours one object by its distances and adds to the histogram and the total.
void PaintOcclusion(GeometryObject& object, const OcclusionColourScale& scale, std::array<int, 200>& histogram,
    double& total)
{
    RenderableVertex* v = object.GetVertices();
    const unsigned count = object.GetVertexCount();
    for (unsigned i = 0; i < count; ++i) {
        const float d = v[i].color.a;
        if (d > -0.5f && d < 1.5f) {
            // Bins are 0.01 wide from -0.5 to 1.5: 0.25 goes to bin 75. The clamp below catches a
            // distance just under 1.5 whose sum rounds up to 2 and would give bin 200.
            int bin = static_cast<int>((d + 0.5f) * 200.0f * 0.5f);
            bin = bin < 0 ? 0 : (bin > 199 ? 199 : bin);
            ++histogram[static_cast<std::size_t>(bin)];
        }
        Math::Color c;
        // The total adds at most 1.2 for a distant vertex, a flat 5 for an overlap deeper than
        // 0.2, and otherwise the distance itself, so a shallow overlap lowers it.
        if (d >= 1.2f) {
            c = kWhite;
            total += 1.2;
        } else if (d < -0.2f) {
            c = Math::Color(0.0f, 0.0f, 1.0f, 1.0f);
            total += 5.0;
        } else {
            c = scale.GetEntry(OcclusionColourScale::GetEntryOfDistance(d));
            total += d;
        }
        // The palette colour replaced alpha, so the distance is put back before the colour is
        // stored; the bands are computed from it next.
        c.a = d;
        v[i].color = c;
    }
    object.SetBuffersDirty(true);
}

} // namespace

// Reads the distances from alpha, so it is meaningful only while the colours are those of an
// occlusion map.
void GetOcclusionBands(const GeometryObject& object, unsigned counts[9], float areas[9])
{
    for (int i = 0; i < 9; ++i) {
        counts[i] = 0;
        areas[i] = 0.0f;
    }
    const RenderableVertex* v = object.GetVertices();
    const unsigned count = object.GetVertexCount();
    const RenderableFace* faces = object.GetFaces();
    for (unsigned f = 0; f < object.GetFaceCount(); ++f) {
        const auto& c = faces[f].indices;
        if (c[0] >= count || c[1] >= count || c[2] >= count)
            continue;
        // One corner without contact can move the whole face: distances 0, 0 and 10 average 3.33,
        // which is band 8.
        const float mean = (v[c[0]].color.a + v[c[1]].color.a + v[c[2]].color.a) * 0.33333334f;
        areas[BandOf(mean)] += object.GetFaceArea(f);
    }
    for (unsigned i = 0; i < count; ++i)
        ++counts[BandOf(v[i].color.a)];
}

Math::Matrix GetWorldMatrix(const Geometry& scene, const GeometryObject& object, const Math::Matrix* trial)
{
    Math::Matrix m = GeometryObjectIndirectMatrix(&scene, 255).GetMatrix(&object);
    m.Multiply(scene.GetParameters().globalMatrix);
    if (trial)
        m.Multiply(*trial);
    m.Multiply(object.GetModelMatrix());
    return m;
}

void ThreadCalculateOcclusion(Geometry& scene)
{
    const std::vector<GeometryObject*> objects = ObjectsOf(scene);
    const std::set<int>& updates = scene.GetCollidingObjects();
    const bool separate = scene.HasSeparateTeeth();

    std::vector<std::unique_ptr<Entry>> model;
    std::vector<Entry*> upper, lower;
    for (GeometryObject* object : objects) {
        if (!IsStudyModelCode(object->GetType()))
            continue;
        auto entry = std::make_unique<Entry>();
        entry->object = object;
        // An empty set of colliding objects means a full run in which every object is renewed.
        entry->writable = updates.empty() || updates.count(object->GetType()) != 0;
        if (IsOcclusionCandidate(scene, *object, separate)) {
            if (IsUpperCandidateType(object->GetType()))
                upper.push_back(entry.get());
            else
                lower.push_back(entry.get());
        }
        // Moving the unique_ptr leaves the Entry at its address, so the raw pointers in upper and
        // lower stay valid.
        model.push_back(std::move(entry));
    }

    Utils::Progress* progress = scene.GetProgress();
    // One step per prepared object and one per upper and lower pair: 30 objects with 14 upper and
    // 15 lower make 30 + 210 = 240.
    const int steps = static_cast<int>(model.size() + upper.size() * lower.size());
    if (progress)
        progress->SetRange(0, steps);
    Utils::ProgressValueGuard guard(progress, steps);
    QElapsedTimer timer;
    timer.start();

    // World positions; the distances of objects that did not move stay as the last map left them.
    for (auto& entry : model) {
        GeometryObject& object = *entry->object;
        const RenderableVertex* v = object.GetVertices();
        ContactTests::PrepareSide(entry->side, entry->vertices, object, GetWorldMatrix(scene, object, nullptr), kNoContact);
        // PrepareSide has just reset every value to the start value, so the old distances must be
        // restored after it and before any pair is compared.
        if (!entry->writable)
            for (unsigned i = 0; i < object.GetVertexCount(); ++i)
                entry->vertices[i].value = v[i].color.a;
        if (progress)
            progress->Step();
    }
    for (Entry* u : upper) {
        for (Entry* l : lower) {
            ContactTests::AccumulateOcclusionContacts(u->side, l->side, u->writable, l->writable);
            if (progress)
                progress->Step();
        }
    }
    // PaintOcclusion takes its distances from alpha, so all results are written back first.
    // Objects that were no candidates carry the start value or their old distance.
    for (auto& entry : model) {
        RenderableVertex* v = entry->object->GetVertices();
        for (unsigned i = 0; i < entry->object->GetVertexCount(); ++i)
            v[i].color.a = entry->vertices[i].value;
    }

    std::array<int, 200>& histogram = scene.GetOcclusionHistogram();
    histogram.fill(0);
    const OcclusionColourScale& scale = OcclusionColourScale::Get(scene.GetParameters().occlusionOnlyContact);
    double total = 0.0;
    for (GeometryObject* object : objects) {
        if (!IsStudyModelCode(object->GetType())) {
            // Comparison models (and attachments, whose codes rank above them) are not measured.
            RenderableVertex* v = object->GetVertices();
            for (unsigned i = 0; i < object->GetVertexCount(); ++i)
                v[i].color = kWhite;
            object->SetBuffersDirty(true);
            object->ResetOcclusionStatistics();
            continue;
        }
        PaintOcclusion(*object, scale, histogram, total);
        // The statistics the exports read go with the map they come from.
        unsigned counts[9];
        float areas[9];
        GetOcclusionBands(*object, counts, areas);
        object->SetOcclusionStatistics(counts, areas);
    }
    Utils::Log("Oclussion calculated in %d ms, distance %.4f", static_cast<int>(timer.elapsed()), total);
}

int ThreadCalculateCollisions(Geometry& scene)
{
    std::vector<std::unique_ptr<Entry>> candidates;
    for (GeometryObject* object : ObjectsOf(scene)) {
        const int code = object->GetType();
        if (code < 0 || !GeometryObjectTypes::IsToothType(code) || object->IsAttachment())
            continue;
        auto entry = std::make_unique<Entry>();
        entry->object = object;
        candidates.push_back(std::move(entry));
    }
    // Teeth of one outermost group move together and are never tested against each other.
    const auto pairs = [&scene](const GeometryObject* a, const GeometryObject* b) {
        // A tooth outside any group is tested against every other tooth.
        if (!a->IsInGroup() || !b->IsInGroup())
            return true;
        auto* ma = const_cast<GeometryObject*>(a);
        auto* mb = const_cast<GeometryObject*>(b);
        return scene.GetOutermostGroup(ma) != scene.GetOutermostGroup(mb);
    };
    // Counted with the same predicate the test loop uses, so the progress range matches the steps
    // taken; pairs with a hidden tooth count too.
    int pairCount = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i)
        for (std::size_t j = i + 1; j < candidates.size(); ++j)
            pairCount += pairs(candidates[i]->object, candidates[j]->object) ? 1 : 0;

    Utils::Progress* progress = scene.GetProgress();
    const int steps = static_cast<int>(candidates.size()) + pairCount;
    if (progress)
        progress->SetRange(0, steps);
    Utils::ProgressValueGuard guard(progress, steps);
    // Grows by two for each crossing pair of faces, so a triangle that crosses two others is
    // counted twice.
    int triangles = 0;
    QElapsedTimer timer;
    timer.start();

    for (auto& entry : candidates) {
        GeometryObject& object = *entry->object;
        const Moveable* outer = scene.GetOutermostGroup(&object);
        // A tooth in a group is tested only if both it and its outermost group are visible. Hidden
        // teeth are still prepared, because the painting loop at the end reads a value for each of
        // their vertices.
        entry->writable = object.IsVisible() && (outer == &object || !outer || outer->IsVisible());
        ContactTests::PrepareSide(
            entry->side, entry->vertices, object, GetWorldMatrix(scene, object, nullptr), kCollisionStart);
        // The pair loop reads these boxes, so they are brought up to date before it starts; pairs
        // with a hidden tooth never use them.
        if (entry->writable)
            object.CalculateBoundBox();
        if (progress)
            progress->Step();
    }
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        for (std::size_t j = i + 1; j < candidates.size(); ++j) {
            Entry& a = *candidates[i];
            Entry& b = *candidates[j];
            if (!pairs(a.object, b.object))
                continue;
            if (a.writable && b.writable)
                ContactTests::AccumulateCollisions(
                    a.side, a.object->GetBoundBox(), b.side, b.object->GetBoundBox(), triangles);
            if (progress)
                progress->Step();
        }
    }

    // Whitens every object, not only the teeth, and has to run before the red is painted or it
    // would erase it.
    for (GeometryObject* object : ObjectsOf(scene)) {
        RenderableVertex* v = object->GetVertices();
        for (unsigned i = 0; i < object->GetVertexCount(); ++i)
            v[i].color = kWhite;
        object->SetBuffersDirty(true);
    }
    for (auto& entry : candidates) {
        RenderableVertex* v = entry->object->GetVertices();
        for (unsigned i = 0; i < entry->object->GetVertexCount(); ++i)
            if (entry->vertices[i].value < kCollisionLimit)
                v[i].color = kRed;
    }
    Utils::Log("Collision calculated in %d ms. Collision triangles: %d", static_cast<int>(timer.elapsed()), triangles);
    return triangles;
}

} // namespace Zelk::Geometry::ContactMaps
