// What the window looks like and says in both skins: dimmed disabled commands, readable lists,
// tool-bar buttons that always show a picture or a name, the status texts, the menu mnemonics and
// the tab button that marks the shown tab.
#include "MainWindowFixture.h"
#include "ModelFileFixtures.h"

#include "support/ViewOnScreen.h"

#include "mainwindow/MainWindow.h"

#include "zelk/utils/MenuMnemonics.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/window/AccountDialog.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/window/MyDockWidget.h"
#include "zelk/components/window/SemiAutomaticSetupDialog.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

using Vexa::MainWindow;
using Action = MainWindow::Action;
using Settings = Zelk::ApplicationSettings::ApplicationSettings;

namespace {

// Relative luminance of an sRGB colour, 0 for black and 1 for white; alpha plays no part. Each
// channel is made linear first and then weighted, so mid grey (128, 128, 128) gives about 0.216,
// not 0.5.
double Luminance(const QColor& colour)
{
    // Takes a channel as a fraction from 0 to 1. The darkest values follow a straight line, the
    // rest a power curve.
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The contrast ratio of two colours, 1 (equal) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b)
{
    // Taking the lighter one as the numerator makes the order of the arguments irrelevant. Mid
    // grey against white gives 1.05 / 0.266, about 3.9, which misses the 4.5 asked of text in
    // these tests.
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The two colours InkOf reads off a picture. An area of one colour has text equal to ground, so
// its contrast is 1 and it fails every threshold below. For an empty area both stay invalid
// colours.
struct Ink {
    QColor ground;
    QColor text;
};

// The ground is the commonest colour of the area, the text the colour that stands out most from it.
Ink InkOf(const QImage& image, const QRect& area)
{
    // The keys have their alpha forced to opaque, so pixels that differ in transparency alone
    // count as one colour.
    std::map<QRgb, int> counts;
    // Pixels outside the image must not be read, so the area is clipped first.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    Ink ink;
    int most = 0;
    // The map is ordered by colour value and the comparison is strict, so of two equally common
    // colours the one with the smaller value wins and the result is repeatable.
    for (const auto& entry : counts)
        if (entry.second > most) {
            most = entry.second;
            ink.ground = QColor(entry.first);
        }
    // With one colour only, no entry beats a contrast of 1 and the text stays equal to the ground.
    ink.text = ink.ground;
    double best = 1.0;
    // Softened letter edges lie between ground and text colour, so the farthest colour is that of
    // the full strokes. A single pixel is enough to win, which is why callers trim borders and
    // icons off the area.
    for (const auto& entry : counts)
        if (const double contrast = Contrast(QColor(entry.first), ink.ground); contrast > best) {
            best = contrast;
            ink.text = QColor(entry.first);
        }
    return ink;
}

// The columns of the area that hold ink standing out from its ground, first to last; 0 when there is
// none.
int InkWidth(const QImage& image, const QRect& area)
{
    // The columns are counted in the clipped area, and the ground is taken from the same area.
    const QRect inside = area.intersected(image.rect());
    const Ink ink = InkOf(image, inside);
    int first = -1, last = -1;
    // Each column is left at its first inked pixel. Gaps between letters count as part of the
    // width: ink in columns 5 and 9 alone gives 9 - 5 + 1 = 5.
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            if (Contrast(QColor(image.pixel(x, y)), ink.ground) > 1.4) {
                // The first inked column is fixed once, while the last one moves on with each
                // further hit.
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

// How wide the text's ink is when it is drawn whole in that font and those colours.
int WholeTextInkWidth(const QFont& font, const QString& text, const Ink& colours)
{
    // The reference for InkWidth: the image is 20 pixels wider than the text's advance, so the
    // letters have room on both sides. Ink is measured instead of using the advance itself,
    // because the advance also holds the blank space around the letters.
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 20, metrics.height() + 8, QImage::Format_RGB32);
    // The same ground and text colours as on the widget give the softened edges a like contrast,
    // so both measurements drop the same faint pixels.
    image.fill(colours.ground);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(colours.text);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    // Painting ends before the pixels are read.
    painter.end();
    return InkWidth(image, image.rect());
}

// Looks the menu up by object name, not by its title; null when the window has no such menu.
QMenu* TopMenu(const MainWindow& window, const char* name) { return window.findChild<QMenu*>(QLatin1String(name)); }

// The entry the user reads as text, its Alt letter's mark aside.
QAction* Entry(const QMenu* menu, const QString& text)
{
    // The whole text must match, including case, and the first match wins. The menu itself must
    // not be null; a missing entry gives null, which the tests assert on.
    for (QAction* action : menu->actions())
        if (Zelk::Utils::MenuMnemonics::WithoutMarks(action->text()) == text)
            return action;
    return nullptr;
}

// Gives each test a shown window of 1200 by 900 with default settings and no recent files. Style
// sheet, palette and settings belong to the whole process and outlive the window, so TearDown puts
// them back for the next test.
class MainWindowLookTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The settings are one shared instance that may still hold what an earlier test left, so
        // they are reset before the window is built.
        Settings& settings = Settings::Instance();
        settings.SetDefaults();
        settings.ClearLastOpenedModels();
        settings.StartedWithHandOverFile = false;
        OpenWindow(1200, 900);
        ASSERT_TRUE(ShowWindow());
    }
    void TearDown() override
    {
        // The window goes first, so the style sheet and palette are reset without restyling it.
        m_window.reset();
        qApp->setStyleSheet(QString());
        // Skin 1 is the light one, as SecondStartShowsTheTabsPanelWhole numbers them.
        MainWindow::ApplySkinPalette(1);
        Settings::Instance().ClearLastOpenedModels();
        MainWindowFixture::TearDown();
    }
    // Opens a top menu as a click on its title does and leaves it open.
    QMenu* OpenMenu(const char* name)
    {
        // Null means that the menu is missing or did not become visible within the wait. The
        // caller closes an opened menu itself, once it has taken its picture.
        QMenu* menu = TopMenu(*m_window, name);
        if (!menu)
            return nullptr;
        QMenuBar* bar = m_window->menuBar();
        // The menu's title is an action of the bar, and its rectangle is in the bar's own
        // coordinates, which is what mouseClick expects.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
            return nullptr;
        return menu;
    }
    // Finds the button by the object name of its command, whereas PressedTabButtons reports the
    // text shown to the user; the two names need not be equal. Buttons without a command are
    // passed over.
    QToolButton* TabButton(const char* text) const
    {
        for (QToolButton* button : m_window->findChild<QToolBar*>(QStringLiteral("ToolbarWithIcon"))->findChildren<QToolButton*>())
            if (button->defaultAction() && button->defaultAction()->objectName() == QLatin1String(text))
                return button;
        return nullptr;
    }
    void ClickTabButton(const char* text)
    {
        QToolButton* button = TabButton(text);
        // A fatal failure here leaves this helper only; the calling test runs on with the tab
        // unchanged.
        ASSERT_NE(button, nullptr) << text;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The names of the tab buttons drawn pressed.
    QStringList PressedTabButtons() const
    {
        // All pressed buttons are collected, so comparing with a list of one name also proves that
        // no second button is pressed.
        QStringList pressed;
        for (QToolButton* button : m_window->findChild<QToolBar*>(QStringLiteral("ToolbarWithIcon"))->findChildren<QToolButton*>())
            if (button->isVisible() && button->isChecked())
                pressed << button->text();
        return pressed;
    }
    // Writes a small study with a cube into the test's own directory and opens it in the window.
    // As in ClickTabButton, a failed assertion ends the helper but not the test.
    void OpenCase()
    {
        const QString path = m_dir.FilePath(QStringLiteral("case.vexa"));
        ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(path, ModelFileFixtures::Cube()));
        m_window->OpenStudyFile(path.toStdWString());
        ASSERT_NE(m_window->GetStudy(), nullptr);
        // Lets events that opening the study has posted be handled before a test looks at the
        // window.
        QApplication::processEvents();
    }
};

} // namespace

