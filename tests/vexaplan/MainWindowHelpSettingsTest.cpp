// The help file's name, the settings command and the table painter of the reports.
#include "MainWindowFileCommandsFixture.h"

#include "zelk/components/window/ApplicationSettingsDialog.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/Grid.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/studies/Study.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

using Vexa::MainWindow;

// No handbook lies beside this test: every language falls back to the English folder's name, the
// one the message of missing pages names.
TEST(MainWindowHelp, ALanguageWithoutItsFolderOpensTheEnglishOne)
{
    // Just the tail of the path is compared, since the folder before it depends on where the
    // program runs. The number is printed to name the language that fails.
    for (int language = 0; language <= 15; ++language)
        EXPECT_TRUE(MainWindow::GetHelpFilePath(language).endsWith(QStringLiteral("/help/index.html"))) << language;
}

TEST(MainWindowDrawTable, LinesFollowTheRowsAndTheFirstRowsCells)
{
    // One pixel more than the table each way: a table 300 by 100 drawn from 0 has its last lines
    // at x = 300 and y = 100, which a picture of 300 by 100 would not hold.
    QImage picture(301, 101, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        // The painter lives in a scope of its own, so that painting has ended before pixels are
        // read.
        QPainter painter(&picture);
        painter.setPen(Qt::black);
        MainWindow::DrawTable(painter, 0, 0, 300, 100, { { L"A", L"B", L"C" }, { L"1", L"2" } });
    }
    // A grey value below 128 counts as a line, which tells black from white without asking for
    // pure black.
    const auto dark = [&picture](int x, int y) { return qGray(picture.pixel(x, y)) < 128; };
    // Heading band of 3 * 100 / 5 = 60, rows of 20.
    for (int y : { 60, 80, 100 })
        EXPECT_TRUE(dark(5, y)) << y;
    // The middle of the heading band, the pixel row just above its lower line, and the middles of
    // the two rows. The probe at x = 5 keeps clear of the column lines at 0 and 100.
    for (int y : { 30, 59, 70, 90 })
        EXPECT_FALSE(dark(5, y)) << y;
    // Three cells in the first row give columns of 300 / 3 = 100. Heights 65 and 95 lie in the
    // first and the second row, so a line must run through both.
    for (int x : { 0, 100, 200, 300 })
        EXPECT_TRUE(dark(x, 65) && dark(x, 95)) << x;
    // The second row has wider cells, but the lines follow the first row only.
    EXPECT_FALSE(dark(150, 95));
    EXPECT_FALSE(dark(100, 30)) << "no line in the heading band";

    // A table without rows must leave both the picture and the painter's font as they were.
    QImage untouched(50, 50, QImage::Format_RGB32);
    untouched.fill(Qt::white);
    QPainter painter(&untouched);
    const QFont font = painter.font();
    MainWindow::DrawTable(painter, 0, 0, 50, 50, {});
    EXPECT_EQ(painter.font(), font);
    painter.end();
    // In this format pixel() reports full opacity, as QColor's rgb() does, so the two values can
    // be compared directly.
    EXPECT_EQ(untouched.pixel(0, 49), QColor(Qt::white).rgb());
}

