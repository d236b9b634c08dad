// The tooth-measurement canvas driven with the mouse: the length shown while dragging across a tooth,
// the segment it reports, and its zoom steps.
#include "support/ActiveWindow.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/ToothMeasureCanvas.h"
#include "programs/older/IconToolButton.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using Byx::ToothMeasureCanvas;

namespace {

// Drives a canvas through its real tool buttons and hand-built mouse events, then checks the label
// text, the emitted signal and the project record. SetUp gives the canvas a plain 400 x 300
// picture and a known scale, so expected lengths follow from pixel distances. Drag leaves the
// label's text in a member, because the label is hidden again by the time the drag is over.
class ToothMeasureCanvasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_record.allinea.pxPerMm = 5.905512f;
        m_picture = QImage(400, 300, QImage::Format_RGB32);
        m_picture.fill(Qt::lightGray);
        m_canvas = std::make_unique<ToothMeasureCanvas>(m_record);
        m_canvas->SetPicture(&m_picture);
        // A fatal failure here makes the framework skip the test body, so no test clicks on a
        // canvas that is not showing.
        ASSERT_TRUE(ZelkTest::ShowActive(m_canvas));
    }
    void Click(int tool)
    {
        QTest::mouseClick(m_canvas->ToolButton(tool), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    void Send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QWidget* surface = m_canvas->Surface();
        // Takes fractional positions, which QTest's mouse helpers would round to whole pixels.
        // sendEvent delivers at once, so the effects can be read as soon as it returns.
        QMouseEvent event(type, at, surface->mapToGlobal(at.toPoint()), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(surface, &event);
    }
    // The pointer comes to the first point, drags to the second and lets go there.
    void Drag(QPointF from, QPointF to)
    {
        Send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // Equal points send no move at all, which makes the gesture a plain click.
        if (from != to)
            Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        // Read before the release; a hidden label gives an empty string.
        m_shownWhileDragging = m_canvas->LengthLabel()->isVisible() ? m_canvas->LengthLabel()->text() : QString();
        Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    // The canvas works on this record and picture, so both are declared before it and outlive it
    // on destruction.
    Byx::ProjectRecord m_record;
    QImage m_picture;
    std::unique_ptr<ToothMeasureCanvas> m_canvas;
    QString m_shownWhileDragging;
};

TEST_F(ToothMeasureCanvasTest, DragAcrossAToothShowsAndReportsItsWidth)
{
    m_canvas->SetVistaAttiva(ToothMeasureCanvas::UpperArch);
    for (int i = 0; i < 10; ++i)
        Click(ToothMeasureCanvas::ToolZoomIn);
    // Ten steps of 0.1 from 1.
    ASSERT_FLOAT_EQ(m_canvas->Zoom(), 2.f);
    QSignalSpy reported(m_canvas.get(), &ToothMeasureCanvas::MisuraDente);
    // At zoom 2 the 118.11 surface pixels are 59.055 picture pixels, and 59.055 / 5.905512 gives
    // 10.0 mm.
    Drag(QPointF(20, 30), QPointF(20 + 118.11, 30));
    EXPECT_EQ(m_shownWhileDragging, QStringLiteral("10.0"));
    EXPECT_FALSE(m_canvas->LengthLabel()->isVisible());
    ASSERT_EQ(reported.size(), 1);
    // The signal carries the length in millimetres, then both ends in picture pixels: x 20 / 2 =
    // 10, y 30 / 2 = 15, and 10 + 59.055 = 69.055.
    const QList<QVariant> args = reported.first();
    EXPECT_NEAR(args[0].toFloat(), 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(args[1].toFloat(), 10.f);
    EXPECT_FLOAT_EQ(args[2].toFloat(), 15.f);
    EXPECT_NEAR(args[3].toFloat(), 69.055f, 1e-3f);
    EXPECT_FLOAT_EQ(args[4].toFloat(), 15.f);
    EXPECT_TRUE(m_record.modificato);
    EXPECT_EQ(m_picture.pixel(0, 0), QColor(Qt::lightGray).rgb());

    // With a decimal comma the width shown has it, as the print.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    Drag(QPointF(20, 30), QPointF(20 + 118.11, 30));
    // The default locale is shared by the whole process, so it is put back before other tests read
    // lengths.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(m_shownWhileDragging, QStringLiteral("10,0"));
}

TEST_F(ToothMeasureCanvasTest, NothingIsReportedBeforeAnArchIsChosen)
{
    QSignalSpy reported(m_canvas.get(), &ToothMeasureCanvas::MisuraDente);
    Drag(QPointF(20, 30), QPointF(90, 30));
    EXPECT_TRUE(m_shownWhileDragging.isEmpty());
    EXPECT_TRUE(reported.isEmpty());
    m_canvas->SetVistaAttiva(ToothMeasureCanvas::LowerArch);
    Drag(QPointF(20, 30), QPointF(90, 30));
    // The count covers both drags, so the one before the arch was chosen added nothing.
    EXPECT_EQ(reported.size(), 1);
}

TEST_F(ToothMeasureCanvasTest, ClickWithoutDragMeasuresToTheStoredEnd)
{
    m_canvas->SetVistaAttiva(ToothMeasureCanvas::UpperArch);
    m_canvas->MisuraAttiva(10, 10, 50, 10);
    QSignalSpy reported(m_canvas.get(), &ToothMeasureCanvas::MisuraDente);
    Drag(QPointF(100, 100), QPointF(100, 100));
    ASSERT_EQ(reported.size(), 1);
    const QList<QVariant> args = reported.first();
    // From the click at (100, 100) to the stored end (50, 10) is 50 across and 90 up, about 102.96
    // pixels or 17.43 mm.
    EXPECT_NEAR(args[0].toFloat(), std::hypot(50.f, 90.f) / 5.905512f, 1e-4f);
    EXPECT_FLOAT_EQ(args[1].toFloat(), 100.f);
    EXPECT_FLOAT_EQ(args[3].toFloat(), 50.f);
    EXPECT_FLOAT_EQ(args[4].toFloat(), 10.f);
}

TEST_F(ToothMeasureCanvasTest, ZoomStaysWithinItsSteps)
{
    const struct {
        int tool;
        int clicks;
        float zoom;
        QSize surface;
    } cases[] = {{ToothMeasureCanvas::ToolZoomIn, 25, 3.f, QSize(1200, 900)},
        {ToothMeasureCanvas::ToolZoomOut, 35, 0.1f, QSize(40, 30)}, {ToothMeasureCanvas::ToolZoom100, 1, 1.f, QSize(400, 300)}};
    // The cases share one canvas and run in order: 25 steps up from 1 stop at 3, 35 down from
    // there stop at 0.1, and the last button returns to 1 in one click.
    for (const auto& c : cases) {
        for (int i = 0; i < c.clicks; ++i)
            Click(c.tool);
        EXPECT_FLOAT_EQ(m_canvas->Zoom(), c.zoom) << c.tool;
        EXPECT_EQ(m_canvas->Surface()->size(), c.surface) << c.tool;
    }
}

} // namespace
