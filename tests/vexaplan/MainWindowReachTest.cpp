// What of the planning window a user can reach. The README lists the commands and tabs the window
// makes but offers nowhere; these tests hold the window to that list, so a command newly left out,
// or one of the list newly placed, shows up here and the README is brought along.
#include "MainWindowFixture.h"

#include "support/WholeWindow.h"

#include "zelk/components/tabframe/TabVisibility.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolBar>
#include <QWidget>

#include <algorithm>

using Vexa::MainWindow;

namespace {

class MainWindowReachTest : public MainWindowFixture {};

QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

// Every command the window makes stands in a menu, a tool bar or a tab's tool bar, or is one of the
// README's list: in no widget at all, or only in the window itself, where nothing but a shortcut
// the user gives it reaches it.
TEST_F(MainWindowReachTest, OnlyTheListedCommandsStandNowhere)
{
    OpenWindow();
    QStringList nowhere;
    for (int i = 0; i < int(MainWindow::Action::Count); ++i) {
        QAction* action = m_window->GetAction(MainWindow::Action(i));
        if (!action)
            continue;
        const QList<QWidget*> places = action->associatedWidgets();
        if (std::all_of(places.begin(), places.end(), [this](QWidget* place) { return place == m_window.get(); }))
            nowhere << action->text().remove(QLatin1Char('&'));
    }
    QStringList listed { QStringLiteral("Open model file"), QStringLiteral("Upload model"),
        QStringLiteral("Revert soft tissue object types"), QStringLiteral("Open study"),
        QStringLiteral("Open study for comparison"), QStringLiteral("Show volume"), QStringLiteral("Show outline"),
        QStringLiteral("Show planes"), QStringLiteral("Show MPI"), QStringLiteral("Show good volume quality"),
        QStringLiteral("Show 3D objects"), QStringLiteral("Detect collisions"),
        QStringLiteral("Swap DICOMs right with left"), QStringLiteral("Swap DICOMs head with foot"),
        QStringLiteral("Swap DICOMs anterior with posterior"), QStringLiteral("Beige"), QStringLiteral("Grey"),
        QStringLiteral("Moon"), QStringLiteral("Load attachement"), QStringLiteral("Load oval 3.0 mm x 2.0 mm"),
        QStringLiteral("Merge upper objects"), QStringLiteral("Merge upper objects from view"),
        QStringLiteral("Merge lower objects from view"), QStringLiteral("Merge lower objects"),
        QStringLiteral("Replace object"), QStringLiteral("Reference point measurement"),
        QStringLiteral("Teeth segmentation batch"), QStringLiteral("Version history"),
        QStringLiteral("Export attachements"), QStringLiteral("Generate PDF with six views"),
        QStringLiteral("Instructions for use"), QStringLiteral("Show all") };
    for (const char* size : { "0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0" })
        listed << QStringLiteral("Load cube %1 mm").arg(QLatin1String(size))
               << QStringLiteral("Load ball %1 mm").arg(QLatin1String(size));
    for (const char* size : { "3.0", "4.0", "5.0" })
        listed << QStringLiteral("Load trapezoid %1 mm").arg(QLatin1String(size));
    EXPECT_EQ(Sorted(nowhere), Sorted(listed));

    // "Version history" is the one the window holds for a shortcut of the user's choice.
    QAction* history = m_window->GetAction(MainWindow::Action::VersionHistory);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->associatedWidgets(), QList<QWidget*> { m_window.get() });
}

// Each tab the window makes has its button in the tab selector, but the filters tab, which comes
// with the DICOM layout, and the auto set-up tab, whose button stays hidden.
TEST_F(MainWindowReachTest, EveryTabButOneHasAWayIn)
{
    OpenWindow();
    ASSERT_TRUE(ShowWindow());
    QToolBar* selector = m_window->findChild<QToolBar*>(QStringLiteral("ToolbarWithIcon"));
    ASSERT_NE(selector, nullptr);
    QStringList withoutButton;
    for (int index = 0; index < MainWindow::TabCount; ++index) {
        Zelk::Components::TabVisibility* tab = m_window->GetTab(index);
        if (!tab)
            continue;
        const QList<QAction*> buttons = selector->actions();
        const bool shown = std::any_of(buttons.begin(), buttons.end(), [index](QAction* button) {
            return button->data().toInt() == index && button->isVisible();
        });
        // The aligners and motion buttons follow the case and the packs beside the program.
        if (!shown && index != MainWindow::AlignersTab && index != MainWindow::MotionTab)
            withoutButton << tab->windowTitle();
    }
    EXPECT_EQ(Sorted(withoutButton), Sorted({ QStringLiteral("Auto setup"), QStringLiteral("Filters") }));

    // The filters tab's way in: the DICOM layout.
    m_window->SetCurrentStudy(new Zelk::Studies::Study(true), 0);
    Trigger(MainWindow::Action::DicomView);
    ZelkTest::WaitForEffect([this] { return m_window->GetTabStack()->currentWidget() == m_window->GetTab(MainWindow::FilterTab); });
    EXPECT_EQ(m_window->GetTabStack()->currentWidget(), m_window->GetTab(MainWindow::FilterTab));
}

