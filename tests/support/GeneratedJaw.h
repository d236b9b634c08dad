#pragma once

#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/math/ArchOrder.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Point.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

// A generated jaw: a U-shaped band of radius 25 mm around the origin, open towards -y, whose
// cross-section rises from the gum at both edges to a crown ridge 8 mm high in the middle (up for a
// lower jaw, down for an upper one), with one small tooth object per FDI number and a bracket
// record holding its reference, measurement and long-axis points on the band.
namespace GeneratedJaw {

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::Point;

constexpr double kRadius = 25.0;
constexpr double kHalfWidth = 6.0;
constexpr double kPi = 3.14159265358979323846;

// Arch order of a jaw's sixteen teeth, from the patient's right to the left.
inline std::vector<int> ArchOrder(bool upper)
{
    const std::array<int, 16> arch = Zelk::Math::FdiArchOrder(upper);
    return { arch.begin(), arch.end() };
}

inline int ToothIndex(int fdi) { return (fdi / 10 - 1) * 8 + fdi % 10 - 1; }
inline int ToothType(int fdi) { return (fdi >= 30 ? fdi + 256 : fdi) << 8; }

// Angle of the tooth along the band: -80 to 80 degrees in arch order.
inline double ToothAngle(int fdi)
{
    const std::vector<int> order = ArchOrder(fdi < 30);
    for (std::size_t k = 0; k < order.size(); ++k)
        if (order[k] == fdi)
            return (-80.0 + 160.0 * double(k) / 15.0) * kPi / 180.0;
    return 0.0;
}

// The band point at angle theta and radial offset r (outwards positive).
inline Point BandPoint(double theta, double r, bool upper)
{
    const double h = 8.0 * std::exp(-(r / 3.0) * (r / 3.0));
    return Point(float((kRadius + r) * std::sin(theta)), float((kRadius + r) * std::cos(theta)),
        float(upper ? -h : h));
}

// The band as the jaw object of its type (0 upper, 0x10000 lower), arcSteps x crossSteps vertices.
inline GeometryObject* AddBand(Geometry& scene, bool upper, int arcSteps = 200, int crossSteps = 25)
{
    auto* jaw = new GeometryObject(&scene, false, NamedMatricesOf(&scene));
    jaw->SetType(upper ? 0u : 0x10000u);
    jaw->GetObjectParameters().lowerJaw = !upper;
    const auto n = unsigned(arcSteps) * unsigned(crossSteps);
    const auto faces = unsigned(arcSteps - 1) * unsigned(crossSteps - 1) * 2u;
    jaw->CreateVertices(n);
    jaw->CreateFaces(faces);
    for (int a = 0; a < arcSteps; ++a)
        for (int c = 0; c < crossSteps; ++c) {
            const double theta = (-95.0 + 190.0 * a / (arcSteps - 1)) * kPi / 180.0;
            const double r = -kHalfWidth + 2.0 * kHalfWidth * c / (crossSteps - 1);
            jaw->GetVertices()[unsigned(a * crossSteps + c)].position = BandPoint(theta, r, upper);
        }
    unsigned f = 0;
    for (int a = 0; a + 1 < arcSteps; ++a)
        for (int c = 0; c + 1 < crossSteps; ++c) {
            const auto v = [crossSteps](int i, int j) { return std::uint32_t(i * crossSteps + j); };
            const std::uint32_t quad[2][3] = { { v(a, c), v(a + 1, c), v(a + 1, c + 1) },
                { v(a, c), v(a + 1, c + 1), v(a, c + 1) } };
            for (const auto& t : quad) {
                for (int k = 0; k < 3; ++k)
                    jaw->GetFaces()[f].indices[k] = t[k];
                ++f;
            }
        }
    jaw->CalculateNormals();
    jaw->CalculateBoundBoxLimits();
    ItemsOf(scene).AdoptObject(jaw);
    return jaw;
}

inline Zelk::Math::GeometryObjectPoint At(const Point& p)
{
    Zelk::Math::GeometryObjectPoint q;
    q.position = p;
    return q;
}

// The tooth object (a 2 mm cube over the band's ridge) and its bracket record.
inline Zelk::Brackets::ToothBracket* AddTooth(Geometry& scene, int fdi)
{
    const bool upper = fdi < 30;
    const double theta = ToothAngle(fdi);
    const Point centre = BandPoint(theta, 0.0, upper);
    const Point tangent(float(std::cos(theta)), float(-std::sin(theta)), 0.0f);
    const float up = upper ? -1.0f : 1.0f;

    auto* tooth = new GeometryObject(&scene, false, NamedMatricesOf(&scene));
    tooth->SetType(unsigned(ToothType(fdi)));
    tooth->GetObjectParameters().lowerJaw = !upper;
    tooth->CreateVertices(8);
    tooth->CreateFaces(12);
    static const unsigned kQuads[6][4]
        = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 }, { 1, 3, 7, 5 } };
    for (unsigned i = 0; i < 8; ++i)
        tooth->GetVertices()[i].position = Point(centre.x + ((i & 1) ? 1.0f : -1.0f),
            centre.y + ((i & 2) ? 1.0f : -1.0f), centre.z + up * ((i & 4) ? 3.0f : 1.0f));
    for (unsigned q = 0; q < 6; ++q) {
        const unsigned* k = kQuads[q];
        const unsigned tri[2][3] = { { k[0], k[1], k[2] }, { k[0], k[2], k[3] } };
        for (int t = 0; t < 2; ++t)
            for (int j = 0; j < 3; ++j)
                tooth->GetFaces()[q * 2 + unsigned(t)].indices[j] = tri[t][j];
    }
    tooth->CalculateNormals();
    tooth->CalculateBoundBoxLimits();
    ItemsOf(scene).AdoptObject(tooth);

    const int index = ToothIndex(fdi);
    auto bracket = std::make_unique<Zelk::Brackets::ToothBracket>(Zelk::Geometry::BracketsOf(&scene), index, 0);
    Zelk::Brackets::BracketSettings& s = bracket->GetSettings();
    s.use = true;
    const Point lift(0.0f, 0.0f, 5.0f * up);
    s.SetReferencePoint(At(centre + tangent * 4.0f + lift), 0);
    s.SetReferencePoint(At(centre - tangent * 4.0f + lift), 1);
    s.SetReferencePoint(At(centre + lift), 2);
    s.SetReferencePoint(At(centre), 3);
    s.SetMeasurementPoint(At(BandPoint(theta, 3.0, upper)), 0);
    s.SetMeasurementPoint(At(BandPoint(theta, 0.0, upper)), 1);
    s.SetMeasurementPoint(At(BandPoint(theta, -3.0, upper)), 2);
    s.SetMeasurementPoint(At(BandPoint(theta, -3.0, upper)), 3);
    s.SetLongAxisPoint(0, centre);
    s.SetLongAxisPoint(1, centre + Point(0.0f, 0.0f, 9.0f * up));
    Zelk::Brackets::ToothBracket* raw = bracket.get();
    AppliancesOf(scene).SetToothBracket(index, std::move(bracket));
    return raw;
}

// The jaw band and the listed teeth.
inline GeometryObject* AddJaw(Geometry& scene, bool upper, const std::vector<int>& teeth)
{
    GeometryObject* jaw = AddBand(scene, upper);
    for (int fdi : teeth)
        AddTooth(scene, fdi);
    return jaw;
}

} // namespace GeneratedJaw
