/*
 * Runs one fuzz input through a mesh importer and reports whether the objects it gives are usable.
 * The first byte picks the file suffix and the rest goes to a temporary file, which the problem
 * checks and then the importer read. Returned objects are checked, until one fails, for faces,
 * index range, texture coordinate count and, where the importer claims it, distinct positions.
 * Inputs that can't be tried count as passed.
 */
#include "MeshImportFuzzTarget.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/importers/GeometryObjectImporter.h"
#include "zelk/geometry/importers/ImportOptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace ZelkTest {

namespace {

bool KeepsItsPromises(const Zelk::Geometry::GeometryObject& object, bool distinct)
{
    const unsigned vertexCount = object.GetVertexCount();
    if (vertexCount == 0 || object.GetFaceCount() == 0)
        return false;
    for (unsigned f = 0; f < object.GetFaceCount(); ++f)
        for (const std::uint32_t corner : object.GetFaces()[f].indices)
            if (corner >= vertexCount)
                return false;
    if (object.GetTextureCoordinates() && object.GetTextureCoordinateCount() != object.GetFaceCount())
        return false;
    if (!distinct)
        return true;
    std::vector<std::array<float, 3>> positions;
    for (unsigned v = 0; v < vertexCount; ++v) {
        const auto& p = object.GetVertices()[v].position;
        // A NaN equals nothing; -0 and +0 are one position.
        if (p.x != p.x || p.y != p.y || p.z != p.z)
            continue;
        positions.push_back({ p.x + 0.0f, p.y + 0.0f, p.z + 0.0f });
    }
    // Sorting brings equal positions side by side, so comparing neighbours finds any duplicate; a
    // NaN left in would break the ordering std::sort relies on.
    std::sort(positions.begin(), positions.end());
    return std::adjacent_find(positions.begin(), positions.end()) == positions.end();
}

} // namespace

bool FuzzMeshImport(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return true;
    // In memory where the system has a folder for it: a file truncated on disk thousands of times
    // costs more than the import.
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
            ? QStringLiteral("/dev/shm/zelk-mesh-import-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/zelk-mesh-import-XXXXXX"));
    if (!folder.isValid())
        return true;
    static const char* const kSuffixes[] = { ".stl", ".ply", ".obj" };
    // The remainder makes any first byte usable: 0, 1 and 2 pick STL, PLY and OBJ, and 128 gives
    // 128 % 3 = 2, so OBJ.
    const QString path = folder.filePath(QStringLiteral("input") + QString::fromLatin1(kSuffixes[data[0] % 3]));
    {
        // The block closes the file, so its bytes are flushed before anything reads them by path;
        // truncating drops the tail of a longer earlier input.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return true;
        file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    }
    // The window's checks before and after an import read the same bytes.
    Zelk::Geometry::Importers::GetImportProblem(path.toStdWString(), false);
    Zelk::Geometry::Importers::GetImportProblem(path.toStdWString(), true);
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    Zelk::Geometry::Importers::ImportOptions options;
    options.makeNormals = true;
    auto importer = Zelk::Geometry::Importers::CreateImporter(path.toStdWString(), nullptr, &scene, &options);
    if (!importer)
        return false;
    bool kept = true;
    for (Zelk::Geometry::GeometryObject* object : importer->Import()) {
        // Once one object fails, the short circuit skips further checks, but the loop goes on
        // because each object must still be deleted here.
        kept = kept && KeepsItsPromises(*object, importer->GivesDistinctPositions());
        delete object;
    }
    return kept;
}

} // namespace ZelkTest
