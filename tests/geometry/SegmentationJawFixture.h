#pragma once

// A generated lower jaw whose crowns rise steeply from their neck circles, with the contours and
// bracket records the contour job clips and closes teeth by. Three crowns along the arch: 42, 41
// and 31 (tooth indices 25, 24, 16).
#include "SceneFixtures.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/contours/ToothContour.h"

#include <algorithm>
#include <cmath>
#include <memory>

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

// papilla: the height of the gum ridges between neighbouring crowns.
inline float Height(float x, float y, float papilla = 0.0f)
{
    float z = 4.0f * std::exp(-y * y / 32.0f);
    for (int c = 0; c + 1 < 3; ++c) {
        const float between = 0.5f * (kCrowns[c] + kCrowns[c + 1]);
        z += papilla * std::exp(-(x - between) * (x - between) - y * y / 16.0f);
    }
    for (float cx : kCrowns) {
        const float r = std::hypot(x - cx, y) / kNeckRadius;
        if (r < 1.0f)
            z += 4.0f * std::sqrt(1.0f - r * r);
    }
    return z;
}

inline void FillJaw(GeometryObject& jaw, float papilla = 0.0f)
{
    const unsigned row = kColumns + 1;
    jaw.CreateVertices(row * (kRows + 1));
    jaw.CreateFaces(2 * kColumns * kRows);
    for (int j = 0; j <= kRows; ++j)
        for (int i = 0; i <= kColumns; ++i) {
            const float x = kLeft + i * kCell, y = kFront + j * kCell;
            jaw.GetVertices()[j * row + i].position = Point(x, y, Height(x, y, papilla));
        }
    unsigned f = 0;
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i < kColumns; ++i) {
            const unsigned a = j * row + i, b = a + 1, c = a + row + 1, d = a + row;
            const unsigned lower[3] = { a, b, c }, upper[3] = { a, c, d };
            std::copy(lower, lower + 3, jaw.GetFaces()[f++].indices);
            std::copy(upper, upper + 3, jaw.GetFaces()[f++].indices);
        }
    jaw.CalculateNormals();
    jaw.CalculateBoundBoxLimits();
}

// The face of the grid under (x, y): the cell's lower-right triangle first, then its upper-left.
inline int FaceUnder(float x, float y)
{
    const int i = static_cast<int>(std::floor((x - kLeft) / kCell));
    const int j = static_cast<int>(std::floor((y - kFront) / kCell));
    const float u = (x - kLeft) / kCell - i, v = (y - kFront) / kCell - j;
    return 2 * (j * kColumns + i) + (v > u ? 1 : 0);
}

// A finished contour around the crown at cx on its neck circle; with a bracket record, whose long
// axis the clipping needs to cut the tooth out.
inline void AddTooth(Geometry& scene, const GeometryObject& jaw, int tooth, float cx, bool withBracket)
{
    auto contour = std::make_shared<Zelk::Contours::ToothContour>(&scene);
    contour->SetToothName(static_cast<unsigned>(tooth));
    const int count = static_cast<int>(std::ceil(2.0 * M_PI * kNeckRadius / 0.5));
    for (int k = 0; k < count; ++k) {
        const double a = 2.0 * M_PI * k / count + 0.05;
        const float x = cx + kNeckRadius * static_cast<float>(std::cos(a));
        const float y = kNeckRadius * static_cast<float>(std::sin(a));
        Zelk::Math::GeometryObjectPoint p(x, y, 0.0f);
        p.objectType = kLowerJaw;
        p.elementIndex = FaceUnder(x, y);
        // On the face: its plane's height above (x, y).
        const auto& face = jaw.GetFaces()[p.elementIndex];
        const Point a0 = jaw.GetVertices()[face.indices[0]].position;
        const Zelk::Math::Vector& n = face.normal;
        p.position.z = a0.z - (n.x * (x - a0.x) + n.y * (y - a0.y)) / n.z;
        contour->GetPoints().push_back(p);
    }
    contour->SetFinished(true);
    scene.GetToothContourMap()[tooth] = contour;
    if (!withBracket)
        return;
    auto bracket = std::make_unique<Zelk::Brackets::ToothBracket>(&scene, tooth, 0);
    bracket->GetSettings().axisPoints[0].position = Point(cx, 0.0f, Height(cx, 0.0f));
    bracket->GetSettings().axisPoints[1].position = Point(cx, 0.0f, Height(cx, 0.0f) - 10.0f);
    scene.SetToothBracket(tooth, std::move(bracket));
}

} // namespace SegmentationJaw
