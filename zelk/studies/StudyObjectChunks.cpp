// The model chunk GEOMETRY, the object chunks that create mesh objects, the per-object vertex and
// face extras, and the per-model writer.
#include "zelk/studies/Study.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/ParametersFill.h"
#include "zelk/math/LittleEndian.h"
#include "zelk/studies/MeshPacking.h"
#include "zelk/studies/StudyChunkEncoding.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/studies/StudyFieldWalk.h"
#include "zelk/studies/StudyMeshPrefetch.h"
#include "zelk/studies/StudySceneFields.h"
#include "zelk/studies/StudyStoredObject.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/LargeBlock.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/ProcessUtils.h"
#include "zelk/utils/Progress.h"
#include "zelk/utils/StringUtils.h"

#include <QDateTime>
#include <QString>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <ostream>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Zelk::Studies {

using StudyChunkEncoding::PackRGBA;
using StudyChunkEncoding::ReadFailed;
using StudyChunkEncoding::UnpackRGBA;
using Utils::ChunkInput;
using Utils::ChunkOutput;

namespace {

constexpr int kArticulatorOldType = 512;
constexpr int kArticulatorType = 513;
constexpr std::uint32_t kGeometry303Size = 216;

// The meshes of a save, packed and deflated ahead of the writing on several threads; the writer
// takes them in file order, so the bytes are those of a packing done one object at a time.
struct PackedMesh {
    std::size_t unpackedSize = 0;
    Utils::LargeBuffer packed;
    bool ok = false;
};
using PackedMeshes = std::unordered_map<const Geometry::GeometryObject*, PackedMesh>;

void PutU32(char* p, std::uint32_t v)
{
    p[0] = static_cast<char>(v & 0xFF);
    p[1] = static_cast<char>((v >> 8) & 0xFF);
    p[2] = static_cast<char>((v >> 16) & 0xFF);
    p[3] = static_cast<char>((v >> 24) & 0xFF);
}

void PutFloat(char* p, float f)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, 4);
    PutU32(p, bits);
}

float GetFloat(const char* p)
{
    const std::uint32_t bits = Math::LoadLittleEndian32(p);
    float f = 0.0f;
    std::memcpy(&f, &bits, 4);
    return f;
}

// Bits, not values: a stored -0 or NaN is kept as it is.
bool SameFloatBits(float value, const char* p)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, 4);
    return bits == Math::LoadLittleEndian32(p);
}

// Whether the newest object chunk would give the object back changed: its reader clears the faces'
// selected bit, makes an object of a lower-jaw type move with the mandible and converts the old
// articulator. Objects read from the older chunks can be so; they are written in the surgery form,
// whose reader takes all of it as stored.
bool NeedsSurgeryForm(const Geometry::GeometryObject& object)
{
    if (object.GetType() == kArticulatorOldType)
        return true;
    if (Geometry::GeometryObjectTypes::IsLowerJawType(object.GetType()) && !object.GetObjectParameters().lowerJaw)
        return true;
    const Geometry::RenderableFace* faces = object.GetFaces();
    for (unsigned f = 0; f < object.GetFaceCount(); ++f) {
        if (faces[f].flags & Geometry::RenderableFace::Selected)
            return true;
    }
    return false;
}

// A vertex's entry in the extras table: its source colour, then 1 when it is original.
std::uint8_t GetEntryOriginal(const char* entry)
{
    return entry[12] == 1 ? 1 : 0;
}

void SetVertexExtras(Geometry::RenderableVertex& vertex, const char* entry)
{
    vertex.sourceColor.r = GetFloat(entry);
    vertex.sourceColor.g = GetFloat(entry + 4);
    vertex.sourceColor.b = GetFloat(entry + 8);
    vertex.original = GetEntryOriginal(entry);
}

// The vertex and face extras of a table (13 bytes a vertex, then 2 a face) over records that hold the
// defaults (a white source colour, nothing original or marked): the records of the entries that say
// so are not read, which is most of a large mesh's table.
void WriteExtrasOverDefaults(const char* table, std::uint32_t tableVertices, std::uint32_t vertexCount,
    Geometry::RenderableVertex* vertices, std::uint32_t faceCount, Geometry::RenderableFace* faces)
{
    const Geometry::RenderableVertex madeVertex;
    const Geometry::RenderableFace madeFace;
    char white[12];
    PutFloat(white, madeVertex.sourceColor.r);
    PutFloat(white + 4, madeVertex.sourceColor.g);
    PutFloat(white + 8, madeVertex.sourceColor.b);
    const char* p = table;
    for (std::uint32_t i = 0; i < vertexCount; ++i, p += 13) {
        if (std::memcmp(p, white, 12) != 0 || GetEntryOriginal(p) != madeVertex.original)
            SetVertexExtras(vertices[i], p);
    }
    p = table + std::size_t(13) * tableVertices;
    for (std::uint32_t i = 0; i < faceCount; ++i, p += 2) {
        const std::uint8_t original = p[0] == 1 ? 1 : 0;
        const std::uint8_t marked = p[1] == 1 ? 1 : 0;
        if (original == madeFace.original && marked == madeFace.marked)
            continue;
        faces[i].original = original;
        faces[i].marked = marked;
    }
}

