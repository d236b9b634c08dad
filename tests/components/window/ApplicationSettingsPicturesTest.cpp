#include "zelk/components/controls/LineEditWithButtons.h"
#include "zelk/components/window/ApplicationSettingsDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"
#include "support/XmlLint.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using Zelk::Components::ApplicationSettingsDialog;
using Zelk::Components::LineEditWithButtons;
using SettingsSingleton = Zelk::ApplicationSettings::ApplicationSettings;

namespace {

const char* const kRealPicture = "/usr/share/assimp/models/LWO/LWO2/MappingModes/earthSpherical.jpg";

// Starts from the defaults and leaves the settings, the locale and tag 1's icon as it found them.
class SettingsPicturesPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_kept = SettingsSingleton::Instance().TakePreferences();
        SettingsSingleton::Instance().SetGeneralDefaults();
        m_iconPath = QString::fromStdWString(SettingsSingleton::Instance().GetImagesDirectory()) + QStringLiteral("/tag1.png");
        QFile::remove(m_iconPath);
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        QFile::remove(m_iconPath);
        SettingsSingleton::Instance().RestorePreferences(m_kept);
    }
    static LineEditWithButtons* Field(ApplicationSettingsDialog& dialog, const char* key)
    {
        auto* field = dialog.findChild<LineEditWithButtons*>(QLatin1String(key));
        EXPECT_NE(field, nullptr) << key;
        return field;
    }
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    static QGroupBox* Tag(ApplicationSettingsDialog& dialog, int tag)
    {
        return dialog.findChild<QGroupBox*>(QStringLiteral("pictureTag%1GroupBox").arg(tag));
    }
    static QPushButton* PickIcon(ApplicationSettingsDialog& dialog, int tag) { return Tag(dialog, tag)->findChild<QPushButton*>(); }
    static QLabel* Icon(ApplicationSettingsDialog& dialog, int tag)
    {
        for (QLabel* label : Tag(dialog, tag)->findChildren<QLabel*>())
            if (label->minimumSize() == QSize(75, 100))
                return label;
        return nullptr;
    }

    FakeUserDialogs m_dialogs;
    SettingsSingleton::Preferences m_kept;
    QString m_iconPath;
};

TEST_F(SettingsPicturesPageTest, EighteenThresholdFields)
{
    ApplicationSettingsDialog dialog(nullptr, nullptr);
    EXPECT_EQ(dialog.findChildren<LineEditWithButtons*>().size(), 18);
}

