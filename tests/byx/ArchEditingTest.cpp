// Editing the arch diagram: the handles under the pointer and what their drags move, the arch's
// segments, the canine offset, the lengthening of an arch too short for its teeth, and the same
// edits made with the mouse on the control.
#include "programs/Byx/ArchHandles.h"
#include "programs/Byx/CanineOffset.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/UcByx.h"
#include "programs/older/IconToolButton.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/PointerDrag.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using Byx::ArchHandles;
using Byx::PointXYZ;
using Byx::ProjectRecord;

namespace {

// An upper arch about the axis at y 200: the posterior end, the anterior point and their mirrors.
void SetArch(ProjectRecord& record)
{
    auto& occ = record.occ;
    occ.allSup = PointXYZ{300.f, 200.f, 0.f};
    occ.arco[0] = PointXYZ{330.f, 200.f, 0.f};
    occ.arco[1] = PointXYZ{150.f, 80.f, 0.f};
    occ.arco[2] = PointXYZ{260.f, 120.f, 0.f};
    occ.arco[3] = PointXYZ{150.f, 320.f, 0.f};
    occ.arco[4] = PointXYZ{260.f, 280.f, 0.f};
    occ.arco[5] = PointXYZ{20.f, 0.f, 0.f};
    occ.arco[6] = PointXYZ{-20.f, -10.f, 0.f};
    occ.curvatura = PointXYZ{30.f, 40.f, 0.f};
    occ.distanzaArchi = 1.5f;
    record.allinea.pxPerMm = 10.f;
}

bool Mirrored(const ProjectRecord& record)
{
    const auto& occ = record.occ;
    const float s = occ.allSup.y;
    return occ.arco[1].x == occ.arco[3].x && occ.arco[2].x == occ.arco[4].x
        && std::fabs(occ.arco[1].y + occ.arco[3].y - 2.f * s) < 1e-3f
        && std::fabs(occ.arco[2].y + occ.arco[4].y - 2.f * s) < 1e-3f;
}

TEST(ArchHandlesTest, AHandleIsHitCloserThanFivePixelsAndTheFirstOneWins)
{
    ProjectRecord record;
    SetArch(record);
    const auto& arco = record.occ.arco;
    const float d = 15.f; // 1.5 mm at 10 pixels a millimetre
    struct Case {
        const char* what;
        int32_t view;
        float x, y;
        int16_t handle;
    };
    const Case cases[] = {
        {"4.9 pixels off in both directions", 17, arco[2].x + 4.9f, arco[2].y - 4.9f, 2},
        {"5 pixels off in x", 17, arco[2].x + 5.f, arco[2].y, 0},
        {"5 pixels off in y", 17, arco[2].x, arco[2].y - 5.f, 0},
        {"the mirrored anterior point", 17, arco[4].x, arco[4].y, 4},
        {"a tangent handle", 17, arco[2].x + arco[6].x, arco[2].y + arco[6].y, 6},
        {"the curvature handle", 17, arco[2].x + 30.f, arco[0].y - 40.f, ArchHandles::kCurvature},
        {"the lower arch's points lie d lower", 16, arco[1].x, arco[1].y + d, 1},
        {"and its mirrored side d higher", 16, arco[3].x, arco[3].y - d, 3},
        {"the upper arch's place in the lower view", 16, arco[1].x, arco[1].y, 0},
        {"the upper alignment point", 8, 300.f, 200.f, 1},
        {"no handles in an outline view", 12, 300.f, 200.f, 0},
        {"an unknown view", 30, arco[1].x, arco[1].y, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArchHandles::HitTest(record, c.view, c.x, c.y), c.handle) << c.what;
    // A tangent of length 0 puts its handle on the posterior end: the end, tested first, wins.
    record.occ.arco[5] = PointXYZ{};
    EXPECT_EQ(ArchHandles::HitTest(record, 17, arco[1].x, arco[1].y), 1);
    record.occ.arco[5] = PointXYZ{3.f, 0.f, 0.f};
    EXPECT_EQ(ArchHandles::HitTest(record, 17, arco[1].x + 3.f, arco[1].y), 1);
}

TEST(ArchHandlesTest, EveryArchDragKeepsTheArchSymmetric)
{
    for (int32_t view : {16, 17}) {
        for (int16_t handle : {1, 2, 3, 4}) {
            ProjectRecord record;
            SetArch(record);
            float lastX = 0.f;
            ASSERT_TRUE(ArchHandles::Drag(record, view, handle, 210.f, 140.f, lastX)) << view << " " << handle;
            EXPECT_TRUE(Mirrored(record)) << view << " " << handle;
            // The point under the pointer is the dragged one, in the view's own place.
            const float d = view == 16 ? 15.f : 0.f;
            const PointXYZ& moved = record.occ.arco[std::size_t(handle)];
            EXPECT_EQ(moved.x, 210.f) << view << " " << handle;
            EXPECT_FLOAT_EQ(moved.y + (handle <= 2 ? d : -d), 140.f) << view << " " << handle;
        }
    }
    // A tangent handle keeps the offset from its point (in the lower view less the distance).
    ProjectRecord record;
    SetArch(record);
    float lastX = 0.f;
    ArchHandles::Drag(record, 16, 5, 170.f, 100.f, lastX);
    EXPECT_FLOAT_EQ(record.occ.arco[5].x, 20.f);
    EXPECT_FLOAT_EQ(record.occ.arco[5].y, 100.f - 80.f - 15.f);
}

TEST(ArchHandlesTest, TheCurvatureHandleStaysInsideItsRectangle)
{
    ProjectRecord record;
    SetArch(record);
    float lastX = 0.f;
    // Between the anterior point (260, 120) and the incisal point (330, 200), borders excluded.
    EXPECT_TRUE(ArchHandles::Drag(record, 17, ArchHandles::kCurvature, 300.f, 150.f, lastX));
    EXPECT_FLOAT_EQ(record.occ.curvatura.x, 40.f);
    EXPECT_FLOAT_EQ(record.occ.curvatura.y, 50.f);
    for (const PointXYZ& outside : {PointXYZ{340.f, 150.f, 0.f}, PointXYZ{300.f, 110.f, 0.f},
             PointXYZ{260.f, 150.f, 0.f}, PointXYZ{300.f, 200.f, 0.f}}) {
        EXPECT_FALSE(ArchHandles::Drag(record, 16, ArchHandles::kCurvature, outside.x, outside.y, lastX));
        EXPECT_FLOAT_EQ(record.occ.curvatura.x, 40.f);
        EXPECT_FLOAT_EQ(record.occ.curvatura.y, 50.f);
    }
}

TEST(ArchHandlesTest, AlignmentAndIncisorDrags)
{
    ProjectRecord record;
    SetArch(record);
    float lastX = 0.f;
    ArchHandles::Drag(record, 8, 1, 320.f, 250.f, lastX);
    EXPECT_EQ(record.occ.allSup.x, 320.f);
    EXPECT_EQ(record.occ.allSup.y, 200.f) << "the axis keeps its height";
    record.occ.allIncSup[1] = PointXYZ{400.f, 300.f, 0.f};
    record.occ.allIncInf[1] = PointXYZ{395.f, 300.f, 0.f};
    ArchHandles::Drag(record, 10, 1, 310.f, 0.f, lastX);
    EXPECT_FLOAT_EQ(record.occ.allInf.x, 320.f + 395.f - 400.f - 310.f);
    ArchHandles::Drag(record, 14, 2, 405.f, 310.f, lastX);
    EXPECT_FLOAT_EQ(record.occ.basOssInf.x, 10.f);
    EXPECT_FLOAT_EQ(record.occ.basOssInf.y, 10.f);
    // The moved incisor: its incisal point carries the axis point, which then turns about it.
    record.occ.allIncSup[3] = PointXYZ{400.f, 300.f, 0.f};
    record.occ.allIncSup[4] = PointXYZ{380.f, 200.f, 0.f};
    ArchHandles::Drag(record, 15, 1, 410.f, 290.f, lastX);
    EXPECT_FLOAT_EQ(record.occ.allIncSup[4].x, 390.f);
    EXPECT_FLOAT_EQ(record.occ.allIncSup[4].y, 190.f);
    lastX = 100.f;
    const double length = std::hypot(20.0, 100.0);
    ArchHandles::Drag(record, 15, 2, 100.f + 18.f, 0.f, lastX);
    EXPECT_EQ(lastX, 118.f);
    const PointXYZ& axis = record.occ.allIncSup[4];
    EXPECT_NEAR(std::hypot(axis.x - 410.0, axis.y - 290.0), length, 1e-3) << "a turn keeps the length";
    EXPECT_NEAR(std::atan2(axis.y - 290.0, axis.x - 410.0) - std::atan2(-100.0, -20.0), 0.1, 1e-4)
        << "18 pixels to the right turn by 0.1 radians";
    EXPECT_FALSE(ArchHandles::Drag(record, 15, 7, 0.f, 0.f, lastX));
}

// Seven teeth of 8 mm around 14 on a straight upper right quarter (index 80 at x 300 to index 0 at
// x 20, all at y 150), tooth 14 laid from x 250 to 170.
struct OffsetFixture {
    ProjectRecord record;
    Byx::ArchPoints arch{};
    OffsetFixture()
    {
        record.allinea.pxPerMm = 10.f;
        record.occ.offsetCanino = 1.5f;
        record.occ.arco[1] = PointXYZ{20.f, 150.f, 0.f};
        for (int i = 0; i <= 80; ++i)
            arch[std::size_t(i)] = PointXYZ{20.f + 3.5f * float(i), 150.f, 0.f};
        for (int tooth = 11; tooth <= 17; ++tooth) {
            record.dente[std::size_t(tooth)].mis = 8.f;
            record.dente[std::size_t(tooth)].enabled = 1;
        }
        Lay(14, 250.f);
        Lay(15, 170.f);
    }
    void Lay(int tooth, float mesial)
    {
        record.dente[std::size_t(tooth)].p1n = PointXYZ{mesial, 150.f, 0.f};
        record.dente[std::size_t(tooth)].p2n = PointXYZ{mesial - 80.f, 150.f, 0.f};
    }
    bool Build() { return Byx::CanineOffset::Build(record, arch, 14, 1, 1, 0, 80, 0, 0.f); }
};

TEST(CanineOffsetTest, TheQuarterStepsOutBehindTheCarrier)
{
    const double reach = std::sqrt(64.0 - 2.25) * 10.0; // 78.58 pixels
    struct Case {
        const char* what;
        std::function<void(OffsetFixture&)> change;
        bool bent;
        double offsetX; // of OffCanP(0)
    };
    const Case cases[] = {
        {"all seven teeth: 14 carries it", [](OffsetFixture&) {}, true, 250.0 - reach},
        {"a missing lateral incisor moves it to 15", [](OffsetFixture& f) { f.record.dente[12].enabled = 0; }, true,
            170.0 - reach},
        {"a tooth of width 0 counts as missing", [](OffsetFixture& f) { f.record.dente[11].mis = 0.f; }, true,
            170.0 - reach},
        {"three teeth with a width are too few",
            [](OffsetFixture& f) {
                for (int tooth : {11, 12, 13, 14})
                    f.record.dente[std::size_t(tooth)].enabled = 0;
            },
            false, 0.0},
        {"an offset wider than the tooth", [](OffsetFixture& f) { f.record.occ.offsetCanino = 8.5f; }, false, 0.0},
        {"an offset as wide as the tooth leaves no run", [](OffsetFixture& f) { f.record.occ.offsetCanino = 8.f; },
            false, 0.0},
        {"no scale", [](OffsetFixture& f) { f.record.allinea.pxPerMm = 0.f; }, false, 0.0},
    };
    for (const Case& c : cases) {
        OffsetFixture f;
        c.change(f);
        const Byx::ArchPoints before = f.arch;
        EXPECT_EQ(f.Build(), c.bent) << c.what;
        if (!c.bent) {
            for (int i = 0; i <= 80; ++i)
                ASSERT_EQ(f.arch[std::size_t(i)].y, before[std::size_t(i)].y) << c.what << " " << i;
            EXPECT_EQ(f.record.occ.offCanP[0].x, 0.f) << c.what;
            continue;
        }
        const PointXYZ o = f.record.occ.offCanP[0];
        EXPECT_NEAR(o.x, c.offsetX, 1e-3) << c.what;
        EXPECT_FLOAT_EQ(o.y, 165.f) << c.what << ": 1.5 mm towards the outside";
        // In front of the carrier the arch is untouched; between its mesial point and the offset
        // point it steps out on a straight line; the end stays where the arch ends.
        const float mesial = f.record.dente[c.offsetX > 100.0 ? 14 : 15].p1n.x;
        for (int i = 0; i <= 80; ++i) {
            const PointXYZ& a = f.arch[std::size_t(i)];
            if (a.x >= mesial + 1.f) {
                EXPECT_EQ(a.y, 150.f) << c.what << " " << i;
            } else if (a.x >= o.x) {
                EXPECT_NEAR(a.y, 150.0 + (mesial - a.x) / (mesial - o.x) * 15.0, 1e-3) << c.what << " " << i;
            }
        }
        EXPECT_FLOAT_EQ(f.arch[0].x, 20.f) << c.what;
        EXPECT_FLOAT_EQ(f.arch[0].y, 150.f) << c.what;
    }
}

class ArchControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QImage picture(600, 400, QImage::Format_RGB32);
        picture.fill(Qt::white);
        m_record.occ.immagineLavoroSup = picture;
        m_record.occ.immagineLavoroInf = picture;
        m_record.occ.immagineLavoroRad = picture;
        SetArch(m_record);
    }