// Runs through both skins twice. The first pass, with no case open, stores the ink of the disabled
// button for each skin; the second, with a case open, compares the enabled button with it.
TEST_F(MainWindowLookTest, EachSkinDimsDisabledCommandsAndKeepsListsReadable)
{
    // The set-up tab's first "Next" waits for a case: disabled before one is open, enabled after.
    const auto next = [this]() -> QPushButton* {
        // The button is looked up anew on each call, because the page shown may change between the
        // passes; a hidden button with the same text is not taken.
        QWidget* page = m_window->findChild<QStackedWidget*>()->currentWidget();
        for (QPushButton* button : page->findChildren<QPushButton*>())
            if (button->isVisible() && button->text() == QLatin1String("Next"))
                return button;
        return nullptr;
    };
    const char* const skins[] = { "Dark", "Light" };
    // The disabled button's colours by skin name, filled by the first loop and read by the second.
    std::map<std::string, Ink> waiting;
    ClickTabButton("Setup");
    for (const char* skin : skins) {
        SCOPED_TRACE(skin);
        ChooseSkin(skin);
        QPushButton* button = next();
        ASSERT_NE(button, nullptr);
        ASSERT_FALSE(button->isEnabled());
        // Three pixels are trimmed on each side so that the button's frame is not taken for its
        // text.
        waiting[skin] = InkOf(button->grab().toImage(), button->rect().adjusted(3, 3, -3, -3));

        // The occlusion print is never offered, opening always is.
        QMenu* file = OpenMenu("FileMenu");
        ASSERT_NE(file, nullptr);
        // One disabled and one enabled entry of the same menu in the same picture differ in their
        // state alone, which makes them a fair pair to compare.
        QAction* print = Entry(file, QStringLiteral("Print occlusion"));
        QAction* open = Entry(file, QStringLiteral("Open model file"));
        ASSERT_TRUE(print && open);
        ASSERT_FALSE(print->isEnabled());
        ASSERT_TRUE(open->isEnabled());
        // The picture is taken while the menu is open; the measurements below work on the copy.
        const QImage menu = file->grab().toImage();
        // The text of an entry lies right of its icon column.
        const auto textArea = [file](QAction* action) { return file->actionGeometry(action).adjusted(40, 2, -2, -2); };
        // The 40 pixels cut off on the left keep an icon from being read as the text colour.
        const Ink openInk = InkOf(menu, textArea(open));
        const Ink printInk = InkOf(menu, textArea(print));
        file->close();
        EXPECT_GE(Contrast(openInk.text, openInk.ground), 4.5);
        // This compares the two text colours with each other, not with the ground. Text that is
        // readable in both states but equally strong would fail here.
        EXPECT_GT(Contrast(openInk.text, printInk.text), 1.5) << "a disabled menu entry reads as disabled";

        // Every list of the window and of its tabs, and the lists the combo boxes drop down.
        std::vector<QAbstractItemView*> lists;
        // Hidden lists are included, as those on tabs not shown now.
        for (QAbstractItemView* list : m_window->findChildren<QAbstractItemView*>())
            lists.push_back(list);
        // The list of a combo box is asked for directly. Should one turn up in both searches it is
        // merely checked twice, since nothing is changed.
        for (QComboBox* combo : m_window->findChildren<QComboBox*>())
            lists.push_back(combo->view());
        ASSERT_FALSE(lists.empty());
        for (QAbstractItemView* list : lists) {
            // Qt polishes a widget just before it is first shown. A list not yet shown would
            // otherwise report its palette without the skin's colours.
            list->ensurePolished();
            const QPalette palette = list->palette();
            // Many of these lists are not on screen, so the palette is read instead of pixels. The
            // Active group is named outright so that the result does not depend on which window
            // has the focus.
            EXPECT_GE(Contrast(palette.color(QPalette::Active, QPalette::Text), palette.color(QPalette::Active, QPalette::Base)), 4.5)
                << list->metaObject()->className() << " in " << list->parentWidget()->metaObject()->className();
        }
    }

    OpenCase();
    // Opening a case brings the Object 3D tab to front, so the set-up tab must be chosen again.
    ClickTabButton("Setup");
    for (const char* skin : skins) {
        SCOPED_TRACE(skin);
        ChooseSkin(skin);
        QPushButton* button = next();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        const Ink ready = InkOf(button->grab().toImage(), button->rect().adjusted(3, 3, -3, -3));
        EXPECT_GE(Contrast(ready.text, ready.ground), 4.5);
        // Both inks come from the same kind of button in the same skin, once waiting for a case
        // and once ready.
        EXPECT_GT(Contrast(ready.text, waiting[skin].text), 1.5) << "a disabled button reads as disabled";
    }
}

