/*
 * Drives the Colors and Grid pages of a settings dialog with mouse and key events, then checks the
 * widgets, the shared settings object, the written file and the scene's grid. Tables and grid
 * values are put in place before the dialog is built, since it has to show what it finds there.
 * Colour edits stay in the dialog until OK, whereas grid edits move the grid of a given study at
 * once, so Cancel has to take them back. The settings object is shared by all tests, which is why
 * the base fixture sets its contents aside and restores them.
 */
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/window/ApplicationSettingsDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/Grid.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/Study.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/XmlLint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using Zelk::Components::ApplicationSettingsDialog;
using Zelk::Components::DoubleSpinBox;
using ColorSettings = Zelk::ApplicationSettings::ApplicationSettings;

namespace {

// Base of the grid fixture too, which inherits the same save and restore. The helpers are static
// and take the dialog as an argument, so one test can work with several dialogs in turn.
class SettingsColorsPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before the defaults are set; in the other order TearDown would bring back the
        // defaults instead of the values found at the start.
        m_kept = ColorSettings::Instance().TakePreferences();
        ColorSettings::Instance().SetGeneralDefaults();
    }
    void TearDown() override { ColorSettings::Instance().RestorePreferences(m_kept); }
    // findChild searches the whole widget tree by object name and gives null when nothing matches.
    // The names used here are therefore a contract with the dialog: renaming a widget there means
    // renaming it here.
    static QListWidget* List(ApplicationSettingsDialog& dialog) { return dialog.findChild<QListWidget*>(QStringLiteral("colorsListWidget")); }
    static QWidget* Swatch(ApplicationSettingsDialog& dialog) { return dialog.findChild<QWidget*>(QStringLiteral("colorSwatch")); }
    static QPushButton* Pick(ApplicationSettingsDialog& dialog) { return dialog.findChild<QPushButton*>(QStringLiteral("pickColorPushButton")); }
    static QComboBox* Combo(ApplicationSettingsDialog& dialog, const char* name) { return dialog.findChild<QComboBox*>(QLatin1String(name)); }
    // A click on the row, as the user selects it.
    static void Select(ApplicationSettingsDialog& dialog, int row)
    {
        QListWidget* list = List(dialog);
        // A row outside the visible part has a rectangle outside the viewport, and a click there
        // would not hit it. Scrolling comes first, and the click goes to the viewport because
        // visualItemRect uses its coordinates.
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    static QString Style(int r, int g, int b)
    {
        // The swatch is compared as text, so spacing and order count: Style(10, 200, 30) gives
        // "background-color: rgb(10, 200, 30);background-image: none;".
        return QStringLiteral("background-color: rgb(%1, %2, %3);background-image: none;").arg(r).arg(g).arg(b);
    }
    static void OpenOnPage(ApplicationSettingsDialog& dialog, const QString& page)
    {
        ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
        QTabWidget* tabs = dialog.GetTabs();
        // The page is found by its title, not its position, so reordering tabs does not affect the
        // callers. With no matching title nothing is clicked and the dialog stays on its current
        // page.
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == page)
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
    }

    // Stands in for the user's answer to a colour dialog: a test sets nextColor first and then
    // clicks the pick button.
    FakeUserDialogs m_dialogs;
    ColorSettings::Preferences m_kept;
};

TEST_F(SettingsColorsPageTest, SixPagesInTheirOrder)
{
    ApplicationSettingsDialog dialog(nullptr, nullptr);
    QStringList titles;
    for (int i = 0; i < dialog.GetTabs()->count(); ++i)
        titles << dialog.GetTabs()->tabText(i);
    // Compares titles and order in one go, so an added, missing or moved page fails here.
    EXPECT_EQ(titles, QStringList({ "General", "Colors", "Paths", "Grid", "Pictures", "Movement thresholds" }));
}

