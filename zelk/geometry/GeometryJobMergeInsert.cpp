/*
 * Collects one layer of the scene's visible implants into a single mesh, moved by each implant's
 * model matrix and otherwise left as separate shells. Execute first gathers the triangles and
 * counts their corners, since the result's vertex and face arrays are sized once, and then fills
 * them. The job owns the result until TakeResultObject hands it over.
 */
#include "zelk/geometry/GeometryJobMergeInsert.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneImplant.h"
#include "zelk/geometry/SceneObjects.h"

#include <vector>

namespace Zelk::Geometry {

GeometryJobMergeInsert::~GeometryJobMergeInsert()
{
    if (m_result && m_result->Release())
        delete m_result;
}

GeometryObject* GeometryJobMergeInsert::TakeResultObject()
{
    GeometryObject* result = m_result;
    m_result = nullptr;
    return result;
}

bool GeometryJobMergeInsert::Execute()
{
    Geometry* scene = GetScene();
    if (!scene)
        return false;
    const unsigned layerType = m_insert ? kInsertLayer : kSleeveLayer;
    struct Part {
        Math::Matrix matrix;
        std::vector<Math::Point> triangles;
    };
    std::vector<Part> parts;
    std::size_t corners = 0;
    const std::vector<Moveable*> implants = ItemsOf(*scene).GetImplants();
    for (std::size_t i = 0; i < implants.size(); ++i) {
        const SceneImplant* implant = ItemsOf(*scene).GetSceneImplant(static_cast<int>(i));
        Part part;
        // Implants that are hidden or lack the layer are skipped; if that leaves none, the run
        // still succeeds with an empty object.
        if (!implant || !implants[i]->IsVisible() || !implant->GetLayerTriangles(layerType, part.triangles))
            continue;
        // A trailing corner that makes no whole triangle is left out.
        part.triangles.resize(part.triangles.size() / 3 * 3);
        part.matrix = implants[i]->GetModelMatrix();
        corners += part.triangles.size();
        parts.push_back(std::move(part));
    }
    auto* result = new GeometryObject(scene, false);
    result->CreateVertices(static_cast<unsigned>(corners));
    result->CreateFaces(static_cast<unsigned>(corners / 3));
    // Counts on across the parts and no corner is shared: after a first part of 6 corners, the
    // second starts at vertex 6 and face 2.
    unsigned vertex = 0;
    for (const Part& part : parts) {
        for (std::size_t k = 0; k < part.triangles.size(); k += 3, vertex += 3) {
            RenderableFace& face = result->GetFaces()[vertex / 3];
            for (unsigned c = 0; c < 3; ++c) {
                result->GetVertices()[vertex + c].position = part.triangles[k + c] * part.matrix;
                face.indices[c] = vertex + c;
            }
        }
    }
    // A second run replaces a result that was not taken.
    if (m_result && m_result->Release())
        delete m_result;
    m_result = result;
    return true;
}

} // namespace Zelk::Geometry
