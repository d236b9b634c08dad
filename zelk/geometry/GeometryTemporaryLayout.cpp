// What the arch curves ask of the scene: tooth-width points, objects and collisions by type code, a
// tooth's spaces on its jaw's curve, and the temporary layout of the bracketed teeth on both curves.
#include "zelk/geometry/Geometry.h"

#include "zelk/arches/Arch.h"
#include "zelk/arches/ArchCurve.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/brackets/ToothPrescriptionRoth.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SoftTissueSimulation.h"
#include "zelk/geometry/ToothLayoutRequest.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Vector.h"
#include "zelk/measurements/Measurement.h"

#include <QObject>

#include <map>
#include <memory>

namespace Zelk::Geometry {

namespace {

// The "Temporary layout" stage by its translated name, the last of equal names; none when missing.
std::uint32_t FindTemporaryLayoutStage(const Geometry& scene)
{
    // The stage is known by its text in the current language, so one named under another language
    // is not found here.
    const std::wstring name = QObject::tr("Temporary layout").toStdWString();
    std::uint32_t stage = NamedMatrices::kNoNamedMatrix;
    for (const auto& entry : scene.GetNamedMatricesTable().names)
        if (entry.second == name)
            stage = entry.first;
    return stage;
}

// An attachment sits on its tooth's bracket, a millimetre off the tooth along its long axis; false
// when the tooth or its bracket is missing.
bool GetAttachmentLayoutMatrix(
    const Geometry& scene, GeometryObject& attachment, const Math::Matrix& toothMatrix, Math::Matrix& placed)
{
    const int toothIndex = Arches::ArchCurve::GetToothIdOfType(attachment.GetType());
    const Brackets::ToothBracket* bracket = toothIndex >= 0 ? scene.GetToothBracket(toothIndex) : nullptr;
    const GeometryObject* tooth = scene.GetGeometryObjectOfType(attachment.GetType());
    if (!bracket || !tooth)
        return false;
    attachment.CalculateLocalAxes();
    // Both bracket points go through the tooth's new matrix before they are averaged, so the
    // middle is where the bracket will stand, not where it stands now.
    const Math::Point middle
        = (bracket->GetMeasurementPoint(0) * toothMatrix + bracket->GetMeasurementPoint(1) * toothMatrix) * 0.5f;
    // Normalized so that the lift added below is one unit long whatever the length of the stored
    // axis.
    Math::Vector up = tooth->GetAxis(2);
    up.Normalize();
    // The image of the origin is taken off so that the tooth matrix's own shift is not counted in
    // the offset. With a pure shift of (10, 0, 0) and a bracket middle of (0, 0, 5), middle
    // becomes (10, 0, 5) and the offset (0, 0, 5) plus up.
    const Math::Point offset = middle - Math::Point(0.0f, 0.0f, 0.0f) * toothMatrix + up;
    placed = Math::Matrix();
    placed.Translate(offset.x, offset.y, offset.z);
    placed.Multiply(toothMatrix);
    return true;
}

// The object's matrix of the stage (recorded into the set when one is given), and its live matrix
// while the stage is the current one.
void PlaceInLayout(Geometry& scene, GeometryObject& object, std::uint32_t stage, const Math::Matrix& matrix,
    bool live, History::HistorySet* set)
{
    scene.SetOwnerMatrix(&object, stage, matrix, set);
    if (live)
        object.SetCurrentMatrix(matrix, set);
}

} // namespace

bool Geometry::GetToothMeasurementValue(int toothId, float& value) const
{
    const auto found = m_toothMeasurements.find(toothId);
    // The table also holds measurements that are no tooth widths under higher ids, so an id above
    // 31 is refused even when it has an entry. On false, value is left as it was.
    if (toothId < 0 || toothId > 31 || found == m_toothMeasurements.end() || !found->second)
        return false;
    value = GetMeasurementValue(*found->second);
    return true;
}

bool Geometry::GetToothMark(int toothId, Math::Point& mark, int& typeCode) const
{
    if (toothId < 0 || toothId > 31)
        return false;
    const Brackets::ToothBracket* bracket = GetToothBracket(toothId);
    // Without a bracket there are no reference points to mark, so the tooth is not even looked up.
    // Neither output is written unless every check passes.
    const GeometryObject* tooth = bracket ? GetToothObjectOfIndex(static_cast<unsigned>(toothId)) : nullptr;
    if (!tooth || !tooth->IsVisible() || !GeometryObjectTypes::IsToothType(tooth->GetType()))
        return false;
    bool visible = false;
    const Math::Matrix world = GetGeometryObjectMatrixAndVisibility(tooth->GetType(), visible);
    // The reference points are in the tooth's own frame; their midpoint is taken first and then
    // carried into the world by the tooth's matrix.
    mark = (bracket->GetSortedReferencePoint(2) + bracket->GetSortedReferencePoint(3)) * 0.5f * world;
    typeCode = tooth->GetType();
    return true;
}

bool Geometry::GetToothWidthPoint(int toothId, int index, Math::Point& point) const
{
    const auto found = m_toothMeasurements.find(toothId);
    // The id needs no range check, as one without an entry fails the lookup. The position is
    // handed out as stored, with no matrix applied, unlike the mark of GetToothMark.
    if (found == m_toothMeasurements.end() || !found->second || index < 0 || index > 1)
        return false;
    const auto& points = found->second->GetPoints();
    if (static_cast<std::size_t>(index) >= points.size() || !points[static_cast<std::size_t>(index)].defined)
        return false;
    point = points[static_cast<std::size_t>(index)].point.position;
    return true;
}

bool Geometry::HasObjectOfType(int typeCode) const
{
    return GetGeometryObjectOfType(typeCode) != nullptr;
}

bool Geometry::IsCollisionBetweenTypes(int typeA, int typeB)
{
    GeometryObject* a = GetGeometryObjectOfType(typeA);
    GeometryObject* b = GetGeometryObjectOfType(typeB);
    // A missing object counts as no collision.
    return a && b && IsCollisionBetween(a, b);
}

void Geometry::SetToothArchValue(int toothType, int target, int kind, float value, History::HistorySet* set)
{
    if (target != 2)
        return;
    const bool upper = GeometryObjectTypes::IsUpperJawType(toothType);
    Arches::ArchCurve* curve = upper ? m_upperArchCurve.get() : m_lowerArchCurve.get();
    // Both curves are required although only one takes the value, because the layout request below
    // carries the end points of both jaws. Checking here means that no value is set when the rest
    // could not follow.
    if (!curve || !m_upperArchCurve || !m_lowerArchCurve)
        return;
    // Set before the end points and spaces are read, so that the matrices below come from the new
    // value. Without a layout stage the value still stays on the curve, where ApplyTemporaryLayout
    // will find it.
    curve->SetToothValue(toothType, kind, value, set);
    // Only the teeth of this jaw that the change moves follow, in the layout stage as it stands.
    const std::uint32_t stage = FindTemporaryLayoutStage(*this);
    if (stage == NamedMatrices::kNoNamedMatrix)
        return;
    const Brackets::ToothPrescriptionRoth roth;
    const Arches::ArchCurve::ToothEnds upperEnds = m_upperArchCurve->GetBoltonPoints();
    const Arches::ArchCurve::ToothEnds lowerEnds = m_lowerArchCurve->GetBoltonPoints();
    // The request holds plain pointers, so the prescription and both tables of ends must outlive
    // each calculation that uses it.
    ToothLayoutRequest request;
    request.prescription = &roth;
    request.upper = &upperEnds;
    request.lower = &lowerEnds;
    // When another stage is the final one, only the matrices stored for the layout stage change
    // and the objects stay where they are.
    const bool live = stage == GetFinalMatrixID();
    std::map<int, Math::Matrix> moved;
    for (Moveable* item : m_objects) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        // Attachments wait for the second loop, because their place is worked out from the new
        // matrix of their tooth, which may come later in the list.
        if (!object || object->IsAttachment() || !GeometryObjectTypes::IsToothType(object->GetType())
            || GeometryObjectTypes::IsUpperJawType(object->GetType()) != upper)
            continue;
        const int toothIndex = Arches::ArchCurve::GetToothIdOfType(object->GetType());
        if (toothIndex < 0 || !GetToothBracket(toothIndex))
            continue;
        // Recorded whether or not it moves now: later unrecorded calls (the spacing's trials) may
        // move it, and undo must bring back where it stood at this step.
        if (set && live)
            object->AddToHistory(set);
        request.tooth = object;
        const Math::Matrix e = CalculateToothMatrixOnArch(request);
        // The comparison is with whatever the layout last gave the tooth: its live matrix while
        // the stage is shown, else the stored one. An equal matrix leaves the tooth out of moved,
        // and so its attachments stay too.
        const Math::Matrix before = live ? object->GetModelMatrix() : object->GetNamedMatrices().GetMatrix(stage);
        if (e == before)
            continue;
        PlaceInLayout(*this, *object, stage, e, live, set);
        moved[object->GetType()] = e;
    }
    for (Moveable* item : m_objects) {
        auto* attachment = dynamic_cast<GeometryObject*>(item);
        if (!attachment || !attachment->IsAttachment())
            continue;
        if (set && live && GeometryObjectTypes::IsUpperJawType(attachment->GetType()) == upper)
            attachment->AddToHistory(set);
        // An attachment carries the type code of its tooth, so the tooth's code serves as the key
        // for both.
        const auto found = moved.find(attachment->GetType());
        Math::Matrix placed;
        if (found != moved.end() && GetAttachmentLayoutMatrix(*this, *attachment, found->second, placed))
            PlaceInLayout(*this, *attachment, stage, placed, live, set);
    }
}

