#include "DicomTestSupport.h"

#include "zelk/layers/DicomLoader.h"
#include "zelk/layers/LosslessJpegDecoder.h"

#include <gtest/gtest.h>

#include <QFile>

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
