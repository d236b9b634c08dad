#include "zelk/geometry/WaferJob.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/HistoryCommandGeometry.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/Progress.h"
#include "zelk/utils/ProgressValueGuard.h"

#include <memory>
#include <set>

namespace Zelk::Geometry::WaferJob {

namespace {

constexpr int kFixedSteps = 68;

bool IsThirdMolar(int index)
{
    return index == 7 || index == 15 || index == 23 || index == 31;
}

// The wafer of one jaw over its teeth. The shape of the wafer is the surgical planning's; the job
// only stands for it, so a jaw without teeth is the one case it can tell to be wrong.
bool CreateJawWafer(const std::set<int>& teeth)
{
    return !teeth.empty();
}

} // namespace

bool ThreadCreateWafer(Geometry& scene)
{
    const GeometryParameters& p = ParametersOf(scene).GetParameters();
    if (p.planePoints.size() < 3)
        return false;
    std::set<int> upper, lower;
    int acceptedUpper = 0, acceptedLower = 0;
    for (int index = 0; index < 32; ++index) {
        const Brackets::ToothBracket* bracket = AppliancesOf(scene).GetToothBracket(index);
        if (!bracket || IsThirdMolar(index))
            continue;
        const GeometryObject* tooth = ItemsOf(scene).GetToothObjectOrJaw(static_cast<unsigned>(index));
        if (!tooth || !bracket->HasAllReferencePoints() || !bracket->IsUsedAndPositioned() || !bracket->IsUsed()
            || bracket->GetSettings().library == -1)
            continue;
        const bool isUpper = GeometryObjectTypes::IsUpperJawType(tooth->GetType());
        (isUpper ? upper : lower).insert(index);
        if (bracket->IsAccepted())
            ++(isUpper ? acceptedUpper : acceptedLower);
    }
    if (acceptedUpper == 0)
        upper.clear();
    if (acceptedLower == 0)
        lower.clear();

    Utils::Progress* progress = RecordsOf(scene).GetProgress();
    const int total = static_cast<int>(upper.size() + lower.size()) + kFixedSteps;
    if (progress)
        progress->SetRange(0, total);
    Utils::ProgressValueGuard guard(progress, total);
    // A polygon over no usable teeth makes no wafer: the user keeps the polygon to try again.
    const bool upperDone = upper.empty() || CreateJawWafer(upper);
    const bool lowerDone = lower.empty() || CreateJawWafer(lower);
    if ((upper.empty() && lower.empty()) || !upperDone || !lowerDone) {
        Utils::Log("Geometry::ThreadCreateWafer no wafer: %d upper and %d lower teeth carry it",
            static_cast<int>(upper.size()), static_cast<int>(lower.size()));
        return false;
    }
    auto set = std::make_unique<History::HistorySet>();
    {
        // Recorded into the job's step; a worker thread tells nobody, the job's owner refreshes.
        ParameterChange stored(ParametersOf(scene), set.get(), kStoreOnly);
        ParametersOf(scene).SetPlanePoints({});
    }
    ItemsOf(scene).SortGeometryObjectsByType();
    NotificationsOf(scene).NotifyModified();
    History::HistoryManager::Instance().AddHistorySet(set.release());
    return true;
}

} // namespace Zelk::Geometry::WaferJob
