/*
 * Builds a smooth curve through the measured teeth of one jaw, lets its control points be dragged
 * and lays the tooth widths out along it. Lengths, samples, tooth ends and the drawn line all come
 * from walking the Bezier spans between the control points in short steps, each handed to a
 * visitor. BuildCurve fills the points once, from the second side's hind end over the midline to
 * the first side's, and the layout relies on that direction. Dragging, flattening or replacing the
 * points ends by asking the scene for a new temporary layout, while changed tooth spaces are just
 * written to the table.
 */
#include "zelk/arches/ArchCurve.h"

#include "zelk/arches/ArchScene.h"
#include "zelk/arches/HistoryCommandArchCurve.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/ArchOrder.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/math/ToothCodes.h"
#include "zelk/math/Vector.h"
#include "zelk/utils/KeyboardState.h"

#include <Qt>
#include <QtGui/qopengl.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Zelk::Arches {

namespace {

// Measured in the coordinates that the matrix given to HitTestPoint produces, not in model units.
constexpr float kPointPickDistance = 0.01f;
// The five-point curve reaches this far past the hindmost tooth centres.
constexpr float kEndExtension = 0.6f;

Math::Vector ToVector(const Math::Point& p)
{
    return Math::Vector(p.x, p.y, p.z);
}

// Bisecting direction of the two spans meeting at an inner point, zero when they cancel.
Math::Vector Bisector(const Math::Point& before, const Math::Point& at, const Math::Point& after)
{
    // Both spans are brought to unit length first, so a long span does not pull the direction to
    // its side.
    Math::Vector a = ToVector(at - before);
    Math::Vector b = ToVector(after - at);
    a.Normalize();
    b.Normalize();
    Math::Vector sum = a + b;
    sum.Normalize();
    return sum;
}

// Runs along each span as a cubic Bezier curve and hands the visitor each new sample with the one
// before it. The curve's two outer points get no tangent. Fewer than two points give no visit.
void Walk(const std::vector<Math::Point>& points, const ArchCurve::Visit& visit)
{
    const std::size_t count = points.size();
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const Math::Point& p0 = points[i];
        const Math::Point& p1 = points[i + 1];
        const float b = p1.Distance(p0);
        Math::Vector t0(0.0f, 0.0f, 0.0f);
        Math::Vector t1(0.0f, 0.0f, 0.0f);
        // The handle is 0.7 * a * b / (a + b) long: spans of 10 and 10 give 3.5, spans of 10 and
        // 30 give 5.25. The formula is symmetric, so the handles on both sides of a point have
        // equal length and opposite directions, and the curve passes through without a kink. The
        // sum is zero only for coincident points and is tested to avoid dividing by it.
        if (i > 0) {
            const float a = p0.Distance(points[i - 1]);
            if (a + b > 0.0f)
                t0 = Bisector(points[i - 1], p0, p1) * (0.7f * a * (1.0f - a / (a + b)));
        }
        if (i + 2 < count) {
            const float e = points[i + 2].Distance(p1);
            if (b + e > 0.0f)
                t1 = Bisector(p0, p1, points[i + 2]) * (-0.7f * e * (1.0f - e / (b + e)));
        }
        const Math::Point c0 = p0 + t0;
        const Math::Point c1 = p1 + t1;
        // n is 20 for spans shorter than 105 and then grows by one every 5 units: a span of 200
        // has n = 40. As j runs from 1 to n - 1, that makes 39 samples, the last on p1 itself; p0
        // is seen just as the older point of the first step.
        const int n = std::max(20, static_cast<int>(b / 5.0f));
        Math::Point previous = p0;
        for (int j = 1; j < n; ++j) {
            const double t = static_cast<float>(j) / static_cast<float>(n - 1);
            const double u = 1.0 - t;
            const double w0 = u * u * u;
            const double w1 = 3.0 * t * u * u;
            const double w2 = 3.0 * t * t * u;
            const double w3 = t * t * t;
            const Math::Point sample(static_cast<float>(w0 * p0.x + w1 * c0.x + w2 * c1.x + w3 * p1.x),
                static_cast<float>(w0 * p0.y + w1 * c0.y + w2 * c1.y + w3 * p1.y),
                static_cast<float>(w0 * p0.z + w1 * c0.z + w2 * c1.z + w3 * p1.z));
            // False ends the whole walk and not merely this span, which lets the layout stop at
            // its last tooth.
            if (!visit(sample, previous))
                return;
            previous = sample;
        }
    }
}

