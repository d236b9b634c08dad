#include "zelk/studies/MeshPacking.h"

#include "zelk/geometry/Renderable.h"
#include "zelk/geometry/RenderableNormals.h"
#include "zelk/math/LittleEndian.h"
#include "zelk/math/NormalizeInPlace.h"
#include "zelk/utils/Compression.h"
#include "zelk/utils/LargeBlock.h"
#include "zelk/utils/ProcessUtils.h"

#include <isa-l/igzip_lib.h>
#include <libdeflate.h>
#include <sys/mman.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

namespace Zelk::Studies {

namespace {

void PutU32(char* p, std::uint32_t v)
{
    p[0] = static_cast<char>(v & 0xFF);
    p[1] = static_cast<char>((v >> 8) & 0xFF);
    p[2] = static_cast<char>((v >> 16) & 0xFF);
    p[3] = static_cast<char>((v >> 24) & 0xFF);
}

std::uint32_t GetU32(const char* data)
{
    return Math::LoadLittleEndian32(data);
}

void PutFloat(char* p, float f)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, 4);
    PutU32(p, bits);
}

float GetFloat(const char* p)
{
    const std::uint32_t bits = GetU32(p);
    float f = 0.0f;
    std::memcpy(&f, &bits, 4);
    return f;
}

bool FacesFirst(MeshPacking::Layout layout)
{
    return layout == MeshPacking::Layout::FacesThenVertices14
        || layout == MeshPacking::Layout::FacesThenVertices13;
}

} // namespace