    std::unique_ptr<Byx::UcByx> Shown(int32_t view)
    {
        auto control = std::make_unique<Byx::UcByx>(m_record, m_options);
        control->resize(900, 600);
        EXPECT_TRUE(ZelkTest::ShowActive(control.get()));
        control->SetVistaAttiva(view);
        return control;
    }

    static int Orange(const QImage& image)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == QColor(0xFF, 0x80, 0x00);
        return count;
    }

    static QPoint At(const PointXYZ& p) { return QPoint(int(p.x), int(p.y)); }

    FakeUserDialogs m_dialogs;
    ProjectRecord m_record;
    Byx::OptionsRecord m_options;
};

TEST_F(ArchControlTest, SegmentsHaveFortyOneSamplesWithExactEnds)
{
    m_record.occ.arcoCurvoSiNo = -1;
    auto control = Shown(17);
    const Byx::ArchPoints& arch = control->PuntiArco();
    const auto& arco = m_record.occ.arco;
    const auto same = [](const PointXYZ& a, const PointXYZ& b) { return a.x == b.x && a.y == b.y; };
    EXPECT_TRUE(same(arch[0], arco[1]));
    EXPECT_TRUE(same(arch[40], arco[2]));
    EXPECT_TRUE(same(arch[80], arco[0]));
    EXPECT_TRUE(same(arch[120], arco[4]));
    EXPECT_TRUE(same(arch[160], arco[3]));
    // Curved posterior segments leave the chord; straight ones (the box cleared) stay on it.
    const auto offChord = [&arch](int from) {
        const PointXYZ a = arch[std::size_t(from)], b = arch[std::size_t(from + 40)];
        double most = 0.0;
        for (int i = from; i <= from + 40; ++i) {
            const PointXYZ& p = arch[std::size_t(i)];
            most = std::max(most, std::fabs(double((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)))
                    / std::hypot(double(b.x - a.x), double(b.y - a.y)));
        }
        return most;
    };
    EXPECT_GT(offChord(0), 1.0);
    control->OptionBox("chkArcoCurvo")->click();
    ASSERT_EQ(m_record.occ.arcoCurvoSiNo, 0);
    EXPECT_LT(offChord(0), 1e-3);
    EXPECT_LT(offChord(120), 1e-3);
    // The lower arch's first side lies the distance lower.
    control->SetVistaAttiva(16);
    EXPECT_FLOAT_EQ(control->PuntiArco()[160].y, arco[1].y + 15.f);
    EXPECT_FLOAT_EQ(control->PuntiArco()[320].y, arco[3].y - 15.f);
}