// The mean of the given points; false for none.
bool Mean(const std::vector<Math::Point>& points, Math::Point& mean)
{
    if (points.empty())
        return false;
    Math::Point sum(0.0f, 0.0f, 0.0f);
    for (const Math::Point& p : points)
        sum += p;
    mean = sum / static_cast<float>(points.size());
    return true;
}

} // namespace

// A first side starting at id 8 marks the upper jaw; BuildCurve passes Upper on to choose the
// order in which teeth are spaced.
ArchCurve::ArchCurve(ArchScene* scene, std::int32_t firstSideStart, std::int32_t secondSideStart)
    : Upper(firstSideStart == 8)
    , ToothTable(firstSideStart, secondSideStart)
    , FirstSideStart(firstSideStart)
    , SecondSideStart(secondSideStart)
    , m_scene(scene)
{
}

bool ArchCurve::NextToothId(int& toothId)
{
    // Ids run in groups of eight, so 7, 15, 23 and 31 end a quadrant. Stopping there keeps the
    // searches below from running into the next side.
    if (toothId < 0 || toothId > 30 || toothId % 8 == 7)
        return false;
    ++toothId;
    return true;
}

int ArchCurve::GetToothIdOfType(int toothType)
{
    // The type code carries the FDI number in its second byte and adds 65536 for the lower jaw.
    // Lower 36 is 65536 + 36 * 256 = 74752 and gives (3 - 1) * 8 + 6 - 1 = 21. A code whose
    // quadrant and jaw disagree, or whose low byte is not zero, gives -1.
    const int fdi = (toothType & 0xffff) >> 8;
    const bool lower = toothType >= 65536;
    if ((toothType & 0xff) != 0 || toothType < 0 || toothType >= 2 * 65536)
        return -1;
    const int quadrant = fdi / 10;
    const int tooth = fdi % 10;
    if (tooth < 1 || tooth > 8 || quadrant < 1 || quadrant > 4 || (quadrant >= 3) != lower)
        return -1;
    return (quadrant - 1) * 8 + tooth - 1;
}

// The search includes toothId itself and goes on until the scene has a width. It works on a copy,
// so toothId keeps its value when the quadrant runs out.
bool ArchCurve::GetFirstMeasuredTooth(int& toothId, float& width) const
{
    if (!m_scene)
        return false;
    int id = toothId;
    for (;;) {
        if (m_scene->GetToothWidth(id, width)) {
            toothId = id;
            return true;
        }
        if (!NextToothId(id))
            return false;
    }
}

// Steps off the current tooth first, since GetFirstMeasuredTooth would find that same one again.
bool ArchCurve::GetNextMeasuredTooth(int& toothId, float& width) const
{
    int id = toothId;
    if (!NextToothId(id) || !GetFirstMeasuredTooth(id, width))
        return false;
    toothId = id;
    return true;
}

// One of the two width points is enough; the centre is then that point.
bool ArchCurve::GetToothCentre(int toothId, Math::Point& centre) const
{
    std::vector<Math::Point> points;
    for (int index = 0; index < 2; ++index) {
        Math::Point p;
        if (m_scene && m_scene->GetToothWidthPoint(toothId, index, p))
            points.push_back(p);
    }
    return Mean(points, centre);
}

