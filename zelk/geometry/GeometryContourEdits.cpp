#include "zelk/geometry/Geometry.h"

#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/QuietParameterChange.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <memory>

namespace Zelk::Geometry {

namespace {

} // namespace

void Geometry::HoldContourPoint(int tooth, int index)
{
    m_activeContourTooth = tooth;
    m_heldContourPoint = index;
}

void Geometry::RemoveCurrentContour()
{
    const int tooth = m_parameters.currentContourTooth;
    const ToothContourMap& contours = GetToothContourMap(CurrentToothContours);
    const auto found = contours.find(tooth);
    if (found != contours.end() && found->second) {
        auto set = std::make_unique<History::HistorySet>();
        // Whole objects come back with the contour's points, in the same step.
        found->second->ClearContour(set.get());
        // The tooth is contoured again from its first point.
        SetPickMode(PickTool::ToothContour, set.get());
        {
            // Recorded with the tool's switch; notified below.
            QuietParameterChange quiet(*this);
            Store<&GeometryParameters::contourTooth>(tooth);
        }
        SetCurrentContourTooth(static_cast<unsigned>(tooth), set.get());
        History::HistoryManager::Instance().AddHistorySet(set.release());
    }
    NotifyModified();
    NotifyComponentsChanged();
    NotifyGeometryChanged();
}

void Geometry::ApplyContourPointEdit(bool add)
{
    if (m_heldContourPoint >= 0)
        if (Contours::ToothContour* contour = GetToothContourOfIndex(m_activeContourTooth))
            add ? contour->InsertPointNextTo(m_heldContourPoint) : contour->RemovePoint(m_heldContourPoint);
    {
        // A contour point's edit records and notifies nothing.
        QuietParameterChange quiet(*this);
        SwitchPickTool(PickTool::None);
    }
    m_heldContourPoint = -1;
}

} // namespace Zelk::Geometry