// Opens the set-up dialog in each skin, drops down its combo boxes and measures the rows as drawn.
// The work happens in a hook that the fake dialogs run during trigger(), so the count can be
// checked right after it.
TEST_F(MainWindowLookTest, SetUpDialogsLibraryListIsReadableInEachSkin)
{
    OpenCase();
    QMenu* models = TopMenu(*m_window, "ModelsMenu");
    ASSERT_NE(models, nullptr);
    QAction* setup = Entry(models, QStringLiteral("Semi automatic setup"));
    ASSERT_NE(setup, nullptr);
    for (const char* skin : { "Dark", "Light" }) {
        SCOPED_TRACE(skin);
        ChooseSkin(skin);
        ASSERT_TRUE(setup->isEnabled());
        // Counts the rows measured. Without it the test would pass when no list opened at all.
        int checked = 0;
        // The dialog is only looked at, so it is refused afterwards and no set-up follows.
        m_dialogs.acceptDialogs = false;
        // The hook is set anew for each skin because it writes to that round's counter.
        m_dialogs.beforeAccept = [&checked](QDialog* dialog) {
            if (!qobject_cast<Zelk::Components::SemiAutomaticSetupDialog*>(dialog))
                return;
            // The combo boxes can only be clicked and drop their lists once the dialog is really
            // on screen.
            dialog->show();
            if (!QTest::qWaitForWindowExposed(dialog, ZelkTest::kEffectWaitMs))
                return;
            for (QComboBox* combo : dialog->findChildren<QComboBox*>()) {
                // An empty combo box has no row to measure.
                if (combo->count() == 0)
                    continue;
                QTest::mouseClick(combo, Qt::LeftButton);
                QAbstractItemView* list = combo->view();
                // A list that does not open is skipped; the final count catches the case where
                // none does.
                if (!QTest::qWaitFor([list] { return list->isVisible(); }))
                    continue;
                // The current row is drawn highlighted, the others plain: both must read.
                const QImage picture = list->grab().toImage();
                // At most three rows are read: a list with one entry gives one check, a list with
                // twenty gives three.
                for (int row = 0; row < std::min(combo->count(), 3); ++row) {
                    const QRect area = list->visualRect(list->model()->index(row, 0)).adjusted(2, 1, -2, -1);
                    const Ink ink = InkOf(picture, area);
                    EXPECT_GE(Contrast(ink.text, ink.ground), 4.5) << combo->itemText(row).toStdString();
                    ++checked;
                }
                // An open list would take the next mouse click, so it is closed before the
                // following combo box is tried.
                combo->hidePopup();
            }
            dialog->hide();
        };
        setup->trigger();
        EXPECT_GT(checked, 0) << "the dialog offers bracket libraries";
    }
}