// Set while SaveGeometry runs on this thread; a writer that finds no entry packs the mesh itself,
// into the scratch buffer: one buffer for every mesh packed in turn, whose pages are then fresh
// from the system only once.
thread_local PackedMeshes* t_packedMeshes = nullptr;
thread_local Utils::LargeBuffer* t_packScratch = nullptr;

bool PackAndDeflate(const Geometry::GeometryObject& object, std::size_t& unpackedSize, Utils::LargeBuffer& packed,
    bool packAhead = false)
{
    if (!MeshPacking::PackAndDeflate(object, packed, unpackedSize, packAhead)) {
        Utils::Log("Study::SaveGeometry compression error");
        return false;
    }
    return true;
}

// The surgery form's packing: the vertices first, then the faces, made and deflated as the written
// form is.
bool PackVerticesFirst(const Geometry::GeometryObject& object, std::size_t& unpackedSize, Utils::LargeBuffer& packed,
    bool packAhead = false)
{
    if (!MeshPacking::PackAndDeflate(object, packed, unpackedSize, packAhead, MeshPacking::Layout::VerticesThenFaces14)) {
        Utils::Log("Study::SaveGeometry compression error");
        return false;
    }
    return true;
}

// Packs every object on helper threads, up to one per core; the objects are only read meanwhile.
// The calling thread reports one step per packed object, so the progress moves while the meshes are
// deflated. Without helpers it packs nothing and returns false: the writer packs each mesh in turn.
bool PackAll(const std::vector<const Geometry::GeometryObject*>& objects, PackedMeshes& meshes,
    Utils::Progress* progress)
{
    meshes.reserve(objects.size());
    // One slot per object, even when an object is listed twice, so no two threads share a slot.
    std::vector<PackedMesh*> targets(objects.size(), nullptr);
    std::vector<PackedMesh> repeats(objects.size());
    for (std::size_t index = 0; index < objects.size(); ++index) {
        const auto inserted = meshes.emplace(objects[index], PackedMesh());
        targets[index] = inserted.second ? &inserted.first->second : &repeats[index];
    }
    std::atomic<std::size_t> next { 0 };
    std::mutex mutex;
    std::condition_variable doneChanged;
    std::size_t done = 0; // guarded by mutex
    const unsigned cores = Utils::GetUsableCoreCount();
    // Fewer meshes than cores: each also gets a thread that makes its blocks while it is deflated.
    const bool packAhead = cores > 1 && objects.size() < cores;
    // Each mesh in the form its chunk is written in.
    const auto packOne = [&](std::size_t index) {
        PackedMesh& target = *targets[index];
        target.ok = NeedsSurgeryForm(*objects[index])
            ? PackVerticesFirst(*objects[index], target.unpackedSize, target.packed, packAhead)
            : PackAndDeflate(*objects[index], target.unpackedSize, target.packed, packAhead);
    };
    const auto work = [&] {
        for (std::size_t index = next++; index < objects.size(); index = next++) {
            packOne(index);
            const std::lock_guard<std::mutex> lock(mutex);
            ++done;
            doneChanged.notify_one();
        }
    };
    const std::size_t wanted = cores > 1 ? std::min<std::size_t>(cores, objects.size()) : 0;
    std::vector<std::thread> threads;
    try {
        for (std::size_t t = 0; t < wanted; ++t)
            threads.emplace_back(work);
    } catch (const std::system_error&) {
        // Fewer threads than asked: the ones running share the work.
    }
    if (threads.empty()) {
        meshes.clear();
        return false;
    }
    std::size_t reported = 0;
    while (reported < objects.size()) {
        std::unique_lock<std::mutex> lock(mutex);
        doneChanged.wait(lock, [&] { return done > reported; });
        const std::size_t now = done;
        lock.unlock();
        for (; reported < now; ++reported)
            if (progress)
                progress->Step();
    }
    for (std::thread& thread : threads)
        thread.join();
    return true;
}

