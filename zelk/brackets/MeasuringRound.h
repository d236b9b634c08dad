#pragma once

#include "zelk/math/GeometryObjectPoint.h"

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Brackets {

class ToothBracket;
struct ToothSurface;

// The IPA tab's measuring round of one tooth's bracket, click by click: the width's two contact
// points, then the axis points (three for an incisor or canine, four otherwise). The round's last
// click gives the bracket its points and seats it on its crown. The bracket keeps the round's place,
// so undoing a click gives its place back.
class MeasuringRound {
public:
    // The points in the order the round asks for them.
    enum class Point {
        FirstContact,
        SecondContact,
        LabialGingivalEdge,
        IncisalEdgeMiddle, // incisors and canines
        FirstCusp, // the other teeth
        SecondCusp,
        LingualGingivalEdge,
    };

    // What the round asks of the scene about its tooth: the width measurement, which takes the
    // round's contact points, and the crown the bracket is seated on.
    class Tooth {
    public:
        // The width holds its first point only.
        virtual bool IsWidthHalfTaken() const = 0;
        virtual void ResetWidth(History::HistorySet* set) = 0;
        // False when the width does not take the point.
        virtual bool AddWidthPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set) = 0;
        // The crown's mesh in its own coordinates; false when the scene has none.
        virtual bool GetCrown(ToothSurface& out) const = 0;

    protected:
        ~Tooth() = default;
    };

    enum class Click {
        Refused, // off the tooth's own crown: nothing taken or recorded, the round keeps its place
        NotTaken, // the width did not take its contact point
        Taken,
    };

    explicit MeasuringRound(ToothBracket& bracket)
        : m_bracket(bracket)
    {
    }

    Point GetNextPoint() const;
    // The next click is one of the width's contact points.
    bool IsWidthPointNext() const;
    // The next click; onCrown tells whether it landed on the tooth's own crown. Its changes go into
    // set, one undo step with the scene's.
    Click Take(const Math::GeometryObjectPoint& point, bool onCrown, Tooth& tooth, History::HistorySet* set);
    // After the round's last click, which leaves the round at its start: the tooth is measured but
    // its bracket could not be seated.
    bool IsSeatRefused() const;

private:
    ToothBracket& m_bracket;
};

} // namespace Zelk::Brackets