namespace {

// Unpacked bytes are made and deflated this many at a time: small enough to stay in the cache.
constexpr std::size_t kBlockBytes = std::size_t(64) << 10;
constexpr std::size_t kFacesPerBlock = kBlockBytes / 14;
constexpr std::size_t kVerticesPerBlock = kBlockBytes / 12;

// Writes the mesh a block at a time in a 14-byte layout, faces first or vertices first:
// sink(data, size, last).
template <class Sink>
bool PackBlocks(const Geometry::Renderable& mesh, MeshPacking::Layout layout, Sink&& sink)
{
    const unsigned faceCount = mesh.GetFaceCount();
    const unsigned vertexCount = mesh.GetVertexCount();
    const Geometry::RenderableFace* faces = mesh.GetFaces();
    const Geometry::RenderableVertex* vertices = mesh.GetVertices();
    const bool facesFirst = FacesFirst(layout);
    char block[kBlockBytes];
    const auto packFaces = [&](bool lastPart) {
        for (unsigned first = 0; first < faceCount;) {
            const unsigned count = static_cast<unsigned>(std::min<std::size_t>(kFacesPerBlock, faceCount - first));
            char* p = block;
            for (unsigned i = first; i < first + count; ++i, p += 14) {
                PutU32(p, faces[i].indices[0]);
                PutU32(p + 4, faces[i].indices[1]);
                PutU32(p + 8, faces[i].indices[2]);
                p[12] = static_cast<char>(faces[i].flags);
                p[13] = static_cast<char>(faces[i].regionId);
            }
            first += count;
            if (!sink(block, std::size_t(14) * count, lastPart && first == faceCount))
                return false;
        }
        return true;
    };
    const auto packVertices = [&](bool lastPart) {
        for (unsigned first = 0; first < vertexCount;) {
            const unsigned count = static_cast<unsigned>(std::min<std::size_t>(kVerticesPerBlock, vertexCount - first));
            char* p = block;
            for (unsigned i = first; i < first + count; ++i, p += 12) {
                PutFloat(p, vertices[i].position.x);
                PutFloat(p + 4, vertices[i].position.y);
                PutFloat(p + 8, vertices[i].position.z);
            }
            first += count;
            if (!sink(block, std::size_t(12) * count, lastPart && first == vertexCount))
                return false;
        }
        return true;
    };
    return facesFirst ? packFaces(vertexCount == 0) && packVertices(true)
                      : packVertices(faceCount == 0) && packFaces(true);
}

// One zlib stream at the writer's level; the output goes straight to the caller's buffer or, a
// block at a time, to an appending sink. Fed in pieces it gives the bytes one compress2 call over the
// whole input gives. The deflate data is made raw and wrapped here as zlib wraps it (its header for
// this level and window, the check sum of the input behind it): zlib's own check sum took a twentieth
// of a save, and the one used here is several times faster, or is summed by whoever made the input.
class DeflateStream {
public:
    // sumsInput false: the caller hands the input's check sum over with SetCheck before the last piece.
    explicit DeflateStream(bool sumsInput = true)
        : m_sumsInput(sumsInput)
    {
        m_ok = deflateInit2(&m_stream, kLevel, Z_DEFLATED, -MAX_WBITS, kMemLevel, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~DeflateStream() { deflateEnd(&m_stream); }
    DeflateStream(const DeflateStream&) = delete;
    DeflateStream& operator=(const DeflateStream&) = delete;

    bool IsOk() const { return m_ok; }
    void SetCheck(std::uint32_t check) { m_check = check; }

    // Into out[0, capacity), which must hold the whole result; produced counts what was written.
    bool Into(const char* data, std::size_t size, bool last, char* out, std::size_t capacity, std::size_t& produced)
    {
        if (!m_ok || produced > capacity || size > UINT_MAX)
            return m_ok = false;
        if (!m_started) {
            if (capacity - produced < 2)
                return m_ok = false;
            out[produced++] = kHeader[0];
            out[produced++] = kHeader[1];
            m_started = true;
        }
        if (capacity - produced > UINT_MAX)
            return m_ok = false;
        Sum(data, size);
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        m_stream.avail_in = static_cast<uInt>(size);
        m_stream.next_out = reinterpret_cast<Bytef*>(out + produced);
        m_stream.avail_out = static_cast<uInt>(capacity - produced);
        const int result = deflate(&m_stream, last ? Z_FINISH : Z_NO_FLUSH);
        produced = capacity - m_stream.avail_out;
        m_ok = last ? result == Z_STREAM_END : (result == Z_OK && m_stream.avail_in == 0);
        if (m_ok && last) {
            if (capacity - produced < 4)
                return m_ok = false;
            PutTrailer(out + produced);
            produced += 4;
        }
        return m_ok;
    }

    // Appends to packed, whose capacity is reserved by the caller.
    bool Append(const char* data, std::size_t size, bool last, std::string& packed)
    {
        if (!m_ok || size > UINT_MAX)
            return m_ok = false;
        if (!m_started) {
            packed.append(kHeader, 2);
            m_started = true;
        }
        Sum(data, size);
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        m_stream.avail_in = static_cast<uInt>(size);
        char block[kBlockBytes];
        for (;;) {
            m_stream.next_out = reinterpret_cast<Bytef*>(block);
            m_stream.avail_out = static_cast<uInt>(sizeof block);
            const int result = deflate(&m_stream, last ? Z_FINISH : Z_NO_FLUSH);
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
                return m_ok = false;
            packed.append(block, sizeof block - m_stream.avail_out);
            if (last && result == Z_STREAM_END) {
                char trailer[4];
                PutTrailer(trailer);
                packed.append(trailer, 4);
                return true;
            }
            if (!last && m_stream.avail_in == 0 && m_stream.avail_out != 0)
                return true;
        }
    }

private:
    static constexpr int kLevel = 1;
    static constexpr int kMemLevel = 8; // zlib's default, as compress2 uses
    // zlib's header for a 32 KB window at the fastest levels.
    static constexpr char kHeader[2] = { 0x78, 0x01 };

    void Sum(const char* data, std::size_t size)
    {
        if (m_sumsInput && size)
            m_check = libdeflate_adler32(m_check, data, size);
    }
    // The check sum, most significant byte first.
    void PutTrailer(char* p) const
    {
        p[0] = static_cast<char>(m_check >> 24);
        p[1] = static_cast<char>((m_check >> 16) & 0xFF);
        p[2] = static_cast<char>((m_check >> 8) & 0xFF);
        p[3] = static_cast<char>(m_check & 0xFF);
    }

    z_stream m_stream {};
    bool m_ok = false;
    bool m_started = false;
    bool m_sumsInput;
    std::uint32_t m_check = 1;
};

// The thread that fills a ring ahead of its reader; false when none can be had, and the reader
// then does that work itself.
template <class Work>
bool StartRingHelper(std::thread& helper, Work work)
{
    try {
        helper = std::thread(std::move(work));
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

// Wakes the helper with stop set, so it leaves at its next wait, and joins it.
void StopRingHelper(std::thread& helper, std::mutex& mutex, std::condition_variable& changed, bool& stop)
{
    if (!helper.joinable())
        return;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stop = true;
    }
    changed.notify_all();
    helper.join();
}

// The written layout made and summed on a helper thread a ring of blocks ahead of the deflate, which
// is then the calling thread's only work: on a spare core a save takes as long as zlib's deflate.
class PackedBlocksAhead {
public:
    PackedBlocksAhead(const Geometry::Renderable& mesh, MeshPacking::Layout layout)
        : m_mesh(mesh)
        , m_layout(layout)
    {
        m_ring.reset(new (std::nothrow) char[kSlots * kBlockBytes]);
        // Without the packer the caller packs the blocks itself.
        if (m_ring)
            StartRingHelper(m_packer, [this] { Produce(); });
    }
    ~PackedBlocksAhead() { StopRingHelper(m_packer, m_mutex, m_changed, m_stop); }
    PackedBlocksAhead(const PackedBlocksAhead&) = delete;
    PackedBlocksAhead& operator=(const PackedBlocksAhead&) = delete;

    bool IsRunning() const { return m_packer.joinable(); }

    // The next block, the one before let go; false after the last. check: the sum of every block up
    // to this one.
    bool Next(const char*& data, std::size_t& size, bool& last, std::uint32_t& check)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_next > 0) {
            m_released = m_next;
            // The packer waits until half the ring is free, so it is woken a few times, not per block.
            if (m_packerWaiting && m_produced - m_released <= kSlots / 2)
                m_changed.notify_all();
        }
        if (m_produced <= m_next && !m_done) {
            m_deflaterWaiting = true;
            m_changed.wait(lock, [this] { return m_produced > m_next || m_done; });
            m_deflaterWaiting = false;
        }
        if (m_produced <= m_next)
            return false;
        const std::size_t slot = m_next % kSlots;
        data = m_ring.get() + slot * kBlockBytes;
        size = m_sizes[slot];
        last = m_lasts[slot];
        check = m_checks[slot];
        ++m_next;
        return true;
    }

private:
    static constexpr std::size_t kSlots = 32;

    void Produce()
    {
        std::uint32_t check = 1;
        std::size_t block = 0;
        PackBlocks(m_mesh, m_layout, [&](const char* data, std::size_t size, bool last) {
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                if (block - m_released >= kSlots) {
                    m_packerWaiting = true;
                    m_changed.wait(lock, [&] { return m_stop || block - m_released <= kSlots / 2; });
                    m_packerWaiting = false;
                }
                if (m_stop)
                    return false;
            }
            const std::size_t slot = block % kSlots;
            std::memcpy(m_ring.get() + slot * kBlockBytes, data, size);
            check = libdeflate_adler32(check, data, size);
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_sizes[slot] = size;
            m_lasts[slot] = last;
            m_checks[slot] = check;
            m_produced = ++block;
            if (m_deflaterWaiting)
                m_changed.notify_all();
            return true;
        });
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
        m_changed.notify_all();
    }

