// Joining contour points by cheapest paths over the edges of the jaw mesh.
#include "zelk/contours/ToothContour.h"

#include "zelk/contours/ContourMesh.h"
#include "zelk/contours/GeometryObjectHelperData.h"
#include "zelk/utils/Log.h"

#include <algorithm>

namespace Zelk::Contours {

namespace {

// The corner of the point's face nearest to it; -1 when the point lies on no face of the mesh.
int NearestCorner(const ContourMesh& mesh, const Math::GeometryObjectPoint& point)
{
    if (point.elementIndex < 0 || static_cast<unsigned>(point.elementIndex) >= mesh.faceCount)
        return -1;
    const Math::PointD p(point.position);
    const std::uint32_t* corners = mesh.faces[point.elementIndex].indices;
    int best = -1;
    float bestDistance = 0.0f;
    for (int k = 0; k < 3; ++k) {
        if (corners[k] >= mesh.vertexCount)
            continue;
        const double d = p.Distance(Math::PointD(mesh.vertices[corners[k]].position));
        if (best < 0 || d < static_cast<double>(bestDistance)) {
            best = static_cast<int>(corners[k]);
            bestDistance = static_cast<float>(d);
        }
    }
    return best;
}

} // namespace

bool ToothContour::FindPathOnRegion(
    std::vector<Math::GeometryObjectPoint>& path, GeometryObjectHelperData* data, int start, int target) const
{
    if (!data)
        return false;
    ContourMesh mesh;
    if (!data->GetMesh(mesh, true) || !mesh.concavity)
        return false;
    std::vector<GeometryObjectHelperData::VertexRecord>& records = data->GetRecords();
    if (start < 0 || target < 0 || static_cast<unsigned>(start) >= mesh.vertexCount
        || static_cast<unsigned>(target) >= mesh.vertexCount || records.size() != mesh.vertexCount
        || data->GetNeighbours().start.size() != static_cast<std::size_t>(mesh.vertexCount) + 1
        || data->GetNeighbourDistances().size() != data->GetNeighbours().neighbours.size())
        return false;

    const Geometry::RenderableVertex* vertices = mesh.vertices;
    const double* weight = data->GetPathWeights(mesh).data();
    const double* length = data->GetNeighbourDistances().data();
    const auto cost = [weight, length](std::uint32_t, std::uint32_t v, std::uint32_t k) { return weight[v] * length[k]; };
    if (!MeshLib::FindCheapestPath(data->GetNeighbours(), records, static_cast<std::uint32_t>(start),
            static_cast<std::uint32_t>(target), cost))
        return false;

    std::vector<std::uint32_t> reversed;
    for (std::int32_t v = target; v != start;) {
        if (v < 0 || reversed.size() > mesh.vertexCount)
            return false;
        reversed.push_back(static_cast<std::uint32_t>(v));
        v = records[static_cast<std::size_t>(v)].previous;
    }
    const int type = m_points.empty() ? data->GetTypeCode() : m_points.front().objectType;
    path.reserve(path.size() + reversed.size());
    for (auto it = reversed.rbegin(); it != reversed.rend(); ++it) {
        Math::GeometryObjectPoint point;
        point.position = vertices[*it].position;
        point.objectType = type;
        point.elementIndex = 0;
        path.push_back(point);
    }
    return true;
}

bool ToothContour::FindPathOnAllModel(std::vector<Math::GeometryObjectPoint>& path,
    const std::vector<unsigned>& regionFaces, GeometryObjectHelperData* data, int start, int target) const
{
    (void)regionFaces;
    Utils::Log("ToothContour::FindPathOnAllModel starts");
    if (!data || !data->MarkWholeObject())
        return false;
    return FindPathOnRegion(path, data, start, target);
}

void ToothContour::FindPathBetweenPoints(const std::vector<unsigned>& regionFaces,
    std::vector<Math::GeometryObjectPoint>& path, GeometryObjectHelperData* data, const Math::GeometryObjectPoint& a,
    const Math::GeometryObjectPoint& b) const
{
    ContourMesh mesh;
    if (!data || !data->GetMesh(mesh, false))
        return;
    const int start = NearestCorner(mesh, a);
    const int end = NearestCorner(mesh, b);
    if (start < 0 || end < 0)
        return;
    if (!FindPathOnRegion(path, data, start, end))
        FindPathOnAllModel(path, regionFaces, data, start, end);
}

} // namespace Zelk::Contours
