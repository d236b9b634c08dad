#include "zelk/geometry/TeethMovementRanges.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/brackets/GeometryObjectBracket.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/ToothStageRecords.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Vector.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Geometry {

namespace {

constexpr float kNoMinimum = 100000.0f;

// Restores the scene's step record when a range calculation ends.
class StepGuard {
public:
    explicit StepGuard(Geometry& scene)
        : m_scene(scene)
        , m_kept(scene.GetSetupStepState())
    {
    }
    ~StepGuard() { m_scene.StoreSetupStepState(m_kept); }
    int GetStep() const { return m_kept.translationStep; }
    void Set(int step)
    {
        m_scene.SetSetupTranslationStep(step);
        m_scene.SetSetupRotationStep(step);
    }

private:
    Geometry& m_scene;
    SetupStepState m_kept;
};

struct ToothMotion {
    float largestDisplacement = 0.0f;
    float smallestDisplacement = kNoMinimum;
    float cosine = 1.0f; // of the turn; 1 for a tooth that was not measured
    bool measured = false;
};

Math::Vector PlaneNormal(const GeometryObjectBracket& b, const Math::Matrix& m)
{
    const Math::Point p0 = b.GetLongAxisPoint(0) * m;
    const Math::Point p1 = b.GetLongAxisPoint(1) * m;
    const Math::Point p2 = b.GetMeasurementPoint(0) * m;
    Math::Vector n = Math::Vector(p1 - p0).Cross(Math::Vector(p2 - p0));
    n.Normalize();
    return n;
}

// A tooth whose bracket is measured by its measurement points and the turn of its reference
// plane; any other by the corners of its box and its own turn.
ToothMotion MeasureTooth(const Geometry& scene, const GeometryObject& tooth, const GeometryObjectBracket* bracket,
    const Math::Matrix& m0, const Math::Matrix& m1)
{
    ToothMotion motion;
    if (!bracket || !bracket->IsToothMeasured()) {
        for (const Math::Point& p : GetToothMovementPoints(scene, tooth)) {
            const float d = (p * m0).Distance(p * m1);
            motion.largestDisplacement = std::max(motion.largestDisplacement, d);
            motion.smallestDisplacement = std::min(motion.smallestDisplacement, d);
        }
        motion.measured = true;
        motion.cosine = static_cast<float>(std::clamp(GetTurnCosine(m0, m1), -1.0, 1.0));
        return motion;
    }
    const GeometryObjectBracket& b = *bracket;
    const int index = GetToothIndexOfType(static_cast<unsigned>(tooth.GetType()));
    const int count = index % 8 <= 2 ? 3 : 4;
    for (int i = 0; i < count; ++i) {
        const Math::Point p = b.GetMeasurementPoint(i);
        const float d = (p * m0).Distance(p * m1);
        motion.largestDisplacement = std::max(motion.largestDisplacement, d);
        motion.smallestDisplacement = std::min(motion.smallestDisplacement, d);
    }
    if (b.IsToothMeasured()) {
        motion.measured = true;
        // Through the angle: the dot of two unit vectors in floats strays from 1 by rounding, and the
        // reports' acos magnifies that near 0 (a tooth left in place read a turn of 0.03 degrees).
        const Math::Vector n0 = PlaneNormal(b, m0), n1 = PlaneNormal(b, m1);
        motion.cosine = std::cos(std::atan2(n0.Cross(n1).Length(), n0.Dot(n1)));
    }
    return motion;
}

bool IsSelected(const Geometry& scene, const GeometryObject& tooth)
{
    const GeometryParameters& p = scene.GetParameters();
    return p.selectionIsObject && p.selectedObjectType == tooth.GetType();
}

// Every bracketed tooth of the scene with its movement from the initial position to step.
template <class Visit> void ForEachMovedTooth(Geometry& scene, Visit visit)
{
    StepGuard guard(scene);
    const int step = guard.GetStep();
    for (Moveable* item : scene.GetObjects()) {
        const auto* tooth = dynamic_cast<const GeometryObject*>(item);
        if (!tooth || tooth->IsAttachment() || !GeometryObjectTypes::IsToothType(tooth->GetType()))
            continue;
        const GeometryObjectBracket* bracket = static_cast<const Geometry&>(scene).GetToothBracketOfType(tooth->GetType());
        guard.Set(0);
        const Math::Matrix m0 = tooth->GetSetupMatrix(0, 0);
        guard.Set(step);
        const Math::Matrix ms = tooth->GetSetupMatrix(step, step);
        visit(*tooth, MeasureTooth(scene, *tooth, bracket, m0, ms));
    }
}

float ToDegrees(float cosine) { return std::acos(cosine) * 180.0f / Math::kPiTo4PlacesF; }

float ZeroWhenUnset(float minimum) { return minimum > 99999.0f ? 0.0f : minimum; }

} // namespace