// Does nothing once points exist, so points the user moved are kept. Without three measured teeth
// on each side Points stays empty, and a later call tries again.
void ArchCurve::BuildCurve(bool arrange)
{
    if (!Points.empty())
        return;
    std::vector<int> sides[2];
    const int starts[2] = { FirstSideStart, SecondSideStart };
    for (int s = 0; s < 2; ++s) {
        int id = starts[s];
        float width = 0.0f;
        if (!GetFirstMeasuredTooth(id, width))
            continue;
        do
            sides[s].push_back(id);
        while (GetNextMeasuredTooth(id, width));
    }
    const std::vector<int>& a = sides[0];
    const std::vector<int>& b = sides[1];
    if (a.size() < 3 || b.size() < 3)
        return;
    // The tooth centres from the second side's hind end over the midline to the first side's.
    std::vector<Math::Point> centres;
    for (auto it = b.rbegin(); it != b.rend(); ++it) {
        Math::Point c;
        if (GetToothCentre(*it, c))
            centres.push_back(c);
    }
    for (int id : a) {
        Math::Point c;
        if (GetToothCentre(id, c))
            centres.push_back(c);
    }
    // The available measurement points of several teeth, averaged together.
    const auto meanOf = [this](std::initializer_list<int> ids, Math::Point& mean) {
        std::vector<Math::Point> points;
        for (int id : ids)
            for (int index = 0; index < 2; ++index) {
                Math::Point p;
                if (id >= 0 && m_scene->GetToothWidthPoint(id, index, p))
                    points.push_back(p);
            }
        return Mean(points, mean);
    };
    // Seven teeth give k = 3 and the mean of the third and fourth. With three teeth k is 1 and the
    // second stands alone, as the first already shapes the midline point.
    const auto middleOf = [&meanOf](const std::vector<int>& side, Math::Point& mean) {
        const std::size_t k = side.size() / 2;
        return meanOf({ k > 1 ? side[k - 1] : -1, side[k] }, mean);
    };
    // Hind end, middle, midline, middle, hind end: up to five points in the direction of the
    // finished curve. One without measurement points is left out, which shortens the list.
    std::vector<Math::Point> control;
    Math::Point p;
    if (meanOf({ b.back() }, p))
        control.push_back(p);
    if (middleOf(b, p))
        control.push_back(p);
    if (meanOf({ a.front(), b.front() }, p))
        control.push_back(p);
    if (middleOf(a, p))
        control.push_back(p);
    if (meanOf({ a.back() }, p))
        control.push_back(p);
    if (control.size() < 2)
        return;
    // The indices are fixed, so the ends are lengthened only for a full set. With control[3] at 20
    // and control[4] at 30 on a line, the end moves to 30 + 0.6 * 10 = 36.
    if (control.size() == 5) {
        control[4] = control[4] + (control[4] - control[3]) * kEndExtension;
        control[0] = control[0] + (control[0] - control[1]) * kEndExtension;
    }
    const Math::Point first = control.front();
    const Math::Point last = control.back();
    // GetCurveInterpolationPoints reads Points, so the coarse control points are stored there for
    // a moment to be sampled.
    Points = control;
    const std::vector<Math::Point> samples = GetCurveInterpolationPoints();
    std::vector<Math::Point> built;
    built.reserve(centres.size() + 2);
    built.push_back(first);
    for (const Math::Point& centre : centres) {
        // Each tooth centre is replaced by the nearest sample, which puts the final points on the
        // smooth coarse curve and not on the uneven row of teeth. Fourteen centres and the two
        // ends make 16 points.
        float best = 99999.0f;
        Math::Point nearest = centre;
        for (const Math::Point& sample : samples) {
            const float d = sample.Distance(centre);
            if (d < best) {
                best = d;
                nearest = sample;
            }
        }
        built.push_back(nearest);
    }
    built.push_back(last);
    Points = std::move(built);
    // The permille queries pass false, so asking for a position moves no teeth and adds no undo
    // step.
    if (arrange) {
        ApplyTemporaryLayout();
        SpaceTeethAlongCurve(Upper);
    }
}

void ArchCurve::WalkCurve(const Visit& visit) const
{
    Walk(Points, visit);
}

// Reversing the control points gives the same line, because the handles are symmetric; the newer
// sample is then the one closer along the curve to Points.front().
void ArchCurve::WalkCurveBackward(const Visit& visit) const
{
    const std::vector<Math::Point> reversed(Points.rbegin(), Points.rend());
    Walk(reversed, visit);
}

// Only the newer sample of each step is kept, so the curve's first control point is not in the
// list: two points less than 105 apart give 19 samples.
std::vector<Math::Point> ArchCurve::GetCurveInterpolationPoints() const
{
    std::vector<Math::Point> samples;
    WalkCurve([&samples](const Math::Point& newer, const Math::Point&) {
        samples.push_back(newer);
        return true;
    });
    return samples;
}