TEST_F(SettingsPicturesPageTest, ThresholdsShowACommaAndReadBothSeparators)
{
    const struct {
        const char* name;
        QLocale locale;
        bool dot;
    } locales[] = {
        { "C, system separator", QLocale::c(), false },
        { "C, dot", QLocale::c(), true },
        { "German, system separator", QLocale(QLocale::German, QLocale::Germany), false },
        { "German, dot", QLocale(QLocale::German, QLocale::Germany), true },
    };
    for (const auto& locale : locales) {
        SCOPED_TRACE(locale.name);
        QLocale::setDefault(locale.locale);
        SettingsSingleton::Instance().SetGeneralDefaults();
        SettingsSingleton::Instance().SetDecimalSeparator(locale.dot);
        ApplicationSettingsDialog dialog(nullptr, nullptr);
        ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
        EXPECT_EQ(Field(dialog, "IncisorsExtrusionWarning")->GetLineEdit()->text(), QStringLiteral("2,5"));
        EXPECT_EQ(Field(dialog, "UpperCentralIncisorsAndLowerIncisorsWarning")->GetLineEdit()->text(), QStringLiteral("40"));
        Type(Field(dialog, "RootMovementWarning")->GetLineEdit(), QStringLiteral("1.5"));
        Type(Field(dialog, "RootMovementCritical")->GetLineEdit(), QStringLiteral("1,5"));
        EXPECT_EQ(Field(dialog, "RootMovementCritical")->GetLineEdit()->text(), QStringLiteral("1,5"));

        // The step buttons: on an empty field, and below 0.
        const struct {
            const char* key;
            const char* start;
            bool plus;
            const char* shown;
        } steps[] = {
            { "APMovementWarning", "", true, "0,1" },
            { "MolarsWarning", "", true, "1" },
            { "APMovementCritical", "0", false, "-0,1" },
            { "MolarsCritical", "0", false, "-1" },
            { "MolarsExtIntWarning", "0,5", true, "0,6" },
        };
        for (const auto& step : steps) {
            LineEditWithButtons* field = Field(dialog, step.key);
            Type(field->GetLineEdit(), QString::fromLatin1(step.start));
            QTest::mouseClick(step.plus ? field->GetPlusButton() : field->GetMinusButton(), Qt::LeftButton);
            EXPECT_EQ(field->GetLineEdit()->text(), QString::fromLatin1(step.shown)) << step.key;
        }
        const auto& stored = SettingsSingleton::Instance().GetMovementThresholds();
        EXPECT_FLOAT_EQ(stored.rootWarning, 4.0f) << "nothing is stored before OK";
        QTest::mouseClick(dialog.GetOkButton(), Qt::LeftButton);
        EXPECT_FLOAT_EQ(stored.rootWarning, 1.5f);
        EXPECT_FLOAT_EQ(stored.rootCritical, 1.5f);
        EXPECT_FLOAT_EQ(stored.apWarning, 0.1f);
        EXPECT_FLOAT_EQ(stored.molarsRotationWarning, 1.0f);
        EXPECT_FLOAT_EQ(stored.apCritical, -0.1f);
        EXPECT_FLOAT_EQ(stored.molarsRotationCritical, -1.0f);
        EXPECT_FLOAT_EQ(stored.incisorsExtrusionWarning, 2.5f);
    }
    // The file holds the threshold where its key says.
    const QString file = QString::fromStdWString(SettingsSingleton::Instance().GetSettingsFilePath());
    EXPECT_EQ(ZelkTest::XmlLintErrors(file), QString());
    EXPECT_EQ(ZelkTest::XmlLintXPath(file, QStringLiteral("string(/ApplicationSettings/General/RootMovementWarning/@Value)")).toFloat(), 1.5f);
}

TEST_F(SettingsPicturesPageTest, TagNamesAndFlagsReachTheSettingsOnlyThroughOk)
{
    {
        ApplicationSettingsDialog dialog(nullptr, nullptr);
        ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
        QCheckBox* use = Tag(dialog, 1)->findChild<QCheckBox*>();
        EXPECT_TRUE(use->isChecked());
        EXPECT_EQ(Tag(dialog, 1)->findChild<QLineEdit*>()->text(), QStringLiteral("Set_Me_In_Settings"));
        EXPECT_FALSE(Tag(dialog, 3)->findChild<QCheckBox*>()->isChecked());
        EXPECT_TRUE(Tag(dialog, 3)->findChild<QLineEdit*>()->text().isEmpty());
        QTest::mouseClick(use, Qt::LeftButton, {}, QPoint(5, use->height() / 2));
        QTest::mouseClick(Tag(dialog, 3)->findChild<QCheckBox*>(), Qt::LeftButton, {}, QPoint(5, use->height() / 2));
        Type(Tag(dialog, 1)->findChild<QLineEdit*>(), QString());
        Type(Tag(dialog, 3)->findChild<QLineEdit*>(), QStringLiteral("Smile"));
        QTest::mouseClick(dialog.GetCancelButton(), Qt::LeftButton);
    }
    const auto& values = SettingsSingleton::Instance().GetGeneral();
    EXPECT_TRUE(values.useUserPictureTag[0]);
    EXPECT_EQ(values.userPictureTag[2], L"");

    ApplicationSettingsDialog dialog(nullptr, nullptr);
    ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
    QCheckBox* use = Tag(dialog, 1)->findChild<QCheckBox*>();
    QTest::mouseClick(use, Qt::LeftButton, {}, QPoint(5, use->height() / 2));
    QTest::mouseClick(Tag(dialog, 3)->findChild<QCheckBox*>(), Qt::LeftButton, {}, QPoint(5, use->height() / 2));
    Type(Tag(dialog, 1)->findChild<QLineEdit*>(), QString());
    Type(Tag(dialog, 3)->findChild<QLineEdit*>(), QStringLiteral("Smile"));
    QTest::mouseClick(dialog.GetOkButton(), Qt::LeftButton);
    EXPECT_FALSE(values.useUserPictureTag[0]);
    EXPECT_EQ(values.userPictureTag[0], L"") << "an emptied name is stored empty";
    EXPECT_TRUE(values.useUserPictureTag[2]);
    EXPECT_EQ(values.userPictureTag[2], L"Smile");
}