TEST_F(ArchControlTest, DraggingAnArchPointWithTheMouseMovesItsMirrorToo)
{
    auto control = Shown(17);
    QWidget* surface = control->Picture();
    QSignalSpy changed(control.get(), &Byx::UcByx::StatoCambiato);
    const int before = Orange(control->PictureImage());
    QTest::mouseMove(surface, At(m_record.occ.arco[2]) + QPoint(3, -3));
    EXPECT_EQ(control->DragState(), 2);
    EXPECT_GT(Orange(control->PictureImage()), before) << "the handles show with the pointer over the picture";
    ZelkTest::DragWithLeftButton(surface, At(m_record.occ.arco[2]) + QPoint(3, -3), QPoint(240, 110));
    EXPECT_EQ(m_record.occ.arco[2].x, 240.f);
    EXPECT_EQ(m_record.occ.arco[2].y, 110.f);
    EXPECT_TRUE(Mirrored(m_record));
    EXPECT_TRUE(m_record.modificato);
    EXPECT_GE(changed.count(), 1);
    // Away from every handle nothing is held, and a drag there moves nothing.
    QTest::mouseMove(surface, QPoint(20, 380));
    EXPECT_EQ(control->DragState(), 0);
    const PointXYZ kept = m_record.occ.arco[1];
    ZelkTest::DragWithLeftButton(surface, QPoint(20, 380), QPoint(30, 370));
    EXPECT_EQ(m_record.occ.arco[1].x, kept.x);
    // Leaving the picture for the tool strip hides the handles.
    QTest::mouseMove(control.get(), QPoint(5, 5));
    EXPECT_FALSE(control->PuntoSensibileAttivo());
    EXPECT_EQ(Orange(control->PictureImage()), 0);
}

