// Fitting the motion appliance: the head onto its tooth, the appliance towards the canine, the arm
// clear of the jaw.
#include "zelk/brackets/Motion.h"

#include "zelk/brackets/BracketVectors.h"
#include "zelk/brackets/JawDistanceIndex.h"
#include "zelk/brackets/MotionShape.h"
#include "zelk/brackets/NearFaceSearch.h"
#include "zelk/brackets/SeatingMatrices.h"
#include "zelk/brackets/ToothSurface.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Plane.h"
#include "zelk/math/ToothCodes.h"
#include "zelk/math/Vector.h"
#include "zelk/utils/Log.h"

#include <QDebug>

#include <algorithm>
#include <iterator>
#include <cmath>
#include <limits>

namespace Zelk::Brackets {

namespace {

using namespace SeatingMatrices;

constexpr float kNoDistance = 10000.0f;
// What a critical point that meets no face adds to a rocking sum.
constexpr float kMissPenalty = 10.0f;
constexpr float kDegrees = Math::kPiTo4PlacesF / 180.0f;
// Both rockings try every whole degree from -30 to 29.
constexpr int kFirstRockingAngle = -30;
constexpr int kRockingAngles = 60;
// The arm sweep: 90 half-degree steps from 15 degrees inside the glue angle's opposite.
constexpr int kSweepSteps = 90;
constexpr float kSweepStart = 15.0f;
constexpr float kSweepStep = 0.5f;
constexpr float kGlueAngle = 30.0f;
// The canine's bracket is placed this far from its crown's edge.
constexpr float kCanineDistanceToEdge = 4.0f;

// p taken through first, then second.
Math::Matrix Then(const Math::Matrix& first, const Math::Matrix& second)
{
    Math::Matrix m = second;
    m.Multiply(first);
    return m;
}

// The answer of one rocking angle.
struct Trial {
    float sum = 0.0f;
    bool hit = false;
    std::size_t contact = 0;
};

} // namespace

Math::Vector Motion::GetToothwardNormal(const Math::Point p[4]) const
{
    // The pose is built on the tooth's outside; its normal is turned to point into the tooth, which
    // the reference points surround, so a drop moves the head onto the surface.
    const Math::Vector n = GetFrameNormal(p);
    return n.Dot(Math::Vector(m_settings.GetReferenceCenter() - p[1])) < 0.0f ? -n : n;
}

bool Motion::DistanceToTooth(const ToothSurface& tooth, const Math::Point& p, const Math::Vector& dir,
    Math::Point& hit, float& distance, bool frontOnly) const
{
    return m_cut.DistanceToTooth(tooth, p, dir, hit, distance, frontOnly);
}

void Motion::CutTooth(const ToothSurface& tooth)
{
    // The bracket's cut reads the record's points, centres and angulation; it sees a molar without a
    // pack, so the appliance's length and library never count as a bracket number or a pack.
    BracketSettings& cut = m_cut.GetSettings();
    cut = m_settings;
    cut.library = -1;
    cut.type = m_toothIndex;
    cut.tork = 0;
    cut.afterPositioningMode = 0;
    cut.toothIndex = m_toothIndex;
    if (m_settings.IsToothMeasured())
        m_cut.CalculateCrossSectionWithAxis(tooth, true);
    else
        m_cut.CalculateCrossSection(tooth, true, false);
    TakeCut();
}

void Motion::TakeCut()
{
    const BracketSettings& cut = m_cut.GetSettings();
    for (int i = 0; i < 3; ++i) {
        m_settings.pointTripleA[i] = cut.pointTripleA[i];
        m_surface[i] = cut.pointTripleA[i];
    }
    for (int i = 0; i < 4; ++i)
        m_settings.positionPoints[i] = cut.positionPoints[i];
    m_settings.axisPoints[0] = cut.axisPoints[0];
    m_settings.axisPoints[1] = cut.axisPoints[1];
    m_settings.bracketOffset = cut.bracketOffset;
    m_settings.bracketOffsetDistanceToEdge = cut.bracketOffsetDistanceToEdge;
    m_sectionPoints = m_cut.GetSectionPoints();
    m_maxBracketOffset = m_cut.GetMaxBracketOffset();
}

void Motion::RestoreCut(const ToothSurface& tooth)
{
    if (!HasAllReferencePoints() || !tooth.IsValid())
        return;
    const BracketSettings saved = m_settings;
    CutTooth(tooth);
    m_cut.RestoreConversionArc();
    Math::Point surface[3];
    std::copy(std::begin(m_settings.pointTripleA), std::end(m_settings.pointTripleA), surface);
    m_settings = saved;
    std::copy(std::begin(surface), std::end(surface), m_settings.pointTripleA);
    m_settings.bracketOffsetDistanceToEdge = m_cut.GetSettings().bracketOffsetDistanceToEdge;
    // The distance a refused placement asked is not kept; the offset past the cut stands for it.
    m_refusedDistance = m_settings.bracketOffset;
}

bool Motion::PlaceOnTooth(const ToothSurface& tooth, float distanceToEdge, const MotionFitScene& scene)
{
    if (!PlaceOnTooth(distanceToEdge))
        return false;
    // The cut walks from the edge; the straight distance becomes the offset along it.
    BracketSettings& cut = m_cut.GetSettings();
    CutTooth(tooth);
    const bool converted = m_settings.IsToothMeasured() ? m_cut.SetOffsetFromDistanceToEdgeWithAxis(distanceToEdge)
                                                        : m_cut.SetOffsetFromDistanceToEdge(distanceToEdge);
    // The cut never gets that far from the edge: an offset past its end refuses this fit and every
    // later one, instead of fitting at the offset an earlier placement left.
    if (!converted && m_cut.HasCrossSection()) {
        m_cut.RefuseBeyondCut(distanceToEdge);
        m_refusedDistance = distanceToEdge;
    }
    m_settings.bracketOffset = cut.bracketOffset;
    m_settings.bracketOffsetDistanceToEdge = cut.bracketOffsetDistanceToEdge;
    GlueBracket(tooth, false, scene);
    return true;
}

bool Motion::DropHead(NearFaceSearch& search, const std::vector<Math::Point>& head, std::size_t& contact)
{
    BracketSettings& s = m_settings;
    Math::Point p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = s.positionPoints[i].position;
    const Math::Vector w = GetToothwardNormal(p);
    const Math::Matrix h = GetPositionMatrix();
    float best = kNoDistance;
    contact = head.size();
    search.SetDirection(w);
    for (std::size_t i = 0; i < head.size(); ++i) {
        Math::Point hit;
        float d = 0.0f;
        // Only points in front of the tooth count: one already inside never makes the first contact.
        if (search.Distance(head[i] * h, hit, d, true) && d > 0.0f && d < best) {
            best = d;
            contact = i;
        }
    }
    if (best > 9999.0f || contact == head.size())
        return false;
    const Math::Vector move = Math::Unit(w) * best;
    for (auto& point : s.positionPoints)
        point.position = point.position + move;
    return true;
}

void Motion::RockHead(NearFaceSearch& search, const std::vector<Math::Point>& head, std::size_t contactA)
{
    BracketSettings& s = m_settings;
    // Every angle counts: distances in front of the tooth only, a point that meets nothing adds the
    // penalty. The smallest sum below 10000 wins, the earlier angle on ties; 0 when none does.
    const auto tryTurn = [&](const Math::Matrix& g, const Math::Matrix& h, const Math::Matrix& hi, std::size_t skipA,
                             std::size_t skipB) {
        Trial trial;
        const Math::Matrix toTooth = Then(g, h);
        const Math::Matrix moved = Then(hi, toTooth);
        Math::Point p[4];
        for (int i = 0; i < 4; ++i)
            p[i] = s.positionPoints[i].position * moved;
        search.SetDirection(GetToothwardNormal(p));
        float nearest = 100000.0f;
        for (std::size_t i = 0; i < head.size(); ++i) {
            if (i == skipA || i == skipB)
                continue;
            Math::Point hit;
            float d = 0.0f;
            if (!search.Distance(head[i] * toTooth, hit, d, true)) {
                trial.sum += kMissPenalty;
                continue;
            }
            trial.sum += d;
            if (d < nearest) {
                nearest = d;
                trial.contact = i;
                trial.hit = true;
            }
        }
        return trial;
    };
    const auto move = [&](const Math::Matrix& g, const Math::Matrix& h, const Math::Matrix& hi) {
        const Math::Matrix m = Then(hi, Then(g, h));
        for (auto& point : s.positionPoints)
            point.position = point.position * m;
    };

    // First rocking, about the frame's Y axis through the first contact.
    const Math::Point cA = head[contactA];
    Math::Matrix h = GetPositionMatrix();
    Math::Matrix hi = InverseOrIdentity(h);
    int bestAngle = 0;
    float bestSum = kNoDistance;
    Trial best;
    for (int k = 0; k < kRockingAngles; ++k) {
        const int a = kFirstRockingAngle + k;
        const Trial trial = tryTurn(RotationAbout(cA, RotationY(float(a))), h, hi, contactA, head.size());
        if (trial.sum < bestSum) {
            bestSum = trial.sum;
            bestAngle = a;
            best = trial;
        }
    }
    move(RotationAbout(cA, RotationY(float(bestAngle))), h, hi);
    // Without a hit at the winning angle the second contact is the frame's origin, index 0.
    const std::size_t contactB = best.hit ? best.contact : 0;
    const Math::Point cB = best.hit ? head[contactB] : Math::Point();

    // Second rocking, about the line through both contacts.
    h = GetPositionMatrix();
    hi = InverseOrIdentity(h);
    const Math::Plane through = PlaneOf(cA, cB, Math::Point());
    Math::Matrix a2;
    a2.SetAxes(Math::Vector(cA - cB), through.normal);
    Math::Matrix a2i = a2;
    // Contacts in line with the frame's origin give no axis: the pose stays as it is.
    const bool axis = a2i.Invert() && Math::Vector(cA - cB).Length() > 0.0 && through.normal.Length() > 0.5;
    if (axis) {
        const auto turn = [&](int b) {
            Math::Matrix m = a2i;
            m.Multiply(RotationY(float(b)));
            m.Multiply(a2);
            return RotationAbout(cB, m);
        };
        int bestB = 0;
        bestSum = kNoDistance;
        for (int k = 0; k < kRockingAngles; ++k) {
            const int b = kFirstRockingAngle + k;
            const Trial trial = tryTurn(turn(b), h, hi, contactA, contactB);
            if (trial.sum < bestSum) {
                bestSum = trial.sum;
                bestB = b;
            }
        }
        move(turn(bestB), h, hi);
    }
    for (int i = 0; i < 4; ++i)
        s.afterPositioningPoints[i] = s.positionPoints[i];
}

bool Motion::MeasureCanineAngle(const MotionFitScene& scene, float& degrees)
{
    if (!scene.canine || !scene.canineTooth)
        return false;
    ToothBracket& canine = *scene.canine;
    // Into the fit's commands when it records, else no step.
    if (scene.history)
        canine.PlaceOnTooth(*scene.canineTooth, kCanineDistanceToEdge, scene.history);
    else
        canine.PlaceOnTooth(*scene.canineTooth, kCanineDistanceToEdge);
    const Math::Point slot = canine.GetSlotPoint() * scene.canineToTooth;

    const BracketSettings& s = m_settings;
    const Math::Point f0 = s.afterPositioningPoints[0].position;
    const Math::Point f1 = s.afterPositioningPoints[1].position;
    const Math::Point f3 = s.afterPositioningPoints[3].position;
    const float length = static_cast<float>(s.type);
    const Math::Vector k = Math::Unit(Math::Vector(f1 - f3)) * length;
    const Math::Vector side = Math::Unit(Math::Vector(f0 - f1)) * length;
    Math::Plane u;
    u.SetByPointAndNormal(f1, Math::Unit(k.Cross(side)));
    // The arm's tip with the appliance unturned: forward on the upper right and lower left.
    const bool right = s.motionOption1 != 0, upper = s.motionOption2 != 0;
    const float g = (upper == right ? 0.0f : 180.0f) * kDegrees;
    const Math::Point tip = f1 + k * std::sin(g) + side * std::cos(g);
    const Math::Point t = u.ProjectPoint(tip), f = u.ProjectPoint(f1), c = u.ProjectPoint(slot);
    const Math::Vector a = Math::Unit(Math::Vector(t - f)), b = Math::Unit(Math::Vector(c - f));
    if (!(a.Length() > 0.0) || !(b.Length() > 0.0)) {
        degrees = 0.0f;
        return true;
    }
    degrees = std::acos(std::clamp(float(a.Dot(b)), -1.0f, 1.0f)) * 180.0f / float(Math::kPi);
    qDebug() << "Canine angle" << degrees;
    return true;
}

void Motion::SweepArm(const MotionFitScene& scene)
{
    BracketSettings& s = m_settings;
    const bool right = s.motionOption1 != 0;
    if (s.motionOption2 == 0) {
        // No pack offers a lower appliance: its sweep would have no defined start or end.
        Utils::Log("Motion appliance on tooth %d of the lower jaw: the arm is not swept", m_toothIndex);
        return;
    }
    s.motionValue1 = right ? kGlueAngle : -kGlueAngle;
    const std::vector<Math::Point> arm = MotionShape::ReadArmCriticalPoints(s);
    const JawDistanceIndex* jaw = !arm.empty() && scene.jaw ? scene.jaw() : nullptr;
    Math::Point f[4];
    for (int i = 0; i < 4; ++i)
        f[i] = s.afterPositioningPoints[i].position;
    const Math::Vector u = GetToothwardNormal(f);
    const Math::Matrix h = GetPositionMatrix();
    for (int step = 0; jaw && step < kSweepSteps; ++step) {
        const float z = right ? -kSweepStart + kSweepStep * float(step) : kSweepStart - kSweepStep * float(step);
        Math::Matrix v;
        v.RotateZ(z);
        v.RotateX(s.motionValue2);
        const Math::Matrix toTooth = Then(v, h);
        float best = kNoDistance;
        bool inside = false;
        for (const Math::Point& a : arm) {
            Math::Point hit;
            float d = 0.0f;
            if (!jaw->Distance(a * toTooth, u, hit, d, false))
                continue;
            if (d < 0.0f) {
                inside = true;
                break;
            }
            best = std::min(best, d);
        }
        if (!inside && best < kNoDistance) {
            s.motionValue1 = z;
            break;
        }
    }
    qDebug() << "New best angle " << s.motionValue1;
}

void Motion::GlueBracket(const ToothSurface& tooth, bool quick, const MotionFitScene& scene)
{
    BracketSettings& s = m_settings;
    s.positioned = false;
    s.onWire = false;
    CutTooth(tooth);
    if (!HasAllReferencePoints() || !tooth.IsValid())
        return;
    if (m_cut.IsOffsetBeyondCut()) {
        Utils::Log("The motion appliance of tooth %d was not placed: the cut across its crown runs %.2f mm, short "
                   "of its offset of %.2f mm",
            Math::FdiOfToothIndex(m_toothIndex), double(m_cut.GetMaxBracketOffset()), double(s.bracketOffset));
        return;
    }
    const std::vector<Math::Point> head = MotionShape::ReadHeadCriticalPoints(s);
    if (head.empty())
        return;
    // The cut's near faces filed once for the drop and every rocking of a full fit; a quick glue
    // drops a few points only, which the list answers sooner.
    NearFaceSearch search(tooth, m_cut.GetNearFaces());
    search.SetSearchEveryFace(m_searchEveryFace || quick);
    std::size_t contact = 0;
    if (!DropHead(search, head, contact))
        return;
    if (quick) {
        if (s.motionOption2 != 0)
            s.motionValue1 = s.motionOption1 != 0 ? kGlueAngle : -kGlueAngle;
        s.positioned = true;
        return;
    }
    RockHead(search, head, contact);

    if (m_canineStepPending) {
        float degrees = 0.0f;
        if (MeasureCanineAngle(scene, degrees)) {
            // Plus the angle on the right side, minus on the left: with the patient's right on +x,
            // the front on +y and up on +z, that is the turn which brings the arm's tip onto the
            // canine's slot; the opposite sign leaves it off by twice the slot's offset.
            s.SetAngulation(s.motionOption1 != 0 ? degrees : -degrees);
            s.motionValue2 = 0.0f;
        }
        m_canineStepPending = false;
        // Once more with the new angulation; this time the arm is swept.
        GlueBracket(tooth, false, scene);
        return;
    }

    SweepArm(scene);
    // The fixed vertical is put 1 mm from the centre in its own direction.
    const Math::Point& f1 = s.afterPositioningPoints[1].position;
    Math::Point& f3 = s.afterPositioningPoints[3].position;
    f3 = f1 + Math::Unit(Math::Vector(f3 - f1));
    s.positioned = true;
    s.onWire = true;
}

} // namespace Zelk::Brackets
