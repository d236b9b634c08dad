#pragma once

#include "zelk/math/Color.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Vector.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <random>
#include <vector>

namespace Zelk::Math {

class GavartVectorsScene;

// The force at the first point and the couple that replaces a force moved off its line of action.
struct CoupleForces {
    Vector forceAtFirst;   // the moved force plus the couple's force at the first point
    Vector coupleAtFirst;  // the couple's force at the first point
    Vector coupleAtSecond; // the couple's opposite force at the second point
    float arm = 0.0f;      // distance between the couple's two lines of action
    float secondPointDistance = 0.0f; // of the second point from the force plane
};

// One force-vector calculation: sums or subtracts the scene's vector objects, or replaces a force
// by a force and a couple at two points. Inputs and results are scene objects found by type code.
class GavartVectors : public QObject {
    Q_OBJECT

public:
    enum Operation { Sum = 0, Substraction = 1, CoupleReplacement = 2 };

    // No parent: the scene keeps its calculations in a list. The scene may be null.
    GavartVectors(const QString& name, GavartVectorsScene* scene);
    ~GavartVectors() override;

    void AddInput(unsigned code);
    void RemoveInput(unsigned code);
    bool CanAddVector() const;
    bool CanAddPoint() const;
    QString GetOperationName() const;

    // Calculate, then hands the results to the scene; nothing while destroying.
    void Recalculate();
    void Calculate();

    // Point of the resultant's line of action nearest to the mean start point; the mean start point
    // itself when the resultant is zero. M is the moment about the world origin.
    static Point FindApplicationPoint(const Vector& moment, const Vector& resultant, const Point& meanStart);
    // The same by the old search over a 0.25 grid of the cube -30..30: the grid point of least
    // moment, nearest to the mean start among equals. Kept to check the direct form against.
    static Point FindApplicationPointByGridSearch(const Vector& moment, const Vector& resultant,
        const Point& meanStart);
    // The couple replacing the force S->T (plus an extra vector) moved to p1, its second force at p2,
    // the couple turned by angle degrees about the force plane's normal.
    static CoupleForces CalculateCouple(const Point& start, const Point& tip, const Vector& extra, const Point& p1,
        const Point& p2, float angle, const Vector& moment);

    // Where the moment object sits: at the centre of resistance (moved by 0.01 per axis when it is
    // the arrow's start), its axis on the normal of the plane through the centre and the arrow.
    static Matrix GetMomentMatrix(Point center, const Point& start, const Point& tip);
    // The identity unless the arrow (the resultant of a Sum, else the first input) and the centre
    // of resistance exist.
    Matrix GetMomentMatrix() const;
    // First free code among 100100, 100102, ... 100198 for a new set of results; 100200 when all
    // are taken.
    static unsigned ChooseResultCode(const GavartVectorsScene& scene);
    // Opaque colour from three draws r1, r2, r3 of the top 24 bits: (r3, r2, r1).
    static Math::Color MakeRandomColor(std::mt19937& rng);

    GavartVectorsScene* scene;
    std::int32_t index = 1;
    std::int32_t operation = Sum;
    float coupleAngle = 0.0f;
    QString name;
    bool destroying = false;
    bool visible = true;
    bool expanded = true;
    bool inputsExpanded = true;
    bool resultsExpanded = true;
    bool cutEnabled = true;
    float secondPointDistance = 0.0f;
    Math::Color color { 1.0f, 1.0f, 1.0f, 1.0f };
    std::vector<std::uint32_t> inputs;
    std::vector<std::uint32_t> results;
    Point centerPoint;
    std::vector<Point> segments;
    std::vector<Point> displaySegment;
    Vector resultant;
    Vector moment;
    Point applicationPoint;

public slots:
    void valueChanged(int angle);
    void CutByPlane();
    void ClearCutByPlane();

private:
    void CalculateCouplePart();
    void CalculateSumPart();
};

} // namespace Zelk::Math
