// The segmentation tab as built: its controls' ranges and first values, what starts hidden, the
// tooth chart's keyboard round, the navigation row, and which controls report their changes.
#include "support/ActiveWindow.h"
#include "support/TempDir.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/controls/Slider.h"
#include "zelk/components/controls/SpinBox.h"
#include "zelk/components/tabs/segmentation/AnalyseSemiProDialog.h"
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QToolBar>
#include <QToolBox>
#include <QTranslator>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

using Zelk::Components::ContourTabWidget;

namespace {

// A fresh tab for each test, owned by the caller. The null parent means there is no main window,
// which the check of the upload button relies on.
std::unique_ptr<ContourTabWidget> MakeTab()
{
    return std::make_unique<ContourTabWidget>(QStringLiteral("Teeth Segmentation"), nullptr, Qt::WindowFlags());
}

// The tooth chart's edit of an FDI number.
Zelk::Components::MeasurementEdit* Edit(const ContourTabWidget& tab, int fdi)
{
    // Gives null when no edit has that name, and the callers dereference the result directly, so
    // ask only for numbers on the chart.
    return tab.findChild<Zelk::Components::MeasurementEdit*>(QStringLiteral("ToothEdit%1").arg(fdi));
}

} // namespace

TEST(ContourTabControls, NumericControlsStartInRangeAtTheirValues)
{
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    // The settings object is shared by the process, so the old size is kept here and put back as
    // soon as the tab is built. An ASSERT further down would leave the function before a later
    // restore.
    const int storedConeSize = settings.GetConeSize();
    // A stored size out of range: the range comes after the value and brings it in.
    settings.SetConeSize(25);
    const auto tab = MakeTab();
    EXPECT_EQ(settings.GetConeSize(), 25) << "the setting itself stays";
    settings.SetConeSize(storedConeSize);

    // Doubles serve the integer controls as well, as small whole numbers compare exactly.
    struct Row {
        const char* name;
        double minimum;
        double maximum;
        double step;
        double value;
    };
    // ConeSizeSpinBox shows 10 because the stored 25 is cut to its maximum. The other values are
    // what the tab starts with by itself.
    const Row rows[] = {
        { "NeighbourPointsSpinBox", 0, 10, 1, 3 },
        { "ConeSizeSpinBox", 0, 10, 1, 10 },
        { "ConeRotationSpinBox", -180, 180, 1, 0 },
        { "MaxMovePerStepSpinBox", 0, 99.99, 0.05, 0.25 },
        { "MaxRotationPerStepSpinBox", 0, 99.99, 0.05, 2.0 },
        { "SetupStepSlider", 0, 1000, 1, 0 },
        { "SetupToothSlider", 0, 1000, 1, 1000 },
        { "SetupPictureRotationSlider", -180, 180, 1, 0 },
        { "SetupPictureAlphaSlider", 0, 100, 1, 100 },
        { "SoftTissueAdjustmentSlider", 0, 1000, 1, 0 },
        { "SoftTissueDepthSlider", 0, 1000, 1, 0 },
        { "SuperimpositionUpperSlider", 0, 99, 1, 0 },
        { "SuperimpositionLowerSlider", 0, 99, 1, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QObject* control = tab->findChild<QObject*>(QLatin1String(row.name));
        ASSERT_NE(control, nullptr);
        // The control's class picks the getters. The last branch asserts a Slider, so a control
        // changed to some other class fails here instead of going unchecked.
        if (auto* box = qobject_cast<Zelk::Components::SpinBox*>(control)) {
            EXPECT_EQ(box->minimum(), row.minimum);
            EXPECT_EQ(box->maximum(), row.maximum);
            EXPECT_EQ(box->singleStep(), row.step);
            EXPECT_EQ(box->value(), row.value);
        } else if (auto* real = qobject_cast<Zelk::Components::DoubleSpinBox*>(control)) {
            EXPECT_DOUBLE_EQ(real->minimum(), row.minimum);
            EXPECT_DOUBLE_EQ(real->maximum(), row.maximum);
            EXPECT_DOUBLE_EQ(real->singleStep(), row.step);
            EXPECT_DOUBLE_EQ(real->value(), row.value);
        } else {
            auto* slider = qobject_cast<Zelk::Components::Slider*>(control);
            ASSERT_NE(slider, nullptr);
            EXPECT_EQ(slider->minimum(), row.minimum);
            EXPECT_EQ(slider->maximum(), row.maximum);
            EXPECT_EQ(slider->singleStep(), row.step);
            EXPECT_EQ(slider->value(), row.value);
        }
    }
}

TEST(ContourTabControls, BuiltHiddenAndShownAsTheFirstPageWants)
{
    const auto tab = MakeTab();
    auto* toolBox = tab->findChild<QToolBox*>(QStringLiteral("SetupToolBox"));
    ASSERT_NE(toolBox, nullptr);
    EXPECT_EQ(toolBox->count(), 2);
    EXPECT_EQ(toolBox->currentIndex(), 0);
    EXPECT_EQ(toolBox->itemText(0), QStringLiteral("Setup"));
    EXPECT_EQ(toolBox->itemText(1), QStringLiteral("Setup superimposition"));
    // The preferred height of 0 leaves the height to the layout around the tab, while the minimum
    // below still holds.
    EXPECT_EQ(tab->sizeHint(), QSize(150, 0));
    // At least 150 x 100, and wide enough for the column of its first page.
    EXPECT_GE(tab->minimumSizeHint().width(), 150);
    EXPECT_GE(tab->minimumSizeHint().height(), 100);
    auto* column = tab->findChild<QScrollArea*>(QStringLiteral("SetupScrollArea"));
    ASSERT_NE(column, nullptr);
    ASSERT_NE(column->widget(), nullptr);
    // Strictly greater, because the page needs room beyond the column itself; an equal width would
    // not be enough.
    EXPECT_GT(tab->minimumSizeHint().width(), column->widget()->minimumSizeHint().width());

    // The tab is never shown in this test, so isVisible would be false for every child.
    // isVisibleTo asks whether the widget would appear if the tab did, which tells a deliberately
    // hidden one from the rest.
    for (const char* hidden : { "AddIntermediateMatrixButton", "AlignerGroupBox", "SetupToothSlider", "SelectToothLabel",
             "CalculateTeethDistancesButton", "ConeRotationLabel", "ConeRotationSpinBox", "AddPointToContourButton",
             "RemovePointFromContourButton", "CancelLastActionButton" }) {
        SCOPED_TRACE(hidden);
        auto* widget = tab->findChild<QWidget*>(QLatin1String(hidden));
        ASSERT_NE(widget, nullptr);
        EXPECT_FALSE(widget->isVisibleTo(tab.get()));
    }
    // No main window as parent: nowhere to upload to.
    EXPECT_FALSE(tab->findChild<QPushButton*>(QStringLiteral("UploadModelButton"))->isVisibleTo(tab.get()));
    EXPECT_TRUE(tab->findChild<QRadioButton*>(QStringLiteral("AlignerBothJawsRadioButton"))->isChecked());
    // No translator is installed here, so this is the source text with its grave accent, which
    // also serves as the key for the translation. Changing it in the code needs the same change in
    // the language files.
    EXPECT_EQ(tab->findChild<QLabel*>(QStringLiteral("NeighbourPointsLabel"))->text(),
        QString::fromUtf8("Neighbor`s points to move"));
    // The blanks at both ends are part of the text.
    EXPECT_EQ(tab->findChild<QPushButton*>(QStringLiteral("ClipTeethButton"))->text(), QStringLiteral(" Clip teeth "));
    EXPECT_EQ(tab->findChild<QPushButton*>(QStringLiteral("NextStepButton7"))->text(), QStringLiteral("Finish"));
    EXPECT_FALSE(tab->findChild<QGroupBox*>(QStringLiteral("SuperimposeModelGroupBox"))->isChecked());
    EXPECT_EQ(tab->findChild<QGroupBox*>(QStringLiteral("SuperimpositionUpperGroupBox"))->title(),
        QStringLiteral("Upper jaw - 0 step"));

    // The tool bars and the order of their actions; two actions are on none.
    const auto names = [&tab](const char* bar) {
        // Joining the names puts order, missing actions and extra ones into one comparison. An
        // action without an object name, such as a separator, would show up as two commas in a
        // row.
        QStringList list;
        for (QAction* action : tab->findChild<QToolBar*>(QLatin1String(bar))->actions())
            list << action->objectName();
        return list.join(QLatin1Char(','));
    };
    EXPECT_EQ(names("ViewToolBar"),
        QStringLiteral("ShowBracketsAction,ShowArchesAction,ShowBracketsOnWiresAction,HideGingivaeAction,"
                       "ShowOnlySelectedToothAction,ShowToothContoursAction,AutomaticallyUpdateOcclusionAction"));
    EXPECT_EQ(names("SetupToolBar"),
        QStringLiteral("DisableAttachmentsAction,DisableNegativeAttachmentsAction,DisableOtherAttachmentsAction,"
                       "DetectCollisionAction,RunSmileSimulationAction,CutTeethAction,UseSecondPivotPointAction,"
                       "MoveAdditionalCORAction"));
    EXPECT_EQ(tab->findChild<QAction*>(QStringLiteral("CutTeethAction"))->text(), QStringLiteral("Cut teeth"));
}

// As an English user reads the tab, from the program's English translation: no text writes a grave
// accent for an apostrophe ("Neighbor`s points to move" was read so).
TEST(ContourTabControls, TheEnglishTextsWriteTheirApostrophes)
{
    QTranslator english;
    // Asserted before the installation, so a missing language file ends the test without leaving a
    // translator behind.
    ASSERT_TRUE(english.load(ZelkTest::ProgramDir() + QStringLiteral("/language/surgery_en.qm")));
    // The texts are looked up while the tab is being built, so the translator has to be in place
    // before MakeTab. It is removed right after, to keep it from the other tests, and the checks
    // rely on the tab keeping the texts it was built with.
    QCoreApplication::installTranslator(&english);
    const auto tab = MakeTab();
    QCoreApplication::removeTranslator(&english);
    QStringList texts;
    for (const QLabel* label : tab->findChildren<QLabel*>())
        texts << label->text();
    // QAbstractButton takes in push buttons, radio buttons, check boxes and tool buttons alike.
    // Tool tips are not gathered.
    for (const QAbstractButton* button : tab->findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QGroupBox* box : tab->findChildren<QGroupBox*>())
        texts << box->title();
    // Compared in full, because the loop below would also accept a text whose apostrophe had
    // simply been dropped.
    const QString neighbours = tab->findChild<QLabel*>(QStringLiteral("NeighbourPointsLabel"))->text();
    EXPECT_EQ(neighbours.toStdString(), "Neighbor's points to move");
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains(QLatin1Char('`'))) << text.toStdString();
}

