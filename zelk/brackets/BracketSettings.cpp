#include "zelk/brackets/BracketSettings.h"

#include <atomic>
#include <cfloat>
#include <cmath>

namespace Zelk::Brackets {

namespace {

// Placement workers may set libraries at the same time.
std::atomic<std::int32_t> g_lastUsedLibrary { 0 };

bool IsOrigin(const Math::Point& point)
{
    return std::fabs(point.x) <= FLT_EPSILON && std::fabs(point.y) <= FLT_EPSILON && std::fabs(point.z) <= FLT_EPSILON;
}

} // namespace

void BracketSettings::ResetIncompleteReferencePoints()
{
    bool incomplete = false;
    for (const auto& point : referencePoints)
        incomplete = incomplete || IsOrigin(point.position);
    if (!incomplete)
        return;
    for (int i = 0; i < 4; ++i) {
        referencePoints[i].position = Math::Point(0.0f, 0.0f, 0.0f);
        referencePointSet[i] = false;
    }
}

void BracketSettings::ResetForPlacement()
{
    afterPositioningMode = 0;
    showAfterPositioningAxis1 = showAfterPositioningAxis2 = false;
    showXAxis = showYAxis = showZAxis = true;
    positioned = false;
    onWire = false;
}

void BracketSettings::ApplyLoadedDisplay(std::uint8_t afterMode, bool open)
{
    showXAxis = showYAxis = showZAxis = false;
    showAfterPositioningAxis1 = showAfterPositioningAxis2 = false;
    afterPositioningMode = afterMode;
    showAfterPositioningAxis1 = showAfterPositioningAxis2 = afterMode != 0;
    SetShowXAxis(true);
    SetShowYAxis(true);
    if (afterMode != 0) {
        SetShowZAxis(open);
        showAfterPositioningAxis1 = showAfterPositioningAxis2 = open;
    } else {
        SetShowXAxis(open);
        SetShowYAxis(open);
        SetShowZAxis(open);
    }
}

void BracketSettings::DeriveLongAxis()
{
    const auto mid = [](const Math::Point& a, const Math::Point& b) {
        return Math::Point((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, (a.z + b.z) * 0.5f);
    };
    longAxisPoints[0] = mid(axisGuidePoints[0].position, axisGuidePoints[1].position);
    longAxisPoints[1] = mid(axisGuidePoints[2].position, axisGuidePoints[3].position);
}

void BracketSettings::SetLibraryNr(std::int32_t number)
{
    library = number;
    g_lastUsedLibrary = number;
}

std::int32_t BracketSettings::GetLastUsedLibrary()
{
    return g_lastUsedLibrary;
}

} // namespace Zelk::Brackets