ArchCurve::ToothEnds ArchCurve::GetBoltonPoints() const
{
    ToothEnds ends;
    float total = 0.0f;
    WalkCurve([&total](const Math::Point& newer, const Math::Point& older) {
        total += newer.Distance(older);
        return true;
    });
    // The midline lies at half the curve's length. Both sides are laid outward from it, the first
    // by the forward walk and the second by the backward one.
    const float half = total * 0.5f;
    for (bool firstSide : { true, false }) {
        int id = firstSide ? FirstSideStart : SecondSideStart;
        float width = 0.0f;
        if (!GetFirstMeasuredTooth(id, width))
            continue;
        float covered = 0.0f;
        // The first side's front tooth has its gap at the midline, while the second side starts
        // right on it. On a curve of 100 with a gap of 0.2, two spaces of 0.1 and a width of 8.5,
        // the first tooth runs from 50.2 to 58.9.
        float target = firstSide ? half + ToothTable.GetGapBefore(id) : half;
        bool lookingForFirst = true;
        Math::Point firstPoint;
        const Visit place = [&](const Math::Point& newer, const Math::Point& older) {
            const float length = newer.Distance(older);
            Math::Vector direction = ToVector(newer - older);
            direction.Normalize();
            // A loop, because one step can hold the end of a tooth and the start of the next;
            // without a gap both have the same target. A step of zero length cannot pass the test,
            // so its zero direction is not used.
            while (target >= covered && covered + length > target) {
                const Math::Point x = older + direction * (target - covered);
                if (lookingForFirst) {
                    firstPoint = x;
                    target += ToothTable.GetMesialSpace(id) + width + ToothTable.GetDistalSpace(id);
                    lookingForFirst = false;
                    continue;
                }
                // A tooth enters the map once its second end is found, so one that runs past the
                // curve is left out. The pair starts with the end later in the point order, which
                // on the backward walk is the end met first.
                ends[id] = firstSide ? std::make_pair(x, firstPoint) : std::make_pair(firstPoint, x);
                if (!GetNextMeasuredTooth(id, width))
                    return false;
                target += ToothTable.GetGapBefore(id);
                lookingForFirst = true;
            }
            covered += length;
            return true;
        };
        if (firstSide)
            WalkCurve(place);
        else
            WalkCurveBackward(place);
    }
    return ends;
}

Math::Point ArchCurve::GetPointAtPermille(int permille)
{
    if (Points.empty())
        BuildCurve(false);
    const std::vector<Math::Point> samples = GetCurveInterpolationPoints();
    if (samples.empty())
        return Math::Point(0.0f, 0.0f, 0.0f);
    float total = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i)
        total += samples[i].Distance(samples[i - 1]);
    const float d = static_cast<float>(permille) / 1000.0f * total;
    float running = 0.0f;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        const float g = samples[i + 1].Distance(samples[i]);
        // Inside a step the point is interpolated: permille 500 on a length of 120 gives d = 60,
        // and between samples at 58 and 62 f is 0.5.
        if (d < running + g) {
            const float f = (d - running) / g;
            return samples[i] * (1.0f - f) + samples[i + 1] * f;
        }
        running += g;
    }
    return Math::Point(0.0f, 0.0f, 0.0f);
}

int ArchCurve::GetPermilleOfPoint(const Math::Point& point)
{
    if (Points.empty())
        BuildCurve(false);
    const std::vector<Math::Point> samples = GetCurveInterpolationPoints();
    if (samples.empty())
        return -1;
    Math::Plane plane;
    // The plane holds the z axis and the point, so the curve is cut where it lies in the point's
    // direction from that axis.
    plane.SetByPoints(Math::Point(0.0f, 0.0f, 0.0f), point, Math::Point(0.0f, 0.0f, 1.0f));
    float total = 0.0f;
    float running = 0.0f;
    float best = 9999.0f;
    float arc = 0.0f;
    bool crossed = false;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        const Math::Point& a = samples[i];
        const Math::Point& b = samples[i + 1];
        const float g = b.Distance(a);
        // Only a step whose ends classify differently is cut. The plane also reaches beyond the
        // axis and can meet the curve's other arm, so the crossing nearest to the point wins.
        if (plane.ClassifyPoint(a, Math::kEpsilonD) != plane.ClassifyPoint(b, Math::kEpsilonD)) {
            const Math::Point crossing = plane.IntersectLine(a, b);
            const float d = crossing.Distance(point);
            if (d < best) {
                best = d;
                arc = running + crossing.Distance(a);
                crossed = true;
            }
        }
        running += g;
        total += g;
    }
    // 0 means that nothing crosses as well as the curve's start, while -1 above means there is no
    // curve. An arc of 30 on a length of 120 gives 250; fractions are cut off.
    if (!crossed || total <= 0.0f)
        return 0;
    return static_cast<int>(arc * 1000.0f / total);
}

