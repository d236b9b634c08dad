/*
 * Lines up the teeth of each jaw along its arch wire and writes the result into the bracket
 * settings. A jaw is walked outward from the wire's middle, first on one side and then on the
 * other, each tooth being set at a distance along the wire from the one before. With the collision
 * check on, that distance grows until neighbours no longer touch. The walk collects placements in
 * the treatment state, and a second step copies them to the brackets, so the settings stay
 * unchanged while the arrangement, possibly run as a job, reads them. Undo data therefore has to
 * be recorded before that second step.
 */
#include "zelk/geometry/TeethOnWire.h"

#include "zelk/arches/Arch.h"
#include "zelk/arches/ArchShape.h"
#include "zelk/brackets/HistoryCommandBracketSettings.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryCommandGeometry.h"
#include "zelk/geometry/ObjectCollision.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/SceneTreatmentState.h"
#include "zelk/geometry/SoftTissueSimulation.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Vector.h"
#include "zelk/utils/Progress.h"
#include "zelk/utils/ProgressValueGuard.h"

#include <QCoreApplication>

#include <cmath>
#include <memory>
#include <vector>

namespace Zelk::Geometry {

namespace {

// The search first strides along the wire and then refines: the coarse step limits the number of
// mesh tests, the fine one the gap left between neighbours.
constexpr float kCoarseStep = 0.2f;
constexpr float kFineStep = 0.025f;
constexpr float kDefaultDistance = 1.4f;
constexpr float kDefaultWidth = 2.0f;

// The wire of one jaw as a polyline in the arch's wire frame, measured by arc length.
class WirePath {
public:
    // The shape is scaled before its length is measured, so arc lengths agree with the scaled
    // wire. Scaling the arcs afterwards would be wrong for unequal factors.
    WirePath(const std::vector<Math::Point>& shape, const Math::Vector& scale)
    {
        m_points.reserve(shape.size());
        for (const Math::Point& p : shape)
            m_points.emplace_back(p.x * scale.x, p.y * scale.y, p.z * scale.z);
        m_arc.reserve(m_points.size());
        float length = 0.0f;
        for (std::size_t i = 0; i < m_points.size(); ++i) {
            // The first point has arc 0, and both vectors keep equal size, as the lookups use one
            // index for both.
            if (i)
                length += m_points[i].Distance(m_points[i - 1]);
            m_arc.push_back(length);
        }
    }
    float GetLength() const { return m_arc.empty() ? 0.0f : m_arc.back(); }
    std::size_t GetPointCount() const { return m_points.size(); }
    const Math::Point& GetPoint(std::size_t i) const { return m_points[i]; }
    float GetArc(std::size_t i) const { return m_arc[i]; }
    // The point at an arc length, or false off the wire.
    bool GetPointAt(float arc, Math::Point& out) const
    {
        // A wire of fewer than two points has no pieces, and arcs beyond either end are refused
        // rather than clamped. The walk relies on this to notice where the wire ends.
        if (m_points.size() < 2 || arc < 0.0f || arc > GetLength())
            return false;
        for (std::size_t i = 0; i + 1 < m_points.size(); ++i) {
            // The first piece whose end reaches the arc is used. With arcs 0, 4 and 10, arc 7
            // falls in the second piece at fraction (7 - 4) / 6 = 0.5. A piece without length
            // answers its start and avoids a division by zero.
            if (m_arc[i + 1] >= arc) {
                const float length = m_arc[i + 1] - m_arc[i];
                const float f = length > 0.0f ? (arc - m_arc[i]) / length : 0.0f;
                out = m_points[i] + (m_points[i + 1] - m_points[i]) * f;
                return true;
            }
        }
        return false;
    }

private:
    std::vector<Math::Point> m_points;
    std::vector<float> m_arc;
};

// The wire split at a walk's start point, so that the tangent sees that point as a piece end.
struct WirePieces {
    std::vector<Math::Point> points;
    std::vector<float> arc;

