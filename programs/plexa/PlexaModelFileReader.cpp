/*
 * Turns one model section of a chunked study file into a filled scene. LoadModelFile reads the
 * file into memory and walks the chosen section twice: the first walk adds up the mesh counts so
 * the shared arrays can be reserved, the second reads the records into the scene. The bite values
 * are only gathered during that walk; afterwards they become the lower jaw's transform, and the
 * slots get their final matrices before face lists, normals and bounds are built. ReadModelNames
 * counts the same separators, so a name's index in its list is the readModel that selects its
 * section.
 */
#include "programs/plexa/PlexaModelFileReader.h"

#include "programs/plexa/PlexaMeshBuilding.h"
#include "programs/plexa/PlexaObject.h"

#include "zelk/math/LittleEndian.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkReader.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/MeshBlock.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <string>
#include <vector>

namespace Plexa {

namespace {

namespace Ids = Zelk::Studies::StudyChunkIds;
using Zelk::Utils::ChunkInput;
using Zelk::Utils::ChunkReader;
using Zelk::Utils::MeshBlock;
using Result = ChunkReader::ChunkResult;

// The record walk starts after these bytes, and both public functions refuse a file that is
// shorter.
constexpr int kFileHeaderSize = 4;
// Mesh records from this code on are placed in the lower jaw's base frame.
constexpr std::uint32_t kFirstBasedCode = 0x10701;
// Codes 0x10600 to 0x106FF give this slot (0x106 = 262). They lie below kFirstBasedCode, so
// ReadMesh leaves the base frame out and LoadModelFile multiplies it in once after the walk.
constexpr int kBasedSlot = 262;

// The integer load makes the result independent of the host's byte order, and memcpy moves the
// bits without a pointer cast. The source may be unaligned, since face entries need not be a
// multiple of four bytes long.
float LoadFloat(const char* p)
{
    const std::uint32_t bits = Zelk::Math::LoadLittleEndian32(p);
    float value = 0.0f;
    std::memcpy(&value, &bits, 4);
    return value;
}

// Both ends count as separators. WalkSection and ReadModelNames must share this test, or the names
// would no longer match the section numbers.
bool IsSeparator(std::uint32_t id) { return id >= Ids::kNextGeometryFirst && id <= Ids::kNextGeometryWritten; }

bool IsMeshRecord(std::uint32_t id) { return id >= Ids::kGeometryObjectFirst && id <= Ids::kGeometryObjectLast; }

// The defaults carry meaning: zero angles and a zero advance turn and move nothing, sideMode 0
// adds no side turn, and read stays false until a bite record is met.
struct BiteValues {
    bool read = false;
    CMyMatrix biteMatrix;
    float hingeAngle = 0;
    CMyPoint axisPointA;
    CMyPoint axisPointB;
    float sideAngleB = 0;
    float sideAngleA = 0;
    float inclinationA = 0;
    float inclinationB = 0;
    float advance = 0;
    std::int32_t sideMode = 0;
};

// The head of a mesh record up to its packed block.
struct MeshHead {
    // Divided by 256 it gives the scene slot: 0x10701 is slot 263 with 1 left in the low byte.
    std::uint32_t objectCode = 0;
    CMyMatrix placement;
    std::uint32_t faceCount = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t unpackedSize = 0;
    // Not owned: nothing here frees it, and ReadMesh has finished with it before the record's
    // handler returns.
    const char* packed = nullptr;
    std::uint32_t packedSize = 0;
    MeshBlock::Layout layout = MeshBlock::Layout::FacesThenVertices14;
};

// Every count is checked against the record before anything is allocated for it.
bool ReadMeshHead(ChunkInput& in, std::uint32_t id, MeshHead& head, const std::string& file)
{
    std::uint8_t visible = 0;
    std::uint32_t colour = 0;
    std::uint32_t nameLength = 0;
    // The name is counted in units of 4 bytes and skipped. The product is taken in 64 bits because
    // a length of 0x40000000 times 4 would wrap to 0 in 32 bits and pass the check.
    if (!in.ReadU8(visible) || !in.ReadU32(head.objectCode) || !in.ReadU32(colour) || !in.ReadU32(nameLength)
        || std::uint64_t(nameLength) * 4 > in.GetRemaining() || !in.ReadView(std::size_t(nameLength) * 4)) {
        Zelk::Utils::Log("Plexa: %s: mesh record cut short", file.c_str());
        return false;
    }
    // ReadMesh uses this quotient as an index into subObjects, so the range has to be settled
    // here.
    if (head.objectCode / 256 >= static_cast<std::uint32_t>(CMyObject::kSubObjects)) {
        Zelk::Utils::Log("Plexa: %s: mesh record code 0x%x names no sub-object", file.c_str(), head.objectCode);
        return false;
    }
    // Pivot and group are read to reach the counts behind them and are then dropped.
    CMyPoint pivot;
    std::uint32_t group = 0;
    if (!in.ReadMatrix(head.placement) || !in.ReadPoint(pivot) || !in.ReadU32(group) || !in.ReadU32(head.faceCount)
        || !in.ReadU32(head.vertexCount) || !in.ReadU32(head.unpackedSize) || !in.ReadU32(head.packedSize)) {
        Zelk::Utils::Log("Plexa: %s: mesh record cut short", file.c_str());
        return false;
    }
    head.layout = id == Ids::kGeometryObjectFirst ? MeshBlock::Layout::FacesThenVertices13
                                                  : MeshBlock::Layout::FacesThenVertices14;
    // This match lets ReadMesh step through the unpacked bytes by the two counts alone, without
    // testing its pointer at each entry.
    if (head.unpackedSize != MeshBlock::GetUnpackedSize(head.layout, head.faceCount, head.vertexCount)) {
        Zelk::Utils::Log("Plexa: %s: mesh record size %u does not fit %u faces and %u vertices", file.c_str(),
            head.unpackedSize, head.faceCount, head.vertexCount);
        return false;
    }
    if (head.packedSize > in.GetRemaining() || !(head.packed = in.ReadView(head.packedSize))) {
        Zelk::Utils::Log("Plexa: %s: packed mesh runs past its record", file.c_str());
        return false;
    }
    return true;
}

// Walks the records of the chosen section; separators are counted in every section.
bool WalkSection(const std::vector<char>& data, int readModel,
    const std::function<bool(std::uint32_t id, ChunkInput& in)>& handler)
{
    // Starts at -1, so readModel -1 selects what precedes the first separator. With readModel 1
    // the handler sees the records between the second and the third separator.
    int section = -1;
    return ChunkReader::ReadChunks(data.data(), data.size(), kFileHeaderSize,
        [&](std::uint32_t id, ChunkInput& in) {
            if (IsSeparator(id)) {
                ++section;
                return Result::Skip;
            }
            if (section != readModel)
                return Result::Skip;
            if (!handler(id, in))
                return Result::Failed;
            // What a record holds beyond the fields read is not the viewer's.
            in.ReadView(in.GetRemaining());
            return Result::Read;
        });
}

bool ReadBite(ChunkInput& in, BiteValues& bite)
{
    // A later bite record replaces an earlier one completely; without the reset a short record
    // would keep the angles of the one before.
    bite = BiteValues();
    bite.read = true;
    // The early record ends after the hinge points: its other fields keep their defaults.
    if (!in.ReadMatrix(bite.biteMatrix) || !in.ReadFloat(bite.hingeAngle) || !in.ReadPoint(bite.axisPointA)
        || !in.ReadPoint(bite.axisPointB))
        return false;
    // The pointers stand in the order of the record: side angle B before A, but inclination A
    // before B.
    float* const angles[] = { &bite.sideAngleB, &bite.sideAngleA, &bite.inclinationA, &bite.inclinationB,
        &bite.advance };
    for (float* value : angles) {
        // A record may end after any of these values. One that holds two of the five floats sets
        // both side angles and leaves inclinations, advance and sideMode at 0.
        if (in.GetRemaining() < 4)
            return true;
        if (!in.ReadFloat(*value))
            return false;
    }
    if (in.GetRemaining() >= 4 && !in.ReadI32(bite.sideMode))
        return false;
    return true;
}

// Appends one mesh to the arrays shared by the whole scene. Indices in the record count from 0
// within the mesh, so base is added: with 500 vertices already loaded, index 3 becomes 503. A
// failure can leave part of the faces appended, which is why the caller has to discard the object.
bool ReadMesh(CMyObject& object, ChunkInput& in, std::uint32_t id, const std::string& file)
{
    MeshHead head;
    if (!ReadMeshHead(in, id, head, file))
        return false;
    const int slot = static_cast<int>(head.objectCode / 256);
    CMySubObject& subObject = object.subObjects[slot];
    subObject.matrix = head.placement;
    // Multiplied on the right, so a vertex passes through the base frame first and the record's
    // own placement second.
    if (head.objectCode >= kFirstBasedCode)
        subObject.matrix.Multiply(GetJawBaseMatrix(object));
    std::string unpacked;
    if (!MeshBlock::Inflate(head.packed, head.packedSize, head.unpackedSize, unpacked)) {
        Zelk::Utils::Log("Plexa: %s: packed mesh of code 0x%x does not unpack to %u bytes", file.c_str(),
            head.objectCode, head.unpackedSize);
        return false;
    }
    const std::size_t faceSize = MeshBlock::GetFaceEntrySize(head.layout);
    const std::uint32_t base = object.vertexCount;
    // The two jaws are separate bits, and the visibleJaws value of 3 set at the end of the load
    // has both.
    const std::uint8_t jaw = slot < CMyObject::kLowerJaw ? 2 : 1;
    const char* p = unpacked.data();
    // The pointer moves on with the faces and is left at the first vertex, where the next loop
    // takes it up.
    for (std::uint32_t i = 0; i < head.faceCount; ++i, p += faceSize) {
        CMyLoadedFace face;
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t index = Zelk::Math::LoadLittleEndian32(p + 4 * k);
            // Tested before base is added; afterwards a bad index could silently name a vertex of
            // another mesh.
            if (index >= head.vertexCount) {
                Zelk::Utils::Log("Plexa: %s: face %u of code 0x%x names vertex %u of %u", file.c_str(), i,
                    head.objectCode, index, head.vertexCount);
                return false;
            }
            face.vertexIndex[k] = base + index;
        }
        // The smooth bit is all that is taken from the stored flag byte; the shown bit is set
        // whatever the file says.
        face.flags = static_cast<std::uint8_t>(CMyFace::Shown | (p[12] & CMyFace::Smooth));
        face.jaw = jaw;
        // Slots go beyond 255, so this is just the low byte: slot 262 is stored as 6.
        face.slotLow = static_cast<std::uint8_t>(slot % 256);
        object.loadedFaces.push_back(face);
    }
    for (std::uint32_t j = 0; j < head.vertexCount; ++j, p += 12) {
        CMyVertex vertex;
        vertex.position = CMyPoint(LoadFloat(p), LoadFloat(p + 4),
            LoadFloat(p + 8));
        object.vertices.push_back(vertex);
    }
    // The next mesh takes its base from this count, so it has to follow the array after every
    // record.
    object.vertexCount = static_cast<std::uint32_t>(object.vertices.size());
    object.loadedFaceCount = static_cast<std::uint32_t>(object.loadedFaces.size());
    return true;
}

// Points are three floats of 4 bytes each. The x coordinate changes sign on the way in, and a
// second record of the same kind extends the curve.
bool ReadPoints(ChunkInput& in, std::vector<CMyPoint>& curve, const std::string& file)
{
    if (in.GetSize() % 12) {
        Zelk::Utils::Log("Plexa: %s: arch curve of %zu bytes is not whole points", file.c_str(), in.GetSize());
        return false;
    }
    while (in.GetRemaining()) {
        CMyPoint p;
        if (!in.ReadPoint(p))
            return false;
        curve.emplace_back(-p.x, p.y, p.z);
    }
    return true;
}

// An entry is a list number of one byte and a point of 12, so 26 bytes are two entries. An entry
// with a list number above 3 is read and dropped without failing the record.
bool ReadPointLists(ChunkInput& in, CMyObject& object, const std::string& file)
{
    if (in.GetSize() % 13) {
        Zelk::Utils::Log("Plexa: %s: point list of %zu bytes is not whole entries", file.c_str(), in.GetSize());
        return false;
    }
    while (in.GetRemaining()) {
        std::uint8_t list = 0;
        CMyPoint p;
        if (!in.ReadU8(list) || !in.ReadPoint(p))
            return false;
        if (list <= 3)
            object.pointLists[list].emplace_back(-p.x, p.y, p.z);
    }
    return true;
}

// The transform of the lower jaw against the upper jaw; the identity when the section has no usable
// hinge (no bite record, coincident points or a bite axis along the hinge).
CMyMatrix BiteTransform(const BiteValues& bite)
{
    CMyMatrix k;
    if (!bite.read)
        return k;
    // The bite axis is taken from the images of the origin and of a point one unit up z, so the
    // matrix's translation cancels out.
    CMyVector n = Difference(TransformPoint(CMyPoint(0, 0, 1), bite.biteMatrix),
        TransformPoint(CMyPoint(0, 0, 0), bite.biteMatrix));
    Normalize(n);
    const CMyPoint& pa = bite.axisPointA;
    const CMyPoint& pb = bite.axisPointB;
    CMyPlane plane;
    // The third point lies one unit from pb along the bite axis, so the plane holds both the hinge
    // line and that axis. If the two are parallel, the points fall on one line and there is no
    // plane.
    plane.SetFromPoints(pa, pb, CMyPoint(pb.x + n.x, pb.y + n.y, pb.z + n.z));
    CMyVector u = Difference(pa, pb);
    Normalize(u);
    CMyMatrix f;
    f.SetAxes(u, plane.normal);
    CMyMatrix fi = f;
    if (!fi.Invert())
        return k;
    // The mean of the two inclinations: 30 and 40 give 35.
    const float h = static_cast<float>((double(bite.inclinationA) + bite.inclinationB) * 0.5);
    // Each factor turns about a hinge point in the hinge frame: T(P) Fi rotation F T(-P).
    const auto about = [&](const CMyPoint& point, const std::function<void(CMyMatrix&)>& turn) {
        k.Translate(point.x, point.y, point.z);
        k.Multiply(fi);
        turn(k);
        k.Multiply(f);
        k.Translate(-point.x, -point.y, -point.z);
    };
    // Turning by h, moving and turning back leaves a pure shift along a z axis tilted by h: with h
    // = 0 it runs along the frame's z, with h = 90 along its x axis. Later calls of about stand
    // further right in the product and so act on a point earlier; changing their order changes the
    // bite.
    about(pb, [&](CMyMatrix& m) {
        m.RotateY(h);
        m.Translate(0, 0, bite.advance);
        m.RotateY(-h);
    });
    about(pb, [&](CMyMatrix& m) { m.RotateY(bite.hingeAngle); });
    if (bite.sideMode == 2)
        about(pa, [&](CMyMatrix& m) {
            m.RotateY(bite.inclinationA);
            // Mode 2 turns about point A with the angle negated, mode 1 about point B with it as
            // read. The two Y turns around it tilt the axis of the side turn by that point's own
            // inclination.
            m.RotateX(-bite.sideAngleA);
            m.RotateY(-bite.inclinationA);
        });
    else if (bite.sideMode == 1)
        about(pb, [&](CMyMatrix& m) {
            m.RotateY(bite.inclinationB);
            m.RotateX(bite.sideAngleB);
            m.RotateY(-bite.inclinationB);
        });
    return k;
}

// Multiply changes its left operand, so the product is formed in a copy.
CMyMatrix Product(const CMyMatrix& a, const CMyMatrix& b)
{
    CMyMatrix result = a;
    result.Multiply(b);
    return result;
}

// An empty file is a success with no data; the callers then refuse it by its length.
bool ReadWholeFile(const wchar_t* path, std::vector<char>& data)
{
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    if (!in)
        return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0)
        return false;
    in.seekg(0, std::ios::beg);
    try {
        data.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return size == 0 || static_cast<bool>(in.read(data.data(), size));
}

} // namespace