TEST(ContourTabControls, ToothChartPlaces)
{
    const auto tab = MakeTab();
    // One edit for each of the 32 permanent teeth; milk teeth have no place in this chart.
    ASSERT_EQ(tab->GetToothEdits().size(), 32u);
    // The appliance tabs' chart, its number boxes shown.
    EXPECT_EQ(Edit(*tab, 11)->geometry(), QRect(105, 0, 35, 15));
    EXPECT_EQ(Edit(*tab, 48)->geometry(), QRect(5, 119, 35, 15));
    EXPECT_TRUE(Edit(*tab, 48)->isVisibleTo(tab.get()));
    // The id is not the FDI number: tooth 31 has id 16. Code that looks up an edit must not mix
    // the two.
    EXPECT_EQ(Edit(*tab, 31)->GetId(), 16);
    EXPECT_TRUE(Edit(*tab, 31)->isReadOnly());
}

TEST(ContourTabControls, SevenNextButtonsShareOneCell)
{
    const auto tab = MakeTab();
    auto* navigation = tab->findChild<QWidget*>(QStringLiteral("StepNavigationWidget"));
    auto* grid = qobject_cast<QGridLayout*>(navigation->layout());
    ASSERT_NE(grid, nullptr);
    // All the numbered buttons lie on top of each other in row 0, column 1, so showing more than
    // one at a time would make them overlap.
    for (int number = 1; number <= ContourTabWidget::kNextButtons; ++number) {
        SCOPED_TRACE(number);
        // indexOf gives -1 for a widget outside this grid, and getItemPosition would then leave
        // its outputs untouched. The assert stops before that.
        const int index = grid->indexOf(tab->findChild<QWidget*>(QStringLiteral("NextStepButton%1").arg(number)));
        ASSERT_GE(index, 0);
        int row = -1;
        int column = -1;
        int rows = 0;
        int columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        EXPECT_EQ(row, 0);
        EXPECT_EQ(column, 1);
    }
    // Without an assert inside, a button missing from the grid leaves column at -1, which matches
    // neither of the expected columns.
    const auto cell = [grid, &tab](const char* name) {
        int row = -1;
        int column = -1;
        int rows = 0;
        int columns = 0;
        grid->getItemPosition(grid->indexOf(tab->findChild<QWidget*>(QLatin1String(name))), &row, &column, &rows, &columns);
        return column;
    };
    EXPECT_EQ(cell("PreviousButton"), 0);
    EXPECT_EQ(cell("CancelButton"), 2);
}

