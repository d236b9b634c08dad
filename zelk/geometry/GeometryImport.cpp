// Mesh files brought into the scene as new objects.
#include "zelk/geometry/GeometryImport.h"

#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryCommandAddedItem.h"
#include "zelk/geometry/HistoryCommandObjectListing.h"
#include "zelk/geometry/PhantomTeeth.h"
#include "zelk/geometry/RenderableNormals.h"
#include "zelk/geometry/VertexWelds.h"
#include "zelk/geometry/importers/GeometryObjectImporter.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/GetNextObjectColor.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/ProcessUtils.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace Zelk::Geometry {

namespace {

// Imported objects, deleted unless handed on.
class ImportedObjects {
public:
    ~ImportedObjects()
    {
        for (GeometryObject* object : m_objects)
            delete object;
    }
    std::vector<GeometryObject*>& Get() { return m_objects; }
    std::vector<GeometryObject*> Take() { return std::move(m_objects); }

private:
    std::vector<GeometryObject*> m_objects;
};

// What the importer of the objects did that the scene need not do again.
struct ImporterFacts {
    bool positionsDistinct = false;
    bool normalsMade = false;
    bool nothingToWeld = false;
};

// Every object of the file, or nothing: an empty object spoils the whole file.
// The objects' normals are made as they are read where the importer can: the scene makes the same.
bool ReadObjects(Geometry* scene, const std::wstring& path, const Importers::ImportOptions& options,
    Utils::Progress* progress, ImportedObjects& objects, ImporterFacts& facts)
{
    Importers::ImportOptions withNormals = options;
    withNormals.makeNormals = true;
    const std::unique_ptr<Importers::GeometryObjectImporter> importer =
        Importers::CreateImporter(path, progress, scene, &withNormals);
    if (!importer) {
        Utils::Log("Geometry::ImportGeometryObjects no importer for '%ls'", path.c_str());
        return false;
    }
    objects.Get() = importer->Import();
    facts.positionsDistinct = importer->GivesDistinctPositions();
    facts.normalsMade = importer->MakesNormals();
    facts.nothingToWeld = importer->LeavesNothingToWeld();
    if (objects.Get().empty()) {
        Utils::Log("Geometry::ImportGeometryObjects nothing imported from '%ls'", path.c_str());
        return false;
    }
    for (const GeometryObject* object : objects.Get()) {
        if (object->GetVertexCount() == 0 || object->GetFaceCount() == 0) {
            Utils::Log("Geometry::ImportGeometryObjects empty object in '%ls'", path.c_str());
            return false;
        }
    }
    return true;
}

std::wstring GetFileTitle(const std::wstring& path)
{
    return Utils::FileUtils::ChangeExtension(Utils::FileUtils::GetFileName(path), std::wstring());
}

} // namespace