// The list is emptied first, so an unreadable file leaves no names. If a separator breaks later
// on, the names before it stay in the list beside the false result.
bool ReadModelNames(const wchar_t* filePath, std::vector<std::wstring>& names)
{
    names.clear();
    std::vector<char> data;
    if (!filePath || !ReadWholeFile(filePath, data) || data.size() < static_cast<std::size_t>(kFileHeaderSize)) {
        Zelk::Utils::Log("Plexa: the model list of a file cannot be read");
        return false;
    }
    return ChunkReader::ReadChunks(data.data(), data.size(), kFileHeaderSize, [&](std::uint32_t id, ChunkInput& in) {
        if (!IsSeparator(id))
            return Result::Skip;
        std::wstring name;
        if (!in.ReadText(name)) {
            Zelk::Utils::Log("Plexa: a model separator holds no readable name");
            return Result::Failed;
        }
        names.push_back(name);
        return Result::Skip;
    });
}

bool LoadModelFile(CMyObject& object, const wchar_t* filePath, int readModel)
{
    if (!filePath)
        return false;
    const std::string file = std::filesystem::path(filePath).string();
    // This happens before the file is opened, so even a failed read leaves the scene changed.
    for (CMySubObject& subObject : object.subObjects)
        subObject.kind = 0;
    for (CMyGroup& group : object.groups)
        group.kind = 0;
    std::vector<char> data;
    if (!ReadWholeFile(filePath, data)) {
        Zelk::Utils::Log("Plexa: %s: the file cannot be read", file.c_str());
        return false;
    }
    if (data.size() < static_cast<std::size_t>(kFileHeaderSize)) {
        Zelk::Utils::Log("Plexa: %s: the file is shorter than its header", file.c_str());
        return false;
    }

    // The section's faces and vertices are counted first, so the shared arrays are made once.
    std::uint64_t faces = 0;
    std::uint64_t vertices = 0;
    // The first walk runs the full head check on the section's meshes, so a broken head ends the
    // load before any memory is reserved for vertices.
    const bool counted = WalkSection(data, readModel, [&](std::uint32_t id, ChunkInput& in) {
        MeshHead head;
        if (!IsMeshRecord(id))
            return true;
        if (!ReadMeshHead(in, id, head, file))
            return false;
        faces += head.faceCount;
        vertices += head.vertexCount;
        return true;
    });
    if (!counted)
        return false;
    // The sums are 64-bit because 32-bit ones could wrap before this test: two records of
    // 0x80000000 vertices would add up to 0.
    if (vertices > 0xFFFFFFFFu || faces > 0xFFFFFFFFu) {
        Zelk::Utils::Log("Plexa: %s: the section holds more vertices than can be indexed", file.c_str());
        return false;
    }
    try {
        object.vertices.reserve(static_cast<std::size_t>(vertices));
        object.loadedFaces.reserve(static_cast<std::size_t>(faces));
    } catch (const std::bad_alloc&) {
        Zelk::Utils::Log("Plexa: %s: no memory for %llu vertices", file.c_str(),
            static_cast<unsigned long long>(vertices));
        return false;
    }

    // Kept aside until the walk is over, because the bite record may stand before or after the
    // meshes it moves.
    BiteValues bite;
    const bool read = WalkSection(data, readModel, [&](std::uint32_t id, ChunkInput& in) {
        Zelk::Utils::Log("Plexa: record 0x%x of %zu bytes", static_cast<unsigned>(id), in.GetSize());
        if (id == Ids::kGeometry302 || id == Ids::kGeometry303)
            return ReadBite(in, bite);
        if (IsMeshRecord(id))
            return ReadMesh(object, in, id, file);
        if (id == Ids::kGavartArchUpper)
            return ReadPoints(in, object.upperArchCurve, file);
        if (id == Ids::kGavartArchLower)
            return ReadPoints(in, object.lowerArchCurve, file);
        if (id == Ids::kGavartArchPoints)
            return ReadPointLists(in, object, file);
        // Records of other kinds are passed over and do not fail the load.
        return true;
    });
    if (!read) {
        Zelk::Utils::Log("Plexa: %s: a record is broken", file.c_str());
        return false;
    }

    const CMyMatrix k = BiteTransform(bite);
    CMySubObject& based = object.subObjects[kBasedSlot];
    based.matrix.Multiply(GetJawBaseMatrix(object));
    CMyMatrix r;
    // The scene is shown turned by -90 degrees about z. CreateObjectsChecked in the model library
    // inverts the same turn to get back to model coordinates, so the two angles must change
    // together.
    r.RotateZ(-90.0f);
    const CMyMatrix rk = Product(r, k);
    for (int slot = 0; slot < CMyObject::kSubObjects; ++slot) {
        CMySubObject& subObject = object.subObjects[slot];
        // The factor goes on the left and thus acts after the part's own placement. Lower jaw
        // parts go through the bite transform and then the turn, upper ones through the turn
        // alone.
        subObject.matrix = Product(slot < CMyObject::kLowerJaw ? r : rk, subObject.matrix);
    }
    if (!BuildObjectFaceLists(object)) {
        Zelk::Utils::Log("Plexa: %s: no memory for the face lists", file.c_str());
        return false;
    }
    // Transforms already present are left alone; otherwise a renamed copy of the default becomes
    // the first entry.
    if (object.jawTransforms.empty()) {
        object.jawTransforms.push_back(object.defaultJawTransform);
        object.jawTransforms.front().name = L"From bite-index";
    }
    ComputeNormals(object);
    ComputeBounds(object);
    object.UpdateNextMeasureId();
    object.visibleJaws = 3;
    return true;
}

} // namespace Plexa