TEST_F(SettingsColorsPageTest, RowsShowTheirIndexAndSharedRowsShareOneEntry)
{
    // Index i gets the colour (i, 2i, 3i); thickness only for even indices, plane size only below 20.
    std::map<int, Zelk::Math::Color> colors;
    std::map<int, int> thickness;
    std::map<int, int> planes;
    for (int index = 0; index <= 34; ++index) {
        // The largest component is 3 * 34 = 102, so each value stays within a byte and comes back
        // from the swatch as the same whole number.
        colors[index] = Zelk::Math::Color(index / 255.0f, 2 * index / 255.0f, 3 * index / 255.0f, 0.5f);
        if (index % 2 == 0)
            thickness[index] = 1 + index % 5;
        if (index < 20)
            planes[index] = 6 + index % 3;
    }
    // Leaves index 33 without a colour, to cover a row whose colour cannot be edited.
    colors.erase(33);
    ColorSettings::Instance().SetColorTable(colors);
    ColorSettings::Instance().SetThicknessTable(thickness);
    ColorSettings::Instance().SetPlaneSizeTable(planes);
    // Maps each list row to its table index. Rows and indices part after row 26: index 27 has no
    // row, row 27 shows index 28, rows 29 and 30 both show index 30, and rows 28 and 35 both show
    // index 29.
    const int indices[36] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
        25, 26, 28, 29, 30, 30, 31, 32, 34, 33, 29 };

    ApplicationSettingsDialog dialog(nullptr, nullptr);
    OpenOnPage(dialog, QStringLiteral("Colors"));
    ASSERT_EQ(List(dialog)->count(), 36);
    EXPECT_EQ(List(dialog)->currentRow(), 0);
    EXPECT_EQ(List(dialog)->item(35)->text(), QStringLiteral("Gingiva"));
    for (int row = 0; row < 36; ++row) {
        SCOPED_TRACE(row);
        // Rows are visited in order in one dialog, so a widget that kept the state of the previous
        // row would be caught.
        Select(dialog, row);
        const int index = indices[row];
        const bool hasColor = index != 33;
        EXPECT_EQ(Pick(dialog)->isEnabled(), hasColor);
        if (hasColor) {
            EXPECT_EQ(Swatch(dialog)->styleSheet(), Style(index, 2 * index, 3 * index));
        }
        EXPECT_EQ(Combo(dialog, "thicknessComboBox")->isEnabled(), index % 2 == 0);
        if (index % 2 == 0) {
            // Row 27, for example, has index 28 and must show 1 + 28 % 5 = 4.
            EXPECT_EQ(Combo(dialog, "thicknessComboBox")->currentText(), QString::number(1 + index % 5));
        }
        EXPECT_EQ(Combo(dialog, "planeSizeComboBox")->isEnabled(), index < 20);
    }

    // A colour picked under "Gingiva" shows under "Blue Brackets Arch"; alpha stays.
    Select(dialog, 35);
    // Row 35 and row 28 both stand for index 29, so the pick made under one must be seen under the
    // other.
    m_dialogs.nextColor = QColor(10, 200, 30);
    QTest::mouseClick(Pick(dialog), Qt::LeftButton);
    Select(dialog, 28);
    EXPECT_EQ(Swatch(dialog)->styleSheet(), Style(10, 200, 30));
    // "Attachment" and "Red Brackets Arch" likewise.
    Select(dialog, 30);
    m_dialogs.nextColor = QColor(1, 2, 3);
    QTest::mouseClick(Pick(dialog), Qt::LeftButton);
    Select(dialog, 29);
    EXPECT_EQ(Swatch(dialog)->styleSheet(), Style(1, 2, 3));
    // A cancelled colour dialog changes nothing.
    m_dialogs.nextColor = QColor();
    // A default QColor is invalid, which is how Qt's colour dialog reports that the user
    // cancelled.
    QTest::mouseClick(Pick(dialog), Qt::LeftButton);
    EXPECT_EQ(Swatch(dialog)->styleSheet(), Style(1, 2, 3));
    // Index 29 started with green 2 * 29 = 58, and the settings still hold it although the dialog
    // already shows the picked colours.
    EXPECT_FLOAT_EQ(ColorSettings::Instance().GetColorTable().at(29).g, 58 / 255.0f) << "nothing stored before OK";

    QTest::mouseClick(dialog.GetOkButton(), Qt::LeftButton);
    const Zelk::Math::Color& stored = ColorSettings::Instance().GetColorTable().at(29);
    EXPECT_FLOAT_EQ(stored.r, 10 / 255.0f);
    EXPECT_FLOAT_EQ(stored.g, 200 / 255.0f);
    EXPECT_FLOAT_EQ(stored.b, 30 / 255.0f);
    EXPECT_FLOAT_EQ(stored.a, 0.5f);
    EXPECT_FLOAT_EQ(ColorSettings::Instance().GetColorTable().at(30).b, 3 / 255.0f);

    // The file holds the colour packed red first, where its index says.
    const QString file = QString::fromStdWString(ColorSettings::Instance().GetSettingsFilePath());
    EXPECT_EQ(ZelkTest::XmlLintErrors(file), QString());
    // Red is the lowest byte and blue the third: 10 + 51200 + 1966080 = 2017290.
    EXPECT_EQ(ZelkTest::XmlLintXPath(file, QStringLiteral("string(/ApplicationSettings/Colors/Color_29/@Value)")),
        QString::number(10 + 256 * 200 + 65536 * 30));
}

