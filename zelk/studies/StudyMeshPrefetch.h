#pragma once

#include <cstddef>
#include <memory>

namespace Zelk::Utils {
class LargeBuffer;
}

namespace Zelk::Studies {

// Inflates the meshes of a study file's object chunks on helper threads, ahead of the chunk readers,
// which read one chunk after the other. While an instance lives on a thread, the object reader of
// that thread takes the inflated bytes from it instead of inflating them itself; an object it does
// not find (or whose packed bytes differ) it inflates as before, so the result is always the same.
class StudyMeshPrefetch {
public:
    // data and size: the whole file, which must outlive the instance.
    StudyMeshPrefetch(const char* data, std::size_t size);
    ~StudyMeshPrefetch();
    StudyMeshPrefetch(const StudyMeshPrefetch&) = delete;
    StudyMeshPrefetch& operator=(const StudyMeshPrefetch&) = delete;

    // The instance of this thread; null when none lives.
    static StudyMeshPrefetch* Current();

    // The inflated mesh of an object chunk whose packed bytes are these; false when there is none
    // (the caller inflates them itself). Meshes before the one found are dropped: the readers go
    // through the file in order.
    bool Take(const char* packed, std::size_t packedSize, std::size_t unpackedSize, Utils::LargeBuffer& unpacked);

    // The meshes whose arrays an object reader of this thread made in this load, every vertex and face
    // extra still at its default. The extras reader asks once per object: true when these are still
    // its arrays, so that it need not read the records to find the values that differ. Only the
    // reading thread calls these.
    void NoteDefaultExtras(const void* object, const void* vertices, const void* faces);
    bool TakeDefaultExtras(const void* object, const void* vertices, const void* faces);

private:
    struct State;
    std::unique_ptr<State> m_state;
    StudyMeshPrefetch* m_previous = nullptr;
};

} // namespace Zelk::Studies
