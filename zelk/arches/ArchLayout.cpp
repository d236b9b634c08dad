// The Bolton layout of an arch's teeth along its wire, the hit tests of the wire and of the laid-out
// teeth, and the drag of a tooth's gap.
#include "zelk/arches/Arch.h"

#include "zelk/arches/ArchScene.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"

#include <algorithm>

namespace Zelk::Arches {

namespace {

// Tolerance of the side tests, the machine epsilon of double.
constexpr double kSideTolerance = Math::kEpsilonD;
constexpr double kLinePickDistance = 0.01;

// The next id of the quadrant; false at its last tooth (7, 15, 23, 31) and outside 0..31.
bool StepToothId(int& toothId)
{
    if (toothId < 0 || toothId > 31 || toothId % 8 == 7)
        return false;
    ++toothId;
    return true;
}

// Whether q lies within the line distance of the segment a-b and between its end planes.
bool IsBesideSegment(const Math::Point& q, const Math::Point& a, const Math::Point& b)
{
    if (a.Distance(b) <= 0.0f)
        return false;
    Math::Plane line;
    line.SetByPoints(a, b, b + Math::Point(0.0f, 0.0f, 1.0f));
    if (!(line.GetDistance(q) < kLinePickDistance))
        return false;
    const Math::Point v = a - b;
    const Math::Vector normal(v.x, v.y, v.z);
    Math::Plane atA;
    Math::Plane atB;
    atA.SetByPointAndNormal(a, normal);
    atB.SetByPointAndNormal(b, normal);
    return atA.IsPointOnOrAbove(q, kSideTolerance) != atB.IsPointOnOrAbove(q, kSideTolerance);
}

// Lays one side's teeth along the polyline from its first point on; entries keep (later, earlier)
// in the wire's order, which is (second, first) walking forward and (first, second) walking back.
class SideLayout {
public:
    SideLayout(const Arch& arch, Arch::ToothEnds& out, bool forward)
        : m_arch(arch)
        , m_out(out)
        , m_forward(forward)
    {
    }

