/*
 * Handles the choice of a tooth and the settings of what sits on it. SelectTooth records the old
 * state, stores the new pick, seats the bracket on the crown and turns two views toward it, all
 * under one history step. The bracket setters work on pickedTooth, the motion setters on
 * currentMotionTooth, and they do nothing when that tooth has no record. Where a setter writes
 * settings directly, it puts them into the history first, since undo needs the old values.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/brackets/Motion.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/brackets/ToothSurface.h"
#include "zelk/geometry/GeometryJobOnSelectedLibraryToAllMotion.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/HistoryStepScope.h"
#include "zelk/geometry/MotionFitContext.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Vector.h"

namespace Zelk::Geometry {

namespace {

// The views turned toward a tooth: view 1 (the layout's second view), then view 0 (the main one).
struct ToothCamera {
    // Shift along x toward the tooth, 3 per position away from the midline.
    Math::Vector translation;
    float rotationZ;
    float rotationX[2]; // view 1, view 0
    float zoom[2];
    bool upper;
};

// Expects an index from 0 to 31, eight per quadrant, counted from the midline. Index 5 (tooth 16)
// gives k = 5, a shift of 15 and a turn of 105 degrees; its mirror image, index 13 (tooth 26),
// gives -15 and 255.
ToothCamera GetToothCamera(int toothIndex, bool lingual)
{
    const int quadrant = toothIndex / 8;
    const float k = static_cast<float>(toothIndex % 8);
    // Right quadrants (0 and 3) lie on +x and turn the other way round.
    const bool right = quadrant == 0 || quadrant == 3;
    ToothCamera camera;
    camera.translation = Math::Vector(right ? 3.0f * k : -3.0f * k, 0.0f, 0.0f);
    camera.rotationZ = right ? 180.0f - 15.0f * k : 180.0f + 15.0f * k;
    camera.upper = quadrant < 2;
    camera.zoom[0] = 1.7f;
    camera.zoom[1] = 1.7f;
    if (camera.upper) {
        camera.rotationX[0] = lingual ? 30.0f : -30.0f;
        camera.rotationX[1] = lingual ? 90.0f : -90.0f;
        // The buccal view of the upper right teeth fits itself.
        if (quadrant == 0 && !lingual)
            camera.zoom[1] = 0.0f;
    } else {
        // A turn of -210 degrees equals one of 150, which is 180 - 30: the lower jaw gets the
        // upper jaw's tilt seen from the other side.
        camera.rotationX[0] = lingual ? -210.0f : 210.0f;
        camera.rotationX[1] = lingual ? 90.0f : -90.0f;
    }
    return camera;
}

} // namespace

// Picking the current tooth again does nothing, and neither does passing kNoTooth; clearing the
// pick is TogglePickedTooth's job.
void Geometry::SelectTooth(int toothIndex)
{
    if (toothIndex == m_parameters.pickedTooth || toothIndex == kNoTooth)
        return;
    // The brackets tab only selects teeth whose brackets it made.
    Brackets::ToothBracket* bracket = GetToothBracket(toothIndex);
    if (!bracket)
        return;
    {
        // This scope's set is handed to the steps below, so one undo takes back the pick, the
        // bracket placement and the camera turn together.
        HistoryStepScope scope(nullptr);
        History::HistorySet* set = scope.Get();
        if (m_uncutRestore)
            m_uncutRestore(*this, set);
        // Must come before the stores below, which write without recording; otherwise undo would
        // bring back the new pick instead of the old one.
        AddParametersToHistory(set);
        // The answer -1 marks a bracket that is new here. It is kept for the placement further
        // down, which reads the library from the settings and so has to follow this call.
        const bool newBracket = bracket->EnsureLibrary(set) == -1;
        {
            // Recorded above with the bracket's set-up; notified below.
            ParameterChange stored(*this, nullptr, kStoreOnly);
            SetSelectionIsObject(false);
            SetSelectedObjectType(GeometryParameters::kNoObjectType);
            Store<&GeometryParameters::pickedTooth>(toothIndex);
            // While tooth measurement is on, the pick tool starts over and the measurement id
            // becomes the tooth index, so the next points go to the tooth just chosen.
            if (m_toothMeasurementMode != 0) {
                RestartPickTool(PickTool::ToothMeasurement);
                Store<&GeometryParameters::toothMeasurementId>(toothIndex);
            }
        }
        const GeometryObject* tooth = GetToothObjectOrJaw(static_cast<unsigned>(toothIndex));
        // A hidden or missing object leaves the bracket where it is; the pick itself still holds.
        if (tooth && tooth->IsVisible()) {
            const Brackets::ToothSurface surface = GetToothSurface(*tooth);
            bracket->CalculatePosition(surface);
            // A new bracket starts where its catalogue puts the slot from the crown's edge.
            if (newBracket) {
                // Only a new bracket is placed by the catalogue, so one that was already set up
                // keeps its distance when its tooth is picked again.
                const Brackets::BracketSettings& s = bracket->GetSettings();
                bracket->PlaceOnTooth(
                    surface, Brackets::BracketCatalogue::GetDistanceToEdge(s.library, s.type, s.tork), set);
            }
        }
        if (GetAutoRotateModelBracket()) {
            const ToothCamera camera = GetToothCamera(toothIndex, bracket->IsLingual());
            for (int pass = 0; pass < 2; ++pass) {
                // The camera arrays are filled in pass order, not by view number: entry 0 belongs
                // to view 1 and entry 1 to view 0.
                const int view = pass == 0 ? 1 : 0;
                SetCameraOfView(camera.translation,
                    Math::Vector(camera.rotationX[pass], 0.0f, camera.rotationZ), camera.zoom[pass], view,
                    set);
                // Shows only the jaw of the picked tooth, so the opposing jaw can't cover it.
                SetJawsVisibilityOfView(camera.upper, !camera.upper, view, set);
            }
        }
    }
    // The notifications wait until the scopes above have closed, so listeners find the complete
    // new state.
    NotifyRepaint();
    NotifyComponentsChanged();
}

// Starts the measuring round again for the tooth already picked, which SelectTooth can't do
// because it returns early for that tooth. Needs measurement mode and a bracket record.
void Geometry::StartToothAlignment()
{
    const int tooth = m_parameters.pickedTooth;
    if (m_toothMeasurementMode == 0 || !GetToothBracket(tooth))
        return;
    {
        ParameterChange stored(*this, nullptr, kCallerNotifies);
        RestartPickTool(PickTool::ToothMeasurement);
        Store<&GeometryParameters::toothMeasurementId>(tooth);
    }
    NotifyRepaint();
    NotifyComponentsChanged();
}

// A first click on a tooth selects it, a second click on the same tooth clears the pick.
void Geometry::TogglePickedTooth(int tooth)
{
    if (tooth != m_parameters.pickedTooth) {
        SelectTooth(tooth);
        return;
    }
    // An undo step; the views ask afterwards.
    ParameterChange stored(*this, nullptr, kCallerNotifies);
    Store<&GeometryParameters::pickedTooth>(kNoTooth);
}

void Geometry::SetSelectedBracketAngulation(float degrees)
{
    if (Brackets::ToothBracket* bracket = GetToothBracket(m_parameters.pickedTooth))
        bracket->SetAngulation(degrees);
}

void Geometry::SetSelectedBracketDistanceToPrevious(float distance)
{
    Brackets::ToothBracket* bracket = GetToothBracket(m_parameters.pickedTooth);
    if (!bracket)
        return;
    // Recorded before the write below, so the history holds the previous distance.
    bracket->AddSettingsToHistory(nullptr);
    bracket->GetSettings().distanceToPrevious = distance;
}

void Geometry::SetSelectedBracketLibrary(int library)
{
    Brackets::ToothBracket* bracket = GetToothBracket(m_parameters.pickedTooth);
    if (!bracket)
        return;
    bracket->AddSettingsToHistory(nullptr);
    bracket->GetSettings().SetLibraryNr(library);
}

void Geometry::SetSelectedBracketTorque(int torque)
{
    Brackets::ToothBracket* bracket = GetToothBracket(m_parameters.pickedTooth);
    if (!bracket)
        return;
    bracket->AddSettingsToHistory(nullptr);
    bracket->GetSettings().tork = torque;
}

void Geometry::SetSelectedBracketNumber(int number)
{
    Brackets::ToothBracket* bracket = GetToothBracket(m_parameters.pickedTooth);
    if (!bracket)
        return;
    bracket->AddSettingsToHistory(nullptr);
    bracket->GetSettings().type = number;
}

void Geometry::SetSelectedMotionAngulation(float degrees)
{
    Brackets::Motion* motion = GetToothMotion(m_parameters.currentMotionTooth);
    if (!motion)
        return;
    motion->SetAngulation(degrees);
    MotionFitContext fit(*this, m_parameters.currentMotionTooth);
    motion->SetAngulation(fit.GetTooth(), degrees, fit.GetScene());
}

void Geometry::SetSelectedMotionType(int type)
{
    Brackets::Motion* motion = GetToothMotion(m_parameters.currentMotionTooth);
    if (!motion)
        return;
    // The command is made while the settings still hold the old length; SetLength then changes
    // them. The type passed in is used directly as that length.
    History::HistoryManager::Instance().AddCommand(motion->NewSettingsCommand(nullptr));
    MotionFitContext fit(*this, m_parameters.currentMotionTooth);
    motion->SetLength(type, fit.GetTooth(), fit.GetScene());
    NotifyGeometryChanged();
    NotifyComponentsChanged();
    NotifyModified();
}

// Changes the library and picks a length that exists in it. Returns false, with nothing changed,
// when the tooth has no motion or the library offers no suitable length.
bool Geometry::SetSelectedMotionSet(int library, History::HistorySet* set)
{
    const int tooth = m_parameters.currentMotionTooth;
    Brackets::Motion* motion = GetToothMotion(tooth);
    if (!motion)
        return false;
    const bool right = motion->IsRightSide();
    const bool upper = !motion->IsLowerJaw();
    std::vector<int> lengths;
    // Collects, in rising order, the lengths from 12 to 34 that the library has for this side and
    // jaw.
    for (int length = 12; length <= 34; ++length)
        if (Brackets::BracketCatalogue::IsMotionAvailable(library, length, 0, right, upper))
            lengths.push_back(length);
    // The library job's rule: the molar-canine distance in whole millimetres when both are measured.
    int wanted = motion->GetSettings().GetBracketNr();
    const Brackets::ToothBracket* molar = GetToothBracket(tooth);
    // Three indices back from a first molar is the canine of the same quadrant: 5 (tooth 16) leads
    // to 2 (tooth 13). The distance is cut to whole millimetres, so 23.8 asks for 23; when either
    // tooth is not fully measured, the motion's present number is the wish.
    const Brackets::ToothBracket* canine = GetToothBracket(tooth - 3);
    if (molar && canine && molar->HasAllReferencePoints() && canine->HasAllReferencePoints())
        wanted = static_cast<int>(
            Math::Vector(molar->GetMeasurementPoint(1) - canine->GetMeasurementPoint(1)).Length());
    const int length = GeometryJobOnSelectedLibraryToAllMotion::ChooseLength(lengths, wanted);
    // Leaving here, before the history step opens, means a refusal adds no empty undo step.
    if (length < 0)
        return false;
    HistoryStepScope step(set);
    step.Get()->AddCommand(motion->NewSettingsCommand(step.Get()));
    // The library has to be set before SetLength, because the chosen length was checked against
    // the new library and not the old one.
    motion->GetSettings().SetApplianceLibraryNr(library);
    MotionFitContext fit(*this, tooth, step.Get());
    motion->SetLength(length, fit.GetTooth(), fit.GetScene());
    NotifyGeometryChanged();
    NotifyComponentsChanged();
    NotifyModified();
    return true;
}

} // namespace Zelk::Geometry
