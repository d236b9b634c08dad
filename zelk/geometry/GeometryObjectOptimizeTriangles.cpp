#include "zelk/geometry/GeometryObject.h"

#include "zelk/geometry/ErrorQuadric.h"
#include "zelk/geometry/VertexFaceTable.h"

#include "zelk/utils/Log.h"
#include "zelk/utils/ProcessUtils.h"
#include "zelk/utils/Progress.h"
#include "zelk/utils/RunShares.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

namespace Zelk::Geometry {

namespace {

// A pass that removes fewer faces than this is not worth another one.
constexpr int kMinRemovedPerPass = 50;

class FaceBits {
public:
    // Bits beyond the count stay clear, so that a walk over the set bits finds faces only.
    explicit FaceBits(unsigned count, bool set) : m_count(count) { m_words.resize((count + 31) / 32); Fill(set); }
    bool Test(std::uint32_t i) const { return (m_words[i >> 5] >> (i & 31)) & 1u; }
    void Set(std::uint32_t i) { m_words[i >> 5] |= 1u << (i & 31); }
    void Reset(std::uint32_t i) { m_words[i >> 5] &= ~(1u << (i & 31)); }
    void Fill(bool set)
    {
        std::fill(m_words.begin(), m_words.end(), set ? ~0u : 0u);
        if (set && m_count % 32 != 0)
            m_words.back() = (1u << (m_count % 32)) - 1u;
    }
    const std::vector<std::uint32_t>& Words() const { return m_words; }
    std::vector<std::uint32_t>& MutableWords() { return m_words; }

private:
    unsigned m_count;
    std::vector<std::uint32_t> m_words;
};

bool HasNeighbouringCorners(const RenderableFace& face, std::uint32_t u, std::uint32_t v)
{
    // In a triangle any two distinct corners are neighbours.
    bool hasU = false;
    bool hasV = false;
    for (std::uint32_t c : face.indices) {
        hasU |= c == u;
        hasV |= c == v;
    }
    return hasU && hasV;
}

// Asks for the cache lines of [address, address + bytes) ahead of their use.
void Prefetch(const void* address, std::size_t bytes)
{
    const auto* first = static_cast<const char*>(address);
    for (std::size_t offset = 0; offset < bytes; offset += 64)
        __builtin_prefetch(first + offset);
    __builtin_prefetch(first + bytes - 1);
}

void StepProgress(Utils::Progress* progress)
{
    if (progress)
        progress->Step();
}

struct Collapser {
    RenderableFace* faces;
    const VertexFaceTable& table;
    FaceBits& alive;

