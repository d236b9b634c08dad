/*
 * Builds one object per jaw and part key from a compressed triangle mesh, then applies names,
 * colours, visibility, pivots, region marks and tooth contours to the model. The mesh loader gives
 * each object its own vertices and sorts its faces by distance, which renumbers them. It leaves
 * facePermutation in each object, and m_faceIndexInObject and m_faceObjectType for the whole mesh,
 * so that later loaders can translate face numbers from the file. The mesh therefore has to come
 * first: records whose key finds no object are passed over, and contours with points are refused.
 */
#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelReader.h"
#include "zelk/math/LittleEndian.h"
#include "zelk/math/Point.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/Compression.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/Progress.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <new>
#include <numeric>

namespace Zelk::Geometry {

using Utils::ChunkInput;

namespace {

bool Fail(const char* text)
{
    Utils::Log("%s", text);
    return false;
}

// A key is the part byte, plus 256 for the lower jaw. Upper teeth are 11 to 18 and 21 to 28; lower
// ones are 31 to 38 and 41 to 48 with 256 added, so 287 is 256 + 31.
bool IsToothKey(int key)
{
    return (key >= 11 && key <= 18) || (key >= 21 && key <= 28) || (key >= 287 && key <= 294)
        || (key >= 297 && key <= 304);
}

// The names the program gives such objects itself, in the user's language.
std::wstring GetNameOfKey(int key)
{
    // The English texts are the lookup keys for the translation, so a changed text no longer finds
    // its translated form. QT_TRANSLATE_NOOP only marks them for extraction; the lookup happens in
    // this call.
    const auto name = [](const char* text) { return QCoreApplication::translate("Geometry", text).toStdWString(); };
    switch (key) {
    case 0:
    case 7:
    case 8:
        return name(QT_TRANSLATE_NOOP("Geometry", "Maxilla"));
    case 6:
        return name(QT_TRANSLATE_NOOP("Geometry", "Upper cliped teeth"));
    case 256:
    case 263:
    case 264:
        return name(QT_TRANSLATE_NOOP("Geometry", "Mandible"));
    case 262:
        return name(QT_TRANSLATE_NOOP("Geometry", "Lower cliped teeth"));
    default:
        break;
    }
    // The jaw offset and the quadrant are taken off together and the quadrant digit is put back as
    // text: key 289 gives 289 - 286 = 3 and so "Tooth: 33".
    const std::wstring tooth = name(QT_TRANSLATE_NOOP("Geometry", "Tooth: "));
    if (key >= 11 && key <= 18)
        return tooth + L"1" + std::to_wstring(key - 10);
    if (key >= 21 && key <= 28)
        return tooth + L"2" + std::to_wstring(key - 20);
    if (key >= 287 && key <= 294)
        return tooth + L"3" + std::to_wstring(key - 286);
    if (key >= 297 && key <= 304)
        return tooth + L"4" + std::to_wstring(key - 296);
    return name(QT_TRANSLATE_NOOP("Geometry", "Object"));
}

// Covers the same part in both jaws, 7 with 263 and 6 with 262. For other keys the colour passed
// in stays as it was.
void SetColorOfKey(int key, Color& color)
{
    if (key == 7 || key == 263) {
        color.r = 233.0f / 255.0f;
        color.g = 188.0f / 255.0f;
        color.b = 182.0f / 255.0f;
    } else if (key == 6 || key == 262) {
        color = Color(1.0f, 1.0f, 0.4f, 1.0f);
    }
}

std::uint32_t GetU32(const unsigned char* p)
{
    return Math::LoadLittleEndian32(p);
}

float GetFloat(const unsigned char* p)
{
    // The bits are read as an integer in file byte order and then copied, since reading the
    // integer through a float pointer would break the aliasing rules.
    const std::uint32_t bits = GetU32(p);
    float value = 0.0f;
    std::memcpy(&value, &bits, 4);
    return value;
}

} // namespace

// Works in five steps, each followed by a progress call: unpack, check and count the faces per
// key, create the objects, hand out the faces, then build vertices and sort. The counting pass
// must come before the others because it proves that the vertex indices are in range and tells how
// much each object needs.
bool LabModelReader::LoadCompressedZELKData(
    ChunkInput& in, std::size_t chunkOffset, Utils::Progress* progress, bool versionOne)
{
    const std::size_t payloadSize = in.GetSize();
    // Progress runs in file bytes from the chunk's offset. With offset 200 and a payload of 1000
    // the calls report 400, 600, 800, 1000 and 1200; a value above INT_MAX is clamped before the
    // cast.
    const std::size_t step = payloadSize / 5;
    const auto advance = [&](std::size_t k) {
        if (progress)
            progress->SetValue(static_cast<int>(std::min<std::size_t>(chunkOffset + k * step, INT_MAX)));
    };
    if (m_meshRead)
        return Fail("Geometry::LoadCompressedZELKData read error (6)"); // a second mesh chunk
    // Set before the first read, so a mesh chunk that fails still counts as the one allowed.
    m_meshRead = true;

    std::uint32_t vertexCount = 0;
    std::uint32_t faceCount = 0;
    std::uint32_t unpackedSize = 0;
    std::uint32_t packedSize = 0;
    if (!in.ReadU32(vertexCount))
        return Fail("Geometry::LoadCompressedZELKData read error (1)");
    if (!in.ReadU32(faceCount))
        return Fail("Geometry::LoadCompressedZELKData read error (2)");
    if (!in.ReadU32(unpackedSize))
        return Fail("Geometry::LoadCompressedZELKData read error (3)");
    if (!in.ReadU32(packedSize))
        return Fail("Geometry::LoadCompressedZELKData read error (4)");
    // A face is three 4 byte vertex indices and a jaw byte; the part byte that follows is absent
    // in version one.
    const std::uint64_t faceRecord = versionOne ? 13 : 14;
    // The counts must describe the unpacked data exactly, before anything is allocated for them.
    if (std::uint64_t(vertexCount) * 12 + std::uint64_t(faceCount) * faceRecord != unpackedSize)
        return Fail("Geometry::LoadCompressedZELKData read error (7)");
    // The INT_MAX limit is there because the size is passed to Uncompress as an int.
    if (packedSize > in.GetRemaining() || packedSize > INT_MAX)
        return Fail("Geometry::LoadCompressedZELKData read error (5)");
    // zlib cannot expand more than about 1032 to 1: a larger size is a lie, not a model.
    if (std::uint64_t(unpackedSize) > std::uint64_t(packedSize) * 1032 + 64)
        return Fail("Geometry::LoadCompressedZELKData memory error (2)");

    std::vector<unsigned char> unpacked;
    try {
        unpacked.resize(unpackedSize);
    } catch (const std::bad_alloc&) {
        return Fail("Geometry::LoadCompressedZELKData memory error (2)");
    }
    {
        // The block ends the life of the packed bytes before the objects are built, so both copies
        // are not held during the rest of the work.
        std::vector<unsigned char> packed;
        try {
            packed.resize(packedSize);
        } catch (const std::bad_alloc&) {
            return Fail("Geometry::LoadCompressedZELKData memory error (1)");
        }
        if (!in.ReadBytes(packed.data(), packedSize))
            return Fail("Geometry::LoadCompressedZELKData read error (5)");
        unsigned produced = unpackedSize;
        // A zero-length output buffer still needs a valid address for zlib.
        unsigned char none = 0;
        if (!Utils::Uncompress(unpackedSize ? unpacked.data() : &none, &produced, packed.data(),
                static_cast<int>(packedSize)))
            return Fail("Geometry::LoadCompressedZELKData uncompress error ");
        // A shorter result would leave the zeros from resize at the end of the buffer, and they
        // would be read as valid faces on vertex 0.
        if (produced != unpackedSize)
            return Fail("Geometry::LoadCompressedZELKData uncompress error (2)");
    }
    advance(1);

    const unsigned char* vertexData = unpacked.data();
    const unsigned char* faceData = unpacked.data() + std::size_t(vertexCount) * 12;
    // The low seven bits of the jaw byte select the jaw, and the top bit is a separate face flag
    // that must be masked off. Jaw 0x81 with part 36 gives 256 + 36 = 292. Version one has no part
    // byte, so its keys are only 0 and 256.
    const auto keyOf = [&](std::size_t face) {
        const unsigned char* record = faceData + face * faceRecord;
        const int jaw = record[12];
        return ((jaw & 0x7F) == 1 ? 256 : 0) + (versionOne ? 0 : record[13]);
    };
    std::map<int, std::uint32_t> facesPerKey;
    for (std::size_t f = 0; f < faceCount; ++f) {
        const unsigned char* record = faceData + f * faceRecord;
        for (int k = 0; k < 3; ++k)
            if (GetU32(record + 4 * k) >= vertexCount)
                return Fail("Geometry::LoadCompressedZELKData read error (8)");
        ++facesPerKey[keyOf(f)];
    }
    advance(2);

    std::map<int, std::size_t> objectOfKey;
    // The map is ordered by key, so the objects are added in ascending key order, those of the
    // upper jaw before those of the lower, whatever the order of faces in the file.
    for (const auto& entry : facesPerKey) {
        LabObject object;
        // The type is the key shifted up by 8 bits, so key 11 becomes 2816. Contour points later
        // take the same value through m_faceObjectType.
        object.type = entry.first << 8;
        object.name = GetNameOfKey(entry.first);
        SetColorOfKey(entry.first, object.color);
        object.lowerJaw = entry.first >= 256;
        try {
            object.faces.reserve(std::size_t(entry.second) * 3);
        } catch (const std::bad_alloc&) {
            Utils::Log("Renderable::CreateFaces memory error [%d]", static_cast<int>(entry.second));
            return false;
        }
        object.faceFlags.assign(entry.second, 0);
        object.faceRegions.assign(entry.second, 0);
        // The index is taken before push_back, when the size is still the position the new object
        // will get.
        objectOfKey[entry.first] = m_model.objects.size();
        m_model.objects.push_back(std::move(object));
        // One tooth object is enough for state 5, which LoadZELKToothContours later leaves alone.
        if (IsToothKey(entry.first))
            m_model.modelState = 5;
    }
    advance(3);

    m_faceIndexInObject.assign(faceCount, 0);
    m_faceObjectType.assign(faceCount, 0);
    // Counts the faces handed to each object so far, which makes it the next free local index.
    // Faces keep their file order within an object until the sort below.
    std::vector<std::uint32_t> nextFace(m_model.objects.size(), 0);
    std::vector<std::uint32_t> objectOfFace(faceCount);
    for (std::size_t f = 0; f < faceCount; ++f) {
        const unsigned char* record = faceData + f * faceRecord;
        const std::size_t o = objectOfKey[keyOf(f)];
        objectOfFace[f] = static_cast<std::uint32_t>(o);
        LabObject& object = m_model.objects[o];
        const std::uint32_t local = nextFace[o]++;
        for (int k = 0; k < 3; ++k)
            object.faces.push_back(GetU32(record + 4 * k));
        // The top bit of the jaw byte becomes bit 1 of the face flags; LoadZELKRegions later adds
        // bit 2 beside it.
        if (record[12] & 0x80)
            object.faceFlags[local] |= 1;
        // This is the index before sorting. The last loop of the method replaces it with the
        // sorted one.
        m_faceIndexInObject[f] = local;
        m_faceObjectType[f] = object.type;
    }
    advance(4);

    Math::Matrix inverse = m_globalMatrix;
    if (!inverse.Invert())
        inverse = m_globalMatrix;
    // Per global vertex: the last object (counted from 1) whose faces use it, and its index there.
    std::vector<std::uint32_t> usedBy;
    std::vector<std::uint32_t> localOfGlobal;
    try {
        usedBy.assign(vertexCount, 0);
        localOfGlobal.assign(vertexCount, 0);
    } catch (const std::bad_alloc&) {
        return Fail("Geometry::LoadCompressedZELKData memory error (3)");
    }
    // A new stamp per object makes the older marks in usedBy invalid without clearing the array.
    // It is raised before use because 0 stands for a vertex not used yet.
    std::uint32_t stamp = 0;
    for (LabObject& object : m_model.objects) {
        ++stamp;
        std::size_t usedCount = 0;
        for (std::uint32_t index : object.faces)
            if (usedBy[index] != stamp) {
                usedBy[index] = stamp;
                ++usedCount;
            }
        // The used vertices in ascending global order become the object's vertices.
        object.vertices.resize(usedCount * 3);
        std::size_t v = 0;
        // A vertex shared by two objects is copied into both. If an object uses global vertices 2,
        // 5 and 9, they become 0, 1 and 2, and a face (9, 2, 5) turns into (2, 0, 1). The scan
        // stops as soon as the last used vertex is placed.
        for (std::uint32_t g = 0; g < vertexCount && v < usedCount; ++g) {
            if (usedBy[g] != stamp)
                continue;
            const unsigned char* p = vertexData + std::size_t(g) * 12;
            const Math::Point turned
                = TurnIntoScene(Math::Point(GetFloat(p), GetFloat(p + 4), GetFloat(p + 8)));
            object.vertices[3 * v] = turned.x;
            object.vertices[3 * v + 1] = turned.y;
            object.vertices[3 * v + 2] = turned.z;
            localOfGlobal[g] = static_cast<std::uint32_t>(v);
            ++v;
        }
        // Entries left in localOfGlobal by earlier objects do no harm, since the loop above has
        // just rewritten each one that this object's faces refer to.
        for (std::uint32_t& index : object.faces)
            index = localOfGlobal[index];
        object.matrix = inverse;

        // Nearest faces first, by the distance of their centroids from the origin.
        const std::size_t count = object.GetFaceCount();
        std::vector<float> distance(count);
        for (std::size_t f = 0; f < count; ++f) {
            Math::Point c;
            for (int k = 0; k < 3; ++k) {
                const float* v = &object.vertices[3 * std::size_t(object.faces[3 * f + k])];
                c += Math::Point(v[0], v[1], v[2]);
            }
            c *= 0.33333334f;
            distance[f] = std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z);
        }
        std::vector<std::uint32_t> order(count);
        std::iota(order.begin(), order.end(), 0u);
        // The stable sort keeps faces of equal distance in file order, so the numbering does not
        // depend on the sort's inner workings.
        std::stable_sort(order.begin(), order.end(),
            [&](std::uint32_t a, std::uint32_t b) { return distance[a] < distance[b]; });
        object.facePermutation.assign(count, 0);
        std::vector<std::uint32_t> faces(object.faces.size());
        std::vector<std::uint8_t> flags(count);
        for (std::size_t n = 0; n < count; ++n) {
            const std::uint32_t old = order[n];
            // order leads from new to old, facePermutation from old to new. Distances 5, 1, 3 give
            // order 1, 2, 0 and facePermutation 2, 0, 1. Later loaders need the second direction,
            // because the file refers to faces by their old numbers.
            object.facePermutation[old] = static_cast<std::uint32_t>(n);
            std::copy_n(&object.faces[3 * std::size_t(old)], 3, &faces[3 * n]);
            flags[n] = object.faceFlags[old];
        }
        object.faces.swap(faces);
        // Flags must move with their faces. faceRegions needs no such step because it is still all
        // zero here.
        object.faceFlags.swap(flags);
    }
    // Waits until all objects are sorted, then chains the two mappings: from the face's number in
    // the mesh to its place in its object, and from there to its sorted place.
    for (std::size_t f = 0; f < faceCount; ++f)
        m_faceIndexInObject[f] = m_model.objects[objectOfFace[f]].facePermutation[m_faceIndexInObject[f]];
    advance(5);
    return true;
}