void GetTeethMovementRange(Geometry& scene, float* selMin, float* selMax, float* lowerMin, float* upperMin,
    float* lowerMax, float* upperMax, float* selMinCos, float* lowerMinCos, float* upperMinCos)
{
    float sMin = kNoMinimum, lMin = kNoMinimum, uMin = kNoMinimum, sMax = 0, lMax = 0, uMax = 0;
    float sCos = 1, lCos = 1, uCos = 1;
    ForEachMovedTooth(scene, [&](const GeometryObject& tooth, const ToothMotion& motion) {
        const bool upper = GeometryObjectTypes::IsUpperJawType(tooth.GetType());
        float& jawMin = upper ? uMin : lMin;
        float& jawMax = upper ? uMax : lMax;
        float& jawCos = upper ? uCos : lCos;
        jawMin = std::min(jawMin, motion.smallestDisplacement);
        jawMax = std::max(jawMax, motion.largestDisplacement);
        if (motion.measured)
            jawCos = std::min(jawCos, motion.cosine);
        if (IsSelected(scene, tooth)) {
            sMin = std::min(sMin, motion.smallestDisplacement);
            sMax = std::max(sMax, motion.largestDisplacement);
            if (motion.measured)
                sCos = std::min(sCos, motion.cosine);
        }
        Geometry::ToothMovement& entry = scene.GetToothMovements()[tooth.GetType()];
        entry.displacement = motion.largestDisplacement;
        entry.rotation = motion.measured ? ToDegrees(motion.cosine) : 0.0f;
    });
    const auto put = [](float* out, float value) {
        if (out)
            *out = value;
    };
    put(selMin, ZeroWhenUnset(sMin));
    put(lowerMin, ZeroWhenUnset(lMin));
    put(upperMin, ZeroWhenUnset(uMin));
    put(selMax, sMax);
    put(lowerMax, lMax);
    put(upperMax, uMax);
    put(selMinCos, sCos);
    put(lowerMinCos, lCos);
    put(upperMinCos, uCos);
}

void GetJawMovementRange(
    Geometry& scene, float* selMin, float* selMax, float* min, float* max, float* selMinCos, float* minCos, int jaw)
{
    float sMin = kNoMinimum, aMin = kNoMinimum, sMax = 0, aMax = 0, sCos = 1, aCos = 1;
    ForEachMovedTooth(scene, [&](const GeometryObject& tooth, const ToothMotion& motion) {
        const bool upper = GeometryObjectTypes::IsUpperJawType(tooth.GetType());
        if ((jaw == 1 && !upper) || (jaw == 2 && upper))
            return;
        aMin = std::min(aMin, motion.smallestDisplacement);
        aMax = std::max(aMax, motion.largestDisplacement);
        if (motion.measured)
            aCos = std::min(aCos, motion.cosine);
        if (IsSelected(scene, tooth)) {
            sMin = std::min(sMin, motion.smallestDisplacement);
            sMax = std::max(sMax, motion.largestDisplacement);
            if (motion.measured)
                sCos = std::min(sCos, motion.cosine);
        }
    });
    const auto put = [](float* out, float value) {
        if (out)
            *out = value;
    };
    put(selMin, ZeroWhenUnset(sMin));
    put(min, ZeroWhenUnset(aMin));
    put(selMax, sMax);
    put(max, aMax);
    put(selMinCos, sCos);
    put(minCos, aCos);
}

namespace {

void MeasureOneTooth(Geometry& scene, int type, bool betweenSteps, int t, int r, float* maxDisplacement, float* minCos)
{
    if (maxDisplacement)
        *maxDisplacement = 0.0f;
    if (minCos)
        *minCos = 0.0f;
    const GeometryObject* tooth = static_cast<const Geometry&>(scene).GetGeometryObjectOfType(type);
    const GeometryObjectBracket* bracket
        = tooth ? static_cast<const Geometry&>(scene).GetToothBracketOfType(type) : nullptr;
    if (!tooth || tooth->IsAttachment() || !GeometryObjectTypes::IsToothType(type))
        return;
    StepGuard guard(scene);
    guard.Set(0);
    // The drawn matrix would be the shown aligner stage's while the aligners tab is up.
    const Math::Matrix m0 = betweenSteps ? tooth->GetSetupMatrix(0, 0) : tooth->GetModelMatrix();
    guard.Set(guard.GetStep());
    const Math::Matrix m1 = betweenSteps ? tooth->GetSetupMatrix(t, r) : tooth->GetModelMatrix();
    const ToothMotion motion = MeasureTooth(scene, *tooth, bracket, m0, m1);
    if (maxDisplacement)
        *maxDisplacement = motion.largestDisplacement;
    if (minCos && motion.measured)
        *minCos = motion.cosine;
}

} // namespace

void GetToothMovementBetweenSteps(
    Geometry& scene, const int* type, const int* t, const int* r, float* maxDisplacement, float* minCos)
{
    if (!type || !t || !r)
        return;
    MeasureOneTooth(scene, *type, true, *t, *r, maxDisplacement, minCos);
}

void GetToothMovementAtCurrentStep(Geometry& scene, const int* type, float* maxDisplacement, float* minCos)
{
    if (!type)
        return;
    MeasureOneTooth(scene, *type, false, 0, 0, maxDisplacement, minCos);
}

} // namespace Zelk::Geometry