TEST(ContourTabControls, OwnSpinBoxesReportOnlyTheUsersChangesSlidersEveryChange)
{
    const auto tab = MakeTab();
    // Focus and key presses need a visible widget, so the tab is shown before the keyboard part.
    tab->show();
    auto* cone = tab->findChild<Zelk::Components::SpinBox*>(QStringLiteral("ConeSizeSpinBox"));
    QSignalSpy coneSpy(cone, &Zelk::Components::SpinBox::valueReported);
    // Sets a known start inside the range of 0 to 10, so that the two Up keys have room to count.
    cone->setValue(5);
    EXPECT_EQ(coneSpy.count(), 0) << "the program's own change";
    cone->setFocus();
    QTest::keyClick(cone, Qt::Key_Up);
    QTest::keyClick(cone, Qt::Key_Up);
    // Each key press reports on its own: 5 goes to 6 and then to 7, giving two signals and not one
    // with the final value.
    ASSERT_EQ(coneSpy.count(), 2);
    EXPECT_EQ(coneSpy.at(0).at(0).toInt(), 6);
    EXPECT_EQ(coneSpy.at(1).at(0).toInt(), 7);

    auto* rotation = tab->findChild<Zelk::Components::DoubleSpinBox*>(QStringLiteral("MaxMovePerStepSpinBox"));
    QSignalSpy rotationSpy(rotation, &Zelk::Components::DoubleSpinBox::valueReported);
    // 1.5 is in range and differs from the starting 0.25, so the value really changes and must
    // still go unreported.
    rotation->SetValue(1.5);
    EXPECT_EQ(rotationSpy.count(), 0);

    auto* alpha = tab->findChild<Zelk::Components::Slider*>(QStringLiteral("SetupPictureAlphaSlider"));
    QSignalSpy alphaSpy(alpha, &Zelk::Components::Slider::valueReported);
    // 40 differs from the slider's starting 100. This matters because Qt signals nothing when a
    // value is set to what it already is.
    alpha->setValue(40);
    EXPECT_EQ(alphaSpy.count(), 1);
}

