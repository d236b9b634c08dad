/*
 * Runs the steps that turn a jaw scan into a model with a base, each switched on by its bit in
 * steps. The order is fixed, because each step measures the mesh as the previous ones left it.
 * BuildJawBase treats one jaw alone; BuildJawBases finishes each step on both jaws before the
 * next, so that they share one wall level and one base scale.
 */
#include "zelk/mesh/BasePipelines.h"

#include "zelk/mesh/BaseExtrusion.h"
#include "zelk/mesh/BaseWalls.h"
#include "zelk/mesh/BorderLoops.h"
#include "zelk/mesh/FlatFill.h"
#include "zelk/mesh/Mesh.h"
#include "zelk/mesh/MeshBox.h"
#include "zelk/mesh/TemplateBase.h"

#include <algorithm>

namespace Zelk::Mesh {

namespace {

void SetAllSmooth(Mesh& mesh)
{
    for (int t = 0; t < mesh.GetTriangleArraySize(); ++t) {
        if (mesh.IsValidTriangle(t))
            mesh.GetTriangle(t)->flat = 0;
    }
}

void FillNotch(Mesh& mesh, bool upper)
{
    OptionalLoop notch;
    FindBorderNotch(mesh, upper, notch);
    FillBorderNotch(mesh, upper, notch);
}

void ExtrudeToLevel(Mesh& mesh, bool upper, float level, const ExtrudeEnds& ends)
{
    if (ends.present)
        BaseExtrude(mesh, upper, level, ends.from, ends.to);
    else
        BaseExtrudeAuto(mesh, upper, level);
}

// The loops are taken once, before the first fill; a fill that gets stuck has already said so on the
// debug output, and the next loop is filled all the same.
void FillHoles(Mesh& mesh)
{
    // Filling changes the border, so the loop must run over this list and not query the mesh
    // again.
    for (const std::vector<HalfEdge>& loop : BorderLoops(mesh.GetBorderEdges())) {
        std::vector<int> vertices;
        vertices.reserve(loop.size());
        // In a closed loop each edge starts where the previous one ended, so the start vertices
        // alone list every corner once.
        for (const HalfEdge& e : loop)
            vertices.push_back(e.from);
        FlatFillRange(mesh, vertices.begin(), vertices.end(), true, 32.0f);
    }
}

} // namespace

void BuildJawBase(Mesh& mesh, bool upper, int steps, const ExtrudeEnds& ends)
{
    if (steps & BaseStepSmoothFaces)
        SetAllSmooth(mesh);
    if (steps & BaseStepFillNotch)
        FillNotch(mesh, upper);
    // The box is read after the notch was filled, and the walls end 0.5 above the highest vertex.
    if (steps & BaseStepLevelWalls)
        ExtrudeToLevel(mesh, upper, GetBoundingBox(mesh).maxY + 0.5f, ends);
    if (steps & BaseStepTemplateBase)
        BuildTemplateBase(mesh, upper, GetBaseOutlineSize(mesh, upper));
    if (steps & BaseStepFillHoles)
        FillHoles(mesh);
}

void BuildJawBases(Mesh& upperMesh, Mesh& lowerMesh, int steps, const ExtrudeEnds& upperEnds, const ExtrudeEnds& lowerEnds)
{
    if (steps & BaseStepSmoothFaces) {
        SetAllSmooth(upperMesh);
        SetAllSmooth(lowerMesh);
    }
    if (steps & BaseStepFillNotch) {
        FillNotch(upperMesh, true);
        FillNotch(lowerMesh, false);
    }
    if (steps & BaseStepLevelWalls) {
        // The higher jaw decides: tops of 14 and 17 give both jaws the level 17.5.
        const float level = std::max(GetBoundingBox(upperMesh).maxY, GetBoundingBox(lowerMesh).maxY) + 0.5f;
        ExtrudeToLevel(upperMesh, true, level, upperEnds);
        ExtrudeToLevel(lowerMesh, false, level, lowerEnds);
    }
    if (steps & BaseStepTemplateBase) {
        // Both scales are taken before either base is built, and the larger one leaves room for
        // both jaws: 31.5 and 29 give 31.5.
        const float scale = std::max(GetBaseOutlineSize(upperMesh, true), GetBaseOutlineSize(lowerMesh, false));
        BuildTemplateBase(upperMesh, true, scale);
        BuildTemplateBase(lowerMesh, false, scale);
    }
    if (steps & BaseStepFillHoles) {
        FillHoles(upperMesh);
        FillHoles(lowerMesh);
    }
}

} // namespace Zelk::Mesh