bool LabModelReader::LoadZELKObjectNameAndColor(ChunkInput& in)
{
    // 50 bytes are the two key bytes, a name of 32 bytes and four floats of colour.
    if (in.GetSize() % 50 != 0)
        return Fail("Geometry::LoadZELKObjectNameAndColor read error (1)");
    while (in.GetRemaining() > 0) {
        std::uint8_t jaw = 0;
        std::uint8_t part = 0;
        std::wstring name;
        float rgba[4];
        if (!in.ReadU8(jaw))
            return Fail("Geometry::LoadZELKObjectNameAndColor read error (1)");
        if (!in.ReadU8(part))
            return Fail("Geometry::LoadZELKObjectNameAndColor read error (2)");
        if (!in.ReadFixedLocalText(32, name))
            return Fail("Geometry::LoadZELKObjectNameAndColor read error (3)");
        for (float& c : rgba)
            if (!in.ReadFloat(c))
                return Fail("Geometry::LoadZELKObjectNameAndColor read error (4)");
        // The lookup follows the last read of the record, so passing over an unknown key leaves
        // the input at the start of the next one. A match replaces the name and colour set by the
        // mesh loader.
        const int o = FindObjectOfLabKey(jaw, part);
        if (o < 0)
            continue;
        m_model.objects[o].name = name;
        m_model.objects[o].color = Color(rgba[0], rgba[1], rgba[2], rgba[3]);
    }
    return true;
}