// The GEOMETRY chunk's rows in file order (StudySceneFields.h), one list for both directions; io
// also tells where an older, shorter form ends: after the condyles (156 bytes), after the rotation
// pivot (180 bytes), and 0x302 before the front picture's z.
template <class Block, class Io>
void WalkGeometryChunk(Block& p, Io& io)
{
    using namespace StudySceneFields;
    static_cast<void>(KeepFields<GlobalMatrix, OpeningAngle, RightCondylePoint, LeftCondylePoint>(io, p)
        && io.FormGoesOn(156)
        && KeepFields<LeftCondyleRotation, RightCondyleRotation, LeftCondyleEminence, RightCondyleEminence,
            CondylesProtrusion, RotateAround>(io, p)
        && io.FormGoesOn(180)
        && KeepFields<XrayIndex, XrayY, XrayZ, XrayRotation, FrontXrayIndex, FrontXrayY, FrontXrayX,
            FrontXrayRotation>(io, p)
        && io.LatestForm() && KeepFields<FrontXrayZ>(io, p));
}

// The GEOMETRY walk also asks where an older form ends.
class GeometryChunkReader : public FieldWalkReader {
public:
    GeometryChunkReader(ChunkInput& in, std::uint32_t id)
        : FieldWalkReader(in, "Study::LoadChunkGEOMETRY read error")
        , m_id(id)
    {
    }
    bool FormGoesOn(std::size_t olderSize) const { return Input().GetSize() != olderSize; }
    bool LatestForm() const { return m_id == StudyChunkIds::kGeometry303; }

private:
    std::uint32_t m_id;
};

class GeometryChunkWriter : public FieldWalkWriter {
public:
    using FieldWalkWriter::FieldWalkWriter;
    bool FormGoesOn(std::size_t) const { return true; }
    bool LatestForm() const { return true; }
};

// Clears the thread's packed meshes however SaveGeometry leaves.
class PackedMeshesScope {
public:
    PackedMeshesScope(PackedMeshes& meshes, Utils::LargeBuffer& scratch)
    {
        t_packedMeshes = &meshes;
        t_packScratch = &scratch;
    }
    ~PackedMeshesScope()
    {
        t_packedMeshes = nullptr;
        t_packScratch = nullptr;
    }
    PackedMeshesScope(const PackedMeshesScope&) = delete;
    PackedMeshesScope& operator=(const PackedMeshesScope&) = delete;
};

} // namespace

bool Study::LoadChunkGEOMETRY(ChunkInput& in, std::uint32_t id)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    Geometry::ParametersFill fill(*model);
    Geometry::GeometryParameters& p = fill.Block();
    GeometryChunkReader reader(in, id);
    WalkGeometryChunk(p, reader);
    if (p.articulator.rotateAround != 1 && p.articulator.rotateAround != 2)
        p.articulator.rotateAround = 1;
    return !reader.Failed();
}

bool Study::SaveChunkGEOMETRY(std::ostream& out)
{
    const Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return true;
    ChunkOutput chunk;
    GeometryChunkWriter writer(chunk);
    WalkGeometryChunk(ParametersOf(*model).GetParameters(), writer);
    Q_ASSERT_X(chunk.GetSize() == kGeometry303Size, "Study::SaveChunkGEOMETRY", "payload layout changed");
    return chunk.WriteChunk(out, StudyChunkIds::kGeometry303);
}