    const Geometry::Renderable& m_mesh;
    const MeshPacking::Layout m_layout;
    std::unique_ptr<char[]> m_ring;
    std::thread m_packer;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Guarded by m_mutex.
    std::size_t m_sizes[kSlots] = {};
    bool m_lasts[kSlots] = {};
    std::uint32_t m_checks[kSlots] = {};
    std::size_t m_produced = 0; // blocks packed
    std::size_t m_released = 0; // blocks the deflater is done with
    std::size_t m_next = 0; // the deflater's next block
    bool m_packerWaiting = false;
    bool m_deflaterWaiting = false;
    bool m_done = false;
    bool m_stop = false;
};

} // namespace

void MeshPacking::PackMesh(const Geometry::Renderable& mesh, std::string& unpacked)
{
    unpacked.clear();
    unpacked.reserve(GetUnpackedSize(Layout::FacesThenVertices14, mesh.GetFaceCount(), mesh.GetVertexCount()));
    PackBlocks(mesh, Layout::FacesThenVertices14, [&](const char* data, std::size_t size, bool) {
        unpacked.append(data, size);
        return true;
    });
}

bool MeshPacking::PackAndDeflate(const Geometry::Renderable& mesh, Utils::LargeBuffer& packed,
    std::size_t& unpackedSize, bool packAhead, Layout layout)
{
    if (GetFaceEntrySize(layout) != 14)
        return false;
    const std::uint64_t size = GetUnpackedSize(layout, mesh.GetFaceCount(), mesh.GetVertexCount());
    if (size > static_cast<std::uint64_t>(INT_MAX))
        return false;
    const std::size_t capacity = Utils::GetCompressBound(static_cast<unsigned>(size));
    if (!packed.Resize(capacity))
        return false;
    std::size_t produced = 0;
    // A helper thread pays for itself from a few megabytes on.
    constexpr std::uint64_t kAheadBytes = std::uint64_t(4) << 20;
    if (packAhead && size >= kAheadBytes) {
        PackedBlocksAhead ahead(mesh, layout);
        if (ahead.IsRunning()) {
            DeflateStream stream(false);
            const char* data = nullptr;
            std::size_t count = 0;
            bool last = false;
            std::uint32_t check = 1;
            while (stream.IsOk() && !last && ahead.Next(data, count, last, check)) {
                stream.SetCheck(check);
                stream.Into(data, count, last, packed.GetData(), capacity, produced);
            }
            if (!stream.IsOk() || !last)
                return false;
            unpackedSize = static_cast<std::size_t>(size);
            return packed.Resize(produced);
        }
    }
    DeflateStream stream;
    if (!stream.IsOk())
        return false;
    const auto sink = [&](const char* data, std::size_t count, bool last) {
        return stream.Into(data, count, last, packed.GetData(), capacity, produced);
    };
    // An empty mesh is still one (empty) stream.
    if (size == 0 ? !sink(nullptr, 0, true) : !PackBlocks(mesh, layout, sink))
        return false;
    unpackedSize = static_cast<std::size_t>(size);
    return packed.Resize(produced);
}

