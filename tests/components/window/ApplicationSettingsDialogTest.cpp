/*
 * Operates the general and path settings through the dialog's widgets and checks what OK, Cancel,
 * Escape and Reset leave in the settings object and its file. Table-driven tests pair a visible
 * label with a pointer to the settings member behind it, put the settings in a known state, build
 * a dialog, act on the widget and read the member back. Widgets are found mainly by their visible
 * text, so wording is part of what is tested. FakeUserDialogs records the notices, which lets the
 * tests tell the settings that need a restart from those that do not.
 */
#include "zelk/components/window/ApplicationSettingsDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/XmlLint.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

using Zelk::Components::ApplicationSettingsDialog;
using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Values = Zelk::ApplicationSettings::GeneralValues;

namespace {

// Compared letter for letter with the recorded notice, so it must follow the dialog's wording.
const char* const kRestart = "Warning / To apply settings please restart application";

// Every test starts from the defaults and leaves the settings as it found them.
class ApplicationSettingsDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both values are taken before the defaults are set, because they must hold the state from
        // before the test.
        m_kept = Settings::Instance().TakePreferences();
        m_keptOpenPath = Settings::Instance().GetStoredOpenPath();
        Settings::Instance().SetGeneralDefaults();
    }
    void TearDown() override
    {
        Settings::Instance().RestorePreferences(m_kept);
        // The tests overwrite the stored path, so it is kept separately. SetOpenPath takes the
        // path and its switch together, so the switch is passed again from m_kept to avoid
        // changing it here.
        Settings::Instance().SetOpenPath(m_keptOpenPath, m_kept.useOpenPath);
    }
    // Returns a reference into the live settings: assigning through it changes them at once, while
    // storing the result in a Values object makes a snapshot.
    static Values& General() { return Settings::Instance().ChangeGeneral(); }
    static QCheckBox* Box(ApplicationSettingsDialog& dialog, const char* text)
    {
        // The text must match exactly, and the first match wins. A miss is recorded as a failure
        // and gives null, so the caller can stop with its own assertion.
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            if (box->text() == QLatin1String(text))
                return box;
        ADD_FAILURE() << "no box " << text;
        return nullptr;
    }
    // The spin box in the row of the given label (a form row, or a control followed by its label).
    template <typename T>
    static T* Spin(ApplicationSettingsDialog& dialog, const char* label)
    {
        for (QLabel* text : dialog.findChildren<QLabel*>()) {
            if (text->text() != QLatin1String(label))
                continue;
            // In a form row the label's buddy is the control it describes, so no search through
            // the layouts is needed.
            if (text->buddy())
                return qobject_cast<T*>(text->buddy());
            // Rows built of a control and its label: the control stands just before the label.
            QLayout* row = nullptr;
            // indexOf gives -1 unless the label sits directly in that layout, so nested layouts
            // are passed over until the label's own row is found.
            for (QLayout* layout : dialog.findChildren<QLayout*>())
                if (layout->indexOf(text) >= 0)
                    row = layout;
            // At position 0 there is no control before the label, so such a label is skipped and
            // the search goes on. The cast gives null if the neighbour is not of type T.
            if (row && row->indexOf(text) > 0)
                return qobject_cast<T*>(row->itemAt(row->indexOf(text) - 1)->widget());
        }
        ADD_FAILURE() << "no spin box " << label;
        return nullptr;
    }
    static void Type(QAbstractSpinBox* box, const QString& text)
    {
        box->setFocus();
        // Without the selection the new digits would be added to the old number: typing 70 into a
        // box showing 64 must give 70.
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    FakeUserDialogs m_dialogs;
    Settings::Preferences m_kept;
    std::wstring m_keptOpenPath;
};

