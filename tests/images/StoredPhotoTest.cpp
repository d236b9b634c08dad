/*
 * Checks that a StoredPhoto keeps its encoded bytes and its decoded picture in step, whichever of
 * the two it is given. SetBytes stores the bytes as they are and decodes them; SetPicture reduces
 * and encodes the picture, and then shows what those bytes decode to. Both accept an empty input
 * and leave an empty photo.
 */
#include "support/PictureCompare.h"

#include "zelk/images/PictureReduction.h"
#include "zelk/images/StoredPhoto.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <limits>
#include <string>

using Zelk::Images::StoredPhoto;

namespace {

// A real photograph: Debian's assimp-testmodels.
const char* const kEarth = "/usr/share/assimp/models/LWO/LWO2/MappingModes/earthSpherical.jpg";

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string FileBytes(const char* path)
{
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

} // namespace

TEST(StoredPhoto, ReadBytesAreKeptAndDecoded)
{
    const std::string bytes = FileBytes(kEarth);
    // SetBytes also succeeds on an empty string, so its result alone would not reveal an unread
    // photograph.
    ASSERT_FALSE(bytes.empty()) << kEarth;
    StoredPhoto photo;
    ASSERT_TRUE(photo.SetBytes(bytes));
    EXPECT_EQ(photo.Bytes(), bytes);
    EXPECT_FALSE(photo.IsEmpty());
    const QImage decoded(QString::fromUtf8(kEarth));
    EXPECT_EQ(photo.Picture().size(), decoded.size());
    EXPECT_EQ(photo.Picture().format(), QImage::Format_ARGB32);
    // Infinite PSNR means no pixel differs. QImage's own comparison also looks at the format,
    // which the plain decoder may choose differently.
    EXPECT_EQ(ZelkTest::Psnr(photo.Picture(), decoded), std::numeric_limits<double>::infinity());

    // A copy is the same photo; other bytes are another.
    StoredPhoto copy = photo;
    EXPECT_EQ(copy, photo);
    // The length stays the same and only the last byte changes, so a comparison by size would not
    // tell the two apart.
    copy.SetBytes(bytes.substr(0, bytes.size() - 1) + '\0');
    EXPECT_NE(copy, photo);
}

TEST(StoredPhoto, BytesThatDoNotDecodeAreKeptWithoutPicture)
{
    StoredPhoto photo;
    // A failed decode returns false but still stores the bytes; the empty string below counts as
    // success.
    EXPECT_FALSE(photo.SetBytes("not a jpeg"));
    EXPECT_TRUE(photo.Picture().isNull());
    EXPECT_EQ(photo.Bytes(), "not a jpeg");

    EXPECT_TRUE(photo.SetBytes(std::string()));
    EXPECT_TRUE(photo.IsEmpty());
    EXPECT_TRUE(photo.Picture().isNull());
}

TEST(StoredPhoto, NewPictureIsEncodedOnceByThePictureRule)
{
    const QImage earth(QString::fromUtf8(kEarth));
    ASSERT_FALSE(earth.isNull()) << kEarth;
    const Zelk::Images::PictureLimits limits = Zelk::Images::PictureLimits::FromSettings();

    struct Row {
        const char* name;
        QImage picture;
        double leastPsnr;
    } rows[] = {
        // Within the limits: kept at its size, at full quality.
        { "within the limits", earth.copy(0, 0, 1024, 512), 40.0 },
        // Larger: reduced to the limits and encoded at the encoder's default quality.
        { "larger than the limits", earth.scaled(limits.maxWidth + 128, limits.maxHeight / 2), 30.0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StoredPhoto photo;
        ASSERT_TRUE(photo.SetPicture(row.picture));
        // The size must match the reduction rule exactly, while the pixels can only come close
        // because JPEG loses detail.
        const QImage expected = Zelk::Images::ReducePictureForStorage(row.picture, true, false, limits);
        ASSERT_EQ(photo.Picture().size(), expected.size());
        EXPECT_GE(ZelkTest::Psnr(expected, photo.Picture()), row.leastPsnr);
        // JPEG, and what the photo shows is what its bytes hold.
        EXPECT_EQ(photo.Bytes().substr(0, 2), std::string("\xFF\xD8"));
        // Exact equality holds only if SetPicture shows the decoded JPEG; keeping the picture it
        // was handed would differ by the coding loss.
        StoredPhoto reread;
        ASSERT_TRUE(reread.SetBytes(photo.Bytes()));
        EXPECT_EQ(reread.Picture(), photo.Picture());
    }
}

TEST(StoredPhoto, NullPictureEmptiesThePhoto)
{
    StoredPhoto photo;
    ASSERT_TRUE(photo.SetBytes(FileBytes(kEarth)));
    EXPECT_TRUE(photo.SetPicture(QImage()));
    EXPECT_TRUE(photo.IsEmpty());
    EXPECT_TRUE(photo.Picture().isNull());
}
