// The attachment packs as the program reaches them: through the attachment hub of a program in the
// packs' folder.
#include "related_projects/attachmenthub/AttachHub.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The whole preview text, asked for its length first.
std::string Image(int library)
{
    std::string text(static_cast<std::size_t>(std::max(A_GetImage(library, nullptr, 0), 0)), '\0');
    if (!text.empty())
        text.resize(static_cast<std::size_t>(A_GetImage(library, text.data(), static_cast<int>(text.size()))));
    return text;
}

struct PackRow {
    int library;
    int type;
    std::vector<std::string> names;
    std::vector<int> codes;
};

const std::vector<PackRow>& Packs()
{
    static const std::vector<PackRow> rows = {
        { 1000, 0, { "2mm", "2.5mm", "3mm", "3.5mm", "4mm" }, { 3, 4, 5, 6, 7 } },
        { 1001, 0, { "3mm x 2mm", "4mm x 2.5mm", "1/2 2mm x 1.5mm", "1/2 3mm x 2mm" }, { 20, 21, 22, 23 } },
        { 1002, 0, { "2mm", "2.5mm", "3mm", "3.5mm", "4mm" }, { 43, 44, 45, 46, 47 } },
        { 1003, 0, { "3mm", "4mm", "5mm" }, { 60, 61, 62 } },
        { 1004, 1, { "1mm", "2mm" }, { 80, 81 } },
        { 1005, 1, { "3mm", "4mm", "5mm" }, { 70, 71, 72 } },
        { 1006, 2, { "3mm" }, { 100 } },
        { 1007, 2, { "3mm" }, { 110 } },
        { 1008, 0,
            { "3mm x 2.5mm x 1.5mm", "3.5mm x  2.5mm x 1.5mm", "4mm x  2.5mm x 1.5mm",
                "4.5mm x  2.5mm x 1.5mm", "5mm x  2.5mm x 1.5mm", "3mm x 2.5mm x 2mm", "3.5mm x  2.5mm x 2mm",
                "4mm x  2.5mm x 2mm", "4.5mm x  2.5mm x 2mm", "5mm x  2.5mm x 2mm" },
            { 120, 121, 122, 123, 124, 125, 126, 127, 128, 129 } },
    };
    return rows;
}