TEST_F(ApplicationSettingsDialogTest, CheckBoxesShowTheSettingsAndOkStoresWhatTheUserClicked)
{
    // The restart flag says whether clicking the box must raise the notice. The last two rows have
    // no member pointer, because their switches are read through functions of the settings object
    // instead.
    const struct {
        const char* text;
        bool Values::*member;
        bool restart;
    } rows[] = {
        { "Do not crop pictures", &Values::doNotCropPictures, false },
        { "Do not apply to RTG", &Values::doNotApplyForRTG, false },
        { "Allow only one copy of application running", &Values::allowOnly1Copy, true },
        { "Show ruler", &Values::showRuler, false },
        { "Show co-ordinate system", &Values::showCoordinate, false },
        { "Export measurements and analysis to XML file", &Values::exportToXml, true },
        { "Display planes at the end of the measurements", &Values::displayPlanesAtTheEndOfTheMeasurements, false },
        { "Create Par-index segments from teeth measurements", &Values::createParIndexSegments, true },
        { "Show shinning models", &Values::showShiningModel, false },
        { "Show tips", &Values::showTips, false },
        { "Set custom widget at startup", &Values::startCustomWidget, false },
        { "Enable mod custom widget", &Values::allowModCustomWidget, false },
        { "Enable mod tabs", &Values::allowEditTabs, false },
        { "Show information about new version at startup", &Values::showInfoAboutNewVersion, false },
        { "The height of the incisors", &Values::doFrontMeasurement, false },
        { "Always open models from following path", nullptr, true },
        { "Use update address location", nullptr, true },
    };
    for (const auto& row : rows) {
        // One click must flip the setting, and two must bring it back. Together they separate
        // storing the final state from merely noticing that the box was touched.
        for (const int clicks : { 1, 2 }) {
            SCOPED_TRACE(std::string(row.text) + (clicks == 1 ? ", once" : ", twice"));
            // Each pass ends with OK, which changes the settings, and the recorded notices outlive
            // the dialog. Both are reset here so that no pass sees the results of the one before.
            Settings::Instance().SetGeneralDefaults();
            m_dialogs.informations.clear();
            // For the two path switches the state after the defaults is expected to be off, hence
            // false.
            const bool before = row.member ? General().*row.member : false;
            ApplicationSettingsDialog dialog(nullptr, nullptr);
            dialog.show();
            QCheckBox* box = Box(dialog, row.text);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->isChecked(), before);
            // The click is placed over the check mark at the left; the middle of a wide box could
            // miss its clickable area.
            for (int i = 0; i < clicks; ++i)
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
            if (row.member) {
                EXPECT_EQ(General().*row.member, before) << "nothing stored before OK";
            }
            dialog.GetOkButton()->click();
            const bool expected = clicks == 1 ? !before : before;
            // Three ways to read the result: through the member pointer, or, for the rows without
            // one, through the open path switch or the update path switch, told apart by the first
            // word of the label.
            if (row.member) {
                EXPECT_EQ(General().*row.member, expected);
            } else if (QLatin1String(row.text).startsWith(QLatin1String("Always"))) {
                EXPECT_EQ(Settings::Instance().GetUseOpenPath(), expected);
            } else {
                EXPECT_EQ(Settings::Instance().GetUseUpdatePath(), expected);
            }
            // The notice follows the click, also when the box ends as it began.
            EXPECT_EQ(m_dialogs.informations, row.restart ? QStringList(kRestart) : QStringList());
        }
    }
}