TEST_F(SettingsPicturesPageTest, PickedIconIsWrittenAtOnceAndStaysAfterCancel)
{
    ASSERT_TRUE(QFile::exists(kRealPicture));
    {
        ApplicationSettingsDialog dialog(nullptr, nullptr);
        ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
        EXPECT_TRUE(Icon(dialog, 1)->pixmap(Qt::ReturnByValue).isNull()) << "no icon yet";
        m_dialogs.nextFiles = QStringList({ kRealPicture, QStringLiteral("/nonexistent/second.png") });
        QTest::mouseClick(PickIcon(dialog, 1), Qt::LeftButton);
        EXPECT_EQ(m_dialogs.captions.value(0), QStringLiteral("Select icon to tag"));
        EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
        EXPECT_EQ(Icon(dialog, 1)->pixmap(Qt::ReturnByValue).size(), QSize(75, 100));
        ASSERT_TRUE(QFile::exists(m_iconPath)) << "written before OK";
        QTest::mouseClick(dialog.GetCancelButton(), Qt::LeftButton);
    }
    const QImage icon(m_iconPath);
    EXPECT_EQ(icon.size(), QSize(75, 100));
    QProcess pngcheck;
    pngcheck.start(QStringLiteral("pngcheck"), { m_iconPath });
    ASSERT_TRUE(pngcheck.waitForFinished(10000));
    EXPECT_EQ(pngcheck.exitCode(), 0) << pngcheck.readAllStandardOutput().toStdString();
    EXPECT_TRUE(QString::fromLatin1(pngcheck.readAllStandardOutput()).contains(QStringLiteral("(75x100,")));

    // The next opening shows it; an unreadable file writes nothing and says why; no choice does nothing.
    ZelkTest::TempDir scratch;
    const QString broken = scratch.FilePath(QStringLiteral("broken.png"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    const QByteArray before = [&] {
        QFile kept(m_iconPath);
        return kept.open(QIODevice::ReadOnly) ? kept.readAll() : QByteArray();
    }();
    ApplicationSettingsDialog dialog(nullptr, nullptr);
    ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
    EXPECT_EQ(Icon(dialog, 1)->pixmap(Qt::ReturnByValue).size(), QSize(75, 100));
    m_dialogs.nextFiles = QStringList({ broken });
    QTest::mouseClick(PickIcon(dialog, 1), Qt::LeftButton);
    EXPECT_EQ(m_dialogs.criticals, QStringList("Error / File load error. Format is not recognizable."));
    m_dialogs.nextFiles.clear();
    QTest::mouseClick(PickIcon(dialog, 1), Qt::LeftButton);
    QFile kept(m_iconPath);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), before);
}

TEST(LineEditWithButtonsFormat, GeneralFormatWithAComma)
{
    const struct {
        float value;
        const char* shown;
    } rows[] = { { 2.5f, "2,5" }, { 40.0f, "40" }, { -0.1f, "-0,1" }, { 1234567.0f, "1,23457e+06" }, { 0.0f, "0" } };
    for (const auto& row : rows)
        EXPECT_EQ(LineEditWithButtons::FormatValue(row.value), QString::fromLatin1(row.shown));
    EXPECT_FLOAT_EQ(LineEditWithButtons::ReadValue(QStringLiteral("1,5")), 1.5f);
    EXPECT_FLOAT_EQ(LineEditWithButtons::ReadValue(QStringLiteral("1.5")), 1.5f);
    EXPECT_FLOAT_EQ(LineEditWithButtons::ReadValue(QStringLiteral("abc")), 0.0f);
}

} // namespace