    void Run(const std::vector<Math::Point>& points, int start, float target)
    {
        int id = start;
        float width = 0.0f;
        if (!m_arch.FirstToothMeasurement(id, width))
            return;
        target += m_arch.GetToothValue(id);
        float covered = 0.0f;
        bool first = true;
        Math::Point begin;
        const std::size_t n = points.size();
        for (std::size_t k = 1; k < n; ++k) {
            const Math::Point& a = m_forward ? points[k - 1] : points[n - k];
            const Math::Point& b = m_forward ? points[k] : points[n - k - 1];
            Math::Vector v(b - a);
            const float length = static_cast<float>(v.Length());
            v.Normalize();
            while (target >= covered && covered + length > target) {
                const Math::Point x = a + v * (target - covered);
                if (first) {
                    begin = x;
                    target += width;
                    first = false;
                    continue;
                }
                m_out[id] = m_forward ? std::make_pair(x, begin) : std::make_pair(begin, x);
                if (!m_arch.NextToothMeasurement(id, width))
                    return;
                target += m_arch.GetToothValue(id);
                first = true;
            }
            covered += length;
        }
    }

private:
    const Arch& m_arch;
    Arch::ToothEnds& m_out;
    bool m_forward;
};

} // namespace
std::int32_t Arch::HitTest(float x, float y, const Math::Matrix& view) const
{
    const std::int32_t tooth = HitTestTeeth(x, y, view, GetFirstSideStart(), GetSecondSideStart());
    return tooth >= 0 ? tooth : HitTestLine(x, y, view);
}

std::int32_t Arch::HitTestLine(float x, float y, const Math::Matrix& view) const
{
    const ArchShape* shape = Parameters.CurrentShape;
    if (!shape || Parameters.Locked)
        return -1;
    Math::Matrix t = view;
    t.Multiply(GetModelMatrix());
    const Math::Point q(x, y, 0.0f);
    for (std::size_t i = 1; i < shape->Points.size(); ++i) {
        Math::Point a = shape->Points[i - 1] * t;
        Math::Point b = shape->Points[i] * t;
        a.z = 0.0f;
        b.z = 0.0f;
        if (IsBesideSegment(q, a, b))
            return kWholeArch;
    }
    return -1;
}

bool Arch::FirstToothMeasurement(int& toothId, float& width) const
{
    for (;;) {
        if (!IsJawTooth(toothId))
            return false;
        if (m_scene && m_scene->GetToothWidth(toothId, width))
            return true;
        if (!StepToothId(toothId))
            return false;
    }
}

bool Arch::NextToothMeasurement(int& toothId, float& width) const
{
    int next = toothId;
    if (!StepToothId(next) || !FirstToothMeasurement(next, width))
        return false;
    toothId = next;
    return true;
}

Arch::ToothEnds Arch::LayoutTeeth(int firstSideStart, int secondSideStart) const
{
    ToothEnds ends;
    const ArchShape* shape = Parameters.CurrentShape;
    if (!shape || shape->Points.size() < 2)
        return ends;
    const Math::Matrix m = GetModelMatrix();
    std::vector<Math::Point> points;
    points.reserve(shape->Points.size());
    double length = 0.0;
    for (const Math::Point& p : shape->Points) {
        points.push_back(p * m);
        if (points.size() > 1)
            length += points.back().Distance(points[points.size() - 2]);
    }
    const float half = static_cast<float>(length * 0.5);
    SideLayout(*this, ends, true).Run(points, firstSideStart, half + Parameters.MiddlePointOffset);
    SideLayout(*this, ends, false).Run(points, secondSideStart, half - Parameters.MiddlePointOffset);
    return ends;
}

std::int32_t Arch::HitTestTeeth(
    float x, float y, const Math::Matrix& view, int firstSideStart, int secondSideStart) const
{
    if (!Parameters.ShowBolton || Parameters.Locked || !Parameters.CurrentShape)
        return -1;
    const ToothEnds ends = LayoutTeeth(firstSideStart, secondSideStart);
    const Math::Point q(x, y, 0.0f);
    for (int start : { firstSideStart, secondSideStart })
        for (int id = start; id < start + 8; ++id) {
            const auto found = ends.find(id);
            if (found == ends.end())
                continue;
            // The depths stay as transformed, unlike the line test.
            if (IsBesideSegment(q, found->second.first * view, found->second.second * view))
                return id;
        }
    return -1;
}

void Arch::MovePoint(const Math::Matrix& view, std::int32_t hitCode, const Math::Vector& delta)
{
    // Only the tooth gaps: the scene records a whole-arch drag itself.
    if (hitCode != kWholeArch)
        AddUndoStep();
    MovePointUnrecorded(view, hitCode, delta);
}

void Arch::MovePointUnrecorded(const Math::Matrix& view, std::int32_t hitCode, const Math::Vector& delta)
{
    if (hitCode == kWholeArch) {
        // The scene records a whole-arch drag itself.
        Move(delta);
        if (m_scene) {
            m_scene->PutOnWire(false, false, nullptr);
            m_scene->NotifyRepaint();
            m_scene->NotifyModified();
        }
        return;
    }
    (void)view;
    const ToothEnds ends = GetBoltonPoints();
    const auto found = ends.find(hitCode);
    if (found != ends.end()) {
        // The end found first lies nearer the midline: later in the point order on the first side,
        // earlier on the second.
        const bool firstSide = GetGapSlot(hitCode, GetFirstSideStart(), GetSecondSideStart()) < 8;
        const Math::Point& s = firstSide ? found->second.second : found->second.first;
        const Math::Point& e = firstSide ? found->second.first : found->second.second;
        Math::Plane plane;
        plane.SetByPointAndNormal(s, Math::Vector(s - e));
        const float gap = GetToothValue(hitCode);
        const float length = static_cast<float>(delta.Length());
        const float changed = plane.IsPointOnOrAbove(s + delta, kSideTolerance) ? std::max(0.0f, gap - length)
                                                                               : std::min(10.0f, gap + length);
        StoreToothValue(hitCode, changed);
    }
    if (m_scene) {
        m_scene->NotifyRepaint();
        m_scene->NotifyComponentsChanged();
    }
}

} // namespace Zelk::Arches