TEST_F(ApplicationSettingsDialogTest, NumbersShowTheSettingsAndTypedOnesAreStored)
{
    // Exactly one of intMember and floatMember is set, and that choice also decides the type of
    // spin box to look for. The stored number goes into the settings before the dialog is built,
    // typed is what the user enters, and expected is what OK must leave behind.
    const struct {
        const char* label;
        int Values::*intMember;
        float Values::*floatMember;
        double stored;
        const char* typed;
        double expected;
        bool restart;
    } rows[] = {
        { "Width", &Values::maxPicturesWidth, nullptr, 1000, "2500", 2500, false },
        // A fifth digit past the range is refused as it is typed.
        { "Height", &Values::maxPicturesHeight, nullptr, 800, "20000", 2000, false },
        { "Eyes distance in stereo mode (in mm)", &Values::eyesDistanceInStereoMode, nullptr, 64, "70", 70, false },
        { "Maximum red color value in stereo mode", &Values::maximumRedColorInStereoMode, nullptr, 200, "128", 128, false },
        { "Maximum cyan color value in stereo mode", &Values::maximumCyanColorInStereoMode, nullptr, 100, "90", 90, false },
        { "Initial sagittal views rotation (in agles)", &Values::initialSagitalViewRotation, nullptr, 10, "45", 45, false },
        { "Offset step in after positioning mode", nullptr, &Values::offsetStep, 0.25, "0.5", 0.5, false },
        { "Rotation single step (in degrees)", nullptr, &Values::rotationStep, 0.5, "2.5", 2.5, true },
        { "Translation single step (in mm)", nullptr, &Values::translationStep, 2, "0.3", 0.3, true },
        { "Soft tissue movement multiplier", nullptr, &Values::softTissueMovementMultiplier, 1.5, "2", 2, true },
        { "Measurement plane size", nullptr, &Values::measureementPlaneSize, 5, "7.5", 7.5, true },
        { "Measurement plane transparency", nullptr, &Values::measureementOpacity, 0.25, "0.75", 0.75, true },
        { "Measurement dot size", nullptr, &Values::measureementDotSize, 3, "4", 4, true },
        { "Gizmos handle radius", nullptr, &Values::gizmosRadius, 12, "20", 20, false },
        { "Gizmos line length", nullptr, &Values::customGizmosLineLength, 4, "5", 5, false },
    };
    // The table writes decimals with a dot. Widgets pick up the default locale when they are
    // created, so it has to be set before the dialogs; with a decimal comma, "0.5" would be read
    // differently or refused.
    QLocale::setDefault(QLocale::c());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        Settings::Instance().SetGeneralDefaults();
        m_dialogs.informations.clear();
        if (row.intMember)
            General().*row.intMember = static_cast<int>(row.stored);
        else
            General().*row.floatMember = static_cast<float>(row.stored);
        ApplicationSettingsDialog dialog(nullptr, nullptr);
        ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
        // The two spin box types are unrelated pointers, so one side is cast to their common base
        // to give the conditional expression a type.
        QAbstractSpinBox* box = row.intMember ? static_cast<QAbstractSpinBox*>(Spin<QSpinBox>(dialog, row.label))
                                              : Spin<QDoubleSpinBox>(dialog, row.label);
        ASSERT_NE(box, nullptr);
        // The common base has no value(), so the pointer is cast back according to the same
        // choice.
        const double shown = row.intMember ? static_cast<QSpinBox*>(box)->value() : static_cast<QDoubleSpinBox*>(box)->value();
        EXPECT_NEAR(shown, row.stored, 1e-6);
        Type(box, QString::fromLatin1(row.typed));
        dialog.GetOkButton()->click();
        const double stored = row.intMember ? General().*row.intMember : General().*row.floatMember;
        // A tolerance is needed because 0.3 has no exact float form; the stored value is about
        // 0.30000001.
        EXPECT_NEAR(stored, row.expected, 1e-6);
        EXPECT_EQ(m_dialogs.informations, row.restart ? QStringList(kRestart) : QStringList());
    }
    QLocale::setDefault(QLocale::system());
}