bool Study::ReadObjectBody(
    ChunkInput& in, Geometry::GeometryObject& object, ObjectForm form, unsigned version, const char* reader)
{
    Geometry::GeometryObjectParameters& parameters = object.GetObjectParameters();
    const auto fail = [reader](int field) {
        return ReadFailed(reader, field);
    };
    bool visible = false;
    if (!in.ReadFlagByte(visible))
        return fail(1);
    parameters.visible = visible;
    std::int32_t type = 0;
    if (!in.ReadI32(type))
        return fail(2);
    // Every record of an object is keyed by its type code, and the lookup knows no "none": such an
    // object could be saved but never opened again.
    if (type == Geometry::GeometryObjectTypes::GetNoneType()) {
        Utils::Log("Study::%s object without a type code", reader);
        return false;
    }
    object.SetType(static_cast<unsigned>(type));
    std::uint32_t colorWord = 0;
    if (!in.ReadU32(colorWord))
        return fail(3);
    parameters.color = UnpackRGBA(colorWord);
    if (form != ObjectForm::Oldest)
        parameters.secondColor = parameters.color;
    if (form == ObjectForm::Oldest) {
        std::uint16_t length = 0;
        if (!in.ReadU16(length))
            return fail(4);
        if (length > in.GetRemaining())
            return fail(5);
        std::string bytes(length, '\0');
        if (!in.ReadBytes(&bytes[0], length))
            return fail(5);
        const std::size_t zero = bytes.find('\0');
        if (zero != std::string::npos)
            bytes.resize(zero);
        object.SetNameValue(Utils::StringUtils::LocalToWString(bytes));
    } else {
        std::wstring name;
        if (!in.ReadText(name))
            return fail(4);
        object.SetNameValue(name);
    }
    Math::Matrix matrix;
    if (!in.ReadMatrix(matrix) || !in.ReadPoint(parameters.points[0]) || !in.ReadI32(parameters.groupId))
        return fail(6);
    object.SetMatrix(matrix);
    std::uint32_t faceCount = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t unpackedSize = 0;
    std::uint32_t packedSize = 0;
    if (!in.ReadU32(faceCount))
        return fail(7);
    if (!in.ReadU32(vertexCount))
        return fail(8);
    if (!in.ReadU32(unpackedSize))
        return fail(10);
    if (!in.ReadU32(packedSize))
        return fail(9);
    // Every size is checked against the chunk and the counts before a buffer is made for it.
    if (packedSize > in.GetRemaining())
        return fail(11);
    MeshPacking::Layout layout = MeshPacking::Layout::FacesThenVertices14;
    if (form == ObjectForm::Oldest)
        layout = MeshPacking::Layout::VerticesThenFaces13;
    else if (form == ObjectForm::Surgery)
        layout = MeshPacking::Layout::VerticesThenFaces14;
    else if (version == 0)
        layout = MeshPacking::Layout::FacesThenVertices13;
    if (unpackedSize != MeshPacking::GetUnpackedSize(layout, faceCount, vertexCount)) {
        Utils::Log("Study::%s mesh size error", reader);
        return false;
    }
    const char* packed = in.ReadView(packedSize);
    if (!packed)
        return fail(11);
    bool lowerJaw = false;
    if (!in.ReadFlagByte(lowerJaw))
        return fail(12);
    parameters.lowerJaw = lowerJaw;

    Utils::LargeBuffer unpacked;
    StudyMeshPrefetch* prefetch = StudyMeshPrefetch::Current();
    const bool prefetched = prefetch && prefetch->Take(packed, packedSize, unpackedSize, unpacked);
    const char* error = "";
    const bool prepare = form != ObjectForm::Oldest || !m_skipMeshPreparation;
    // A mesh no helper inflated is inflated and unpacked in one pass, not held unpacked whole, and
    // its normals are made in that pass.
    const bool unpackedMesh = prefetched
        ? MeshPacking::UnpackMesh(unpacked.GetData(), unpacked.GetSize(), layout, faceCount, vertexCount,
            form == ObjectForm::Current, object, &error)
        : MeshPacking::InflateMesh(packed, packedSize, unpackedSize, layout, faceCount, vertexCount,
            form == ObjectForm::Current, prepare, object, &error);
    if (!unpackedMesh) {
        const std::string what(error);
        if (what == "uncompress")
            Utils::Log("Study::%s uncompress error", reader);
        else if (what == "faces")
            Utils::Log("Study::%s create faces error", reader);
        else if (what == "vertices")
            Utils::Log("Study::%s create vertices error", reader);
        else
            Utils::Log("Study::%s mesh %s error", reader, error);
        return false;
    }
    if (prefetch)
        prefetch->NoteDefaultExtras(&object, object.GetVertices(), object.GetFaces());
    if (prepare) {
        if (prefetched)
            object.CalculateNormals();
        object.CalculateBoundBoxLimits();
    }
    return true;
}

Geometry::GeometryObject* Study::AppendObject()
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return nullptr;
    auto* object = new Geometry::GeometryObject(model, false, NamedMatricesOf(model));
    ItemsOf(*model).AdoptObject(object);
    return object;
}

void Study::TakeFileTypeCode(Geometry::GeometryObject& object, const char* reader)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return;
    if (m_fileTypeCodesModel.lock() != m_loadingModel) {
        m_fileTypeCodes.clear();
        m_fileTypeCodesModel = m_loadingModel;
    }
    const int code = object.GetType();
    m_fileTypeCodes.push_back({ code, &object, false });
    const Geometry::GeometryObject* holder = nullptr;
    for (const Geometry::Moveable* item : ItemsOf(*model).GetObjects()) {
        const auto* other = dynamic_cast<const Geometry::GeometryObject*>(item);
        if (other && other != &object && other->GetType() == code) {
            holder = other;
            break;
        }
    }
    if (!holder)
        return;
    // The per-object records of the file are keyed by type code: two objects with one code would
    // share them after a save. Attachments count down, so that the new code stays one of its tooth.
    const std::int64_t step = code < 0 ? -1 : 1;
    std::int64_t fresh = code;
    do {
        fresh += step;
    } while (fresh == Geometry::GeometryObjectTypes::GetNoneType() || ItemsOf(*model).GetGeometryObjectOfType(int(fresh)));
    if (fresh < std::numeric_limits<int>::min() || fresh > std::numeric_limits<int>::max())
        return;
    object.SetType(static_cast<unsigned>(fresh));
    Utils::Log("Study::%s object \"%s\" has the type code %d of object \"%s\"; it gets the code %d", reader,
        QString::fromStdWString(object.GetObjectParameters().name).toUtf8().constData(), code,
        QString::fromStdWString(holder->GetObjectParameters().name).toUtf8().constData(), int(fresh));
}

