#include "zelk/geometry/importers/STLImporter.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/VertexWelds.h"
#include "zelk/geometry/importers/ImportFile.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/math/LittleEndian.h"
#include "zelk/math/NormalizeInPlace.h"
#include "zelk/meshlib/StlFile.h"
#include "zelk/utils/LargeBlock.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/ProcessUtils.h"
#include "zelk/utils/Progress.h"
#include "zelk/utils/ProgressValueGuard.h"

#include <QString>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace Zelk::Geometry::Importers {

namespace {

constexpr std::size_t kHeaderSize = 84;
constexpr std::size_t kRecordSize = 50;
// Faces a second core finishes at a time behind the finds.
constexpr std::uint64_t kSumBlock = 4096;

float LoadFloat(const char* data)
{
    const std::uint32_t bits = Math::LoadLittleEndian32(data);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Finds the vertex of a position among those seen so far: one open-addressed table over the exact
// bit patterns, each slot holding the position's bits beside its vertex number, so a find reads one
// slot and no other array. A closed mesh has about a sixth as many vertices as corners, so the table
// starts with half as many slots as corners, a third full then, and doubles, kept at most half
// full, when a mesh of loose triangles needs more; a table half full makes the finds of a large
// mesh a quarter slower, one twice as large costs its memory. The table is a large block on large
// pages: a slot reads as empty while it is zero, so the fresh pages need no filling, and its random
// reads do not miss the address cache. The positions go into a block with room for one vertex a
// corner: only the pages of the vertices found are ever touched, and those large pages too, as a
// few thousand faults of small ones cost more than the slack of the last large one.
class CornerWelder {
public:
    // A corner's key and hash, made once for the prefetch and the find that follows it.
    struct Corner {
        std::uint32_t key[3];
        std::uint64_t hash;
    };

    // Room for the positions of this many corners, and a table sized for the corners expected.
    bool Reserve(std::size_t corners, std::size_t expectedCorners)
    {
        m_positions.reset(static_cast<Math::Point*>(Utils::AllocateLargeBlock(sizeof(Math::Point) * corners)));
        if (!m_positions)
            return false;
        m_capacity = corners;
        return MakeTable(std::max<std::size_t>(1024, expectedCorners / 2 + 1));
    }

    // -0 and +0 are the same position: the vertex gets +0. Taken on the bits, which leaves no
    // branch on a compare of floats.
    static std::uint32_t GetVertexBits(float value)
    {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        return bits == 0x80000000u ? 0u : bits;
    }

    static void MakeCorner(const Math::Point& p, Corner& corner)
    {
        corner.key[0] = GetVertexBits(p.x);
        corner.key[1] = GetVertexBits(p.y);
        corner.key[2] = GetVertexBits(p.z);
        corner.hash = HashOf(corner.key);
    }
    // The position of the corner's vertex.
    static Math::Point GetPosition(const Corner& corner)
    {
        float x, y, z;
        std::memcpy(&x, &corner.key[0], sizeof x);
        std::memcpy(&y, &corner.key[1], sizeof y);
        std::memcpy(&z, &corner.key[2], sizeof z);
        return Math::Point(x, y, z);
    }

    // The table's slot of a corner asked for soon is fetched into the cache: a random read of a
    // large array, which is most of the time of a Find that waits for it.
    void Prefetch(const Corner& corner) const { __builtin_prefetch(&m_table[SlotOf(corner.hash)]); }

    // The vertex number of the corner's position, a new one when it was not seen yet.
    std::uint32_t Find(const Corner& corner)
    {
        if (m_failed)
            return 0;
        for (std::size_t slot = SlotOf(corner.hash);; slot = Next(slot)) {
            Slot& entry = m_table[slot];
            if (entry.vertexPlusOne == 0) {
                const auto added = static_cast<std::uint32_t>(m_count);
                if (m_count == m_capacity) {
                    m_failed = true;
                    return 0;
                }
                std::memcpy(entry.key, corner.key, sizeof corner.key);
                entry.vertexPlusOne = added + 1;
                std::memcpy(&m_positions[m_count], corner.key, sizeof corner.key);
                ++m_count;
                // Without the memory to grow, the table fills up; the last free slot is never taken.
                if (2 * (std::size_t(added) + 1) > m_slots && !Grow() && std::size_t(added) + 2 >= m_slots)
                    m_failed = true;
                return added;
            }
            if (entry.key[0] == corner.key[0] && entry.key[1] == corner.key[1] && entry.key[2] == corner.key[2])
                return entry.vertexPlusOne - 1;
        }
    }

    // True when the table ran out of room and memory: the numbers Find gave are not to be used.
    bool IsFailed() const { return m_failed; }
    std::size_t GetVertexCount() const { return m_count; }
    // The vertices' positions, the corners' bits.
    const Math::Point* GetPositions() const { return m_positions.get(); }
    void ReleaseTable()
    {
        m_table.reset();
        m_slots = 0;
    }
    // The positions of vertices before this one are read no more.
    void ReleasePositionsBefore(std::size_t vertex)
    {
        Utils::ReleaseLargeBlockPages(m_positions.get(), 0, sizeof(Math::Point) * vertex);
    }

private:
    struct Slot {
        std::uint32_t key[3];
        std::uint32_t vertexPlusOne; // 0: empty
    };

    bool MakeTable(std::size_t slotCount)
    {
        auto* table = static_cast<Slot*>(Utils::AllocateLargeBlock(slotCount * sizeof(Slot)));
        if (!table)
            return false;
        // A block from the heap (under the address sanitizer, or a small one) is not zero.
        if (!Utils::MapsLargeBlocks() || slotCount * sizeof(Slot) < (std::size_t(2) << 20))
            std::memset(static_cast<void*>(table), 0, slotCount * sizeof(Slot));
        m_table.reset(table);
        m_slots = slotCount;
        return true;
    }

    // Twice the slots, every vertex placed again; where the memory is not there the table stays
    // as it is, fuller and slower but whole.
    bool Grow()
    {
        Utils::LargeArray<Slot> old = std::move(m_table);
        const std::size_t oldSlots = m_slots;
        if (!MakeTable(2 * oldSlots)) {
            m_table = std::move(old);
            m_slots = oldSlots;
            return false;
        }
        for (std::size_t i = 0; i < oldSlots; ++i) {
            const Slot& entry = old[i];
            if (entry.vertexPlusOne == 0)
                continue;
            std::size_t slot = SlotOf(HashOf(entry.key));
            while (m_table[slot].vertexPlusOne != 0)
                slot = Next(slot);
            m_table[slot] = entry;
        }
        return true;
    }

    static std::uint64_t HashOf(const std::uint32_t key[3])
    {
        std::uint64_t h = key[0] * 0x9E3779B97F4A7C15ull;
        h ^= (h >> 29) + key[1] * 0xC2B2AE3D27D4EB4Full;
        h ^= (h >> 31) + key[2] * 0x165667B19E3779F9ull;
        return h ^ (h >> 32);
    }
    // The hash scaled to the table's size, which need not be a power of two.
    std::size_t SlotOf(std::uint64_t hash) const
    {
        return static_cast<std::size_t>((static_cast<unsigned __int128>(hash) * m_slots) >> 64);
    }
    std::size_t Next(std::size_t slot) const { return slot + 1 == m_slots ? 0 : slot + 1; }

    Utils::LargeArray<Slot> m_table;
    std::size_t m_slots = 0;
    Utils::LargeArray<Math::Point> m_positions;
    std::size_t m_count = 0;
    std::size_t m_capacity = 0; // vertices the positions have room for
    bool m_failed = false;
};

// The vertex normals of the faces read, summed as RenderableNormals sums them: in face order, the
// face's normal before it is made unit length, into one sum per vertex. The sums are an array of
// their own, 12 bytes a vertex against the 80 of a vertex record, so that their random reads mostly
// hit the cache. A face arrives with that normal in its record and leaves with it unit length.
class StlNormalSums {
public:
    bool Reserve(std::size_t vertices)
    {
        const std::size_t bytes = vertices * sizeof(Math::Vector);
        m_sums.reset(static_cast<Math::Vector*>(Utils::AllocateLargeBlock(bytes)));
        if (!m_sums)
            return false;
        // Fresh mapped pages read as zero; a block from the heap does not.
        if (!Utils::MapsLargeBlocks() || bytes < (std::size_t(2) << 20))
            std::memset(static_cast<void*>(m_sums.get()), 0, bytes);
        return true;
    }

    void AddFaces(RenderableFace* faces, std::size_t from, std::size_t to)
    {
        Math::Vector* sums = m_sums.get();
        // The sums of a face this many ahead are fetched now: in a file whose facets come in no
        // order each is a random read.
        constexpr std::size_t kAhead = 8;
        for (std::size_t f = from; f < to; ++f) {
            if (f + kAhead < to)
                for (const std::uint32_t vertex : faces[f + kAhead].indices)
                    __builtin_prefetch(&sums[vertex], 1);
            RenderableFace& face = faces[f];
            Math::Vector& normal = face.normal;
            if (face.flags & RenderableFace::Smooth) {
                sums[face.indices[0]] += normal;
                sums[face.indices[1]] += normal;
                sums[face.indices[2]] += normal;
            }
            Math::NormalizeInPlace(normal.x, normal.y, normal.z);
        }
    }

    // The unit normal of a vertex whose faces are all added.
    Math::Vector GetNormal(std::size_t vertex) const
    {
        Math::Vector normal = m_sums[vertex];
        Math::NormalizeInPlace(normal.x, normal.y, normal.z);
        return normal;
    }
    // The sums before this vertex are read no more.
    void ReleaseBefore(std::size_t vertex)
    {
        Utils::ReleaseLargeBlockPages(m_sums.get(), 0, sizeof(Math::Vector) * vertex);
    }

private:
    Utils::LargeArray<Math::Vector> m_sums;
};

// The scene's weld merges vertices within a tolerance of each other: searched here, on the 12-byte
// positions rather than the 80-byte records, so that the scene need not search when there is
// nothing to merge. Only the vertices that may meet another are searched. With a second core they
// are copied out with their positions and, when they are few, searched beside the making of the
// records, which lets the positions go; otherwise the search runs before it.
class NearTwinSearch {
public:
    void Start(const Math::Point* positions, std::size_t count)
    {
        // With one core there is nothing to search beside: no copies.
        if (Utils::GetUsableCoreCount() < 2) {
            try {
                m_nothing = VertexWelds(positions, static_cast<unsigned>(count), true).IsEmpty();
                m_searched = true;
            } catch (const std::bad_alloc&) {
            }
            return;
        }
        try {
            for (std::size_t v = 0; v < count; ++v) {
                if (VertexWelds::MayMeetAnother(positions[v])) {
                    m_vertices.push_back(static_cast<unsigned>(v));
                    m_positions.push_back(positions[v]);
                }
            }
        } catch (const std::bad_alloc&) {
            Release();
            return; // not searched: the scene searches
        }
        // Beside the records, the copies and the search's table are held with them: only for few.
        if (m_vertices.size() >= kLeastBeside && 8 * m_vertices.size() <= count) {
            try {
                m_beside = std::thread([this]() { Search(); });
                return;
            } catch (const std::system_error&) {
            }
        }
        Search();
    }

    // The search is over, and its memory given back.
    void Wait()
    {
        if (m_beside.joinable())
            m_beside.join();
    }
    // True when the search found nothing the scene's weld would merge.
    bool FindsNothing()
    {
        Wait();
        return m_searched && m_nothing;
    }

    ~NearTwinSearch()
    {
        if (m_beside.joinable())
            m_beside.join();
    }

private:
    // Below this many the search is over before a thread would start.
    static constexpr std::size_t kLeastBeside = 16384;

    void Search()
    {
        try {
            m_nothing = VertexWelds(m_vertices.data(), m_positions.data(), m_vertices.size()).IsEmpty();
            m_searched = true;
        } catch (const std::bad_alloc&) {
        }
        Release();
    }
    void Release()
    {
        std::vector<unsigned>().swap(m_vertices);
        std::vector<Math::Point>().swap(m_positions);
    }

    std::vector<unsigned> m_vertices;
    std::vector<Math::Point> m_positions;
    std::thread m_beside;
    bool m_searched = false;
    bool m_nothing = false;
};

// The fewest bytes an ASCII facet takes: 21 words, 65 letters and digits at the least, and a blank
// after each.
constexpr std::size_t kLeastTextFacetBytes = 85;

// The facets a text of this size holds, from the bytes its first facets take: what the welder's
// table is sized for. A few too many cost little; too few make the table grow.
std::uint64_t EstimateTextFacets(const char* data, std::size_t size)
{
    MeshLib::AsciiStlReader reader(data, size);
    constexpr std::uint64_t kSample = 4096;
    std::uint64_t count = 0;
    float normal[3];
    float corners[9];
    while (count < kSample && reader.Next(normal, corners))
        ++count;
    if (count < kSample || reader.GetOffset() == 0)
        return std::max<std::uint64_t>(count, 1);
    const double bytesPerFacet = double(reader.GetOffset()) / double(count);
    return static_cast<std::uint64_t>(1.05 * double(size) / bytesPerFacet) + 16;
}

} // namespace

std::vector<GeometryObject*> STLImporter::Import()
{
    auto* object = new (std::nothrow) GeometryObject(GetGeometry(), false);
    if (!object) {
        Utils::Log("Geometry::LoadSTLFile Memory error");
        return {};
    }
    if (!ReadInto(*object, false)) {
        delete object;
        return {};
    }
    return { object };
}

bool STLImporter::ImportInto(GeometryObject* target)
{
    if (!target) {
        Utils::Log("Geometry::LoadSTLFile Memory error");
        return false;
    }
    if (!ReadInto(*target, true))
        return false;
    target->RebuildMesh();
    return true;
}

bool STLImporter::ReadInto(GeometryObject& object, bool allSmooth)
{
    bool textRefused = false;
    if (ReadFrom(object, allSmooth, true, textRefused))
        return true;
    // Text that does not read as STL to its end may still be a binary file; the reader's full parse
    // tells, or gives the reason.
    return textRefused && ReadFrom(object, allSmooth, false, textRefused);
}

bool STLImporter::ReadFrom(GeometryObject& object, bool allSmooth, bool streamText, bool& textRefused)
{
    textRefused = false;
    m_nothingToWeld = false;
    // Resources are read straight through the Qt file layer: no temporary copy.
    ImportFile file(QString::fromStdWString(GetPath()));
    const bool opened = file.Open();
    ByteProgress progress(GetProgress(), opened ? file.GetSize() : 0);
    // Every way out leaves the bar full.
    Utils::ProgressValueGuard guard(GetProgress(), progress.GetFinal());
    if (!opened) {
        Utils::Log("Geometry::LoadSTLFile cannot open '%ls'", GetPath().c_str());
        return false;
    }
    const char* data = file.GetData();
    const std::size_t size = file.GetSize();

    // Binary records are read in place and text facet by facet as the finds need them; anything
    // else goes through the reader's full parse.
    const std::uint64_t binaryFacets = MeshLib::GetCertainBinaryStlFacetCount(data, size);
    const bool text = streamText && binaryFacets == 0 && MeshLib::StartsAsTextStl(data, size);
    MeshLib::StlData parsed;
    std::string reason;
    if (binaryFacets == 0 && !text && !MeshLib::ParseStl(data, size, parsed, &reason)) {
        Utils::Log("Geometry::LoadSTLFile Not valid STL file");
        Utils::Log("Geometry::LoadSTLFile '%ls': %s", GetPath().c_str(), reason.c_str());
        return false;
    }
    // A text's facets are counted only at its end: the arrays are reserved for the most it can hold,
    // which costs address space, not memory, as only the pages filled are ever touched.
    constexpr std::uint64_t kMostFacets = (std::numeric_limits<std::uint32_t>::max() - 2) / 3;
    std::uint64_t facets = binaryFacets ? binaryFacets
        : text                          ? std::min<std::uint64_t>(size / kLeastTextFacetBytes + 1, kMostFacets)
                                        : parsed.GetFacetCount();
    const std::uint64_t expectedFacets = text ? std::min(facets, EstimateTextFacets(data, size)) : facets;
    if (facets == 0 || 3 * facets > std::numeric_limits<std::uint32_t>::max() - 1) {
        Utils::Log("Geometry::LoadSTLFile Not valid STL file");
        return false;
    }
    // The same word as the mesh library's reader: the file was cut or padded by what wrote it.
    const std::size_t trailing =
        binaryFacets ? static_cast<std::size_t>(size - kHeaderSize - kRecordSize * binaryFacets) : parsed.trailingBytes;
    if (trailing > 0)
        Utils::Log("Geometry::LoadSTLFile '%ls' bytes after the last facet ignored: %zu", GetPath().c_str(), trailing);

    const ImportOptions& options = GetOptions();
    CornerWelder welder;
    if (!welder.Reserve(3 * facets, 3 * expectedFacets)) {
        Utils::Log("Geometry::LoadSTLFile Memory error");
        return false;
    }
    const std::uint64_t bytesPerFacet = binaryFacets ? kRecordSize : size / facets;
    // The text's facets from the one keyed last back to the one being finished.
    constexpr std::uint64_t kTextRing = 32;
    struct TextFacet {
        float normal[3];
        float corners[9];
    };
    TextFacet textFacets[kTextRing];
    MeshLib::AsciiStlReader textReader(data, size);
    std::uint64_t textEnd = facets; // the first facet the text does not hold, once known
    // Files keep the other handedness: x is mirrored before scale and offset. The options are
    // copied, so that no store of a facet's corners makes them be read again.
    const auto place = [scale = options.scale, offset = options.offset](float x, float y, float z) {
        return Math::Point(-x * scale + offset.x, y * scale + offset.y, z * scale + offset.z);
    };
    const auto readFacet = [&](std::uint64_t i, float normal[3], Math::Point p[3]) {
        if (binaryFacets && !text) {
            const char* record = data + kHeaderSize + i * kRecordSize;
            for (int k = 0; k < 3; ++k)
                normal[k] = LoadFloat(record + 4 * k);
            for (int c = 0; c < 3; ++c) {
                const char* corner = record + 12 + 12 * c;
                p[c] = place(LoadFloat(corner), LoadFloat(corner + 4), LoadFloat(corner + 8));
            }
            return;
        }
        const float* corners = text ? textFacets[i % kTextRing].corners : &parsed.corners[9 * i];
        std::memcpy(normal, text ? textFacets[i % kTextRing].normal : &parsed.normals[3 * i], 3 * sizeof(float));
        for (int c = 0; c < 3; ++c)
            p[c] = place(corners[3 * c], corners[3 * c + 1], corners[3 * c + 2]);
    };
    // The corners of a facet this many ahead are keyed and their slots fetched now; the finds
    // themselves run in file order, on the keys kept in a ring until then.
    constexpr std::uint64_t kAhead = 16;
    static_assert(2 * kAhead <= kTextRing, "a text facet lives from its keying to its finish");
    constexpr std::uint64_t kReleaseFacets = std::uint64_t(1) << 17; // 6.5 MB of records
    // A facet as read, with its corners' keys.
    struct AheadFacet {
        CornerWelder::Corner corners[3];
        float normal[3];
        Math::Point p[3];
    };
    AheadFacet ahead[kAhead];
    const auto prepare = [&](std::uint64_t i) {
        if (i >= textEnd)
            return;
        if (text) {
            // Called for each facet in turn, kAhead before its find.
            TextFacet& facet = textFacets[i % kTextRing];
            if (!textReader.Next(facet.normal, facet.corners)) {
                textEnd = i;
                return;
            }
        }
        // Made in registers, then stored in the ring at once.
        AheadFacet made;
        readFacet(i, made.normal, made.p);
        for (int c = 0; c < 3; ++c) {
            CornerWelder::MakeCorner(made.p[c], made.corners[c]);
            welder.Prefetch(made.corners[c]);
        }
        ahead[i % kAhead] = made;
    };
    for (std::uint64_t i = 0; i < kAhead; ++i)
        prepare(i);
    // With made normals a face leaves the read with its corners' normal (p2 - p1) x (p0 - p1), from
    // the bits its vertices get, which the sums then take and make unit length.
    const bool makeNormals = options.makeNormals;
    StlNormalSums sums;
    if (makeNormals && !sums.Reserve(3 * facets)) {
        Utils::Log("Geometry::LoadSTLFile Memory error");
        return false;
    }
    // The part of a face made from its facet alone: its flags, and its normal, made or the file's.
    const auto finishFacet = [&](const float normal[3], const Math::Point p[3], const CornerWelder::Corner corners[3],
                                 RenderableFace& face) {
        const Math::Vector e1(p[1].x - p[0].x, p[1].y - p[0].y, p[1].z - p[0].z);
        const Math::Vector e2(p[2].x - p[0].x, p[2].y - p[0].y, p[2].z - p[0].z);
        // An area below 1: the float square root of the squared length below 2, which is the
        // squared length below 4 exactly.
        face.flags = allSmooth || e1.Cross(e2).SquaredLength() < 4.0 ? RenderableFace::Smooth : 0;
        if (!makeNormals) {
            face.normal = Math::Vector(normal[0], normal[1], normal[2]);
            return;
        }
        // The vertices' positions; the face's order is the facet's, or reversed by the flip.
        const Math::Point q0 = CornerWelder::GetPosition(corners[0]);
        const Math::Point q1 = CornerWelder::GetPosition(corners[1]);
        const Math::Point q2 = CornerWelder::GetPosition(corners[2]);
        const Math::Point& first = options.flipWinding ? q2 : q0;
        const Math::Point& last = options.flipWinding ? q0 : q2;
        face.normal = Math::Vector(last - q1).Cross(Math::Vector(first - q1));
    };
    // A face whose facet left the ring: read again.
    const auto finishFace = [&](std::uint64_t i, RenderableFace& face) {
        float normal[3];
        Math::Point p[3];
        readFacet(i, normal, p);
        CornerWelder::Corner corners[3];
        for (int c = 0; c < 3; ++c)
            CornerWelder::MakeCorner(p[c], corners[c]);
        finishFacet(normal, p, corners, face);
    };
    // A second core finishes the faces and sums their normals a block behind the finds, while
    // those faces are in the cache: the finds, in file order, are what a read waits for. One thread
    // adds all the sums, in order, so the bits are the same.
    std::atomic<std::uint64_t> facesFound { 0 };
    std::atomic<std::uint64_t> facesFinished { 0 };
    // Each face's corners are found once, in file order, as its facet is read. Inlined into both
    // loops: a call a facet costs as much as a find.
    const auto findCorners = [&](std::uint64_t i, RenderableFace& face) __attribute__((always_inline)) {
        const AheadFacet& keyed = ahead[i % kAhead];
        for (int c = 0; c < 3; ++c)
            face.indices[options.flipWinding ? 2 - c : c] = welder.Find(keyed.corners[c]);
        prepare(i + kAhead);
        // Steps of a power of two: a test of bits, not a division, for every facet.
        if (i % 1024 == 0)
            progress.Set(text ? textReader.GetOffset() : kHeaderSize + (i + 1) * bytesPerFacet);
        // The text before the reader is parsed into the ring.
        if (text && i % 4096 == 0)
            file.ReleaseBefore(textReader.GetOffset());
        // The records read so far (by both cores) need no memory of this process any more.
        if (binaryFacets && i % kReleaseFacets == 0 && i > kAhead) {
            const std::uint64_t finished = facesFinished.load(std::memory_order_acquire);
            file.ReleaseBefore(kHeaderSize + (std::min(i - kAhead, finished)) * kRecordSize);
        }
    };
    Utils::LargeArray<RenderableFace> faces(
        static_cast<RenderableFace*>(Utils::AllocateLargeBlock(facets * sizeof(RenderableFace))));
    if (!faces) {
        Utils::Log("Geometry::LoadSTLFile Memory error");
        return false;
    }
    std::thread finishing;
    if (!text && facets >= 16 * kSumBlock && Utils::GetUsableCoreCount() >= 2) {
        try {
            finishing = std::thread([&]() {
                std::uint64_t finished = 0;
                while (finished < facets) {
                    const std::uint64_t found = facesFound.load(std::memory_order_acquire);
                    if (found == finished) {
                        std::this_thread::yield();
                        continue;
                    }
                    for (std::uint64_t f = finished; f < found; ++f)
                        finishFace(f, faces[f]);
                    if (makeNormals)
                        sums.AddFaces(faces.get(), finished, found);
                    finished = found;
                    facesFinished.store(finished, std::memory_order_release);
                }
            });
        } catch (const std::system_error&) {
        }
    }
    if (finishing.joinable()) {
        for (std::uint64_t i = 0; i < facets; ++i) {
            findCorners(i, *new (&faces[i]) RenderableFace);
            if ((i + 1) % kSumBlock == 0)
                facesFound.store(i + 1, std::memory_order_release);
        }
        facesFound.store(facets, std::memory_order_release);
        finishing.join();
    } else {
        for (std::uint64_t i = 0; i < textEnd; ++i) {
            RenderableFace* face = new (&faces[i]) RenderableFace;
            const AheadFacet& read = ahead[i % kAhead];
            finishFacet(read.normal, read.p, read.corners, *face);
            facesFinished.store(i + 1, std::memory_order_relaxed);
            findCorners(i, *face);
        }
        if (text) {
            // Only a text read whole to its end without a fault, holding facets, is taken here.
            float normal[3];
            float corners[9];
            if (textReader.IsFailed() || !textReader.SawSolid() || textEnd == 0
                || (textEnd == facets && textReader.Next(normal, corners))) {
                textRefused = true;
                return false;
            }
            facets = textEnd;
        }
        if (makeNormals)
            sums.AddFaces(faces.get(), 0, facets);
    }
    file.Close();
    welder.ReleaseTable();
    parsed.Clear();
    if (welder.IsFailed()) {
        Utils::Log("Geometry::LoadSTLFile Memory error");
        return false;
    }

    const std::size_t vertexCount = welder.GetVertexCount();
    NearTwinSearch nearTwins;
    nearTwins.Start(welder.GetPositions(), vertexCount);

    // The positions and sums are let go as their vertices are made, so the two are not both held
    // whole.
    Utils::LargeArray<RenderableVertex> vertices(
        static_cast<RenderableVertex*>(Utils::AllocateLargeBlock(vertexCount * sizeof(RenderableVertex))));
    if (!vertices) {
        Utils::Log("Geometry::LoadSTLFile Memory error");
        return false;
    }
    const Math::Point* positions = welder.GetPositions();
    constexpr std::size_t kReleaseVertices = std::size_t(1) << 16;
    // The last records are made after the search, so that its memory and all the records are not
    // held at once.
    const std::size_t searchedBy = vertexCount - vertexCount / 8;
    for (std::size_t v = 0; v < vertexCount; ++v) {
        if (v % kReleaseVertices == 0) {
            welder.ReleasePositionsBefore(v);
            if (makeNormals)
                sums.ReleaseBefore(v);
            if (v >= searchedBy)
                nearTwins.Wait();
        }
        RenderableVertex* vertex = new (&vertices[v]) RenderableVertex(positions[v]);
        if (makeNormals)
            vertex->normal = sums.GetNormal(v);
    }
    m_nothingToWeld = nearTwins.FindsNothing();
    object.AdoptArrays(std::move(vertices), static_cast<unsigned>(vertexCount), std::move(faces),
        static_cast<unsigned>(facets));
    return true;
}

} // namespace Zelk::Geometry::Importers