TEST_F(SettingsColorsPageTest, ThicknessOutsideTheItemsShowsNoneUntilOneIsChosen)
{
    // Neither 7 nor 9 is among the items of its combo box. Row 1 gets a thickness that is, and row
    // 2 gets none at all, so the three cases can be told apart.
    ColorSettings::Instance().SetThicknessTable({ { 0, 7 }, { 1, 2 } });
    ColorSettings::Instance().SetPlaneSizeTable({ { 0, 9 } });
    {
        ApplicationSettingsDialog dialog(nullptr, nullptr);
        OpenOnPage(dialog, QStringLiteral("Colors"));
        QComboBox* box = Combo(dialog, "thicknessComboBox");
        EXPECT_TRUE(box->isEnabled());
        // Index -1 means no item is selected. The box stays enabled, since the row does have a
        // value.
        EXPECT_EQ(box->currentIndex(), -1);
        EXPECT_EQ(Combo(dialog, "planeSizeComboBox")->currentIndex(), -1);
        // Cancelled: the working table goes with the dialog.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        QTest::mouseClick(dialog.GetCancelButton(), Qt::LeftButton);
        EXPECT_EQ(ColorSettings::Instance().GetThicknessTable().at(0), 7);
    }
    ApplicationSettingsDialog dialog(nullptr, nullptr);
    OpenOnPage(dialog, QStringLiteral("Colors"));
    QComboBox* box = Combo(dialog, "thicknessComboBox");
    box->setFocus();
    // From no selection, Down goes to the first item, "1"; the two further presses below lead to
    // "3".
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->currentText(), QStringLiteral("1"));
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    QComboBox* planes = Combo(dialog, "planeSizeComboBox");
    planes->setFocus();
    // One press selects the first plane size, which is why 6 is expected in the table at the end.
    QTest::keyClick(planes, Qt::Key_Down);
    // Row 1 keeps its own value; its last shown item stays when a row without one is selected.
    Select(dialog, 1);
    EXPECT_EQ(box->currentText(), QStringLiteral("2"));
    Select(dialog, 2);
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(box->currentText(), QStringLiteral("2"));
    QTest::mouseClick(dialog.GetOkButton(), Qt::LeftButton);
    EXPECT_EQ(ColorSettings::Instance().GetThicknessTable().at(0), 3);
    EXPECT_EQ(ColorSettings::Instance().GetThicknessTable().at(1), 2);
    EXPECT_EQ(ColorSettings::Instance().GetPlaneSizeTable().at(0), 6);
    // Selecting row 2 must not create an entry for it, even though the disabled box still showed
    // "2".
    EXPECT_EQ(ColorSettings::Instance().GetThicknessTable().count(2), 0u);
}

