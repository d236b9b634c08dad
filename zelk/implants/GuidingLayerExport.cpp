// The guiding's export for the laboratory: its mesh as a binary block, zlib-compressed and
// scrambled, between a signature and a trailer holding the block's length.
#include "zelk/implants/ImplantLayer.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/utils/Compression.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace Zelk::Implants {

namespace {

constexpr unsigned char kSignature[4] = { 0x53, 0x54, 0x58, 0x05 };

void PutU32(unsigned char*& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        *out++ = static_cast<unsigned char>((value >> (8 * i)) & 0xFF);
}

void PutFloat(unsigned char*& out, float value)
{
    std::uint32_t bits = 0;
    static_assert(sizeof(bits) == sizeof(value), "32-bit floats");
    std::memcpy(&bits, &value, sizeof(bits));
    PutU32(out, bits);
}

void PutText(unsigned char*& out, const QByteArray& text)
{
    PutU32(out, std::uint32_t(text.size()));
    std::memcpy(out, text.constData(), std::size_t(text.size()));
    out += text.size();
}

} // namespace

bool GuidingLayer::ExportToSTL(Utils::Progress*)
{
    const std::wstring temporary = Utils::FileUtils::ChangeExtension(GetExportPath(), L".tmpsave");
    const QByteArray nativeTemporary = QFile::encodeName(QString::fromStdWString(temporary));
    std::FILE* file = std::fopen(nativeTemporary.constData(), "wb");
    if (!file) {
        Utils::Log("GeometryObject::ExportToSTL Can not open file '%s' for writting", nativeTemporary.constData());
        return false;
    }
    const auto fail = [&](const char* message) {
        Utils::Log("%s", message);
        std::fclose(file);
        std::remove(nativeTemporary.constData());
        return false;
    };

    ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
    const QByteArray title = QString::fromStdWString(settings.GetProductTitle()).toUtf8();
    const QByteArray version = QStringLiteral("%1.%2.%3.%4")
                                   .arg(settings.GetVersionMajor())
                                   .arg(settings.GetVersionMinor())
                                   .arg(settings.GetVersionYear())
                                   .arg(settings.GetVersionPatch())
                                   .toUtf8();
    const std::uint64_t copies = dual ? 2 : 1;
    const std::uint64_t vertices = copies * GetVertexCount();
    const std::uint64_t faces = copies * GetFaceCount();
    const std::uint64_t length = 32 + 12 * vertices + 20 * faces + std::uint64_t(title.size() + version.size());
    if (length > std::uint64_t(0x7FFFFFFF) - std::uint64_t(Utils::GetCompressionOverhead()))
        return fail("GeometryObject::ExportToSTL error (1)");
    std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[length]);
    if (!block)
        return fail("GeometryObject::ExportToSTL error (1)");
    unsigned compressedLength = unsigned(length) + unsigned(Utils::GetCompressionOverhead());
    std::unique_ptr<unsigned char[]> compressed(new (std::nothrow) unsigned char[compressedLength]);
    if (!compressed)
        return fail("GeometryObject::ExportToSTL error (2)");

    unsigned char* out = block.get();
    PutU32(out, std::uint32_t(vertices));
    PutU32(out, std::uint32_t(faces));
    Math::Matrix m = GetExportMatrix();
    m.RotateZ(float(rotationAngle));
    const float half = sleeveSpacing * 0.5f;
    for (std::uint64_t copy = 0; copy < copies; ++copy) {
        Math::Matrix placed = m;
        if (dual)
            placed.Translate(copy == 0 ? half : -half, 0.0f, 0.0f);
        for (unsigned i = 0; i < GetVertexCount(); ++i) {
            const Math::Point p = GetVertices()[i].position * placed;
            PutFloat(out, p.x);
            PutFloat(out, p.y);
            PutFloat(out, p.z);
        }
    }
    for (std::uint64_t copy = 0; copy < copies; ++copy) {
        const std::uint32_t shift = std::uint32_t(copy * GetVertexCount());
        for (unsigned i = 0; i < GetFaceCount(); ++i) {
            const Geometry::RenderableFace& f = GetFaces()[i];
            for (std::uint32_t index : f.indices)
                PutU32(out, index + shift);
            PutU32(out, std::uint32_t(GetType()));
            PutU32(out, f.flags & Geometry::RenderableFace::Smooth);
        }
    }
    // Three reserved texts, empty here: the first two lengths, the special kind, the third.
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, std::uint32_t(GetSpecialKind()));
    PutU32(out, 0);
    PutText(out, title);
    PutText(out, version);

    if (!Utils::Compress(compressed.get(), &compressedLength, block.get(), int(length)))
        return fail("GeometryObject::ExportToSTL compression error");
    const QByteArray key = settings.GetGuidePartKey();
    if (key.size() != 16)
        return fail("GeometryObject::ExportToSTL no scrambling key");
    if (std::fwrite(kSignature, 1, 4, file) != 4)
        return fail("GeometryObject::ExportToSTL Write error (1)");
    for (unsigned k = 0; k < compressedLength; ++k)
        compressed[k] ^= static_cast<unsigned char>(key[int(k % 16)]);
    if (std::fwrite(compressed.get(), 1, compressedLength, file) != compressedLength)
        return fail("GeometryObject::ExportToSTL Write error (2)");
    unsigned char trailer[4];
    unsigned char* t = trailer;
    PutU32(t, std::uint32_t(length) ^ settings.GetGuidePartTrailerMask());
    if (std::fwrite(trailer, 1, 4, file) != 4)
        return fail("GeometryObject::ExportToSTL Write error (3)");
    // Buffered bytes reach the disk at the close, so a full disk shows there.
    if (std::fclose(file) != 0) {
        Utils::Log("GeometryObject::ExportToSTL Write error (3)");
        std::remove(nativeTemporary.constData());
        return false;
    }
    // rename replaces the target in one step: readers see the old file or the whole new one.
    const QByteArray nativeTarget = QFile::encodeName(QString::fromStdWString(GetExportPath()));
    if (std::rename(nativeTemporary.constData(), nativeTarget.constData()) != 0) {
        Utils::Log("GeometryObject::ExportToSTL Can not replace '%s'", nativeTarget.constData());
        std::remove(nativeTemporary.constData());
        return false;
    }
    return true;
}

} // namespace Zelk::Implants