    // Merges drop into keep: the faces of the edge die, drop's other faces move to keep. The table
    // stays as it is: a pass locks both ends, so nothing later in the pass reads either fan, and the
    // pass's end makes the table again from the faces kept.
    void Collapse(std::uint32_t keep, std::uint32_t drop)
    {
        const VertexFaceTable::Fan dropFan = table.GetFan(drop);
        for (unsigned i = 0; i < dropFan.GetCount(); ++i) {
            const std::uint32_t f = dropFan[i];
            if (!alive.Test(f))
                continue;
            if (HasNeighbouringCorners(faces[f], keep, drop)) {
                alive.Reset(f);
                continue;
            }
            for (std::uint32_t& c : faces[f].indices) {
                if (c == drop) {
                    c = keep;
                    break;
                }
            }
        }
    }
};

enum class VertexKind : std::uint8_t { Interior, Border, Fixed };

// A unit vector in 16 bits an axis, kUnit long: the surface test needs no more, and a vertex's
// normal is held through the whole simplification.
struct ShortNormal {
    static constexpr double kUnit = 32767.0;
    std::int16_t x = 0, y = 0, z = 0;
    ShortNormal() = default;
    ShortNormal(double nx, double ny, double nz)
        : x(static_cast<std::int16_t>(std::lround(nx * kUnit))), y(static_cast<std::int16_t>(std::lround(ny * kUnit))),
          z(static_cast<std::int16_t>(std::lround(nz * kUnit)))
    {
    }
};

// A collapse may turn no face of the fan by more than this (cosine, about 78 degrees): beyond it
// the face folds over.
constexpr float kMinTurnCosine = 0.2f;
// Nor may a face come to stand further than this (cosine, about 75 degrees) from the original
// surface's normal at any of its corners.
constexpr float kMinSurfaceCosine = 0.25f;
constexpr int kMaxSimplifyPasses = 100;
// Passes beyond these share the last step, so that the steps stay within the caller's range.
constexpr int kMaxProgressPasses = 20;
// Open borders weigh this much more than faces (by squared edge length), so they keep their line
// in the plane and on the surface.
constexpr double kBorderWeight = 10.0;
// Fans beyond this are left as they are.
constexpr unsigned kMaxFan = 64;
// A pass goes up to this factor times the error at this quantile of its candidates, in this many
// bands of error.
constexpr double kGoalQuantile = 0.5;
constexpr float kGoalFactor = 1.5f;
constexpr unsigned kBands = 2;
// How many faces ahead a walk over the faces asks for what it will read.
constexpr std::uint32_t kLookAhead = 8;
// The error histogram's buckets: the top 16 bits of a float.
constexpr unsigned kBuckets = 1u << 16;
// Below this many faces a pass's goal is counted on one core; at most this many share it.
constexpr unsigned kThreadedFaces = 1u << 16;
constexpr unsigned kMaxWorkers = 4;

unsigned CountWorkers()
{
    return std::max(1u, std::min(kMaxWorkers, Utils::GetUsableCoreCount()));
}

// Edge collapses in the order of the error they add, measured by quadrics of the original faces
// (the mean squared distance to the planes of the faces a vertex stands for): each pass lists the
// collapses that stay within the tolerance, and makes the cheaper ones, at most one per vertex,
// so that every cost it read is still exact when it is made; a pass stops at one and a half
// times the median error, so that the cheap collapses a pass opens come before the dearer ones
// it listed. Every vertex stays where the original surface had one.
class Simplifier {
public:
    Simplifier(RenderableFace* faces, unsigned faceCount, RenderableVertex* vertices, unsigned vertexCount,
        VertexFaceTable& table, FaceBits& alive, Collapser& collapser)
        : m_faces(faces), m_faceCount(faceCount), m_vertices(vertices), m_vertexCount(vertexCount), m_table(table),
          m_alive(alive), m_collapser(collapser)
    {
    }

    void Run(double tolerance, Utils::Progress* progress)
    {
        if (m_faceCount == 0)
            return;
        m_workers = CountWorkers();
        m_aliveCount = m_faceCount;
        ReadPositions();
        m_noted = FaceBits(m_faceCount, false);
        m_stamps.assign(m_vertexCount, 0);
        // Two pairs of steps that share nothing they write.
        RunSide([&] { ClassifyVertices(); }, [&] { m_quadrics.assign(m_vertexCount, ErrorQuadric()); });
        RunSide([&] { AddPlanes(); }, [&] { MakeNormals(); });
        m_faceCounts.resize(m_vertexCount);
        for (std::uint32_t v = 0; v < m_vertexCount; ++v)
            m_faceCounts[v] = static_cast<std::uint16_t>(m_table.GetFan(v).GetCount());
        const double limit = tolerance * tolerance;
        std::vector<std::uint8_t> locked(m_vertexCount);
        for (int pass = 0; pass < kMaxSimplifyPasses; ++pass) {
            const float goal = FindGoal(limit);
            std::fill(locked.begin(), locked.end(), std::uint8_t(0));
            int removed = 0;
            // The collapses within the goal, in a few bands of error, cheapest first, each band in
            // the order the faces lie: within a band the order matters less than staying near in
            // memory. Their errors are those the goal's count noted in the faces: a face a collapse
            // of the pass changed changed only at a corner it locked, so every collapse still open
            // costs what it did when the pass began.
            const float scale = float(kBands) / goal;
            for (unsigned band = 0; band < kBands; ++band) {
                const auto open = [&](std::uint32_t a, std::uint32_t b) { return !locked[a] && !locked[b]; };
                ForEachNotedCollapse(m_noted, open, [&](float error, std::uint32_t drop, std::uint32_t keep) {
                    if (!(error <= goal))
                        return false;
                    const unsigned of = std::min(kBands - 1, static_cast<unsigned>(error * scale));
                    if (of != band)
                        return of > band;
                    // The quadrics were last read when the goal was counted: they come in while
                    // the fans are checked.
                    Prefetch(&m_quadrics[keep], sizeof(ErrorQuadric));
                    Prefetch(&m_quadrics[drop], sizeof(ErrorQuadric));
                    std::uint32_t thirds[2] = { 0, 0 };
                    const int wings = CanCollapse(keep, drop, thirds);
                    if (wings == 0)
                        return false;
                    m_quadrics[keep] += m_quadrics[drop];
                    m_faceCounts[keep] = static_cast<std::uint16_t>(m_faceCounts[keep] + m_faceCounts[drop] - 2 * wings);
                    for (int w = 0; w < wings; ++w)
                        --m_faceCounts[thirds[w]];
                    m_collapser.Collapse(keep, drop);
                    locked[keep] = locked[drop] = 1;
                    removed += wings;
                    return false;
                });
            }
            m_aliveCount -= static_cast<unsigned>(removed);
            if (pass < kMaxProgressPasses)
                StepProgress(progress);
            if (removed < kMinRemovedPerPass)
                break;
            if (!m_table.Build(m_faces, m_faceCount, m_vertexCount, m_alive.Words(), m_workers))
                break;
        }
    }

private:
    // first() and second(), on two cores where there are two.
    template <class First, class Second>
    void RunSide(const First& first, const Second& second) const
    {
        if (m_workers < 2) {
            first();
            second();
            return;
        }
        Utils::RunShares(2, [&](unsigned share) {
            if (share == 0)
                first();
            else
                second();
        });
    }

