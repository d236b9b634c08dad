/*
 * Turns the clicks on a tooth into its width and its bracket's points. The bracket's count of
 * points taken decides what the next click means; the first two go to the width as well as to the
 * bracket. When the bracket reports its round complete, it is seated on the crown.
 */
#include "zelk/brackets/MeasuringRound.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/brackets/ToothSurface.h"
#include "zelk/math/ToothCodes.h"
#include "zelk/utils/Log.h"

namespace Zelk::Brackets {

MeasuringRound::Point MeasuringRound::GetNextPoint() const
{
    const bool front = m_bracket.IsIncisorOrCanine();
    switch (m_bracket.GetRoundTaken()) {
    case 0:
        return Point::FirstContact;
    case 1:
        return Point::SecondContact;
    case 2:
        return Point::LabialGingivalEdge;
    case 3:
        return front ? Point::IncisalEdgeMiddle : Point::FirstCusp;
    // With four points taken an incisor or canine is at its last one; another tooth still needs
    // its second cusp and ends with five taken.
    case 4:
        return front ? Point::LingualGingivalEdge : Point::SecondCusp;
    default:
        return Point::LingualGingivalEdge;
    }
}

bool MeasuringRound::IsWidthPointNext() const { return m_bracket.GetRoundTaken() < 2; }

MeasuringRound::Click MeasuringRound::Take(
    const Math::GeometryObjectPoint& point, bool onCrown, Tooth& tooth, History::HistorySet* set)
{
    if (!onCrown) {
        Utils::Log("A point for tooth %d was picked on another object (type 0x%x) and missed its crown; refused",
            Math::FdiOfToothIndex(m_bracket.GetToothIndex()), static_cast<unsigned>(point.objectType));
        return Click::Refused;
    }
    bool taken = true;
    if (IsWidthPointNext()) {
        // A round's first click starts the width over, so the width's points are the round's.
        if (m_bracket.GetRoundTaken() == 0 && tooth.IsWidthHalfTaken())
            tooth.ResetWidth(set);
        taken = tooth.AddWidthPoint(point, set);
    }
    // A contact point the width declined is not given to the bracket either, so the round stays
    // where it is and asks for the same point again.
    if (taken && m_bracket.AddRoundPoint(point, set)) {
        ToothSurface crown;
        if (tooth.GetCrown(crown))
            m_bracket.SeatMeasured(crown, set);
    }
    return taken ? Click::Taken : Click::NotTaken;
}

bool MeasuringRound::IsSeatRefused() const
{
    // A count of 0 also holds before the first click, so the measured flag is what tells a
    // finished round from one not begun.
    return m_bracket.GetRoundTaken() == 0 && m_bracket.IsToothMeasured() && !m_bracket.IsUsedAndPositioned();
}

} // namespace Zelk::Brackets
