/*
 * Edits the nerve points, numbered pivot points and hole rim points in an object's parameters, and
 * fills a surface point from a screen pick. An undoable edit hands a history command to the
 * manager, or to the caller's set, before it touches m_parameters, and sends notifications so that
 * listeners follow. MovePoints is the bare variant: it records nothing and notifies nobody. A
 * nerve edit must also rebuild the tube mesh after the point has been stored.
 */
#include "zelk/geometry/GeometryObject.h"

#include "zelk/geometry/ForceCalculations.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/HistoryCommandGeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

namespace Zelk::Geometry {

namespace {

void RecordOwnStep(GeometryObject* object, int kind)
{
    History::HistoryManager::Instance().AddCommand(new HistoryCommandGeometryObject(nullptr, kind, object));
}

Math::Matrix TranslationMatrix(const Math::Vector& v)
{
    Math::Matrix m;
    m.Translate(v.x, v.y, v.z);
    return m;
}

} // namespace

void GeometryObject::SetNervePoint(unsigned index, const Math::Point& p)
{
    if (!m_isNerve || index >= m_parameters.nervePoints.size())
        return;
    // Recorded before the assignment, since undo keeps whole copies of the parameters and has to
    // hold the old point.
    RecordOwnStep(this, HistoryCommandGeometryObject::NerveTube);
    m_parameters.nervePoints[index] = p;
    CreateNerveMesh();
    NotifyModified();
    NotifyGeometryChanged();
    NotifyObjectChanged();
    NotifyStateChanged();
}

void GeometryObject::MoveNervePoint(unsigned index, const Math::Vector& d)
{
    // The range is tested here too, because the old point is read before SetNervePoint makes its
    // own test.
    if (!m_isNerve || index >= m_parameters.nervePoints.size())
        return;
    SetNervePoint(index, m_parameters.nervePoints[index] + d);
}

void GeometryObject::MoveCurrentPoint(const Math::Vector& d)
{
    RecordOwnStep(this, HistoryCommandGeometryObject::Parameters);
    NotifyStateChanged();
    m_parameters.points[m_parameters.currentPoint] += d;
    NotifyViewChanged();
    NotifyModified();
}

void GeometryObject::MovePoints(const Math::Vector& d)
{
    m_parameters.points[0] += d;
    m_parameters.points[1] += d;
}

std::vector<unsigned> GeometryObject::GetIntraoralSetFaces() const
{
    std::vector<unsigned> faces;
    // Points with a negative index name no face. Cast to unsigned, -1 would turn into a huge face
    // number, so they are left out.
    for (const Math::GeometryObjectPoint& point : m_parameters.holeRimPoints)
        if (point.elementIndex >= 0)
            faces.push_back(static_cast<unsigned>(point.elementIndex));
    return faces;
}

void GeometryObject::SwapHoleRimPoints()
{
    auto& rim = m_parameters.holeRimPoints;
    // Leaving before the record keeps an empty undo step out of the history. With three points A,
    // B, C the result is B, A, C.
    if (rim.size() < 2)
        return;
    RecordOwnStep(this, HistoryCommandGeometryObject::Parameters);
    std::swap(rim[0], rim[1]);
    NotifyModified();
    NotifyViewChanged();
    NotifyStateChanged();
}

void GeometryObject::ResetMatrix(History::HistorySet* set)
{
    auto* command = new HistoryCommandGeometryObject(set, HistoryCommandGeometryObject::Parameters, this);
    if (set)
        set->AddCommand(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
    Math::Matrix m;
    if (m_scene) {
        // The inverse of the global matrix cancels it, so the two combined give the identity.
        // Without a scene the object gets a default matrix.
        m = m_scene->GetGlobalMatrix();
        m.Invert();
        m_scene->OnObjectTransformChanged(1);
    }
    m_parameters.transformation = m;
    m_parameters.points[m_parameters.currentPoint] = Math::Point();
    // With a caller's set, the state and view notifications are left to the caller.
    if (!set) {
        NotifyStateChanged();
        NotifyViewChanged();
    }
    NotifyModified();
}

void GeometryObject::DragPivotAlongAxis(
    const Math::Matrix& viewProjection, const Math::Point& screenPoint, const Math::Point& delta, bool start)
{
    // Only the starting call picks the handle and records an undo step, so the calls that follow
    // reuse m_selectedHandle and the whole drag is undone at once.
    if (start) {
        m_selectedHandle = HitTestHandles(viewProjection, screenPoint, 0);
        RecordOwnStep(this, HistoryCommandGeometryObject::Parameters);
        NotifyStateChanged();
        m_isDragging = true;
        if (m_selectedHandle == ArrowSagittal)
            m_dragDistance = delta.x;
        else if (m_selectedHandle == ArrowCoronal)
            m_dragDistance = delta.y;
        else if (m_selectedHandle == ArrowAxial)
            m_dragDistance = delta.z;
    } else if (m_selectedHandle == ArrowSagittal) {
        m_dragDistance -= delta.x;
    } else if (m_selectedHandle == ArrowCoronal) {
        m_dragDistance -= delta.y;
    } else if (m_selectedHandle == ArrowAxial) {
        m_dragDistance = delta.z + m_dragDistance;
    }
    Math::Vector axis = GetAxis(m_selectedHandle);
    const float d = ProjectOnAxis(axis, Math::Vector(delta));
    axis.Normalize();
    Math::Matrix p = TranslationMatrix(axis * d);
    if (IsOnMandible() && m_scene) {
        const Math::Matrix mandible = m_scene->GetMandibleMatrix();
        Math::Matrix inverse = mandible;
        inverse.Invert();
        // Wraps the shift in the mandible's matrix and its inverse: a point is carried to where
        // the mandible stands, shifted there and carried back.
        inverse.Multiply(p);
        inverse.Multiply(mandible);
        p = inverse;
    }
    Math::Point* points = m_parameters.points;
    Math::Matrix inverseModel = GetModelMatrix();
    inverseModel.Invert();
    switch (m_parameters.currentPoint) {
    case 2:
        points[2] = points[2] * p;
        // The copy holds the moved pivot in the object's own frame, so it has to be refreshed with
        // each move.
        m_parameters.pivotCopy2 = points[2] * inverseModel;
        if (m_scene)
            m_scene->OnObjectTransformChanged(1);
        break;
    case 3:
        points[3] = points[3] * p;
        m_parameters.pivotCopy3 = points[3] * inverseModel;
        break;
    default:
        points[0] = points[0] * p;
        points[1] = points[1] * p;
        break;
    }
    NotifyViewChanged();
    NotifyModified();
}

bool GeometryObject::PickPoint(float x, float y, float& depth, const Math::Matrix& view,
    Math::GeometryObjectPoint& out, std::function<bool(const Math::Point&)> filter)
{
    if (!IsVisible())
        return false;
    // The model matrix is applied before the view, so the hit test sees the object where it is
    // placed. The output point is written only on a hit.
    Math::Matrix m = view;
    m.Multiply(GetModelMatrix());
    PickHit hit;
    if (!Renderable::PickPoint(x, y, depth, m, hit, filter))
        return false;
    out.position = hit.position;
    out.objectType = m_type;
    out.elementIndex = static_cast<int>(hit.faceIndex);
    return true;
}

} // namespace Zelk::Geometry

namespace Zelk::Geometry {

void GeometryObject::UpdateGavartVectors()
{
    ForceCalculations* calculations = FindForceCalculations(m_scene);
    // The default index of -1 stands for no entry, and then nothing is updated.
    if (calculations && m_parameters.gavartIndex >= 0)
        calculations->Update(m_parameters.gavartIndex);
}

} // namespace Zelk::Geometry