TEST_F(ArchControlTest, AFreeMeasureDragMovesOnlyItsSecondEnd)
{
    auto control = Shown(17);
    QWidget* surface = control->Picture();
    m_record.misuraCorrente = 2;
    QTest::mouseClick(control->ToolButton(Byx::UcByx::ToolFreeMeasure), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(control->Modalita(), QStringLiteral("misura_libera"));
    const PointXYZ arch2 = m_record.occ.arco[2];
    // Pressed on a handle: the measure starts there and the handle stays.
    QTest::mouseMove(surface, At(arch2));
    ASSERT_EQ(control->DragState(), 2);
    ZelkTest::DragWithLeftButton(surface, At(arch2), QPoint(360, 120));
    const Byx::MeasureRecord& m = m_record.misura[2];
    EXPECT_EQ(m.p1.x, arch2.x);
    EXPECT_EQ(m.p1.y, arch2.y);
    EXPECT_EQ(m.p2.x, 360.f);
    EXPECT_EQ(m.p2.y, 120.f);
    EXPECT_EQ(m.vis, 17);
    EXPECT_FLOAT_EQ(m.mis, 10.f) << "100 pixels at 10 a millimetre";
    EXPECT_EQ(m_record.occ.arco[2].x, arch2.x);
}

TEST_F(ArchControlTest, WhileAnOutlineIsDrawnARedLineFollowsThePointer)
{
    m_record.occ.basOssSupDis = QStringLiteral("40|50");
    auto control = Shown(12);
    QWidget* surface = control->Picture();
    const auto redNear = [&control](QPoint at) {
        const QImage shown = control->PictureImage();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (shown.pixelColor(at + QPoint(dx, dy)) == QColor(255, 0, 0))
                    return true;
        return false;
    };
    // One point is not yet a line to follow from.
    m_record.occ.basOssSupDis = QStringLiteral("40");
    ZelkTest::SendMouse(surface, QEvent::MouseMove, QPointF(200, 150), Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(redNear(QPoint(120, 100)));
    m_record.occ.basOssSupDis = QStringLiteral("40|50");
    ZelkTest::SendMouse(surface, QEvent::MouseMove, QPointF(200, 150), Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(redNear(QPoint(120, 100))) << "half way from the last point to the pointer";
    // The diagram's other views draw no such line.
    control->SetVistaAttiva(14);
    ZelkTest::SendMouse(surface, QEvent::MouseMove, QPointF(200, 150), Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(redNear(QPoint(120, 100)));
}

TEST_F(ArchControlTest, TeethTooWideLengthenTheArchUntilTheyFit)
{
    // The right quarter is about 190 pixels long; one 25 mm tooth of 250 pixels does not fit.
    m_record.dente[11].mis = 25.f;
    m_record.dente[11].enabled = 1;
    const PointXYZ a1 = m_record.occ.arco[1], a2 = m_record.occ.arco[2];
    auto control = Shown(17);
    control->OptionBox("chk_mostra_denti")->click();
    EXPECT_TRUE(m_dialogs.warnings.isEmpty());
    EXPECT_NE(m_record.dente[11].p2n.x, 0.f) << "the tooth is laid";
    // Arco(1) went away from Arco(2) by 5 % of their distance a round, and its mirror followed.
    const double grown = std::hypot(double(m_record.occ.arco[1].x - a2.x), double(m_record.occ.arco[1].y - a2.y))
        / std::hypot(double(a1.x - a2.x), double(a1.y - a2.y));
    const double rounds = std::log(grown) / std::log(1.05);
    EXPECT_GT(rounds, 0.5);
    EXPECT_NEAR(rounds, std::round(rounds), 1e-3);
    EXPECT_TRUE(Mirrored(m_record));
    // One round fewer does not hold the tooth.
    m_record.occ.arco[1].x = a2.x + float(double(m_record.occ.arco[1].x - a2.x) / 1.05);
    m_record.occ.arco[1].y = a2.y + float(double(m_record.occ.arco[1].y - a2.y) / 1.05);
    m_record.occ.arco[3] = PointXYZ{m_record.occ.arco[1].x, 400.f - m_record.occ.arco[1].y, 0.f};
    const PointXYZ shorter = m_record.occ.arco[1];
    control->Refresh();
    EXPECT_NEAR(m_record.occ.arco[1].x, a2.x + (shorter.x - a2.x) * 1.05f, 1e-2);
}

TEST_F(ArchControlTest, AnArchThatCannotHoldItsTeethIsToldOnce)
{
    m_record.dente[11].mis = 25.f;
    m_record.dente[11].enabled = 1;
    // A side one pixel long: even a hundred rounds of 5 % leave it too short for 250 pixels.
    const PointXYZ a2 = m_record.occ.arco[2];
    m_record.occ.arco[1] = PointXYZ{a2.x - 1.f, a2.y, 0.f};
    m_record.occ.arco[3] = PointXYZ{a2.x - 1.f, 400.f - a2.y, 0.f};
    auto control = Shown(17);
    control->OptionBox("chk_mostra_denti")->click();
    ASSERT_EQ(m_dialogs.warnings.size(), 1) << qPrintable(m_dialogs.warnings.join(QLatin1Char('\n')));
    EXPECT_TRUE(m_dialogs.warnings.front().endsWith(Byx::Messages::Get(Byx::Msg::ArchCannotHoldTeeth)));
    EXPECT_NEAR(a2.x - m_record.occ.arco[1].x, std::pow(1.05, Byx::UcByx::kLengtheningRounds), 1e-2)
        << "stopped at the cap";
    // Both ends of the side in one place: 5 % of nothing is nothing, so no round is tried, and
    // repaints while the teeth still do not fit say nothing more.
    m_record.occ.arco[1] = m_record.occ.arco[2];
    m_record.occ.arco[3] = m_record.occ.arco[4];
    control->Refresh();
    control->Refresh();
    EXPECT_EQ(m_record.occ.arco[1].x, m_record.occ.arco[2].x);
    EXPECT_EQ(m_dialogs.warnings.size(), 1);
    // Teeth that fit again end the episode: the next one is told anew.
    m_record.dente[11].mis = 5.f;
    control->Refresh();
    m_record.dente[11].mis = 25.f;
    control->Refresh();
    EXPECT_EQ(m_dialogs.warnings.size(), 2);
}

TEST_F(ArchControlTest, ACanineOffsetThatCannotBeMadeIsToldOnce)
{
    // No teeth have widths: neither side can carry the offset; the arch is drawn as it is.
    m_record.occ.offsetCanino = 1.5f;
    auto control = Shown(17);
    control->OptionBox("chkOffsetCanino")->click();
    control->Refresh();
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings.front().endsWith(Byx::Messages::Get(Byx::Msg::CanineOffsetSkipped)));
    int red = 0;
    const QImage shown = control->PictureImage();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            red += shown.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_GT(red, 100) << "the unbent arch in red";
}

} // namespace
