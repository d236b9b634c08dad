/*
 * Checks the info panel in its two settings: alone, where module icons appear as progress is
 * reported, and as a page of the main window, where the module area is hidden and the close button
 * is offered. Widgets are looked up by object name, so renaming one breaks these tests. Visibility
 * is read after the window is shown, because a child of a hidden window does not count as visible.
 */
#include "support/ActiveWindow.h"
#include "programs/Qerdan/QerdanInfoPanel.h"
#include "programs/Qerdan/QerdanMainWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Qerdan::QerdanInfoPanel;

TEST(QerdanInfoPanelTest, ModuleIconsComeUpOneByOne)
{
    QerdanInfoPanel panel;
    ASSERT_TRUE(ZelkTest::ShowActive(&panel));
    for (int i = 0; i < QerdanInfoPanel::kModules; ++i)
        EXPECT_FALSE(panel.ModuleShown(i)) << i;
    panel.ShowProgress(4);
    // -1 and kModules lie just outside the valid range 0 to kModules - 1 and must change nothing.
    // Reporting 4 shows icon 4 alone; icons 0 to 3 are not filled in.
    panel.ShowProgress(-1);
    panel.ShowProgress(QerdanInfoPanel::kModules);
    for (int i = 0; i < QerdanInfoPanel::kModules; ++i)
        EXPECT_EQ(panel.ModuleShown(i), i == 4) << i;
    auto* paint = panel.findChild<QLabel*>(QStringLiteral("lblModulo_4"));
    ASSERT_NE(paint, nullptr);
    EXPECT_TRUE(paint->isVisible());
    EXPECT_EQ(paint->text(), QStringLiteral("Paint"));
    EXPECT_FALSE(panel.findChild<QPushButton*>(QStringLiteral("chiudi_info"))->isVisible());
    EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("lblVersione"))->text(), QStringLiteral("Version: 3.1.7"));
}

TEST(QerdanInfoPanelTest, UpdateLineAndReleaseNotesLink)
{
    QerdanInfoPanel panel;
    int notes = 0;
    panel.releaseNotes = [&notes] { ++notes; };
    panel.resize(900, 600);
    ASSERT_TRUE(ZelkTest::ShowActive(&panel));
    EXPECT_TRUE(panel.UpdateLine()->text().isEmpty());
    // The colour number holds red in its lowest byte, so 0x0000FF has to arrive as QColor(255, 0,
    // 0).
    panel.info_aggiornamenti(QStringLiteral("A new version is available"), 0x0000FF);
    EXPECT_EQ(panel.UpdateLine()->text(), QStringLiteral("A new version is available"));
    EXPECT_EQ(panel.UpdateLine()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    auto* link = panel.findChild<QLabel*>(QStringLiteral("lbl_Show_releise_notes"));
    ASSERT_NE(link, nullptr);
    const QPoint middle(link->width() / 2, link->height() / 2);
    QTest::mousePress(link, Qt::LeftButton, {}, middle);
    QTest::mouseRelease(link, Qt::LeftButton, {}, middle);
    EXPECT_EQ(notes, 1);
}

TEST(QerdanInfoPanelTest, MainWindowInfoPageHidesTheModulesAndOffersCloseInfo)
{
    Qerdan::QerdanMainWindow window;
    window.resize(1000, 700);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    window.DisplayForm(Qerdan::QerdanMainWindow::kInfo);
    auto* panel = window.findChild<QerdanInfoPanel*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->findChild<QWidget*>(QStringLiteral("picModuli"))->isVisible());
    EXPECT_TRUE(panel->findChild<QLabel*>(QStringLiteral("lblTitolo"))->isVisible());
    EXPECT_TRUE(panel->CloseInfo()->isVisible());
}

} // namespace
