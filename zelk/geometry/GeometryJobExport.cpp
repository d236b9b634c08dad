#include "zelk/geometry/GeometryJobExport.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/StlRecord.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/ProcessUtils.h"
#include "zelk/utils/Progress.h"
#include "zelk/utils/ProgressValueGuard.h"

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

namespace Zelk::Geometry {

namespace {

// Triangles per progress step.
constexpr std::uint32_t kProgressStep = 1000;
// Triangles per block that one thread fills and writes in one call.
constexpr std::uint32_t kBlock = 32768;

struct ExportedObject {
    const GeometryObject* object;
    Math::Matrix matrix;
    std::uint32_t first; // number of the object's first triangle in the file
};

// Fills the records of the triangles [first, first + count) of the file.
void FillRecords(const std::vector<ExportedObject>& objects, std::uint32_t first, std::uint32_t count,
    unsigned char* out)
{
    auto at = std::upper_bound(objects.begin(), objects.end(), first,
                  [](std::uint32_t face, const ExportedObject& o) { return face < o.first; })
        - 1;
    std::uint32_t face = first - at->first;
    for (std::uint32_t done = 0; done < count; ++done, ++face) {
        // Objects without faces are not listed, so the next one has a face 0.
        if (face >= at->object->GetFaceCount()) {
            ++at;
            face = 0;
        }
        const RenderableVertex* vertices = at->object->GetVertices();
        const std::uint32_t* corner = at->object->GetFaces()[face].indices;
        PutStlRecord(out, PlaceStlCorner(vertices[corner[0]].position, at->matrix),
            PlaceStlCorner(vertices[corner[1]].position, at->matrix),
            PlaceStlCorner(vertices[corner[2]].position, at->matrix));
        out += kStlRecordSize;
    }
}

// Writes all of data at offset; false on any error.
bool WriteAt(int fd, const unsigned char* data, std::size_t size, off_t offset)
{
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, size, offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= std::size_t(written);
        offset += written;
    }
    return true;
}

// The triangle records, block by block: each thread takes the next block, fills it from the
// objects' arrays (no copy of a mesh is made) and writes it at its place in the file, so the
// arithmetic of one block overlaps the writing of another.
class BlockWriter {
public:
    BlockWriter(const std::vector<ExportedObject>& objects, std::uint32_t total, int fd)
        : m_objects(objects)
        , m_total(total)
        , m_blocks((total + kBlock - 1) / kBlock)
        , m_fd(fd)
    {
    }

    // Runs the blocks on up to helpers threads besides the caller's; the caller reports progress.
    bool Run(unsigned helpers, Utils::Progress* progress)
    {
        std::vector<std::thread> threads;
        for (unsigned h = 0; h < helpers && h + 1 < m_blocks; ++h)
            threads.emplace_back([this]() { Work(nullptr); });
        Work(progress);
        for (std::thread& thread : threads)
            thread.join();
        Report(progress, m_total);
        return !m_failed.load();
    }

private:
    void Work(Utils::Progress* progress)
    {
        std::vector<unsigned char> bytes(std::size_t(std::min(kBlock, m_total)) * kStlRecordSize);
        for (std::uint32_t b = m_next++; b < m_blocks && !m_failed.load(); b = m_next++) {
            const std::uint32_t first = b * kBlock;
            const std::uint32_t count = std::min(kBlock, m_total - first);
            FillRecords(m_objects, first, count, bytes.data());
            if (!WriteAt(m_fd, bytes.data(), std::size_t(count) * kStlRecordSize,
                    off_t(kStlHeaderSize) + off_t(first) * kStlRecordSize)) {
                m_failed = true;
                return;
            }
            m_done += count;
            Report(progress, m_done.load());
        }
    }
    // Every step up to the triangles written so far, once each and in order.
    void Report(Utils::Progress* progress, std::uint32_t done)
    {
        if (!progress)
            return;
        for (; m_reported * kProgressStep < done; ++m_reported)
            progress->SetValue(static_cast<int>(m_reported));
    }

    const std::vector<ExportedObject>& m_objects;
    const std::uint32_t m_total;
    const std::uint32_t m_blocks;
    const int m_fd;
    std::atomic<std::uint32_t> m_next { 0 };
    std::atomic<std::uint32_t> m_done { 0 };
    std::atomic<bool> m_failed { false };
    std::uint32_t m_reported = 0; // the caller's thread only
};

} // namespace

bool GeometryJobExport::IsExported(const Geometry& scene, const GeometryObject& object)
{
    if (!object.IsVisible())
        return false;
    if (!object.IsInGroup())
        return true;
    // A group id that names no group hides nothing.
    const Moveable* group = ItemsOf(scene).GetGeometryGroupByID(object.GetGroupId());
    return !group || group->IsVisible();
}

bool GeometryJobExport::Execute()
{
    const Geometry* scene = GetScene();
    if (!scene)
        return false;
    std::vector<ExportedObject> objects;
    std::uint32_t faceCount = 0;
    for (const Moveable* item : ItemsOf(*scene).GetObjects()) {
        const auto* object = dynamic_cast<const GeometryObject*>(item);
        if (!object || !IsExported(*scene, *object) || object->GetFaceCount() == 0)
            continue;
        objects.push_back({ object, object->GetExportMatrix(), faceCount });
        faceCount += object->GetFaceCount();
    }

    const QByteArray temporary = QFile::encodeName(QString::fromStdWString(m_path) + QStringLiteral(".tmpsave"));
    const QByteArray target = QFile::encodeName(QString::fromStdWString(m_path));
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        Utils::Log("GeometryJobExport::ExportToSTL Can not open file '%s' for writting", temporary.constData());
        return false;
    }
    const auto fail = [&](const char* message) {
        Utils::Log("%s", message);
        ::close(fd);
        std::remove(temporary.constData());
        return false;
    };

    unsigned char header[kStlHeaderSize];
    PutStlHeader(header, faceCount);
    if (!WriteAt(fd, header, sizeof header, 0))
        return fail("GeometryJobExport::ExportToSTL Write error");

    Utils::Progress* progress = GetProgress();
    const int steps = static_cast<int>(faceCount / kProgressStep);
    if (progress) {
        progress->SetRange(0, steps);
        progress->SetValue(0);
    }
    Utils::ProgressValueGuard guard(progress, steps);

    const unsigned helpers = std::clamp(Utils::GetUsableCoreCount(), 1u, 4u) - 1;
    if (faceCount > 0 && !BlockWriter(objects, faceCount, fd).Run(helpers, progress))
        return fail("GeometryJobExport::ExportToSTL Write error");
    // A full disk may show up only at the close.
    if (::close(fd) != 0) {
        Utils::Log("GeometryJobExport::ExportToSTL Write error");
        std::remove(temporary.constData());
        return false;
    }
    // rename replaces the target in one step: readers see the old file or the whole new one.
    if (std::rename(temporary.constData(), target.constData()) != 0) {
        Utils::Log("GeometryJobExport::ExportToSTL Can not rename '%s'", temporary.constData());
        std::remove(temporary.constData());
        return false;
    }
    return true;
}

} // namespace Zelk::Geometry