TEST_F(ApplicationSettingsDialogTest, LoadingAndResetRaiseNoNoticeAndCancelPutsEverythingBack)
{
    // The values set here differ from what the last part expects after a reset, except the three a
    // reset must keep: the representation, the dot size and the stored open path.
    General().exportToXml = true;
    General().forceRepresentation = 2;
    General().measureementDotSize = 6.0f;
    General().showTips = true;
    General().maxPicturesWidth = 640;
    Settings::Instance().SetOpenPath(L"/srv/models", true);
    Settings::Instance().SetToothNumbering(0);
    // A copy, since the reset below changes the live settings.
    const Values before = General();

    // Reset, then Cancel: every setting as it was before the dialog.
    {
        ApplicationSettingsDialog dialog(nullptr, nullptr);
        dialog.GetResetButton()->click();
        EXPECT_FALSE(Box(dialog, "Show tips")->isChecked()) << "the pages show the defaults";
        // Reset writes to the settings straight away, without waiting for OK. Cancel must
        // therefore actively restore them; simply closing the dialog would leave the defaults in
        // place.
        EXPECT_FALSE(General().showTips) << "the reset reaches the settings";
        dialog.GetCancelButton()->click();
    }
    EXPECT_TRUE(General().showTips);
    EXPECT_EQ(General().maxPicturesWidth, 640);
    EXPECT_EQ(General().exportToXml, before.exportToXml);
    EXPECT_TRUE(Settings::Instance().GetUseOpenPath());
    EXPECT_EQ(Settings::Instance().GetToothNumbering(), 0);

    // Escape cancels the same way.
    {
        ApplicationSettingsDialog dialog(nullptr, nullptr);
        dialog.show();
        dialog.GetResetButton()->click();
        // QDialog turns Escape into reject(), so the restoring must also happen on that path and
        // not only for a click on the button.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }
    EXPECT_TRUE(General().showTips);

    // Reset, then OK: the defaults, with the values a reset keeps.
    {
        ApplicationSettingsDialog dialog(nullptr, nullptr);
        dialog.GetResetButton()->click();
        dialog.GetOkButton()->click();
    }
    // The list is not cleared in this test, so it covers all three dialogs above.
    EXPECT_TRUE(m_dialogs.informations.isEmpty()) << "loading and a reset ask for no restart";
    EXPECT_FALSE(General().showTips);
    EXPECT_EQ(General().maxPicturesWidth, 1920);
    EXPECT_FALSE(General().exportToXml);
    EXPECT_FALSE(Settings::Instance().GetUseOpenPath());
    EXPECT_EQ(Settings::Instance().GetToothNumbering(), 1) << "PALMER";
    EXPECT_EQ(General().forceRepresentation, 2);
    EXPECT_FLOAT_EQ(General().measureementDotSize, 6.0f);
    // Only the switch for the open path is turned off by a reset; the path itself survives.
    EXPECT_EQ(Settings::Instance().GetStoredOpenPath(), L"/srv/models");
}

TEST_F(ApplicationSettingsDialogTest, OcclusionExportFollowsTheExportBox)
{
    // A combination in which the dependent box is checked but not available, to show that the two
    // states are separate.
    General().exportToXml = false;
    General().exportOcclusionToXml = true;
    ApplicationSettingsDialog dialog(nullptr, nullptr);
    dialog.show();
    QCheckBox* exportBox = Box(dialog, "Export measurements and analysis to XML file");
    QCheckBox* occlusion = Box(dialog, "Force export occlusion statistics to XML file");
    EXPECT_TRUE(occlusion->isChecked());
    EXPECT_FALSE(occlusion->isEnabled());
    // The first click makes the occlusion box available and the second takes that away again, so
    // OK is pressed with the box disabled.
    QTest::mouseClick(exportBox, Qt::LeftButton, {}, QPoint(5, exportBox->height() / 2));
    EXPECT_TRUE(occlusion->isEnabled());
    QTest::mouseClick(exportBox, Qt::LeftButton, {}, QPoint(5, exportBox->height() / 2));
    EXPECT_FALSE(occlusion->isEnabled());
    dialog.GetOkButton()->click();
    // The setting was true at the start, so OK has to clear it actively instead of leaving it
    // alone.
    EXPECT_FALSE(General().exportOcclusionToXml) << "a disabled box exports nothing";

    // The custom gizmo sizes follow their switch.
    ApplicationSettingsDialog again(nullptr, nullptr);
    again.show();
    QDoubleSpinBox* width = Spin<QDoubleSpinBox>(again, "Gizmos arrowhead width");
    ASSERT_NE(width, nullptr);
    EXPECT_TRUE(width->isEnabled());
    QCheckBox* custom = nullptr;
    // The switch has no text of its own, so it is found by that. The loop keeps the last match,
    // which means the test depends on this being the only check box without text.
    for (QCheckBox* box : again.findChildren<QCheckBox*>())
        if (box->text().isEmpty())
            custom = box;
    ASSERT_NE(custom, nullptr);
    QTest::mouseClick(custom, Qt::LeftButton, {}, QPoint(5, custom->height() / 2));
    EXPECT_FALSE(width->isEnabled());
}

TEST_F(ApplicationSettingsDialogTest, PathsKeepTheirTextWhenEmptiedAndSelectFillsTheField)
{
    // The use switch starts on, so the click further down turns it off. That change proves OK
    // stored the page even though the emptied paths were ignored.
    Settings::Instance().SetOpenPath(L"/srv/old", true);
    Settings::Instance().SetUpdatePath(L"https://updates.example", false);
    {
        ApplicationSettingsDialog dialog(nullptr, nullptr);
        dialog.show();
        auto* open = dialog.findChild<QLineEdit*>(QStringLiteral("openPathLineEdit"));
        auto* update = dialog.findChild<QLineEdit*>(QStringLiteral("updatePathLineEdit"));
        EXPECT_EQ(open->text(), QStringLiteral("/srv/old"));
        EXPECT_EQ(update->text(), QStringLiteral("https://updates.example"));
        // An empty field must not erase the stored path; OK keeps the old text for both fields.
        open->clear();
        update->clear();
        QCheckBox* use = Box(dialog, "Always open models from following path");
        QTest::mouseClick(use, Qt::LeftButton, {}, QPoint(5, use->height() / 2));
        dialog.GetOkButton()->click();
    }
    EXPECT_EQ(Settings::Instance().GetStoredOpenPath(), L"/srv/old");
    EXPECT_FALSE(Settings::Instance().GetUseOpenPath());
    EXPECT_EQ(Settings::Instance().GetUpdatePath(), L"https://updates.example");

    // The answer to the directory dialog has to be ready before the select button is clicked.
    m_dialogs.nextDirectory = QStringLiteral("/srv/new");
    ApplicationSettingsDialog dialog(nullptr, nullptr);
    dialog.findChild<QPushButton*>(QStringLiteral("selectPathPushButton"))->click();
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("openPathLineEdit"))->text(), QStringLiteral("/srv/new"));
    dialog.GetOkButton()->click();
    // The switch is still off from the first part, so a new path is stored whether or not it is in
    // use.
    EXPECT_EQ(Settings::Instance().GetStoredOpenPath(), L"/srv/new");
    const QString file = QString::fromStdWString(Settings::Instance().GetSettingsFilePath());
    // Reads the path back from the file with an XPath query, so the test covers the written file
    // as well as the object in memory.
    EXPECT_EQ(ZelkTest::XmlLintXPath(file, QStringLiteral("string(/ApplicationSettings/Paths/OpenPath/@Path)")), QStringLiteral("/srv/new"));
}

TEST_F(ApplicationSettingsDialogTest, OkWritesAWellFormedSettingsFile)
{
    ApplicationSettingsDialog dialog(nullptr, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Settings"));
    ASSERT_GE(dialog.GetTabs()->count(), 2);
    EXPECT_EQ(dialog.GetTabs()->tabText(0), QStringLiteral("General"));
    EXPECT_EQ(dialog.GetTabs()->tabText(2), QStringLiteral("Paths"));
    // The two spaces on either side belong to the button's text and are compared as well.
    EXPECT_EQ(dialog.GetOkButton()->text(), QStringLiteral("  Ok  "));
    // Changes one setting before OK, so that the file is written after a real edit.
    dialog.GetDecimalDotBox()->click();
    dialog.GetOkButton()->click();
    EXPECT_TRUE(Settings::Instance().GetDecimalSeparator());
    const QString file = QString::fromStdWString(Settings::Instance().GetSettingsFilePath());
    EXPECT_EQ(ZelkTest::XmlLintErrors(file), QString());
    // The click turned the separator on, so it is turned off again before TearDown runs.
    Settings::Instance().SetDecimalSeparator(false);
}

} // namespace
