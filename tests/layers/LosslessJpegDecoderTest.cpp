#include "DicomTestSupport.h"

#include "zelk/layers/DicomLoader.h"
#include "zelk/layers/LosslessJpegDecoder.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

using Zelk::Layers::DicomLoader;
using Zelk::Layers::LosslessJpegDecoder;
using namespace ZelkTest;

namespace {

// 8-, 12- and 16-bit images with noise, so that long codes and category 16 occur.
class LosslessJpegFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_scratch = new TempDir();
        QByteArray json = "[";
        for (int bits : { 8, 12, 16 }) {
            json += QStringLiteral(R"({"path":"%1","rows":37,"columns":53,"bits":%2,"seed":%2,"noise":%3},)")
                        .arg(s_scratch->FilePath(QStringLiteral("source%1.dcm").arg(bits)))
                        .arg(bits)
                        .arg(bits == 16 ? 65536 : bits == 12 ? 300 : 40)
                        .toUtf8();
        }
        json.chop(1);
        json += "]";
        ASSERT_TRUE(MakeDicomFiles(json, *s_scratch));
    }
    static void TearDownTestSuite()
    {
        delete s_scratch;
        s_scratch = nullptr;
    }
    static QString Compress(int bits, const QStringList& options, const QString& name)
    {
        const QString target = s_scratch->FilePath(name);
        if (!RunTool("dcmcjpeg", QStringList(options) << s_scratch->FilePath(QStringLiteral("source%1.dcm").arg(bits)) << target))
            return {};
        return target;
    }
    static TempDir* s_scratch;
};

TempDir* LosslessJpegFixture::s_scratch = nullptr;

} // namespace

TEST_F(LosslessJpegFixture, DecodesAsDcmtkDoes)
{
    struct Case {
        QStringList options;
        const char* syntax;
    };
    std::vector<Case> cases;
    for (int sv = 1; sv <= 7; ++sv)
        cases.push_back({ { "+el", "+sv", QString::number(sv), "+pt", "0" }, "1.2.840.10008.1.2.4.57" });
    for (int sv : { 1, 4, 7 })
        cases.push_back({ { "+el", "+sv", QString::number(sv), "+pt", "2" }, "1.2.840.10008.1.2.4.57" });
    cases.push_back({ { "+e1" }, "1.2.840.10008.1.2.4.70" });
    int index = 0;
    for (int bits : { 8, 12, 16 }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 bits, %2").arg(bits).arg(c.options.join(' ')).toStdString());
            const QString path = Compress(bits, c.options, QStringLiteral("lossless%1.dcm").arg(index++));
            ASSERT_FALSE(path.isEmpty());
            DicomLoader reader;
            ASSERT_TRUE(reader.LoadFile(ToWide(path), false));
            EXPECT_EQ(reader.transferSyntaxUID, c.syntax);
            EXPECT_EQ(reader.pixelEncoding, 1);
            const std::vector<std::uint16_t> expected = DcmtkSamples(path, *s_scratch);
            ASSERT_EQ(reader.frames.size(), 1u);
            ASSERT_EQ(reader.frames[0].samples.size(), expected.size());
            std::size_t differences = 0;
            for (std::size_t i = 0; i < expected.size(); ++i)
                differences += std::uint16_t(reader.frames[0].samples[i] - 0x8000) != expected[i];
            EXPECT_EQ(differences, 0u);
            EXPECT_EQ(reader.bitsStored, bits);
        }
    }
}

namespace {

// A lossless JPEG image of one 16-bit component with predictor 1, written here from a table of code
// lengths, so that every way a code meets the decoder's look-up occurs: codes whose extra bits fit
// it, codes whose extra bits do not, codes longer than it, category 16 short and long, and a 0xFF
// byte of the data stuffed.
class HandMadeImage {
public:
    // values: the categories in code order; bits[L]: how many codes have length L.
    HandMadeImage(std::vector<int> bits, std::vector<int> values)
        : m_bits(std::move(bits))
        , m_values(std::move(values))
    {
        int code = 0;
        std::size_t index = 0;
        for (int length = 1; length <= 16; ++length, code <<= 1)
            for (int i = 0; i < m_bits[std::size_t(length)]; ++i, ++code, ++index)
                m_codes[m_values[index]] = { code, length };
    }