Geometry::GeometryObject* Study::FindObjectOfFileCode(std::int32_t code, bool nextInOrder)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return nullptr;
    if (m_fileTypeCodesModel.lock() == m_loadingModel) {
        const auto held = [model](const Geometry::GeometryObject* object) {
            const std::vector<Geometry::Moveable*>& objects = ItemsOf(*model).GetObjects();
            return std::find(objects.begin(), objects.end(), object) != objects.end();
        };
        if (!nextInOrder && !m_fileTypeCodes.empty() && m_fileTypeCodes.back().code == code
            && held(m_fileTypeCodes.back().object))
            return m_fileTypeCodes.back().object;
        if (nextInOrder) {
            for (FileTypeCode& entry : m_fileTypeCodes) {
                if (entry.code == code && !entry.ordered && held(entry.object)) {
                    entry.ordered = true;
                    return entry.object;
                }
            }
        }
    }
    return ItemsOf(*model).GetGeometryObjectOfType(code);
}

bool Study::LoadChunkGEOMETRYOBJECT(ChunkInput& in, unsigned version, bool preSegmentation)
{
    // A pre-segmentation object goes to the retained list only, not to the object list.
    Geometry::GeometryObject* created = nullptr;
    if (preSegmentation && m_loadingModel) {
        created = new Geometry::GeometryObject(m_loadingModel.get(), false, NamedMatricesOf(m_loadingModel.get()));
        SegmentationOf(*m_loadingModel).AdoptRetainedObject(created);
    } else if (!preSegmentation) {
        created = AppendObject();
    }
    if (!created)
        return false;
    Geometry::GeometryObject& object = *created;
    Geometry::GeometryObjectParameters& parameters = object.GetObjectParameters();
    const char* reader = "LoadChunkGEOMETRYOBJECT";
    if (!ReadObjectBody(in, object, ObjectForm::Current, version, reader))
        return false;
    if (version >= 2) {
        bool nerve = false;
        if (!in.ReadFlagByte(nerve))
            return ReadFailed(reader, 13);
        object.SetNerve(nerve);
        if (!in.ReadFloat(parameters.nerveDiameter))
            return ReadFailed(reader, 14);
        std::uint32_t count = 0;
        if (!in.ReadU32(count))
            return ReadFailed(reader, 15);
        if (std::uint64_t(count) * 12 > in.GetRemaining())
            return ReadFailed(reader, 16);
        parameters.nervePoints.reserve(parameters.nervePoints.size() + count);
        for (std::uint32_t i = 0; i < count; ++i) {
            Math::Point point;
            if (!in.ReadPoint(point))
                return ReadFailed(reader, 16);
            parameters.nervePoints.push_back(point);
        }
    }
    if (Geometry::GeometryObjectTypes::IsLowerJawType(object.GetType()))
        parameters.lowerJaw = true;
    if (object.GetType() == kArticulatorOldType)
        ConvertArticulatorObject(object);
    if (!preSegmentation)
        TakeFileTypeCode(object, reader);
    return true;
}

bool Study::LoadChunkGEOMETRYOBJECT_OLD(ChunkInput& in)
{
    Geometry::GeometryObject* object = AppendObject();
    if (!object)
        return false;
    if (!ReadObjectBody(in, *object, ObjectForm::Oldest, 0, "LoadChunkGEOMETRYOBJECT_OLD"))
        return false;
    TakeFileTypeCode(*object, "LoadChunkGEOMETRYOBJECT_OLD");
    return true;
}

bool Study::LoadChunkGEOMETRYOBJECT_SURGERY(ChunkInput& in, unsigned version)
{
    (void)version; // one version so far
    Geometry::GeometryObject* object = AppendObject();
    if (!object)
        return false;
    if (!ReadObjectBody(in, *object, ObjectForm::Surgery, 1, "LoadChunkGEOMETRYOBJECT_SURGERY"))
        return false;
    TakeFileTypeCode(*object, "LoadChunkGEOMETRYOBJECT_SURGERY");
    return true;
}

