/*
 * Builds, draws and picks the labels for tooth contacts and movement grades. On each paint
 * PaintContactValues asks which standard view the camera matches, lets GetContactLabels collect
 * the labels for it, and projects them into overlays. It also keeps the text position of each
 * labelled pair in m_contactLabelPositions. PickContextItem tests against those positions, so it
 * answers for the labels of the last paint. Distances are negative where teeth overlap, and labels
 * show the overlap as a positive number.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/arches/Arch.h"
#include "zelk/arches/GavartArch.h"
#include "zelk/geometry/GeometryArchToothMarks.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/opengl/GLMatrix.h"

#include <QPointF>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <limits>
#include <map>

namespace Zelk::Geometry {

namespace {

// Set-up step in which movement grades are shown outside the Brackets work mode.
constexpr int kFinalSetupStep = 1000;
constexpr float kCameraTolerance = 1e-4f;
constexpr float kLabelPickReach = 0.02f;

Math::Point Midpoint(const Math::Point& a, const Math::Point& b)
{
    return Math::Point((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, (a.z + b.z) * 0.5f);
}

// Away from the arch's middle line: from (0, y or 0 behind the incisors, z) towards the anchor.
Math::Point Outward(const Math::Point& a, float distance)
{
    // For a positive y the push is purely sideways: (20, 15, 0) moved by 10 becomes (30, 15, 0).
    // Otherwise y counts too: (3, -4, 2) has the direction (0.6, -0.8, 0) and becomes (9, -12, 2).
    // The height never changes.
    Math::Vector v(a.x, a.y > 0.0f ? 0.0f : a.y, 0.0f);
    v.Normalize();
    return a + v * distance;
}

// Red goes into the lowest byte and blue into the third, so red 255 alone gives 0x0000FF. Alpha is
// dropped.
int PackColour(const Color& c)
{
    return static_cast<int>(c.GetRed()) | (static_cast<int>(c.GetGreen()) << 8) | (static_cast<int>(c.GetBlue()) << 16);
}

// Returns the first row with the id, or null. The pointer leads into the vector and holds only as
// long as the rows are not changed.
const ToothDistances* FindRow(const std::vector<ToothDistances>& rows, int id)
{
    const auto found = std::find_if(rows.begin(), rows.end(), [id](const ToothDistances& r) { return r.id == id; });
    return found == rows.end() ? nullptr : &*found;
}

QPointF ToDeviceCoordinates(const Math::Point& p, const Math::Matrix& modelView, const Math::Matrix& projection)
{
    Math::Point q = p * modelView;
    float w = 1.0f;
    q.Transform(projection, &w);
    // The perspective divide, skipped for a w near zero, where it would blow up. With w = 2 the
    // point (1, 0.5) becomes (0.5, 0.25).
    if (std::fabs(w) > std::numeric_limits<float>::epsilon())
        q = q * (1.0f / w);
    return QPointF(q.x, q.y);
}

} // namespace

float Geometry::GetShownContactValue(float distance)
{
    // Rounds an overlap to tenths and flips its sign: -0.23 gives -2.8, cut to -2, shown as 0.2. A
    // gap, or an overlap below 0.05, ends at zero: -0.04 gives -0.9, cut to 0.
    const double scaled = 10.0 * static_cast<double>(distance) - 0.5;
    const float shown = static_cast<float>(-std::trunc(scaled) / 10.0);
    return shown > 0.0f ? shown : 0.0f;
}

std::wstring Geometry::FormatContactValue(float shown)
{
    wchar_t text[32];
    std::swprintf(text, 32, L"%.1f mm", static_cast<double>(shown));
    return text;
}

Math::Point Geometry::GetContactCentre(const GeometryObject* object, bool indirect) const
{
    Math::Matrix m;
    // With indirect set, the object's indirect matrix is combined with its model matrix; otherwise
    // the model matrix alone places the centre.
    if (indirect)
        m = GeometryObjectIndirectMatrix(this, GeometryObjectIndirectMatrix::Full).GetMatrix(object);
    m.Multiply(object->GetModelMatrix());
    return object->GetCenter() * m;
}

// Appends one label for each pair of the jaw that overlaps in this stage or in another. A stage
// without a row adds nothing.
void Geometry::AddAlignerStageLabels(int stage, bool lower, std::vector<ContactLabel>& labels) const
{
    const std::vector<ToothDistances>& rows = m_parameters.setupDistances.initialRows;
    const ToothDistances* shownRow = FindRow(rows, stage);
    if (!shownRow)
        return;
    // Every pair that overlaps in any stage, so a pair clear in this stage still shows its worst.
    std::map<std::pair<int, int>, float> pairs = shownRow->values;
    // Just the keys of this map are used below; the distances are read from the rows again.
    for (const ToothDistances& row : rows)
        for (const auto& entry : row.values)
            pairs.emplace(entry.first, 0.0f);
    const Color white(1.0f, 1.0f, 1.0f, 1.0f);
    for (const auto& entry : pairs) {
        const GeometryObject* a = GetGeometryObjectOfType(entry.first.first);
        const GeometryObject* b = GetGeometryObjectOfType(entry.first.second);
        if (!a || !b)
            continue;
        // The pair's jaw is taken from its first tooth.
        const bool firstOfJaw = lower ? GeometryObjectTypes::IsLowerJawType(a->GetType())
                                      : GeometryObjectTypes::IsUpperJawType(a->GetType());
        if (!firstOfJaw || !GetToothBracketOfType(a->GetType()) || !GetToothBracketOfType(b->GetType()))
            continue;
        const auto inShown = shownRow->values.find(entry.first);
        // A pair without an entry in the shown stage counts as clear.
        const float d1 = inShown == shownRow->values.end() ? 0.0f : inShown->second;
        // The deepest overlap is the smallest value. Starting from zero keeps gaps out: -0.1, -0.4
        // and 0.2 give -0.4.
        float worst = 0.0f;
        for (const ToothDistances& row : rows) {
            const auto value = row.values.find(entry.first);
            if (value != row.values.end())
                worst = std::min(worst, value->second);
        }
        const float shownD1 = GetShownContactValue(d1);
        const float shownWorst = GetShownContactValue(worst);
        if (shownD1 <= 0.0f && shownWorst <= 0.0f)
            continue;
        ContactLabel label;
        label.pair = entry.first;
        label.anchor = Midpoint(GetContactCentre(a, lower), GetContactCentre(b, lower));
        label.textPoint = Outward(label.anchor, 10.0f);
        label.lines.push_back(FormatContactValue(shownD1));
        // The second line appears only when another stage is worse. With -0.1 here and -0.4
        // elsewhere the label reads 0.1 mm over 0.4 mm.
        if (shownD1 < shownWorst)
            label.lines.push_back(FormatContactValue(shownWorst));
        label.colour = white;
        labels.push_back(label);
    }
}

// Collects from three sources in turn: aligner stages, movement grades, then the contacts of the
// final stage. An early return hands back what has been gathered so far, and while the selected
// object is being transformed that is nothing.
std::vector<Geometry::ContactLabel> Geometry::GetContactLabels(bool topView, bool bottomView) const
{
    std::vector<ContactLabel> labels;
    const GeometryObject* selected = GetSelectedGeometryObject();
    if (selected && selected->IsTransforming())
        return labels;
    if (!m_parameters.strippingForAllTeeth && !m_parameters.collisionDetection && !m_alignerDisplay)
        return labels;

    if (m_alignerDisplay) {
        if (m_parameters.setupDistances.initialRows.empty())
            return labels;
        // A stage set for both jaws, zero included, overrides the separate upper and lower ones.
        const int upperStage = m_alignerBothStage >= 0 ? m_alignerBothStage : m_alignerUpperStage;
        const int lowerStage = m_alignerBothStage >= 0 ? m_alignerBothStage : m_alignerLowerStage;
        if (topView)
            AddAlignerStageLabels(upperStage, false, labels);
        if (bottomView)
            AddAlignerStageLabels(lowerStage, true, labels);
    }

    if ((GetSetupStep() == kFinalSetupStep || m_workMode == WorkMode::Brackets)
        && (topView || bottomView || selected)) {
        // Every tooth with a bracket record by its code, each graded on its move as it is now.
        std::map<int, const GeometryObject*> teeth;
        // Keyed by type code, so the labels come in code order and the first object wins if two
        // share a code.
        for (const Moveable* item : m_objects)
            if (const auto* object = dynamic_cast<const GeometryObject*>(item);
                object && !object->IsAttachment() && GeometryObjectTypes::IsToothType(object->GetType()))
                teeth.emplace(object->GetType(), object);
        for (const auto& entry : teeth) {
            const GeometryObject* tooth = entry.second;
            const bool upper = GeometryObjectTypes::IsUpperJawType(entry.first);
            const bool lower = GeometryObjectTypes::IsLowerJawType(entry.first);
            bool selectedEntry = false;
            // A tooth whose jaw does not face the view is skipped unless it is the selected one,
            // so a side view still grades the selection.
            if ((upper && !topView) || (!upper && !bottomView)) {
                if (tooth != selected)
                    continue;
                selectedEntry = true;
            }
            Color colour;
            if (!GetToothBracketOfType(entry.first) || !GetMovementWarningColor(tooth, colour))
                continue;
            ContactLabel label;
            label.anchor = GetContactCentre(tooth, lower);
            // For a selected tooth seen from elsewhere the text sits 2 units above or below it;
            // pushed outward it could lie along the line of sight.
            label.textPoint = selectedEntry
                ? label.anchor + Math::Vector(0.0f, 0.0f, upper ? 2.0f : -2.0f)
                : Outward(label.anchor, 5.0f);
            // The empty line makes this a label without a value: the colour carries the grade.
            label.lines.push_back(std::wstring());
            label.colour = colour;
            label.fontSize = 10;
            label.secondColour = PackColour(colour);
            labels.push_back(label);
        }
    }

    const ToothDistances* stageRow
        = FindRow(m_parameters.setupDistances.finalRows, static_cast<int>(GetFinalMatrixID()));
    if (!stageRow)
        return labels;
    auto facesTheView = [&](const std::pair<int, int>& pair) {
        const bool upper = GeometryObjectTypes::IsUpperJawType(pair.first);
        const bool lower = GeometryObjectTypes::IsLowerJawType(pair.first);
        return (upper && topView) || (lower && bottomView);
    };
    std::vector<std::pair<std::pair<int, int>, float>> shown;
    bool vertical = false;
    // Showing all teeth needs a top or bottom view, as facesTheView fails for each pair otherwise.
    // With both switches on, a side view therefore falls through to the selected tooth's contacts.
    if (m_parameters.strippingForAllTeeth && (!m_parameters.collisionDetection || topView || bottomView)) {
        for (const auto& entry : stageRow->values)
            if (facesTheView(entry.first))
                shown.emplace_back(entry);
    } else if (m_parameters.collisionDetection) {
        if (!selected || !selected->IsVisible())
            return labels;
        const int code = selected->GetType();
        // Away from the top and bottom views the jaw no longer filters the pairs, and the text
        // moves 5 units up or down instead of outward.
        vertical = !topView && !bottomView;
        for (const auto& entry : stageRow->values)
            if ((entry.first.first == code || entry.first.second == code) && (vertical || facesTheView(entry.first)))
                shown.emplace_back(entry);
    }
    const Color white(1.0f, 1.0f, 1.0f, 1.0f);
    for (const auto& entry : shown) {
        const GeometryObject* a = GetGeometryObjectOfType(entry.first.first);
        const GeometryObject* b = GetGeometryObjectOfType(entry.first.second);
        if (!a || !b || !GeometryObjectTypes::IsToothType(a->GetType())
            || !GeometryObjectTypes::IsToothType(b->GetType()) || a->IsAttachment() || b->IsAttachment())
            continue;
        const float value = GetShownContactValue(entry.second);
        if (value <= 0.0f)
            continue;
        ContactLabel label;
        label.pair = entry.first;
        label.anchor = Midpoint(GetContactCentre(a, true), GetContactCentre(b, true));
        if (vertical)
            label.textPoint = label.anchor
                + Math::Vector(0.0f, 0.0f, GeometryObjectTypes::IsUpperJawType(a->GetType()) ? 5.0f : -5.0f);
        else
            label.textPoint = Outward(label.anchor, 10.0f);
        label.lines.push_back(FormatContactValue(value));
        label.colour = white;
        labels.push_back(label);
    }
    return labels;
}

void Geometry::GetContactViewKinds(bool& topView, bool& bottomView)
{
    topView = false;
    bottomView = false;
    // Left as NaN when no view answers: then neither kind matches.
    const float none = std::numeric_limits<float>::quiet_NaN();
    Math::Vector translation, rotation(none, none, none);
    float zoom = 0.0f;
    GetCamera(translation, rotation, zoom);
    if (std::isnan(rotation.x) || std::isnan(rotation.y) || std::isnan(rotation.z))
        return;
    // Rebuilt from the angles alone, so panning and zooming do not change the view kind. The order
    // X, Y, Z matters, since rotations do not commute.
    Math::Matrix camera;
    camera.RotateX(rotation.x);
    camera.RotateY(rotation.y);
    camera.RotateZ(rotation.z);
    // Compares matrices, not angles, because different angles can mean the same rotation: 0 and
    // 360 degrees, or half turns about x and y against one about z.
    auto matches = [&camera](const Math::Matrix& m) {
        for (int i = 0; i < 16; ++i)
            if (std::fabs(camera.m[i] - m.m[i]) > kCameraTolerance)
                return false;
        return true;
    };
    topView = matches(GetViewCorrectionMatrix(5));
    bottomView = matches(GetViewCorrectionMatrix(4));
}

void Geometry::PaintContactValues()
{
    bool topView = false, bottomView = false;
    GetContactViewKinds(topView, bottomView);
    const std::vector<ContactLabel> labels = GetContactLabels(topView, bottomView);
    // Cleared before the empty check below, so labels that have gone can no longer be picked.
    m_contactLabelPositions.clear();
    // Labels with a negative first code belong to no pair and are not kept for picking.
    for (const ContactLabel& label : labels)
        if (label.pair.first >= 0)
            m_contactLabelPositions[label.pair] = label.textPoint;
    if (labels.empty())
        return;
    // Read once for all labels, so the scene's matrices must be current when this is called.
    const Math::Matrix modelView = OpenGL::ReadGLMatrix(GL_MODELVIEW_MATRIX);
    const Math::Matrix projection = OpenGL::ReadGLMatrix(GL_PROJECTION_MATRIX);
    for (const ContactLabel& label : labels) {
        std::wstring text;
        for (std::size_t i = 0; i < label.lines.size(); ++i)
            text += (i ? L"\n" : L"") + label.lines[i];
        DrawOverlay(ToDeviceCoordinates(label.anchor, modelView, projection),
            ToDeviceCoordinates(label.textPoint, modelView, projection), text, PackColour(label.colour),
            label.fontSize, label.secondColour);
    }
}

// Tries distance labels, contact labels, the force-vector arch and then the plain arches; the
// first hit wins. Kind 1 stands for a label and kind 2 for an arch hit. Without a hit the item is
// returned as constructed.
Geometry::ContextItem Geometry::PickContextItem(float x, float y, const Math::Matrix& view) const
{
    ContextItem item;
    if (!m_parameters.showCurves
        || !(m_parameters.showCurvesInGlobalScope || IsToolOn(SceneTool::ContourEditing)))
        return item;
    const int distanceLabel = m_parameters.toothDistances.HitTestLabel(this, x, y, view);
    if (distanceLabel != -1) {
        item.id = distanceLabel;
        item.kind = 1;
        return item;
    }
    if (!m_contactLabelPositions.empty()) {
        for (const auto& entry : m_contactLabelPositions) {
            const GeometryObject* a = GetGeometryObjectOfType(entry.first.first);
            const GeometryObject* b = GetGeometryObjectOfType(entry.first.second);
            if (!a || !b || !a->IsVisible() || !b->IsVisible())
                continue;
            const Math::Point s = entry.second * view;
            // The first pair in key order within reach wins, not the nearest. A text at (0.30,
            // 0.40) and a pick at (0.31, 0.41) are 0.014 apart, which is a hit.
            if (std::hypot(s.x - x, s.y - y) < kLabelPickReach) {
                item.id = entry.first.first;
                item.kind = 1;
                return item;
            }
        }
        // While contact labels are up they have the last word: a miss does not go on to the
        // arches.
        return item;
    }
    // A complete force-vector arch alone answers, with the type code of the tooth whose mark is hit.
    if (m_gavartArch->IsComplete()) {
        // Built before the search and alive until the return, so it spans the whole use of the
        // marks.
        const GavartToothMarksLoan marks(*m_gavartArch, *this);
        const int hit = m_gavartArch->FindToothMarkAt(x, y, view);
        if (hit != -1) {
            item.id = hit;
            item.kind = 2;
        }
        return item;
    }
    // The lower arch is asked first and wins where both are hit; a null arch counts as a miss.
    for (const Arches::Arch* arch : { m_lowerArch, m_upperArch }) {
        const std::int32_t hit = arch ? arch->HitTest(x, y, view) : -1;
        if (hit != -1) {
            item.id = hit;
            item.kind = 2;
            return item;
        }
    }
    return item;
}

} // namespace Zelk::Geometry
