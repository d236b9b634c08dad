#pragma once

#include "zelk/cephalometry/Cephalometry.h"

#include <optional>
#include <vector>

namespace Zelk::Cephalometry {

// One request for positions or values of an analysis. Derived points and sums are worked out once
// each per request, so shared references cost nothing twice, and one met again while it is being
// worked out is a cycle: not available rather than endless recursion.
//
// An analysis is written against its help pictures, whose face looks one way; a cephalogram taken
// of the other side is their mirror image. Such a tracing is worked out mirrored back, so its signed
// angles and distances and its constructions mean what they mean on the help picture, and the
// positions it hands out are mirrored again onto the picture as traced.
class CephalometryEvaluation {
public:
    explicit CephalometryEvaluation(const Cephalometry& analysis);

    // The placed points lie as the mirror image of their places on their help picture: the
    // handedness of the best fit between the two layouts, over the help picture most points show.
    // False with fewer than three such points or when they lie on one line.
    static bool IsTracedMirrored(const Cephalometry& analysis);

    // The position of the point with that ID, derived kinds computed.
    std::optional<Math::Point> PointPosition(int id);
    // The stored position of a traced point, else PointPosition.
    std::optional<Math::Point> StoredOrDerivedPosition(int id);
    // The effective ends of the line at that list position. withoutSceneKeepsAll: every
    // construction needs the scene (the measures along a line), else only the perpendiculars do.
    bool LineEnds(int lineIndex, bool withoutSceneKeepsAll, Math::Point& a, Math::Point& b);
    MeasureValue Value(int task, const int (&arguments)[4], bool angle);
    MeasureValue FunctionValue(int index);
    // Some derived point or sum of functions refers to itself, directly or through others.
    bool HasCycle();

    // Ends of a line of points a and b after its construction.
    static void Construct(int parallel, Math::Point& a, Math::Point& b);

private:
    enum class State : unsigned char { Open, Running, Done, Missing };
    // The value of a point or function worked out once: derive runs only from Open, and a value asked
    // for while its own derivation runs counts as a cycle and reads missing.
    template <class T, class Derive>
    std::optional<T> Memoised(State& state, T& stored, Derive derive);

    // A position between the picture as traced and the help pictures' side; its own inverse.
    Math::Point Facing(const Math::Point& p) const;
    std::optional<Math::Point> PointIn(int id);
    std::optional<Math::Point> StoredOrDerivedIn(int id);
    bool LineEndsIn(int lineIndex, bool withoutSceneKeepsAll, Math::Point& a, Math::Point& b);
    const CephalometryPoint* PointById(int id, int& index) const;
    std::optional<Math::Point> DerivePoint(const CephalometryPoint& point);
    MeasureValue Compute(int task, const int (&arguments)[4], bool angle);
    MeasureValue DistancePointLine(int p, int line, bool isSigned);
    MeasureValue DistanceLineLine(int line1, int line2);
    MeasureValue AngleThreePoints(int p1, int vertex, int p3, bool angle, bool isSigned);
    MeasureValue AngleTwoLines(int line1, int line2, bool angle);
    MeasureValue DistanceAlongLine(int line, int p1, int p2, int reference, bool isSigned);
    std::optional<Math::Point> PointAtIndex(int index);
    MeasureValue Sum(const int (&arguments)[4]);

    const Cephalometry& m_analysis;
    const bool m_mirrored;
    std::vector<State> m_pointState;
    std::vector<Math::Point> m_pointPosition;
    std::vector<State> m_functionState;
    std::vector<float> m_functionValue;
    int m_cycleHits = 0;
};

} // namespace Zelk::Cephalometry