class SettingsGridPageTest : public SettingsColorsPageTest {
protected:
    static DoubleSpinBox* Box(ApplicationSettingsDialog& dialog, const char* name) { return dialog.findChild<DoubleSpinBox*>(QLatin1String(name)); }
    static void Type(DoubleSpinBox* box, const QString& text)
    {
        // Selecting the old text makes the typed text replace it instead of being inserted into
        // it; Return then commits the entry.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    static QCheckBox* Plane(ApplicationSettingsDialog& dialog, const char* text)
    {
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            if (box->text() == QLatin1String(text))
                return box;
        return nullptr;
    }
    // Fetches the grid from the study's current geometry on each call, so that geometry must
    // exist.
    Zelk::Geometry::Grid* SceneGrid() { return RecordsOf(*m_study.GetCurrentGeometry()).GetGrid(); }

    // Belongs to the fixture and so outlives the dialogs, which are local to the tests and receive
    // its address.
    Zelk::Studies::Study m_study { true };
};

TEST_F(SettingsGridPageTest, ControlsMoveTheScenesGridAtOnceWithoutUndo)
{
    ASSERT_NE(m_study.GetCurrentGeometry(), nullptr);
    SceneGrid()->SetPositionUnrecorded(Zelk::Math::Point(1, 2, 3));
    SceneGrid()->SetRotationUnrecorded(Zelk::Math::Vector(4, 5, 6));
    // The history is shared, so the test compares with the count at this point and does not expect
    // zero.
    const std::size_t undo = Zelk::History::HistoryManager::Instance().GetUndoCount();
    ApplicationSettingsDialog dialog(nullptr, &m_study);
    OpenOnPage(dialog, QStringLiteral("Grid"));
    EXPECT_FLOAT_EQ(SceneGrid()->GetParameters().position.x, 1.0f) << "opening shows the settings and moves nothing";
    // Exactly one of position and rotation is set in a row; the other is null and decides which
    // vector is read. The scene's axes differ from the page's: typed positions X, Y, Z land in -x,
    // z, -y, and typed rotations in x, -z, y. Typing 9 into gridPositionZ therefore gives
    // position.y = -9.
    const struct {
        const char* box;
        const char* typed;
        float Zelk::Math::Point::*position;
        float Zelk::Math::Vector::*rotation;
        float expected;
    } rows[] = {
        { "gridPositionX", "7", &Zelk::Math::Point::x, nullptr, -7.0f },
        { "gridPositionY", "8", &Zelk::Math::Point::z, nullptr, 8.0f },
        { "gridPositionZ", "9", &Zelk::Math::Point::y, nullptr, -9.0f },
        { "gridRotationX", "10", nullptr, &Zelk::Math::Vector::x, 10.0f },
        { "gridRotationY", "11", nullptr, &Zelk::Math::Vector::z, -11.0f },
        { "gridRotationZ", "12", nullptr, &Zelk::Math::Vector::y, 12.0f },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.box);
        Type(Box(dialog, row.box), QString::fromLatin1(row.typed));
        const auto& grid = SceneGrid()->GetParameters();
        EXPECT_FLOAT_EQ(row.position ? grid.position.*row.position : grid.rotation.*row.rotation, row.expected);
    }
    // Clicks near the left edge, where the check mark is, because the middle of a stretched check
    // box may lie outside its clickable area.
    QTest::mouseClick(Plane(dialog, "XY-plane grid"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(SceneGrid()->GetParameters().showXY);
    EXPECT_EQ(Zelk::History::HistoryManager::Instance().GetUndoCount(), undo);
    EXPECT_EQ(ColorSettings::Instance().GetXPosGrid(), 0.0f) << "nothing stored before OK";

    QTest::mouseClick(dialog.GetOkButton(), Qt::LeftButton);
    const ColorSettings& settings = ColorSettings::Instance();
    EXPECT_TRUE(settings.GetGridXY());
    // The settings keep the numbers as typed, without the swapped axes and signs of the scene.
    // Small whole numbers are exact in a float, so plain equality works.
    EXPECT_EQ(std::vector<float>({ settings.GetXPosGrid(), settings.GetYPosGrid(), settings.GetZPosGrid(), settings.GetXRotGrid(),
                  settings.GetYRotGrid(), settings.GetZRotGrid() }),
        std::vector<float>({ 7, 8, 9, 10, 11, 12 }));
    EXPECT_FLOAT_EQ(SceneGrid()->GetParameters().position.z, 8.0f) << "OK keeps the live grid";
}

TEST_F(SettingsGridPageTest, CancelPutsTheScenesGridBack)
{
    SceneGrid()->SetPositionUnrecorded(Zelk::Math::Point(1, 2, 3));
    // A copy on purpose: a reference could follow the live grid and make the comparisons after
    // Cancel meaningless.
    const Zelk::Geometry::GridParameters before = SceneGrid()->GetParameters();
    ApplicationSettingsDialog dialog(nullptr, &m_study);
    OpenOnPage(dialog, QStringLiteral("Grid"));
    Type(Box(dialog, "gridPositionX"), QStringLiteral("20"));
    QTest::mouseClick(Plane(dialog, "YZ-plane grid"), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_FLOAT_EQ(SceneGrid()->GetParameters().position.x, -20.0f);
    QTest::mouseClick(dialog.GetCancelButton(), Qt::LeftButton);
    EXPECT_FLOAT_EQ(SceneGrid()->GetParameters().position.x, before.position.x);
    EXPECT_FLOAT_EQ(SceneGrid()->GetParameters().position.z, before.position.z);
    EXPECT_EQ(SceneGrid()->GetParameters().showYZ, before.showYZ);
    EXPECT_EQ(ColorSettings::Instance().GetXPosGrid(), 0.0f);
}

// With no study there is no grid to move, yet the page must still work and store its value; 33
// arrives with its sign unchanged.
TEST_F(SettingsGridPageTest, WithoutAStudyOnlyTheStoredValuesChange)
{
    ApplicationSettingsDialog dialog(nullptr, nullptr);
    OpenOnPage(dialog, QStringLiteral("Grid"));
    Type(Box(dialog, "gridRotationY"), QStringLiteral("33"));
    QTest::mouseClick(dialog.GetOkButton(), Qt::LeftButton);
    EXPECT_EQ(ColorSettings::Instance().GetYRotGrid(), 33.0f);
}

} // namespace