bool MeshPacking::UnpackMesh(const char* unpacked, std::size_t unpackedSize, Layout layout,
    std::uint32_t faceCount, std::uint32_t vertexCount, bool clearSelected, Geometry::Renderable& mesh,
    const char** error)
{
    const std::size_t faceSize = GetFaceEntrySize(layout);
    if (unpackedSize != GetUnpackedSize(layout, faceCount, vertexCount)) {
        *error = "size";
        return false;
    }
    const char* faceBytes = unpacked + (FacesFirst(layout) ? 0 : std::size_t(12) * vertexCount);
    const char* vertexBytes = unpacked + (FacesFirst(layout) ? faceSize * faceCount : 0);
    for (std::uint32_t i = 0; i < faceCount; ++i) {
        const char* p = faceBytes + faceSize * i;
        if (GetU32(p) >= vertexCount || GetU32(p + 4) >= vertexCount || GetU32(p + 8) >= vertexCount) {
            *error = "index";
            return false;
        }
    }
    const auto selected = static_cast<std::uint8_t>(clearSelected ? Geometry::RenderableFace::Selected : 0);
    const bool withRegion = faceSize == 14;
    const bool madeFaces = mesh.CreateFacesFrom(faceCount, [=](std::uint32_t i) {
        const char* p = faceBytes + faceSize * i;
        Geometry::RenderableFace face;
        face.indices[0] = GetU32(p);
        face.indices[1] = GetU32(p + 4);
        face.indices[2] = GetU32(p + 8);
        face.flags = static_cast<std::uint8_t>(static_cast<std::uint8_t>(p[12]) & ~selected);
        if (withRegion)
            face.regionId = static_cast<std::uint8_t>(p[13]);
        return face;
    });
    if (!madeFaces) {
        *error = "faces";
        return false;
    }
    const bool madeVertices = mesh.CreateVerticesFrom(vertexCount, [=](std::uint32_t i) {
        const char* p = vertexBytes + std::size_t(12) * i;
        return Geometry::RenderableVertex(Math::Point(GetFloat(p), GetFloat(p + 4), GetFloat(p + 8)));
    });
    if (!madeVertices) {
        *error = "vertices";
        return false;
    }
    return true;
}

bool MeshPacking::Deflate(const std::string& unpacked, std::string& packed)
{
    return Deflate(unpacked.data(), unpacked.size(), packed);
}