bool LabModelReader::LoadZELKObjectState(ChunkInput& in)
{
    if (in.GetSize() % 6 != 0)
        return Fail("Geometry::LoadZELKObjectState read error (1)");
    while (in.GetRemaining() > 0) {
        std::uint8_t jaw = 0;
        std::uint8_t part = 0;
        std::uint32_t state = 0;
        if (!in.ReadU8(jaw))
            return Fail("Geometry::LoadZELKObjectState read error (1)");
        if (!in.ReadU8(part))
            return Fail("Geometry::LoadZELKObjectState read error (2)");
        if (!in.ReadU32(state))
            return Fail("Geometry::LoadZELKObjectState read error (3)");
        const int o = FindObjectOfLabKey(jaw, part);
        // Only state 1 has an effect, and it hides the object; another value leaves the visibility
        // as it is and does not show a hidden object again.
        if (o >= 0 && state == 1)
            m_model.objects[o].visible = false;
    }
    return true;
}

bool LabModelReader::LoadZELKToothGeometry(ChunkInput& in)
{
    // 86 bytes are the two key bytes and seven points of 12 bytes.
    if (in.GetSize() % 86 != 0)
        return Fail("Geometry::LoadZELKToothGeometry read error (1)");
    while (in.GetRemaining() > 0) {
        std::uint8_t jaw = 0;
        std::uint8_t part = 0;
        Math::Point points[7];
        if (!in.ReadU8(jaw))
            return Fail("Geometry::LoadZELKToothGeometry read error (1)");
        if (!in.ReadU8(part))
            return Fail("Geometry::LoadZELKToothGeometry read error (2)");
        for (int k = 0; k < 7; ++k)
            if (!in.ReadPoint(points[k])) {
                Utils::Log("Geometry::LoadZELKToothGeometry read error (%d)", k + 3);
                return false;
            }
        const int o = FindObjectOfLabKey(jaw, part);
        if (o < 0)
            continue;
        // Only the fourth of the seven points is kept; the others are read to reach the next
        // record. hasPivot tells a pivot from the file apart from the default one.
        m_model.objects[o].pivot = TurnIntoScene(points[3]);
        m_model.objects[o].hasPivot = true;
    }
    return true;
}

