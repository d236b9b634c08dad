#include "zelk/studies/StudyMeshPrefetch.h"

#include "zelk/math/LittleEndian.h"
#include "zelk/studies/MeshPacking.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/utils/LargeBlock.h"
#include "zelk/utils/ProcessUtils.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace Zelk::Studies {

namespace {

thread_local StudyMeshPrefetch* t_current = nullptr;

enum class Status { Waiting, Running, Done, Failed, Dropped };

struct Entry {
    const char* packed = nullptr;
    std::size_t packedSize = 0;
    std::size_t unpackedSize = 0;
    Status status = Status::Waiting;
    Utils::LargeBuffer unpacked;
};

// The packed meshes of the object chunks, in file order. Only the chunk sizes are trusted; a file
// that does not add up ends the list where it stops adding up.
std::vector<Entry> FindPackedMeshes(const char* data, std::size_t size)
{
    std::vector<Entry> entries;
    std::size_t position = 4;
    while (position <= size && size - position >= 8) {
        const std::uint32_t id = Math::LoadLittleEndian32(data + position);
        const std::size_t declared = Math::LoadLittleEndian32(data + position + 4);
        const std::size_t start = position + 8;
        if (declared > size - start)
            break;
        if (id >= StudyChunkIds::kGeometryObjectFirst && id <= StudyChunkIds::kGeometryObjectLast && declared >= 13) {
            // Visible flag, type, colour, name (count and UCS-4 units), matrix of doubles, point,
            // group, then face count, vertex count, unpacked size and packed size.
            const char* p = data + start;
            const std::uint64_t nameBytes = 4 * std::uint64_t(Math::LoadLittleEndian32(p + 9));
            const std::uint64_t fixed = 13 + nameBytes + 128 + 12 + 4 + 16;
            if (fixed <= declared) {
                const char* sizes = p + fixed - 8;
                Entry entry;
                entry.unpackedSize = Math::LoadLittleEndian32(sizes);
                entry.packedSize = Math::LoadLittleEndian32(sizes + 4);
                entry.packed = p + fixed;
                if (entry.packedSize <= declared - fixed)
                    entries.push_back(std::move(entry));
            }
        }
        position = start + declared;
    }
    return entries;
}

} // namespace

struct StudyMeshPrefetch::State {
    std::vector<Entry> entries;
    std::mutex mutex;
    std::condition_variable changed;
    // All guarded by mutex.
    std::size_t next = 0; // the next entry a helper looks at
    std::size_t cursor = 0; // entries before it are taken or dropped
    std::size_t window = 1; // how far the helpers run ahead of the readers
    bool stopping = false;
    std::vector<std::thread> threads;
    // The reading thread's alone: object, vertex array, face array.
    std::vector<std::array<const void*, 3>> defaultExtras;

    void Work()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return stopping || (next < entries.size() && next < cursor + window); });
            if (stopping)
                return;
            Entry& entry = entries[next++];
            if (entry.status != Status::Waiting)
                continue;
            entry.status = Status::Running;
            lock.unlock();
            Utils::LargeBuffer unpacked;
            const bool inflated = MeshPacking::Inflate(entry.packed, entry.packedSize, entry.unpackedSize, unpacked);
            lock.lock();
            // A reader that moved past the entry meanwhile has dropped it.
            if (entry.status == Status::Running) {
                entry.status = inflated ? Status::Done : Status::Failed;
                entry.unpacked = std::move(unpacked);
            }
            changed.notify_all();
        }
    }
};

StudyMeshPrefetch::StudyMeshPrefetch(const char* data, std::size_t size)
    : m_state(std::make_unique<State>())
    , m_previous(t_current)
{
    t_current = this;
    const unsigned cores = Utils::GetUsableCoreCount();
    if (!data || cores < 2)
        return;
    State& state = *m_state;
    std::size_t helpers = 0;
    try {
        state.entries = FindPackedMeshes(data, size);
        helpers = std::min<std::size_t>({ cores, state.entries.size(), 8 });
        state.threads.reserve(helpers);
    } catch (const std::bad_alloc&) {
        // Without the list the readers inflate every mesh themselves.
        state.entries.clear();
        return;
    }
    if (state.entries.size() < 2) {
        state.entries.clear();
        return;
    }
    // Each helper holds at most one inflated mesh beyond the one being read.
    state.window = helpers + 1;
    try {
        for (std::size_t i = 0; i < helpers; ++i)
            state.threads.emplace_back([&state] { state.Work(); });
    } catch (const std::system_error&) {
        // Fewer helpers than asked: those running share the work.
    }
    if (state.threads.empty())
        state.entries.clear();
}

StudyMeshPrefetch::~StudyMeshPrefetch()
{
    State& state = *m_state;
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        state.stopping = true;
    }
    state.changed.notify_all();
    for (std::thread& thread : state.threads)
        thread.join();
    t_current = m_previous;
}

StudyMeshPrefetch* StudyMeshPrefetch::Current() { return t_current; }

bool StudyMeshPrefetch::Take(
    const char* packed, std::size_t packedSize, std::size_t unpackedSize, Utils::LargeBuffer& unpacked)
{
    State& state = *m_state;
    std::unique_lock<std::mutex> lock(state.mutex);
    for (std::size_t k = state.cursor; k < state.entries.size(); ++k) {
        Entry& entry = state.entries[k];
        // The same packed bytes inflate to the same mesh, whichever chunk holds them.
        if (entry.packedSize != packedSize || entry.unpackedSize != unpackedSize
            || (entry.packed != packed && std::memcmp(entry.packed, packed, packedSize) != 0))
            continue;
        for (std::size_t d = state.cursor; d < k; ++d) {
            state.entries[d].status = Status::Dropped;
            state.entries[d].unpacked.Clear();
        }
        state.cursor = k + 1;
        state.changed.notify_all();
        if (entry.status == Status::Waiting) {
            // No helper got to it: the reader inflates it at once rather than wait.
            entry.status = Status::Dropped;
            return false;
        }
        state.changed.wait(lock, [&entry] { return entry.status != Status::Running; });
        const bool inflated = entry.status == Status::Done;
        if (inflated)
            unpacked = std::move(entry.unpacked);
        entry.status = Status::Dropped;
        entry.unpacked.Clear();
        return inflated;
    }
    return false;
}

void StudyMeshPrefetch::NoteDefaultExtras(const void* object, const void* vertices, const void* faces)
{
    try {
        m_state->defaultExtras.push_back({ object, vertices, faces });
    } catch (const std::bad_alloc&) {
        // Unnoted, the extras reader compares every record.
    }
}

bool StudyMeshPrefetch::TakeDefaultExtras(const void* object, const void* vertices, const void* faces)
{
    auto& noted = m_state->defaultExtras;
    for (std::size_t i = 0; i < noted.size(); ++i) {
        if (noted[i][0] != object)
            continue;
        const bool same = noted[i][1] == vertices && noted[i][2] == faces;
        noted.erase(noted.begin() + std::ptrdiff_t(i));
        return same;
    }
    return false;
}

} // namespace Zelk::Studies