    // The samples whose differences from their predictions are these, row by row.
    static std::vector<std::uint16_t> SamplesOf(const std::vector<int>& differences, int width)
    {
        std::vector<std::uint16_t> samples(differences.size());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const std::size_t x = i % std::size_t(width);
            const int predicted = i == 0 ? 1 << 15 : x == 0 ? samples[i - std::size_t(width)] : samples[i - 1];
            samples[i] = std::uint16_t(predicted + differences[i]);
        }
        return samples;
    }

    // The whole file; badCodeAfter: the bits of no code go in after that many samples.
    std::vector<std::uint8_t> Write(const std::vector<int>& differences, int width, int badCodeAfter = -1) const
    {
        const int height = int(differences.size()) / width;
        std::vector<std::uint8_t> out = { 0xFF, 0xD8, 0xFF, 0xC3, 0, 11, 16, std::uint8_t(height >> 8),
            std::uint8_t(height), std::uint8_t(width >> 8), std::uint8_t(width), 1, 1, 0x11, 0 };
        out.insert(out.end(), { 0xFF, 0xC4, 0, std::uint8_t(3 + 16 + m_values.size()), 0x00 });
        for (int length = 1; length <= 16; ++length)
            out.push_back(std::uint8_t(m_bits[std::size_t(length)]));
        for (const int value : m_values)
            out.push_back(std::uint8_t(value));
        out.insert(out.end(), { 0xFF, 0xDA, 0, 8, 1, 1, 0x00, 1, 0, 0 });
        std::uint64_t pending = 0;
        int count = 0;
        const auto put = [&](std::uint32_t value, int bits) {
            for (int b = bits - 1; b >= 0; --b) {
                pending = (pending << 1) | ((value >> b) & 1);
                if (++count == 8) {
                    out.push_back(std::uint8_t(pending));
                    if (out.back() == 0xFF)
                        out.push_back(0x00);
                    pending = 0;
                    count = 0;
                }
            }
        };
        for (std::size_t i = 0; i < differences.size(); ++i) {
            if (int(i) == badCodeAfter)
                put(0xFFFF, 16);
            const int difference = differences[i];
            const int magnitude = difference < 0 ? -difference : difference;
            int category = 0;
            while (category < 16 && (1 << category) <= magnitude)
                ++category;
            const auto& code = m_codes.at(category);
            put(std::uint32_t(code.first), code.second);
            if (category > 0 && category < 16)
                put(std::uint32_t(difference < 0 ? difference + (1 << category) - 1 : difference), category);
        }
        put(0x7F, (8 - count) % 8); // padded with ones
        out.insert(out.end(), { 0xFF, 0xD9 });
        if (out.size() % 2 == 1)
            out.push_back(0); // to an even length, as a DICOM fragment holds it
        return out;
    }

private:
    std::vector<int> m_bits;
    std::vector<int> m_values;
    std::map<int, std::pair<int, int>> m_codes; // category -> code, length
};

} // namespace