bool MeshPacking::Deflate(const char* unpacked, std::size_t unpackedSize, std::string& packed)
{
    if (unpackedSize > static_cast<std::size_t>(INT_MAX))
        return false;
    packed.clear();
    DeflateStream stream;
    try {
        // Sized for the worst case, so the appending never moves what is written; not zeroed.
        packed.reserve(Utils::GetCompressBound(static_cast<unsigned>(unpackedSize)));
        return stream.IsOk() && stream.Append(unpacked, unpackedSize, true, packed);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

namespace {

// Inflates a zlib stream a requested number of bytes at a time, then checks that it ends there.
// The stream's header is checked here as zlib checks it; the deflate data and the check sum after it
// go through ISA-L's inflate, which on mesh payloads takes about two thirds of zlib's time.
class InflateStream {
public:
    InflateStream(const char* packed, std::size_t packedSize)
        : m_state(new (std::nothrow) inflate_state)
    {
        if (!m_state || packedSize < 2 || packedSize > UINT32_MAX || !HeaderValid(packed))
            return;
        isal_inflate_init(m_state.get());
        m_state->crc_flag = ISAL_ZLIB_NO_HDR_VER;
        m_state->next_in = reinterpret_cast<std::uint8_t*>(const_cast<char*>(packed + 2));
        m_state->avail_in = static_cast<std::uint32_t>(packedSize - 2);
        m_ok = true;
    }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;

    // Exactly size bytes into out, or false.
    bool Read(char* out, std::size_t size)
    {
        if (!m_ok || size > UINT32_MAX)
            return m_ok = false;
        m_state->next_out = reinterpret_cast<std::uint8_t*>(out);
        m_state->avail_out = static_cast<std::uint32_t>(size);
        while (m_ok && m_state->avail_out > 0) {
            if (IsFinished())
                return m_ok = false; // shorter than the counts
            Step();
        }
        return m_ok;
    }
    // True when the stream ends, its check sum right, after what was read.
    bool Ends()
    {
        std::uint8_t extra = 0;
        while (m_ok && !IsFinished()) {
            m_state->next_out = &extra;
            m_state->avail_out = 1;
            Step();
            if (m_state->avail_out == 0)
                return m_ok = false; // longer than the counts
        }
        return m_ok;
    }

private:
    // A deflate stream with at most zlib's window and no preset dictionary, as zlib accepts it.
    static bool HeaderValid(const char* packed)
    {
        const unsigned method = static_cast<unsigned char>(packed[0]);
        const unsigned flags = static_cast<unsigned char>(packed[1]);
        return (method * 256 + flags) % 31 == 0 && (method & 0x0F) == Z_DEFLATED && (method >> 4) + 8 <= MAX_WBITS
            && (flags & 0x20) == 0;
    }

    // The deflate data inflated and the check sum after it matched.
    bool IsFinished() const { return m_state->block_state == ISAL_BLOCK_FINISH; }

    void Step()
    {
        const std::uint32_t inBefore = m_state->avail_in;
        const std::uint32_t outBefore = m_state->avail_out;
        const int result = isal_inflate(m_state.get());
        if (result != ISAL_DECOMP_OK && result != ISAL_END_INPUT && result != ISAL_OUT_OVERFLOW)
            m_ok = false; // damaged, its check sum wrong, or not zlib
        else if (!IsFinished() && m_state->avail_in == inBefore && m_state->avail_out == outBefore)
            m_ok = false; // cut short
    }

    std::unique_ptr<inflate_state> m_state; // too large for the reader's stack
    bool m_ok = false;
};

// The blocks a mesh's unpacked bytes are read in: the faces, then the vertices, this many records at
// a time.
class BlockPlan {
public:
    static constexpr std::uint32_t kRecordsPerBlock = 4096;
    static constexpr std::size_t kMostBytes = 14 * kRecordsPerBlock;

    BlockPlan(std::uint32_t faceCount, std::size_t faceSize, std::uint32_t vertexCount)
        : m_faceCount(faceCount)
        , m_faceSize(faceSize)
        , m_vertexCount(vertexCount)
        , m_faceBlocks((std::size_t(faceCount) + kRecordsPerBlock - 1) / kRecordsPerBlock)
        , m_count(m_faceBlocks + (std::size_t(vertexCount) + kRecordsPerBlock - 1) / kRecordsPerBlock)
    {
    }

    std::size_t GetCount() const { return m_count; }
    std::size_t GetSize(std::size_t block) const
    {
        if (block < m_faceBlocks)
            return m_faceSize * std::min<std::size_t>(kRecordsPerBlock, m_faceCount - block * kRecordsPerBlock);
        const std::size_t first = (block - m_faceBlocks) * kRecordsPerBlock;
        return 12 * std::min<std::size_t>(kRecordsPerBlock, m_vertexCount - first);
    }

private:
    std::uint32_t m_faceCount;
    std::size_t m_faceSize;
    std::uint32_t m_vertexCount;
    std::size_t m_faceBlocks;
    std::size_t m_count;
};

// A mesh's unpacked bytes a block at a time, in the plan's order and sizes: inflated on the reader's
// thread when it asks, or on a helper thread a few blocks ahead, so that the reader makes the
// records of one block while the next is inflated, or all at once into memory the reader is about to
// fill anyway (whole: unpacked size bytes, or null), by the reader before its first block or by a
// helper that the reader follows. A helper that inflates whole never waits for the reader, as one
// with a ring of blocks does once the ring is full.
class InflatedBlocks {
public:
    InflatedBlocks(const char* packed, std::size_t packedSize, const BlockPlan& plan, bool helper, char* whole)
        : m_stream(packed, packedSize)
        , m_plan(plan)
        , m_whole(whole)
    {
        if (whole && helper) {
            m_helperWhole = StartRingHelper(m_helper, [this, whole] { ProduceWhole(whole); });
            if (m_helperWhole)
                return;
        }
        if (whole) {
            m_wholeOk = InflateWhole(whole);
            return;
        }
        if (!helper)
            return;
        m_ring.reset(new (std::nothrow) char[kSlots * BlockPlan::kMostBytes]);
        // Without a helper the reader inflates as it goes.
        if (m_ring)
            StartRingHelper(m_helper, [this] { Produce(); });
    }
    ~InflatedBlocks() { StopRingHelper(m_helper, m_mutex, m_changed, m_stop); }
    InflatedBlocks(const InflatedBlocks&) = delete;
    InflatedBlocks& operator=(const InflatedBlocks&) = delete;

    // The next block; null when the stream fails before its end. The block before is let go.
    const char* Next()
    {
        if (m_helperWhole) {
            const std::size_t end = m_wholeOffset + m_plan.GetSize(m_next);
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_wholeProduced < end && !m_failed) {
                m_readerWaiting = true;
                m_changed.wait(lock, [&] { return m_wholeProduced >= end || m_failed; });
                m_readerWaiting = false;
            }
            if (m_wholeProduced < end)
                return nullptr;
            const char* block = m_whole + m_wholeOffset;
            m_wholeOffset = end;
            ++m_next;
            return block;
        }
        if (m_whole) {
            const char* block = m_whole;
            m_whole += m_plan.GetSize(m_next++);
            return m_wholeOk ? block : nullptr;
        }
        if (!m_helper.joinable())
            return m_stream.Read(m_own, m_plan.GetSize(m_next++)) ? m_own : nullptr;
        std::unique_lock<std::mutex> lock(m_mutex);
        m_released = m_next;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_produced > m_next || m_failed; });
        if (m_produced <= m_next)
            return nullptr;
        return Slot(m_next++);
    }
    // Whether Next would return at once: the helper has the next block ready (or has failed). Always
    // true without a helper.
    bool IsNextReady()
    {
        if (!m_helper.joinable())
            return true;
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_helperWhole)
            return m_wholeProduced >= m_wholeOffset + m_plan.GetSize(m_next) || m_failed;
        return m_produced > m_next || m_failed;
    }
    // True when the stream ends, its check sum right, after the last block.
    bool Ends()
    {
        if (m_whole && !m_helperWhole)
            return m_wholeOk;
        if (!m_helper.joinable())
            return m_stream.Ends();
        std::unique_lock<std::mutex> lock(m_mutex);
        m_released = m_next;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_done || m_failed; });
        return m_done && m_endsRight;
    }