// What of the tab page a user cannot bring into sight: a control cut off by a parent that does not
// scroll, a scroll area cut off itself, or one that cannot scroll to the foot of its content.
QStringList Unreachable(const QWidget* page)
{
    const auto named = [](const QWidget* widget) {
        QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                      : widget->objectName();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && !button->text().isEmpty())
            name += QStringLiteral(" \"") + button->text() + QLatin1Char('"');
        return name;
    };
    QStringList problems;
    for (const QWidget* control : page->findChildren<QWidget*>()) {
        const bool isControl = qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QAbstractSpinBox*>(control)
            || qobject_cast<const QComboBox*>(control)
            || (qobject_cast<const QLineEdit*>(control) && !qobject_cast<const QAbstractSpinBox*>(control->parentWidget())
                && !qobject_cast<const QComboBox*>(control->parentWidget()))
            || (qobject_cast<const QAbstractSlider*>(control) && !qobject_cast<const QScrollBar*>(control));
        if (isControl && control->isVisible() && !ZelkTest::WholeWindowDetail::WithinItsParents(control, control->rect()))
            problems << named(control) + QStringLiteral(" cut");
    }
    for (const QAbstractScrollArea* area : page->findChildren<QAbstractScrollArea*>()) {
        if (!area->isVisible())
            continue;
        if (!ZelkTest::WholeWindowDetail::WithinItsParents(area, area->rect()))
            problems << named(area) + QStringLiteral(" cut");
        const auto* scroll = qobject_cast<const QScrollArea*>(area);
        if (scroll && scroll->widget()
            && scroll->verticalScrollBar()->maximum() < scroll->widget()->height() - scroll->viewport()->height())
            problems << named(area) + QStringLiteral(" in ") + named(area->parentWidget())
                    + QStringLiteral(" scrolls %1 of the %2 pixels hidden")
                          .arg(scroll->verticalScrollBar()->maximum())
                          .arg(scroll->widget()->height() - scroll->viewport()->height());
    }
    return problems;
}

// On a 1024 x 768 screen every control of every tab page a user opens from the tab selector, the
// set-up page among them, lies inside the tabs' panel, or in a scroll area that scrolls to it: none
// is cut off at the panel's foot with no way to bring it up.
TEST_F(MainWindowReachTest, EveryControlOfEveryTabPageCanBeReachedOnASmallScreen)
{
    const QString scan = QStringLiteral("/usr/share/assimp/models/STL/Wuson.stl");
    ASSERT_TRUE(QFileInfo::exists(scan)) << "run scripts/install-deps.sh";
    OpenWindow(1024, 768 - 30);
    ASSERT_TRUE(ShowWindow());
    // A case with a scan in it, as the file manager opens one: the pages show what a case offers.
    m_window->OpenCommandLineFile(scan.toStdWString());
    ASSERT_NE(m_window->GetStudy(), nullptr);
    int pages = 0;
    for (const char* skin : { "Dark", "Light" }) {
        ChooseSkin(skin);
        for (QAction* button : m_window->GetTabSelector()->actions()) {
            if (!button->isVisible() || !button->isEnabled() || button->isSeparator() || button->data().isNull())
                continue;
            SCOPED_TRACE(std::string(skin) + " skin, " + button->text().toStdString());
            button->trigger();
            Zelk::Components::TabVisibility* tab = m_window->GetTab(button->data().toInt());
            ASSERT_NE(tab, nullptr);
            // The page settles its layout once it shows.
            ZelkTest::WaitForEffect([tab] { return tab->isVisible() && Unreachable(tab).isEmpty(); });
            ASSERT_TRUE(tab->isVisible());
            ++pages;
            EXPECT_EQ(Unreachable(tab), QStringList());
            // The window keeps to the screen's free area, whichever page its panel shows.
            EXPECT_LE(m_window->height(), 768 - 30);
        }
    }
    EXPECT_GT(pages, 10);
}
