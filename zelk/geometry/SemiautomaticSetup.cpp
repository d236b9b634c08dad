#include "zelk/geometry/SemiautomaticSetup.h"

#include "zelk/arches/Arch.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/BracketDisplaySwitches.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryJobLaunchers.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/geometry/Moveable.h"
#include "zelk/geometry/TeethOnWire.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/utils/Log.h"

#include <memory>
#include <string>
#include <vector>

namespace Zelk::Geometry::SemiautomaticSetup {

namespace {

constexpr unsigned kSetupContourStep = 8;

bool IsGingiva(int code)
{
    return GeometryObjectTypes::IsMaxillaGingivaType(code) || GeometryObjectTypes::IsMandibleGingivaType(code);
}

// The arch's positioning points from four brackets; false when one is missing or not placed.
bool GetBracketPoints(const Geometry& scene, const int (&teeth)[4], Math::Point (&points)[4])
{
    for (int i = 0; i < 4; ++i) {
        const Brackets::ToothBracket* bracket = scene.GetToothBracket(teeth[i]);
        if (!bracket || !bracket->HasAllReferencePoints())
            return false;
        points[i] = bracket->GetSlotPoint();
    }
    return true;
}

} // namespace

void PositionArchesFromBrackets(Geometry& scene)
{
    // Tooth indices of 15, 25, 16, 26 and of 35, 45, 36, 46.
    static const int kUpper[4] = { 4, 12, 5, 13 };
    static const int kLower[4] = { 20, 28, 21, 29 };
    Math::Point points[4];
    if (scene.GetUpperArch() && GetBracketPoints(scene, kUpper, points))
        scene.GetUpperArch()->PositionArchByPoints(points);
    if (scene.GetLowerArch() && GetBracketPoints(scene, kLower, points))
        scene.GetLowerArch()->PositionArchByPoints(points);
}

bool RunSemiautomaticSetup(Geometry& scene, int upperLibrary, int lowerLibrary, Failures* failures)
{
    Failures found;
    auto own = std::make_unique<History::HistorySet>();
    History::HistorySet* set = own.get();
    scene.SetContourWorkflowFlag(false, set);

    GeometrySegmentationSteps::CreateAllToothContours(scene, set, true, &found.untraced);
    // On success the segmentation hands the set to the history; it stays the newest step, so the
    // steps after it still record into it.
    const bool segmented = GeometrySegmentationSteps::SegmentTeethAndAddCones(
        scene, found.names, set, &found.crownSteps, &found.cuts, &found.crownDefects);
    if (!segmented) {
        // The failed run took the scene back; brackets on unsegmented jaws would make no set-up.
        Utils::Log("Semi-automatic set-up: teeth segmentation failed %ls", found.names.c_str());
        // The cut names no tooth when it found none to cut.
        found.foundNoTooth = found.names.empty();
        for (const std::wstring& name : found.untraced)
            if (found.names.find(name + L" ") == std::wstring::npos)
                found.names += name + L" ";
    }
    if (failures)
        *failures = found;
    if (!segmented)
        return false;
    own.release();
    scene.SetContourStep(kSetupContourStep, set);
    GeometrySegmentationSteps::BindSegmentMeasurementsToTeeth(scene, set);
    scene.UpdateSavedVisibility();
    GeometryJobLaunchers::ApplyBracketLibraryToAllTeeth(scene, upperLibrary, true, false, true, set);
    GeometryJobLaunchers::ApplyBracketLibraryToAllTeeth(scene, lowerLibrary, false, true, true, set);
    BracketDisplaySwitches::SetShowBracketsUnrecorded(scene, true);
    scene.PutOnWire(true, true, set);
    SetBracketsOnWires(scene, true, set);
    scene.SetShowArchesGlobal(true);
    BracketDisplaySwitches::SetShowBracketsUnrecorded(scene, true);
    for (Moveable* item : scene.GetObjects())
        if (IsGingiva(GetItemType(item)))
            item->SetVisible(false, set);
    PositionArchesFromBrackets(scene);
    scene.NotifyModified();
    scene.NotifyGeometryChanged();
    scene.NotifyComponentsChanged();
    return true;
}

} // namespace Zelk::Geometry::SemiautomaticSetup
