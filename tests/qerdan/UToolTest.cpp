/*
 * Checks a tool button by rendering it and reading back two pixels, and by sending it synthetic
 * mouse events. The fixture shows a host widget holding one new button before each test. The hover
 * test compares the sampled pixels with two reference looks, the click test counts the emitted
 * signal, and the caption test measures the label that carries the text.
 */
#include "support/ActiveWindow.h"
#include "programs/Qerdan/UTool.h"
#include "programs/older/IconToolButton.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Older::IconToolButton;

// What the face shows: the frame's top line and the upper face.
struct Face {
    QRgb frame, face;
};

Face Seen(IconToolButton& button)
{
    // On the fixture's 120 x 40 button the samples are (60, 0) and (60, 10). The mask drops the
    // alpha byte, so only the colours are compared.
    const QImage image = button.grab().toImage();
    return { image.pixel(button.width() / 2, 0) & 0xFFFFFF, image.pixel(button.width() / 2, button.height() / 4) & 0xFFFFFF };
}

// qRgb sets the alpha to 255, so the references need the same mask as the samples in Seen.
const Face kPlain { qRgb(158, 186, 221) & 0xFFFFFF, qRgb(255, 255, 255) & 0xFFFFFF };
const Face kLit { qRgb(219, 206, 153) & 0xFFFFFF, qRgb(214, 230, 246) & 0xFFFFFF };

bool operator==(const Face& a, const Face& b) { return a.frame == b.frame && a.face == b.face; }

class UToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_host.resize(300, 200);
        m_button = Qerdan::MakeUTool(3, QStringLiteral("zoom_in"), QString(), &m_host);
        m_button->setGeometry(50, 50, 120, 40);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a window
        // that never became active.
        ASSERT_TRUE(ZelkTest::ShowActive(&m_host));
    }
    QPoint Inside() const { return QPoint(60, 20); }
    // The host is 300 wide and the button starts at 50, so this point is at 250 in the host: off
    // the button but still on the window.
    QPoint Outside() const { return QPoint(200, 20); } // in the button's coordinates, beside it

    QWidget m_host;
    IconToolButton* m_button = nullptr;
};

TEST_F(UToolTest, HoverLightsAndLeavingReturnsToThePressedState)
{
    EXPECT_EQ(m_button->Caption(), QStringLiteral("Opzioni"));
    EXPECT_EQ(m_button->Key(), QStringLiteral("zoom_in"));
    EXPECT_TRUE(Seen(*m_button) == kPlain);
    QTest::mouseMove(m_button, Inside());
    EXPECT_TRUE(m_button->IsLit());
    EXPECT_TRUE(Seen(*m_button) == kLit);
    QTest::mouseMove(m_button, Outside());
    EXPECT_FALSE(m_button->IsLit());
    EXPECT_TRUE(Seen(*m_button) == kPlain);

    // Leaving goes back to the selected look, not to the plain one, so the button has to stay lit
    // after the pointer has gone.
    m_button->SetSelected(true); // Pressed
    QTest::mouseMove(m_button, Inside());
    QTest::mouseMove(m_button, Outside());
    EXPECT_TRUE(m_button->IsLit());
    EXPECT_TRUE(Seen(*m_button) == kLit);
}

TEST_F(UToolTest, OnlyALeftReleaseOverTheButtonClicks)
{
    QSignalSpy clicks(m_button, &IconToolButton::ClickSignal);
    QTest::mouseMove(m_button, Inside());
    QTest::mouseClick(m_button, Qt::LeftButton, {}, Inside());
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].toInt(), 3);

    QTest::mouseMove(m_button, Inside());
    QTest::mouseClick(m_button, Qt::RightButton, {}, Inside());
    EXPECT_EQ(clicks.size(), 1);

    // The press starts on the button and the release lands beside it, so the count must stay at
    // the one click made above.
    QTest::mousePress(m_button, Qt::LeftButton, {}, Inside());
    // While the button is held down the pressed control receives the moves, off it too.
    QMouseEvent drag(QEvent::MouseMove, Outside(), m_button->mapToGlobal(Outside()), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(m_button, &drag);
    QTest::mouseRelease(m_button, Qt::LeftButton, {}, Outside());
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_FALSE(m_button->IsLit());
}

TEST_F(UToolTest, LongCaptionWrapsAndStaysCentred)
{
    m_button->SetCaption(QStringLiteral("A caption far too long for a single line"));
    const QList<QLabel*> labels = m_button->findChildren<QLabel*>();
    const QLabel* caption = nullptr;
    for (const QLabel* label : labels)
        if (label->text() == m_button->Caption())
            caption = label;
    ASSERT_NE(caption, nullptr);
    EXPECT_GT(caption->height(), caption->fontMetrics().height()); // more than one line
    // Both centres are taken as fractions, and the pixel of tolerance covers the label's
    // whole-number position.
    EXPECT_NEAR(caption->y() + caption->height() / 2.0, m_button->height() / 2.0, 1.0);
    EXPECT_EQ(caption->x(), 16 + 8);
}

} // namespace