    struct Point3 {
        double x = 0.0, y = 0.0, z = 0.0;
    };

    static Point3 Normal(const Point3& a, const Point3& b, const Point3& c)
    {
        const Point3 u { b.x - a.x, b.y - a.y, b.z - a.z };
        const Point3 w { c.x - a.x, c.y - a.y, c.z - a.z };
        return { u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x };
    }

    Point3 Position(std::uint32_t v) const
    {
        const Math::Point& p = m_points[v];
        return { double(p.x) - m_origin.x, double(p.y) - m_origin.y, double(p.z) - m_origin.z };
    }

    // The positions are read again and again, most of all around a collapse: in an array of their
    // own they take a sixth of the cache lines the vertices' records would.
    void ReadPositions()
    {
        m_points.resize(m_vertexCount);
        Point3 low { 1e30, 1e30, 1e30 };
        Point3 high { -1e30, -1e30, -1e30 };
        for (unsigned v = 0; v < m_vertexCount; ++v) {
            const Math::Point& p = m_vertices[v].position;
            m_points[v] = p;
            low = { std::min(low.x, double(p.x)), std::min(low.y, double(p.y)), std::min(low.z, double(p.z)) };
            high = { std::max(high.x, double(p.x)), std::max(high.y, double(p.y)), std::max(high.z, double(p.z)) };
        }
        m_origin = { 0.5 * (low.x + high.x), 0.5 * (low.y + high.y), 0.5 * (low.z + high.z) };
    }

    // A fan that closes around its vertex has as many neighbours as faces, an open one one more;
    // anything else (a pinch, a face with a repeated corner) stays where it is.
    void ClassifyVertices()
    {
        m_kinds.assign(m_vertexCount, VertexKind::Fixed);
        // Each vertex's neighbours are counted once through a stamp per vertex.
        for (std::uint32_t v = 0; v < m_vertexCount; ++v) {
            const VertexFaceTable::Fan list = m_table.GetFan(v);
            ++m_stamp;
            bool repeated = false;
            unsigned neighbours = 0;
            for (unsigned i = 0; i < list.GetCount(); ++i) {
                const auto& c = m_faces[list[i]].indices;
                repeated |= c[0] == c[1] || c[1] == c[2] || c[2] == c[0];
                for (std::uint32_t corner : c) {
                    if (corner != v && m_stamps[corner] != m_stamp) {
                        m_stamps[corner] = m_stamp;
                        ++neighbours;
                    }
                }
            }
            if (repeated || list.GetCount() == 0)
                continue;
            if (neighbours == list.GetCount())
                m_kinds[v] = VertexKind::Interior;
            else if (neighbours == list.GetCount() + 1)
                m_kinds[v] = VertexKind::Border;
        }
    }