private:
    static constexpr std::size_t kSlots = 16;

    // The helper inflates whole this many bytes a call, and the reader may take what they complete.
    static constexpr std::size_t kWholePiece = std::size_t(256) << 10;

    std::size_t GetPlanBytes() const
    {
        std::size_t size = 0;
        for (std::size_t block = 0; block < m_plan.GetCount(); ++block)
            size += m_plan.GetSize(block);
        return size;
    }

    // The whole stream in one call, exactly the plan's bytes with the check sum right, or false.
    bool InflateWhole(char* out) { return m_stream.Read(out, GetPlanBytes()) && m_stream.Ends(); }

    // The helper's whole inflate, a piece at a time; the reader is woken only when it waits.
    void ProduceWhole(char* out)
    {
        const std::size_t size = GetPlanBytes();
        for (std::size_t done = 0; done < size;) {
            const std::size_t piece = std::min(kWholePiece, size - done);
            const bool read = m_stream.Read(out + done, piece);
            done += piece;
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (read)
                m_wholeProduced = done;
            else
                m_failed = true;
            if (!read || m_readerWaiting)
                m_changed.notify_all();
            if (!read || m_stop)
                return;
        }
        MarkDone();
    }

    char* Slot(std::size_t block) { return m_ring.get() + (block % kSlots) * BlockPlan::kMostBytes; }

    // After the last byte: whether the stream ends there, for the reader, which is woken.
    void MarkDone()
    {
        const bool ends = m_stream.Ends();
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_endsRight = ends;
        m_done = true;
        m_changed.notify_all();
    }

    void Produce()
    {
        for (std::size_t block = 0; block < m_plan.GetCount(); ++block) {
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_changed.wait(lock, [&] { return m_stop || block < m_released + kSlots; });
                if (m_stop)
                    return;
            }
            const bool read = m_stream.Read(Slot(block), m_plan.GetSize(block));
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (!read)
                m_failed = true;
            else
                m_produced = block + 1;
            m_changed.notify_all();
            if (!read)
                return;
        }
        MarkDone();
    }

    InflateStream m_stream; // the helper's alone while it runs
    BlockPlan m_plan;
    const char* m_whole; // the next block when inflated whole by the reader, the first by a helper
    bool m_wholeOk = false;
    bool m_helperWhole = false;
    std::size_t m_wholeOffset = 0; // of the reader's next block, when a helper inflates whole
    char m_own[BlockPlan::kMostBytes]; // the block the reader inflates itself
    std::unique_ptr<char[]> m_ring; // the helper's blocks
    std::size_t m_next = 0; // the reader's next block
    std::thread m_helper;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Guarded by m_mutex.
    std::size_t m_produced = 0; // blocks inflated
    std::size_t m_released = 0; // blocks the reader is done with
    bool m_failed = false;
    bool m_done = false;
    bool m_endsRight = false;
    bool m_stop = false;
    std::size_t m_wholeProduced = 0; // bytes a helper has inflated whole
    bool m_readerWaiting = false;
};

// Asks the system for the pages of a fresh block a step at a time, for a reader that would only wait
// for the next inflated block meanwhile: what a helper inflates there and the records made later go
// into memory the system has handed over already, the faults off their path. No byte changes, so a
// helper may be writing into the block meanwhile. Without the means to ask, nothing is done.
class FreshPageToucher {
public:
    // From `from` to the end first, where a helper writes first, then from the start.
    FreshPageToucher(void* block, std::size_t bytes, std::size_t from)
        : m_block(static_cast<char*>(block))
        , m_bytes(bytes)
        , m_from(std::min(from, bytes))
        , m_next(m_from)
        , m_end(bytes)
    {
    }

    // False once every page is asked for, or when they cannot be.
    bool TouchSome()
    {
        if (!m_block || m_next >= m_end)
            return false;
        const std::size_t to = std::min(m_end, m_next + kStep);
        if (!Populate(m_next, to))
            return false;
        m_next = to;
        if (m_next >= m_end && m_end == m_bytes) {
            m_next = 0;
            m_end = m_from;
        }
        return m_next < m_end;
    }

private:
    static constexpr std::size_t kStep = std::size_t(2) << 20;
    static constexpr std::uintptr_t kPage = 4096;

    bool Populate(std::size_t from, std::size_t to) const
    {
#ifdef MADV_POPULATE_WRITE
        const auto start = reinterpret_cast<std::uintptr_t>(m_block);
        const std::uintptr_t first = (start + from + kPage - 1) & ~(kPage - 1);
        const std::uintptr_t last = (start + to) & ~(kPage - 1);
        // Faults the pages in as a write would, and leaves present ones as they are.
        return last <= first || madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE) == 0;
#else
        (void)from;
        (void)to;
        return false;
#endif
    }

    char* m_block;
    std::size_t m_bytes;
    std::size_t m_from;
    std::size_t m_next;
    std::size_t m_end;
};