// Kind 1 is the mesial space and 2 the distal one; another kind writes nothing. The record is made
// before the change so that undo has the old values, and the scene is not told.
void ArchCurve::SetToothValue(int toothType, int kind, float value, History::HistorySet* history)
{
    if (history)
        history->AddCommand(new History::Arches::HistoryCommandArchCurve(history, 0, this, this));
    const int id = GetToothIdOfType(toothType);
    if (kind == 1)
        ToothTable.SetMesialSpace(id, value);
    else if (kind == 2)
        ToothTable.SetDistalSpace(id, value);
}

float ArchCurve::GetToothValue(int toothType, int kind) const
{
    const int id = GetToothIdOfType(toothType);
    if (kind == 1)
        return ToothTable.GetMesialSpace(id);
    if (kind == 2)
        return ToothTable.GetDistalSpace(id);
    return 0.0f;
}

// Takes a tooth id directly, where SetToothValue takes a type code that is converted first.
void ArchCurve::SetToothGap(int toothId, float value, History::HistorySet* history)
{
    if (history)
        history->AddCommand(new History::Arches::HistoryCommandArchCurve(history, 0, this, this));
    ToothTable.SetGapBefore(toothId, value);
}

// Depth is dropped, so points are compared as seen on the screen. The first point within reach
// wins, even if a later one is nearer.
int ArchCurve::HitTestPoint(float x, float y, const Math::Matrix& matrix) const
{
    const Math::Point q(x, y, 0.0f);
    for (std::size_t i = 0; i < Points.size(); ++i) {
        Math::Point p = Points[i] * matrix;
        p.z = 0.0f;
        if (p.Distance(q) < kPointPickDistance)
            return static_cast<int>(i);
    }
    return -1;
}

int ArchCurve::FindToothMarkAt(float x, float y, const Math::Matrix& matrix) const
{
    return ToothTable.FindToothMarkAt(m_scene, x, y, matrix);
}

void ArchCurve::MovePoint(int index, const Math::Vector& delta)
{
    // Tested before the set is made, so that a bad index leaves no step in the history.
    if (index < 0 || index >= static_cast<int>(Points.size()))
        return;
    auto set = std::make_unique<History::HistorySet>();
    set->AddCommand(new History::Arches::HistoryCommandArchCurve(set.get(), 0, this, this));
    History::HistoryManager::Instance().AddHistorySet(set.release());
    MovePointUnrecorded(index, delta);
}

void ArchCurve::MovePointUnrecorded(int index, const Math::Vector& delta)
{
    if (index < 0 || index >= static_cast<int>(Points.size()))
        return;
    // Shift is read at each move, so mirroring can start or stop in the middle of a drag.
    MoveControlPoint(index, delta, Utils::KeyboardState::Instance().IsPressed(Qt::Key_Shift));
    ApplyTemporaryLayout();
}

void ArchCurve::MoveControlPoint(int index, const Math::Vector& delta, bool mirror)
{
    const int count = static_cast<int>(Points.size());
    if (index < 0 || index >= count)
        return;
    Points[static_cast<std::size_t>(index)] += delta;
    // The partner is counted from the other end, 13 for index 2 of 16, and gets the move with x
    // reversed, as in a mirror across x = 0.
    if (mirror)
        Points[static_cast<std::size_t>(count - 1 - index)] += Math::Vector(-delta.x, delta.y, delta.z);
}

void ArchCurve::ProjectOntoPlane()
{
    // Fewer than three points span no plane.
    if (Points.size() >= 3) {
        // The first, last and middle points span the plane, so they keep their places and the
        // others are brought onto it. It is computed before the loop because the loop rewrites
        // those very points.
        Math::Plane plane;
        plane.SetByPoints(Points.front(), Points.back(), Points[Points.size() / 2]);
        for (Math::Point& p : Points)
            p = plane.ProjectPoint(p);
    }
    ApplyTemporaryLayout();
}

