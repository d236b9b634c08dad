// The arch-diagram control driven the user's way: entering views, the tool strip, the display
// options, clicks on the picture and the scroll bars.
#include "programs/Byx/Elementi.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/UcByx.h"
#include "programs/older/IconToolButton.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using Byx::PointXYZ;
using Byx::ProjectRecord;
using Byx::UcByx;

namespace {

QImage Picture(int w, int h, QColor colour)
{
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Tests share one record and one set of options with the control they create. They change the
// record directly and read the control's results from it. Controls are locals of the test, so they
// are destroyed before the record they work on.
class UcByxTest : public ::testing::Test {
protected:
    // Also called by hand after a test replaces the record with a new one, since that drops the
    // scale, the pictures and the plane set here. The three pictures differ in size and colour, so
    // a result tells which of them a view used.
    void SetUp() override
    {
        m_record.allinea.pxPerMm = 10.f;
        m_record.occ.immagineLavoroSup = Picture(600, 400, QColor(200, 180, 160));
        m_record.occ.immagineLavoroRad = Picture(500, 450, QColor(90, 90, 90));
        m_record.occ.immagineLavoroInf = Picture(600, 420, QColor(160, 180, 200));
        m_record.occ.pianoOcclusale = 200.f;
    }

    // Returns a value, so it has to use EXPECT_TRUE: gtest's ASSERT macros return without a value
    // and compile only in void functions.
    std::unique_ptr<UcByx> Shown(int width = 745, int height = 500)
    {
        auto control = std::make_unique<UcByx>(m_record, m_options);
        control->resize(width, height);
        EXPECT_TRUE(ZelkTest::ShowActive(control));
        return control;
    }

    // A failed assertion here leaves this helper but not the calling test, which goes on to its
    // own checks.
    void Click(Older::IconToolButton* button)
    {
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }

    // Stands in for the message boxes: it records each question and answers it with nextYes, which
    // a test sets before the action that asks.
    FakeUserDialogs m_dialogs;
    ProjectRecord m_record;
    Byx::OptionsRecord m_options;
};

} // namespace

TEST_F(UcByxTest, EnteringAViewResetsOnlyItsEmptyData)
{
    // Each row runs twice, once on untouched data and once after place has set something. One
    // placed value is enough to keep the view from resetting, even if the rest of its data is
    // empty.
    struct Case {
        int view;
        std::function<void(ProjectRecord&)> place; // data the user placed before
        std::function<bool(const ProjectRecord&)> reset; // the view's data at their starting values
    };
    // The picture area of every view is its picture at zoom 1; W and H below are its size.
    const Case cases[] = {
        {8, [](ProjectRecord& r) { r.occ.allSup.y = 33.f; }, [](const ProjectRecord& r) { return r.occ.allSup.y == 200.f; }},
        {9, [](ProjectRecord& r) { r.occ.allIncSup[1].y = 150.f; },
            [](const ProjectRecord& r) {
                return r.occ.allIncSup[1].x == 405.f && r.occ.allIncInf[1].x == 395.f && r.occ.allIncSup[1].y == 200.f;
            }},
        {10, [](ProjectRecord& r) { r.occ.allInf.y = 12.f; }, [](const ProjectRecord& r) { return r.occ.allInf.y == 210.f; }},
        {11, [](ProjectRecord& r) { r.occ.allIncInf[2] = PointXYZ{1.f, 2.f, 0.f}; },
            [](const ProjectRecord& r) {
                return r.occ.allIncSup[2].x == -90.f && std::abs(r.occ.allIncSup[2].y + 178.f) < 1e-3f
                    && r.occ.allIncInf[2].x == -30.f && std::abs(r.occ.allIncInf[2].y - 197.7f) < 1e-3f;
            }},
        {15, [](ProjectRecord& r) { r.occ.allIncSup[3] = PointXYZ{4.f, 4.f, 0.f}; },
            [](const ProjectRecord& r) { return r.occ.allIncSup[3].x == 7.f && r.occ.allIncSup[3].y == 8.f; }},
        {16, [](ProjectRecord& r) { r.occ.arco[1] = PointXYZ{3.f, 3.f, 0.f}; },
            [](const ProjectRecord& r) {
                return r.occ.arco[1].x == 120.f && std::abs(r.occ.arco[1].y - 117.6f) < 1e-3f
                    && r.occ.arco[2].x == 360.f && r.occ.curvatura.x == 50.f;
            }},
        {17, [](ProjectRecord& r) { r.occ.arco[1] = PointXYZ{3.f, 3.f, 0.f}; },
            [](const ProjectRecord& r) { return r.occ.arco[1].x == 120.f && std::abs(r.occ.arco[1].y - 112.f) < 1e-3f; }},
    };
    for (const Case& c : cases) {
        for (bool placed : {false, true}) {
            SCOPED_TRACE(testing::Message() << "view " << c.view << (placed ? ", placed" : ", new"));
            m_record = ProjectRecord();
            SetUp();
            // View 15 starts its point from this one, so (7, 8) makes the copy recognisable in the
            // row that expects those numbers.
            m_record.occ.basOssSup = PointXYZ{7.f, 8.f, 0.f};
            if (placed)
                c.place(m_record);
            const ProjectRecord before = m_record;
            auto control = Shown();
            // The spy is connected after the control is shown and before the view is entered, so
            // it counts just the signals sent by entering.
            QSignalSpy measures(control.get(), &UcByx::NewMisure);
            control->SetVistaAttiva(c.view);
            EXPECT_EQ(control->VistaAttiva(), c.view);
            if (placed) {
                // Entering a view with placed data must be silent: no new measures and no modified
                // mark, otherwise merely looking at a project would make it count as changed.
                EXPECT_EQ(measures.count(), 0);
                EXPECT_FALSE(m_record.modificato);
            } else {
                EXPECT_TRUE(c.reset(m_record));
                EXPECT_EQ(measures.count(), 1);
                EXPECT_TRUE(m_record.modificato);
            }
        }
    }
    // The drawing and moving views never reset on entering.
    for (int view : {12, 13, 14}) {
        m_record = ProjectRecord();
        SetUp();
        m_record.occ.basOssSupDis = QStringLiteral("1|2|3|4");
        m_record.occ.basOssSup = PointXYZ{5.f, 6.f, 0.f};
        auto control = Shown();
        control->SetVistaAttiva(view);
        EXPECT_EQ(m_record.occ.basOssSupDis, QStringLiteral("1|2|3|4")) << view;
        EXPECT_EQ(m_record.occ.basOssSup.x, 5.f) << view;
        EXPECT_EQ(control->PrimoClick(), view != 14) << view;
    }
}

TEST_F(UcByxTest, DrawingABoneBaseAsksOncePerEntry)
{
    m_record.occ.basOssSupDis = QStringLiteral("1|2|3|4");
    auto control = Shown();
    control->SetVistaAttiva(12);
    // The same surface widget serves every view, so the pointer stays usable through the view
    // changes below.
    QWidget* surface = control->Picture();

    // "No": nothing changes and the next click asks again.
    m_dialogs.nextYes = false;
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(40, 50));
    ASSERT_EQ(m_dialogs.questions.size(), 1);
    EXPECT_TRUE(m_dialogs.questions[0].endsWith(Byx::Messages::Get(Byx::Msg::RemoveExistingDrawing)));
    EXPECT_EQ(m_record.occ.basOssSupDis, QStringLiteral("1|2|3|4"));

