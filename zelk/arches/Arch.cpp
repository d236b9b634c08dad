#include "zelk/arches/Arch.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/arches/ArchScene.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"

#include <QDebug>
#include <QtGui/qopengl.h>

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
            const Math::Point v = b - a;
            const float length = v.Distance(Math::Point());
            while (target >= covered && covered + length > target) {
                const Math::Point x = a + v * ((target - covered) / length);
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

Arch::Arch(ArchScene* scene)
    : m_scene(scene)
{
}

Arch::~Arch() = default;

Math::Matrix Arch::GetModelMatrix() const
{
    Math::Matrix m;
    const ArchParameters& p = Parameters;
    m.Translate(p.Position.x, p.Position.y, p.Position.z);
    m.RotateX(p.Rotation.x);
    m.RotateY(p.Rotation.y);
    m.RotateZ(p.Rotation.z);
    m.Scale(p.Scale.x, p.Scale.y, p.Scale.z);
    return m;
}

std::int32_t Arch::GetWireID() const
{
    return Parameters.CurrentShape ? Parameters.CurrentShape->WireID : 0;
}

float Arch::GetLength() const
{
    return Parameters.CurrentShape ? Parameters.CurrentShape->GetLength(this) : 0.0f;
}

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

void Arch::Move(const Math::Vector& delta)
{
    Parameters.Position = Parameters.Position + delta;
}

void Arch::PositionArchByPoints(const Math::Point points[4])
{
    const Math::Point middle = (points[0] + points[1]) * 0.5f;
    Parameters.Position = middle;
    qDebug() << "Pos: " << middle.x << middle.y << middle.z;
    Math::Plane plane;
    plane.SetByPoints(middle, points[2], points[3]);
    const Math::Point side = points[3] - points[2];
    const Math::Vector a(side.x, side.y, side.z);
    const Math::Vector b = plane.normal * -1.0f;
    Math::Matrix r;
    r.SetAxes(a, b);
    Math::Vector angles;
    r.GetEulerAngles(angles);
    qDebug() << "Rotation X: " << angles.x;
    qDebug() << "Rotation Y: " << angles.y;
    qDebug() << "Rotation Z: " << angles.z;
    Parameters.Rotation = Math::Vector(-angles.x, -angles.y, -(angles.z + 90.0f));
}

void Arch::OGLRender() const
{
    if (!Parameters.CurrentShape)
        return;
    glDisable(GL_DEPTH_TEST);
    RenderPass(0.3f);
    glEnable(GL_DEPTH_TEST);
    RenderPass(1.0f);
}

void Arch::RenderPass(float alpha) const
{
    const ArchShape* shape = Parameters.CurrentShape;
    const Geometry::Color colour
        = ApplicationSettings::ApplicationSettings::Instance().GetColor(GetArchColorIndex());
    glColor4f(colour.r, colour.g, colour.b, alpha);
    if (shape->Points.size() >= 2) {
        glPushMatrix();
        glMultMatrixd(GetModelMatrix().Data());
        glBegin(GL_LINE_STRIP);
        for (const Math::Point& p : shape->Points)
            glVertex3f(p.x, p.y, p.z);
        glEnd();
        glPopMatrix();
    }
    if (!Parameters.ShowBolton)
        return;
    const Geometry::Color bolton
        = ApplicationSettings::ApplicationSettings::Instance().GetColor(GetBoltonColorIndex());
    glColor4f(bolton.r, bolton.g, bolton.b, alpha);
    // The layout is in scene coordinates already.
    glBegin(GL_LINES);
    for (const auto& entry : LayoutTeeth(GetFirstSideStart(), GetSecondSideStart())) {
        const Math::Point& a = entry.second.first;
        const Math::Point& b = entry.second.second;
        glVertex3f(a.x, a.y, a.z);
        glVertex3f(b.x, b.y, b.z);
    }
    glEnd();
}

float Arch::GetToothValue(int toothId) const
{
    const int slot = GetGapSlot(toothId, GetFirstSideStart(), GetSecondSideStart());
    return slot < 0 ? 0.0f : Parameters.ToothGaps[slot];
}

void Arch::StoreToothValue(int toothId, float value)
{
    const int slot = GetGapSlot(toothId, GetFirstSideStart(), GetSecondSideStart());
    if (slot >= 0)
        Parameters.ToothGaps[slot] = value;
}

bool Arch::SelectShapeByIndex(std::size_t index)
{
    if (index >= Shapes.size())
        return false;
    Parameters.CurrentShape = Shapes[index].get();
    return true;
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

int Arch::GetGapSlot(int toothId, int firstSideStart, int secondSideStart)
{
    if (toothId >= firstSideStart && toothId < firstSideStart + 8)
        return toothId - firstSideStart;
    if (toothId >= secondSideStart && toothId < secondSideStart + 8)
        return 8 + toothId - secondSideStart;
    return -1;
}

} // namespace Zelk::Arches