    // Whether exactly one alive face has both a and b.
    bool IsBorderEdge(std::uint32_t a, std::uint32_t b) const
    {
        const VertexFaceTable::Fan list = m_table.GetFan(a);
        int uses = 0;
        for (unsigned i = 0; i < list.GetCount(); ++i) {
            const std::uint32_t f = list[i];
            if (!m_alive.Test(f))
                continue;
            const auto& c = m_faces[f].indices;
            uses += (c[0] == b || c[1] == b || c[2] == b) ? 1 : 0;
        }
        return uses == 1;
    }

    // The planes of the faces and of the open borders in the quadrics, which must be zero.
    void AddPlanes()
    {
        for (std::uint32_t f = 0; f < m_faceCount; ++f) {
            const auto& c = m_faces[f].indices;
            const Point3 p[3] = { Position(c[0]), Position(c[1]), Position(c[2]) };
            const Point3 u { p[1].x - p[0].x, p[1].y - p[0].y, p[1].z - p[0].z };
            const Point3 w { p[2].x - p[0].x, p[2].y - p[0].y, p[2].z - p[0].z };
            Point3 n { u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x };
            const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
            if (!(length > 0.0))
                continue;
            n = { n.x / length, n.y / length, n.z / length };
            const double d = -(n.x * p[0].x + n.y * p[0].y + n.z * p[0].z);
            for (std::uint32_t corner : c)
                m_quadrics[corner].AddPlane(n.x, n.y, n.z, d, 0.5 * length, 0.5 * length);
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t a = c[k];
                const std::uint32_t b = c[(k + 1) % 3];
                if (m_kinds[a] == VertexKind::Interior || m_kinds[b] == VertexKind::Interior || !IsBorderEdge(a, b))
                    continue;
                // The plane through the border edge upright on the face.
                const Point3& pa = p[k];
                const Point3& pb = p[(k + 1) % 3];
                const Point3 e { pb.x - pa.x, pb.y - pa.y, pb.z - pa.z };
                Point3 m { e.y * n.z - e.z * n.y, e.z * n.x - e.x * n.z, e.x * n.y - e.y * n.x };
                const double mLength = std::sqrt(m.x * m.x + m.y * m.y + m.z * m.z);
                if (!(mLength > 0.0))
                    continue;
                m = { m.x / mLength, m.y / mLength, m.z / mLength };
                const double md = -(m.x * pa.x + m.y * pa.y + m.z * pa.z);
                const double weight = kBorderWeight * (e.x * e.x + e.y * e.y + e.z * e.z);
                m_quadrics[a].AddPlane(m.x, m.y, m.z, md, weight, 0.0);
                m_quadrics[b].AddPlane(m.x, m.y, m.z, md, weight, 0.0);
                m_quadrics[a].AddPlane(n.x, n.y, n.z, d, weight, 0.0);
                m_quadrics[b].AddPlane(n.x, n.y, n.z, d, weight, 0.0);
            }
        }
    }

    void MakeNormals()
    {
        // Each vertex's normal from its faces' in the order of its list, the faces' order: the
        // same sums a pass over the faces would add, without an array of them.
        m_normals.resize(m_vertexCount);
        for (std::uint32_t v = 0; v < m_vertexCount; ++v) {
            Point3 n;
            const VertexFaceTable::Fan list = m_table.GetFan(v);
            for (unsigned i = 0; i < list.GetCount(); ++i) {
                const auto& c = m_faces[list[i]].indices;
                const Point3 face = Normal(Position(c[0]), Position(c[1]), Position(c[2]));
                // As the planes: a face without an area (or a position) adds nothing.
                if (face.x * face.x + face.y * face.y + face.z * face.z > 0.0)
                    n = { n.x + face.x, n.y + face.y, n.z + face.z };
            }
            const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
            m_normals[v] = length > 0.0 ? ShortNormal(n.x / length, n.y / length, n.z / length) : ShortNormal();
        }
    }

    // Border vertices move only along their border; fixed ones never.
    bool CanDrop(std::uint32_t v, bool borderEdge) const
    {
        return m_kinds[v] == VertexKind::Interior || (m_kinds[v] == VertexKind::Border && borderEdge);
    }

