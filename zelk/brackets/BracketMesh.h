#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Point.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Zelk::Math {
class Matrix;
}

namespace Zelk::Brackets {

// A bracket or appliance shape as its catalogue plug-in delivers it, in the appliance's own frame.
struct BracketMesh {
    std::vector<Math::Point> points;
    std::vector<std::uint32_t> faces; // three point indices per face

    bool IsEmpty() const { return points.empty() || faces.size() < 3; }
    // Every face index is below the point count.
    bool IsValid() const;

    // Nearest face under the screen point; m maps the mesh to normalized device coordinates. depth is
    // the bound to beat on entry and the hit's depth on success; the filter sees the hit in device
    // coordinates and may refuse it. out gets the hit in mesh coordinates and the face index.
    bool Pick(float x, float y, float& depth, const Math::Matrix& m, Math::GeometryObjectPoint& out,
        const std::function<bool(const Math::Point&)>& filter) const;
    // Immediate-mode triangles with face normals, in the current OpenGL frame.
    void Draw() const;
};

// Where the shapes come from: brackets and their critical points from the bracket hub, which gives
// none for a library no pack has (such brackets are neither drawn as meshes nor pickable). Tests may
// substitute providers; a null provider restores the hub.
class BracketMeshSource {
public:
    // Bracket: (library, bracket number, torque index). Motion appliance head: (library, length,
    // variation, right side, upper jaw).
    using BracketProvider = bool (*)(int library, int bracketNumber, int torqueIndex, BracketMesh& out);
    using MotionProvider
        = bool (*)(int library, int length, int variation, bool rightSide, bool upperJaw, BracketMesh& out);

    // The critical points that seat a bracket on its tooth, in the bracket's frame, in index order.
    using CriticalPointProvider
        = bool (*)(int library, int bracketNumber, int torqueIndex, std::vector<Math::Point>& out);

    static void SetBracketProvider(BracketProvider provider);
    static void SetCriticalPointProvider(CriticalPointProvider provider);
    static void SetMotionProvider(MotionProvider provider);
    // False, out empty, without a provider or when it has no valid shape.
    static bool GetBracketMesh(int library, int bracketNumber, int torqueIndex, BracketMesh& out);
    // False, out empty, without a provider or points.
    static bool GetCriticalPoints(int library, int bracketNumber, int torqueIndex, std::vector<Math::Point>& out);
    static bool GetMotionMesh(int library, int length, int variation, bool rightSide, bool upperJaw, BracketMesh& out);
    // Draws the bracket in the current OpenGL frame: the pack draws it from its vertex buffer; a
    // substituted provider's shape is drawn directly. False when there is nothing to draw.
    static bool DrawBracket(int library, int bracketNumber, int torqueIndex);
    // The positioning jig of the bracket from the bracket hub; false, out empty, without a valid one.
    static bool GetJigMesh(int library, int bracketNumber, int torqueIndex, BracketMesh& out);
};

} // namespace Zelk::Brackets