    WirePieces(const WirePath& path, float startArc)
    {
        bool inserted = false;
        for (std::size_t i = 0; i < path.GetPointCount(); ++i) {
            // A point is added only strictly inside a piece. If the start falls on an existing
            // point, the wire is split there already, and a second copy would make a piece of no
            // length.
            if (!inserted && path.GetArc(i) > startArc && i > 0 && path.GetArc(i - 1) < startArc) {
                Math::Point start;
                path.GetPointAt(startArc, start);
                points.push_back(start);
                arc.push_back(startArc);
                inserted = true;
            }
            points.push_back(path.GetPoint(i));
            arc.push_back(path.GetArc(i));
        }
    }
    // The wire angle at an arc length on the wire.
    float GetAngleAt(float at) const
    {
        // Stops at the last piece at the latest, so points[i + 1] stays in range. This needs at
        // least two points, which ArrangeJaw ensures before a walk begins.
        std::size_t i = 0;
        while (i + 2 < points.size() && arc[i + 1] < at)
            ++i;
        // Pieces of no length give no direction: step to their neighbours.
        const Math::Point& p1 = points[i];
        const Math::Point& p2 = points[i + 1];
        const Math::Point& p0 = i > 0 ? points[i - 1] : p1;
        const Math::Point& p3 = i + 2 < points.size() ? points[i + 2] : p2;
        const float length = arc[i + 1] - arc[i];
        const float t = length > 0.0f ? (at - arc[i]) / length : 0.0f;
        return GetWireTangentAngle(p0, p1, p2, p3, t, Math::Vector(0.0f, 1.0f, 0.0f));
    }
};

// Reads what the arrangement needs of the scene; writes only the placements.
class WireArrangement {
public:
    explicit WireArrangement(Geometry& scene)
        : m_scene(scene)
        , m_state(scene.GetTreatmentState())
        , m_indirect(&scene, GeometryObjectIndirectMatrix::Articulator)
    {
    }

    void Run()
    {
        // Placements of an earlier run would otherwise be applied again along with the new ones.
        m_state.wirePlacements.clear();
        // Progress is shown for the slow run with collision tests; without them the runner stays
        // null and each use of it is guarded.
        m_runner = m_state.wireCollisionCheck ? m_scene.GetProgress() : nullptr;
        const int n = m_scene.GetToothBracketCount();
        Utils::ProgressValueGuard guard(m_runner, n + 1);
        if (m_runner)
            m_runner->SetRange(0, n + 1);
        // The two arches run opposite ways in tooth numbers: on the upper wire teeth 0 to 7 go
        // toward the first point, on the lower wire teeth 16 to 23 go away from it. A wrong sign
        // would set a side's teeth on the opposite half of the wire.
        ArrangeJaw(m_scene.GetUpperArch(), { 0, 7, -1 }, { 8, 15, +1 });
        ArrangeJaw(m_scene.GetLowerArch(), { 16, 23, +1 }, { 24, 31, -1 });
    }

private:
    struct Walk {
        int first;
        int last;
        int direction; // along the wire's point order: -1 toward its first point
    };
    struct Placed {
        const GeometryObject* tooth = nullptr;
        Math::Matrix world;
    };

    const Brackets::ToothBracket* GetEligible(int index, const GeometryObject*& tooth) const
    {
        // A tooth takes part when it has a used bracket and its object really is a tooth. The
        // lookup can also answer a jaw, which the type test rejects.
        const Brackets::ToothBracket* bracket = m_scene.GetToothBracket(index);
        tooth = m_scene.GetToothObjectOrJaw(static_cast<unsigned>(index));
        if (!bracket || !bracket->IsUsed() || !tooth || !GeometryObjectTypes::IsToothType(tooth->GetType()))
            return nullptr;
        return bracket;
    }

    // Where the tooth stands in the world with its bracket at that place on the wire.
    Math::Matrix GetWorldAt(const GeometryObject& tooth, const Math::Point& wirePoint, float wireAngle) const
    {
        const Brackets::ToothBracket* bracket
            = m_scene.GetToothBracket(GetToothIndexOfType(static_cast<unsigned>(tooth.GetType())));
        Math::Matrix world = m_indirect.GetArticulatorMatrix(&tooth);
        // A bracket that is not on the wire does not follow it: its tooth stands where the model
        // matrix puts it, and the wire point and angle passed in have no effect. The articulator
        // matrix acts last in both cases, so the two kinds can be tested against each other.
        if (bracket && bracket->IsUsedAndPositioned() && bracket->IsOnWire()) {
            if (GeometryObjectTypes::IsLowerJawType(tooth.GetType()))
                world.Multiply(m_scene.GetMandibleMatrix());
            world.Multiply(GeometryObjectIndirectMatrix(&m_scene, 0).GetToothOnWireAt(&tooth, wirePoint, wireAngle));
            return world;
        }
        world.Multiply(m_scene.GetParameters().globalMatrix);
        world.Multiply(tooth.GetModelMatrix());
        return world;
    }

