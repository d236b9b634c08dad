/*
 * Measures how far and how much teeth move from step 0 to a later set-up step and reduces that to
 * extremes. A walk over the scene's teeth puts the scene at step 0 and then at the kept step,
 * takes a matrix at each, and passes the resulting move to the caller's function, which gathers
 * minimums and maximums. The single-tooth queries do the same for one type without the walk. A
 * guard object holds the step record meanwhile and puts it back when the measurement ends, so
 * these functions change the scene's steps for a time and must not overlap with other readers of
 * them.
 */
#include "zelk/geometry/TeethMovementRanges.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/ToothMove.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Geometry {

namespace {

// A start value above real displacements, so the first tooth replaces it. ZeroWhenUnset recognises
// what is left of it.
constexpr float kNoMinimum = 100000.0f;

// Restores the scene's step record when a range calculation ends.
class StepGuard {
public:
    // The whole record is kept, not just the step numbers, because setting a step may touch more
    // of it.
    explicit StepGuard(Geometry& scene)
        : m_scene(scene)
        , m_kept(scene.GetSetupStepState())
    {
    }
    // Running in the destructor, the restoration also covers early returns and exceptions from a
    // visitor.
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

bool IsSelected(const Geometry& scene, const GeometryObject& tooth)
{
    // The selection counts only while it names an object; the type alone could be left from
    // before.
    const GeometryParameters& p = scene.GetParameters();
    return p.selectionIsObject && p.selectedObjectType == tooth.GetType();
}

// Every bracketed tooth of the scene with its movement from the initial position to step.
template <class Visit> void ForEachMovedTooth(Geometry& scene, Visit visit)
{
    // The guard must exist before the first change of step, since GetStep answers from its copy
    // and not from the scene, which the loop keeps switching.
    StepGuard guard(scene);
    const int step = guard.GetStep();
    for (Moveable* item : scene.GetObjects()) {
        const auto* tooth = dynamic_cast<const GeometryObject*>(item);
        if (!tooth || tooth->IsAttachment() || !GeometryObjectTypes::IsToothType(tooth->GetType()))
            continue;
        // The scene's step is switched before each matrix is read, and the visitor runs with the
        // scene at the later step. The switch repeats for each tooth because the previous round
        // left that later step set.
        guard.Set(0);
        const Math::Matrix m0 = tooth->GetSetupMatrix(0, 0);
        guard.Set(step);
        const Math::Matrix ms = tooth->GetSetupMatrix(step, step);
        visit(*tooth, MeasureToothMove(scene, *tooth, m0, ms));
    }
}

// The limit lies just below the start value, so the comparison does not rest on float equality:
// 100000 reads 0, while 5.2 passes unchanged.
float ZeroWhenUnset(float minimum) { return minimum > 99999.0f ? 0.0f : minimum; }

} // namespace

void GetTeethMovementRange(Geometry& scene, float* selMin, float* selMax, float* lowerMin, float* upperMin,
    float* lowerMax, float* upperMax, float* selMinCos, float* lowerMinCos, float* upperMinCos)
{
    float sMin = kNoMinimum, lMin = kNoMinimum, uMin = kNoMinimum, sMax = 0, lMax = 0, uMax = 0;
    // Cosines start at 1, meaning no turn, and the smallest one belongs to the largest turn: turns
    // of 10 and 30 degrees give about 0.985 and 0.866, and 0.866 is kept.
    float sCos = 1, lCos = 1, uCos = 1;
    ForEachMovedTooth(scene, [&](const GeometryObject& tooth, const ToothMove& motion) {
        const bool upper = GeometryObjectTypes::IsUpperJawType(tooth.GetType());
        float& jawMin = upper ? uMin : lMin;
        float& jawMax = upper ? uMax : lMax;
        float& jawCos = upper ? uCos : lCos;
        jawMin = std::min(jawMin, motion.smallestDisplacement);
        jawMax = std::max(jawMax, motion.largestDisplacement);
        jawCos = std::min(jawCos, static_cast<float>(motion.cosine));
        // The selected tooth counts in its jaw as well as in its own range.
        if (IsSelected(scene, tooth)) {
            sMin = std::min(sMin, motion.smallestDisplacement);
            sMax = std::max(sMax, motion.largestDisplacement);
            sCos = std::min(sCos, static_cast<float>(motion.cosine));
        }
        // Entries are overwritten for the teeth visited; those of other types keep what they held.
        Geometry::ToothMovement& entry = scene.GetToothMovements()[tooth.GetType()];
        entry.displacement = motion.largestDisplacement;
        entry.rotation = motion.Degrees();
    });
    // A caller may pass null for results it does not want.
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
    ForEachMovedTooth(scene, [&](const GeometryObject& tooth, const ToothMove& motion) {
        const bool upper = GeometryObjectTypes::IsUpperJawType(tooth.GetType());
        // A tooth of the other jaw is dropped before the selection is tested, so a selected tooth
        // outside the asked jaw leaves the selected range at 0, 0 and cosine 1.
        if ((jaw == 1 && !upper) || (jaw == 2 && upper))
            return;
        aMin = std::min(aMin, motion.smallestDisplacement);
        aMax = std::max(aMax, motion.largestDisplacement);
        aCos = std::min(aCos, static_cast<float>(motion.cosine));
        if (IsSelected(scene, tooth)) {
            sMin = std::min(sMin, motion.smallestDisplacement);
            sMax = std::max(sMax, motion.largestDisplacement);
            sCos = std::min(sCos, static_cast<float>(motion.cosine));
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
    // The results are cleared first, so an absent tooth, an attachment or another kind of object
    // reads 0 for both. Here the cosine is then 0, where the range functions answer 1.
    if (maxDisplacement)
        *maxDisplacement = 0.0f;
    if (minCos)
        *minCos = 0.0f;
    const GeometryObject* tooth = static_cast<const Geometry&>(scene).GetGeometryObjectOfType(type);
    if (!tooth || tooth->IsAttachment() || !GeometryObjectTypes::IsToothType(type))
        return;
    StepGuard guard(scene);
    guard.Set(0);
    // The drawn matrix would be the shown aligner stage's while the aligners tab is up.
    const Math::Matrix m0 = betweenSteps ? tooth->GetSetupMatrix(0, 0) : tooth->GetModelMatrix();
    // Back to the kept step before the second matrix, because GetModelMatrix takes no step
    // argument and would otherwise be read at step 0 again.
    guard.Set(guard.GetStep());
    const Math::Matrix m1 = betweenSteps ? tooth->GetSetupMatrix(t, r) : tooth->GetModelMatrix();
    const ToothMove motion = MeasureToothMove(scene, *tooth, m0, m1);
    if (maxDisplacement)
        *maxDisplacement = motion.largestDisplacement;
    if (minCos)
        *minCos = static_cast<float>(motion.cosine);
}

} // namespace

void GetToothMovementBetweenSteps(
    Geometry& scene, const int* type, const int* t, const int* r, float* maxDisplacement, float* minCos)
{
    // Null arguments return before the results are cleared, so the caller's variables keep their
    // values.
    if (!type || !t || !r)
        return;
    MeasureOneTooth(scene, *type, true, *t, *r, maxDisplacement, minCos);
}

void GetToothMovementAtCurrentStep(Geometry& scene, const int* type, float* maxDisplacement, float* minCos)
{
    if (!type)
        return;
    // The two zeros are unused in this mode, where the scene's own step decides.
    MeasureOneTooth(scene, *type, false, 0, 0, maxDisplacement, minCos);
}

} // namespace Zelk::Geometry