// Regions vary in length, so there is no size test up front: each has 527 bytes of colour, text
// and count, then 6 bytes per face. The count is checked against what remains before its entries
// are read.
bool LabModelReader::LoadZELKRegions(ChunkInput& in)
{
    while (in.GetRemaining() > 0) {
        float rgb[3];
        std::wstring text;
        std::uint32_t count = 0;
        for (float& c : rgb)
            if (!in.ReadFloat(c))
                return Fail("Geometry::LoadZELKRegions read error (1)");
        if (!in.ReadFixedLocalText(511, text))
            return Fail("Geometry::LoadZELKRegions read error (2)");
        if (!in.ReadU32(count))
            return Fail("Geometry::LoadZELKRegions read error (3)");
        if (std::uint64_t(count) * 6 > in.GetRemaining())
            return Fail("Geometry::LoadZELKRegions read error (5)");
        int number = -1;
        // Takes the lowest number from 0 to 254 that has no note yet, which also fits the byte in
        // faceRegions. If all are taken, number stays -1 and the region's faces are read but not
        // marked, so that the next region is found at the right place.
        for (int n = 0; n < 255 && number < 0; ++n)
            if (m_model.regionNotes.count(n) == 0)
                number = n;
        if (number >= 0) {
            LabRegionNote& note = m_model.regionNotes[number];
            note.color = Color(rgb[0], rgb[1], rgb[2], 1.0f);
            note.text = text;
        }
        for (std::uint32_t i = 0; i < count; ++i) {
            std::uint32_t face = 0;
            std::uint8_t jaw = 0;
            std::uint8_t part = 0;
            if (!in.ReadU32(face))
                return Fail("Geometry::LoadZELKRegions read error (5)");
            if (!in.ReadU8(jaw))
                return Fail("Geometry::LoadZELKRegions read error (6)");
            if (!in.ReadU8(part))
                return Fail("Geometry::LoadZELKRegions read error (7)");
            const int o = number < 0 ? -1 : FindObjectOfLabKey(jaw, part);
            if (o < 0)
                continue;
            LabObject& object = m_model.objects[o];
            // Here the face number counts within the object in file order, unlike in the contours,
            // where it counts through the whole mesh. It is therefore translated with the object's
            // own facePermutation.
            if (face >= object.facePermutation.size())
                continue;
            const std::uint32_t sorted = object.facePermutation[face];
            // The flag is needed beside the number because 0 is a valid region and also the
            // initial value of faceRegions. If two regions name the same face, the later one wins.
            object.faceFlags[sorted] |= 2;
            object.faceRegions[sorted] = static_cast<std::uint8_t>(number);
        }
    }
    return true;
}