namespace {

// Below this many faces the normals are not worth a thread of their own.
constexpr unsigned kConcurrentNormalFaces = 100000;

// WeldVertices, then UpdateAfterMeshChange, for an object fresh from its importer. The normals of
// the mesh as read, made by the importer or, with a second core, while the weld searches, stand
// when the weld merges nothing (an importer that welded leaves nothing to merge); after merges they
// are made again.
void WeldAndUpdateMesh(GeometryObject& object, const ImporterFacts& facts)
{
    const bool positionsDistinct = facts.positionsDistinct;
    const Math::BoundingBox& cells = object.GetBoundBox();
    const bool cellsEmpty = cells.children.empty() && cells.vertices.empty() && cells.faces.empty();
    if (facts.normalsMade && cellsEmpty) {
        // An importer that searched for the merges itself found none: the search is not made again.
        const VertexWelds welds(object.GetVertices(), facts.nothingToWeld ? 0 : object.GetVertexCount(), positionsDistinct);
        if (welds.IsEmpty()) {
            object.SetBoundBoxCalculated(false);
            object.InvalidateMeshAnalyses();
            object.CalculateBoundBoxLimits();
            object.SetBuffersDirty(true);
        } else {
            welds.ApplyTo(object);
            object.SetBuffersDirty(true);
            object.UpdateAfterMeshChange();
        }
        return;
    }
    if (object.GetFaceCount() < kConcurrentNormalFaces || Utils::GetUsableCoreCount() < 2 || !cellsEmpty) {
        object.WeldVertices(positionsDistinct);
        object.UpdateAfterMeshChange();
        return;
    }
    RenderableVertex* vertices = object.GetVertices();
    const unsigned vertexCount = object.GetVertexCount();
    RenderableFace* faces = object.GetFaces();
    const unsigned faceCount = object.GetFaceCount();
    // The same sums as CalculateNormals makes; it writes only the normals, the weld reads only
    // the positions and corners.
    const auto makeNormals = [=]() {
        for (unsigned i = 0; i < vertexCount; ++i)
            vertices[i].normal = Math::Vector();
        RenderableNormals(faces, faceCount, vertices, vertexCount).Finish();
    };
    std::thread normals;
    try {
        normals = std::thread(makeNormals);
    } catch (const std::system_error&) {
        object.WeldVertices(positionsDistinct);
        object.UpdateAfterMeshChange();
        return;
    }
    const VertexWelds welds(vertices, vertexCount, positionsDistinct);
    if (welds.IsEmpty()) {
        // What UpdateAfterMeshChange does besides the normals; the cells are empty already.
        object.SetBoundBoxCalculated(false);
        object.InvalidateMeshAnalyses();
        object.CalculateBoundBoxLimits();
        object.SetBuffersDirty(true);
        normals.join();
        return;
    }
    normals.join();
    welds.ApplyTo(object);
    object.SetBuffersDirty(true);
    object.UpdateAfterMeshChange();
}

// Colour, world placement and a clean mesh for an object about to enter the scene.
void PrepareImportedObject(
    Geometry& scene, GeometryObject& object, const Math::Matrix& globalMatrix, const ImporterFacts& facts)
{
    std::wstring colourName;
    object.GetObjectParameters().color.SetFromRGB(Utils::GetNextObjectColor(colourName));
    // The file's coordinates are world coordinates whatever the scene's global matrix.
    Math::Matrix inverse = globalMatrix;
    if (!inverse.Invert())
        inverse = globalMatrix;
    object.SetMatrix(inverse);
    object.ClearGroupId();
    object.SetScene(ObjectSceneOf(&scene));
    // Limits and normals now; the cell tree of the bounding box is built by its first query.
    WeldAndUpdateMesh(object, facts);
    object.CalculateLocalAxes();
}

} // namespace

bool ImportGeometryObjects(Geometry& scene, const std::wstring& path, const Importers::ImportOptions& options,
    Utils::Progress* progress, int toothCode, const std::wstring& name, History::HistorySet* set, bool phantom)
{
    ImportedObjects objects;
    ImporterFacts facts;
    if (!ReadObjects(&scene, path, options, progress, objects, facts))
        return false;
    // Each object of a many-object file gets a code of its own.
    int nextType = ItemsOf(scene).GetNewGeometryObjectType();
    for (GeometryObject* object : objects.Get()) {
        if (toothCode == -1) {
            object->SetType(static_cast<unsigned>(nextType++));
            if (!name.empty())
                object->SetNameValue(name);
            else if (object->GetObjectParameters().name.empty())
                object->SetNameValue(GetFileTitle(path));
        } else {
            object->SetType(static_cast<unsigned>(toothCode << 8));
            const int fdi = toothCode > 256 ? toothCode - 256 : toothCode;
            QString text = QCoreApplication::translate("Geometry", "Tooth: ") + QString::number(fdi);
            if (phantom) {
                text += QLatin1Char(' ') + QCoreApplication::translate("Geometry", "(Phantom)");
                object->SetPhantom(true);
                // Filled before the object is listed, so its bracket data and width are ready with it.
                SetPhantomMeasuremenst(scene, toothCode << 8, set);
            }
            object->SetNameValue(text.toStdWString());
        }
        PrepareImportedObject(scene, *object, ParametersOf(scene).GetParameters().globalMatrix, facts);
    }
    for (GeometryObject* object : objects.Take()) {
        ItemsOf(scene).AdoptObject(object);
        if (set)
            set->AddCommand(new HistoryCommandAddedItem(set, &scene, object, HistoryCommandAddedItem::Objects));
    }
    NamedMatricesOf(&scene)->InitializeNamedMatrices(set);
    return true;
}

