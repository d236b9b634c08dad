// The arch diagram's three pictures from the case's view pictures (ImageMagick's built-in ones): with
// no turn they are the view pictures centred in boxes 1.3 times as large; the reference lines follow
// the alignment; drawn objects go into the diagram pictures only.
#include "programs/Byx/ArchPictures.h"
#include "programs/Byx/Elementi.h"
#include "programs/Byx/Elemento.h"
#include "programs/Byx/ProjectRecord.h"

#include "support/ImageMagick.h"
#include "support/TempDir.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// SetUp gives each test a fresh record with real pictures of known size, and the tests then fill
// in alignment values, call RotateAllImage and read the boxes it leaves in occ. ImageMagick's rose
// is 70 by 46 pixels and its logo 640 by 480.
class ArchPicturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& [name, picture] : {std::pair<const char*, QImage*>{"rose:", &m_record.sup.picture},
                 {"logo:", &m_record.rad.picture}, {"rose:", &m_record.inf.picture}}) {
            // The chop drops the colon of the built-in name, so "rose:" becomes rose.bmp, and the
            // suffix gives the file format. The lower arch writes that same file a second time.
            const QString file = m_dir.FilePath(QString::fromLatin1(name).chopped(1) + QStringLiteral(".bmp"));
            // An empty string means success; otherwise the helper's text appears in the failure. A
            // fatal failure in SetUp also keeps the test body from running on null pictures.
            ASSERT_EQ(ZelkTest::MakePictureFile({QString::fromLatin1(name)}, file), QString());
            ASSERT_TRUE(picture->load(file));
            *picture = picture->convertToFormat(QImage::Format_RGB32);
        }
        // Both arches come from the rose, so the lower one is flipped left to right. They keep one
        // size, but a mix-up of the two would now show in the pixels.
        m_record.inf.picture = m_record.inf.picture.mirrored(true, false);
    }

    // The picture sits at the centre of the box, pixel for pixel.
    static void ExpectCentred(const QImage& picture, const QImage& box, const char* what)
    {
        // For the rose this gives a box of 91 by 60 (46 times 1.3 is 59.8), with the picture at
        // left 11, since 10.5 rounds away from zero, and top 7.
        ASSERT_EQ(box.width(), std::lround(picture.width() * 1.3)) << what;
        ASSERT_EQ(box.height(), std::lround(picture.height() * 1.3)) << what;
        const int left = int(std::round((box.width() - picture.width()) / 2.0));
        const int top = int(std::round((box.height() - picture.height()) / 2.0));
        int differing = 0;
        // Mismatches are counted and checked once after the loops, so a shifted picture gives one
        // failure and not thousands.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                differing += box.pixel(left + x, top + y) != picture.pixel(x, y);
        EXPECT_EQ(differing, 0) << what;
        EXPECT_EQ(box.pixel(0, 0), qRgb(255, 255, 255)) << what;
    }

    ZelkTest::TempDir m_dir;
    Byx::ProjectRecord m_record;
};

TEST_F(ArchPicturesTest, UnturnedPicturesAreCentredInTheirBoxes)
{
    m_record.allinea.as1 = Byx::PointXYZ{10.f, 20.f, 0.f};
    m_record.allinea.as2 = Byx::PointXYZ{30.f, 40.f, 0.f};
    m_record.allinea.po1 = Byx::PointXYZ{0.f, 100.f, 0.f};
    m_record.allinea.po2 = Byx::PointXYZ{400.f, 110.f, 0.f};
    Byx::ArchPictures::RotateAllImage(m_record, false);
    // A reference, so the values checked after the second call below are the new ones.
    const Byx::ProjectRecord::Diagram& occ = m_record.occ;
    ExpectCentred(m_record.sup.picture, occ.immagineLavoroSup, "upper");
    ExpectCentred(m_record.inf.picture, occ.immagineLavoroInf, "lower, in the upper's box");
    ExpectCentred(m_record.rad.picture, occ.immagineLavoroRad, "X-ray");
    // The axis' midpoint (20, 30) moved into the box.
    EXPECT_NEAR(occ.allSup.y, 30.f + 0.15f * float(m_record.sup.picture.height()), 1e-3f);
    // Exact equality, as both arches share one line height.
    EXPECT_EQ(occ.allInf.y, occ.allSup.y);
    EXPECT_NEAR(occ.allSup.x, 0.9f * float(occ.immagineLavoroSup.width()), 1e-3f) << "an unplaced line's default";
    // The occlusal points lie at 100 and 110, so their middle is 105; the X-ray box adds a margin
    // of 0.15 times 480, which gives 177. The margin is not rounded to whole pixels here, unlike
    // the picture's own place.
    EXPECT_NEAR(occ.pianoOcclusale, 105.f + 0.15f * float(m_record.rad.picture.height()), 1e-3f);

    // A placed line keeps its x; its y follows the axis on every call.
    m_record.occ.allSup.x = 17.f;
    // The axis' middle moves from y 30 to (20 + 60) / 2 = 40, so the line goes from 36.9 to 46.9.
    m_record.allinea.as2.y = 60.f;
    Byx::ArchPictures::RotateAllImage(m_record, false);
    EXPECT_EQ(occ.allSup.x, 17.f);
    EXPECT_NEAR(occ.allSup.y, 40.f + 0.15f * float(m_record.sup.picture.height()), 1e-3f);
}

