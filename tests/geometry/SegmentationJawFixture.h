#pragma once

// A generated lower jaw whose crowns rise steeply from their neck circles, with the contours and
// bracket records the contour job clips and closes teeth by. Three crowns along the arch: 42, 41
// and 31 (tooth indices 25, 24, 16). FullDentition() lays out both jaws with 14 crowns each, the
// upper one hanging its crowns down from a gum above the lower one.
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/contours/ToothContour.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace SegmentationJaw {

using SceneFixtures::Geometry;
using SceneFixtures::GeometryObject;
using SceneFixtures::Point;

constexpr int kLowerJaw = 0x10000;
constexpr float kCell = 0.25f;
constexpr int kColumns = 128;
constexpr int kRows = 64;
constexpr float kLeft = -16.0f;
constexpr float kFront = -8.0f;
constexpr float kNeckRadius = 3.5f;
constexpr float kCrowns[3] = { -7.5f, 0.0f, 7.5f };
constexpr int kTeeth[3] = { 25, 24, 16 }; // 42, 41, 31 along the arch
constexpr int kUpperJaw = 0;

// One jaw's grid and crowns. An upper jaw is the lower one turned upside down at gumHeight.
struct Jaw {
    float left = kLeft;
    int columns = kColumns;
    std::vector<float> crowns { kCrowns[0], kCrowns[1], kCrowns[2] };
    std::vector<int> teeth { kTeeth[0], kTeeth[1], kTeeth[2] };
    bool upper = false;
    float gumHeight = 0.0f;
    float crownHeight = 4.0f;
    // Crowns that stand straight up from their neck circle, their sides rising within a cell.
    bool straightSides = false;
    int Type() const { return upper ? kUpperJaw : kLowerJaw; }
};

inline const Jaw& ThreeCrowns()
{
    static const Jaw jaw;
    return jaw;
}

// 14 crowns a jaw, 7.5 mm apart, wisdom teeth left out, each jaw from its 7 on the right of the
// patient to its 7 on the left: upper 17..11 and 21..27 (indices 6..0, 8..14) above lower 47..41
// and 31..37 (indices 30..24, 16..22), as the upper jaw stands over the lower one.
// crownHeight: each crown's rise above its neck; the upper gum is raised with it, so that the
// crowns of both jaws stay 4 mm apart.
inline std::vector<Jaw> FullDentition(float crownHeight = 4.0f)
{
    std::vector<Jaw> jaws(2);
    for (Jaw& jaw : jaws) {
        jaw.crowns.clear();
        jaw.teeth.clear();
        for (int c = 0; c < 14; ++c)
            jaw.crowns.push_back((static_cast<float>(c) - 6.5f) * 7.5f);
        jaw.left = -53.0f;
        jaw.columns = 424;
        jaw.crownHeight = crownHeight;
    }
    for (int t = 6; t >= 0; --t)
        jaws[0].teeth.push_back(t);
    for (int t = 8; t <= 14; ++t)
        jaws[0].teeth.push_back(t);
    for (int t = 30; t >= 24; --t)
        jaws[1].teeth.push_back(t);
    for (int t = 16; t <= 22; ++t)
        jaws[1].teeth.push_back(t);
    jaws[0].upper = true;
    jaws[0].gumHeight = 12.0f + 2.0f * crownHeight;
    return jaws;
}


// papilla: the height of the gum ridges between neighbouring crowns.
// The crown side's height above the gum's base: up for a lower jaw, down for an upper one.
inline float Height(float x, float y, float papilla = 0.0f, const Jaw& layout = ThreeCrowns())
{
    float z = 4.0f * std::exp(-y * y / 32.0f);
    for (std::size_t c = 0; c + 1 < layout.crowns.size(); ++c) {
        const float between = 0.5f * (layout.crowns[c] + layout.crowns[c + 1]);
        z += papilla * std::exp(-(x - between) * (x - between) - y * y / 16.0f);
    }
    for (float cx : layout.crowns) {
        const float r = std::hypot(x - cx, y) / kNeckRadius;
        if (layout.straightSides)
            z += layout.crownHeight * std::clamp((1.0f - r) * kNeckRadius / kCell, 0.0f, 1.0f);
        else if (r < 1.0f)
            z += layout.crownHeight * std::sqrt(1.0f - r * r);
    }
    return z;
}

inline float SurfaceZ(float x, float y, float papilla, const Jaw& layout)
{
    const float h = Height(x, y, papilla, layout);
    return layout.upper ? layout.gumHeight - h : h;
}

inline void FillJaw(GeometryObject& jaw, float papilla = 0.0f, const Jaw& layout = ThreeCrowns())
{
    const int columns = layout.columns;
    const unsigned row = static_cast<unsigned>(columns) + 1;
    jaw.CreateVertices(row * (kRows + 1));
    jaw.CreateFaces(2 * columns * kRows);
    for (int j = 0; j <= kRows; ++j)
        for (int i = 0; i <= columns; ++i) {
            const float x = layout.left + i * kCell, y = kFront + j * kCell;
            jaw.GetVertices()[j * row + i].position = Point(x, y, SurfaceZ(x, y, papilla, layout));
        }
    unsigned f = 0;
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i < columns; ++i) {
            const unsigned a = j * row + i, b = a + 1, c = a + row + 1, d = a + row;
            // Turned over, the faces keep facing the other jaw.
            const unsigned lower[3] = { a, layout.upper ? c : b, layout.upper ? b : c };
            const unsigned upper[3] = { a, layout.upper ? d : c, layout.upper ? c : d };
            std::copy(lower, lower + 3, jaw.GetFaces()[f++].indices);
            std::copy(upper, upper + 3, jaw.GetFaces()[f++].indices);
        }
    jaw.CalculateNormals();
    jaw.CalculateBoundBoxLimits();
}