// Which vertex normals are final while the vertices are still being made, from the lowest and highest
// corner of each block of faces: once the faces are added up to a block whose corners are not all
// made yet, no face from there on reaches a vertex below the lowest corner of the rest. Those are
// normalised at once, while in the cache, instead of in a pass over every vertex at the end; the
// normals are the same bits as RenderableNormals::Finish gives.
class FinalVertexNormals {
public:
    FinalVertexNormals(std::size_t faceBlocks, bool used)
        : m_blocks(used ? faceBlocks : 0)
    {
        if (m_blocks) {
            m_lowestFrom.reset(new (std::nothrow) std::uint32_t[m_blocks]);
            m_highest.reset(new (std::nothrow) std::uint32_t[m_blocks]);
            if (!m_lowestFrom || !m_highest)
                m_blocks = 0; // everything normalised at the end
            m_tracked = m_blocks != 0;
        } else {
            m_tracked = used;
        }
    }

    void SetBlockCorners(std::size_t block, std::uint32_t lowest, std::uint32_t highest)
    {
        if (block < m_blocks) {
            m_lowestFrom[block] = lowest;
            m_highest[block] = highest;
        }
    }
    // After the last SetBlockCorners: the lowest corners become those of each block and all after it.
    void EndBlocks()
    {
        for (std::size_t b = m_blocks; b-- > 1;)
            m_lowestFrom[b - 1] = std::min(m_lowestFrom[b - 1], m_lowestFrom[b]);
    }

    // The faces are added as far as their corners lie below readyVertices.
    void NormalizeBefore(std::uint32_t readyVertices, Geometry::RenderableVertex* vertices)
    {
        if (!m_tracked)
            return;
        while (m_added < m_blocks && m_highest[m_added] < readyVertices)
            ++m_added;
        const std::uint32_t final = m_added < m_blocks ? std::min(readyVertices, m_lowestFrom[m_added]) : readyVertices;
        for (; m_normalized < final; ++m_normalized) {
            Math::Vector& normal = vertices[m_normalized].normal;
            Math::NormalizeInPlace(normal.x, normal.y, normal.z);
        }
    }
    // What RenderableNormals::Finish does, less the vertices already normalised.
    void Finish(Geometry::RenderableNormals& normals, Geometry::RenderableVertex* vertices, std::uint32_t vertexCount)
    {
        if (!m_tracked) {
            normals.Finish();
            return;
        }
        normals.AddFacesBefore(vertexCount);
        m_added = m_blocks;
        NormalizeBefore(vertexCount, vertices);
    }

private:
    std::size_t m_blocks;
    bool m_tracked = false;
    std::unique_ptr<std::uint32_t[]> m_lowestFrom; // lowest corner of the block and all after it
    std::unique_ptr<std::uint32_t[]> m_highest; // highest corner of the block
    std::size_t m_added = 0; // blocks before it are added whole
    std::uint32_t m_normalized = 0; // vertices before it are normalised
};

} // namespace

