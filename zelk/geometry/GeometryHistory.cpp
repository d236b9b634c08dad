#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/HistoryCommandGeometry.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <cmath>

namespace Zelk::Geometry {

void Geometry::AddParametersToHistory(History::HistorySet* set)
{
    auto* command = new HistoryCommandGeometry(set, HistoryCommandGeometry::Parameters, this);
    if (set)
        set->AddCommand(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

bool Geometry::ChangeParameterWithin(float& field, float value, History::HistorySet* set, bool record)
{
    if (std::fabs(field - value) <= GeometryParameters::kPlacementTolerance)
        return false;
    if (record)
        AddParametersToHistory(set);
    field = value;
    return true;
}

void Geometry::NotifyParameterChange(unsigned rule)
{
    if (rule & kNotifyModified)
        NotifyModified();
    if (rule & kNotifyGeometry)
        NotifyGeometryChanged();
    if (rule & kNotifyComponents)
        NotifyComponentsChanged();
    if (rule & kNotifyRepaint)
        NotifyRepaint();
}

} // namespace Zelk::Geometry