// Older studies kept the articulator as type 512 with the condyles at its outermost vertices.
void Study::ConvertArticulatorObject(Geometry::GeometryObject& object)
{
    Geometry::Geometry* model = m_loadingModel.get();
    Geometry::GeometryObjectParameters& parameters = object.GetObjectParameters();
    object.SetType(kArticulatorType);
    parameters.color = Geometry::Color(1, 0, 0, 1);
    const Geometry::RenderableVertex* vertices = object.GetVertices();
    Geometry::RenderableFace* faces = object.GetFaces();
    const unsigned vertexCount = object.GetVertexCount();
    Math::Point max;
    Math::Point min;
    float margin = 0.0f;
    for (unsigned f = 0; f < object.GetFaceCount(); ++f) {
        const Math::Point& a = vertices[faces[f].indices[0]].position;
        const Math::Point& b = vertices[faces[f].indices[1]].position;
        const Math::Point& c = vertices[faces[f].indices[2]].position;
        const double ux = double(b.x) - a.x, uy = double(b.y) - a.y, uz = double(b.z) - a.z;
        const double vx = double(c.x) - a.x, vy = double(c.y) - a.y, vz = double(c.z) - a.z;
        const double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
        const double area = 0.5 * std::sqrt(cx * cx + cy * cy + cz * cz);
        // Large polygons belong to the articulator's base plate, not to its condyle heads.
        if (area > 0.1 && vertexCount > 100) {
            margin = 2.0f;
            continue;
        }
        for (const Math::Point* p : { &a, &b, &c }) {
            if (p->x > max.x)
                max = *p;
            if (p->x < min.x)
                min = *p;
        }
    }
    if (model) {
        Geometry::ParametersFill fill(*model);
        fill.Block().articulator.rightCondylePoint = Math::Point(max.x - margin, max.y, max.z);
        fill.Block().articulator.leftCondylePoint = Math::Point(min.x + margin, min.y, min.z);
        fill.Block().duzirurud = true;
    }
    for (unsigned f = 0; f < object.GetFaceCount(); ++f) {
        std::swap(faces[f].indices[1], faces[f].indices[2]);
        faces[f].flags = 1;
    }
    object.CalculateNormals();
    object.SetNameValue(L"Duzirurud");
    parameters.visible = false;
    parameters.color.a = 0.1f;
}

bool Study::LoadChunkGEOMETRYOBJECT_VERTEX_EXTRA(ChunkInput& in)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    std::int32_t type = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t faceCount = 0;
    if (!in.ReadI32(type) || !in.ReadU32(vertexCount) || !in.ReadU32(faceCount))
        return false;
    if (std::uint64_t(vertexCount) * 13 + std::uint64_t(faceCount) * 2 > in.GetRemaining()) {
        Utils::Log("Study::LoadChunkGEOMETRYOBJECT_VERTEX_EXTRA read error");
        return false;
    }
    if (type == kArticulatorOldType)
        type = kArticulatorType;
    // Written for every object in object order, after the model's other chunks.
    Geometry::GeometryObject* object = FindObjectOfFileCode(type, true);
    Geometry::RenderableVertex* vertices = object ? object->GetVertices() : nullptr;
    Geometry::RenderableFace* faces = object ? object->GetFaces() : nullptr;
    const unsigned ownVertices = object ? object->GetVertexCount() : 0;
    const unsigned ownFaces = object ? object->GetFaceCount() : 0;
    // The table is read where it lies in the file's bytes.
    const char* table = in.ReadView(std::size_t(13) * vertexCount + std::size_t(2) * faceCount);
    if (!table)
        return false;
    const std::uint32_t readVertices = std::min(vertexCount, ownVertices);
    const std::uint32_t readFaces = std::min(faceCount, ownFaces);
    StudyMeshPrefetch* prefetch = StudyMeshPrefetch::Current();
    if (object && prefetch && prefetch->TakeDefaultExtras(object, vertices, faces)) {
        // Records just made hold the defaults: only the table is read, and only what differs written.
        WriteExtrasOverDefaults(table, vertexCount, readVertices, vertices, readFaces, faces);
        return true;
    }
    // Only what differs is written: the values are mostly those the records already hold, and a large
    // mesh's records left unwritten need not go back to memory, which was most of this pass's time.
    const char* p = table;
    // The records are fetched this many ahead: the pass waits on memory, not on its few compares.
    constexpr std::uint32_t kExtrasAhead = 16;
    for (std::uint32_t i = 0; i < readVertices; ++i, p += 13) {
        if (i + kExtrasAhead < readVertices)
            __builtin_prefetch(&vertices[i + kExtrasAhead].sourceColor);
        Geometry::RenderableVertex& vertex = vertices[i];
        if (!SameFloatBits(vertex.sourceColor.r, p) || !SameFloatBits(vertex.sourceColor.g, p + 4)
            || !SameFloatBits(vertex.sourceColor.b, p + 8) || vertex.original != GetEntryOriginal(p))
            SetVertexExtras(vertex, p);
    }
    p = table + std::size_t(13) * vertexCount;
    for (std::uint32_t i = 0; i < readFaces; ++i, p += 2) {
        if (i + 2 * kExtrasAhead < readFaces)
            __builtin_prefetch(&faces[i + 2 * kExtrasAhead].original);
        Geometry::RenderableFace& face = faces[i];
        const std::uint8_t original = p[0] == 1 ? 1 : 0;
        const std::uint8_t marked = p[1] == 1 ? 1 : 0;
        if (face.original != original || face.marked != marked) {
            face.original = original;
            face.marked = marked;
        }
    }
    return true;
}

