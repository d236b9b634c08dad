/*
 * Holds the contour's copying, its naming by tooth index and the forwarding of its change notices
 * to the scene. The name is text fixed when it is set, while the notices go through the unowned
 * scene pointer, which a copy shares with its original.
 */
#include "zelk/contours/ToothContour.h"

#include "zelk/contours/ContourScene.h"
#include "zelk/math/ToothCodes.h"

#include <QCoreApplication>
#include <QString>

namespace Zelk::Contours {

ToothContour::ToothContour(ContourScene* owner)
    : m_owner(owner)
{
}

// Members are listed by hand, so a new field left out here silently starts at its default in every
// copy. The life token is left out on purpose: watchers of the original must not follow the copy.
ToothContour::ToothContour(const ToothContour& other)
    : m_owner(other.m_owner)
    , m_name(other.m_name)
    , m_points(other.m_points)
    , m_auxiliaryPoints(other.m_auxiliaryPoints)
    , m_clicks(other.m_clicks)
    , m_editedByHand(other.m_editedByHand)
    , m_placedByHand(other.m_placedByHand)
    , m_clickViews(other.m_clickViews)
    , m_leftSideLoop(other.m_leftSideLoop)
    , m_rightSideLoop(other.m_rightSideLoop)
    , m_leftNeighbour(other.m_leftNeighbour)
    , m_rightNeighbour(other.m_rightNeighbour)
    , m_firstContactEnd(other.m_firstContactEnd)
    , m_secondContactEnd(other.m_secondContactEnd)
    , m_contactPoint(other.m_contactPoint)
    , m_hasContact(other.m_hasContact)
    , m_finished(other.m_finished)
    , m_coneRotation(other.m_coneRotation)
    , m_failedPlace(other.m_failedPlace)
    , m_hasFailedPlace(other.m_hasFailedPlace)
    , m_traceFailure(other.m_traceFailure)
{
    // The owned pair and planes need objects of their own, as a unique_ptr cannot be copied; one
    // that is null stays null in the copy.
    if (other.m_contactVertexPair)
        m_contactVertexPair = std::make_unique<Geometry::Edge>(*other.m_contactVertexPair);
    if (other.m_leftSidePlane)
        m_leftSidePlane = std::make_unique<Math::PlaneD>(*other.m_leftSidePlane);
    if (other.m_rightSidePlane)
        m_rightSidePlane = std::make_unique<Math::PlaneD>(*other.m_rightSidePlane);
}

ToothContour::~ToothContour() = default;

int ToothContour::GetFdiNumber(unsigned toothIndex)
{
    // The index is unsigned, so a negative int such as -1 arrives as a huge value and also gives
    // 0.
    return toothIndex > 31 ? 0 : Math::FdiOfToothIndex(static_cast<int>(toothIndex));
}

std::wstring ToothContour::GetToothName(unsigned toothIndex)
{
    if (toothIndex > 31)
        return L"Object";
    // The lookup runs on every call, so the language current at that moment decides the word.
    const QString word = QCoreApplication::translate("QLabel", "Tooth:");
    return (word + QLatin1Char(' ') + QString::number(GetFdiNumber(toothIndex))).toStdWString();
}

void ToothContour::SetToothName(unsigned toothIndex) { m_name = GetToothName(toothIndex); }

void ToothContour::NotifyGeometryChanged() const
{
    if (m_owner)
        m_owner->NotifyGeometryChanged();
}

void ToothContour::NotifyComponentsChanged() const
{
    if (m_owner)
        m_owner->NotifyComponentsChanged();
}

void ToothContour::NotifyModified() const
{
    if (m_owner)
        m_owner->NotifyModified();
}

} // namespace Zelk::Contours