TEST(AttachmentPackTest, HubFilesTheNinePacksInOrder)
{
    ASSERT_EQ(A_GetNumberOfLibrary(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(A_GetLibraryID(i), 1000 + i);
    EXPECT_EQ(A_GetLibraryID(9), 0);
    EXPECT_EQ(A_GetNames(1009), nullptr);
    EXPECT_EQ(A_GetSizes(999), nullptr);
    char untouched[4] = "abc";
    EXPECT_EQ(A_GetImage(1009, untouched, 4), 0);
    EXPECT_STREQ(A_GetLibraryVersion(1009), "none");
}

TEST(AttachmentPackTest, PacksOfferTheirNamesCodesAndCategory)
{
    for (const PackRow& row : Packs()) {
        SCOPED_TRACE(row.library);
        EXPECT_EQ(A_GetType(row.library), row.type);
        EXPECT_STREQ(A_GetLibraryVersion(row.library), "/2019");
        ASSERT_EQ(A_GetNumberOfAttachments(row.library), static_cast<int>(row.names.size()));
        const char* const* names = A_GetNames(row.library);
        const int* codes = A_GetSizes(row.library);
        ASSERT_NE(names, nullptr);
        ASSERT_NE(codes, nullptr);
        for (std::size_t i = 0; i < row.names.size(); ++i) {
            EXPECT_EQ(std::string(names[i]), row.names[i]);
            EXPECT_EQ(codes[i], row.codes[i]);
            // Every offered size has a mesh whose faces stay within its points.
            const int points = A_GetNOBP(row.library, codes[i]);
            const int faces = A_GetNOBF(row.library, codes[i]);
            EXPECT_GT(points, 0);
            EXPECT_GT(A_GetNOCP(row.library, codes[i]), 0);
            for (int f = 0; f < faces; ++f) {
                int a = -1, b = -1, c = -1;
                A_GetBF(row.library, codes[i], f, &a, &b, &c);
                ASSERT_TRUE(a >= 0 && a < points && b >= 0 && b < points && c >= 0 && c < points);
            }
        }
        EXPECT_EQ(A_GetDistansToEdge(row.library, 99), 2.0f);
        // Codes belong to one pack only.
        EXPECT_EQ(A_GetNOBP(row.library == 1000 ? 1001 : 1000, row.codes[0]), 0);
    }
}

struct CountRow {
    int library, code, points, faces, critical;
};

TEST(AttachmentPackTest, ModulesKeepTheirCounts)
{
    const CountRow rows[] = {
        { 1000, 0, 8, 12, 8 },
        { 1000, 2, 8, 12, 10 },
        { 1000, 7, 8, 12, 9 },
        { 1000, 8, 0, 0, 0 },
        { 1001, 3, 0, 0, 0 },
        { 1001, 20, 519, 960, 4 },
        { 1001, 21, 512, 960, 4 },
        { 1001, 22, 304, 570, 5 },
        { 1001, 23, 301, 570, 5 },
        { 1002, 40, 482, 960, 4 },
        { 1002, 44, 489, 960, 5 },
        { 1002, 47, 503, 960, 4 },
        { 1003, 61, 8, 22, 3 },
        { 1004, 80, 338, 672, 3 },
        { 1004, 82, 370, 736, 3 },
        { 1004, 83, 402, 800, 3 },
        { 1004, 87, 338, 672, 3 },
        { 1005, 72, 308, 612, 4 },
        { 1006, 100, 939, 1874, 3 },
        { 1007, 110, 615, 1190, 4 },
        { 1008, 129, 15, 20, 6 },
    };
    for (const CountRow& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(A_GetNOBP(row.library, row.code), row.points);
        EXPECT_EQ(A_GetNOBF(row.library, row.code), row.faces);
        EXPECT_EQ(A_GetNOCP(row.library, row.code), row.critical);
    }
}

TEST(AttachmentPackTest, CubeCodeThreeIsTheWorkedExample)
{
    const float points[8][3] = { { -1, 1, -1 }, { -1, -1, -1 }, { 1, -1, -1 }, { 1, 1, -1 }, { -1, 1, 1 },
        { 1, 1, 1 }, { -1, -1, 1 }, { 1, -1, 1 } };
    const int faces[12][3] = { { 0, 1, 2 }, { 2, 3, 0 }, { 4, 5, 7 }, { 7, 6, 4 }, { 0, 4, 6 }, { 6, 1, 0 },
        { 1, 6, 7 }, { 7, 2, 1 }, { 2, 7, 5 }, { 5, 3, 2 }, { 4, 0, 3 }, { 3, 5, 4 } };
    float read[8][3];
    for (unsigned i = 0; i < 8; ++i)
        A_GetBP(1000, 3, static_cast<int>(i), &read[i][0], &read[i][1], &read[i][2]);
    EXPECT_EQ(std::memcmp(read, points, sizeof(points)), 0);
    double volume = 0;
    for (int f = 0; f < 12; ++f) {
        int abc[3];
        A_GetBF(1000, 3, f, &abc[0], &abc[1], &abc[2]);
        EXPECT_EQ(abc[0], faces[f][0]);
        EXPECT_EQ(abc[1], faces[f][1]);
        EXPECT_EQ(abc[2], faces[f][2]);
        const float* p = points[abc[0]];
        const float* q = points[abc[1]];
        const float* r = points[abc[2]];
        volume += (p[0] * (q[1] * r[2] - q[2] * r[1]) - p[1] * (q[0] * r[2] - q[2] * r[0])
                      + p[2] * (q[0] * r[1] - q[1] * r[0]))
            / 6.0;
    }
    EXPECT_DOUBLE_EQ(volume, -8.0);
    float x = 7, y = 8, z = 9;
    A_GetBP(1000, 3, 8, &x, &y, &z);
    A_GetBP(1000, 3, -1, &x, &y, &z);
    A_GetBP(1001, 3, 0, &x, &y, &z);
    EXPECT_EQ(x, 7.0f);
    EXPECT_EQ(y, 8.0f);
    EXPECT_EQ(z, 9.0f);
    A_GetBP(1000, 3, 5, &x, &y, &z);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(z, 1.0f);
    // Critical points on the square outline of the middle section.
    for (int i = 0; i < A_GetNOCP(1000, 3); ++i) {
        A_GetCP(1000, 3, i, &x, &y, &z);
        EXPECT_TRUE(x >= -0.005f && x <= 0.035f);
        EXPECT_TRUE(std::abs(y) == 1.0f || std::abs(z) == 1.0f);
    }
}

// The caller's buffer takes what fits, closed by a NUL when there is room, and the answer is always
// the whole length.
TEST(AttachmentPackTest, PreviewCopiesWhatFitsAndTellsTheWholeLength)
{
    const std::string whole = Image(1000);
    ASSERT_GT(whole.size(), 8u);
    const int length = static_cast<int>(whole.size());
    EXPECT_EQ(A_GetImage(1000, nullptr, 16), length);

    std::vector<char> small(8, 'x');
    EXPECT_EQ(A_GetImage(1000, small.data(), 8), length);
    EXPECT_EQ(std::string(small.data(), 8), whole.substr(0, 8));

    std::vector<char> roomy(whole.size() + 2, 'x');
    EXPECT_EQ(A_GetImage(1000, roomy.data(), length + 2), length);
    EXPECT_STREQ(roomy.data(), whole.c_str());
    EXPECT_EQ(roomy[whole.size() + 1], 'x') << "nothing is written past the NUL";
}

TEST(AttachmentPackTest, PreviewIsA512SquareRgbaPng)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const PackRow& row : Packs()) {
        SCOPED_TRACE(row.library);
        const std::string text = Image(row.library);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.find('\n'), std::string::npos);
        const QByteArray png = QByteArray::fromBase64(
            QByteArray::fromStdString(text), QByteArray::AbortOnBase64DecodingErrors);
        ASSERT_GT(png.size(), 33);
        // IHDR: width, height, bit depth 8, colour type 6 (RGBA).
        EXPECT_EQ(png.mid(1, 3), QByteArray("PNG"));
        const auto* header = reinterpret_cast<const unsigned char*>(png.constData()) + 16;
        EXPECT_EQ((header[0] << 24) | (header[1] << 16) | (header[2] << 8) | header[3], 512);
        EXPECT_EQ((header[4] << 24) | (header[5] << 16) | (header[6] << 8) | header[7], 512);
        EXPECT_EQ(header[8], 8);
        EXPECT_EQ(header[9], 6);
        const QString path = QDir(folder.path()).filePath(QString::number(row.library) + ".png");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(png);
        file.close();
        QProcess check;
        check.start("pngcheck", { "-q", path });
        ASSERT_TRUE(check.waitForFinished(20000));
        EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    }
}

} // namespace