bool MeshPacking::InflateMesh(const char* packed, std::size_t packedSize, std::size_t unpackedSize, Layout layout,
    std::uint32_t faceCount, std::uint32_t vertexCount, bool clearSelected, bool withNormals,
    Geometry::Renderable& mesh, const char** error, Inflater inflater)
{
    if (unpackedSize != GetUnpackedSize(layout, faceCount, vertexCount)) {
        *error = "size";
        return false;
    }
    if (!FacesFirst(layout)) {
        // The faces, which must be checked before anything is made, come last: inflated whole.
        Utils::LargeBuffer unpacked;
        if (!Inflate(packed, packedSize, unpackedSize, unpacked)) {
            *error = "uncompress";
            return false;
        }
        if (!UnpackMesh(unpacked.GetData(), unpacked.GetSize(), layout, faceCount, vertexCount, clearSelected, mesh,
                error))
            return false;
        if (withNormals) {
            Geometry::RenderableVertex* made = mesh.GetVertices();
            for (std::uint32_t i = 0; i < vertexCount; ++i)
                made[i].normal = Math::Vector();
            Geometry::RenderableNormals(mesh.GetFaces(), faceCount, made, vertexCount).Finish();
        }
        return true;
    }
    if (!FitsPacked(packedSize, unpackedSize)) {
        *error = "uncompress";
        return false;
    }
    Utils::LargeArray<Geometry::RenderableFace> faces;
    Utils::LargeArray<Geometry::RenderableVertex> vertices;
    if (faceCount) {
        faces.reset(static_cast<Geometry::RenderableFace*>(
            Utils::AllocateLargeBlock(std::size_t(faceCount) * sizeof(Geometry::RenderableFace))));
        if (!faces) {
            *error = "faces";
            return false;
        }
    }
    if (vertexCount) {
        vertices.reset(static_cast<Geometry::RenderableVertex*>(
            Utils::AllocateLargeBlock(std::size_t(vertexCount) * sizeof(Geometry::RenderableVertex))));
        if (!vertices) {
            *error = "vertices";
            return false;
        }
    }
    const std::size_t faceSize = GetFaceEntrySize(layout);
    const bool withRegion = faceSize == 14;
    const auto selected = static_cast<std::uint8_t>(clearSelected ? Geometry::RenderableFace::Selected : 0);
    const BlockPlan plan(faceCount, faceSize, vertexCount);
    // A helper thread pays for itself from a few megabytes on.
    constexpr std::size_t kHelperBlocks = 64;
    const bool helper = inflater == Inflater::Helper
        || (inflater == Inflater::Auto && plan.GetCount() >= kHelperBlocks && Utils::GetUsableCoreCount() >= 2);
    // The stream is inflated whole where it fits into the end of the vertex array, on one thread
    // before the first record, or by a helper the reader follows a piece behind: faster than a block
    // at a time. The face bytes there are read before any vertex record reaches them, and a vertex's
    // bytes lie past the records before its own, so no record reaches bytes not read yet, nor the
    // piece the helper is inflating.
    const std::size_t vertexBytes = std::size_t(vertexCount) * sizeof(Geometry::RenderableVertex);
    char* whole = unpackedSize <= vertexBytes
        ? reinterpret_cast<char*>(vertices.get()) + (vertexBytes - unpackedSize)
        : nullptr;
    InflatedBlocks stream(packed, packedSize, plan, helper, whole);
    constexpr std::uint32_t kRecordsPerBlock = BlockPlan::kRecordsPerBlock;
    const std::size_t faceBlocks = (std::size_t(faceCount) + kRecordsPerBlock - 1) / kRecordsPerBlock;
    FinalVertexNormals finalNormals(faceBlocks, withNormals);
    bool indicesValid = true;
    const char* block = "";
    // While a helper inflates the face bytes the reader has time to spare; the vertex records, which
    // it makes while the faces are added to the normals, are the slower half.
    FreshPageToucher vertexPages(vertices.get(), vertexBytes, whole ? vertexBytes - unpackedSize : 0);
    bool pagesLeft = helper;
    for (std::uint32_t first = 0; block && first < faceCount; first += kRecordsPerBlock) {
        const std::uint32_t count = std::min(kRecordsPerBlock, faceCount - first);
        while (pagesLeft && !stream.IsNextReady())
            pagesLeft = vertexPages.TouchSome();
        block = stream.Next();
        std::uint32_t lowest = ~std::uint32_t(0);
        std::uint32_t highest = 0;
        for (std::uint32_t k = 0; block && indicesValid && k < count; ++k) {
            const char* p = block + faceSize * k;
            Geometry::RenderableFace face;
            face.indices[0] = GetU32(p);
            face.indices[1] = GetU32(p + 4);
            face.indices[2] = GetU32(p + 8);
            if (face.indices[0] >= vertexCount || face.indices[1] >= vertexCount || face.indices[2] >= vertexCount) {
                // Inflated on, so a damaged stream is named before the corner.
                indicesValid = false;
                break;
            }
            lowest = std::min({ lowest, face.indices[0], face.indices[1], face.indices[2] });
            highest = std::max({ highest, face.indices[0], face.indices[1], face.indices[2] });
            face.flags = static_cast<std::uint8_t>(static_cast<std::uint8_t>(p[12]) & ~selected);
            if (withRegion)
                face.regionId = static_cast<std::uint8_t>(p[13]);
            new (faces.get() + first + k) Geometry::RenderableFace(face);
        }
        finalNormals.SetBlockCorners(first / kRecordsPerBlock, lowest, highest);
    }
    finalNormals.EndBlocks();
    // The faces whose corners are made are added to the normals while those vertices are in the cache,
    // and the vertices no face still to come uses are normalised while they are there too.
    Geometry::RenderableNormals normals(faces.get(), faceCount, vertices.get(), vertexCount);
    for (std::uint32_t first = 0; block && first < vertexCount; first += kRecordsPerBlock) {
        const std::uint32_t count = std::min(kRecordsPerBlock, vertexCount - first);
        block = stream.Next();
        if (!block || !indicesValid)
            continue;
        for (std::uint32_t k = 0; k < count; ++k) {
            const char* p = block + std::size_t(12) * k;
            new (vertices.get() + first + k)
                Geometry::RenderableVertex(Math::Point(GetFloat(p), GetFloat(p + 4), GetFloat(p + 8)));
        }
        if (withNormals) {
            normals.AddFacesBefore(first + count);
            finalNormals.NormalizeBefore(first + count, vertices.get());
        }
    }
    if (!block || !stream.Ends()) {
        *error = "uncompress";
        return false;
    }
    if (!indicesValid) {
        *error = "index";
        return false;
    }
    if (withNormals)
        finalNormals.Finish(normals, vertices.get(), vertexCount);
    mesh.AdoptArrays(std::move(vertices), vertexCount, std::move(faces), faceCount);
    return true;
}

} // namespace Zelk::Studies
