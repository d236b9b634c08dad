// The mask editor from the pointer and the wheel: where a right click puts a point, which press
// picks a point, the zoom's range, and the checkerboard behind transparent parts.
#include "zelk/components/tabs/segmentation/ImageAlphaMaskChanger.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

using Zelk::Components::ImageAlphaMaskChanger;

namespace {

// Delivers one synthetic wheel event straight to the widget and returns once it has been handled,
// so the caller can read the zoom on the next line. A delta of 120 is one notch of an ordinary
// wheel; the sign gives the direction.
void Wheel(QWidget* widget, int delta)
{
    const QPointF at(5, 5);
    QWheelEvent event(at, widget->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

class MaskEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_picture = QImage(400, 400, QImage::Format_ARGB32);
        m_picture.fill(Qt::blue);
        m_editor.SetImage(&m_picture, { QPointF(0, 0), QPointF(100, 0), QPointF(100, 100) });
    }
    // Declared before the editor, which is handed its address, so it is destroyed after the
    // editor.
    QImage m_picture;
    ImageAlphaMaskChanger m_editor { nullptr };
};

TEST_F(MaskEditor, ARightClickSplitsTheEdgeItIsNearOrGoesAfterTheLastPoint)
{
    struct Case {
        QPoint at;
        int insertedAt;
    };
    const Case cases[] = {
        { { 50, 1 }, 1 }, // beside the first edge
        { { 50, 50 }, 3 }, // on the closing edge, after the last point
        { { 300, 300 }, 3 }, // far from every edge
    };
    for (const Case& c : cases) {
        // Each click adds a point, so the triangle is set afresh for every case; otherwise the
        // count of 4 and the expected indices would hold only for the first.
        m_editor.SetImage(&m_picture, { QPointF(0, 0), QPointF(100, 0), QPointF(100, 100) });
        QTest::mouseClick(&m_editor, Qt::RightButton, Qt::NoModifier, c.at);
        // Stops the test before index 3 is read from a list that is too short.
        ASSERT_EQ(m_editor.GetPoints().size(), 4) << c.at.x();
        EXPECT_EQ(m_editor.GetPoints()[c.insertedAt], QPointF(c.at)) << c.at.x();
    }
}

TEST_F(MaskEditor, APressNearerThanNinePixelsDragsThePoint)
{
    struct Case {
        int offset;
        bool picked;
    };
    for (const Case& c : { Case { 8, true }, Case { 9, false } }) {
        m_editor.SetImage(&m_picture, { QPointF(0, 0), QPointF(100, 0), QPointF(100, 100) });
        // Measured left from the third point at (100, 100): offset 8 presses at (92, 100) and must
        // pick it, offset 9 presses at (91, 100) and must not.
        const QPoint press(100 - c.offset, 100);
        QTest::mousePress(&m_editor, Qt::LeftButton, Qt::NoModifier, press);
        // A Qt move event reports no button of its own; the held one goes in the buttons argument,
        // which makes this a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(150, 150), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&m_editor, &move);
        QTest::mouseRelease(&m_editor, Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
        EXPECT_EQ(m_editor.GetPoints()[2], c.picked ? QPointF(150, 150) : QPointF(100, 100)) << c.offset;
    }
}

TEST_F(MaskEditor, TheWheelStaysWithinItsRangeAndComesBack)
{
    double highest = 0;
    for (int i = 0; i < 21; ++i) {
        Wheel(&m_editor, 120);
        // The peak is kept over all the steps, so an overshoot that later falls back would still
        // be caught.
        highest = std::max(highest, m_editor.GetZoom());
    }
    EXPECT_NEAR(highest, 3.05, 1e-9);
    Wheel(&m_editor, -120);
    EXPECT_NEAR(m_editor.GetZoom(), 2.95, 1e-9) << "a step back from the top is taken";
    // From 2.95, 28 steps of 0.1 reach 0.15; the other 12 push against the lower limit.
    for (int i = 0; i < 40; ++i)
        Wheel(&m_editor, -120);
    EXPECT_NEAR(m_editor.GetZoom(), 0.15, 1e-9);
    // 400 pixels at 0.15 give 60.
    EXPECT_EQ(m_editor.size(), QSize(60, 60));
    Wheel(&m_editor, 120);
    EXPECT_NEAR(m_editor.GetZoom(), 0.25, 1e-9);
}

TEST_F(MaskEditor, TheCheckerboardShowsOnlyThroughTransparentParts)
{
    for (int i = 0; i < 40; ++i)
        Wheel(&m_editor, -120);
    // At the lowest zoom the picture is 60 pixels wide, the cells a pixel each; painting ends.
    struct Case {
        const char* label;
        QColor fill;
        bool boardShows;
    };
    for (const Case& c :
        { Case { "opaque", Qt::blue, false }, Case { "transparent", Qt::transparent, true } }) {
        m_picture.fill(c.fill);
        // The empty list leaves no mask points over the picture.
        m_editor.SetImage(&m_picture, {});
        QImage shown(m_editor.size(), QImage::Format_ARGB32);
        m_editor.render(&shown);
        // The board's two greys, not the window's lighter background.
        int grey = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb p = shown.pixel(x, y);
                // Opaque blue has red and green both 0 but blue 255, so it fails the closeness
                // test, and white fails the upper bound of 200.
                grey += qRed(p) == qGreen(p) && std::abs(qRed(p) - qBlue(p)) <= 4 && qRed(p) >= 150
                    && qRed(p) <= 200;
            }
        EXPECT_EQ(grey > 0, c.boardShows) << c.label;
    }
}

} // namespace