bool Study::SaveChunkGEOMETRYOBJECT(std::ostream& out, const Geometry::GeometryObject& object)
{
    const Geometry::GeometryObjectParameters& parameters = object.GetObjectParameters();
    std::size_t unpackedSize = 0;
    Utils::LargeBuffer localPacked;
    Utils::LargeBuffer& ownPacked = t_packScratch ? *t_packScratch : localPacked;
    const Utils::LargeBuffer* packed = &ownPacked;
    const bool surgeryForm = NeedsSurgeryForm(object);
    const auto found = t_packedMeshes ? t_packedMeshes->find(&object) : PackedMeshes::iterator();
    if (t_packedMeshes && found != t_packedMeshes->end()) {
        if (!found->second.ok)
            return false;
        unpackedSize = found->second.unpackedSize;
        packed = &found->second.packed;
    } else if (surgeryForm) {
        if (!PackVerticesFirst(object, unpackedSize, ownPacked))
            return false;
    } else if (!PackAndDeflate(object, unpackedSize, ownPacked)) {
        return false;
    }
    ChunkOutput chunk;
    chunk.WriteFlagByte(parameters.visible);
    chunk.WriteI32(object.GetType());
    chunk.WriteU32(PackRGBA(parameters.color));
    chunk.WriteText(parameters.name);
    chunk.WriteMatrix(parameters.transformation);
    chunk.WritePoint(parameters.points[0]);
    chunk.WriteI32(parameters.groupId);
    chunk.WriteU32(object.GetFaceCount());
    chunk.WriteU32(object.GetVertexCount());
    chunk.WriteU32(static_cast<std::uint32_t>(unpackedSize));
    chunk.WriteU32(static_cast<std::uint32_t>(packed->GetSize()));
    // The packed mesh goes straight behind the fields into the file, not through a payload copy.
    const std::string fields = chunk.GetPayload();
    const std::uint64_t size = std::uint64_t(fields.size()) + packed->GetSize() + 1;
    if (size > 0xFFFFFFFFu)
        return false;
    char head[8];
    PutU32(head, surgeryForm ? StudyChunkIds::kGeometryObjectSurgery : StudyChunkIds::kGeometryObjectWritten);
    PutU32(head + 4, static_cast<std::uint32_t>(size));
    out.write(head, 8);
    out.write(fields.data(), static_cast<std::streamsize>(fields.size()));
    out.write(packed->GetData(), static_cast<std::streamsize>(packed->GetSize()));
    out.put(parameters.lowerJaw ? 1 : 0);
    return static_cast<bool>(out);
}

bool Study::SaveChunkGEOMETRYOBJECT_VERTEX_EXTRA(std::ostream& out, const Geometry::GeometryObject& object)
{
    // Made a cache-sized block at a time straight into the file: a stream call per value is most of
    // the time of a large mesh's save, and a payload of its own would be one more copy.
    const unsigned vertexCount = object.GetVertexCount();
    const unsigned faceCount = object.GetFaceCount();
    const std::uint64_t size = 12 + std::uint64_t(13) * vertexCount + std::uint64_t(2) * faceCount;
    if (size > 0xFFFFFFFFu)
        return false;
    constexpr unsigned kPerBlock = 4096;
    char block[13 * kPerBlock];
    PutU32(block, StudyChunkIds::kGeometryObjectVertexExtra);
    PutU32(block + 4, static_cast<std::uint32_t>(size));
    PutU32(block + 8, static_cast<std::uint32_t>(object.GetType()));
    PutU32(block + 12, vertexCount);
    PutU32(block + 16, faceCount);
    out.write(block, 20);
    const Geometry::RenderableVertex* vertices = object.GetVertices();
    for (unsigned first = 0; first < vertexCount; first += kPerBlock) {
        const unsigned end = std::min(vertexCount, first + kPerBlock);
        char* p = block;
        for (unsigned i = first; i < end; ++i, p += 13) {
            PutFloat(p, vertices[i].sourceColor.r);
            PutFloat(p + 4, vertices[i].sourceColor.g);
            PutFloat(p + 8, vertices[i].sourceColor.b);
            p[12] = vertices[i].original != 0 ? 1 : 0;
        }
        out.write(block, p - block);
    }
    const Geometry::RenderableFace* faces = object.GetFaces();
    for (unsigned first = 0; first < faceCount; first += kPerBlock) {
        const unsigned end = std::min(faceCount, first + kPerBlock);
        char* p = block;
        for (unsigned i = first; i < end; ++i, p += 2) {
            p[0] = faces[i].original != 0 ? 1 : 0;
            p[1] = faces[i].marked != 0 ? 1 : 0;
        }
        out.write(block, p - block);
    }
    return static_cast<bool>(out);
}