    // "Yes": the old drawing goes, later clicks append without a question.
    m_dialogs.nextYes = true;
    // The click that gets the "Yes" is not used up by the question. It clears the old points and
    // then adds its own, which is why the outline begins with 40|50.
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(40, 50));
    EXPECT_EQ(m_dialogs.questions.size(), 2);
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(60, 70));
    EXPECT_EQ(m_dialogs.questions.size(), 2);
    EXPECT_EQ(m_record.occ.basOssSupDis, QStringLiteral("40|50|60|70"));
    EXPECT_FALSE(control->PrimoClick());

    // Entering the view again asks again; the mandible view draws its own outline.
    control->SetVistaAttiva(12);
    // The outline drawn a moment ago now counts as the existing drawing, so the question comes
    // back although the same control is in use.
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(80, 90));
    EXPECT_EQ(m_dialogs.questions.size(), 3);
    control->SetVistaAttiva(13);
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    EXPECT_EQ(m_record.occ.basOssInfDis, QStringLiteral("10|20"));
    // Other views take no points.
    control->SetVistaAttiva(14);
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    EXPECT_EQ(m_record.occ.basOssInfDis, QStringLiteral("10|20"));
}

TEST_F(UcByxTest, PointSizeAndLineWidthStopAtTheirLimits)
{
    auto control = Shown();
    control->SetVistaAttiva(8);
    // The rows depend on their order because they share the options. Size is first driven up to 14
    // and then down from there to 6, width up to 5 and then down to 1. Six clicks cover each span,
    // so a value that passed its limit would show.
    const struct {
        int button;
        int clicks;
        // A pointer to member lets one loop read either option from the record.
        int16_t Byx::OptionsRecord::*option;
        int expected;
    } rows[] = {
        {0, 6, &Byx::OptionsRecord::spessorePunto, 14},
        {1, 6, &Byx::OptionsRecord::spessorePunto, 6},
        {2, 6, &Byx::OptionsRecord::spessoreLinea, 5},
        {3, 6, &Byx::OptionsRecord::spessoreLinea, 1},
    };
    for (const auto& row : rows) {
        for (int i = 0; i < row.clicks; ++i)
            control->ModifyButton(row.button)->click();
        EXPECT_EQ(m_options.*row.option, row.expected) << row.button;
    }
}

