/*
 * Holds scene-level edits that are mostly thin: X-ray display values, default colours, custom
 * plane roles, the point swap and attaching a tracing to a picture. The X-ray setters and the
 * plane roles record history before they write new values, so that the step holds the old state.
 * The auto-rotate option goes straight to the application settings instead.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryCommandCustomPlane.h"
#include "zelk/geometry/HistoryStepScope.h"
#include "zelk/geometry/Moveable.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/InternalImage.h"
#include "zelk/measurements/CustomPlane.h"

#include <memory>

namespace Zelk::Geometry {

namespace {

// Settings colours of the jaws and gingiva with separate teeth, and of the jaws without.
constexpr int kJawWithTeethColour = 29;
constexpr int kJawColour = 34;

bool IsJawType(int code)
{
    return GeometryObjectTypes::IsMaxillaType(code) || GeometryObjectTypes::IsMandibleType(code);
}

bool IsGingivaType(int code)
{
    return GeometryObjectTypes::IsMaxillaGingivaType(code)
        || GeometryObjectTypes::IsMandibleGingivaType(code);
}

} // namespace

// The field is passed by reference so that the setters share one sequence; it should belong to
// m_parameters, whose state is recorded here. An equal value is not filtered out: it also records
// a step and requests a reload.
void Geometry::SetXRayAdjustment(int& field, int value)
{
    {
        // Whole objects are shown again, in the same step.
        HistoryStepScope scope(nullptr);
        // The callback is optional. It runs before the parameters are recorded and receives the
        // same set.
        if (m_uncutRestore)
            m_uncutRestore(*this, scope.Get());
        AddParametersToHistory(scope.Get());
    }
    // Written after the scope has closed, so the recorded parameters are those from before the
    // change.
    field = value;
    m_xrayReload = true;
}

void Geometry::SetXRayBrightness(int value)
{
    SetXRayAdjustment(m_parameters.xrayBrightness, value);
}

void Geometry::SetXRayContrast(int value)
{
    SetXRayAdjustment(m_parameters.xrayContrast, value);
}

void Geometry::SetXRayGamma(int value)
{
    SetXRayAdjustment(m_parameters.xrayGamma, value);
}

void Geometry::SetXRayPointSize(int value)
{
    SetXRayAdjustment(m_parameters.xrayPointSize, value);
}

void Geometry::SetXRayLabelSize(int value)
{
    SetXRayAdjustment(m_parameters.xrayLabelSize, value);
}

bool Geometry::GetAutoRotateModelBracket() const
{
    return ApplicationSettings::ApplicationSettings::Instance().GetAutoRotateModelBracket();
}

void Geometry::SetAutoRotateModelBracket(bool on)
{
    // Kept in the application settings rather than in m_parameters, so no scene history is
    // recorded here.
    ApplicationSettings::ApplicationSettings::Instance().SetAutoRotateModelBracket(on);
}

void Geometry::ApplyDefaultColors()
{
    // Needs a pass of its own: the colour of a jaw depends on whether a tooth exists anywhere in
    // the list, even behind the jaw.
    bool hasTeeth = false;
    for (const Moveable* item : m_objects)
        if (const auto* object = dynamic_cast<const GeometryObject*>(item))
            hasTeeth = hasTeeth || GeometryObjectTypes::IsToothType(object->GetType());
    const ApplicationSettings::ApplicationSettings& settings
        = ApplicationSettings::ApplicationSettings::Instance();
    for (Moveable* item : m_objects) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object)
            continue;
        const int code = object->GetType();
        // Without teeth only jaws are recoloured; gingiva and the rest keep their colour.
        if (!hasTeeth) {
            if (IsJawType(code))
                object->SetColor(settings.GetColor(kJawColour));
            continue;
        }
        if (IsJawType(code) || IsGingivaType(code)) {
            object->SetColor(settings.GetColor(kJawWithTeethColour));
        } else if (GeometryObjectTypes::IsToothType(code) && !object->IsAttachment()) {
            // The second colour is the base colour the contact colouring paints over.
            const GeometryObjectParameters& p = object->GetObjectParameters();
            // Teeth already showing their base colour are left alone. Attachments never get here.
            if (!(p.color == p.secondColor))
                object->SetColor(p.secondColor);
        }
    }
}

// Each role goes to the plane at the given index, and one plane may hold several: (2, 2, 0) gives
// plane 2 the first two roles and plane 0 the third. An index that matches no plane, such as -1,
// clears that role everywhere.
void Geometry::SetPlaneRoles(int first, int second, int third)
{
    auto set = std::make_unique<History::HistorySet>();
    for (std::size_t i = 0; i < m_customPlanes.size(); ++i) {
        const std::shared_ptr<Measurements::CustomPlane>& plane = m_customPlanes[i];
        if (!plane)
            continue;
        const int index = static_cast<int>(i);
        const bool roles[3] = { index == first, index == second, index == third };
        // Only planes whose roles differ are recorded. Moving the first role from plane 0 to plane
        // 1 therefore adds two commands, one for each.
        if (plane->projectMeasurements == roles[0] && plane->projectUpperToothMeasurements == roles[1]
            && plane->projectLowerToothMeasurements == roles[2])
            continue;
        // Created before the flags are written, so that the command can take the plane's previous
        // state.
        set->AddCommand(
            new HistoryCommandCustomPlane(set.get(), History::kState, this, plane));
        plane->projectMeasurements = roles[0];
        plane->projectUpperToothMeasurements = roles[1];
        plane->projectLowerToothMeasurements = roles[2];
    }
    // When nothing changed, the unique_ptr frees the unused set and neither history nor observers
    // are touched. Otherwise release() hands it to the manager.
    if (set->IsEmpty())
        return;
    History::HistoryManager::Instance().AddHistorySet(set.release());
    NotifyModified();
    NotifyComponentsChanged();
    NotifyGeometryChanged();
}

void Geometry::InverseSelectedObjectPoints()
{
    // The intraoral set keeps two rim points; their order says which way the model faces.
    if (!m_parameters.selectionIsObject)
        return;
    if (GeometryObject* object = FindObjectOfType(m_parameters.selectedObjectType))
        object->SwapHoleRimPoints();
}

// On true the picture owns the record; on false no ownership has been taken and it stays with the
// caller.
bool Geometry::AttachCephalometryToPicture(Cephalometry::Cephalometry* record)
{
    const int index = m_parameters.xrayIndex;
    const std::vector<Images::InternalImage*> pictures = GetStudyPictureList();
    // The stored index may not fit the current picture list, and an entry can be null, so both are
    // checked before use.
    if (!record || index < 0 || index >= static_cast<int>(pictures.size()) || !pictures[std::size_t(index)])
        return false;
    Images::InternalImage* picture = pictures[std::size_t(index)];
    // Handing the picture its own tracing again must not free it.
    if (picture->GetCephalometry() != record)
        picture->SetCephalometry(std::unique_ptr<Cephalometry::Cephalometry>(record));
    return true;
}

} // namespace Zelk::Geometry