TEST(LosslessJpegDecoderTables, EveryKindOfCodeDecodes)
{
    // Code lengths 2 to 16 with room left at the top, so sixteen ones are no code.
    const std::vector<int> bits = { 0, 0, 2, 2, 2, 2, 2, 1, 1, 1, 1, 0, 1, 1, 0, 0, 1 };
    const struct {
        const char* name;
        std::vector<int> values;
    } tables[] = {
        { "category 16 short, 15 long", { 0, 12, 1, 16, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15 } },
        { "category 16 long, 15 short", { 0, 12, 1, 15, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 16 } },
    };
    // Every category, each sign, both ends of each category, in an order no two rows share.
    std::vector<int> differences;
    for (int category = 0; category <= 16; ++category) {
        const int low = category == 0 ? 0 : 1 << (category - 1);
        const int high = (1 << category) - 1;
        for (const int magnitude : { low, high, (low + high) / 2 })
            for (const int sign : { 1, -1 })
                differences.push_back(category == 16 ? 32768 : sign * std::min(magnitude, 32767));
    }
    std::uint32_t state = 7;
    for (std::size_t i = differences.size(); i > 1; --i) {
        state = state * 1103515245u + 12345u;
        std::swap(differences[i - 1], differences[(state >> 8) % i]);
    }
    constexpr int kWidth = 17;
    differences.resize(differences.size() / kWidth * kWidth);
    const std::vector<std::uint16_t> expected = HandMadeImage::SamplesOf(differences, kWidth);
    for (const auto& table : tables) {
        SCOPED_TRACE(table.name);
        const HandMadeImage image(bits, table.values);
        const std::vector<std::uint8_t> file = image.Write(differences, kWidth);
        const std::uint8_t stuffed[] = { 0xFF, 0x00 };
        EXPECT_NE(std::search(file.begin(), file.end(), std::begin(stuffed), std::end(stuffed)), file.end());
        LosslessJpegDecoder decoder;
        decoder.SetData(file.data(), file.size());
        ASSERT_TRUE(decoder.Decode());
        EXPECT_EQ(decoder.GetColumns(), std::uint32_t(kWidth));
        EXPECT_TRUE(decoder.GetSamples() == expected);

        // The bits of no code, early and late in the stream, and a stream cut in its middle.
        for (const int after : { 0, 1, int(differences.size()) / 2, int(differences.size()) - 1 }) {
            SCOPED_TRACE(after);
            const std::vector<std::uint8_t> bad = image.Write(differences, kWidth, after);
            decoder.SetData(bad.data(), bad.size());
            EXPECT_FALSE(decoder.Decode());
        }
        std::vector<std::uint8_t> cut(file.begin(), file.begin() + std::ptrdiff_t(file.size() / 4 * 2));
        cut.insert(cut.end(), { 0xFF, 0xD9 });
        decoder.SetData(cut.data(), cut.size());
        EXPECT_FALSE(decoder.Decode());
    }
}

// A table may name a category past 16; a stream that uses it is refused, one that does not decodes.
TEST(LosslessJpegDecoderTables, CategoryPast16IsRefused)
{
    const std::vector<int> bits = { 0, 0, 2, 2, 2, 2, 2, 1, 1, 1, 1, 0, 1, 1, 0, 0, 1 };
    const std::vector<int> values = { 0, 12, 1, 16, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15 };
    std::vector<int> values17 = values;
    values17[3] = 17; // the 3-bit code of category 16 now says 17
    const std::vector<int> plain = { 5, -3, 0, 100, -1000, 7, 2, -2 };
    std::vector<int> with16 = plain;
    with16[5] = 32768;
    for (const bool uses : { false, true }) {
        SCOPED_TRACE(uses ? "the stream uses it" : "the stream does not use it");
        const std::vector<std::uint8_t> file = HandMadeImage(bits, values).Write(uses ? with16 : plain, 4);
        // The same stream read with the table that names 17 for that code.
        std::vector<std::uint8_t> renamed = file;
        const auto table = std::search(renamed.begin(), renamed.end(), values.begin(), values.end());
        ASSERT_NE(table, renamed.end());
        table[3] = 17;
        LosslessJpegDecoder decoder;
        decoder.SetData(renamed.data(), renamed.size());
        EXPECT_EQ(decoder.Decode(), !uses);
        if (!uses) {
            EXPECT_TRUE(decoder.GetSamples() == HandMadeImage::SamplesOf(plain, 4));
        }
    }
}
