#include "zelk/geometry/GeometryObject.h"

#include "zelk/contours/BallFold.h"
#include "zelk/contours/ContourMesh.h"
#include "zelk/utils/VertexConnections.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Plane.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/MemoryPool.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <new>
#include <set>

namespace Zelk::Geometry {

namespace {

constexpr unsigned kPoolBlockSize = 10000000;
constexpr double kPlaneTolerance = Math::kEpsilonD;

} // namespace

void GeometryObject::InvalidateMeshAnalyses()
{
    InvalidatePickTree();
    m_concavity.clear();
    m_concavity.shrink_to_fit();
    m_creaseConcavity.clear();
    m_creaseConcavity.shrink_to_fit();
    m_edgeCheckList.clear();
}

bool GeometryObject::ShowConcavity()
{
    const unsigned vertexCount = GetVertexCount();
    if (!m_concavity.empty() || vertexCount == 0)
        return true;
    Utils::MemoryPool pool(kPoolBlockSize);
    std::vector<VertexConnections> lists(vertexCount);
    for (VertexConnections& list : lists)
        list.SetMemoryPool(&pool);
    unsigned edgeCount = 0;
    PrepareEdgeIds(lists, edgeCount);

    std::vector<double> angle, sum;
    std::vector<std::int16_t> count;
    try {
        angle.assign(edgeCount, 0.0);
        m_concavity.assign(vertexCount, 0.0);
        sum.assign(vertexCount, 0.0);
        count.assign(vertexCount, 0);
    } catch (const std::bad_alloc&) {
        m_concavity.clear();
        Utils::Log("GeometryObject::ShowConcavity memory error");
        for (VertexConnections& list : lists)
            list.SetCount(0);
        return false;
    }

    const RenderableVertex* vertices = GetVertices();
    const RenderableFace* faces = GetFaces();
    for (unsigned i = 0; i < vertexCount; ++i) {
        const VertexConnections& list = lists[i];
        for (unsigned t = 0; t + 2 < list.GetCount(); t += 3) {
            const std::uint32_t other = list[t];
            const std::uint32_t face1 = list[t + 1];
            const std::uint32_t edge = list[t + 2];
            int found = 0;
            std::uint32_t face2 = 0;
            for (unsigned u = t + 3; u + 2 < list.GetCount(); u += 3) {
                if (list[u + 2] == edge) {
                    ++found;
                    face2 = list[u + 1];
                }
            }
            if (found != 1)
                continue;
            Math::Plane plane;
            plane.SetByPointAndNormal(vertices[i].position, faces[face1].normal);
            std::uint32_t g = faces[face2].indices[0];
            for (auto c : faces[face2].indices)
                if (c != i && c != other)
                    g = c;
            const double x = static_cast<double>(faces[face1].normal.Dot(faces[face2].normal));
            double a = x > 1.0 ? 0.0 : x < -1.0 ? Math::kPi : std::acos(x);
            if (plane.IsPointOnOrAbove(vertices[g].position, kPlaneTolerance))
                a = -a;
            angle[edge] = a * 180.0 / Math::kPi;
        }
    }

    for (unsigned f = 0; f < GetFaceCount(); ++f) {
        const auto& c = faces[f].indices;
        const Math::Vector u(vertices[c[0]].position - vertices[c[1]].position);
        const Math::Vector w(vertices[c[2]].position - vertices[c[1]].position);
        const double area = 0.5 * u.Cross(w).Length();
        if (!(area > 0.01))
            continue;
        int e01 = 0, e12 = 0, e20 = 0;
        GetEdgeIds(lists, f, e01, e12, e20);
        m_concavity[c[0]] += angle[e01] + angle[e20];
        m_concavity[c[1]] += angle[e01] + angle[e12];
        m_concavity[c[2]] += angle[e12] + angle[e20];
        for (auto v : c)
            count[v] = static_cast<std::int16_t>(count[v] + 2);
    }
    for (unsigned v = 0; v < vertexCount; ++v) {
        if (count[v] != 0)
            m_concavity[v] /= count[v];
        count[v] = 0;
    }
    for (unsigned f = 0; f < GetFaceCount(); ++f) {
        const auto& c = faces[f].indices;
        sum[c[0]] += m_concavity[c[1]] + m_concavity[c[2]];
        sum[c[1]] += m_concavity[c[0]] + m_concavity[c[2]];
        sum[c[2]] += m_concavity[c[0]] + m_concavity[c[1]];
        for (auto v : c)
            count[v] = static_cast<std::int16_t>(count[v] + 2);
    }
    for (unsigned v = 0; v < vertexCount; ++v)
        if (count[v] != 0)
            m_concavity[v] = sum[v] / count[v] + m_concavity[v];

    double largest = 0.0;
    for (double c : m_concavity)
        largest = std::max(largest, std::fabs(c));
    RenderableVertex* out = GetVertices();
    for (unsigned v = 0; v < vertexCount; ++v) {
        // A flat surface has no concavity anywhere: every vertex gets the neutral middle.
        double c = largest > 0.0 ? 0.5 - m_concavity[v] / largest : 0.5;
        c = std::clamp(c, 0.0, 1.0);
        if (c > 0.5)
            c = (c - 0.5) * 10.0 * c + c;
        m_concavity[v] = c;
        out[v].color.a = static_cast<float>(c - 0.5);
    }
    for (VertexConnections& list : lists)
        list.SetCount(0);
    return true;
}

bool GeometryObject::MakeCreaseConcavity()
{
    if (!m_creaseConcavity.empty() || GetVertexCount() == 0)
        return true;
    Contours::ContourMesh mesh;
    mesh.vertices = GetVertices();
    mesh.vertexCount = GetVertexCount();
    mesh.faces = GetFaces();
    mesh.faceCount = GetFaceCount();
    std::vector<double> fold;
    try {
        if (!Contours::BallFold::Measure(mesh, Contours::BallFold::kRadius, fold))
            return false;
        m_creaseConcavity.resize(fold.size());
    } catch (const std::bad_alloc&) {
        m_creaseConcavity.clear();
        Utils::Log("GeometryObject::MakeCreaseConcavity memory error");
        return false;
    }
    for (std::size_t v = 0; v < fold.size(); ++v)
        m_creaseConcavity[v] = Contours::BallFold::Concavity(fold[v]);
    return true;
}

bool GeometryObject::GetBorderLoop(std::vector<Edge>& loop) const
{
    loop.clear();
    const unsigned vertexCount = GetVertexCount();
    Utils::MemoryPool pool(kPoolBlockSize);
    std::vector<VertexConnections> lists(vertexCount);
    for (VertexConnections& list : lists)
        list.SetMemoryPool(&pool);
    PrepareEdgeFaces(lists, false);
    const RenderableFace* faces = GetFaces();
    for (unsigned i = 0; i < vertexCount; ++i) {
        const VertexConnections& list = lists[i];
        for (unsigned p = 0; p + 1 < list.GetCount(); p += 2) {
            const std::uint32_t other = list[p];
            int occurrences = 0;
            for (unsigned q = 0; q + 1 < list.GetCount(); q += 2)
                if (list[q] == other)
                    ++occurrences;
            if (occurrences != 1)
                continue;
            const auto& c = faces[list[p + 1]].indices;
            bool forward = false;
            for (int k = 0; k < 3; ++k)
                if (c[k] == i && c[(k + 1) % 3] == other)
                    forward = true;
            const auto a = static_cast<std::int32_t>(i), b = static_cast<std::int32_t>(other);
            loop.push_back(forward ? Edge(b, a) : Edge(a, b));
        }
    }
    for (VertexConnections& list : lists)
        list.SetCount(0);
    if (loop.empty())
        return false;

    // Label the connected chains with an explicit stack: a long border must not exhaust the stack.
    std::multimap<std::int32_t, std::size_t> byVertex;
    for (std::size_t e = 0; e < loop.size(); ++e) {
        byVertex.emplace(loop[e].vertices.first, e);
        byVertex.emplace(loop[e].vertices.second, e);
    }
    std::int32_t label = 1;
    std::vector<std::int32_t> pending;
    for (std::size_t e = 0; e < loop.size(); ++e) {
        if (loop[e].value != 0)
            continue;
        loop[e].value = label;
        pending.push_back(loop[e].vertices.first);
        pending.push_back(loop[e].vertices.second);
        while (!pending.empty()) {
            const std::int32_t vertex = pending.back();
            pending.pop_back();
            const auto range = byVertex.equal_range(vertex);
            for (auto it = range.first; it != range.second; ++it) {
                Edge& edge = loop[it->second];
                if (edge.value != 0)
                    continue;
                edge.value = label;
                pending.push_back(edge.vertices.first == vertex ? edge.vertices.second : edge.vertices.first);
            }
        }
        ++label;
    }
    std::vector<std::size_t> counts(static_cast<std::size_t>(label), 0);
    for (const Edge& edge : loop)
        ++counts[static_cast<std::size_t>(edge.value)];
    std::int32_t best = 1;
    for (std::int32_t l = 1; l < label; ++l)
        if (counts[static_cast<std::size_t>(l)] > counts[static_cast<std::size_t>(best)])
            best = l;
    std::vector<Edge> chain;
    for (const Edge& edge : loop)
        if (edge.value == best)
            chain.push_back(Edge(edge.vertices, 0));

    // Passes over the chain in order append every edge that continues the output; the candidates of
    // each vertex are kept sorted so a pass jumps straight to the next one instead of scanning.
    std::map<std::int32_t, std::set<std::size_t>> starting;
    for (std::size_t e = 1; e < chain.size(); ++e)
        starting[chain[e].vertices.first].insert(e);
    std::vector<Edge> ordered;
    ordered.push_back(Edge(chain[0].vertices, 0));
    std::size_t position = 0;
    bool appendedInPass = false;
    while (true) {
        const auto candidates = starting.find(ordered.back().vertices.second);
        auto next = candidates == starting.end() ? std::set<std::size_t>::iterator()
                                                 : candidates->second.upper_bound(position);
        if (candidates == starting.end() || next == candidates->second.end()) {
            if (!appendedInPass)
                break;
            appendedInPass = false;
            // A new pass starts from the first edge.
            if (candidates != starting.end() && !candidates->second.empty()) {
                next = candidates->second.begin();
            } else {
                break;
            }
        }
        const std::size_t e = *next;
        candidates->second.erase(next);
        ordered.push_back(Edge(chain[e].vertices, 0));
        position = e;
        appendedInPass = true;
    }
    loop = std::move(ordered);
    return true;
}

} // namespace Zelk::Geometry
