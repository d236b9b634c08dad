// Tooth widths and points read from the files the model library writes beside its views.
#include "programs/Byx/ModelMeasures.h"
#include "programs/Byx/ProjectRecord.h"

#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

TEST(ModelMeasuresTest, WidthsAndPointsGoIntoTheViewPictures)
{
    FakeUserDialogs dialogs;
    ZelkTest::TempDir dir;
    // The lower section leaves out sizeY, maxX and maxY, so the lower points have to come out
    // right without them.
    dir.WriteFile(QStringLiteral("parameters.ini"),
        "[UPPER_OCCLUSAL.BMP]\nsizeX=800\nsizeY=600\nminX=-40.5\nmaxX=39.5\nminY=-30\n"
        "[LOWER_OCCLUSAL.BMP]\nsizeX=700\nminX=-35\nminY=-25\n");
    // After two complete lines come the odd ones: a tooth number on the border between the jaws, a
    // line that ends after its width, and three numbers that name no tooth.
    dir.WriteFile(QStringLiteral("MEASUREMENTS.txt"),
        "tooth;width;x1;y1;z1;x2;y2;z2\n"
        "11;8.5;-40.5;0;1;-32.0;2;1.5\n"
        "36;11.25;-35;-25;0;-24;-20;0.5\n"
        "30;1;0;0;0;0;0;0\n"
        "21;7.5\n"
        "0;4;1;1;1;1;1;1\n"
        "-1;4;1;1;1;1;1;1\n"
        "99;4;1;1;1;1;1;1\n");
    Byx::ProjectRecord record;
    record.caso.path = dir.Path();
    record.allinea.pxPerMm = 10.f;
    // Set before reading, to show that the reader neither skips a disabled tooth nor resets its
    // other fields.
    record.dente[36].enabled = 0;
    record.dente[36].var = 0.5f;
    ASSERT_TRUE(Byx::ModelMeasures::legge_misure_dal_modello(record));

    // Upper x is sizeX - (x - minX) * pxPerMm: -40.5 gives 800 - 0, and -32 gives 800 - 8.5 * 10 =
    // 715. For y it is (y - minY) * pxPerMm, so 0 gives 300 and 2 gives 320. z is only scaled.
    const auto& upper = record.dente[11];
    EXPECT_FLOAT_EQ(upper.mis, 8.5f);
    EXPECT_FLOAT_EQ(upper.p1.x, 800.f) << "a point at minX lies at the right edge of the mirrored picture";
    EXPECT_FLOAT_EQ(upper.p2.x, 800.f - 85.f);
    EXPECT_FLOAT_EQ(upper.p1.y, 300.f);
    EXPECT_FLOAT_EQ(upper.p2.y, 320.f);
    EXPECT_FLOAT_EQ(upper.p1.z, 10.f);
    EXPECT_FLOAT_EQ(upper.p2.z, 15.f);

    const auto& lower = record.dente[36];
    EXPECT_FLOAT_EQ(lower.mis, 11.25f) << "a disabled tooth gets its width too";
    EXPECT_EQ(lower.enabled, 0);
    EXPECT_FLOAT_EQ(lower.var, 0.5f);
    // Lower x is not mirrored: (-35 + 35) * 10 = 0 and (-24 + 35) * 10 = 110. The second y is (-20
    // + 25) * 10 = 50.
    EXPECT_FLOAT_EQ(lower.p1.x, 0.f);
    EXPECT_FLOAT_EQ(lower.p2.x, 110.f);
    EXPECT_FLOAT_EQ(lower.p2.y, 50.f);
    // 30 is read as a lower tooth; a line without points gives its width and zero points.
    EXPECT_FLOAT_EQ(record.dente[30].mis, 1.f);
    // (0 + 35) * 10 = 350 with the lower section's minX. Read as an upper tooth it would be 800 -
    // 405 = 395.
    EXPECT_FLOAT_EQ(record.dente[30].p1.x, 350.f);
    EXPECT_FLOAT_EQ(record.dente[21].mis, 7.5f);
    EXPECT_FLOAT_EQ(record.dente[0].mis, 0.f) << "0, -1 and 99 name no tooth";
    EXPECT_FLOAT_EQ(record.dente[0].p1.x, 0.f);
    // Short lines and unknown tooth numbers are passed over without a message to the user.
    EXPECT_TRUE(dialogs.criticals.isEmpty());
}

TEST(ModelMeasuresTest, WithoutTheMeasurementFileNothingChanges)
{
    FakeUserDialogs dialogs;
    ZelkTest::TempDir dir;
    Byx::ProjectRecord record;
    record.caso.path = dir.Path();
    // A width from before, which a failed read must not clear.
    record.dente[11].mis = 3.f;
    EXPECT_FALSE(Byx::ModelMeasures::legge_misure_dal_modello(record));
    EXPECT_FLOAT_EQ(record.dente[11].mis, 3.f);
    // ASSERT, because the next line reads the first message and needs it to be there.
    ASSERT_EQ(dialogs.criticals.size(), 1);
    EXPECT_TRUE(dialogs.criticals[0].endsWith(QStringLiteral("The measurement file of the distal mesio diameters does not exist!")));
}