std::wstring Study::MakeVersionHistoryEntry()
{
    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    QString entry = QString::fromStdWString(settings.GetProductName()) + QStringLiteral(" | v")
        + QStringLiteral("%1.%2.%3.%4")
              .arg(settings.GetVersionMajor())
              .arg(settings.GetVersionMinor())
              .arg(settings.GetVersionYear())
              .arg(settings.GetVersionPatch())
        + QStringLiteral(" | ");
    if (settings.IsBetaVersion())
        entry += QString::number(settings.GetBetaNumber()) + QStringLiteral(" | ");
    entry += QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    return entry.toStdWString();
}

bool Study::LoadChunkVERSION_HISTORY(ChunkInput& in)
{
    std::uint32_t count = 0;
    if (!in.ReadU32(count)) {
        Utils::Log("Study::LoadChunkVERSION_HISTORY read error(1)");
        return false;
    }
    // Every entry takes at least its 4-byte length.
    if (std::uint64_t(count) * 4 > in.GetRemaining()) {
        Utils::Log("Study::LoadChunkVERSION_HISTORY read error(2)");
        return false;
    }
    std::vector<std::wstring> entries;
    entries.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::wstring entry;
        if (!in.ReadText(entry)) {
            Utils::Log("Study::LoadChunkVERSION_HISTORY read error(2)");
            return false;
        }
        entries.push_back(std::move(entry));
    }
    m_versionHistory = std::move(entries);
    return true;
}

bool Study::SaveChunkVERSION_HISTORY(std::ostream& out)
{
    ChunkOutput chunk;
    chunk.WriteU32(static_cast<std::uint32_t>(m_versionHistory.size()));
    for (const std::wstring& entry : m_versionHistory)
        chunk.WriteText(entry);
    return chunk.WriteChunk(out, StudyChunkIds::kVersionHistory);
}

bool Study::SaveGeometry(std::ostream& out)
{
    // Deflating the meshes is most of a save, and each mesh is deflated on its own.
    std::vector<const Geometry::GeometryObject*> objects;
    for (const auto& model : m_models)
        if (model)
            for (const Geometry::Moveable* item : ItemsOf(*model).GetObjects())
                if (const Geometry::GeometryObject* object = GetStoredObject(item))
                    objects.push_back(object);
    PackedMeshes meshes;
    const bool packedAhead = PackAll(objects, meshes, m_progress);
    Utils::LargeBuffer scratch;
    const PackedMeshesScope scope(meshes, scratch);
    for (const auto& model : m_models) {
        if (!model)
            continue;
        m_loadingModel = model;
        if (!SaveChunkFCNextGeometry(out))
            return false;
        for (const Geometry::Moveable* item : ItemsOf(*model).GetObjects()) {
            const Geometry::GeometryObject* object = GetStoredObject(item);
            if (!object)
                continue;
            if (!SaveChunkGEOMETRYOBJECT(out, *object))
                return false;
            if (!packedAhead && m_progress)
                m_progress->Step();
            if (!SaveChunkGEOMETRYOBJECT_SURGERY_SCALE(out, *object) || !SaveChunkGEOMETRYOBJECT_NAMEDMATRICES(out, *object)
                || !SaveChunkGEOMETRYOBJECT_TEXTURES(out, *object))
                return false;
        }
        if (!SaveChunkGeometryGroups(out))
            return false;
        if (!SaveChunkGEOMETRY(out) || !SaveChunkGEOMETRY_NAMEDMATRICES(out))
            return false;
        if (!SaveChunkCustomPlanes(out) || !SaveChunkMeasurements(out) || !SaveChunkSymetry(out))
            return false;
        if (!SaveChunkGrid(out) || !SaveChunkNoteText(out) || !SaveChunkGuideLines(out) || !SaveChunkCHECKSUM(out)
            || !SaveChunkCUSTOM_VIEW_LAYOUT(out))
            return false;
        if (!SaveModelPictureChunks(out))
            return false;
        if (!SaveChunkFCPivotPoints(out))
            return false;
        if (!SaveModelApplianceChunks(out))
            return false;
        for (const Geometry::Moveable* item : ItemsOf(*model).GetObjects()) {
            const Geometry::GeometryObject* object = GetStoredObject(item);
            if (object && !SaveChunkGEOMETRYOBJECT_VERTEX_EXTRA(out, *object))
                return false;
        }
        // Last: the brackets the marks belong to exist by now.
        if (!SaveChunkBracketAttention(out))
            return false;
    }
    m_versionHistory.push_back(MakeVersionHistoryEntry());
    return SaveChunkVERSION_HISTORY(out);
}

} // namespace Zelk::Studies
