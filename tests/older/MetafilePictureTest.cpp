// Windows metafile pictures read through libwmf: drawn at their own size on white, and whatever is
// not a metafile libwmf plays refused with its reason.
#include "MetafileBytes.h"

#include "programs/older/MetafilePicture.h"

#include "support/TempDir.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using Older::MetafilePicture;

TEST(MetafilePictureTest, AMetafileIsDrawnAtItsSizeOnWhite)
{
    // COLORREF 0x000000FF is pure red.
    QString error;
    const QImage picture = MetafilePicture::Read(ZelkTest::MetafileRectangle(50, 20, 150, 80, 0x0000FFu), error);
    ASSERT_FALSE(picture.isNull()) << qPrintable(error);
    EXPECT_EQ(picture.size(), QSize(200, 100));
    const QColor inside = picture.pixelColor(100, 50);
    EXPECT_GT(inside.red(), 200);
    EXPECT_LT(inside.green(), 60);
    EXPECT_LT(inside.blue(), 60);
}

TEST(MetafilePictureTest, WhatIsNoPlayableMetafileIsRefusedWithItsReason)
{
    const QByteArray metafile = ZelkTest::MetafileRectangle(50, 20, 150, 80, 0x0000FFu);
    QByteArray enhanced(88, '\0');
    enhanced[0] = 1;
    enhanced.replace(40, 4, " EMF");
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"empty", QByteArray(), "not a Windows metafile"},
        {"text", QByteArray("plain text, no picture"), "not a Windows metafile"},
        {"enhanced metafile", enhanced, "not a Windows metafile"},
        {"header alone", metafile.left(40), ""},
        {"cut in a record", metafile.left(metafile.size() - 9), ""},
        // A standard header whose largest record is said to be some 3 GB.
        {"huge record claimed", QByteArray::fromBase64("AQAJAAADKAAAAAEAAAwCZADIAAcAAED8AgAAAAD/AAEABBsEFAAUAAoACgADAAAAAAA="),
            "records larger than the file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        const QImage picture = MetafilePicture::Read(c.bytes, error);
        if (!picture.isNull() && !QByteArray(c.reason).isEmpty())
            ADD_FAILURE() << "read";
        if (!picture.isNull())
            continue; // libwmf may draw what it could read of a cut file
        EXPECT_FALSE(error.isEmpty());
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << qPrintable(error);
    }
}

TEST(MetafilePictureTest, PictureFilesAreReadByTheirContent)
{
    ZelkTest::TempDir dir;
    const QString metafile = dir.WriteFile(QStringLiteral("xray.WMF"), ZelkTest::MetafileRectangle(0, 0, 200, 100, 0x00FF00u));
    QImage png(30, 20, QImage::Format_RGB32);
    png.fill(Qt::blue);
    ASSERT_TRUE(png.save(dir.FilePath(QStringLiteral("Bitmap1.tmp")), "PNG"));
    QString error;
    const QImage fromMetafile = MetafilePicture::Load(metafile, error);
    ASSERT_FALSE(fromMetafile.isNull()) << qPrintable(error);
    EXPECT_GT(fromMetafile.pixelColor(100, 50).green(), 100);
    const QImage cached = MetafilePicture::Load(dir.FilePath(QStringLiteral("Bitmap1.tmp")), error);
    EXPECT_EQ(cached.size(), QSize(30, 20)) << "a picture without its suffix is read by its content";
    const QString garbage = dir.WriteFile(QStringLiteral("broken.bmp"), "BMno picture");
    EXPECT_TRUE(MetafilePicture::Load(garbage, error).isNull());
    EXPECT_TRUE(error.contains(QStringLiteral("broken.bmp"))) << qPrintable(error);
    EXPECT_TRUE(MetafilePicture::Load(dir.FilePath(QStringLiteral("missing.wmf")), error).isNull());
    EXPECT_TRUE(error.contains(QStringLiteral("missing.wmf"))) << qPrintable(error);
}

} // namespace
