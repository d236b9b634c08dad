/*
 * Compares MD5 digests with fixed values, the md5sum tool and Qt, then checks that the way data is
 * fed in does not matter. Data goes in through block, byte, integer or float feeders, and
 * finalizing yields 16 bytes. The number feeders are tested by comparing digests of equivalent
 * input. Each hasher here is finalized once and then dropped.
 */
#include "zelk/math/MD5.h"

#include "support/TempDir.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

using Zelk::Math::MD5;

namespace {

QByteArray Digest(MD5& md5)
{
    unsigned char digest[16];
    md5.Finalize(digest);
    // The explicit length keeps zero bytes inside the digest from cutting it short.
    return QByteArray(reinterpret_cast<const char*>(digest), 16);
}

QByteArray DigestOf(const QByteArray& data)
{
    MD5 md5;
    md5.Update(data.constData(), unsigned(data.size()));
    return Digest(md5);
}

QByteArray RandomBytes(std::mt19937& rng, int length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    // The distribution is over int because the standard does not allow character types there.
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < length; ++i)
        bytes[i] = char(byte(rng));
    return bytes;
}

} // namespace

TEST(MD5Test, KnownDigests)
{
    // The RFC's test suite, confirmed with md5sum.
    struct Row {
        const char* input;
        const char* hex;
    };
    // The lengths matter: 62 bytes plus the 0x80 marker and the 8-byte length exceed 64, so
    // padding spills into a second block, and the 80-digit row fills a block with data alone.
    const Row rows[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(DigestOf(QByteArray(row.input)).toHex(), QByteArray(row.hex));
    }
}

TEST(MD5Test, AgreesWithMd5sumOnRandomInputs)
{
    const QString md5sum = QStandardPaths::findExecutable("md5sum");
    // Without the tool the test fails rather than being skipped.
    ASSERT_FALSE(md5sum.isEmpty()) << "md5sum not found";
    ZelkTest::TempDir dir;
    ASSERT_TRUE(dir.IsValid());

    std::mt19937 rng(1321);
    std::vector<QByteArray> inputs;
    QStringList files;
    // One input per length, so an index into inputs is also its length, and every fill level of
    // the 64-byte block occurs.
    for (int length = 0; length <= 1000; ++length) {
        inputs.push_back(RandomBytes(rng, length));
        files << dir.WriteFile(QString("in%1.bin").arg(length), inputs.back());
    }
    QProcess process;
    // One process hashes all 1001 files and prints a line for each in argument order, which lets
    // lines be matched by index.
    process.start(md5sum, files);
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0);
    const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    // The final newline leaves an empty last element, so there may be more lines than inputs.
    ASSERT_GE(lines.size(), int(inputs.size()));

    for (size_t length = 0; length < inputs.size(); ++length) {
        SCOPED_TRACE(length);
        const QByteArray ours = DigestOf(inputs[length]).toHex();
        // The first 32 characters are the hex digest; the file name follows.
        EXPECT_EQ(ours, lines[int(length)].left(32));
        EXPECT_EQ(ours, QCryptographicHash::hash(inputs[length], QCryptographicHash::Md5).toHex());
    }
}

TEST(MD5Test, SplitFeedingGivesTheSameDigest)
{
    std::mt19937 rng(5);
    const QByteArray data = RandomBytes(rng, 777);
    const QByteArray whole = DigestOf(data);
    // Sizes sit around the limits where buffering can go wrong: 55 bytes is the most that still
    // pads within one block, and 64 is the block itself. With 500, the second call gets the
    // remaining 277.
    for (int chunk : {1, 3, 55, 56, 63, 64, 65, 128, 500}) {
        SCOPED_TRACE(chunk);
        MD5 md5;
        for (int offset = 0; offset < data.size(); offset += chunk)
            md5.Update(data.constData() + offset, unsigned(std::min(chunk, int(data.size()) - offset)));
        EXPECT_EQ(Digest(md5), whole);
    }

    // Just the low 8 bits may count, so 0x300 adds bits that must be dropped. The cast stops a
    // negative char from being sign-extended.
    MD5 bytes;
    for (char c : data)
        bytes.UpdateByte(0x300 | static_cast<unsigned char>(c));
    EXPECT_EQ(Digest(bytes), whole);
}

TEST(MD5Test, NumberFeeders)
{
    struct Row {
        const char* name;
        float value;
        // The integer that must give the same digest: the value times 1000, cut toward zero, so
        // -0.0019 gives -1 and not -2. 2000000 gives 2000000000, which fits an int; 3000000 does
        // not and gives the minimum int, as do infinity and NaN.
        int fed;
    };
    const Row rows[] = {
        {"truncated thousandths", 1.2345f, 1234},
        {"negative toward zero", -0.0019f, -1},
        {"negative", -2.5f, -2500},
        {"zero", 0.0f, 0},
        {"negative zero", -0.0f, 0},
        {"just below one thousandth", 0.000999f, 0},
        {"large", 2000000.0f, 2000000000},
        {"out of range", 3.0e6f, std::numeric_limits<int>::min()},
        {"infinity", std::numeric_limits<float>::infinity(), std::numeric_limits<int>::min()},
        {"nan", std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<int>::min()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MD5 viaFloat;
        viaFloat.UpdateFloat(row.value);
        MD5 viaInt;
        viaInt.UpdateInt(row.fed);
        EXPECT_EQ(Digest(viaFloat), Digest(viaInt));
    }

    // Integers go in least significant byte first.
    MD5 viaInt;
    viaInt.UpdateInt(0x04030201);
    EXPECT_EQ(Digest(viaInt), DigestOf(QByteArray("\x01\x02\x03\x04", 4)));
    // In two's complement, -1 is four 0xFF bytes.
    MD5 minusOne;
    minusOne.UpdateInt(-1);
    EXPECT_EQ(Digest(minusOne), DigestOf(QByteArray(4, '\xFF')));
}

TEST(MD5Test, HashStringOfPasswords)
{
    struct Row {
        const char* text;
        // Bytes are counted, not characters: the last row has six characters but ten bytes, so it
        // is hashed ten times over. An empty text repeats zero times and gives the digest of no
        // data.
        const char* expected;
    };
    // Digests of the text repeated once per byte, made with md5sum.
    const Row rows[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "97AC82A5B825239E782D0339E2D7B910"},
        {"Secret1", "D53387438239B87F76EAC95830495498"},
        {"za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", "A684423033BE175FB295885BFB1F07F4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(MD5::GetHashString(row.text), row.expected);
    }
    // Spells out the rule for three bytes, and that the hex is upper case.
    EXPECT_EQ(MD5::GetHashString("abc"), DigestOf("abcabcabc").toHex().toUpper().toStdString());
}