Math::Matrix Geometry::CalculateToothMatrixOnArch(const ToothLayoutRequest& request) const
{
    const GeometryObject* tooth = request.tooth;
    // Missing input gives a default matrix and no sign of failure, here and in the checks below.
    // Both callers therefore make sure of the bracket before they ask.
    if (!tooth || !GeometryObjectTypes::IsToothType(tooth->GetType()) || !request.prescription)
        return Math::Matrix();
    const int toothIndex = Arches::ArchCurve::GetToothIdOfType(tooth->GetType());
    const Brackets::ToothBracket* bracket = toothIndex >= 0 ? GetToothBracket(toothIndex) : nullptr;
    if (!bracket)
        return Math::Matrix();
    const bool upper = GeometryObjectTypes::IsUpperJawType(tooth->GetType());
    const Arches::ArchCurve::ToothEnds* ends = upper ? request.upper : request.lower;
    const Arches::Arch* arch = upper ? m_upperArch : m_lowerArch;
    const Arches::ArchCurve* curve = upper ? m_upperArchCurve.get() : m_lowerArchCurve.get();
    if (!ends || !arch || !curve)
        return Math::Matrix();
    const auto found = ends->find(toothIndex);
    if (found == ends->end())
        return Math::Matrix();
    // Integer division drops the low byte of the type code, so all types that differ only there
    // share one prescription entry: 0x1502 gives 0x15, which is 21.
    const int code = tooth->GetType() / 256;
    // One prescription serves both jaws by turning the opposite way in the upper one: a torque of
    // 7 is applied as -7 above and as 7 below.
    const float sign = upper ? -1.0f : 1.0f;
    // The steps build on each other and do not commute: the frame on the arch, tip, torque,
    // in-out, and last the bracket's matrix. Changing their order puts the tooth elsewhere.
    Math::Matrix m = arch->GetFrameBetweenPoints(found->second.first, found->second.second);
    if (!request.withoutTipAndInOut)
        m.RotateY(sign * request.prescription->GetTip(code));
    // Torque stays in even when the request leaves out tip and in-out.
    m.RotateX(sign * request.prescription->GetTorque(code));
    if (!request.withoutTipAndInOut)
        m.Translate(0.0f, 0.0f, sign * request.prescription->GetInOut(code));
    // The spaces set by SetToothArchValue enter here, through the bracket's matrix, and not
    // through the frame on the arch.
    m.Multiply(bracket->GetToothMatrix(
        request.withoutTipAndInOut, curve->GetMesialSpace(toothIndex), curve->GetDistalSpace(toothIndex)));
    return m;
}