    // Each edge of alive face f that it lists (an inside edge is listed by one of its two faces)
    // and that may collapse within the limit: visit(error, drop, keep, k) with the cheaper way along
    // it, the edge from corner k of the face.
    template <class Visit>
    void ForEachCollapse(double limit, std::uint32_t f, const Visit& visit) const
    {
        const auto& c = m_faces[f].indices;
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t a = c[k];
            const std::uint32_t b = c[(k + 1) % 3];
            bool borderEdge = false;
            if (m_kinds[a] != VertexKind::Interior && m_kinds[b] != VertexKind::Interior) {
                // Two border vertices joined across the inside would pinch the surface.
                borderEdge = IsBorderEdge(a, b);
                if (!borderEdge)
                    continue;
            } else if (a > b) {
                continue; // the face on the other side lists it
            }
            const Point3 pa = Position(a);
            const Point3 pb = Position(b);
            float error = std::numeric_limits<float>::max();
            std::uint32_t drop = 0, keep = 0;
            auto consider = [&](double e, std::uint32_t d, std::uint32_t k) {
                if (e < error)
                    error = static_cast<float>(e), drop = d, keep = k;
            };
            if (CanDrop(a, borderEdge))
                consider(m_quadrics[a].MeanSquare(pb.x, pb.y, pb.z), a, b);
            if (CanDrop(b, borderEdge))
                consider(m_quadrics[b].MeanSquare(pa.x, pa.y, pa.z), b, a);
            if (error <= limit)
                visit(error, drop, keep, k);
        }
    }

    // Where a face notes the collapse along each of its edges while the faces are simplified: the
    // normal, which the end makes again, one float an edge: the error, negative when the edge's
    // second end is the one dropped; NaN where the edge has none.
    static float* Noted(RenderableFace& face) { return &face.normal.x; }
    static void NoteNone(RenderableFace& face)
    {
        face.normal = Math::Vector(std::numeric_limits<float>::quiet_NaN(),
            std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN());
    }

    // The collapses ForEachCollapse found when the goal was counted, in the same order, whose ends
    // open(a, b) takes: within a pass those are the ones it would find again. Only the alive faces
    // among those set in faces are read; visit(error, drop, keep) tells whether the face is to stay
    // set (a collapse of a later band).
    template <class Open, class Visit>
    void ForEachNotedCollapse(FaceBits& faces, const Open& open, const Visit& visit) const
    {
        std::vector<std::uint32_t>& words = faces.MutableWords();
        const std::vector<std::uint32_t>& alive = m_alive.Words();
        for (std::size_t w = 0; w < words.size(); ++w) {
            std::uint32_t left = 0;
            for (std::uint32_t bits = words[w] & alive[w]; bits != 0; bits &= bits - 1) {
                const int bit = __builtin_ctz(bits);
                const auto f = static_cast<std::uint32_t>(w * 32 + static_cast<std::size_t>(bit));
                const auto& c = m_faces[f].indices;
                const float* noted = Noted(m_faces[f]);
                bool later = false;
                for (int k = 0; k < 3; ++k) {
                    const float error = noted[k];
                    if (std::isnan(error))
                        continue;
                    const std::uint32_t a = c[k];
                    const std::uint32_t b = c[(k + 1) % 3];
                    if (!open(a, b))
                        continue;
                    later |= std::signbit(error) ? visit(-error, b, a) : visit(error, a, b);
                }
                if (later)
                    left |= 1u << bit;
            }
            words[w] = left;
        }
    }