TEST_F(MainWindowLookTest, NoToolBarButtonIsBlank)
{
    // The theme's pictures are found by this name; with another theme set, the icon checks below
    // would lose their meaning.
    EXPECT_EQ(QIcon::themeName(), QLatin1String(MainWindow::kIconTheme));
    for (const char* skin : { "Dark", "Light" }) {
        SCOPED_TRACE(skin);
        ChooseSkin(skin);
        int withIcon = 0;
        for (QToolBar* bar : m_window->findChildren<QToolBar*>()) {
            for (QToolButton* button : bar->findChildren<QToolButton*>()) {
                // The extension button carries no command of its own and has its own test below.
                if (!button->isVisible() || !button->defaultAction() || button->objectName() == QLatin1String("qt_toolbar_ext_button"))
                    continue;
                const QString name = button->defaultAction()->objectName();
                const bool icon = !button->icon().isNull();
                // The flag adds 1 for a button with a picture and 0 for one with a name alone.
                withIcon += icon;
                EXPECT_TRUE(icon || !button->text().isEmpty()) << "blank button " << name.toStdString();
                // What is drawn: more than the button's ground.
                const QImage picture = button->grab().toImage();
                // An icon may exist and still be drawn in the ground's colour, or not at all. Such
                // a button gives a contrast near 1 here although the check before it passes.
                const Ink ink = InkOf(picture, picture.rect().adjusted(2, 2, -2, -2));
                EXPECT_GT(Contrast(ink.text, ink.ground), 1.5) << "nothing drawn on " << name.toStdString();
            }
        }
        // Buttons that fell back to their names would satisfy the checks above, so a minimum
        // number of pictures is asked for as well.
        EXPECT_GT(withIcon, 10) << "the tool bars show the theme's pictures";
    }
    // The two switches without a name of their own are told apart by what their buttons say.
    const QAction* gingiva = m_window->GetAction(Action::ShowGingiva);
    const QAction* wires = m_window->GetAction(Action::ShowBracketsOnWires);
    ASSERT_TRUE(gingiva && wires);
    // The texts depend on the present state of each switch: gingivae are shown at the start,
    // brackets on wires are not.
    EXPECT_EQ(gingiva->toolTip(), QStringLiteral("Hide gingivae"));
    EXPECT_EQ(wires->toolTip(), QStringLiteral("Show brackets on wires"));
}

TEST_F(MainWindowLookTest, TopMenusHaveOwnMnemonicsAndMessagesShowPlainNames)
{
    // Letters are kept in lower case, so a mark before "F" and one before "f" collide. In "&File"
    // the marker is at 0 and the letter kept is "f".
    QSet<QChar> letters;
    for (const QAction* title : m_window->menuBar()->actions()) {
        const QString text = title->text();
        const int marker = text.indexOf(QLatin1Char('&'));
        ASSERT_GE(marker, 0) << "no mnemonic in " << text.toStdString();
        const QChar letter = text.at(marker + 1).toLower();
        EXPECT_FALSE(letters.contains(letter)) << "Alt+" << QString(letter).toStdString() << " twice, " << text.toStdString();
        letters.insert(letter);
    }

    // The account entry on the menu bar, a command of its own, opens the account window.
    QAction* account = nullptr;
    // A title without a menu is a plain command. The loop keeps the last one it meets, so it
    // relies on the account entry being the only such title.
    for (QAction* title : m_window->menuBar()->actions())
        if (!title->menu())
            account = title;
    ASSERT_NE(account, nullptr);
    QMenuBar* bar = m_window->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(account).center());
    // Exactly one dialog must have been shown, so a click that opened it twice fails too.
    ASSERT_EQ(m_dialogs.shownDialogs.size(), 1);
    EXPECT_NE(qobject_cast<Zelk::Components::AccountDialog*>(m_dialogs.shownDialogs.first().data()), nullptr);
    EXPECT_TRUE(m_window->statusBar()->currentMessage().isEmpty());
}

