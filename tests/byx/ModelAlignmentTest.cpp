// The model-alignment step and its control driven with the mouse: handles picked within their
// square, the default constructions, the axis and plane angles from dragged ends, the triangle fit,
// and the step's tools enabled one after the other.
#include "programs/Byx/ImageCanvas.h"
#include "programs/Byx/ModelAlignmentControl.h"
#include "programs/Byx/ModelAlignmentStepWindow.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/IconToolButton.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/PointerDrag.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using Byx::ModelAlignmentControl;

namespace {

constexpr double kPi = 3.14159265358979;


// A plain light grey ground lets the tests count drawn red and blue pixels by exact colour and
// recognise an area with nothing drawn on it.
QImage Picture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::lightGray);
    return picture;
}

// Drops the third coordinate; the tests compare positions in the picture plane.
QPointF P(const Byx::PointXYZ& p) { return QPointF(p.x, p.y); }

// Drives a real, shown control with mouse events. The control works on the fixture's own record
// and options, so tests change these directly and read the results back from them. The control is
// declared last and is therefore destroyed before the data it was given.
class ModelAlignmentControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The three sizes differ on purpose of the expected numbers: default positions follow from
        // the size of the picture they are drawn on, so a mix-up of pictures would show in the
        // coordinates.
        m_record.sup.picture = Picture(300, 200);
        m_record.inf.picture = Picture(250, 220);
        m_record.rad.picture = Picture(400, 320);
        m_record.allinea.pxPerMm = 10.f;
        m_control = std::make_unique<ModelAlignmentControl>(m_record, m_options);
        m_control->resize(1000, 700);
        ASSERT_TRUE(ZelkTest::ShowActive(m_control));
    }
    void Click(int tool)
    {
        QTest::mouseClick(m_control->ToolButton(tool), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    // Takes the zoom in tenths: 20 goes back to 1.0 and then clicks ten times, 0.1 each, to reach
    // 2.0. The fatal check ends this helper but not the test that called it.
    void ZoomTo(int tenths)
    {
        Click(ModelAlignmentControl::ToolZoom100);
        for (int i = 10; i < tenths; ++i)
            Click(ModelAlignmentControl::ToolZoomIn);
        ASSERT_FLOAT_EQ(m_control->Zoom(), tenths / 10.f);
    }

    FakeUserDialogs m_dialogs;
    Byx::OptionsRecord m_options;
    Byx::ProjectRecord m_record;
    std::unique_ptr<ModelAlignmentControl> m_control;
};

TEST_F(ModelAlignmentControlTest, EmptyConstructionsGetTheirDefaults)
{
    auto& a = m_record.allinea;
    m_control->SetVistaAttiva(ModelAlignmentControl::ViewSymmetryAxis);
    // The axis starts at a fifth of the width, from a fifth to four fifths of the height: on 300 x
    // 200 that is x 60, y 40 to 160.
    EXPECT_EQ(P(a.as1), QPointF(60, 40));
    EXPECT_EQ(P(a.as2), QPointF(60, 160));
    m_control->SetVistaAttiva(ModelAlignmentControl::ViewOcclusalPlane);
    // The plane is laid out on the X-ray of 400 x 320, from an eighth to seven eighths of the
    // width (50 and 350) at half the height (160).
    EXPECT_EQ(P(a.po1), QPointF(50, 160));
    EXPECT_EQ(P(a.po2), QPointF(350, 160));
    // This view uses a single picture, so the lower surface shrinks to nothing.
    EXPECT_EQ(m_control->LowerPicture()->size(), QSize(0, 0));
    // Only the first upper point's X tells that the triangles are empty: both are set again.
    a.allPSup[1].x = 0.f;
    // These values are not zero and still have to be overwritten, because the first point's X
    // alone decides.
    a.allPSup[2] = {1.f, 2.f, 0.f};
    a.allPInf[2] = {3.f, 4.f, 0.f};
    m_control->SetVistaAttiva(ModelAlignmentControl::ViewTriangles);
    EXPECT_EQ(P(a.allPSup[1]), QPointF(60, 40));
    EXPECT_EQ(P(a.allPSup[2]), QPointF(240, 100));
    EXPECT_EQ(P(a.allPSup[3]), QPointF(60, 160));
    // The lower triangle follows its own picture of 250 x 220: four fifths of the width is 200,
    // half the height 110.
    EXPECT_EQ(P(a.allPInf[2]), QPointF(200, 110));
    // The lower picture begins where the upper one ends, at x 300 for zoom 1.
    EXPECT_EQ(m_control->LowerPicture()->geometry(), QRect(300, 0, 250, 220));
    // Filling in defaults already counts as a change to the project.
    EXPECT_TRUE(m_record.modificato);
    // A placed construction is kept.
    a.as1 = {70.f, 30.f, 0.f};
    m_control->SetVistaAttiva(ModelAlignmentControl::ViewSymmetryAxis);
    EXPECT_EQ(P(a.as1), QPointF(70, 30));

    // Reset asks first; No keeps the work.
    ZelkTest::DragWithLeftButton(m_control->UpperPicture(), QPointF(70, 30), QPointF(90, 20));
    // The fake dialogs answer the question with this value. After No the dragged end stays at (90,
    // 20); after Yes the axis is back at its default.
    m_dialogs.nextYes = false;
    Click(ModelAlignmentControl::ToolReset);
    EXPECT_EQ(P(a.as1), QPointF(90, 20));
    m_dialogs.nextYes = true;
    Click(ModelAlignmentControl::ToolReset);
    EXPECT_EQ(P(a.as1), QPointF(60, 40));
}

TEST_F(ModelAlignmentControlTest, HandlesArePickedWithinFivePicturePixels)
{
    m_control->SetVistaAttiva(ModelAlignmentControl::ViewOcclusalPlane);
    // Set after the view is activated, so the defaults have been filled in already and this end
    // alone is moved.
    m_record.allinea.po1 = {100.f, 50.f, 0.f};
    ZoomTo(20);
    QWidget* picture = m_control->UpperPicture();
    // The handle at (100, 50) lies at (200, 100) on the surface at zoom 2, so five picture pixels
    // are ten surface pixels. The limit itself is outside: 209.98 is 4.99 picture pixels away and
    // picks the handle, 210 is exactly 5 and does not.
    const struct {
        QPointF at; // surface pixels at zoom 2
        bool picked;
    } cases[] = {
        {{200, 100}, true},
        {{209.98, 100}, true},
        {{210, 100}, false},
        {{200, 90.02}, true},
        {{200, 90}, false},
        {{190, 110}, false},
    };
    for (const auto& c : cases) {
        // Sent with no button held: the handle is picked while the pointer hovers, before any
        // press.
        ZelkTest::SendMouse(picture, QEvent::MouseMove, c.at, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(m_control->Grabbed(), c.picked ? 1 : 0) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(picture->cursor().shape(), c.picked ? Qt::CrossCursor : Qt::ArrowCursor);
    }
    // The drag keeps the handle picked before the button went down and stores it at zoom 1.
    ZelkTest::DragWithLeftButton(picture, QPointF(201, 101), QPointF(300, 40));
    // The release at (300, 40) is halved to (150, 20). The handle jumps to the pointer; had the
    // one-pixel offset of the grip been kept, it would be at (149.5, 19.5).
    EXPECT_EQ(P(m_record.allinea.po1), QPointF(150, 20));
    // Without a handle a drag moves nothing but still marks the project.
    m_record.modificato = false;
    // The flag is cleared first, so this drag alone can have set it again.
    ZelkTest::DragWithLeftButton(picture, QPointF(5, 5), QPointF(30, 30));
    EXPECT_EQ(P(m_record.allinea.po1), QPointF(150, 20));
    EXPECT_TRUE(m_record.modificato);
}

TEST_F(ModelAlignmentControlTest, AnglesFollowTheDraggedEnds)
{
    auto& a = m_record.allinea;
    QSignalSpy changed(m_control.get(), &ModelAlignmentControl::PointsChanged);
    m_control->SetVistaAttiva(ModelAlignmentControl::ViewSymmetryAxis);
    // The lower end moved right: the axis leans by 45 degrees.
    ZelkTest::DragWithLeftButton(m_control->UpperPicture(), QPointF(60, 160), QPointF(180, 160));
    EXPECT_EQ(P(a.as2), QPointF(180, 160));
    // The ends are now (60, 40) and (180, 160), 120 apart both ways, which makes 45 degrees.
    EXPECT_NEAR(a.asAlfa, kPi / 4.0, 1e-5);
    EXPECT_TRUE(m_record.occ.symmetryAxisChanged);
    EXPECT_EQ(changed.size(), 1);

    m_control->SetVistaAttiva(ModelAlignmentControl::ViewOcclusalPlane);
    ZelkTest::DragWithLeftButton(m_control->UpperPicture(), QPointF(350, 160), QPointF(350, 60));
    // The right end rose by 100 over a width of 300, about 18.4 degrees. Y grows downwards on the
    // screen, yet a raised right end counts as positive.
    EXPECT_NEAR(a.poAlfa, std::atan2(100.0, 300.0), 1e-5);
    // One signal for each finished drag; changing the view in between added none.
    EXPECT_EQ(changed.size(), 2);

    // Moving triangle points raises nothing.
    m_control->SetVistaAttiva(ModelAlignmentControl::ViewTriangles);
    ZelkTest::DragWithLeftButton(m_control->UpperPicture(), QPointF(60, 40), QPointF(70, 45));
    ZelkTest::DragWithLeftButton(m_control->LowerPicture(), QPointF(50, 44), QPointF(55, 50));
    EXPECT_EQ(P(a.allPSup[1]), QPointF(70, 45));
    EXPECT_EQ(P(a.allPInf[1]), QPointF(55, 50));
    // Still two after both triangle drags, although the points themselves have moved.
    EXPECT_EQ(changed.size(), 2);
}

TEST_F(ModelAlignmentControlTest, AlignRecoversTheLowerTrianglesShiftAndTurn)
{
    auto& a = m_record.allinea;
    m_control->SetVistaAttiva(ModelAlignmentControl::ViewTriangles);
    // The lower triangle is the upper one turned by -7.5 degrees about its centroid, then shifted.
    const std::array<QPointF, 3> upper = {P(a.allPSup[1]), P(a.allPSup[2]), P(a.allPSup[3])};
    // The upper defaults (60, 40), (240, 100) and (60, 160) have their centroid at (120, 100).
    const QPointF centre = (upper[0] + upper[1] + upper[2]) / 3.0;
    const double turn = -7.5 * kPi / 180.0;
    // The point arrays are used from element 1, hence the i + 1 below.
    for (std::size_t i = 0; i < 3; ++i) {
        const QPointF d = upper[i] - centre;
        // Turns the offset from the centroid, then adds the shift. For the first point the offset
        // (-60, -60) becomes about (-67.3, -51.7), so its target is about (64.7, 41.3).
        const QPointF target = centre + QPointF(d.x() * std::cos(turn) - d.y() * std::sin(turn),
                                           d.x() * std::sin(turn) + d.y() * std::cos(turn))
            + QPointF(12, -7);
        ZelkTest::DragWithLeftButton(m_control->LowerPicture(), P(a.allPInf[i + 1]), target);
        // Stops here if a corner missed its target, since the fit below would then be judged
        // against a triangle of another shape.
        ASSERT_NEAR(a.allPInf[i + 1].x, target.x(), 1e-3) << i;
    }
    Click(ModelAlignmentControl::ToolAlign);
    // The fit carries the lower triangle back onto the upper one, so it has the opposite signs of
    // what was applied: -12 and 7 for the shift, 7.5 degrees for the turn.
    EXPECT_NEAR(a.all.x, -12.0, 0.5);
    EXPECT_NEAR(a.all.y, 7.0, 0.5);
    EXPECT_NEAR(a.allAlfa * 180.0 / kPi, 7.5, 0.1);
    // The lower triangle is an exact moved copy, so D comes down to 0.0. The text after A: is left
    // open.
    EXPECT_TRUE(m_control->InfoLabel()->text().startsWith(QStringLiteral("D:0.0 A:"))) << m_control->InfoLabel()->text().toStdString();

    // The axis placed on the upper arch shows on the lower one where the same teeth are, and an end
    // dragged there stays under the pointer.
    m_control->SetVistaAttiva(ModelAlignmentControl::ViewSymmetryAxis);
    // The end as drawn on the lower picture, after the fit has been applied to the axis placed on
    // the upper one.
    const QPointF shown = m_control->LowerAxis()[0];
    ZelkTest::DragWithLeftButton(m_control->LowerPicture(), shown, shown + QPointF(10, 0));
    // Activating the view again has the lower axis worked out anew from the stored points. It must
    // land where the pointer let go, which holds only if the way from lower to upper picture is
    // the reverse of the way back.
    m_control->SetVistaAttiva(ModelAlignmentControl::ViewSymmetryAxis);
    EXPECT_NEAR(m_control->LowerAxis()[0].x(), shown.x() + 10, 1e-2);
    EXPECT_NEAR(m_control->LowerAxis()[0].y(), shown.y(), 1e-2);
}

TEST_F(ModelAlignmentControlTest, StripButtonsCanBeSeen)
{
    m_control->SetVistaAttiva(ModelAlignmentControl::ViewTriangles);
    for (int tool : {0, 1, 2, 8, 9, 10}) {
        QWidget* button = m_control->ToolButton(tool);
        EXPECT_TRUE(button->isVisible()) << tool;
        EXPECT_GE(button->width(), 24) << tool;
        // Geometry is in the parent's coordinates, so this fails for a button that counts as
        // visible but is cut off at the edge of its strip.
        EXPECT_TRUE(button->parentWidget()->rect().contains(button->geometry())) << tool;
    }
}

TEST_F(ModelAlignmentControlTest, ZoomAndDrawingSizesStayInTheirRanges)
{
    m_control->SetVistaAttiva(ModelAlignmentControl::ViewTriangles);
    ZoomTo(30);
    // One click beyond 3.0 must change nothing; the surface stays at three times 300 x 200.
    Click(ModelAlignmentControl::ToolZoomIn);
    EXPECT_FLOAT_EQ(m_control->Zoom(), 3.f);
    EXPECT_EQ(m_control->UpperPicture()->size(), QSize(900, 600));
    // Going from 3.0 to 0.1 takes 29 clicks. The others show that the zoom stops there and does
    // not reach zero.
    for (int i = 0; i < 40; ++i)
        Click(ModelAlignmentControl::ToolZoomOut);
    // Compared with a tolerance because many steps of 0.1 add up small rounding errors.
    EXPECT_NEAR(m_control->Zoom(), 0.1f, 1e-5f);
    // Buttons 0 and 2 enlarge the point and the line, 1 and 3 reduce them. Six clicks are enough
    // to run into the limit: 14 and 5 at the top, 6 and 1 at the bottom.
    for (int i = 0; i < 6; ++i) {
        m_control->ModifyButton(0)->click();
        m_control->ModifyButton(2)->click();
    }
    EXPECT_EQ(m_options.spessorePunto, 14);
    EXPECT_EQ(m_options.spessoreLinea, 5);
    for (int i = 0; i < 6; ++i) {
        m_control->ModifyButton(1)->click();
        m_control->ModifyButton(3)->click();
    }
    EXPECT_EQ(m_options.spessorePunto, 6);
    EXPECT_EQ(m_options.spessoreLinea, 1);
}

// Columns of the widget with dark ink on its middle row.
int DarkColumns(QWidget* widget)
{
    const QImage shown = widget->grab().toImage();
    int columns = 0;
    // A column counts when its grey value is below 128. For an upright line the total is therefore
    // its width in pixels.
    for (int x = 0; x < shown.width(); ++x)
        columns += qGray(shown.pixel(x, shown.height() / 2)) < 128;
    return columns;
}

// Counts exact matches, so blended pixels along a smoothed edge are left out. The area must lie
// inside the image. QRect's bottom and right are the last row and column within it, hence the <=
// in both loops.
int PixelsOf(const QImage& shown, const QRect& area, QColor colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += shown.pixelColor(x, y) == colour;
    return count;
}

TEST_F(ModelAlignmentControlTest, SizesBelowTheirLeastAreRaisedBeforeDrawingAndShownBesideTheirButtons)
{
    // Both values lie below their limits of 6 and 1, as options read from elsewhere might.
    m_options.spessorePunto = 4;
    m_options.spessoreLinea = 0;
    m_control->SetVistaAttiva(ModelAlignmentControl::ViewTriangles);
    // The raised sizes are written back to the options, not just used for drawing.
    EXPECT_EQ(m_options.spessorePunto, 6);
    EXPECT_EQ(m_options.spessoreLinea, 1);
    EXPECT_EQ(DarkColumns(m_control->LineSample()), 1);
    // Kept as the measure for the larger dot further down.
    const int smallDot = DarkColumns(m_control->PointSample());
    EXPECT_GE(smallDot, 4);
    // Each click adds one pixel and the sample follows at once, from 2 up to the limit of 5.
    for (int width = 2; width <= 5; ++width) {
        m_control->ModifyButton(2)->click();
        EXPECT_EQ(DarkColumns(m_control->LineSample()), width);
    }
    m_control->ModifyButton(0)->click();
    m_control->ModifyButton(0)->click();
    EXPECT_GT(DarkColumns(m_control->PointSample()), smallDot);
    EXPECT_GT(m_control->PointSample()->x(), m_control->ModifyButton(1)->x());
    EXPECT_GT(m_control->LineSample()->x(), m_control->ModifyButton(3)->x());
}

TEST_F(ModelAlignmentControlTest, TheUpperTriangleShowsOnTheLowerPictureOnlyWhileItsBoxIsTicked)
{
    auto& a = m_record.allinea;
    // The upper triangle in the lower picture's top left, the lower one far from it.
    a.allPSup = {Byx::PointXYZ{}, Byx::PointXYZ{20.f, 20.f, 0.f}, Byx::PointXYZ{80.f, 20.f, 0.f}, Byx::PointXYZ{50.f, 60.f, 0.f}};
    // Element 0 is left empty, as the corners are numbered from 1.
    a.allPInf = {Byx::PointXYZ{}, Byx::PointXYZ{150.f, 120.f, 0.f}, Byx::PointXYZ{220.f, 120.f, 0.f},
        Byx::PointXYZ{185.f, 200.f, 0.f}};
    m_control->SetVistaAttiva(ModelAlignmentControl::ViewTriangles);
    QCheckBox* box = m_control->ShowTriangle();
    ASSERT_TRUE(box->isVisible() && box->isChecked());
    // The two areas do not overlap, and each holds one whole triangle: the upper one spans x 20 to
    // 80, the lower one x 150 to 220. Ink in an area can thus be put down to its triangle.
    const QRect upperCorner(0, 0, 100, 100), lowerCorner(120, 100, 130, 120);
    QImage shown = m_control->LowerPicture()->grab().toImage();
    EXPECT_GT(PixelsOf(shown, upperCorner, Qt::red), 50);
    EXPECT_GT(PixelsOf(shown, lowerCorner, Qt::blue), 50);

    // Aimed at the left end of the box, where the tick mark is, at half its height.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    ASSERT_FALSE(box->isChecked());
    shown = m_control->LowerPicture()->grab().toImage();
    // All 10,000 pixels must be background again, so neither lines nor handles of the upper
    // triangle remain.
    EXPECT_EQ(PixelsOf(shown, upperCorner, Qt::lightGray), upperCorner.width() * upperCorner.height());
    EXPECT_GT(PixelsOf(shown, lowerCorner, Qt::blue), 50);
    // The upper picture keeps its own triangle.
    EXPECT_GT(PixelsOf(m_control->UpperPicture()->grab().toImage(), upperCorner, Qt::red), 50);
}

class ModelAlignmentStepWindowTest : public ::testing::Test {
protected:
    // Fills in the pictures and nothing else. A test that calls it again has to reset the record
    // itself first.
    void SetUp() override
    {
        m_record.sup.picture = Picture(300, 200);
        m_record.inf.picture = Picture(250, 220);
        m_record.rad.picture = Picture(400, 320);
    }
    // Called by each test once its record is arranged, since the window chooses its first view
    // from it. The caller owns the window, which as a local variable goes before the fixture's
    // record and options. EXPECT is used because a fatal assertion cannot stand in a function that
    // returns a value.
    std::unique_ptr<Byx::ModelAlignmentStepWindow> Open()
    {
        auto window = std::make_unique<Byx::ModelAlignmentStepWindow>(m_record, m_options, m_dir.FilePath(QStringLiteral("Byx.ini")), QString());
        window->resize(1100, 700);
        EXPECT_TRUE(ZelkTest::ShowActive(window));
        return window;
    }

    ZelkTest::TempDir m_dir;
    FakeUserDialogs m_dialogs;
    Byx::OptionsRecord m_options;
    Byx::ProjectRecord m_record;
};

TEST_F(ModelAlignmentStepWindowTest, ToolsAreEnabledOneAfterTheOther)
{
    auto window = Open();
    // Opening the step brings completatoAl to 2; a project that is already at 3 keeps its 3, as
    // the last test shows.
    EXPECT_EQ(m_record.completatoAl, 2);
    EXPECT_TRUE(window->Button(2)->isVisible());
    EXPECT_TRUE(window->Button(2)->IsSelected());
    EXPECT_EQ(window->Control()->VistaAttiva(), ModelAlignmentControl::ViewTriangles);
    EXPECT_FALSE(window->Button(4)->isEnabled());
    EXPECT_FALSE(window->Button(1)->isEnabled());

    // Shown with its default axis, the symmetry axis is placed: the occlusal plane is open, Next not yet.
    QTest::mouseClick(window->Button(3), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(window->Control()->VistaAttiva(), ModelAlignmentControl::ViewSymmetryAxis);
    EXPECT_TRUE(window->Button(4)->isEnabled());
    EXPECT_FALSE(window->Button(1)->isEnabled());
    // A drag of the axis changes nothing about the tools: Next waits for the occlusal plane.
    ZelkTest::DragWithLeftButton(window->Control()->UpperPicture(), QPointF(60, 40), QPointF(64, 40));
    EXPECT_TRUE(window->Button(4)->isEnabled());
    EXPECT_FALSE(window->Button(1)->isEnabled());

    // The occlusal plane shown with its default: Next is open at once, and stays so after a drag.
    QTest::mouseClick(window->Button(4), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(window->Control()->VistaAttiva(), ModelAlignmentControl::ViewOcclusalPlane);
    EXPECT_TRUE(window->Button(1)->isEnabled());
    ZelkTest::DragWithLeftButton(window->Control()->UpperPicture(), QPointF(50, 160), QPointF(52, 150));
    EXPECT_TRUE(window->Button(1)->isEnabled());
}

// A picture the case lacks shows as the not-found picture, with the construction drawn on it where
// it starts: a model case has no X-ray, and its occlusal plane must still be placed to go on.
TEST_F(ModelAlignmentStepWindowTest, AMissingPictureShowsAsTheNotFoundPictureWithItsConstruction)
{
    const QImage notFound = Byx::ImageCanvas::NotFoundPicture();
    const struct {
        const char* name;
        // A pointer to the member that loses its picture, so one loop body serves the X-ray and
        // both arches.
        Byx::ImageRecord Byx::ProjectRecord::*missing;
        int tool;
        // Tells which surface to look at. The X-ray of the occlusal plane appears on the upper
        // one.
        bool upper;
    } cases[] = {
        {"no X-ray", &Byx::ProjectRecord::rad, Byx::ModelAlignmentStepWindow::ButtonOcclusalPlane, true},
        {"no upper arch", &Byx::ProjectRecord::sup, Byx::ModelAlignmentStepWindow::ButtonSymmetryAxis, true},
        {"no lower arch", &Byx::ProjectRecord::inf, Byx::ModelAlignmentStepWindow::ButtonSymmetryAxis, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the constructions and progress of the previous case before SetUp puts the three
        // pictures back.
        m_record = Byx::ProjectRecord();
        SetUp();
        // A model case opens on the symmetry axis with the occlusal plane's button enabled, so
        // either tool can be clicked directly.
        m_record.model3D.isModel3D = -1;
        (m_record.*c.missing).picture = QImage();
        auto window = Open();
        QTest::mouseClick(window->Button(c.tool), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        ModelAlignmentControl* control = window->Control();
        QWidget* picture = c.upper ? control->UpperPicture() : control->LowerPicture();
        ASSERT_EQ(picture->size(), notFound.size());
        // Grabbed from the control rather than from the picture, so another child lying over the
        // picture would show up in the image too.
        const QImage shown = control->grab(QRect(picture->mapTo(control, QPoint(0, 0)), picture->size())).toImage();
        // The not-found picture's cross, and the red line over it.
        EXPECT_GT(PixelsOf(shown, shown.rect(), Qt::gray), 500);
        EXPECT_GT(PixelsOf(shown, shown.rect(), Qt::red), 100);
        EXPECT_TRUE((m_record.*c.missing).picture.isNull()) << "the case keeps no picture it did not have";
    }
}

TEST_F(ModelAlignmentStepWindowTest, TheOcclusalPlaneOfAModelCaseIsDraggedOnTheNotFoundPicture)
{
    m_record.model3D.isModel3D = -1;
    m_record.rad.picture = QImage();
    auto window = Open();
    // Enabled without a click, because the symmetry axis has been shown with its default on
    // opening.
    ASSERT_TRUE(window->Button(4)->isEnabled());
    QTest::mouseClick(window->Button(4), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(window->Control()->VistaAttiva(), ModelAlignmentControl::ViewOcclusalPlane);
    EXPECT_TRUE(window->Button(1)->isEnabled()) << "the plane's default is placed: Next is open";

    // The left end where the user sees it, under the pointer on the screen, dragged up.
    const auto& a = m_record.allinea;
    ModelAlignmentControl* control = window->Control();
    // The stored point is in picture pixels; the zoom turns it into surface pixels and mapTo into
    // the control's own coordinates.
    const QPoint end = control->UpperPicture()->mapTo(control, (P(a.po1) * double(control->Zoom())).toPoint());
    // childAt gives the child on top at that point, so an end that is covered or lies off the
    // picture is caught before the drag.
    ASSERT_EQ(control->childAt(end), control->UpperPicture()) << "the end is not on the screen";
    ZelkTest::DragWithLeftButton(control->UpperPicture(), P(a.po1), P(a.po1) + QPointF(0, -40));
    // The default left end was at (40, 120), and the drag took it up by 40.
    EXPECT_EQ(P(a.po1), QPointF(40, 80));
    // The ends are 240 apart and the left one is 40 higher, about -9.5 degrees: the opposite sign
    // to a raised right end.
    EXPECT_NEAR(a.poAlfa, -std::atan2(40.0, 240.0), 1e-5);
    const QImage shown = control->UpperPicture()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(40, 80), Qt::red);
    EXPECT_TRUE(window->Button(1)->isEnabled());
}

TEST_F(ModelAlignmentStepWindowTest, ModelProjectStartsOnTheSymmetryAxis)
{
    m_record.model3D.isModel3D = -1;
    // Further along than the 2 that opening the step sets, to show that going back to it does not
    // lower the progress.
    m_record.completatoAl = 3;
    auto window = Open();
    EXPECT_FALSE(window->Button(2)->isVisible());
    EXPECT_TRUE(window->Button(3)->IsSelected());
    EXPECT_EQ(window->Control()->VistaAttiva(), ModelAlignmentControl::ViewSymmetryAxis);
    EXPECT_TRUE(window->Button(4)->isEnabled()) << "the axis opens with its default, the next step open";
    // The column starts with the symmetry axis.
    EXPECT_LT(window->Button(3)->y(), window->Button(4)->y());
    // The hidden triangle button leaves no gap: the next one moves up to the top of the column.
    EXPECT_LE(window->Button(3)->y(), 4);
    EXPECT_EQ(m_record.completatoAl, 3);
}

} // namespace