    // The pass's error goal: one and a half times the error of the collapse at the quantile, read
    // from a histogram of the top 16 bits of the (never negative) floats. Each collapse is noted in
    // its face for the pass's bands.
    float FindGoal(double limit)
    {
        // The faces in as many runs of whole words of bits as there are workers: each run notes
        // its own faces and counts in its own histogram, so the goal is the same on any number.
        const std::vector<std::uint32_t>& alive = m_alive.Words();
        std::vector<std::uint32_t>& noted = m_noted.MutableWords();
        const unsigned workers = m_aliveCount >= kThreadedFaces ? m_workers : 1u;
        m_counts.resize(std::max<std::size_t>(m_counts.size(), workers));
        std::vector<std::size_t> totals(workers, 0);
        Utils::RunShares(workers, [&](unsigned share) {
            std::vector<std::uint32_t>& counts = m_counts[share];
            counts.assign(kBuckets, 0);
            std::size_t found = 0;
            const std::size_t first = alive.size() * share / workers;
            const std::size_t end = alive.size() * (share + 1) / workers;
            for (std::size_t w = first; w < end; ++w) {
                std::uint32_t set = 0;
                for (std::uint32_t bits = alive[w]; bits != 0; bits &= bits - 1) {
                    const int bit = __builtin_ctz(bits);
                    const auto f = static_cast<std::uint32_t>(w * 32 + static_cast<std::size_t>(bit));
                    // The corners' quadrics of a face a few ahead (in use or not): the faces
                    // come in order, the vertices they name do not.
                    if (f + kLookAhead < m_faceCount) {
                        for (std::uint32_t corner : m_faces[f + kLookAhead].indices)
                            Prefetch(&m_quadrics[corner], sizeof(ErrorQuadric));
                    }
                    RenderableFace& face = m_faces[f];
                    NoteNone(face);
                    ForEachCollapse(limit, f, [&](float error, std::uint32_t drop, std::uint32_t, int k) {
                        ++counts[Bits(error) >> 16];
                        ++found;
                        Noted(face)[k] = drop == face.indices[k] ? error : -error;
                        set |= 1u << bit;
                    });
                }
                noted[w] = set;
            }
            totals[share] = found;
        });
        std::vector<std::uint32_t>& counts = m_counts[0];
        std::size_t total = totals[0];
        for (unsigned share = 1; share < workers; ++share) {
            total += totals[share];
            for (unsigned bucket = 0; bucket < kBuckets; ++bucket)
                counts[bucket] += m_counts[share][bucket];
        }
        if (total == 0)
            return 0.0f;
        const auto rank = static_cast<std::size_t>(double(total) * kGoalQuantile);
        std::size_t seen = 0;
        unsigned bucket = 0;
        while (bucket + 1 < kBuckets && seen + counts[bucket] <= rank)
            seen += counts[bucket++];
        const std::uint32_t top = (bucket + 1) << 16;
        float upper;
        std::memcpy(&upper, &top, sizeof upper);
        return std::max(kGoalFactor * upper, 1e-12f);
    }

    static std::uint32_t Bits(float error)
    {
        std::uint32_t bits;
        std::memcpy(&bits, &error, sizeof bits);
        return bits;
    }

    // The faces the collapse removes (one on a border, two inside), or 0 when it would change the
    // surface's shape of pieces or fold a face.
    int CanCollapse(std::uint32_t keep, std::uint32_t drop, std::uint32_t (&thirds)[2])
    {
        const VertexFaceTable::Fan keepList = m_table.GetFan(keep);
        const VertexFaceTable::Fan dropList = m_table.GetFan(drop);
        // The two fans' faces, asked for at once rather than each as its turn comes.
        for (unsigned i = 0; i < keepList.GetCount(); ++i)
            Prefetch(&m_faces[keepList[i]], sizeof(RenderableFace));
        for (unsigned i = 0; i < dropList.GetCount(); ++i)
            Prefetch(&m_faces[dropList[i]], sizeof(RenderableFace));
        unsigned keepFaces = 0;
        unsigned dropFaces = 0;
        int wings = 0;
        // Keep's neighbours get the stamp, drop's shared ones the next: each counted once.
        m_stamp += 2;
        const std::uint32_t mark = m_stamp;
        unsigned shared = 0;
        for (unsigned i = 0; i < keepList.GetCount(); ++i) {
            const std::uint32_t f = keepList[i];
            if (!m_alive.Test(f))
                continue;
            if (++keepFaces > kMaxFan)
                return 0;
            const auto& c = m_faces[f].indices;
            const bool wing = c[0] == drop || c[1] == drop || c[2] == drop;
            for (std::uint32_t corner : c) {
                if (corner == keep || corner == drop)
                    continue;
                m_stamps[corner] = mark;
                if (wing) {
                    if (wings == 2)
                        return 0;
                    thirds[wings++] = corner;
                }
            }
        }
        for (unsigned i = 0; i < dropList.GetCount(); ++i) {
            const std::uint32_t f = dropList[i];
            if (!m_alive.Test(f))
                continue;
            if (++dropFaces > kMaxFan)
                return 0;
            for (std::uint32_t corner : m_faces[f].indices) {
                // What KeepsFaces reads of the fan, coming in while the rest is checked.
                __builtin_prefetch(&m_points[corner]);
                __builtin_prefetch(&m_normals[corner]);
                if (m_stamps[corner] == mark && corner != keep && corner != drop) {
                    m_stamps[corner] = mark + 1;
                    ++shared;
                }
            }
        }
        if (wings == 0)
            return 0;
        // The two fans may share only the corners of the faces that go: any other shared
        // neighbour would be joined to the kept vertex twice.
        if (shared != static_cast<unsigned>(wings))
            return 0;
        // A closed fan needs three faces. A fan on a border keeps two: one face with two border
        // edges stands across the border's line, upright where the surface is not.
        const unsigned left = keepFaces + dropFaces - 2 * static_cast<unsigned>(wings);
        if (m_kinds[keep] == VertexKind::Interior ? left < 3 : (left < 2 && keepFaces >= 2))
            return 0;
        for (int w = 0; w < wings; ++w) {
            if (m_faceCounts[thirds[w]] <= (m_kinds[thirds[w]] == VertexKind::Interior ? 3u : 2u))
                return 0;
        }
        if (!KeepsFaces(dropList, keep, drop, Position(keep)))
            return 0;
        return wings;
    }

