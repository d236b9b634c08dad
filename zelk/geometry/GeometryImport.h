#pragma once

#include <string>

namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Utils {
class Progress;
}

namespace Zelk::Geometry {

class Geometry;
namespace Importers {
struct ImportOptions;
}

// The scene's model import. Every object of the file, coloured and placed where the file puts it in
// world space, is appended to the object list with one added-object command each into set (no undo
// with a null set). toothCode -1 gives each object a new type code and the name (or the file's
// name); otherwise the tooth's type code and name, and with phantom the tooth's standard measurement
// points (SetPhantomMeasuremenst). False, with the scene unchanged, when no importer
// reads the file or it gives no object or an empty one. The caller notifies.
bool ImportGeometryObjects(Geometry& scene, const std::wstring& path, const Importers::ImportOptions& options,
    Utils::Progress* progress, int toothCode, const std::wstring& name, History::HistorySet* set, bool phantom);
// The study's mesh import: as ImportGeometryObjects with no tooth; objectType, when not -1, is the
// type code of the first object.
bool ImportMeshFile(Geometry& scene, const std::wstring& path, const Importers::ImportOptions& options,
    Utils::Progress* progress, int objectType, const std::wstring& texturePath, History::HistorySet* set, bool flag);
// The file becomes the upper (type 0) or lower (0x10000) jaw object in place of the one there is, in
// one undo step. False, with the scene unchanged, when the file gives no mesh.
bool ImportMaxillaMesh(
    Geometry& scene, const std::wstring& path, const Importers::ImportOptions& options, Utils::Progress* progress);
bool ImportMandibleMesh(
    Geometry& scene, const std::wstring& path, const Importers::ImportOptions& options, Utils::Progress* progress);

} // namespace Zelk::Geometry