TEST_F(MainWindowLookTest, HelpWithoutItsFileSaysWhereItBelongs)
{
    const QString path = MainWindow::GetHelpFilePath(Settings::Instance().GetLanguage());
    // The test needs the help file to be absent; where it is installed the run stops here, since
    // no warning would be due.
    ASSERT_FALSE(QFileInfo::exists(path));
    QMenu* help = TopMenu(*m_window, "HelpMenu");
    ASSERT_NE(help, nullptr);
    QAction* entry = Entry(help, QStringLiteral("Help"));
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    // The fake dialogs record a box as its title, " / " and its text, so this checks both at once.
    // The path in the message must be the very one the window looks for.
    EXPECT_TRUE(m_dialogs.warnings[0].startsWith(QStringLiteral("Help / The help pages are not installed.")));
    EXPECT_TRUE(m_dialogs.warnings[0].contains(path)) << m_dialogs.warnings[0].toStdString();
}

TEST_F(MainWindowLookTest, F1OpensTheHelpAsTheHelpCommandDoes)
{
    ASSERT_TRUE(ZelkTest::ClickKey(m_window.get(), Qt::Key_F1));
    // The key press takes its way through the event loop, so the warning may come a little later.
    ZelkTest::WaitForEffect([&] { return !m_dialogs.warnings.isEmpty(); });
    // Exactly one warning: a shortcut bound twice, or a key handled in two places, would give two
    // or none.
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings[0].contains(MainWindow::GetHelpFilePath(Settings::Instance().GetLanguage())));
}

TEST_F(MainWindowLookTest, SavedAsFileIsOfferedAmongTheRecentFiles)
{
    OpenCase();
    const QString copy = m_dir.FilePath(QStringLiteral("copy.vexa"));
    // The fake file dialog answers with this path, so it must be set before the command is
    // triggered.
    m_dialogs.nextSaveFile = copy;
    QMenu* file = TopMenu(*m_window, "FileMenu");
    QAction* saveAs = Entry(file, QStringLiteral("Save model file as"));
    ASSERT_NE(saveAs, nullptr);
    ASSERT_TRUE(saveAs->isEnabled());
    saveAs->trigger();
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    // This must hold before the paths are compared: canonicalFilePath() is empty for a missing
    // file, and two empty strings would be equal.
    ASSERT_TRUE(QFileInfo::exists(copy));
    const QAction* first = m_window->GetAction(Action::LastOpenedModel0);
    ASSERT_NE(first, nullptr);
    // Canonical paths are compared because the entry may spell the same file differently, with
    // other separators or through a link.
    EXPECT_EQ(QFileInfo(first->text()).canonicalFilePath(), QFileInfo(copy).canonicalFilePath());
    EXPECT_TRUE(file->actions().contains(const_cast<QAction*>(first)));
    EXPECT_TRUE(first->isVisible());
}

TEST_F(MainWindowLookTest, TabButtonMarksTheShownTab)
{
    // The tab a new window starts with.
    EXPECT_EQ(PressedTabButtons(), QStringList{ QStringLiteral("Object 3D") });
    ClickTabButton("Notes");
    EXPECT_EQ(PressedTabButtons(), QStringList{ QStringLiteral("Notes") });

    // Commands that bring a tab to front move the mark with it.
    OpenCase();
    // Opening a case from the Notes tab must switch back to the 3D tab, without a click on its
    // button.
    EXPECT_EQ(PressedTabButtons(), QStringList{ QStringLiteral("Object 3D") });
    QMenu* measurements = TopMenu(*m_window, "MeasurementsMenu");
    ASSERT_NE(measurements, nullptr);
    QAction* distance = Entry(measurements, QStringLiteral("Point to point measurement"));
    ASSERT_NE(distance, nullptr);
    ASSERT_TRUE(distance->isEnabled());
    distance->trigger();
    EXPECT_EQ(PressedTabButtons(), QStringList{ QStringLiteral("Measurement") });

    QAction* setup = Entry(TopMenu(*m_window, "ModelsMenu"), QStringLiteral("Semi automatic setup"));
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(setup->isEnabled());
    // The set-up dialog is accepted here, unlike in the list test above, so that the command runs
    // to its end and brings its tab to front.
    m_dialogs.acceptDialogs = true;
    setup->trigger();
    EXPECT_EQ(PressedTabButtons(), QStringList{ QStringLiteral("Setup") });
}