TEST_F(ArchPicturesTest, TheLowerArchIsMovedOntoTheUpperOne)
{
    m_record.allinea.all = Byx::PointXYZ{5.f, 3.f, 0.f};
    Byx::ArchPictures::RotateAllImage(m_record, false);
    const QImage& lower = m_record.inf.picture;
    const QImage& box = m_record.occ.immagineLavoroInf;
    // The place is worked out from the upper picture, because the shift is measured from where the
    // upper arch lies. With the rose that is (11, 7), so the lower picture's pixel (10, 12) is
    // expected at (26, 22).
    const int left = int(std::round((box.width() - m_record.sup.picture.width()) / 2.0));
    const int top = int(std::round((box.height() - m_record.sup.picture.height()) / 2.0));
    EXPECT_EQ(box.pixel(left + 5 + 10, top + 3 + 12), lower.pixel(10, 12));
    // The point (2, 1) is left of the shift of 5 and above the shift of 3, so the moved picture no
    // longer reaches it.
    EXPECT_EQ(box.pixel(left + 2, top + 1), qRgb(255, 255, 255)) << "uncovered by the moved picture";
}

TEST_F(ArchPicturesTest, AQuarterTurnOfTheAxisTurnsTheUpperPicture)
{
    const QString turnedFile = m_dir.FilePath(QStringLiteral("turned.bmp"));
    // ImageMagick turns clockwise, which fixes the sense expected of a positive angle. The turned
    // rose is 46 by 70.
    ASSERT_EQ(ZelkTest::MakePictureFile({QStringLiteral("rose:"), QStringLiteral("-rotate"), QStringLiteral("90")}, turnedFile), QString());
    QImage turned(turnedFile);
    turned = turned.convertToFormat(QImage::Format_RGB32);
    m_record.allinea.asAlfa = float(M_PI / 2.0);
    Byx::ArchPictures::RotateAllImage(m_record, false);
    const QImage& box = m_record.occ.immagineLavoroSup;
    // The turned picture about the box's centre.
    const double cx = box.width() / 2.0, cy = box.height() / 2.0;
    // The box keeps the unturned picture's proportions: the turned one's ends fall outside it.
    int compared = 0;
    int far = 0;
    // Two pixels are left out along each edge, where the turn may blend the picture with the white
    // around it.
    for (int y = 2; y < turned.height() - 2; ++y)
        for (int x = 2; x < turned.width() - 2; ++x) {
            const int bx = int(std::lround(cx - turned.width() / 2.0 + x));
            const int by = int(std::lround(cy - turned.height() / 2.0 + y));
            // The box is 60 high and the turned picture 70, so y 2 to 5 and 64 to 67 fall outside
            // and are skipped. That leaves 42 by 58, or 2436 pixels.
            if (!box.rect().adjusted(1, 1, -1, -1).contains(bx, by))
                continue;
            ++compared;
            const QRgb expected = turned.pixel(x, y);
            const QRgb got = box.pixel(bx, by);
            if (std::abs(qRed(got) - qRed(expected)) > 48 || std::abs(qGreen(got) - qGreen(expected)) > 48)
                ++far;
        }
    // Keeps the next check from passing on too few pixels: 2436 compared against a floor of 1610.
    ASSERT_GT(compared, turned.width() * turned.height() / 2);
    EXPECT_LT(far, compared / 20) << "at most a few edge pixels differ";
}

TEST_F(ArchPicturesTest, DrawnObjectsGoIntoTheDiagramPictureOnly)
{
    // A QImage copy shares its pixels until one side is changed, so this one keeps the old picture
    // even if the call were to draw into the record's.
    const QImage view = m_record.sup.picture;
    // The drawn objects live in one shared instance that outlasts the test, so it is emptied both
    // before and after.
    Byx::Elementi::Instance().Clear();
    Byx::Elemento* line = Byx::Elementi::Instance().Add(Byx::Elemento::Line, 1);
    ASSERT_NE(line, nullptr);
    line->coloreLinea = 0x0000FF;
    line->spessore = 3;
    line->StartPoint(5.f, 5.f, 0);
    line->EndPoint(60.f, 5.f);
    Byx::ArchPictures::RotateAllImage(m_record, false);
    // Copied by value, because the next call replaces the box in the record.
    const QImage without = m_record.occ.immagineLavoroSup;
    Byx::ArchPictures::RotateAllImage(m_record, true);
    const QImage with = m_record.occ.immagineLavoroSup;
    EXPECT_NE(with, without);
    EXPECT_EQ(m_record.sup.picture, view) << "the view picture stays as it was";
    Byx::Elementi::Instance().Clear();
}

} // namespace
