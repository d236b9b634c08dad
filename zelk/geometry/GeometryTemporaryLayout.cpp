// What the arch curves ask of the scene: tooth-width points, objects and collisions by type code, a
// tooth's spaces on its jaw's curve, and the temporary layout of the bracketed teeth on both curves.
#include "zelk/geometry/Geometry.h"

#include "zelk/arches/Arch.h"
#include "zelk/arches/ArchCurve.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/brackets/ToothPrescriptionRoth.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/ToothLayoutRequest.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Vector.h"
#include "zelk/measurements/Measurement.h"

#include <QObject>

#include <map>
#include <memory>

namespace Zelk::Geometry {

bool Geometry::GetToothWidthPoint(int toothId, int index, Math::Point& point) const
{
    const auto found = m_toothMeasurements.find(toothId);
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
    return a && b && IsCollisionBetween(a, b);
}

void Geometry::SetToothArchValue(int toothType, int target, int kind, float value, History::HistorySet* set)
{
    if (target != 2)
        return;
    Arches::ArchCurve* curve
        = GeometryObjectTypes::IsUpperJawType(toothType) ? m_upperArchCurve.get() : m_lowerArchCurve.get();
    if (!curve)
        return;
    if (set) {
        // The teeth's live matrices come back with the spaces.
        for (Moveable* item : m_objects)
            if (auto* object = dynamic_cast<GeometryObject*>(item))
                if (GeometryObjectTypes::IsToothType(object->GetType()))
                    object->AddToHistory(set);
    }
    curve->SetToothValue(toothType, kind, value, set);
    ApplyTemporaryLayout();
}

Math::Matrix Geometry::CalculateToothMatrixOnArch(const ToothLayoutRequest& request) const
{
    const GeometryObject* tooth = request.tooth;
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
    const int code = tooth->GetType() / 256;
    const float sign = upper ? -1.0f : 1.0f;
    Math::Matrix m = arch->GetFrameBetweenPoints(found->second.first, found->second.second);
    if (!request.withoutTipAndInOut)
        m.RotateY(sign * request.prescription->GetTip(code));
    m.RotateX(sign * request.prescription->GetTorque(code));
    if (!request.withoutTipAndInOut)
        m.Translate(0.0f, 0.0f, sign * request.prescription->GetInOut(code));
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

    // The stage is found by its translated name, the last of equal names.
    const std::wstring name = QObject::tr("Temporary layout").toStdWString();
    std::uint32_t stage = NamedMatrices::kNoNamedMatrix;
    for (const auto& entry : GetNamedMatricesTable().names)
        if (entry.second == name)
            stage = entry.first;
    // Recorded only so that the changes are made the usual way; the layout is no undo step.
    History::HistorySet set;
    if (stage == NamedMatrices::kNoNamedMatrix)
        stage = AddNamedMatrix(name, &set);

    std::map<int, Math::Matrix> toothMatrices;
    for (Moveable* item : m_objects) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object || object->IsAttachment())
            continue;
        if (!GeometryObjectTypes::IsToothType(object->GetType())) {
            SetOwnerMatrix(object, stage, object->GetModelMatrix(), &set);
            continue;
        }
        const int toothIndex = Arches::ArchCurve::GetToothIdOfType(object->GetType());
        if (toothIndex < 0 || !GetToothBracket(toothIndex))
            continue;
        request.tooth = object;
        const Math::Matrix e = CalculateToothMatrixOnArch(request);
        SetOwnerMatrix(object, stage, e, &set);
        toothMatrices[object->GetType()] = e;
    }
    // An attachment sits on its tooth's bracket, a millimetre off the tooth along its long axis.
    for (Moveable* item : m_objects) {
        auto* attachment = dynamic_cast<GeometryObject*>(item);
        if (!attachment || !attachment->IsAttachment())
            continue;
        const auto found = toothMatrices.find(attachment->GetType());
        const int toothIndex = Arches::ArchCurve::GetToothIdOfType(attachment->GetType());
        const Brackets::ToothBracket* bracket = toothIndex >= 0 ? GetToothBracket(toothIndex) : nullptr;
        const GeometryObject* tooth = GetGeometryObjectOfType(attachment->GetType());
        if (found == toothMatrices.end() || !bracket || !tooth)
            continue;
        attachment->CalculateLocalAxes();
        const Math::Matrix& e = found->second;
        const Math::Point middle
            = (bracket->GetMeasurementPoint(0) * e + bracket->GetMeasurementPoint(1) * e) * 0.5f;
        Math::Vector up = tooth->GetAxis(2);
        up.Normalize();
        const Math::Point offset = middle - Math::Point(0.0f, 0.0f, 0.0f) * e + up;
        Math::Matrix placed;
        placed.Translate(offset.x, offset.y, offset.z);
        placed.Multiply(e);
        SetOwnerMatrix(attachment, stage, placed, &set);
    }
    SetFinalMatrixID(stage, &set);
    // The set goes out of scope unhanded: its commands are discarded.
    m_setupStepState.translationStep = 1000;
    NotifyComponentsChanged();
    NotifyRepaint();
    NotifyModified();
}

} // namespace Zelk::Geometry