// Every label of every tab and of the tool bars reads on its own ground in both skins, with a case
// open as the user works on it.
TEST_F(MainWindowLookTest, EveryLabelOfTheTabsAndToolBarsReadsInEachSkin)
{
    OpenCase();
    const char* const skins[] = { "Dark", "Light" };
    for (const char* skin : skins) {
        SCOPED_TRACE(skin);
        ChooseSkin(skin);
        // Failures are gathered rather than reported singly, so that one run names all unreadable
        // places of a skin.
        QStringList unreadable;
        // Hidden, blank and tiny labels are left out, because they have nothing to read and would
        // measure a contrast of 1.
        const auto check = [&unreadable](QLabel* label, const QString& where) {
            if (!label->isVisible() || label->text().trimmed().isEmpty() || label->width() < 4 || label->height() < 4)
                return;
            const QImage picture = label->grab().toImage();
            const Ink ink = InkOf(picture, picture.rect());
            const double contrast = Contrast(ink.text, ink.ground);
            if (contrast < 4.5)
                unreadable << QStringLiteral("%1: \"%2\" %3 on %4 (%5)")
                                  .arg(where, label->text().left(40), ink.text.name(), ink.ground.name())
                                  .arg(contrast, 0, 'f', 2);
        };
        // Walks the tabs through their commands. Disabled ones are skipped, since triggering them
        // would leave the previous page in front and measure it under the wrong name.
        for (QAction* action : m_window->GetTabSelector()->actions()) {
            if (!action->isVisible() || !action->isEnabled() || action->text().isEmpty())
                continue;
            action->trigger();
            // The new page is laid out and styled before its labels are measured.
            QApplication::processEvents();
            QWidget* page = m_window->GetTabStack()->currentWidget();
            if (!page)
                continue;
            for (QLabel* label : page->findChildren<QLabel*>())
                check(label, action->text());
            // The headers of the tab's lists and trees, as their words are drawn.
            for (QHeaderView* header : page->findChildren<QHeaderView*>()) {
                if (!header->isVisible() || header->width() < 4 || header->height() < 4)
                    continue;
                const QImage picture = header->grab().toImage();
                // The trim takes off the header's outer frame, so that a strong border line does
                // not pass for readable words.
                const Ink ink = InkOf(picture, picture.rect().adjusted(2, 2, -2, -2));
                const double contrast = Contrast(ink.text, ink.ground);
                if (contrast < 4.5)
                    unreadable << QStringLiteral("%1: a list header %2 on %3 (%4)")
                                      .arg(action->text(), ink.text.name(), ink.ground.name())
                                      .arg(contrast, 0, 'f', 2);
            }
        }
        // The tool bars stay in view whatever the tab, so one check after the walk is enough.
        for (QToolBar* bar : m_window->findChildren<QToolBar*>())
            for (QLabel* label : bar->findChildren<QLabel*>())
                check(label, bar->windowTitle());
        EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join('\n').toStdString();
    }
}

// A tool bar with no room for all its commands offers the rest behind its extension button, which
// stands out from its ground in both skins.
TEST_F(MainWindowLookTest, ToolBarsShowTheirOverflowButtonInEachSkin)
{
    // Narrower than the 1200 pixels set up for each test, so that some tool bar runs out of room.
    m_window->resize(900, 760);
    OpenCase();
    const char* const skins[] = { "Dark", "Light" };
    for (const char* skin : skins) {
        SCOPED_TRACE(skin);
        ChooseSkin(skin);
        int shown = 0;
        for (QToolBar* bar : m_window->findChildren<QToolBar*>()) {
            // The name Qt itself gives the extension button of a tool bar.
            auto* button = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
            // A hidden extension button means that the bar has room for all its commands.
            if (!bar->isVisible() || !button || !button->isVisible())
                continue;
            ++shown;
            const QImage picture = button->grab().toImage();
            const Ink ink = InkOf(picture, picture.rect());
            // The button shows an arrow, not words, so 3.0 is asked for here instead of the 4.5
            // for text.
            EXPECT_GE(Contrast(ink.text, ink.ground), 3.0)
                << bar->windowTitle().toStdString() << ": " << ink.text.name().toStdString() << " on "
                << ink.ground.name().toStdString();
        }
        EXPECT_GT(shown, 0) << "at this width some tool bar has no room for all its commands";
    }
}