    void ArrangeJaw(const Arches::Arch* arch, Walk firstWalk, Walk secondWalk)
    {
        const Arches::ArchShape* shape = arch ? arch->Parameters.CurrentShape : nullptr;
        if (!shape)
            return;
        const WirePath path(shape->Points, arch->Parameters.Scale);
        // The offset moves the starting point along the wire: a 40 mm wire with offset 1 starts at
        // arc 21. An offset beyond either end leaves the jaw unarranged.
        const float midline = path.GetLength() * 0.5f + arch->Parameters.MiddlePointOffset;
        if (path.GetPointCount() < 2 || midline < 0.0f || midline > path.GetLength())
            return;
        m_previousWidth = 0.0f;
        Placed firstPlaced;
        float firstArc = midline;
        float widthAfterFirst = 0.0f;
        // This side runs first because the other one starts from its result: the arc of its first
        // placed tooth becomes the second side's start, and the tooth itself the neighbour to test
        // against. If nothing is placed, firstArc remains the midline.
        WalkOnWire(path, firstWalk, midline, true, nullptr, firstPlaced, firstArc);
        widthAfterFirst = m_widthAfterFirst;
        // The width belonging to the first tooth is needed here, as that tooth is the neighbour
        // across the midline; the walk has gone on to the outer teeth since.
        m_previousWidth = widthAfterFirst;
        // Without a placed first tooth the other side is tested against the central incisor.
        Placed across = firstPlaced;
        if (!across.tooth) {
            const GeometryObject* central = m_scene.GetToothObjectOrJaw(static_cast<unsigned>(firstWalk.first));
            if (central && GeometryObjectTypes::IsToothType(central->GetType()))
                across = { central, GetWorldAt(*central, Math::Point(), 0.0f) };
        }
        Placed unused;
        float unusedArc = 0.0f;
        WalkOnWire(path, secondWalk, firstArc, false, across.tooth ? &across : nullptr, unused, unusedArc);
    }