TEST_F(MainWindowFileCommandsTest, SettingsApplyWhateverTheDialogSays)
{
    Settings& settings = Settings::Instance();
    // Starts with the dot off, because click() toggles the box: the one click in the dialog has to
    // turn it on.
    settings.SetDecimalSeparator(false);
    // Accepted with the dot ticked: stored and applied.
    m_dialogs.beforeAccept = [](QDialog* dialog) {
        auto* settingsDialog = qobject_cast<Zelk::Components::ApplicationSettingsDialog*>(dialog);
        ASSERT_NE(settingsDialog, nullptr);
        QTabWidget* tabs = settingsDialog->GetTabs();
        QStringList titles;
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i);
        EXPECT_EQ(titles, QStringList({ "General", "Colors", "Paths", "Grid", "Pictures", "Movement thresholds" }));
        settingsDialog->GetDecimalDotBox()->click();
        settingsDialog->GetMaximumRedBox()->setValue(128);
        settingsDialog->GetOkButton()->click();
    };
    m_window->GetAction(MainWindow::Action::ApplicationSettings)->trigger();
    EXPECT_EQ(m_dialogs.dialogsRun, 1);
    EXPECT_TRUE(settings.GetDecimalSeparator());
    EXPECT_EQ(settings.GetGeneral().maximumRedColorInStereoMode, 128);
    // Both are asked, as a window can keep a locale of its own that differs from the application's
    // default.
    EXPECT_EQ(QLocale().decimalPoint(), QLatin1Char('.'));
    EXPECT_EQ(m_window->locale().decimalPoint(), QLatin1Char('.'));

    // Cancelled: nothing stored, the settings as they stand still applied.
    m_dialogs.beforeAccept = [](QDialog* dialog) {
        auto* settingsDialog = qobject_cast<Zelk::Components::ApplicationSettingsDialog*>(dialog);
        ASSERT_NE(settingsDialog, nullptr);
        settingsDialog->GetDecimalDotBox()->setChecked(false);
    };
    m_dialogs.acceptDialogs = false;
    // Written straight into the settings before the dialog opens. After the cancel it must still
    // read 255, not the 128 stored by the first run.
    settings.ChangeGeneral().maximumRedColorInStereoMode = 255;
    Trigger(MainWindow::Action::ApplicationSettings);
    EXPECT_TRUE(settings.GetDecimalSeparator());
    EXPECT_EQ(settings.GetGeneral().maximumRedColorInStereoMode, 255);
    EXPECT_EQ(QLocale().decimalPoint(), QLatin1Char('.'));
    // The settings and the default locale are shared by the whole process, so they are put back
    // for the tests that follow.
    settings.SetDecimalSeparator(false);
    QLocale::setDefault(QLocale::system());
}

// After Cancel the scene keeps the grid it had, live changes undone; after OK it takes the stored one.
TEST_F(MainWindowFileCommandsTest, SettingsGridAfterCancelAndAfterOk)
{
    Zelk::Geometry::Grid* grid = RecordsOf(Model()).GetGrid();
    // Three different coordinates, so that a mixed-up axis shows in the checks below.
    grid->SetPositionUnrecorded(Zelk::Math::Point(1, 2, 3));
    // Types as a user does: selecting the old text makes the keys replace it, and Return commits
    // the value while the dialog stays open.
    const auto typeX = [](QDialog* dialog, const char* text) {
        auto* box = dialog->findChild<Zelk::Components::DoubleSpinBox*>(QStringLiteral("gridPositionX"));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
        QTest::keyClick(box, Qt::Key_Return);
    };
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        typeX(dialog, "20");
        // The scene follows while the dialog is still open, with the sign turned: 20 in the field
        // is -20 in the scene.
        EXPECT_FLOAT_EQ(grid->GetParameters().position.x, -20.0f);
        qobject_cast<Zelk::Components::ApplicationSettingsDialog*>(dialog)->GetCancelButton()->click();
    };
    m_dialogs.acceptDialogs = false;
    Trigger(MainWindow::Action::ApplicationSettings);
    EXPECT_FLOAT_EQ(grid->GetParameters().position.x, 1.0f);
    EXPECT_FLOAT_EQ(grid->GetParameters().position.z, 3.0f);

    Settings& settings = Settings::Instance();
    const float keptY = settings.GetYPosGrid();
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        typeX(dialog, "5");
        qobject_cast<Zelk::Components::ApplicationSettingsDialog*>(dialog)->GetOkButton()->click();
    };
    m_dialogs.acceptDialogs = true;
    Trigger(MainWindow::Action::ApplicationSettings);
    EXPECT_FLOAT_EQ(grid->GetParameters().position.x, -5.0f);
    // The settings' y is the scene's z: the 3 set above gives way to the stored value.
    EXPECT_FLOAT_EQ(grid->GetParameters().position.z, keptY) << "the stored grid, not the scene's own";
    // Takes the typed 5 out of the shared settings again; y and z are written back as they stand.
    settings.SetGridPosition(0.0f, keptY, settings.GetZPosGrid());
}

TEST_F(MainWindowFileCommandsTest, SettingsDropTheGumInfluenceTablesOfTheCurrentModel)
{
    Zelk::Geometry::Geometry* scene = m_window->GetStudy()->GetCurrentGeometry();
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(ItemsOf(*scene).GetObjects().empty());
    auto* jaw = dynamic_cast<Zelk::Geometry::GeometryObject*>(ItemsOf(*scene).GetObjects().front());
    ASSERT_NE(jaw, nullptr);
    // Without a gingiva the jaw carries the gum's tables.
    jaw->SetType(0u);
    // Empty input is enough to mark the tables as built, which the next line makes sure of;
    // otherwise the last check would pass without proving anything.
    jaw->GetToothInfluence().Build(nullptr, 0, {});
    ASSERT_TRUE(jaw->GetToothInfluence().IsBuilt());
    // The dialog is cancelled, and the tables must go even so.
    m_dialogs.acceptDialogs = false;
    Trigger(MainWindow::Action::ApplicationSettings);
    EXPECT_FALSE(jaw->GetToothInfluence().IsBuilt()) << "a changed multiplier must rebuild the tables";
}