TEST(ContourTabControls, HeldPictureArrowsRepeatEditAndTiltDoNot)
{
    const auto tab = MakeTab();
    // With auto-repeat a held button keeps sending clicks, so the picture goes on moving or
    // zooming until the button is let go.
    for (const char* name : { "SetupPictureUpButton", "SetupPictureDownButton", "SetupPictureLeftButton",
             "SetupPictureRightButton", "SetupPictureForwardButton", "SetupPictureBackwardButton",
             "SetupPictureZoomInButton", "SetupPictureZoomOutButton" }) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(tab->findChild<QPushButton*>(QLatin1String(name))->autoRepeat());
    }
    auto* up = tab->findChild<QPushButton*>(QStringLiteral("SetupPictureUpButton"));
    EXPECT_EQ(up->text(), QString(QChar(0x2191)));
    // The Function property holds the number of the button's action, 1 for up here and 9 for the
    // tilt check box below. Renumbering one means changing whatever reads the property.
    EXPECT_EQ(up->property("Function").toInt(), 1);
    EXPECT_EQ(up->toolTip(), QStringLiteral("Move up"));
    // Editing is a single action, so holding this button down must not trigger it again and again.
    EXPECT_FALSE(tab->findChild<QPushButton*>(QStringLiteral("SetupPictureEditButton"))->autoRepeat());
    EXPECT_EQ(tab->findChild<QWidget*>(QStringLiteral("SetupPictureTiltCheckBox"))->property("Function").toInt(), 9);
}

