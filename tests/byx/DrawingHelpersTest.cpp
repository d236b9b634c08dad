/*
 * Checks small drawing and text helpers against fixed values: angles and rotation, millimetre and
 * degree texts, the zoom steps, and the address handed over for a new mail. The tests of the texts
 * change the default locale of the whole process and set the system's again afterwards, so later
 * tests are not affected. The mail test registers its own handler for mailto addresses and
 * compares what arrives there, without opening a mail program. The include at the end is needed
 * because a class with Q_OBJECT is defined in this source file.
 */
#include "programs/Byx/MailLaunch.h"
#include "programs/Byx/PlaneGeometry.h"
#include "programs/older/ZoomStep.h"

#include <QDesktopServices>
#include <QLocale>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using Byx::PlaneGeometry;

TEST(PlaneGeometryTest, VectorAngles)
{
    struct Row {
        float dx, dy;
        double angle;
    };
    // The angles are those of atan2(dy, dx) but for one: straight up, (0, -1), gives three
    // quarters of a turn, 4.712, instead of -1.571. The zero vector gives 0.
    const Row rows[] = {
        {0, 0, 0.0},
        {-1, 0, 3.14159265358979},
        {0, -1, 4.712388980384685},
        {-1, -1, -2.3561944901923417},
        {0, 1, 1.570796326794895},
        {1, 1, 0.7853981633974483},
        {-1, 1, 2.356194490192345},
        {1, -1, -0.7853981633974483},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.dx << "," << row.dy);
        EXPECT_NEAR(PlaneGeometry::C2Pt(row.dx, row.dy), row.angle, 1e-12);
    }
}

TEST(PlaneGeometryTest, RotationKeepsTheCentreAndTurnsClockwise)
{
    // The point is the centre itself, so whatever the angle it has to stay where it is.
    for (float a : {0.f, 0.5f, 3.f, -2.f}) {
        EXPECT_FLOAT_EQ(PlaneGeometry::RuotaX(12.f, -7.f, 12.f, -7.f, a), 12.f);
        EXPECT_FLOAT_EQ(PlaneGeometry::RuotaY(12.f, -7.f, 12.f, -7.f, a), -7.f);
    }
    // A quarter turn takes the point right of the centre below it (y grows downwards).
    EXPECT_NEAR(PlaneGeometry::RuotaX(11.f, 5.f, 10.f, 5.f, 1.5707963f), 10.f, 1e-5);
    EXPECT_NEAR(PlaneGeometry::RuotaY(11.f, 5.f, 10.f, 5.f, 1.5707963f), 6.f, 1e-5);
}

// Millimetre texts under a comma and a point locale.
class MisTest : public ::testing::TestWithParam<QLocale::Language> {
protected:
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_P(MisTest, HalvesGoToEven)
{
    const QLocale locale(GetParam());
    QLocale::setDefault(locale);
    const QString sep = locale.decimalPoint();
    Byx::ProjectRecord record;
    record.allinea.pxPerMm = 10.f;
    EXPECT_EQ(PlaneGeometry::Mis(record, 25), QStringLiteral("2") + sep + QStringLiteral("5"));
    EXPECT_EQ(PlaneGeometry::Mis(record, 12000), QStringLiteral("1200"));
    // With 20 pixels per millimetre, 25 pixels are 1.25 and become 1.2, while 27 are 1.35 and
    // become 1.4: a half goes to the even digit.
    record.allinea.pxPerMm = 20.f;
    EXPECT_EQ(PlaneGeometry::Mis(record, 25), QStringLiteral("1") + sep + QStringLiteral("2"));
    EXPECT_EQ(PlaneGeometry::Mis(record, 27), QStringLiteral("1") + sep + QStringLiteral("4"));
    // Without a scale there is nothing to divide by, and the text is empty.
    record.allinea.pxPerMm = 0.f;
    EXPECT_EQ(PlaneGeometry::Mis(record, 25), QString());
}

INSTANTIATE_TEST_SUITE_P(Locales, MisTest, ::testing::Values(QLocale::Italian, QLocale::English));

TEST(PlaneGeometryTest, DegreeText)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The input is a text in radians with a point, the second argument the number of decimals.
    // 62.8318 is ten full turns, so it also shows the locale's group separator in 3,600.
    EXPECT_EQ(PlaneGeometry::FormatoGradi(QStringLiteral("3.14159"), 1), QString::fromUtf8("180.0°"));
    EXPECT_EQ(PlaneGeometry::FormatoGradi(QStringLiteral("62.8318"), 0), QString::fromUtf8("3,600°"));
    QLocale::setDefault(QLocale::system());
}

TEST(ZoomStepTest, Ladder)
{
    struct Row {
        const char* command;
        float zoom, expected;
    };
    // Steps of 0.1 that stop at 0.1 and 3.0; "1" goes back to 1.0, and an unknown command leaves
    // the zoom unchanged.
    const Row rows[] = {
        {"+", 1.0f, 1.1f},
        {"+", 2.9f, 3.0f},
        {"+", 3.0f, 3.0f},
        {"+", 0.1f, 0.2f},
        {"-", 0.1f, 0.1f},
        {"-", 0.2f, 0.1f},
        {"-", 3.0f, 2.9f},
        {"-", 1.1f, 1.0f},
        {"1", 2.5f, 1.0f},
        {"x", 2.5f, 2.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.command << " " << row.zoom);
        EXPECT_FLOAT_EQ(Older::ZoomStep::Step(QString::fromLatin1(row.command), row.zoom), row.expected);
    }
}

// Records the addresses the mail launch opens.
class MailRecorder : public QObject {
    Q_OBJECT
public:
    // Qt calls the handler by its name, so Open has to remain a slot with this spelling.
    MailRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "Open"); }
    // Without this the handler would still point to the recorder after it is destroyed.
    ~MailRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }
    QList<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened << url; }
};

TEST(MailLaunchTest, AddressesAsTheHandlerReceivesThem)
{
    MailRecorder mail;
    Byx::MailLaunch::SendMail("help@example.com", "", "", "Invio del LOG degli errori", "\r\nIncolla qui.");
    Byx::MailLaunch::SendMail("help@example.com", "a@example.com", "b@example.com", "R&D #1", "x");
    ASSERT_EQ(mail.opened.size(), 2);
    EXPECT_EQ(mail.opened[0].toString(QUrl::FullyEncoded),
        QStringLiteral("mailto:help@example.com?subject=Invio%20del%20LOG%20degli%20errori&body=%0D%0AIncolla%20qui."));
    // The & and # of the subject have to arrive encoded, or they would end the field early. In the
    // first address the empty cc and bcc are left out altogether.
    EXPECT_EQ(mail.opened[1].toString(QUrl::FullyEncoded),
        QStringLiteral("mailto:help@example.com?cc=a%40example.com&bcc=b%40example.com&subject=R%26D%20%231&body=x"));
}

} // namespace

#include "DrawingHelpersTest.moc"