TEST_F(UcByxTest, ScrollBarsCentreALargeSurfaceAndRestOnASmallOne)
{
    // The record's picture is replaced before the view is entered, and the view takes its surface
    // size from whatever picture the record holds at that moment.
    m_record.occ.immagineLavoroSup = Picture(2000, 1500, Qt::darkGreen);
    auto control = Shown();
    control->SetVistaAttiva(8);
    QScrollBar* v = control->VerticalBar();
    QScrollBar* h = control->HorizontalBar();
    EXPECT_EQ(control->Picture()->size(), QSize(2000, 1500));
    ASSERT_TRUE(v->isEnabled());
    ASSERT_TRUE(h->isEnabled());
    // One bar unit is one pixel, and the range is the part of the picture that does not fit. The
    // surface moves against the bar, so a value of 10 puts it at x = -10.
    EXPECT_EQ(h->maximum(), 2000 - control->Viewport()->width());
    EXPECT_EQ(h->value(), h->maximum() / 2);
    EXPECT_EQ(v->value(), v->maximum() / 2);
    EXPECT_EQ(control->Picture()->pos(), QPoint(-h->value(), -v->value()));
    h->setValue(10);
    EXPECT_EQ(control->Picture()->x(), -10);

    // A 100 by 80 picture fits entirely, so both bars are switched off with an empty range. The
    // surface then rests at the top left corner and is not centred. The earlier scroll position
    // must not survive the change of view.
    m_record.occ.immagineLavoroRad = Picture(100, 80, Qt::gray);
    control->SetVistaAttiva(9);
    EXPECT_FALSE(v->isEnabled());
    EXPECT_FALSE(h->isEnabled());
    EXPECT_EQ(v->maximum(), 0);
    EXPECT_EQ(control->Picture()->pos(), QPoint(0, 0));
}

TEST_F(UcByxTest, ToolStripZoomsMeasuresAndResets)
{
    auto control = Shown();
    control->SetVistaAttiva(8);
    EXPECT_EQ(control->ZoomLabel()->text(), QStringLiteral("Zoom 100%"));
    // One step adds a tenth: 600 by 400 becomes 660 by 440, and the label follows. The zoom is
    // compared with a float tolerance because 1.1 has no exact binary form.
    Click(control->ToolButton(UcByx::ToolZoomIn));
    EXPECT_FLOAT_EQ(control->Zoom(), 1.1f);
    EXPECT_EQ(control->ZoomLabel()->text(), QStringLiteral("Zoom 110%"));
    EXPECT_EQ(control->Picture()->size(), QSize(660, 440));
    Click(control->ToolButton(UcByx::ToolZoom100));
    EXPECT_FLOAT_EQ(control->Zoom(), 1.f);

    // The measuring tool is a switch: the first click sets the mode and marks the button, and the
    // second leaves the mode empty again.
    Click(control->ToolButton(UcByx::ToolFreeMeasure));
    EXPECT_EQ(control->Modalita(), QStringLiteral("misura_libera"));
    EXPECT_TRUE(control->ToolButton(UcByx::ToolFreeMeasure)->IsSelected());
    Click(control->ToolButton(UcByx::ToolFreeMeasure));
    EXPECT_TRUE(control->Modalita().isEmpty());

    // Reset asks first; "No" keeps the points, "Yes" puts them back.
    m_record.occ.allSup.y = 55.f;
    m_dialogs.nextYes = false;
    Click(control->ToolButton(UcByx::ToolReset));
    ASSERT_EQ(m_dialogs.questions.size(), 1);
    EXPECT_TRUE(m_dialogs.questions[0].contains(QStringLiteral("Cancel the work you have done?")));
    EXPECT_EQ(m_record.occ.allSup.y, 55.f);
    m_dialogs.nextYes = true;
    Click(control->ToolButton(UcByx::ToolReset));
    EXPECT_EQ(m_record.occ.allSup.y, 200.f);
}

