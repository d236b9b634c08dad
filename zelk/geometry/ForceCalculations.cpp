/*
 * Keeps a scene's force calculations and turns their results into scene objects. A table keyed by
 * scene address holds one ForceCalculations per scene, made on first request and erased when the
 * scene goes. Adding a vector or point puts a finished object into the scene and then lists its
 * code as an input, and the calculation asks back through UpdateResults, which makes the result
 * objects once and afterwards moves them. Objects are looked up by code at each use, so one that
 * has gone is skipped. For a couple, the same pass also cuts the model by the calculation's plane.
 */
#include "zelk/geometry/ForceCalculations.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/PhantomArrow.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/GavartVectors.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Vector.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <random>
#include <unordered_map>

namespace Zelk::Geometry {

namespace {

using ForceTypes = GeometryObjectTypes;

std::wstring ForceText(const char* text)
{
    return QCoreApplication::translate("GavartVectors", text).toStdWString();
}

// Carries a point on the object's local z axis into the scene. A z of 0 gives the object's origin;
// vector objects lie along +z, so a positive z gives a point along the arrow.
Math::Point ForcePointOf(const GeometryObject& object, float z)
{
    return Math::Point(0.0f, 0.0f, z) * object.GetModelMatrix();
}

// Compares exactly, with no tolerance: the smallest move of a corner counts as a new plane and
// makes ApplyCut cut again.
bool SamePlane(const std::array<Math::Point, 3>& a, const Math::Point b[3])
{
    for (int k = 0; k < 3; ++k)
        if (!(a[k] == b[k]))
            return false;
    return true;
}

// Kept beside the scenes rather than in them; GUI thread only, like the scenes.
std::unordered_map<const Geometry*, std::unique_ptr<ForceCalculations>>& ForceCalculationsByScene()
{
    static std::unordered_map<const Geometry*, std::unique_ptr<ForceCalculations>> table;
    return table;
}

} // namespace

bool ForceCalculations::s_linesShown = true;

// The returned reference stays good while other scenes are added, because the table holds pointers
// and a rehash does not move the calculations themselves. The const_cast is there because callers
// often hold a const scene, while the calculations add and move objects in it.
ForceCalculations& GetForceCalculations(const Geometry& scene)
{
    auto& table = ForceCalculationsByScene();
    auto& entry = table[&scene];
    if (!entry)
        entry = std::make_unique<ForceCalculations>(const_cast<Geometry&>(scene));
    return *entry;
}

ForceCalculations* FindForceCalculations(const GeometryObjectScene* scene)
{
    const auto* geometry = dynamic_cast<const Geometry*>(scene);
    if (!geometry)
        return nullptr;
    // Looks up with find rather than the index operator, so merely asking does not add an entry
    // for the scene.
    auto& table = ForceCalculationsByScene();
    const auto found = table.find(geometry);
    return found != table.end() ? found->second.get() : nullptr;
}

Math::GavartVectors* GetCurrentCalculation(const Geometry& scene)
{
    ForceCalculations* calculations = FindForceCalculations(&scene);
    return calculations ? calculations->GetCurrent() : nullptr;
}

// Must run before the address can be used again: the table knows a scene by address alone, and a
// later scene at the same place would otherwise inherit these calculations.
void ReleaseForceCalculations(const Geometry* scene)
{
    ForceCalculationsByScene().erase(scene);
}

ForceCalculations::ForceCalculations(Geometry& scene) : m_scene(scene) { }

// The marks are set before the list itself is destroyed, so a call arriving from a calculation on
// its way out is turned away by UpdateResults.
ForceCalculations::~ForceCalculations()
{
    for (auto& calculation : m_list)
        calculation->destroying = true;
}

// The bounds check also serves the current index, which Remove may set to -1: GetCurrent then
// yields null without a check of its own.
Math::GavartVectors* ForceCalculations::Get(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return m_list[static_cast<std::size_t>(index)].get();
}

Math::GavartVectors& ForceCalculations::Add(const QString& name, int operation)
{
    auto calculation = std::make_unique<Math::GavartVectors>(name, this);
    // Read before the push, so it equals the position the calculation is about to take: with two
    // in the list, the new one gets 2.
    calculation->index = Count();
    calculation->operation = operation;
    m_list.push_back(std::move(calculation));
    return *m_list.back();
}

Math::GavartVectors& ForceCalculations::Adopt(std::unique_ptr<Math::GavartVectors> calculation)
{
    // Add sets the index, but here it stays as it came. It has to match the position in the list
    // already, since ApplyCut finds the plane through it.
    calculation->scene = this;
    m_list.push_back(std::move(calculation));
    return *m_list.back();
}

// Expects the calculation to be out of m_list already, as Remove arranges, so that ObjectRemoved
// does not come across it while its objects are going. The undo data collects in a local set that
// is dropped at the end.
void ForceCalculations::DeleteWithObjects(std::unique_ptr<Math::GavartVectors> calculation)
{
    calculation->destroying = true;
    History::HistorySet scratch;
    // A copy of both lists, so the loop does not depend on what a removal does to the
    // calculation's own.
    std::vector<std::uint32_t> codes = calculation->inputs;
    codes.insert(codes.end(), calculation->results.begin(), calculation->results.end());
    for (std::uint32_t code : codes)
        if (m_scene.GetGeometryObjectOfType(static_cast<int>(code)))
            m_scene.RemoveGeometryObjectOfType(code, &scratch, true);
    // The record is keyed by address. Left behind, it could match a later calculation allocated at
    // the same place and make ApplyCut believe the model was already cut.
    m_cuts.erase(calculation.get());
}

bool ForceCalculations::Remove(int index)
{
    if (!Get(index))
        return false;
    // Taken out of its slot first and the empty slot erased at once, since the other methods walk
    // m_list without checking for null entries.
    std::unique_ptr<Math::GavartVectors> gone = std::move(m_list[static_cast<std::size_t>(index)]);
    m_list.erase(m_list.begin() + index);
    DeleteWithObjects(std::move(gone));
    // Closes the gap in the calculations and in the objects that carry their index. Removing 1 of
    // 0 to 3 turns 2 and 3 into 1 and 2, and a current index of 3 becomes 2.
    for (int i = 0; i < Count(); ++i) {
        Math::GavartVectors& c = *m_list[static_cast<std::size_t>(i)];
        c.index = i;
        for (const auto* codes : { &c.inputs, &c.results })
            for (std::uint32_t code : *codes)
                if (GeometryObject* object = m_scene.GetGeometryObjectOfType(static_cast<int>(code)))
                    object->GetObjectParameters().gavartIndex = i;
    }
    // The next double click must not land in a calculation the user did not choose.
    if (m_current == index)
        m_current = -1;
    else if (m_current > index)
        --m_current;
    {
        // The calculation's own cut goes with it, no edit of the user's.
        const History::GestureScope unrecorded(History::kUnrecorded);
        m_scene.RestoreUncutObjects(nullptr);
    }
    return true;
}

void ForceCalculations::Clear()
{
    for (auto& calculation : m_list)
        calculation->destroying = true;
    m_list.clear();
    m_cuts.clear();
    // Zero rather than -1: with the list empty GetCurrent still gives null, and the first
    // calculation added afterwards becomes the current one without being chosen.
    m_current = 0;
}

int ForceCalculations::GetState(int index) const
{
    const Math::GavartVectors* calculation = Get(index);
    if (!calculation)
        return -1;
    return calculation->visible ? 1 : 0;
}

bool ForceCalculations::Update(int index)
{
    Math::GavartVectors* calculation = Get(index);
    if (!calculation)
        return false;
    calculation->Recalculate();
    return true;
}

// Goes through the list in order, so the first calculation naming the code wins.
Math::GavartVectors* ForceCalculations::FindCalculationOf(unsigned code) const
{
    for (const auto& c : m_list) {
        if (std::find(c->inputs.begin(), c->inputs.end(), code) != c->inputs.end()
            || std::find(c->results.begin(), c->results.end(), code) != c->results.end())
            return c.get();
    }
    return nullptr;
}

// Looks at inputs alone: a lost result object stays listed, and the placing methods pass over it
// because the lookup by code finds nothing.
void ForceCalculations::ObjectRemoved(unsigned code)
{
    for (auto& c : m_list) {
        if (c->destroying)
            continue;
        if (std::find(c->inputs.begin(), c->inputs.end(), code) != c->inputs.end())
            c->RemoveInput(code);
    }
}

// Type, name, index and visibility are set before the scene adopts the object, so whatever reacts
// to its arrival finds them in place. The object is handed to the scene; callers use the returned
// pointer without deleting it.
GeometryObject* ForceCalculations::MakeObject(
    unsigned code, const std::wstring& name, int calculationIndex, bool visible)
{
    auto* object = new GeometryObject(&m_scene, false, &m_scene);
    object->SetType(code);
    object->SetNameValue(name);
    object->GetObjectParameters().gavartIndex = calculationIndex;
    object->GetMoveableParameters().visible = visible;
    m_scene.AdoptObject(object);
    return object;
}

GeometryObject* ForceCalculations::AddVector(Math::GavartVectors& calculation, const Math::Matrix& placement, float gf)
{
    if (!calculation.CanAddVector())
        return nullptr;
    const unsigned code = static_cast<unsigned>(m_scene.GetNewVectorType());
    // The scene's proposal is checked for both range and vacancy, because objects are found by
    // code and two sharing one could not be told apart.
    if (!ForceTypes::IsVectorType(static_cast<int>(code)) || m_scene.GetGeometryObjectOfType(static_cast<int>(code))) {
        Utils::Log("ForceCalculations::AddVector no free vector code");
        return nullptr;
    }
    // A code left behind by an object that has gone must not be listed twice.
    for (auto& c : m_list)
        c->inputs.erase(std::remove(c->inputs.begin(), c->inputs.end(), code), c->inputs.end());
    GeometryObject* object = MakeObject(code, L"Vector", calculation.index, true);
    History::HistorySet scratch;
    object->SetVectorValues(gf, 0.0f, &scratch);
    object->CreateVectorArrow();
    std::random_device device;
    std::mt19937 rng(device());
    object->SetColor(Math::GavartVectors::MakeRandomColor(rng));
    object->ApplyMatrix(placement, &scratch);
    m_scene.SelectGeometryItem(static_cast<int>(code), true, &scratch);
    // Comes after the object is in the scene with its value and placement, because the
    // recalculation this starts reads the vector back by its code through GetVectorObject.
    calculation.AddInput(code);
    m_scene.NotifyGeometryChanged();
    m_scene.NotifyComponentsChanged();
    return object;
}

// Follows the same steps as AddVector, with a small sphere in place of an arrow and no magnitude.
// The object's origin is the point that counts, so the sphere is built about it and then moved to
// the place asked for.
GeometryObject* ForceCalculations::AddApplicationPoint(Math::GavartVectors& calculation, const Math::Point& at)
{
    if (!calculation.CanAddPoint())
        return nullptr;
    const unsigned code = static_cast<unsigned>(m_scene.GetNewForceApplicationType());
    if (!ForceTypes::IsForceApplicationType(static_cast<int>(code))
        || m_scene.GetGeometryObjectOfType(static_cast<int>(code))) {
        Utils::Log("ForceCalculations::AddApplicationPoint no free point code");
        return nullptr;
    }
    for (auto& c : m_list)
        c->inputs.erase(std::remove(c->inputs.begin(), c->inputs.end(), code), c->inputs.end());
    GeometryObject* object = MakeObject(code, L"Force application", calculation.index, true);
    CreateSphereMesh(*object, 0.75f);
    std::random_device device;
    std::mt19937 rng(device());
    object->SetColor(Math::GavartVectors::MakeRandomColor(rng));
    Math::Matrix move;
    move.Translate(at.x, at.y, at.z);
    History::HistorySet scratch;
    object->ApplyMatrix(move, &scratch);
    m_scene.SelectGeometryItem(static_cast<int>(code), true, &scratch);
    // Listed last, once the sphere stands at its place: the calculation reads the position from
    // the object and not from the argument.
    calculation.AddInput(code);
    m_scene.NotifyGeometryChanged();
    m_scene.NotifyComponentsChanged();
    return object;
}

// Two inputs are enough, one fewer than the couple's results need, so a cut can be shown before
// the second point exists. The corners may be partly written when this returns false; use them on
// true alone.
bool ForceCalculations::GetPlane(int index, Math::Point plane[3]) const
{
    const Math::GavartVectors* c = Get(index);
    if (!c || c->operation != Math::GavartVectors::CoupleReplacement || c->inputs.size() < 2)
        return false;
    return GetVectorObject(c->inputs[0], plane[0], plane[1]) && GetObjectPosition(c->inputs[1], plane[2]);
}

// Serves the operations with three results; a couple makes two and is turned down. The view's
// translation and zoom are kept, while its rotation is replaced outright with no turn about the
// viewing axis.
bool ForceCalculations::AlignViewToPlane(int index)
{
    const Math::GavartVectors* c = Get(index);
    if (!c || c->operation < 0 || c->operation > 2 || c->results.size() < 3)
        return false;
    Math::Point start, tip, centre;
    if (!GetVectorObject(c->results[0], start, tip) || !GetObjectPosition(c->results[2], centre))
        return false;
    // The plane holds the force's line and the third result; one on the line leaves any plane
    // along the force.
    const Math::Vector along(tip - start);
    Math::Vector normal = along.Cross(Math::Vector(centre - start));
    if (!(normal.Length() > 1e-6))
        normal = along.Cross(std::fabs(along.x) < 0.9f * float(along.Length()) ? Math::Vector(1, 0, 0) : Math::Vector(0, 1, 0));
    // Still no length means the force itself has none, so there is no line to hold the plane and
    // the view is left as it was.
    if (!(normal.Length() > 1e-6))
        return false;
    normal.Normalize();
    // The views turn points by Rz Ry Rx; this x and y bring the normal onto the viewer's axis.
    Math::Vector translation, rotation;
    float zoom = 1.0f;
    m_scene.GetCamera(translation, rotation, zoom);
    // The first turn, about x, takes the normal's y to zero; the second, about y, takes its x to
    // zero, leaving it on +z. A normal of (0, 1, 0) gives x = 90 and y = 0; (1, 0, 0) gives x = 0
    // and y = -90.
    const double x = std::atan2(static_cast<double>(normal.y), static_cast<double>(normal.z));
    // Rounding can leave a normalized component a hair beyond 1, where asin gives NaN; the clamp
    // prevents that.
    const double y = -std::asin(std::clamp(static_cast<double>(normal.x), -1.0, 1.0));
    rotation = Math::Vector(float(x * Math::kRadiansToDegrees), float(y * Math::kRadiansToDegrees), 0.0f);
    m_scene.SetCamera(translation, rotation, zoom, nullptr);
    m_scene.NotifyGeometryChanged();
    return true;
}

bool ForceCalculations::GetObjectPosition(unsigned code, Math::Point& position) const
{
    const GeometryObject* object = m_scene.GetGeometryObjectOfType(static_cast<int>(code));
    if (!object)
        return false;
    position = ForcePointOf(*object, 0.0f);
    return true;
}

// The tip lies a tenth of the vector's value along local z, so a value of 100 gives an arrow 10
// long. The placing methods multiply by 10 to go back; the two factors must change together.
bool ForceCalculations::GetVectorObject(unsigned code, Math::Point& position, Math::Point& tip) const
{
    const GeometryObject* object = m_scene.GetGeometryObjectOfType(static_cast<int>(code));
    if (!object)
        return false;
    position = ForcePointOf(*object, 0.0f);
    tip = ForcePointOf(*object, 0.1f * object->GetObjectParameters().vectorValue);
    return true;
}

void ForceCalculations::RenameObject(unsigned code, const std::wstring& name)
{
    if (GeometryObject* object = m_scene.GetGeometryObjectOfType(static_cast<int>(code)))
        object->SetNameValue(name);
}

// Builds a right-handed frame around the direction, whose length is ignored. A direction of (0, 0,
// 5) gives z = (0, 0, 1), x = (0, -1, 0) and y = (1, 0, 0), so even +z comes out turned about
// itself, which does not matter to an arrow.
Math::Matrix ForceCalculations::AlongDirection(const Math::Point& origin, const Math::Vector& direction)
{
    Math::Matrix m;
    Math::Vector z = direction;
    // Without a usable length there is nothing to normalize, so the matrix is moved to the origin
    // and not turned. This happens when forces cancel out.
    if (!(z.Length() > 1e-9)) {
        m.Translate(origin.x, origin.y, origin.z);
        return m;
    }
    z.Normalize();
    // The helper must not be near parallel to z. Below 0.9 the cross product with X is at least
    // about 0.43 long; from 0.9 up, the one with Y is at least 0.9.
    const Math::Vector helper = std::fabs(z.x) < 0.9f ? Math::Vector(1.0f, 0.0f, 0.0f) : Math::Vector(0.0f, 1.0f, 0.0f);
    Math::Vector x = helper.Cross(z);
    x.Normalize();
    const Math::Vector y = z.Cross(x);
    const Math::Vector axes[3] = { x, y, z };
    for (int c = 0; c < 3; ++c) {
        // Each axis fills one run of three, at 0, 4 and 8, and the origin goes to 12 to 14.
        m.m[4 * c] = axes[c].x;
        m.m[4 * c + 1] = axes[c].y;
        m.m[4 * c + 2] = axes[c].z;
    }
    m.m[12] = origin.x;
    m.m[13] = origin.y;
    m.m[14] = origin.z;
    return m;
}

// Runs once per calculation, while its results are empty. The order of the codes in results is a
// contract: the placing methods and AlignViewToPlane pick objects by position in it.
void ForceCalculations::CreateResults(Math::GavartVectors& c)
{
    const unsigned n = Math::GavartVectors::ChooseResultCode(*this);
    std::random_device device;
    std::mt19937 rng(device());
    c.color = Math::GavartVectors::MakeRandomColor(rng);
    if (c.operation == Math::GavartVectors::CoupleReplacement) {
        MakeObject(n, ForceText("Vector 2"), c.index, true)->SetColor(c.color);
        MakeObject(n + 1, ForceText("Vector 1"), c.index, true)->SetColor(c.color);
        // Swapped against the codes on purpose: the first entry is placed at the first point and
        // must be the object named Vector 1, which has the higher code.
        c.results = { n + 1, n };
        return;
    }
    const char* forceName = c.operation == Math::GavartVectors::Sum ? "Resultant force" : "Difference";
    MakeObject(n, ForceText(forceName), c.index, true)->SetColor(c.color);
    GeometryObject* moment = MakeObject(n + 100, ForceText("Moment"), c.index, false);
    moment->SetColor(c.color);
    GeometryObject* center = MakeObject(n + 200, ForceText("Center of resistance"), c.index, false);
    center->SetColor(c.color);
    CreateSphereMesh(*center, 0.75f);
    Math::Matrix at;
    at.Translate(c.applicationPoint.x, c.applicationPoint.y, c.applicationPoint.z);
    // The centre is set at the application point here, and PlaceSumResults moves just the force
    // and the moment.
    center->SetMatrix(at);
    c.results = { n, n + 100, n + 200 };
}

void ForceCalculations::PlaceSumResults(Math::GavartVectors& c)
{
    if (c.results.size() < 3)
        return;
    History::HistorySet scratch;
    const float momentValue = 10.0f * float(c.moment.Length());
    if (GeometryObject* force = m_scene.GetGeometryObjectOfType(static_cast<int>(c.results[0]))) {
        // Lengths in the scene become values again by the factor of 10, so a resultant 12 long
        // shows as 120.
        force->SetVectorValues(10.0f * float(c.resultant.Length()), momentValue, &scratch);
        force->SetMatrix(AlongDirection(c.applicationPoint, c.resultant));
    }
    if (GeometryObject* moment = m_scene.GetGeometryObjectOfType(static_cast<int>(c.results[1]))) {
        moment->SetVectorValues(momentValue, momentValue, &scratch);
        const Math::Matrix placement = c.GetMomentMatrix();
        // The arrow's mesh is built at the first placing; later updates find faces and change the
        // matrix alone.
        if (moment->GetFaceCount() == 0)
            CreatePhantomArrow(*moment, &placement);
        else
            moment->SetMatrix(placement);
    }
}

// Reads the inputs by position: the force, the first point, the second point and, if there is one,
// a further vector. A missing fourth is allowed, but if any of the first three has gone the
// results stay where they were.
void ForceCalculations::PlaceCoupleResults(Math::GavartVectors& c)
{
    if (c.inputs.size() < 3 || c.results.size() < 2)
        return;
    Math::Point start, tip, first, second;
    if (!GetVectorObject(c.inputs[0], start, tip) || !GetObjectPosition(c.inputs[1], first)
        || !GetObjectPosition(c.inputs[2], second))
        return;
    Math::Vector extra;
    Math::Point extraStart, extraTip;
    if (c.inputs.size() > 3 && GetVectorObject(c.inputs[3], extraStart, extraTip))
        extra = Math::Vector(extraTip - extraStart);
    const Math::CoupleForces forces
        = Math::GavartVectors::CalculateCouple(start, tip, extra, first, second, c.coupleAngle, c.moment);
    c.secondPointDistance = forces.secondPointDistance;
    Utils::Log("Distance between application: %f", static_cast<double>(forces.arm));
    History::HistorySet scratch;
    if (GeometryObject* one = m_scene.GetGeometryObjectOfType(static_cast<int>(c.results[0]))) {
        one->SetVectorValues(10.0f * float(forces.forceAtFirst.Length()), 0.0f, &scratch);
        one->SetMatrix(AlongDirection(first, forces.forceAtFirst));
    }
    if (GeometryObject* two = m_scene.GetGeometryObjectOfType(static_cast<int>(c.results[1]))) {
        two->SetVectorValues(10.0f * float(forces.coupleAtSecond.Length()), 0.0f, &scratch);
        two->SetMatrix(AlongDirection(second, forces.coupleAtSecond));
    }
}

// Brings the model in line with the calculation's plane: puts it back whole when the cut is off or
// the plane is lost, leaves it when nothing moved, and cuts anew otherwise. m_cuts tells these
// cases apart, so it must change with the model.
void ForceCalculations::ApplyCut(Math::GavartVectors& c)
{
    Math::Point plane[3];
    const bool hasPlane = GetPlane(c.index, plane);
    const auto cut = m_cuts.find(&c);
    if (!c.cutEnabled || !hasPlane) {
        if (cut != m_cuts.end()) {
            {
                const History::GestureScope unrecorded(History::kUnrecorded);
                m_scene.RestoreUncutObjects(nullptr);
            }
            m_cuts.erase(cut);
            m_scene.NotifyGeometryChanged();
        }
        return;
    }
    // Drawing asks for updates all the time; the model is cut again only when the plane moved.
    if (cut != m_cuts.end() && SamePlane(cut->second, plane))
        return;
    // Three corners on one line span no plane. The last cut and its record then stay until the
    // corners give a plane again.
    Math::Vector normal = Math::Vector(plane[1] - plane[0]).Cross(Math::Vector(plane[2] - plane[0]));
    if (!(normal.Length() > 1e-6))
        return;
    auto set = std::make_unique<History::HistorySet>();
    // Restores first so that each cut starts from whole objects; otherwise moving the plane would
    // slice what the last cut had left. Both steps go into one set and so are undone together.
    m_scene.RestoreUncutObjects(set.get());
    m_scene.CutObjectsByPlane(plane[0], plane[1], plane[2], set.get());
    m_cuts[&c] = { plane[0], plane[1], plane[2] };
    History::HistoryManager::Instance().AddHistorySet(set.release());
    m_scene.NotifyGeometryChanged();
}

// Entry point for a calculation whose numbers have changed. One flag covers all calculations of
// the scene, so a nested call for another one is dropped too.
void ForceCalculations::UpdateResults(Math::GavartVectors& c)
{
    if (c.destroying || m_updating)
        return;
    // Placing the results moves objects, whose observers may ask for this again.
    m_updating = true;
    const bool couple = c.operation == Math::GavartVectors::CoupleReplacement;
    // A couple needs its force and both points before results make sense, the other operations a
    // single input. Once made, the results stay even if inputs fall below that number.
    if (c.results.empty() && c.inputs.size() >= (couple ? 3u : 1u))
        CreateResults(c);
    if (couple) {
        PlaceCoupleResults(c);
        ApplyCut(c);
    } else {
        PlaceSumResults(c);
    }
    m_updating = false;
    m_scene.NotifyRepaint();
}

void CreateSphereMesh(GeometryObject& object, float radius)
{
    constexpr int kRings = 8;
    constexpr int kSegments = 12;
    const float pi = Math::kPiF;
    // Two poles and (kRings - 1) rings of kSegments vertices.
    const unsigned vertexCount = 2 + (kRings - 1) * kSegments;
    // With 8 rings and 12 segments there are 86 vertices and 168 faces: 24 in the two caps and 144
    // in the six bands between. The loops below must add exactly that many, as add writes without
    // a bounds check.
    const unsigned faceCount = 2 * kSegments * (kRings - 1);
    object.CreateVertices(vertexCount);
    object.CreateFaces(faceCount);
    RenderableVertex* v = object.GetVertices();
    v[0].position = Math::Point(0.0f, 0.0f, radius);
    v[1].position = Math::Point(0.0f, 0.0f, -radius);
    for (int r = 1; r < kRings; ++r) {
        const float theta = pi * float(r) / float(kRings);
        for (int s = 0; s < kSegments; ++s) {
            const float phi = 2.0f * pi * float(s) / float(kSegments);
            v[2 + (r - 1) * kSegments + s].position = Math::Point(radius * std::sin(theta) * std::cos(phi),
                radius * std::sin(theta) * std::sin(phi), radius * std::cos(theta));
        }
    }
    // The modulo closes each ring: segment 12 of ring 1 is vertex 2 again, the same as segment 0.
    const auto ring = [](int r, int s) { return static_cast<std::uint32_t>(2 + (r - 1) * kSegments + (s % kSegments)); };
    RenderableFace* f = object.GetFaces();
    unsigned k = 0;
    const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        f[k].indices[0] = a;
        f[k].indices[1] = b;
        f[k].indices[2] = c;
        f[k].flags = RenderableFace::Smooth;
        ++k;
    };
    // The bottom cap takes its ring the other way round, so that both caps, like the bands, run
    // counter-clockwise seen from outside and their normals point outward.
    for (int s = 0; s < kSegments; ++s) {
        add(0, ring(1, s), ring(1, s + 1));
        add(1, ring(kRings - 1, s + 1), ring(kRings - 1, s));
    }
    for (int r = 1; r < kRings - 1; ++r)
        for (int s = 0; s < kSegments; ++s) {
            add(ring(r, s), ring(r + 1, s), ring(r + 1, s + 1));
            add(ring(r, s), ring(r + 1, s + 1), ring(r, s + 1));
        }
    object.CalculateNormals();
    object.CalculateBoundBoxLimits();
}

} // namespace Zelk::Geometry