// In every language the settings dialog opens as wide as its pages and its tab bar: no label, box
// or field is cut at the right (French was cut, the page being held at 450 pixels).
TEST_F(MainWindowFileCommandsTest, SettingsDialogShowsEveryTextWholeInEveryLanguage)
{
    const QDir languages(ZelkTest::ProgramDir() + QStringLiteral("/language"));
    const QStringList files = languages.entryList({ QStringLiteral("surgery_*.qm") });
    // Without this count a missing folder would give an empty list, and the test would pass
    // without opening a dialog.
    ASSERT_EQ(files.size(), 14);
    m_dialogs.acceptDialogs = false;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        QTranslator translator;
        ASSERT_TRUE(translator.load(languages.filePath(file)));
        // Installed before the command runs, so that the dialog is made with the texts of this
        // language.
        QCoreApplication::installTranslator(&translator);
        m_dialogs.beforeAccept = [](QDialog* dialog) {
            auto* settingsDialog = qobject_cast<Zelk::Components::ApplicationSettingsDialog*>(dialog);
            ASSERT_NE(settingsDialog, nullptr);
            // Shown for real, because widths are settled by the layout and isVisible() is false
            // for the children of a hidden dialog.
            dialog->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
            auto* scroll = dialog->findChild<QScrollArea*>();
            ASSERT_NE(scroll, nullptr);
            const QWidget* viewport = scroll->viewport();
            QTabWidget* tabs = settingsDialog->GetTabs();
            const QTabBar* bar = tabs->tabBar();
            // The tabs stand in a row, so when the last one ends within the bar the others do too.
            EXPECT_LE(bar->tabRect(bar->count() - 1).right(), bar->width()) << "every tab shown";
            for (int page = 0; page < tabs->count(); ++page) {
                // Widgets of a page that is not current are invisible and would be skipped, so the
                // pages are brought up in turn and laid out before measuring.
                tabs->setCurrentIndex(page);
                QCoreApplication::processEvents();
                for (QWidget* widget : tabs->currentWidget()->findChildren<QWidget*>()) {
                    const bool text = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget)
                        || qobject_cast<QGroupBox*>(widget);
                    const bool field = qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget)
                        || qobject_cast<QComboBox*>(widget);
                    // The edit field inside a spin box or combo box is left out: the control
                    // around it is measured instead.
                    if (!widget->isVisible() || (!text && !field) || widget->parentWidget()->inherits("QAbstractSpinBox")
                        || widget->parentWidget()->inherits("QComboBox"))
                        continue;
                    // Names the widget in a failure. A property it lacks gives an empty string, so
                    // text and title can both be appended.
                    const QString name = tabs->tabText(page) + QStringLiteral(" / ")
                        + QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(" ")
                        + widget->property("text").toString() + widget->property("title").toString();
                    const QRect shown(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
                    EXPECT_GE(shown.left(), 0) << name.toStdString();
                    // right() is the last pixel inside: a widget 450 wide at 0 ends at 449 and
                    // just fits a viewport of 450.
                    EXPECT_LE(shown.right(), viewport->width() - 1) << name.toStdString();
                    // Push buttons may be narrower than the style's least width when their text fits.
                    const auto* label = qobject_cast<QLabel*>(widget);
                    if (const auto* button = qobject_cast<QPushButton*>(widget)) {
                        EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text()), button->width())
                            << name.toStdString();
                    } else if (text && !(label && label->wordWrap())) {
                        // Labels that wrap are exempt, as they may be narrower than their hint and
                        // grow in height instead.
                        EXPECT_GE(widget->width(), widget->sizeHint().width()) << name.toStdString();
                    }
                }
            }
            settingsDialog->GetCancelButton()->click();
        };
        Trigger(MainWindow::Action::ApplicationSettings);
        // Removed before the next pass, since Qt would look up a text missing from the next
        // language in this one.
        QCoreApplication::removeTranslator(&translator);
    }
}