// An empty list is accepted and lets BuildCurve compute the curve anew.
void ArchCurve::SetPoints(const std::vector<Math::Point>& points)
{
    Points = points;
    ApplyTemporaryLayout();
}

// Lighting is switched off and stays off on return, so drawing that needs it must turn it on
// again.
void ArchCurve::OGLRender(float alpha) const
{
    glPointSize(5.0f);
    glDisable(GL_LIGHTING);
    glColor4f(1.0f, 0.0f, 0.0f, alpha);
    glBegin(GL_POINTS);
    for (const Math::Point& p : Points)
        glVertex3f(p.x, p.y, p.z);
    glEnd();
    glColor4f(0.4f, 0.0f, 0.0f, alpha);
    glBegin(GL_LINES);
    WalkCurve([](const Math::Point& newer, const Math::Point& older) {
        glVertex3f(newer.x, newer.y, newer.z);
        glVertex3f(older.x, older.y, older.z);
        return true;
    });
    glEnd();
}

// The first pass ignores depth and shows the curve faintly through the models; the second draws it
// fully where it is in front. Depth testing is on afterwards, whatever it was before.
void ArchCurve::Render() const
{
    glDisable(GL_DEPTH_TEST);
    OGLRender(0.4f);
    ToothTable.DrawToothMarks(m_scene, 0.4f);
    glEnable(GL_DEPTH_TEST);
    OGLRender(1.0f);
    ToothTable.DrawToothMarks(m_scene, 1.0f);
}

void ArchCurve::ApplyTemporaryLayout()
{
    if (m_scene)
        m_scene->ApplyTemporaryLayout();
}

// Widens the space on one face of each tooth until it no longer collides with the neighbour before
// it in the outward order. Types the scene does not hold are skipped, so the neighbour is the
// previous tooth present.
void ArchCurve::SpaceTeethAlongCurve(bool upper)
{
    if (!m_scene)
        return;
    struct ToothList {
        std::vector<int> fdi;
        int kind;
    };
    // Each half of the arch out from the other half's central incisor: the patient's right one
    // first (kind 1 above, 2 below), then the left one.
    const std::array<int, 16> arch = Math::FdiArchOrder(upper);
    const ToothList lists[2] = { { { arch.rend() - 9, arch.rend() }, upper ? 1 : 2 },
        { { arch.begin() + 7, arch.end() }, upper ? 2 : 1 } };
    auto set = std::make_unique<History::HistorySet>();
    for (const ToothList& list : lists) {
        std::vector<int> types;
        for (int fdi : list.fdi) {
            const int type = Math::ToothTypeOfFdi(fdi);
            if (m_scene->HasObjectOfType(type))
                types.push_back(type);
        }
        // Starts at 1, as the first tooth present is the fixed neighbour of the second. Going
        // outward matters: each tooth is tested against one whose own space is already settled.
        for (std::size_t i = 1; i < types.size(); ++i) {
            // The tooth's value before the trials goes into the step, so that undo restores it
            // whether or not a value frees the tooth.
            m_scene->SetToothArchValue(types[i], 2, list.kind, GetToothValue(types[i], list.kind), set.get());
            float x = 0.0f;
            for (;;) {
                // Trials pass no set and so add no records. The value is written before the limit
                // is tested: a tooth that collides at 0 and 0.05 but not at 0.10 stays at 0.10,
                // and one that never comes free keeps the last value, about 3, without a geometry
                // notice.
                m_scene->SetToothArchValue(types[i], 2, list.kind, x, nullptr);
                if (!(x < 3.0f))
                    break;
                if (!m_scene->IsCollisionBetweenTypes(types[i], types[i - 1])) {
                    m_scene->NotifyGeometryChanged();
                    break;
                }
                x = static_cast<float>(static_cast<double>(x) + 0.05);
            }
        }
    }
    // Both halves share this set, so one undo takes back the whole spacing.
    History::HistoryManager::Instance().AddHistorySet(set.release());
}

} // namespace Zelk::Arches