    // One side of the jaw from startArc; the first placed tooth and its arc come back.
    void WalkOnWire(const WirePath& path, const Walk& walk, float startArc, bool nextToMidline,
        const Placed* acrossMidline, Placed& firstPlaced, float& firstArc)
    {
        // Angles are read from the split copy, positions from the unsplit path. Both use the same
        // arc lengths, so one value serves both.
        const WirePieces pieces(path, startArc);
        const bool check = m_state.wireCollisionCheck;
        const bool reset = m_state.wireReset;
        float target = 0.0f;
        bool first = true;
        Placed previous = acrossMidline ? *acrossMidline : Placed();
        m_widthAfterFirst = m_previousWidth;
        for (int index = walk.first; index <= walk.last; ++index) {
            const GeometryObject* tooth = nullptr;
            const Brackets::ToothBracket* bracket = GetEligible(index, tooth);
            if (!bracket)
                continue;
            // Starts from the bracket's present settings, so a placement that stops early still
            // carries sensible values.
            WirePlacement placement;
            placement.toothIndex = index;
            placement.wirePoint = bracket->GetWirePosition();
            placement.wireAngle = bracket->GetWireAngle(0);
            placement.distanceToPrevious = bracket->GetSettings().distanceToPrevious;
            float width = 0.0f;
            const bool measured = m_scene.GetToothWidth(index, width);
            const float stored = bracket->GetSettings().distanceToPrevious;
            float distance;
            if (first && nextToMidline) {
                if (stored > 0.0f) {
                    distance = stored;
                } else if (measured) {
                    // The first tooth is measured from the midline, so its own width alone counts:
                    // 8 mm wide gives 5.6 mm.
                    distance = 0.7f * width;
                    placement.distanceToPrevious = distance;
                    placement.distanceChanged = true;
                    m_previousWidth = width;
                } else {
                    distance = kDefaultDistance;
                    m_previousWidth = kDefaultWidth;
                }
            } else {
                if (stored >= 0.0f && !reset) {
                    distance = stored;
                } else {
                    if (measured) {
                        // Later distances run from one tooth to the next, so both widths enter: 7
                        // mm after 8 mm gives 0.7 * 15 = 10.5 mm.
                        distance = 0.7f * (width + m_previousWidth);
                        placement.distanceToPrevious = distance;
                        placement.distanceChanged = true;
                    } else {
                        distance = kDefaultDistance;
                    }
                    m_previousWidth = measured ? width : kDefaultWidth;
                    // A reset begins deliberately close, 10.5 mm becoming 3.15 mm, because the
                    // collision loop can open a gap but does not close one. PutOnWire permits a
                    // reset only together with the collision check.
                    if (reset)
                        distance *= 0.3f;
                }
            }
            // The tooth beside the midline has no neighbour yet and is placed without a test. On
            // the second side the first tooth does have one, across the midline.
            const bool tested = check && !(first && nextToMidline) && previous.tooth;
            bool coarse = true;
            bool collided = false;
            float lastColliding = distance;
            bool onWire = false;
            Math::Matrix world;
            for (;;) {
                // target is the sum of the distances already used on this side. From arc 21 toward
                // the first point, distances 5.6 and 10.5 give arcs 15.4 and 4.9.
                const float arc = startArc + walk.direction * (target + distance);
                Math::Point point;
                if (!pieces.points.empty() && path.GetPointAt(arc, point)) {
                    onWire = true;
                    placement.wirePoint = point;
                    placement.wireAngle = pieces.GetAngleAt(arc);
                } else {
                    onWire = false;
                    break;
                }
                if (!tested)
                    break;
                // The position has to be recomputed in each round, since the bracket's turn
                // changes with the wire's angle as well as with its place.
                world = GetWorldAt(*tooth, placement.wirePoint, placement.wireAngle);
                if (AreObjectsColliding(*previous.tooth, previous.world, *tooth, world)) {
                    lastColliding = distance;
                    collided = true;
                    // The new distance is noted at once, as the next round may run off the wire
                    // and end the walk. The loop ends because the arc grows until the teeth are
                    // free or the wire is used up.
                    distance += coarse ? kCoarseStep : kFineStep;
                    placement.distanceToPrevious = distance;
                    placement.distanceChanged = true;
                    continue;
                }
                // If 3.15 and 3.35 collide and 3.55 is free, the search returns to 3.35 and tries
                // 3.375, 3.4 and so on. The first free place is then within 0.025 mm of a
                // colliding one. A tooth that is free at its first test stays there and skips the
                // refinement.
                if (coarse && collided) {
                    // Back to the last colliding place, then forward in fine steps.
                    distance = lastColliding;
                    placement.distanceToPrevious = distance;
                    coarse = false;
                    continue;
                }
                break;
            }
            // A changed distance is still passed on, without the placed mark, so the setting is
            // kept although the tooth does not move.
            if (!onWire) {
                // The wire ends here: this tooth and the rest of the walk keep their places.
                if (placement.distanceChanged)
                    m_state.wirePlacements.push_back(placement);
                return;
            }
            // Added once the distance is final; doing so inside the loop would count each attempt.
            target += distance;
            placement.placed = true;
            m_state.wirePlacements.push_back(placement);
            ++m_counter;
            if (check && m_runner)
                m_runner->SetValue(m_counter);
            // The collision loop has computed the matrix only when it tested; the next tooth needs
            // it in either case.
            if (!tested)
                world = GetWorldAt(*tooth, placement.wirePoint, placement.wireAngle);
            previous = { tooth, world };
            // Kept for the other side of the jaw. The first tooth placed need not be the first
            // index, as missing or unused ones are passed over.
            if (first) {
                firstPlaced = previous;
                firstArc = startArc + walk.direction * target;
                m_widthAfterFirst = m_previousWidth;
            }
            first = false;
        }
    }