TEST(SegmentationModeDialog, TextsAndButtonsFollowTheModelState)
{
    struct Row {
        int state;
        const char* text;
        bool automatic;
        bool manual;
    };
    // States 0 and 2 share one outcome, and so do 1 and 3. State 9 lies outside the known ones: it
    // leaves the text empty and both mode buttons enabled. Texts are compared character by
    // character, spelling and line breaks included.
    const Row rows[] = {
        { 0, "Automatic segmentation is not possible for this model.\nTry manually define teeth contours.", false, true },
        { 1, "Choose the mode of segmentation.", true, true },
        { 2, "Automatic segmentation is not possible for this model.\nTry manually define teeth contours.", false, true },
        { 3, "Choose the mode of segmentation.", true, true },
        { 4, "Teeth are cliped.\n Go to 'Teeth segmentation' to add cones.", false, true },
        { 5, "Teeth semgentation is finished!", false, false },
        { 9, "", true, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        Zelk::Components::AnalyseSemiProDialog dialog(row.state, nullptr);
        EXPECT_EQ(dialog.GetInfoLabel()->text(), QString::fromUtf8(row.text));
        EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("AutomaticModeButton"))->isEnabled(), row.automatic);
        EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("ManualModeButton"))->isEnabled(), row.manual);
        // Cancel stays enabled in each row; in state 5 it is the only one of the three buttons
        // left to press.
        EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("CancelButton"))->isEnabled());
    }
}

TEST(SegmentationModeDialog, EachButtonGivesItsModeAndEscapeCancels)
{
    struct Row {
        const char* button;
        int mode;
    };
    // The row without a button name stands for the Escape key, which must end with the same mode 0
    // as Cancel.
    for (const Row row : { Row { "AutomaticModeButton", 1 }, Row { "ManualModeButton", 2 }, Row { "CancelButton", 0 },
             Row { nullptr, 0 } }) {
        SCOPED_TRACE(row.mode);
        // State 1 is one in which both mode buttons are enabled; a disabled button would ignore
        // the click and the dialog would stay open.
        Zelk::Components::AnalyseSemiProDialog dialog(1, nullptr);
        // Shown without a blocking exec, so the test itself can send the click or key and then
        // look at the closed dialog.
        ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
        if (row.button)
            QTest::mouseClick(dialog.findChild<QPushButton*>(QLatin1String(row.button)), Qt::LeftButton);
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.GetSelectedMode(), row.mode);
    }
}