bool LabModelReader::LoadZELKToothContours(ChunkInput& in)
{
    if (in.GetSize() != 0) {
        std::uint32_t tooth = 0;
        std::uint32_t count = 0;
        if (!in.ReadU32(tooth))
            return Fail("Geometry::LoadZELKToothContours read error (1)");
        if (!in.ReadU32(count))
            return Fail("Geometry::LoadZELKToothContours read error (2)");
        // One contour per chunk: the points must fill it, refer to the mesh read before and name a
        // tooth.
        if (tooth > 31 || std::uint64_t(count) * 16 != in.GetRemaining() || (count > 0 && !m_meshRead))
            return Fail("Geometry::LoadZELKToothContours read error (2)");
        if (count > 0) {
            LabToothContour contour;
            contour.points.reserve(count);
            for (std::uint32_t i = 0; i < count; ++i) {
                Math::Point p;
                std::uint32_t face = 0;
                if (!in.ReadPoint(p))
                    return Fail("Geometry::LoadZELKToothContours read error (3)");
                if (!in.ReadU32(face))
                    return Fail("Geometry::LoadZELKToothContours read error (4)");
                // The face number counts through the whole mesh chunk, so it is checked against
                // the face tables and then turned into an object type and the sorted index inside
                // that object.
                if (face >= m_faceObjectType.size())
                    return Fail("Geometry::LoadZELKToothContours read error (4)");
                LabContourPoint point;
                point.position = TurnIntoScene(p);
                point.type = m_faceObjectType[face];
                point.faceIndex = static_cast<int>(m_faceIndexInObject[face]);
                contour.points.push_back(point);
            }
            contour.name = QCoreApplication::translate("Geometry", "Tooth: ").toStdWString() + std::to_wstring(GetFdiOfToothIndex(static_cast<int>(tooth)));
            contour.finished = true;
            // emplace does not overwrite, so with two chunks for the same tooth the first contour
            // stays.
            m_model.toothContours.emplace(static_cast<int>(tooth), std::move(contour));
        }
    }
    // Runs for an empty chunk too, and then depends on contours stored earlier. State 5, set when
    // the mesh holds separate teeth, takes precedence over state 1.
    if (!m_model.toothContours.empty() && m_model.modelState != 5)
        m_model.modelState = 1;
    return true;
}

} // namespace Zelk::Geometry