// A tool-bar button that shows a name shows all of it, pressed or not, and none stands in "-" for a
// value there is not.
TEST_F(MainWindowLookTest, ToolBarButtonsShowWholeNamesAndNoStandInValues)
{
    const char* const skins[] = { "Dark", "Light" };
    for (const char* skin : skins) {
        SCOPED_TRACE(skin);
        ChooseSkin(skin);
        // The name's part of the button, without its menu arrow.
        const auto nameArea = [](QToolButton* button) {
            // The style option is filled by hand because the button's own function for it is
            // protected. It must name the menu part and the popup mode, or the style would not
            // report where the arrow lies.
            QStyleOptionToolButton option;
            option.initFrom(button);
            option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
            option.features = button->popupMode() == QToolButton::MenuButtonPopup ? QStyleOptionToolButton::MenuButtonPopup
                                                                                     : QStyleOptionToolButton::None;
            option.state |= button->isChecked() ? QStyle::State_On : QStyle::State_Off;
            QRect area = button->rect().adjusted(3, 3, -3, -3);
            // The area ends one pixel before the arrow, which would otherwise count as ink and
            // widen a cut name. With the arrow starting at 60 the last column is 59.
            if (button->popupMode() == QToolButton::MenuButtonPopup)
                area.setRight(button->style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, button).left() - 1);
            return area;
        };
        const auto check = [&nameArea](QToolButton* button, QStringList& cut) {
            const QImage picture = button->grab().toImage();
            const QRect area = nameArea(button);
            const int shown = InkWidth(picture, area);
            // The reference is drawn in the colours found on the button, so a pressed button is
            // compared in its pressed colours.
            const int whole = WholeTextInkWidth(button->font(), button->text(), InkOf(picture, area));
            // Two pixels of difference are allowed for drawing at another position: 48 of 50
            // passes, 47 of 50 is reported as cut.
            if (shown + 2 < whole)
                cut << QStringLiteral("\"%1\"%2: %3 of %4 pixels")
                           .arg(button->text(), button->isChecked() ? QStringLiteral(" (checked)") : QString())
                           .arg(shown)
                           .arg(whole);
        };
        QStringList cut;
        // Found during the walk below and then checked once more while pressed.
        QToolButton* pan = nullptr;
        for (QToolBar* bar : m_window->findChildren<QToolBar*>()) {
            if (!bar->isVisible() || bar == m_window->GetTabSelector())
                continue;
            for (QToolButton* button : bar->findChildren<QToolButton*>()) {
                if (!button->isVisible() || button->objectName() == QLatin1String("qt_toolbar_ext_button"))
                    continue;
                EXPECT_NE(button->text(), QStringLiteral("-")) << "a stand-in for a value, " << button->toolTip().toStdString();
                if (button->defaultAction() && button->defaultAction()->objectName() == QLatin1String("Pan"))
                    pan = button;
                // A button that also shows a picture is left out, because the picture's ink would
                // be counted as part of the name.
                const bool namesOnly = button->icon().isNull() || button->toolButtonStyle() == Qt::ToolButtonTextOnly;
                if (namesOnly && !button->text().isEmpty())
                    check(button, cut);
            }
        }
        ASSERT_NE(pan, nullptr);
        // Pan may still be pressed from the first skin's round, and another click could release
        // it. The click goes to the name's part, since the arrow would open the menu.
        if (!pan->isChecked()) {
            QTest::mouseClick(pan, Qt::LeftButton, Qt::NoModifier, nameArea(pan).center());
            ZelkTest::WaitForEffect([pan] { return pan->isChecked(); });
            ASSERT_TRUE(pan->isChecked());
        }
        check(pan, cut);
        EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();

        // With no implant chosen the model buttons name what they hold.
        auto* implants = m_window->findChild<QToolBar*>(QStringLiteral("ImplantPropertiesToolbar"));
        ASSERT_NE(implants, nullptr);
        QStringList named;
        // Several buttons share this object name. Those with a picture are left out, and the
        // remaining ones must come in exactly this order.
        for (QToolButton* button : implants->findChildren<QToolButton*>(QStringLiteral("implantProp")))
            if (button->icon().isNull())
                named << button->text();
        EXPECT_EQ(named, (QStringList { QStringLiteral("Brand"), QStringLiteral("Type") }));
    }
}

