// Grabbing contour points with the mouse.
#include "zelk/contours/ToothContour.h"

#include "zelk/contours/ContourMesh.h"
#include "zelk/contours/ContourScene.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Vector.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Zelk::Contours {

namespace {

Math::Point Project(const Math::Point& p, const Math::Matrix& world, const Math::Matrix& projection)
{
    return (p * world) * projection;
}

} // namespace

int ToothContour::PickContourPoint(
    float x, float y, const float& depth, const Math::Matrix& projection, int neighbours, bool startMove)
{
    if (!m_owner)
        return -1;
    // Where a line runs along a crease its balls lie a few pixels apart: the press takes the one
    // nearest to it, not the first of several within reach; the nearest ones are looked at first.
    struct Candidate {
        double off;
        std::size_t index;
        Math::Matrix world;
    };
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const Math::GeometryObjectPoint& point = m_points[i];
        bool visible = false;
        const Math::Matrix world = m_owner->GetGeometryObjectMatrixAndVisibility(point.objectType, visible);
        if (!visible)
            continue;
        const Math::Point s = Project(point.position, world, projection);
        const double off = std::hypot(x - s.x, y - s.y);
        if (depth > s.z && off < kPickRadius)
            candidates.push_back({ off, i, world });
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) { return a.off < b.off; });
    auto set = std::make_unique<History::HistorySet>();
    if (!candidates.empty())
        m_owner->RestoreUncutContourObjects(set.get());
    int picked = -1;
    for (const Candidate& c : candidates)
        if (FacesTheView(m_points[c.index], c.world, projection)) {
            picked = static_cast<int>(c.index);
            break;
        }
    if (picked >= 0 && startMove) {
        AddPointsToHistory(picked, static_cast<unsigned>(std::max(neighbours, 0)), set.get());
        MarkEditedByHand(set.get());
        m_owner->SelectRememberedContourTooth(set.get());
    }
    if (!set->IsEmpty()) {
        History::HistoryManager::Instance().AddHistorySet(set.release());
        if (picked >= 0) {
            m_owner->NotifyRepaint();
            m_owner->NotifyComponentsChanged();
        } else {
            m_owner->NotifyGeometryChanged();
            m_owner->NotifyRepaint();
        }
    }
    return picked;
}

bool ToothContour::FacesTheView(const Math::GeometryObjectPoint& point, const Math::Matrix& world, const Math::Matrix& projection) const
{
    // A point lies where its face meets others: on a crease under a crown that bulges over its
    // foot, or on the outline the eye sees, its own face may turn away while one beside it faces
    // the view, and the point is drawn there; a point whose faces all turn away lies on a side the
    // view does not show.
    ContourMesh mesh;
    if (!m_owner->GetContourMesh(point.objectType, mesh, false) || !mesh.IsUsable() || point.elementIndex < 0
        || static_cast<unsigned>(point.elementIndex) >= mesh.faceCount)
        return false;
    const auto facesTheView = [&](unsigned f) {
        const std::uint32_t* c = mesh.faces[f].indices;
        if (c[0] >= mesh.vertexCount || c[1] >= mesh.vertexCount || c[2] >= mesh.vertexCount)
            return false;
        const Math::Point v0 = Project(mesh.vertices[c[0]].position, world, projection);
        const Math::Point v1 = Project(mesh.vertices[c[1]].position, world, projection);
        const Math::Point v2 = Project(mesh.vertices[c[2]].position, world, projection);
        Math::VectorD n = Math::VectorD(v2.x - v1.x, v2.y - v1.y, v2.z - v1.z)
                              .Cross(Math::VectorD(v0.x - v1.x, v0.y - v1.y, v0.z - v1.z));
        n.Normalize();
        return n.z > 0.0;
    };
    const auto own = static_cast<unsigned>(point.elementIndex);
    if (facesTheView(own))
        return true;
    const std::uint32_t* corners = mesh.faces[own].indices;
    for (unsigned f = 0; f < mesh.faceCount; ++f) {
        const std::uint32_t* c = mesh.faces[f].indices;
        const bool touches
            = std::any_of(c, c + 3, [corners](std::uint32_t v) { return v == corners[0] || v == corners[1] || v == corners[2]; });
        if (f != own && touches && facesTheView(f))
            return true;
    }
    return false;
}

} // namespace Zelk::Contours