    Geometry& m_scene;
    SceneTreatmentState& m_state;
    GeometryObjectIndirectMatrix m_indirect;
    Utils::Progress* m_runner = nullptr;
    int m_counter = 0;
    float m_previousWidth = 0.0f;
    float m_widthAfterFirst = 0.0f;
};

} // namespace

// Averages the wire's direction around the point at fraction t between p1 and p2, looking into the
// neighbouring pieces, and gives its angle to the axis in degrees, above 0 and up to 360. The
// averaging keeps a bracket from turning abruptly at a bend of the polyline.
float GetWireTangentAngle(const Math::Point& p0, const Math::Point& p1, const Math::Point& p2,
    const Math::Point& p3, float t, const Math::Vector& axis)
{
    const Math::Point q = p1 + (p2 - p1) * t;
    Math::Vector before(p1 - p0), current(p2 - p1), after(p3 - p2);
    before.Normalize();
    current.Normalize();
    after.Normalize();
    // The sample at the point itself. With 30 more on each side the sum holds 61 directions.
    Math::Vector sum = current;
    // The wire's direction sampled every 0.05 mm over 1.5 mm on each side.
    const int ahead = static_cast<int>(p2.Distance(q) / 0.05f);
    // Samples beyond the end of the piece take the next piece's direction: with 0.51 mm left, 10
    // samples count for this piece and 20 for the next. Past 30 the piece covers the whole reach,
    // and the subtraction would give a negative weight.
    if (ahead <= 30)
        sum += current * static_cast<float>(ahead) + after * static_cast<float>(30 - ahead);
    else
        sum += current * 30.0f;
    const int behind = static_cast<int>(p1.Distance(q) / 0.05f);
    if (behind <= 30)
        sum += current * static_cast<float>(behind) + before * static_cast<float>(30 - behind);
    else
        sum += current * 30.0f;
    // In double, so that a wire exactly along the axis reads 360 and not a hair less.
    const double length = std::sqrt(double(sum.x) * sum.x + double(sum.y) * sum.y + double(sum.z) * sum.z);
    // Directions that cancel out leave nothing to measure. The negated comparison also catches a
    // NaN length.
    if (!(length > 0.0))
        return 360.0f;
    const double x = sum.x / length, y = sum.y / length, z = sum.z / length;
    // Rounding can carry the product slightly past 1, for which acos would answer NaN.
    const double cosine = std::max(-1.0, std::min(1.0, x * axis.x + y * axis.y + z * axis.z));
    const double a = std::acos(cosine) * 180.0 / Math::kPi;
    // Side of the axis: the component along axis x (0, 0, 1).
    const Math::Vector across = axis.Cross(Math::Vector(0.0f, 0.0f, 1.0f));
    // The arc cosine cannot tell left from right, so the side decides. For axis (0, 1, 0) across
    // is (1, 0, 0): direction (-1, 0, 0) gives 90 and (1, 0, 0) gives 270, while the axis itself
    // has side 0 and reads 360.
    const double side = x * across.x + y * across.y + z * across.z;
    return static_cast<float>(side < 0.0 ? a : 360.0 - a);
}

// Fills the placements without touching a bracket; ApplyWirePlacements must follow for the teeth
// to move.
void ThreadPutOnWire(Geometry& scene) { WireArrangement(scene).Run(); }

void ApplyWirePlacements(Geometry& scene)
{
    for (const WirePlacement& placement : scene.GetTreatmentState().wirePlacements) {
        Brackets::ToothBracket* bracket = scene.GetToothBracket(placement.toothIndex);
        if (!bracket)
            continue;
        Brackets::BracketSettings& s = bracket->GetSettings();
        // The two marks are independent: a tooth past the wire's end may bring a new distance
        // without a place, and a tooth with a stored distance a place without a new distance.
        if (placement.distanceChanged)
            s.distanceToPrevious = placement.distanceToPrevious;
        if (placement.placed) {
            s.wirePoint = placement.wirePoint;
            s.wireValue = placement.wireAngle;
        }
    }
}

// Without the check this runs at once, records nothing and notifies nobody, which is left to the
// caller. With it, the bracket settings are recorded into the given set, or into a step of its own
// when set is null.
void Geometry::PutOnWire(bool checkCollisions, bool resetPosition, History::HistorySet* set)
{
    SceneTreatmentState& state = GetTreatmentState();
    state.wireCollisionCheck = checkCollisions;
    // A reset shrinks the distances and needs the collision loop to widen them again, so it is
    // ignored without the check.
    state.wireReset = checkCollisions && resetPosition;
    state.wireHistorySet = set;
    if (!checkCollisions) {
        ThreadPutOnWire(*this);
        ApplyWirePlacements(*this);
        return;
    }
    // The settings from before the arrangement make its undo step.
    std::unique_ptr<History::HistorySet> own;
    if (!set) {
        own = std::make_unique<History::HistorySet>();
        set = own.get();
    }
    // Recorded for the brackets of both jaws, because it is not known yet which of them the
    // arrangement will change.
    for (const auto& [index, bracket] : m_toothBrackets)
        set->AddCommand(new History::Brackets::HistoryCommandBracketSettings(
            set, History::kState, this, index, false, bracket->GetSettings()));
    // Only a set created here goes to the history manager; a passed one still belongs to the
    // caller's step.
    if (own)
        History::HistoryManager::Instance().AddHistorySet(own.release());
    // The job reads the meshes' box trees: they are built here, before it starts.
    for (Moveable* item : m_objects)
        if (auto* object = dynamic_cast<GeometryObject*>(item); object && GeometryObjectTypes::IsToothType(object->GetType()))
            object->CalculateBoundBox();
    // The kind is set before the start, as it selects the work. Without a progress object the job
    // runs directly in this call. Either way the placements must be complete before they are
    // applied below.
    SetJobKind(JobTeethOnWire);
    if (m_progress)
        m_progress->RunJob(this);
    else
        DoThreadJob();
    ApplyWirePlacements(*this);
    NotifyRepaint();
    NotifyComponentsChanged();
}

void Geometry::StartWireStep(History::HistorySet& set, bool onWires, bool firstCheckDue)
{
    // Into the step's set; the step notifies.
    ParameterChange stored(*this, &set, kStoreOnly);
    // Both values go into the recorded step, so an undo also makes a first collision check due
    // again.
    Store<&GeometryParameters::bracketsOnWires>(onWires);
    Store<&GeometryParameters::firstWireCollisionCheck>(firstCheckDue);
}

void Geometry::FinishWireStep(bool onWires)
{
    // The step's start recorded the block.
    ParameterChange stored(*this, nullptr, kStoreOnly);
    Store<&GeometryParameters::bracketsOnWires>(onWires);
}

void SetBracketsOnWires(Geometry& scene, bool onWires, History::HistorySet* set)
{
    // p refers to the live parameters, so its values change with StartWireStep; what depends on
    // the old ones is worked out before that call.
    const GeometryParameters& p = scene.GetParameters();
    if (p.bracketsOnWires == onWires)
        return;
    std::unique_ptr<History::HistorySet> own;
    // A null set makes this a step of its own, which is then recorded and announced here. With a
    // given set the caller finishes the step and does both.
    if (!set) {
        own = std::make_unique<History::HistorySet>();
        set = own.get();
    }
    bool onWireAmongFront = false;
    for (int index = 0; index <= 6 && !onWireAmongFront; ++index) {
        const Brackets::ToothBracket* bracket = scene.GetToothBracket(index);
        onWireAmongFront = bracket && bracket->IsUsed() && bracket->IsOnWire();
    }
    // The first time a front bracket stands on the wire the teeth are checked for collisions.
    const bool firstCheck = onWireAmongFront && p.firstWireCollisionCheck;
    // The check stays due until it is really carried out: with no such bracket on the wire the
    // flag keeps its value, and it is cleared once the check is about to run.
    scene.StartWireStep(*set, onWires, p.firstWireCollisionCheck && !firstCheck);
    if (firstCheck) {
        scene.SetMessage(QCoreApplication::translate("Geometry", "Checking collisions\nbetween teeth").toStdWString());
        scene.PutOnWire(true, true, set);
    } else {
        scene.PutOnWire(false, false, nullptr);
    }
    // The old movement data belongs to the former tooth positions, so it is dropped after the
    // teeth are placed and before the tissue is computed anew.
    ClearSoftTissueMovementData(scene);
    if (own)
        UpdateSoftTissueMovement(scene, true, true, set);
    else
        UpdateSoftTissueMovementUnrecorded(scene, true, true);
    // The teeth have moved, so their displayed collisions are computed again. This comes before
    // the early return and thus also happens within a caller's step.
    if (p.collisionDetection)
        for (Moveable* item : scene.GetObjects())
            if (auto* object = dynamic_cast<GeometryObject*>(item))
                scene.CalculateToothCollisions(object);
    if (!own)
        return;
    // The set is complete only now, with the soft tissue update in it, and must not be used after
    // this hand-over.
    History::HistoryManager::Instance().AddHistorySet(own.release());
    if (p.occlusionShown)
        scene.UpdateOcclusion();
    scene.NotifyGeometryChanged();
    scene.NotifyComponentsChanged();
}

} // namespace Zelk::Geometry
