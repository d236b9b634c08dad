// The hover button driven with QTest: its colours on enter and leave, a click raised by the left
// button only, and a disabled button greyed, unlit and silent.
#include "support/ActiveWindow.h"
#include "programs/Byx/HoverButton.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Byx::HoverButton;

class HoverButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_host.resize(300, 120);
        m_button = new HoverButton(&m_host);
        m_button->setGeometry(20, 20, 120, 40);
        m_button->SetCaption(QStringLiteral("Export"));
        ASSERT_TRUE(ZelkTest::ShowActive(&m_host));
    }
    // The face's colour as drawn: its upper half, and the band over its lower half.
    QColor Pixel(int x, int y) const { return m_button->grab().toImage().pixelColor(x, y); }

    QWidget m_host;
    HoverButton* m_button = nullptr;
};

TEST_F(HoverButtonTest, OrangeWhileTheMouseIsOver)
{
    const QColor normalFace(0xCB, 0xDE, 0xF3), normalBand(0xC1, 0xD3, 0xEC), normalBorder(0x9D, 0xBB, 0xE1);
    const QColor overFace(0xFF, 0xEB, 0xA9), overBand(0xFB, 0xC6, 0x6B), overBorder(0xFA, 0xA1, 0x3E);
    EXPECT_EQ(m_button->Caption(), QStringLiteral("Export"));
    EXPECT_EQ(Pixel(60, 8), normalFace);
    EXPECT_EQ(Pixel(60, 28), normalBand);
    EXPECT_EQ(Pixel(60, 0), normalBorder);

    QTest::mouseMove(m_button, QPoint(60, 10));
    EXPECT_TRUE(m_button->IsLit());
    EXPECT_EQ(Pixel(60, 8), overFace);
    EXPECT_EQ(Pixel(60, 28), overBand);
    EXPECT_EQ(Pixel(60, 0), overBorder);
    // Over the caption too.
    QTest::mouseMove(m_button, m_button->CaptionLabel()->geometry().center());
    EXPECT_TRUE(m_button->IsLit());

    QTest::mouseMove(&m_host, QPoint(250, 100));
    EXPECT_FALSE(m_button->IsLit());
    EXPECT_EQ(Pixel(60, 8), normalFace);
}

TEST_F(HoverButtonTest, OnlyTheLeftButtonClicks)
{
    QSignalSpy clicks(m_button, &HoverButton::Click);
    QTest::mouseMove(m_button, QPoint(60, 10));
    QTest::mouseClick(m_button, Qt::RightButton, Qt::NoModifier, QPoint(60, 10));
    QTest::mouseClick(m_button, Qt::MiddleButton, Qt::NoModifier, QPoint(60, 10));
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseClick(m_button, Qt::LeftButton, Qt::NoModifier, QPoint(60, 10));
    EXPECT_EQ(clicks.count(), 1);
    // The release brings the normal colours back.
    EXPECT_FALSE(m_button->IsLit());
}

TEST_F(HoverButtonTest, ADisabledButtonIsGreyUnlitAndSilent)
{
    QSignalSpy clicks(m_button, &HoverButton::Click);
    const QColor enabledText
        = m_button->CaptionLabel()->palette().color(QPalette::Active, QPalette::WindowText);
    m_button->setEnabled(false);
    QTest::mouseMove(m_button, QPoint(60, 10));
    EXPECT_FALSE(m_button->IsLit());
    QTest::mouseClick(m_button, Qt::LeftButton, Qt::NoModifier, QPoint(60, 10));
    EXPECT_EQ(clicks.count(), 0);
    const QLabel* caption = m_button->CaptionLabel();
    EXPECT_FALSE(caption->isEnabled());
    EXPECT_NE(caption->palette().color(QPalette::Disabled, QPalette::WindowText), enabledText);
}

} // namespace
