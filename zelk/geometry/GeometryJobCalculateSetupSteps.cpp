/*
 * Walks the set-up from 0 towards 1000 in thousandths and notes the positions where the movement
 * since the last noted one would become too large. Execute drives the search and IsExceeded
 * compares two positions over all teeth. Reading a matrix means moving the scene's shared set-up
 * step, so Execute saves that step first and restores it on both ways out after the search has
 * begun.
 */
#include "zelk/geometry/GeometryJobCalculateSetupSteps.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/SetupStepState.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/Progress.h"
#include "zelk/utils/ProgressValueGuard.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Geometry {

namespace {

constexpr int kFinalStep = 1000;
constexpr int kTeeth = 32;

// Leaves the scene at the given step: an object's model matrix depends on the current step, so it
// must be set before each read.
Math::Matrix ModelMatrixAt(Geometry& scene, const GeometryObject& object, int step)
{
    ParametersOf(scene).SetSetupTranslationStep(step);
    return object.GetModelMatrix();
}

Math::Vector PlaneNormal(const Math::Point& a, const Math::Point& b, const Math::Point& c, const Math::Matrix& m)
{
    Math::Plane plane;
    plane.SetByPoints(a * m, b * m, c * m);
    return plane.normal;
}

} // namespace

bool GeometryJobCalculateSetupSteps::IsExceeded(int from, int to) const
{
    Geometry& scene = *GetScene();
    float largestMove = 0.0f;
    // A cosine of 1 means no turn; the smallest one found belongs to the largest turn.
    float smallestCos = 1.0f;
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        const Brackets::ToothBracket* bracket = AppliancesOf(scene).GetToothBracket(tooth);
        if (!bracket)
            continue;
        const GeometryObject* object = ItemsOf(scene).GetToothObjectOrJaw(static_cast<unsigned>(tooth));
        // The lookup may answer with a jaw, which must not be measured as a tooth; attachments are
        // let through.
        if (!object || !(GeometryObjectTypes::IsToothType(object->GetType()) || object->IsAttachment()))
            continue;
        const Math::Matrix last = ModelMatrixAt(scene, *object, from);
        const Math::Matrix next = ModelMatrixAt(scene, *object, to);
        const int points = bracket->IsIncisorOrCanine() ? 3 : 4;
        for (int j = 0; j < points; ++j) {
            const Math::Point p = bracket->GetMeasurementPoint(j);
            largestMove = std::max(largestMove, (p * last).Distance(p * next));
        }
        if (!bracket->IsToothMeasured())
            continue;
        const Math::Point a0 = bracket->GetLongAxisPoint(0);
        const Math::Point a1 = bracket->GetLongAxisPoint(1);
        const Math::Point m0 = bracket->GetMeasurementPoint(0);
        // The plane through the long axis and the first measurement point turns with the tooth, so
        // the angle between its two normals serves as the turn.
        const Math::Vector n0 = PlaneNormal(a0, a1, m0, last);
        const Math::Vector n1 = PlaneNormal(a0, a1, m0, next);
        smallestCos = std::min(smallestCos, n0.Dot(n1));
    }
    if (largestMove > m_maxDistance)
        return true;
    // A cosine a little above 1 from rounding is no turn at all.
    if (smallestCos >= 1.0f)
        return false;
    // Example: with the default limit of 1.4 degrees, a smallest cosine of 0.9996 gives about 1.62
    // degrees and exceeds it.
    return std::acos(static_cast<double>(smallestCos)) * 180.0 / Math::kPi > static_cast<double>(m_maxAngle);
}

bool GeometryJobCalculateSetupSteps::Execute()
{
    Geometry* scene = GetScene();
    if (!scene)
        return false;
    const int saved = ParametersOf(*scene).GetSetupStepState().translationStep;
    const auto guard = StartProgress(kFinalStep);
    m_steps.clear();
    m_steps.push_back(0);
    int i = 1;
    while (i < kFinalStep) {
        if (IsExceeded(m_steps.back(), i)) {
            // The last noted step is already the direct neighbour, so no finer division exists and
            // the job fails. The steps found so far stay in the list, which is why it is to be
            // read after success alone.
            if (m_steps.back() == i - 1) {
                Utils::Log("GeometryJobCalculateSetupSteps Too small maximum deviation for one step");
                ParametersOf(*scene).SetSetupTranslationStep(saved);
                return false;
            }
            // i is not advanced, so the same position is tried again from the new step. Example:
            // from 0, position 37 exceeds, 36 is noted, then 37 is compared with 36. That retry
            // either advances or fails, so the loop ends.
            m_steps.push_back(i - 1);
        } else {
            ++i;
        }
        if (Utils::Progress* progress = GetProgress())
            progress->SetValue(i);
    }
    if (m_steps.back() != kFinalStep)
        m_steps.push_back(kFinalStep);
    ParametersOf(*scene).SetSetupTranslationStep(saved);
    return true;
}

} // namespace Zelk::Geometry