void Geometry::ApplyTemporaryLayout()
{
    if (!m_upperArchCurve || !m_lowerArchCurve)
        return;
    const Brackets::ToothPrescriptionRoth roth;
    const Arches::ArchCurve::ToothEnds upper = m_upperArchCurve->GetBoltonPoints();
    const Arches::ArchCurve::ToothEnds lower = m_lowerArchCurve->GetBoltonPoints();
    ToothLayoutRequest request;
    request.prescription = &roth;
    request.upper = &upper;
    request.lower = &lower;

    // Recorded only so that the changes are made the usual way; the layout is no undo step.
    History::HistorySet set;
    std::uint32_t stage = FindTemporaryLayoutStage(*this);
    if (stage == NamedMatrices::kNoNamedMatrix)
        stage = AddNamedMatrix(QObject::tr("Temporary layout").toStdWString(), &set);

    // Collected by type code for the attachments' loop, since an attachment may stand before its
    // tooth in the object list.
    std::map<int, Math::Matrix> toothMatrices;
    for (Moveable* item : m_objects) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object || object->IsAttachment())
            continue;
        if (!GeometryObjectTypes::IsToothType(object->GetType())) {
            // Objects that are no teeth get their present matrix in the stage, so they keep their
            // place when it becomes the final one.
            SetOwnerMatrix(object, stage, object->GetModelMatrix(), &set);
            continue;
        }
        const int toothIndex = Arches::ArchCurve::GetToothIdOfType(object->GetType());
        // A tooth without a bracket cannot be laid out and gets no matrix for the stage here.
        if (toothIndex < 0 || !GetToothBracket(toothIndex))
            continue;
        request.tooth = object;
        const Math::Matrix e = CalculateToothMatrixOnArch(request);
        SetOwnerMatrix(object, stage, e, &set);
        toothMatrices[object->GetType()] = e;
    }
    for (Moveable* item : m_objects) {
        auto* attachment = dynamic_cast<GeometryObject*>(item);
        if (!attachment || !attachment->IsAttachment())
            continue;
        const auto found = toothMatrices.find(attachment->GetType());
        Math::Matrix placed;
        if (found != toothMatrices.end() && GetAttachmentLayoutMatrix(*this, *attachment, found->second, placed))
            SetOwnerMatrix(attachment, stage, placed, &set);
    }
    // Switched only after the matrices are written, so that the scene does not turn to a stage
    // that is still being filled.
    SetFinalMatrixID(stage, &set);
    UpdateSoftTissueMovement(*this, true, true, &set);
    // The set goes out of scope unhanded: its commands are discarded.
    m_setupStepState.translationStep = 1000;
    NotifyComponentsChanged();
    NotifyRepaint();
    NotifyModified();
}

} // namespace Zelk::Geometry
