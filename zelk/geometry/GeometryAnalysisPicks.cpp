// The current analysis and the picking it needs: tooth measuring with the camera turned towards the
// tooth, and symmetry points.
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/ExtendLineToSceneBox.h"
#include "zelk/geometry/ParameterChange.h"

#include "zelk/math/BoundingBox.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Vector.h"
#include "zelk/measurements/Analyse.h"
#include "zelk/measurements/Symetry.h"
#include "zelk/measurements/SymetryAnalyse.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace Zelk::Geometry {

namespace {

struct ToothView {
    float x = 0.0f; // degrees about x
    float z = 0.0f; // degrees about z
    bool upper = true;
};

// The camera that looks at the tooth (or the pair of teeth) a tooth-measurement id measures; false
// for an id without one.
bool GetToothMeasurementView(unsigned id, ToothView& view)
{
    const auto perTooth = [&view](double x, double z, bool upper) {
        view.x = static_cast<float>(x);
        view.z = static_cast<float>(z);
        view.upper = upper;
        return true;
    };
    const double n = id;
    // Widths: the upper teeth from the front, the lower ones from below and behind.
    if (id <= 7)
        return perTooth(-30.0, 180.0 - 15.0 * n, true);
    if (id <= 15)
        return perTooth(-30.0, 180.0 + 15.0 * (n - 8), true);
    if (id <= 23)
        return perTooth(210.0, 180.0 + 15.0 * (n - 16), false);
    if (id <= 31)
        return perTooth(210.0, 180.0 - 15.0 * (n - 24), false);
    // Heights, seen more steeply.
    if (id >= 76 && id <= 83)
        return perTooth(-70.0, 180.0 - 15.0 * (n - 76), true);
    if (id >= 84 && id <= 91)
        return perTooth(-70.0, 180.0 + 15.0 * (n - 84), true);
    if (id >= 92 && id <= 99)
        return perTooth(250.0, 180.0 + 15.0 * (n - 92), false);
    if (id >= 100 && id <= 107)
        return perTooth(250.0, 180.0 - 15.0 * (n - 100), false);
    // Arch segments: three per quadrant, the same views for both segment sets.
    static constexpr float kSegmentAngles[12]
        = { 112.5f, 142.5f, 172.5f, 187.5f, 217.5f, 247.5f, 247.5f, 217.5f, 187.5f, 172.5f, 142.5f, 112.5f };
    if ((id >= 32 && id <= 43) || (id >= 136 && id <= 147)) {
        const unsigned k = id >= 136 ? id - 136 : id - 32;
        return perTooth(k < 6 ? -30.0 : 210.0, kSegmentAngles[k], k < 6);
    }
    switch (id) {
    case 44:
        return perTooth(-30.0, 142.5, true);
    case 45:
        return perTooth(-30.0, 217.5, true);
    case 46:
        return perTooth(210.0, 217.5, false);
    case 47:
        return perTooth(210.0, 142.5, false);
    case 113:
    case 126:
        return perTooth(-90.0, 180.0, true);
    case 114:
    case 127:
        return perTooth(-90.0, 180.0, false);
    default:
        break;
    }
    // Arch widths, lengths and contacts: the occlusal view of the jaw they belong to.
    const auto within = [id](unsigned first, unsigned last) { return id >= first && id <= last; };
    if (id == 48 || id == 49 || id == 53 || within(54, 64) || within(108, 112) || within(120, 122)
        || within(128, 132))
        return perTooth(0.0, 180.0, true);
    if (within(50, 52) || within(65, 75) || within(115, 119) || within(123, 125) || id == 133 || id == 134)
        return perTooth(180.0, 180.0, false);
    return false;
}

} // namespace

void Geometry::SetCurrentAnalyse(unsigned index)
{
    if (index >= m_analyses.size())
        return;
    Measurements::Analyse* chosen = m_analyses[index];
    auto set = std::make_unique<History::HistorySet>();
    if (dynamic_cast<Measurements::SymetryAnalyse*>(chosen))
        StartSymmetryPoints(set.get());
    else
        StartToothMeasurement(static_cast<unsigned>(chosen->GetStartToothMeasurement()), set.get());
    {
        // Recorded with the tool's start; notified below.
        ParameterChange stored(*this, nullptr, kStoreOnly);
        Store<&GeometryParameters::currentAnalysis>(chosen);
    }
    History::HistoryManager::Instance().AddHistorySet(set.release());
    NotifyComponentsChanged();
    NotifyGeometryChanged();
}

void Geometry::StartToothMeasurement(unsigned id, History::HistorySet* set)
{
    SetWorkMode(WorkMode::Analysis);
    // Into a caller's set the notifications are the caller's.
    ParameterChange change(*this, set, set ? kUndo | kCallerNotifies : kWorkingState);
    RestartPickTool(PickTool::ToothMeasurement);
    Store<&GeometryParameters::toothMeasurementId>(static_cast<int>(id));
    ToothView view;
    if (GetToothMeasurementView(id, view)) {
        SetCameraXYZ(Math::Vector(0.0f, 0.0f, 0.0f), Math::Vector(view.x, 0.0f, view.z), 0.6f, change.Set());
        SetJawsVisibility(view.upper, !view.upper, change.Set());
    } else {
        SetJawsVisibility(false, false, change.Set());
    }
}

void Geometry::StartSymmetryPoints(History::HistorySet* set)
{
    auto own = set ? nullptr : std::make_unique<History::HistorySet>();
    History::HistorySet* target = set ? set : own.get();
    {
        // The notifications follow below, for an own step only.
        ParameterChange change(*this, target, kUndo | kCallerNotifies);
        RestartPickTool(PickTool::SymmetryPoints);
        // The lower jaw is seen from below, the upper one from above.
        const bool lower = GetSymetry().parameters.mandible;
        const Math::Vector angles = lower ? Math::Vector(180.0f, 0.0f, 0.0f) : Math::Vector(0.0f, 0.0f, 180.0f);
        SetCameraXYZ(Math::Vector(0.0f, 0.0f, 0.0f), angles, 0.6f, target);
        SetJawsVisibility(!lower, lower, target);
    }
    if (!own)
        return;
    History::HistoryManager::Instance().AddHistorySet(own.release());
    NotifyRepaint();
    NotifyComponentsChanged();
}

bool Geometry::GetGeometryObjectPointWorldPosition(const Math::GeometryObjectPoint& point, Math::Point& out) const
{
    if (!GetGeometryObjectOfType(point.objectType))
        return false;
    out = point.position * GetGeometryObjectMatrix(point.objectType);
    return true;
}

bool Geometry::IsGeometryObjectPointVisible(const Math::GeometryObjectPoint& point) const
{
    bool visible = false;
    GetGeometryObjectMatrixAndVisibility(point.objectType, visible);
    return visible;
}

void Geometry::ExtendLineToBoundingBox(Math::Point& a, Math::Point& b) const
{
    ExtendLineToSceneBox(*this, a, b);
}

} // namespace Zelk::Geometry
