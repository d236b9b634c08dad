/*
 * Measures the box of transformed vertices and keeps results in a shared map while a memo object
 * lives. The outermost memo creates and deletes the map; without one, each call measures afresh.
 */
#include "zelk/geometry/VertexBoxMemo.h"

#include "zelk/math/BoundingBox.h"
#include "zelk/math/RenderableVertex.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

namespace Zelk::Geometry {

namespace {

using MemoKey = std::tuple<const RenderableVertex*, unsigned, std::array<double, 16>>;

// The flag stays false for a mesh without vertices, whose corners mean nothing.
struct MemoBox {
    Math::Point low, high;
    bool any = false;
};

std::map<MemoKey, MemoBox>* g_vertexBoxes = nullptr;

MemoBox MeasureVertexBox(const RenderableVertex* vertices, unsigned count, const Math::Matrix& m)
{
    MemoBox result;
    if (!vertices || count == 0)
        return result;
    Math::BoundingBox box;
    for (unsigned i = 0; i < count; ++i) {
        Math::Point p = vertices[i].position;
        p.Transform(m);
        if (i == 0)
            box.Reset(p);
        else
            box.AddPoint(p);
    }
    result.low = box.min;
    result.high = box.max;
    result.any = true;
    return result;
}

} // namespace

VertexBoxMemo::VertexBoxMemo()
{
    if (g_vertexBoxes)
        return;
    // Only the memo that creates the map becomes its owner, so an inner one ending early leaves it
    // alone.
    g_vertexBoxes = new std::map<MemoKey, MemoBox>();
    m_owner = true;
}

VertexBoxMemo::~VertexBoxMemo()
{
    if (!m_owner)
        return;
    delete g_vertexBoxes;
    g_vertexBoxes = nullptr;
}

bool VertexBoxMemo::Measure(const RenderableVertex* vertices, unsigned count, const Math::Matrix& m,
    Math::Point& low, Math::Point& high)
{
    MemoBox box;
    if (g_vertexBoxes) {
        // The key holds the vertex address, not the contents: vertices altered in place would
        // still get their old box.
        MemoKey key(vertices, count, {});
        std::copy(m.Data(), m.Data() + 16, std::get<2>(key).begin());
        auto found = g_vertexBoxes->find(key);
        if (found == g_vertexBoxes->end())
            found = g_vertexBoxes->emplace(key, MeasureVertexBox(vertices, count, m)).first;
        box = found->second;
    } else {
        box = MeasureVertexBox(vertices, count, m);
    }
    low = box.low;
    high = box.high;
    return box.any;
}

} // namespace Zelk::Geometry