TEST_F(UcByxTest, DisplayOptions)
{
    auto control = Shown();
    control->SetVistaAttiva(17);
    // A hidden picture keeps the surface's size and shows white.
    QCheckBox* hide = control->OptionBox("chkNascondiImmagine");
    // View 17 lies over the upper picture, whose plain colour is expected here. The pixel must be
    // one that no line or handle covers, or neither colour check would hold.
    EXPECT_EQ(control->PictureImage().pixelColor(300, 5), QColor(200, 180, 160));
    hide->click();
    EXPECT_EQ(control->Picture()->size(), QSize(600, 400));
    EXPECT_EQ(control->PictureImage().pixelColor(300, 5), QColor(Qt::white));
    hide->click();

    // The posterior curve starts its handles at a quarter of the posterior segment.
    m_record.modificato = false;
    control->OptionBox("chkArcoCurvo")->click();
    EXPECT_TRUE(m_record.modificato);
    EXPECT_EQ(m_record.occ.arcoCurvoSiNo, -1);
    // The handles are stored as offsets and not as positions. With end points at x 120 and 360, dx
    // is 240 and the handles get 60 and -60, each pointing towards the other end.
    const float dx = m_record.occ.arco[2].x - m_record.occ.arco[1].x;
    EXPECT_FLOAT_EQ(m_record.occ.arco[5].x, dx / 4.f);
    EXPECT_FLOAT_EQ(m_record.occ.arco[6].x, -dx / 4.f);

    // The size variations switch is the record's.
    control->OptionBox("chkUtilizzaLeVariazioni")->click();
    EXPECT_FALSE(m_record.usaVariazioni);
    control->SetUtilizzaLeVariazioni(1);
    EXPECT_TRUE(m_record.usaVariazioni);
}

TEST_F(UcByxTest, TheFinalArchIsSampledAndItsTeethLaid)
{
    // At 10 pixels per millimetre, a tooth of 8 has to span 80 pixels between its two points,
    // which the distance check below allows to differ by 1.
    m_record.dente[11].mis = 8.f;
    m_record.dente[11].enabled = 1;
    m_record.dente[21].mis = 8.f;
    m_record.dente[21].enabled = 1;
    m_record.occ.allSup = PointXYZ{300.f, 200.f, 0.f};
    auto control = Shown();
    control->SetVistaAttiva(17);
    control->OptionBox("chk_mostra_denti")->click();
    // The arch runs from the posterior end through the incisal point to the mirrored end.
    const Byx::ArchPoints& arch = control->PuntiArco();
    EXPECT_FLOAT_EQ(arch[0].x, m_record.occ.arco[1].x);
    EXPECT_FLOAT_EQ(arch[80].x, m_record.occ.arco[0].x);
    EXPECT_FLOAT_EQ(arch[80].y, m_record.occ.allSup.y);
    EXPECT_FLOAT_EQ(arch[160].y, m_record.occ.arco[3].y);
    // Both central incisors start at the midline, on either side of it.
    EXPECT_FLOAT_EQ(m_record.dente[11].p1n.x, arch[80].x);
    EXPECT_FLOAT_EQ(m_record.dente[21].p1n.x, arch[80].x);
    // y grows downwards, so tooth 11 lies above the midline in the picture and tooth 21 below it.
    EXPECT_LT(m_record.dente[11].p2n.y, m_record.dente[21].p2n.y);
    EXPECT_NEAR(std::hypot(m_record.dente[11].p2n.x - m_record.dente[11].p1n.x,
                    m_record.dente[11].p2n.y - m_record.dente[11].p1n.y),
        80.0, 1.0);
    // The incisor outline of view 11 is drawn in red over the X-ray.
    control->SetVistaAttiva(9);
    control->SetVistaAttiva(11);
    const QImage shown = control->PictureImage();
    // Counts exact red, so blended edge pixels are left out. The grey X-ray has no red of its own,
    // and more than 100 hits mean a drawn outline and not a stray mark.
    int red = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            red += shown.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_GT(red, 100);
}

TEST_F(UcByxTest, DeleteWithoutASelectedObjectAsksNothing)
{
    auto control = Shown();
    control->SetVistaAttiva(8);
    // Key presses go to the widget that has the focus, so the surface is focused first. A question
    // here would mean Delete acts without checking for a selection.
    control->Picture()->setFocus();
    QTest::keyClick(control->Picture(), Qt::Key_Delete);
    EXPECT_TRUE(m_dialogs.questions.isEmpty());
}

TEST_F(UcByxTest, CaptionsFollowTheLanguage)
{
    // No view is entered in this test, which is why the add button is expected to be hidden.
    // Captions are compared with the message table so the test holds in any language, except for
    // the one caption that stays the same in all of them.
    auto control = Shown();
    EXPECT_EQ(control->OptionBox("chkArcoCurvo")->text(), Byx::Messages::Get(Byx::Msg::PosteriorCurve));
    EXPECT_EQ(control->ObjectButton(UcByx::ObjectAdd)->Caption(), Byx::Messages::Get(Byx::Msg::Add));
    EXPECT_EQ(control->ObjectButton(UcByx::ObjectQerdan)->Caption(), QStringLiteral("Qerdan"));
    EXPECT_FALSE(control->ObjectButton(UcByx::ObjectAdd)->isVisible());
}