bool ImportMeshFile(Geometry& scene, const std::wstring& path, const Importers::ImportOptions& options,
    Utils::Progress* progress, int objectType, const std::wstring& texturePath, History::HistorySet* set, bool flag)
{
    (void)texturePath; // read by the importers of textured formats
    (void)flag;
    const std::size_t before = ItemsOf(scene).GetObjects().size();
    if (!ImportGeometryObjects(scene, path, options, progress, -1, std::wstring(), set, false))
        return false;
    if (objectType != -1 && before < ItemsOf(scene).GetObjects().size())
        if (auto* first = dynamic_cast<GeometryObject*>(ItemsOf(scene).GetObjects()[before]))
            first->SetType(static_cast<unsigned>(objectType));
    return true;
}

namespace {

bool ImportJawMesh(Geometry& scene, int type, const std::wstring& path, const Importers::ImportOptions& options,
    Utils::Progress* progress)
{
    ImportedObjects objects;
    ImporterFacts facts;
    if (!ReadObjects(&scene, path, options, progress, objects, facts))
        return false;
    std::vector<GeometryObject*> read = objects.Take();
    GeometryObject* jaw = read.front();
    for (std::size_t i = 1; i < read.size(); ++i)
        delete read[i];
    if (read.size() > 1)
        Utils::Log("Geometry::ImportJawMesh only the first of %d objects of '%ls' is the jaw",
            static_cast<int>(read.size()), path.c_str());

    auto set = std::make_unique<History::HistorySet>();
    for (Moveable* item : std::vector<Moveable*>(ItemsOf(scene).GetObjects())) {
        auto* old = dynamic_cast<GeometryObject*>(item);
        if (!old || old->GetType() != type)
            continue;
        // The command keeps the scene's reference while the old jaw is out; undo lists it again.
        const SceneObjects::ItemRelease release = ItemsOf(scene).RemoveItem(old);
        set->AddCommand(new HistoryCommandObjectListing(set.get(), &scene, old, release, false));
    }
    jaw->SetType(static_cast<unsigned>(type));
    jaw->SetNameValue(GetFileTitle(path));
    PrepareImportedObject(scene, *jaw, ParametersOf(scene).GetParameters().globalMatrix, facts);
    ItemsOf(scene).AdoptObject(jaw);
    set->AddCommand(new HistoryCommandAddedItem(set.get(), &scene, jaw, HistoryCommandAddedItem::Objects));
    NamedMatricesOf(&scene)->InitializeNamedMatrices(set.get());
    History::HistoryManager::Instance().AddHistorySet(set.release());
    return true;
}

} // namespace

bool ImportMaxillaMesh(
    Geometry& scene, const std::wstring& path, const Importers::ImportOptions& options, Utils::Progress* progress)
{
    return ImportJawMesh(scene, GeometryObjectTypes::GetMaxillaType(), path, options, progress);
}

bool ImportMandibleMesh(
    Geometry& scene, const std::wstring& path, const Importers::ImportOptions& options, Utils::Progress* progress)
{
    return ImportJawMesh(scene, GeometryObjectTypes::GetMandibleType(), path, options, progress);
}

} // namespace Zelk::Geometry
