// Texture coordinates and the texture picture of a textured object.
#include "zelk/studies/Study.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/studies/MeshPacking.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Log.h"

#include <QBuffer>
#include <QImage>

#include <cstring>
#include <ostream>

namespace Zelk::Studies {

namespace {

constexpr std::size_t kRecordSize = sizeof(Geometry::RenderableTextureCoordinates);
// The records are copied to and from the file as raw memory, so their size is part of the stored
// layout.
static_assert(kRecordSize == 24, "six floats per face");

// Logs the number of the failing field and returns false, so a caller can report and leave in one
// statement.
bool TextureError(int field)
{
    Utils::Log("Study::LoadChunkGEOMETRYOBJECT_TEXTURES read error(%d)", field);
    return false;
}

} // namespace

// Stores the object type, record count, unpacked and packed sizes, packed coordinates, picture
// size and picture. Coordinates and picture are both prepared before anything goes to the stream,
// so a failure in either writes no partial chunk.
bool Study::SaveChunkGEOMETRYOBJECT_TEXTURES(std::ostream& out, const Geometry::GeometryObject& object)
{
    const unsigned count = object.GetTextureCoordinateCount();
    // Without coordinates there is no chunk at all, so a picture alone is not stored.
    if (count == 0)
        return true;
    std::string unpacked(std::size_t(count) * kRecordSize, '\0');
    std::memcpy(&unpacked[0], object.GetTextureCoordinates(), unpacked.size());
    std::string packed;
    if (!MeshPacking::Deflate(unpacked, packed)) {
        Utils::Log("Study::SaveGeometry texture coords compression error");
        return false;
    }
    // Stays empty when the object has no image; the chunk then carries a picture size of 0 and no
    // picture bytes.
    QByteArray picture;
    const QImage& image = object.GetTextureImage();
    if (!image.isNull()) {
        QBuffer buffer(&picture);
        if (!buffer.open(QIODevice::WriteOnly) || !image.convertToFormat(QImage::Format_RGB888).save(&buffer, "JPG")) {
            Utils::Log("Study::SaveGeometry internal image load error");
            return false;
        }
    }
    Utils::ChunkOutput chunk;
    chunk.WriteI32(object.GetType());
    chunk.WriteU32(count);
    chunk.WriteU32(static_cast<std::uint32_t>(unpacked.size()));
    chunk.WriteU32(static_cast<std::uint32_t>(packed.size()));
    chunk.WriteBytes(packed.data(), packed.size());
    chunk.WriteU32(static_cast<std::uint32_t>(picture.size()));
    chunk.WriteBytes(picture.constData(), static_cast<std::size_t>(picture.size()));
    return chunk.WriteChunk(out, StudyChunkIds::kGeometryObjectTextures);
}

bool Study::LoadChunkGEOMETRYOBJECT_TEXTURES(Utils::ChunkInput& in)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    std::int32_t type = 0;
    // An empty chunk leaves the type at 0 and lets the lookup below decide.
    if (in.GetRemaining() > 0 && !in.ReadI32(type))
        return TextureError(1);
    Geometry::GeometryObject* object = FindObjectOfFileCode(type, false);
    if (!object)
        return TextureError(2);
    std::uint32_t count = 0;
    std::uint32_t unpackedSize = 0;
    std::uint32_t packedSize = 0;
    if (in.GetRemaining() > 0 && !in.ReadU32(count))
        return TextureError(3);
    // A size skipped by these guards stays 0 and is caught by the check below: a count of 10 needs
    // 10 * 24 = 240 unpacked bytes, and 0 does not match.
    if (in.GetRemaining() > 4 && !in.ReadU32(unpackedSize))
        return TextureError(4);
    if (in.GetRemaining() > 8 && !in.ReadU32(packedSize))
        return TextureError(5);
    // Sizes are checked against the chunk and the count before anything is made from them.
    if (packedSize > in.GetRemaining() || std::uint64_t(count) * kRecordSize != unpackedSize)
        return TextureError(6);
    std::string packed(packedSize, '\0');
    if (packedSize > 0 && !in.ReadBytes(&packed[0], packedSize))
        return TextureError(7);
    std::string unpacked;
    if (!MeshPacking::Inflate(packed.data(), packed.size(), unpackedSize, unpacked))
        return TextureError(8);
    if (!object->CreateTextureCooridnates(count))
        return TextureError(9);
    // The length comes from the inflated data, which has to match the count * 24 bytes of the
    // records just created.
    if (count > 0)
        std::memcpy(object->GetTextureCoordinates(), unpacked.data(), unpacked.size());
    // A chunk may end after the coordinates; the object then keeps whatever texture image it has.
    if (in.GetRemaining() == 0)
        return true;
    // From here on a failure still returns false, but the new coordinates are already in the
    // object.
    std::uint32_t pictureSize = 0;
    if (!in.ReadU32(pictureSize))
        return TextureError(10);
    if (pictureSize > in.GetRemaining())
        return TextureError(12);
    QByteArray picture(static_cast<int>(pictureSize), '\0');
    if (pictureSize > 0 && !in.ReadBytes(picture.data(), pictureSize))
        return TextureError(13);
    // A picture that does not decode leaves the object without a texture image.
    QImage image;
    if (image.loadFromData(picture))
        object->SetTexture(image);
    return true;
}

} // namespace Zelk::Studies