    // No face of v's fan but the wings folds or turns too far with v at target.
    bool KeepsFaces(const VertexFaceTable::Fan& list, std::uint32_t other, std::uint32_t v, const Point3& target) const
    {
        for (unsigned i = 0; i < list.GetCount(); ++i) {
            const std::uint32_t f = list[i];
            if (!m_alive.Test(f))
                continue;
            const auto& c = m_faces[f].indices;
            if (c[0] == other || c[1] == other || c[2] == other)
                continue;
            Point3 p[3];
            int moved = 0;
            for (int k = 0; k < 3; ++k) {
                p[k] = Position(c[k]);
                moved = c[k] == v ? k : moved;
            }
            const Point3 before = Normal(p[0], p[1], p[2]);
            p[moved] = target;
            const Point3 after = Normal(p[0], p[1], p[2]);
            const double turn = before.x * after.x + before.y * after.y + before.z * after.z;
            const double lengths = (before.x * before.x + before.y * before.y + before.z * before.z)
                * (after.x * after.x + after.y * after.y + after.z * after.z);
            if (!(turn > 0.0 && turn * turn > double(kMinTurnCosine) * double(kMinTurnCosine) * lengths))
                return false;
            // Against the original surface too: turns that each stay within the limit must not
            // add up to a face standing across it.
            const double length = std::sqrt(after.x * after.x + after.y * after.y + after.z * after.z);
            for (std::uint32_t corner : c) {
                const ShortNormal& n = m_normals[corner];
                if (!(after.x * n.x + after.y * n.y + after.z * n.z > double(kMinSurfaceCosine) * ShortNormal::kUnit * length))
                    return false;
            }
        }
        return true;
    }

    RenderableFace* m_faces;
    unsigned m_faceCount;
    RenderableVertex* m_vertices;
    unsigned m_vertexCount;
    VertexFaceTable& m_table;
    FaceBits& m_alive;
    // The faces with a collapse noted for the pass's bands still to come.
    FaceBits m_noted { 0, false };
    Collapser& m_collapser;
    Point3 m_origin;
    std::vector<Math::Point> m_points;
    std::vector<VertexKind> m_kinds;
    std::vector<ErrorQuadric> m_quadrics;
    // The original surface's normal at each vertex, by area; zero where it has none.
    std::vector<ShortNormal> m_normals;
    std::vector<std::uint32_t> m_stamps;
    // Alive faces around each vertex: a list holds at most 65535, a collapse joins fans of at most kMaxFan.
    std::vector<std::uint16_t> m_faceCounts;
    std::uint32_t m_stamp = 0;
    unsigned m_workers = 1;
    // Faces not yet removed.
    unsigned m_aliveCount = 0;
    // A histogram of errors for each worker counting the goal.
    std::vector<std::vector<std::uint32_t>> m_counts;
};

} // namespace