// The face of the grid under (x, y): the cell's lower-right triangle first, then its upper-left.
inline int FaceUnder(float x, float y, const Jaw& layout = ThreeCrowns())
{
    const int i = static_cast<int>(std::floor((x - layout.left) / kCell));
    const int j = static_cast<int>(std::floor((y - kFront) / kCell));
    const float u = (x - layout.left) / kCell - i, v = (y - kFront) / kCell - j;
    return 2 * (j * layout.columns + i) + (v > u ? 1 : 0);
}

// The point of the jaw's surface over (x, y), on the face under it.
inline Zelk::Math::GeometryObjectPoint PointOnJaw(
    const GeometryObject& jaw, float x, float y, const Jaw& layout = ThreeCrowns())
{
    Zelk::Math::GeometryObjectPoint p(x, y, 0.0f);
    p.objectType = layout.Type();
    p.elementIndex = FaceUnder(x, y, layout);
    // On the face: its plane's height above (x, y).
    const auto& face = jaw.GetFaces()[p.elementIndex];
    const Point a0 = jaw.GetVertices()[face.indices[0]].position;
    const Zelk::Math::Vector& n = face.normal;
    p.position.z = a0.z - (n.x * (x - a0.x) + n.y * (y - a0.y)) / n.z;
    return p;
}

// A finished contour around the crown at cx on its neck circle; with a bracket record, whose long
// axis the clipping needs to cut the tooth out.
inline void AddTooth(Geometry& scene, const GeometryObject& jaw, int tooth, float cx, bool withBracket,
    const Jaw& layout = ThreeCrowns())
{
    auto contour = std::make_shared<Zelk::Contours::ToothContour>(&scene);
    contour->SetToothName(static_cast<unsigned>(tooth));
    const int count = static_cast<int>(std::ceil(2.0 * M_PI * kNeckRadius / 0.5));
    for (int k = 0; k < count; ++k) {
        const double a = 2.0 * M_PI * k / count + 0.05;
        const float x = cx + kNeckRadius * static_cast<float>(std::cos(a));
        const float y = kNeckRadius * static_cast<float>(std::sin(a));
        contour->GetPoints().push_back(PointOnJaw(jaw, x, y, layout));
    }
    contour->SetFinished(true);
    scene.GetToothContourMap()[tooth] = contour;
    if (!withBracket)
        return;
    auto bracket = std::make_unique<Zelk::Brackets::ToothBracket>(&scene, tooth, 0);
    // From the crown's tip into the root.
    const float tip = SurfaceZ(cx, 0.0f, 0.0f, layout);
    bracket->GetSettings().axisPoints[0].position = Point(cx, 0.0f, tip);
    bracket->GetSettings().axisPoints[1].position = Point(cx, 0.0f, layout.upper ? tip + 10.0f : tip - 10.0f);
    scene.SetToothBracket(tooth, std::move(bracket));
}

// Both jaws of FullDentition() with every tooth's contour and bracket record, the gum rising
// between neighbouring crowns as it does in a mouth, so that each crown's border climbs to the
// contact and its sides toward the neighbours get their side planes.
constexpr float kFullDentitionPapilla = 2.0f;
inline void AddFullDentition(Geometry& scene, float papilla = kFullDentitionPapilla, float crownHeight = 4.0f)
{
    for (const Jaw& layout : FullDentition(crownHeight)) {
        GeometryObject* jaw = SceneFixtures::AddObject(scene, layout.Type());
        FillJaw(*jaw, papilla, layout);
        for (std::size_t c = 0; c < layout.crowns.size(); ++c)
            AddTooth(scene, *jaw, layout.teeth[c], layout.crowns[c], true, layout);
    }
}

} // namespace SegmentationJaw
