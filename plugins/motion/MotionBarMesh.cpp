#include "MotionBarMesh.h"

#include "plugins/packmesh/PackShapes.h"
#include "zelk/math/MathConstants.h"

#include <algorithm>
#include <cmath>

namespace Zelk::MotionPacks {

namespace {

using PackMeshes::Vec3;

struct ModuleCounts {
    int armPoints, armFaces, armCritical;
    float armEnd; // y of the arm's far end on the left side
};

const ModuleCounts kCounts[4] = {
    { 5568, 11132, 13, -23.68f },
    { 5752, 11462, 14, -24.65f },
    { 6151, 12298, 15, -25.66f },
    { 6458, 12912, 15, -26.91f },
};
constexpr int kHeadPoints = 3558;
constexpr int kHeadFaces = 7022;

// A dome from x = -1.48 to its flat base at x = 1.5, closed by a thin rim up to x = 1.67.
Vec3 HeadSurface(float t, float a)
{
    float x, scale;
    if (t <= 0.95f) {
        const float s = t / 0.95f;
        x = -1.48f + 2.98f * s;
        scale = std::sqrt(std::max(0.0f, 1.0f - (1.0f - s) * (1.0f - s)));
    } else {
        const float s = (t - 0.95f) / 0.05f;
        x = 1.5f + 0.17f * s;
        scale = 1.0f - s;
    }
    return { x, 2.5f * scale * std::cos(a), 1.63f * scale * std::sin(a) };
}

// The arm's centre line leaves the head along -y and bends out towards +x at its far end.
Vec3 ArmCentre(float t, float end)
{
    return { -0.2f + 9.7f * t * t * t, end * t, 0.0f };
}

float ArmScale(float t)
{
    return std::pow(std::max(0.0f, std::sin(Math::kPiF * t)), 0.25f);
}

void Turn(PackMeshes::PackMesh& mesh)
{
    for (std::vector<float>* table : { &mesh.points, &mesh.criticalPoints })
        for (std::size_t i = 0; i < table->size(); i += 3) {
            (*table)[i + 1] = -(*table)[i + 1];
            (*table)[i + 2] = -(*table)[i + 2];
        }
}

} // namespace

void MotionBarMesh::Build(int length, bool right)
{
    const ModuleCounts& counts = kCounts[length - 22];
    PackMeshes::BuildRingBody(head, kHeadPoints, kHeadFaces, 48, HeadSurface);
    head.criticalPoints.clear();
    PackMeshes::AddOutline(head.criticalPoints, 7, 1.5f, 2.45f, 1.55f);
    head.criticalPoints.insert(head.criticalPoints.end(), { 1.45f, 0.02f, 0.04f });

    const float end = counts.armEnd;
    PackMeshes::BuildRingBody(arm, counts.armPoints, counts.armFaces, 32, [end](float t, float a) {
        const Vec3 c = ArmCentre(t, end);
        const float w = ArmScale(t);
        return Vec3 { c.x + 1.0f * w * std::cos(a), c.y, c.z + 1.89f * w * std::sin(a) };
    });
    // Along the arm on its +x side, then four around its far end.
    arm.criticalPoints.clear();
    const int along = counts.armCritical - 4;
    for (int i = 0; i < along; ++i) {
        const float t = 0.2f + 0.7f * static_cast<float>(i) / static_cast<float>(along - 1);
        const Vec3 c = ArmCentre(t, end);
        arm.criticalPoints.insert(arm.criticalPoints.end(), { c.x + ArmScale(t), c.y, c.z });
    }
    for (int k = 0; k < 4; ++k) {
        const float t = 0.97f;
        const float a = 0.5f * Math::kPiF * static_cast<float>(k);
        const Vec3 c = ArmCentre(t, end);
        arm.criticalPoints.insert(arm.criticalPoints.end(),
            { c.x + ArmScale(t) * std::cos(a), c.y, c.z + 1.89f * ArmScale(t) * std::sin(a) });
    }
    if (right) {
        Turn(head);
        Turn(arm);
    }
}

void MotionBarMesh::BuildBuffers()
{
    if (head.buffer || arm.buffer)
        return;
    PackMeshes::BuildBuffer(head);
    PackMeshes::BuildBuffer(arm);
}

} // namespace Zelk::MotionPacks