// The window comes back on a second start with the tabs' panel wide enough for its page, nothing of
// it clipped behind a horizontal scroll bar, also when the window first shows at its normal size and
// is then maximised.
TEST_F(MainWindowLookTest, SecondStartShowsTheTabsPanelWhole)
{
    // Skin 0 is the dark one and 1 the light one.
    for (const int skin : { 0, 1 }) {
        SCOPED_TRACE(skin == 0 ? "Dark" : "Light");
        Settings& settings = Settings::Instance();
        settings.SetLayout(skin);
        // As the program starts: the skin's sheet, then the window.
        const auto start = [this, &settings](const QSize& shownAt) {
            m_window.reset();
            MainWindow::ApplySkinPalette(settings.GetLayout());
            QFile sheet(Settings::GetStyleSheetPath(settings.GetLayout()));
            ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
            qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
            m_window = std::make_unique<MainWindow>();
            m_window->resize(shownAt);
            ASSERT_TRUE(ShowWindow());
        };
        // Names the parent class of each scroll area in the tabs' panel that shows a horizontal
        // bar; an empty list means that nothing is clipped.
        const auto clipped = [this] {
            QStringList found;
            for (QScrollArea* area : m_window->GetTabDock()->findChildren<QScrollArea*>())
                if (area->isVisible() && area->horizontalScrollBar()->isVisible())
                    found << QString::fromLatin1(area->parentWidget()->metaObject()->className());
            return found;
        };
        const QSize large(1200, 900), normal(850, 700);
        // A fatal failure inside the lambda only leaves the lambda, so this macro is needed to end
        // the test as well.
        ASSERT_NO_FATAL_FAILURE(start(large));
        // The layout may need a few rounds of events to settle. The wait does not fail by itself;
        // the check after it does.
        ZelkTest::WaitForEffect([&clipped] { return clipped().isEmpty(); });
        EXPECT_EQ(clipped(), QStringList()) << "first start";
        // Closed as the user closes it, which keeps the layout for the next start.
        m_window->close();
        // The second start shows the window small and enlarges it afterwards, so a panel width
        // worked out for the small size must not remain.
        ASSERT_NO_FATAL_FAILURE(start(normal));
        m_window->resize(large);
        // The new size is part of the condition; an empty list alone could still be that of the
        // small window.
        ZelkTest::WaitForEffect([this, &clipped] { return m_window->size() == QSize(1200, 900) && clipped().isEmpty(); });
        EXPECT_EQ(clipped(), QStringList()) << "second start, the panel " << m_window->GetTabDock()->width() << " wide";
        m_window->close();
    }
}

// The first switch from one view to four: each newly shown view shows on screen the picture it
// draws, never an earlier or unfinished one, in both skins.
TEST_F(MainWindowLookTest, NewlyShownViewsShowWhatTheyDraw)
{
    OpenCase();
    // The share of pixels that differ clearly between two pictures of the same size.
    const auto differing = [](const QImage& a, const QImage& b) {
        if (a.size() != b.size() || a.isNull())
            return 1.0;
        int count = 0;
        // Every second pixel in both directions is compared, a quarter of the work. A pixel counts
        // when one of its channels differs by more than 40, so slight differences in shading do
        // not matter.
        for (int y = 0; y < a.height(); y += 2)
            for (int x = 0; x < a.width(); x += 2) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                count += std::abs(qRed(p) - qRed(q)) > 40 || std::abs(qGreen(p) - qGreen(q)) > 40
                    || std::abs(qBlue(p) - qBlue(q)) > 40;
            }
        // For two pictures of 100 by 100, 2500 pixels are compared and divided by 51 * 51 = 2601.
        // A complete difference thus reads 0.96, still far above the limit of 0.02.
        return count / (double(a.width() / 2 + 1) * double(a.height() / 2 + 1));
    };
    bool first = true;
    for (const char* skin : { "Dark", "Light" }) {
        SCOPED_TRACE(skin);
        ChooseSkin(skin);
        // Going back to one view first makes the switch to four a real one in the second round
        // too.
        Trigger(Action::OneView);
        Trigger(Action::FourView);
        Zelk::Components::BaseViewWidget* layout = m_window->GetCurrentLayout();
        ASSERT_EQ(layout, m_window->GetLayout(MainWindow::FourView));
        ASSERT_EQ(layout->GetViews().size(), 4u);
        for (Zelk::Components::GLWidget* view : layout->GetViews()) {
            // A view must have a native window that is exposed before the screen can hold its
            // picture; the assertion repeats the condition because the wait only gives it time.
            ZelkTest::WaitForEffect([view] { return view->isVisible() && view->windowHandle() && view->windowHandle()->isExposed(); });
            ASSERT_TRUE(view->isVisible() && view->windowHandle() && view->windowHandle()->isExposed());
            // Starts at 1, a complete difference, and afterwards holds the last measurement, which
            // the failure message refers to.
            double share = 1.0;
            // Both pictures are taken again on each try, so a view that is a moment late still
            // passes, while one stuck on an old picture does not.
            ZelkTest::WaitForEffect([&] {
                share = differing(ZelkTest::GrabFromScreen(view), view->ScreenShot());
                return share < 0.02;
            });
            EXPECT_LT(share, 0.02) << (first ? "first switch, " : "") << "view " << view->objectName().toStdString();
        }
        first = false;
    }
}
