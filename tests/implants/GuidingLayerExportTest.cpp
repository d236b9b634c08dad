// The guide part file of a guiding, read back by an independent reader in python3.
#include "support/LockedFolder.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/implants/ImplantLayer.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

using Zelk::Implants::GuidingLayer;

namespace {

// One instance serves the export, the reader and all tests, so a changed key or mask stays in
// force until it is set back.
Zelk::ApplicationSettings::ApplicationSettings& Settings() { return Zelk::ApplicationSettings::ApplicationSettings::Instance(); }

// Unscrambles, inflates and parses the file; prints what it found as JSON.
const char* const kReader = R"(
import json, struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
key = bytes.fromhex(sys.argv[2]); mask = int(sys.argv[3])
assert data[:4] == bytes([0x53, 0x54, 0x58, 0x05]), 'signature'
stream = bytes(b ^ key[k % 16] for k, b in enumerate(data[4:-4]))
block = zlib.decompress(stream)
length = struct.unpack('<I', data[-4:])[0] ^ mask
v, f = struct.unpack_from('<II', block, 0)
vertices = [struct.unpack_from('<3f', block, 8 + 12 * i) for i in range(v)]
fo = 8 + 12 * v
faces = [struct.unpack_from('<5I', block, fo + 20 * i) for i in range(f)]
p = fo + 20 * f
a, b = struct.unpack_from('<II', block, p)
q = p + 8 + a + b
kind, e = struct.unpack_from('<II', block, q)
r = q + 8 + e
t = struct.unpack_from('<I', block, r)[0]
title = block[r + 4:r + 4 + t].decode('utf-8')
s = r + 4 + t
w = struct.unpack_from('<I', block, s)[0]
version = block[s + 4:s + 4 + w].decode('utf-8')
assert s + 4 + w == len(block), 'block end'
half = f // 2
print(json.dumps({'length': len(block), 'trailer': length, 'v': v, 'f': f, 'reserved': a + b + e, 'kind': kind,
    'title': title, 'version': version,
    'x0': vertices[0][0] if v else 0, 'xHalf': vertices[v // 2][0] if v else 0,
    'firstFace': list(faces[0][:3]) if f else [], 'secondFace': list(faces[half][:3]) if f else [],
    'maxIndex': max((max(x[:3]) for x in faces), default=-1)}))
)";

// Runs the reader with the key as hex and the mask as a decimal number, both taken from the
// settings at the time of the call; a file written under an earlier key can therefore no longer be
// read this way. A failed assertion in the script ends it with a non-zero exit code, which becomes
// a test failure carrying the script's error text and an empty object.
QJsonObject Read(const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
        { QStringLiteral("-c"), QString::fromLatin1(kReader), path, QString::fromLatin1(Settings().GetGuidePartKey().toHex()),
            QString::number(Settings().GetGuidePartTrailerMask()) });
    // The wait has no time limit, and it also returns false when python3 cannot be started.
    if (!python.waitForFinished(-1) || python.exitCode() != 0) {
        ADD_FAILURE() << python.readAllStandardError().constData();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// Builds one layer, with or without a body. The built mesh holds a single copy even when dual is
// set; the second copy appears only in the exported file.
std::unique_ptr<GuidingLayer> Guiding(bool dual, bool withMesh)
{
    auto layer = std::make_unique<GuidingLayer>();
    if (withMesh) {
        layer->SetHeightVector({ 5.0 });
        layer->SetRadiusVector({ 2.0, 2.0 });
    }
    layer->dual = dual;
    layer->sleeveSpacing = 14.5f;
    // EXPECT is used because ASSERT needs a function that returns void.
    EXPECT_TRUE(layer->BuildMesh());
    return layer;
}

TEST(GuidingLayerExport, ReadsBackAsTheLayersMesh)
{
    struct Case {
        const char* name;
        bool dual;
        bool withMesh;
    };
    const Case cases[] = { { "single", false, true }, { "dual", true, true }, { "empty", false, false } };
    ZelkTest::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<GuidingLayer> layer = Guiding(c.dual, c.withMesh);
        const QString path = dir.FilePath(QString::fromLatin1(c.name) + QStringLiteral(".stlx"));
        ASSERT_TRUE(layer->ExportTo(path.toStdWString()));
        const QJsonObject read = Read(path);
        // A missing JSON value reads as 0, which would satisfy the check on the reserved fields,
        // so an empty answer must stop the test.
        ASSERT_FALSE(read.isEmpty());
        const int copies = c.dual ? 2 : 1;
        const int v = int(layer->GetVertexCount()), f = int(layer->GetFaceCount());
        EXPECT_EQ(read[QStringLiteral("v")].toInt(), copies * v);
        EXPECT_EQ(read[QStringLiteral("f")].toInt(), copies * f);
        // The trailer holds the length of the unpacked block combined with the mask by XOR; the
        // reader has already undone the mask.
        EXPECT_EQ(read[QStringLiteral("trailer")].toInt(), read[QStringLiteral("length")].toInt());
        EXPECT_EQ(read[QStringLiteral("reserved")].toInt(), 0);
        EXPECT_EQ(read[QStringLiteral("title")].toString(), QString::fromStdWString(Settings().GetProductTitle()));
        EXPECT_EQ(read[QStringLiteral("version")].toString().count(QLatin1Char('.')), 3);
        const int texts = read[QStringLiteral("title")].toString().toUtf8().size() + read[QStringLiteral("version")].toString().toUtf8().size();
        // The 32 fixed bytes are eight 4-byte numbers: the vertex and face counts, two reserved
        // lengths, the kind, a third reserved length and the lengths of the two texts. A vertex
        // takes 3 floats, or 12 bytes, and a face 5 integers, or 20. Texts count in UTF-8 bytes,
        // not in characters.
        EXPECT_EQ(read[QStringLiteral("length")].toInt(), 32 + 12 * copies * v + 20 * copies * f + texts);
        // The export writes beside its target under the same base name, and that temporary file
        // must be gone after a success.
        EXPECT_FALSE(QFile::exists(dir.FilePath(QString::fromLatin1(c.name) + QStringLiteral(".tmpsave"))));
        // The checks below read the first vertex and face, which an empty layer does not have.
        if (!c.withMesh)
            continue;
        // The highest index must be the last vertex: a larger one would point outside the list, a
        // smaller one would leave vertices of the last copy unused.
        EXPECT_EQ(read[QStringLiteral("maxIndex")].toInt(), copies * v - 1);
        const float x0 = layer->GetVertices()[0].position.x;
        if (c.dual) {
            // The copies stand 14.5 apart; the second one's faces use its own vertices.
            EXPECT_NEAR(read[QStringLiteral("x0")].toDouble(), x0 + 7.25, 1e-5);
            // The reader takes this vertex from the middle of the list, which is where the second
            // copy begins. Each copy moves by half the spacing, 14.5 / 2 = 7.25, in opposite
            // directions.
            EXPECT_NEAR(read[QStringLiteral("xHalf")].toDouble(), x0 - 7.25, 1e-5);
            // The second copy's faces start halfway through the face list and have the same
            // corners, shifted by the v vertices of the first copy.
            const QJsonArray first = read[QStringLiteral("firstFace")].toArray();
            const QJsonArray second = read[QStringLiteral("secondFace")].toArray();
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(second[k].toInt(), first[k].toInt() + v);
        } else {
            EXPECT_NEAR(read[QStringLiteral("x0")].toDouble(), x0, 1e-5);
        }
    }
}

// The scrambling comes from the settings; another key writes another file the reader follows.
TEST(GuidingLayerExport, UsesTheSettingsScrambling)
{
    // The old values are kept so that the last line can put them back for the tests that share the
    // settings.
    const QByteArray key = Settings().GetGuidePartKey();
    const std::uint32_t mask = Settings().GetGuidePartTrailerMask();
    // The reader repeats the key every 16 bytes, so a key of another length would not match it.
    ASSERT_EQ(key.size(), 16);
    ZelkTest::TempDir dir;
    const std::unique_ptr<GuidingLayer> layer = Guiding(false, true);
    const QString before = dir.FilePath(QStringLiteral("before.stlx"));
    ASSERT_TRUE(layer->ExportTo(before.toStdWString()));
    Settings().SetGuidePartScrambling(QByteArray::fromHex("00112233445566778899aabbccddeeff"), 0x01020304u);
    EXPECT_EQ(Settings().GetGuidePartTrailerMask(), 0x01020304u);
    const QString after = dir.FilePath(QStringLiteral("after.stlx"));
    ASSERT_TRUE(layer->ExportTo(after.toStdWString()));
    // The same layer is written twice, so the difference comes from the new key and mask.
    EXPECT_NE(ZelkTest::ReadAll(before), ZelkTest::ReadAll(after));
    EXPECT_EQ(Read(after)[QStringLiteral("v")].toInt(), int(layer->GetVertexCount()));
    Settings().SetGuidePartScrambling(key, mask);
}

// A failed export leaves no temporary file and keeps the file that was there.
TEST(GuidingLayerExport, FailuresKeepTheOldFile)
{
    const std::unique_ptr<GuidingLayer> layer = Guiding(true, true);
    ZelkTest::TempDir dir;
    // The parent folder does not exist, so the export has nowhere to write.
    EXPECT_FALSE(layer->ExportTo(dir.FilePath(QStringLiteral("missing/part.stlx")).toStdWString()));

    // A folder in the target's place cannot be replaced; the temporary file goes.
    const QString folder = dir.FilePath(QStringLiteral("taken.stlx"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(layer->ExportTo(folder.toStdWString()));
    EXPECT_TRUE(QDir(dir.Path()).entryList({ QStringLiteral("*.tmpsave") }, QDir::Files).isEmpty());
    const QString target = dir.WriteFile(QStringLiteral("kept.stlx"), "old");
    {
        // The lock lasts for this block only and is lifted before the folder is examined below.
        // Where the lock does not take hold, as may happen for a user whom permissions do not
        // bind, the rest of the test is skipped.
        ZelkTest::LockedFolder locked(dir.Path());
        if (!locked.IsLocked())
            GTEST_SKIP() << "the folder cannot be locked here";
        EXPECT_FALSE(layer->ExportTo(target.toStdWString()));
    }
    // The old content must survive in full, which rules out opening the target for writing before
    // the new file is ready.
    EXPECT_EQ(ZelkTest::ReadAll(target), QByteArray("old"));
    EXPECT_TRUE(QDir(dir.Path()).entryList({ QStringLiteral("*.tmpsave") }, QDir::Files).isEmpty());
}

} // namespace