// The distance to the original surface is the one limit: a limit of a few degrees on how far a
// collapse may turn a face stopped collapses on gently curved scans that stayed well within it,
// and left more faces where the surface was not any more curved.
void GeometryObject::OptimizeTriangles(float minEdgeLength, [[maybe_unused]] float maxAngle, Utils::Progress* progress)
{
    const unsigned vertexCount = GetVertexCount();
    const unsigned faceCount = GetFaceCount();
    RenderableVertex* vertices = GetVertices();
    RenderableFace* faces = GetFaces();

    m_optimizeTolerance = minEdgeLength * 0.1f;

    FaceBits alive(faceCount, true);
    VertexFaceTable table;
    if (!table.Build(faces, faceCount, vertexCount, alive.Words(), CountWorkers()))
        return;

    {
        // Its arrays, and the table, go before the compaction's come.
        Collapser collapser { faces, table, alive };
        Simplifier simplifier(faces, faceCount, vertices, vertexCount, table, alive, collapser);
        simplifier.Run(static_cast<double>(m_optimizeTolerance), progress);
    }
    table = VertexFaceTable();

    unsigned keptFaces = 0;
    for (std::uint32_t f = 0; f < faceCount; ++f)
        keptFaces += alive.Test(f) ? 1u : 0u;
    std::unique_ptr<RenderableFace[]> newFaces(new (std::nothrow) RenderableFace[keptFaces ? keptFaces : 1]);
    if (!newFaces) {
        Utils::Log("GeometryObject::OptimizeTriangles Memory error");
        CalculateNormals(); // the faces' normals held the collapses' errors
        return;
    }
    unsigned next = 0;
    for (std::uint32_t f = 0; f < faceCount; ++f) {
        if (alive.Test(f))
            newFaces[next++] = faces[f];
    }
    Utils::Log("Faces before %d and after %d", static_cast<int>(faceCount), static_cast<int>(keptFaces));
    StepProgress(progress);

    // Vertices no kept face uses go; the others keep their order.
    constexpr std::uint32_t kUnused = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> numbering(vertexCount, kUnused);
    for (unsigned f = 0; f < keptFaces; ++f) {
        for (std::uint32_t c : newFaces[f].indices)
            numbering[c] = 0;
    }
    unsigned keptVertices = 0;
    for (unsigned v = 0; v < vertexCount; ++v) {
        if (numbering[v] == 0)
            numbering[v] = keptVertices++;
    }
    Utils::Log("Vertices before %d and after %d", static_cast<int>(vertexCount), static_cast<int>(keptVertices));
    std::unique_ptr<RenderableVertex[]> newVertices(
        new (std::nothrow) RenderableVertex[keptVertices ? keptVertices : 1]);
    if (!newVertices) {
        // The faces are not replaced either, so arrays and indices stay consistent.
        Utils::Log("GeometryObject::OptimizeTriangles Memory error");
        CalculateNormals(); // the faces' normals held the collapses' errors
        return;
    }
    for (unsigned v = 0; v < vertexCount; ++v) {
        if (numbering[v] != kUnused)
            newVertices[numbering[v]] = vertices[v];
    }
    // A simulated gum's pulls stay with their vertices, as the records do.
    std::vector<Math::Vector> newOffsets;
    if (const Math::Vector* offsets = GetSoftTissueOffsets()) {
        newOffsets.resize(keptVertices);
        for (unsigned v = 0; v < vertexCount; ++v) {
            if (numbering[v] != kUnused)
                newOffsets[numbering[v]] = offsets[v];
        }
    }
    for (unsigned f = 0; f < keptFaces; ++f) {
        for (std::uint32_t& c : newFaces[f].indices)
            c = numbering[c];
    }

    if (!CreateFaces(keptFaces) || !CreateVertices(keptVertices)) {
        Utils::Log("GeometryObject::OptimizeTriangles Memory error");
        CalculateNormals(); // the faces' normals held the collapses' errors
        return;
    }
    std::copy(newFaces.get(), newFaces.get() + keptFaces, GetFaces());
    std::copy(newVertices.get(), newVertices.get() + keptVertices, GetVertices());
    if (!newOffsets.empty())
        if (Math::Vector* offsets = MakeSoftTissueOffsets())
            std::copy(newOffsets.begin(), newOffsets.end(), offsets);

    CalculateNormals();
    CheckMeshEdges(false);
    StepProgress(progress);
}

} // namespace Zelk::Geometry
