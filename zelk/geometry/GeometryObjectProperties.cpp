#include "zelk/geometry/GeometryObject.h"

#include "zelk/geometry/HistoryCommandGeometryObject.h"
#include "zelk/geometry/HistoryStepScope.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <cmath>

namespace Zelk::Geometry {

namespace {

// A kind recorded as an undo step of its own.
void RecordOwnStep(GeometryObject* object, int kind)
{
    History::HistoryManager::Instance().AddCommand(new HistoryCommandGeometryObject(nullptr, kind, object));
}

void RecordInto(History::HistorySet* set, GeometryObject* object, int kind)
{
    set->AddCommand(new HistoryCommandGeometryObject(set, kind, object));
}

} // namespace

void GeometryObject::SetColorValue(const Color& value)
{
    if (value.GetRGB() == m_parameters.color.GetRGB())
        return;
    m_parameters.color.SetFromRGB(static_cast<std::uint32_t>(value.GetRGB()));
}

void GeometryObject::SetColor(const Color& value)
{
    if (value.GetRGB() == m_parameters.color.GetRGB())
        return;
    m_parameters.color.SetFromRGB(static_cast<std::uint32_t>(value.GetRGB()));
    m_buffersDirty = true;
    m_highlightDirty = true;
}

void GeometryObject::ChangeColor(const Color& value, History::HistorySet* set)
{
    if (value.GetRGB() == m_parameters.color.GetRGB())
        return;
    const bool ownSet = set == nullptr;
    {
        HistoryStepScope scope(set);
        RecordInto(scope.Get(), this, HistoryCommandGeometryObject::Parameters);
        m_parameters.color.SetFromRGB(static_cast<std::uint32_t>(value.GetRGB()));
        m_parameters.secondColor.SetFromRGB(static_cast<std::uint32_t>(value.GetRGB()));
        m_buffersDirty = true;
    }
    if (ownSet) {
        NotifyModified();
        NotifyStateChanged();
        NotifyViewChanged();
    }
}

void GeometryObject::SetTransparency(float alpha, History::HistorySet* set)
{
    if (set)
        RecordInto(set, this, HistoryCommandGeometryObject::Parameters);
    m_parameters.color.a = alpha;
    m_buffersDirty = true;
}

void GeometryObject::ChangeTransparency(float alpha, bool addToHistory)
{
    if (addToHistory)
        RecordOwnStep(this, HistoryCommandGeometryObject::Parameters);
    m_parameters.color.a = alpha;
    m_buffersDirty = true;
    NotifyModified();
    NotifyStateChanged();
    NotifyViewChanged();
}

void GeometryObject::SetName(const std::wstring& text, bool addToHistory)
{
    if (text == m_parameters.name)
        return;
    if (addToHistory)
        RecordOwnStep(this, HistoryCommandGeometryObject::Parameters);
    m_parameters.name = text;
    NotifyStateChanged();
    NotifyModified();
}

namespace {

template <class Store>
void SetFlag(GeometryObject* object, bool current, bool value, History::HistorySet* set, Store store)
{
    if (current == value)
        return;
    const bool ownSet = set == nullptr;
    {
        HistoryStepScope scope(set);
        RecordInto(scope.Get(), object, HistoryCommandGeometryObject::Parameters);
        store();
    }
    if (ownSet) {
        object->NotifyModified();
        object->NotifyViewChanged();
        object->NotifyStateChanged();
    }
}

} // namespace

void GeometryObject::SetLowerJaw(bool value, History::HistorySet* set)
{
    SetFlag(this, m_parameters.lowerJaw, value, set, [&] { m_parameters.lowerJaw = value; });
}

void GeometryObject::SetBeforeTreatment(bool value, History::HistorySet* set)
{
    SetFlag(this, m_parameters.beforeTreatment, value, set, [&] { m_parameters.beforeTreatment = value; });
}

void GeometryObject::SetAfterTreatment(bool value, History::HistorySet* set)
{
    SetFlag(this, m_parameters.afterTreatment, value, set, [&] { m_parameters.afterTreatment = value; });
}

void GeometryObject::SetVectorValues(float value, float second, History::HistorySet* set)
{
    // A NaN on either side never compares equal, so it counts as a change.
    const bool changed = !(value == m_parameters.vectorValue) || !(second == m_parameters.vectorSecondValue);
    if (changed) {
        const bool ownSet = set == nullptr;
        {
            HistoryStepScope scope(set);
            RecordInto(scope.Get(), this, HistoryCommandGeometryObject::Parameters);
            m_parameters.vectorValue = value;
            m_parameters.vectorSecondValue = second;
        }
        if (ownSet) {
            NotifyModified();
            NotifyStateChanged();
            NotifyViewChanged();
        }
    }
    if (IsVectorType(m_type) || IsForceType(m_type)) {
        CreateVectorArrow();
        m_buffersDirty = true;
    }
}

void GeometryObject::SetNerveDiameter(float diameter)
{
    if (!m_isNerve)
        return;
    RecordOwnStep(this, HistoryCommandGeometryObject::NerveTube);
    m_parameters.nerveDiameter = diameter;
    CreateNerveMesh();
    NotifyModified();
    NotifyGeometryChanged();
    NotifyObjectChanged();
    NotifyStateChanged();
}

void GeometryObject::AddNervePoint(const Math::Point& p)
{
    if (!m_isNerve)
        return;
    RecordOwnStep(this, HistoryCommandGeometryObject::NerveTube);
    m_parameters.nervePoints.push_back(p);
    CreateNerveMesh();
    NotifyModified();
    NotifyViewChanged();
    NotifyStateChanged();
}

void GeometryObject::EditNervePoint(unsigned index, int operation)
{
    std::vector<Math::Point>& points = m_parameters.nervePoints;
    if (!m_isNerve || index >= points.size())
        return;
    RecordOwnStep(this, HistoryCommandGeometryObject::NerveTube);
    auto mid = [&points](std::size_t a, std::size_t b) {
        return Math::Point((points[a].x + points[b].x) * 0.5f, (points[a].y + points[b].y) * 0.5f,
            (points[a].z + points[b].z) * 0.5f);
    };
    if (operation == 0) {
        points.erase(points.begin() + index);
    } else if (operation == 1) {
        const Math::Point p = index == 0 ? points[0] : mid(index - 1, index);
        points.insert(points.begin() + index, p);
    } else if (operation == 2) {
        if (index + 1 == points.size()) {
            const Math::Point p = points[index];
            points.push_back(p);
        } else {
            const Math::Point p = mid(index, index + 1);
            points.insert(points.begin() + index + 1, p);
        }
    }
    CreateNerveMesh();
    NotifyModified();
    NotifyGeometryChanged();
    NotifyObjectChanged();
    NotifyStateChanged();
}

bool GeometryObject::AddHoleRimPoint(const Math::GeometryObjectPoint& p)
{
    RecordOwnStep(this, HistoryCommandGeometryObject::Parameters);
    if (m_parameters.holeRimPoints.size() >= 3)
        m_parameters.holeRimPoints.clear();
    m_parameters.holeRimPoints.push_back(p);
    if (m_isNerve)
        CreateNerveMesh();
    NotifyModified();
    NotifyViewChanged();
    NotifyStateChanged();
    return true;
}

void GeometryObject::SetCollisionContact(unsigned otherType, float distance, float change)
{
    const auto found = m_collisionContacts.find(otherType);
    if (found != m_collisionContacts.end())
        found->second.second = change;
    else
        m_collisionContacts.emplace(otherType, std::make_pair(distance, change));
}

std::vector<Math::Matrix> GeometryObject::GetDistinctStepMatrices() const
{
    std::vector<Math::Matrix> result;
    const Math::Matrix* previous = nullptr;
    for (const auto& [step, matrix] : m_parameters.alignerMatrices) {
        if (!previous || matrix != *previous)
            result.push_back(matrix);
        previous = &matrix;
    }
    return result;
}

unsigned GeometryObject::CountDistinctStepMatrices() const
{
    return static_cast<unsigned>(GetDistinctStepMatrices().size());
}

std::vector<int> GeometryObject::GetStepStageIndices() const
{
    std::vector<int> result;
    const Math::Matrix* previous = nullptr;
    int changes = 0;
    for (const auto& [step, matrix] : m_parameters.alignerMatrices) {
        if (previous && matrix != *previous)
            ++changes;
        result.push_back(changes);
        previous = &matrix;
    }
    return result;
}

std::vector<int> GeometryObject::GetDistinctStepOrdinals() const
{
    std::vector<int> result;
    const unsigned count = CountDistinctStepMatrices();
    for (unsigned i = 0; i < count; ++i)
        result.push_back(static_cast<int>(i));
    return result;
}

} // namespace Zelk::Geometry
