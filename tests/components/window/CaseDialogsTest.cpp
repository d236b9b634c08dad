// The dialogs of the case: model management and information, study locks with their password
// dialog, the projection planes, and the yes/no question.
#include "components/window/StudyWithModels.h"
#include "support/ActiveWindow.h"
#include "support/ListUserActions.h"
#include "support/SceneParameters.h"
#include "zelk/components/controls/CheckBox.h"
#include "zelk/components/tabframe/PasswordDialog.h"
#include "zelk/components/tabframe/YesNoDialog.h"
#include "zelk/components/tabs/pictures/TakePictureDialog.h"
#include "zelk/components/views/PicturesItemDelegate.h"
#include "zelk/components/window/LockStudyDialog.h"
#include "zelk/components/window/MenageModelWidget.h"
#include "zelk/components/window/ModelInfoDialog.h"
#include "zelk/components/window/ProjectOnPlaneWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/images/InternalImage.h"
#include "zelk/math/MD5.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/studies/Study.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStringListModel>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Zelk::Components;

namespace {

// Collects the refusals a password dialog would show.
class PasswordMessages {
public:
    PasswordMessages()
    {
        PasswordDialog::SetMessageSink([this](const QString&, const QString& text) { texts << text; });
    }
    ~PasswordMessages() { PasswordDialog::SetMessageSink({}); }
    QStringList texts;
};

} // namespace

TEST(CaseDialogsTest, YesNoAnswers)
{
    YesNoDialog dialog(nullptr);
    dialog.SetTexts(QStringLiteral("Warning!"), QStringLiteral("Remove?"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Warning!"));
    EXPECT_EQ(dialog.GetAnswer(), 1);
    EXPECT_EQ(dialog.height(), 100);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.GetYesButton()->click();
    EXPECT_EQ(dialog.GetAnswer(), 0);
    EXPECT_EQ(accepted.count(), 1);
    dialog.GetNoButton()->click();
    EXPECT_EQ(dialog.GetAnswer(), 1);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(CaseDialogsTest, PasswordRules)
{
    const struct {
        bool newPassword;
        bool init;
        QString first;
        QString repeat;
        bool accepted;
        const char* refusal;
    } rows[] = {
        { true, false, QStringLiteral("abcde"), QStringLiteral("abcde"), true, nullptr },
        { true, false, QStringLiteral("abcd"), QStringLiteral("abcd"), false, "Password is too short (at least 5 characters)!" },
        { true, false, QStringLiteral("Secret"), QStringLiteral("secret"), false, "Passwords do not match!" },
        { true, false, QString::fromUtf8("żółwę"), QString::fromUtf8("żółwę"), true, nullptr },
        { false, true, QStringLiteral("right one"), QString(), true, nullptr },
        { false, true, QStringLiteral("wrong one"), QString(), false, "Password is incorrect!" },
        { false, true, QString(), QString(), false, "Password is incorrect!" },
        { false, false, QStringLiteral("right one"), QString(), false, "Password is incorrect!" },
    };
    for (const auto& row : rows) {
        PasswordMessages messages;
        PasswordDialog dialog(row.newPassword, nullptr);
        ASSERT_EQ(dialog.GetRepeatEdit() != nullptr, row.newPassword);
        if (row.init)
            dialog.Init(Zelk::Math::MD5::GetHashString("right one"));
        dialog.GetPasswordEdit()->setText(row.first);
        if (dialog.GetRepeatEdit())
            dialog.GetRepeatEdit()->setText(row.repeat);
        dialog.GetOkButton()->click();
        const QString name = row.first + QLatin1Char('/') + row.repeat;
        EXPECT_EQ(dialog.result() == QDialog::Accepted, row.accepted) << name.toStdString();
        if (row.accepted) {
            EXPECT_TRUE(messages.texts.isEmpty());
            EXPECT_EQ(dialog.GetTextPassword(), row.first.toUtf8().toStdString());
        } else {
            EXPECT_EQ(messages.texts, QStringList { QLatin1String(row.refusal) }) << name.toStdString();
            // A refused entry is cleared for the next try.
            EXPECT_TRUE(dialog.GetPasswordEdit()->text().isEmpty());
            if (dialog.GetRepeatEdit()) {
                EXPECT_TRUE(dialog.GetRepeatEdit()->text().isEmpty());
            }
        }
    }
}

TEST(CaseDialogsTest, PasswordVerificationTakesTheStoredDigest)
{
    PasswordMessages messages;
    // The digest of "abc" as the lock stores it: printf abcabcabc | md5sum, upper case.
    const std::string abc = "97AC82A5B825239E782D0339E2D7B910";
    {
        PasswordDialog dialog(false, nullptr);
        EXPECT_EQ(dialog.GetRepeatEdit(), nullptr);
        EXPECT_EQ(dialog.findChildren<QLineEdit*>().size(), 1);
        dialog.Init(abc);
        dialog.GetPasswordEdit()->setText(QStringLiteral("abc"));
        dialog.GetOkButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(messages.texts.isEmpty());
    }
    PasswordDialog dialog(false, nullptr);
    dialog.Init(abc);
    ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
    QTest::keyClicks(dialog.GetPasswordEdit(), QStringLiteral("abc"));
    QTest::keyClick(dialog.GetPasswordEdit(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

namespace {

// Answers the password dialog the lock dialog opens: each text in turn, then closes it when the
// last one was refused.
void AnswerPasswords(LockStudyDialog& lock, QStringList passwords)
{
    QTimer::singleShot(0, &lock, [&lock, passwords]() mutable {
        auto* dialog = lock.findChild<PasswordDialog*>();
        ASSERT_NE(dialog, nullptr);
        for (const QString& text : passwords) {
            dialog->GetPasswordEdit()->setText(text);
            if (dialog->GetRepeatEdit())
                dialog->GetRepeatEdit()->setText(text);
            dialog->GetOkButton()->click();
            if (dialog->result() == QDialog::Accepted)
                return;
        }
        dialog->reject();
    });
}

struct RowState {
    bool stored;
    bool inForce;
    bool enabled;
    QString text;
};

RowState StateOf(const LockStudyDialog& dialog, int row)
{
    return { dialog.GetStoredBox(row)->isChecked(), dialog.GetInForceBox(row)->isChecked(),
        dialog.GetRowButton(row)->isEnabled(), dialog.GetRowButton(row)->text() };
}

void ExpectRow(const LockStudyDialog& dialog, int row, bool stored, bool inForce, bool enabled, const char* text)
{
    const RowState state = StateOf(dialog, row);
    EXPECT_EQ(state.stored, stored) << row;
    EXPECT_EQ(state.inForce, inForce) << row;
    EXPECT_EQ(state.enabled, enabled) << row;
    EXPECT_EQ(state.text, QLatin1String(text)) << row;
}

} // namespace

TEST(CaseDialogsTest, LockStudyWithoutSceneDoesNothing)
{
    LockStudyDialog dialog(nullptr);
    for (int row = 0; row < LockStudyDialog::RowCount; ++row) {
        dialog.GetRowButton(row)->click();
        ExpectRow(dialog, row, false, false, true, "");
    }
    dialog.GetOkButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(CaseDialogsTest, LockPlacedThenInForceAfterReloadThenLifted)
{
    PasswordMessages messages;
    auto study = ZelkTest::StudyWithModels(1);
    Zelk::Geometry::Geometry& scene = *study->GetGeometry(0);
    auto dialog = std::make_unique<LockStudyDialog>(nullptr);
    dialog->SetGeometry(&scene, "installation");
    for (int row = 0; row < LockStudyDialog::RowCount; ++row)
        ExpectRow(*dialog, row, false, false, true, "Lock");

    // A mouse click on a box changes nothing.
    QTest::mouseClick(dialog->GetStoredBox(0), Qt::LeftButton);
    EXPECT_FALSE(dialog->GetStoredBox(0)->isChecked());

    AnswerPasswords(*dialog, { QStringLiteral("secret1") });
    dialog->GetRowButton(LockStudyDialog::ImplantsRow)->click();
    ExpectRow(*dialog, LockStudyDialog::ImplantsRow, true, false, false, "");
    ExpectRow(*dialog, LockStudyDialog::ObjectMovementsRow, false, false, true, "Lock");
    EXPECT_TRUE(LocksOf(scene).HasImplantsMovementLock());
    EXPECT_FALSE(AppliancesOf(scene).IsImplantsMovementLocked());

    // What a save and a new load keep: the digests, without this session's unlock.
    LocksOf(scene).SetStoredLockDigests(LocksOf(scene).GetStoredLockDigests());
    dialog = std::make_unique<LockStudyDialog>(nullptr);
    dialog->SetGeometry(&scene, "installation");
    ExpectRow(*dialog, LockStudyDialog::ImplantsRow, true, true, true, "Unlock");

    // A wrong password is refused inside the password dialog; closing it keeps the lock.
    AnswerPasswords(*dialog, { QStringLiteral("wrong") });
    dialog->GetRowButton(LockStudyDialog::ImplantsRow)->click();
    EXPECT_EQ(messages.texts, QStringList { QStringLiteral("Password is incorrect!") });
    ExpectRow(*dialog, LockStudyDialog::ImplantsRow, true, true, true, "Unlock");

    AnswerPasswords(*dialog, { QStringLiteral("secret1") });
    dialog->GetRowButton(LockStudyDialog::ImplantsRow)->click();
    ExpectRow(*dialog, LockStudyDialog::ImplantsRow, true, false, false, "");
    EXPECT_FALSE(AppliancesOf(scene).IsImplantsMovementLocked());
    ExpectRow(*dialog, LockStudyDialog::ObjectGroupingRow, false, false, true, "Lock");
}

namespace {

std::shared_ptr<Zelk::Measurements::CustomPlane> AddPlane(Zelk::Geometry::Geometry& scene, const wchar_t* name)
{
    auto plane = std::make_shared<Zelk::Measurements::CustomPlane>();
    plane->name = name;
    MeasuringOf(scene).GetCustomPlanes().push_back(plane);
    return plane;
}

QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

TEST(CaseDialogsTest, ProjectionPlanesChosenAndUndone)
{
    auto& history = Zelk::History::HistoryManager::Instance();
    history.Clear();
    auto study = ZelkTest::StudyWithModels(1);
    Zelk::Geometry::Geometry& scene = *study->GetGeometry(0);
    auto first = AddPlane(scene, L"occlusal");
    auto second = AddPlane(scene, L"midline");
    auto third = AddPlane(scene, L"frontal");
    first->projectMeasurements = true;
    third->projectMeasurements = true;
    second->projectUpperToothMeasurements = true;

    ProjectOnPlaneWidget dialog(nullptr);
    dialog.SetGeometry(&scene);
    EXPECT_EQ(Items(dialog.GetMeasurementsList()),
        (QStringList { QStringLiteral("none"), QStringLiteral("occlusal"), QStringLiteral("midline"), QStringLiteral("frontal") }));
    // The later of two planes with the same role is chosen.
    EXPECT_EQ(dialog.GetMeasurementsList()->currentIndex(), 3);
    EXPECT_EQ(dialog.GetMaxillaList()->currentIndex(), 2);
    EXPECT_EQ(dialog.GetMandibleList()->currentIndex(), 0);

    dialog.GetMaxillaList()->setCurrentIndex(0);
    dialog.GetMandibleList()->setCurrentIndex(1);
    dialog.GetOkButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(first->projectMeasurements);
    EXPECT_TRUE(third->projectMeasurements);
    EXPECT_FALSE(second->projectUpperToothMeasurements);
    EXPECT_TRUE(first->projectLowerToothMeasurements);
    EXPECT_EQ(history.GetUndoCount(), 1);

    history.Undo();
    EXPECT_TRUE(first->projectMeasurements);
    EXPECT_TRUE(second->projectUpperToothMeasurements);
    EXPECT_FALSE(first->projectLowerToothMeasurements);

    // OK leaves a role on the chosen plane only; once it is, OK records nothing.
    history.Clear();
    ProjectOnPlaneWidget again(nullptr);
    again.SetGeometry(&scene);
    again.GetOkButton()->click();
    EXPECT_EQ(history.GetUndoCount(), 1);
    EXPECT_FALSE(first->projectMeasurements);
    EXPECT_TRUE(third->projectMeasurements);
    ProjectOnPlaneWidget unchanged(nullptr);
    unchanged.SetGeometry(&scene);
    unchanged.GetOkButton()->click();
    EXPECT_EQ(history.GetUndoCount(), 1);
}

TEST(CaseDialogsTest, ProjectionWithoutPlanesOffersOnlyNone)
{
    auto study = ZelkTest::StudyWithModels(1);
    ProjectOnPlaneWidget dialog(nullptr);
    dialog.SetGeometry(study->GetGeometry(0));
    EXPECT_EQ(Items(dialog.GetMandibleList()), QStringList { QStringLiteral("none") });
    dialog.GetOkButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(CaseDialogsTest, ManageModelsRowsAndButtons)
{
    auto study = ZelkTest::StudyWithModels(3);
    MenageModelWidget dialog(study.get(), nullptr);
    EXPECT_EQ(ZelkTest::ListTexts(dialog.GetModelList()), (QStringList { QStringLiteral("Model A - jaws a"),
        QStringLiteral("Model B - jaws b"), QStringLiteral("Model C - jaws c") }));
    EXPECT_FALSE(dialog.GetRenameButton()->isEnabled());

    const struct {
        int row;
        bool up, down, remove;
    } rows[] = { { 0, false, false, false }, { 1, false, true, true }, { 2, true, false, true } };
    for (const auto& row : rows) {
        dialog.GetModelList()->setCurrentRow(row.row);
        EXPECT_TRUE(dialog.GetRenameButton()->isEnabled()) << row.row;
        EXPECT_EQ(dialog.GetUpButton()->isEnabled(), row.up) << row.row;
        EXPECT_EQ(dialog.GetDownButton()->isEnabled(), row.down) << row.row;
        EXPECT_EQ(dialog.GetRemoveButton()->isEnabled(), row.remove) << row.row;
    }

    // Renaming to nothing keeps an empty name.
    dialog.GetModelList()->setCurrentRow(0);
    EXPECT_EQ(dialog.GetNameEdit()->text(), QStringLiteral("jaws a"));
    dialog.GetNameEdit()->clear();
    dialog.GetRenameButton()->click();
    EXPECT_EQ(RecordsOf(*study->GetGeometry(0)).GetName(), L"");
    EXPECT_EQ(dialog.GetModelList()->item(0)->text(), QStringLiteral("Model A - "));

    Zelk::Geometry::Geometry* b = study->GetGeometry(1);
    Zelk::Geometry::Geometry* c = study->GetGeometry(2);
    dialog.GetModelList()->setCurrentRow(1);
    dialog.GetDownButton()->click();
    EXPECT_EQ(study->GetGeometry(1), c);
    EXPECT_EQ(study->GetGeometry(2), b);
    EXPECT_EQ(dialog.GetModelList()->currentRow(), 2);
    // Row texts keep their old letters until the list is refilled.
    EXPECT_EQ(dialog.GetModelList()->item(2)->text(), QStringLiteral("Model B - jaws b"));
    dialog.GetUpButton()->click();
    EXPECT_EQ(study->GetGeometry(1), b);
    EXPECT_EQ(dialog.GetModelList()->currentRow(), 1);
}

TEST(CaseDialogsTest, RemovingAModelAsksFirst)
{
    auto study = ZelkTest::StudyWithModels(3);
    Zelk::Geometry::Geometry* c = study->GetGeometry(2);
    MenageModelWidget dialog(study.get(), nullptr);
    dialog.GetModelList()->setCurrentRow(1);
    dialog.GetRemoveButton()->click();
    YesNoDialog* question = dialog.GetRemovalQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->windowTitle(), QStringLiteral("Warning!"));
    EXPECT_EQ(question->GetQuestionLabel()->text(),
        QStringLiteral("This operation will delete all notes and photos. Do you want to continue?"));

    // No removes nothing and keeps the question.
    question->GetNoButton()->click();
    EXPECT_EQ(study->GetGeometryCount(), 3u);
    EXPECT_EQ(dialog.GetRemovalQuestion(), question);

    dialog.GetRemoveButton()->click();
    question->GetYesButton()->click();
    EXPECT_EQ(study->GetGeometryCount(), 2u);
    EXPECT_EQ(study->GetGeometry(1), c);
    EXPECT_EQ(dialog.GetRemovalQuestion(), nullptr);
    EXPECT_EQ(ZelkTest::ListTexts(dialog.GetModelList()), (QStringList { QStringLiteral("Model A - jaws a"), QStringLiteral("Model B - jaws c") }));
    EXPECT_EQ(dialog.GetModelList()->currentRow(), -1);
    EXPECT_FALSE(dialog.GetRemoveButton()->isEnabled());
    EXPECT_FALSE(dialog.GetRenameButton()->isEnabled());
}

TEST(CaseDialogsTest, RemovingDownToOneMakesTheOriginalAgain)
{
    auto study = ZelkTest::StudyWithModels(2);
    MenageModelWidget dialog(study.get(), nullptr);
    dialog.GetModelList()->setCurrentRow(1);
    dialog.GetRemoveButton()->click();
    dialog.GetRemovalQuestion()->GetYesButton()->click();
    ASSERT_GE(study->GetGeometryCount(), 1u);
    Zelk::Geometry::Geometry* original = study->GetGeometry(0);
    EXPECT_EQ(RecordsOf(*original).GetName(), L"ORIGINAL");
    EXPECT_TRUE(Zelk::Studies::Study::IsUnchangedSinceReference(*original));
    // A fresh set-up follows the original.
    ASSERT_EQ(study->GetGeometryCount(), 2u);
    EXPECT_TRUE(RecordsOf(*study->GetGeometry(1)).IsSetupCopy());
}

TEST(CaseDialogsTest, ManageModelsWithOneModelMovesNothing)
{
    auto study = ZelkTest::StudyWithModels(1);
    MenageModelWidget dialog(study.get(), nullptr);
    dialog.GetModelList()->setCurrentRow(0);
    EXPECT_TRUE(dialog.GetRenameButton()->isEnabled());
    EXPECT_FALSE(dialog.GetRemoveButton()->isEnabled());
    EXPECT_FALSE(dialog.GetUpButton()->isEnabled());
    EXPECT_FALSE(dialog.GetDownButton()->isEnabled());
}

TEST(CaseDialogsTest, ModelInformation)
{
    auto study = ZelkTest::StudyWithModels(2);
    Zelk::Geometry::Geometry& first = *study->GetGeometry(0);
    Zelk::Geometry::Geometry& second = *study->GetGeometry(1);
    Zelk::Studies::Study::SetReferenceDigest(first);
    RecordsOf(first).SetModificationCounter(7);
    // The second keeps a digest that no longer fits it.
    RecordsOf(second).SetModelDigest({ 1, 2, 3 });

    ModelInfoDialog empty(nullptr);
    empty.SetStudy(nullptr);
    EXPECT_EQ(empty.GetStatusLabel()->text(), QStringLiteral("Checksum not found"));
    EXPECT_EQ(empty.GetCounterLabel()->text(), QStringLiteral("0"));
    EXPECT_EQ(empty.GetHistoryList()->count(), 0);

    ModelInfoDialog dialog(nullptr);
    dialog.SetStudy(study.get());
    EXPECT_EQ(dialog.GetModelBox()->count(), 2);
    EXPECT_EQ(dialog.GetModelBox()->itemText(1), QStringLiteral("jaws b"));
    EXPECT_EQ(dialog.GetStatusLabel()->text(), QStringLiteral("Model is original"));
    EXPECT_TRUE(dialog.GetStatusLabel()->styleSheet().isEmpty());
    EXPECT_EQ(dialog.GetCounterLabel()->text(), QStringLiteral("7"));
    QString expected;
    for (const std::uint8_t byte : RecordsOf(first).GetModelDigest())
        expected += QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    EXPECT_EQ(dialog.GetDigestLabel()->text(), expected);
    EXPECT_EQ(dialog.GetHistoryList()->count(), static_cast<int>(study->GetVersionHistory().size()));

    dialog.GetModelBox()->setCurrentIndex(1);
    EXPECT_EQ(dialog.GetStatusLabel()->text(), QStringLiteral("Model was modified"));
    EXPECT_EQ(dialog.GetStatusLabel()->styleSheet(), QStringLiteral("color:red"));
    EXPECT_EQ(dialog.GetCounterLabel()->text(), QStringLiteral("0"));
}

TEST(CaseDialogsTest, TakePictureSizes)
{
    TakePictureDialog dialog(nullptr);
    dialog.SetSize(1200, 900, true);
    EXPECT_TRUE(dialog.IsInsideModelFile());
    EXPECT_DOUBLE_EQ(dialog.GetInchWidthBox()->value(), 4.0);
    EXPECT_DOUBLE_EQ(dialog.GetInchHeightBox()->value(), 3.0);
    EXPECT_EQ(dialog.GetPixelWidth(), 1200);
    EXPECT_EQ(dialog.GetPixelHeight(), 900);
    EXPECT_EQ(dialog.GetQuality(), 90);

    // The unit shown is the one that can be edited.
    dialog.SetSize(1000, 500, true);
    EXPECT_FALSE(dialog.GetPixelWidthBox()->isEnabled());
    dialog.GetPixelsButton()->setChecked(true);
    EXPECT_TRUE(dialog.GetPixelWidthBox()->isEnabled());
    EXPECT_FALSE(dialog.GetInchWidthBox()->isEnabled());
    // Under pixels the proportion holds and the inches follow.
    dialog.GetPixelWidthBox()->setValue(600);
    EXPECT_EQ(dialog.GetPixelHeight(), 300);
    EXPECT_DOUBLE_EQ(dialog.GetInchWidthBox()->value(), 2.0);
    dialog.GetInchesButton()->setChecked(true);
    // Under inches a new DPI keeps the printed size and changes the pixels.
    dialog.GetDpiBox()->setValue(150);
    EXPECT_EQ(dialog.GetPixelWidth(), 300);
    EXPECT_EQ(dialog.GetPixelHeight(), 150);

    dialog.SetSize(20, 20000, false);
    EXPECT_EQ(dialog.GetPixelWidth(), 50);
    EXPECT_EQ(dialog.GetPixelHeight(), 9999);
    EXPECT_FALSE(dialog.GetInsideModelButton()->isEnabled());
    EXPECT_FALSE(dialog.IsInsideModelFile());
    EXPECT_TRUE(dialog.GetGlobalFolderButton()->isChecked());
}

TEST(CaseDialogsTest, TakePictureNeedsAName)
{
    TakePictureDialog dialog(nullptr);
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled());
    QTest::keyClicks(dialog.GetNameEdit(), QStringLiteral("front"));
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
    EXPECT_EQ(dialog.GetName(), QStringLiteral("front"));
    dialog.GetNameEdit()->selectAll();
    QTest::keyClick(dialog.GetNameEdit(), Qt::Key_Delete);
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled());
}

TEST(CaseDialogsTest, PictureRowsShowThumbnails)
{
    auto study = ZelkTest::StudyWithModels(1);
    Zelk::Geometry::Geometry& scene = *study->GetGeometry(0);
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "JPG"));
    const struct {
        const wchar_t* name;
        QByteArray bytes;
    } pictures[] = { { L"smile", jpeg }, { L"broken", QByteArray("not a picture") } };
    for (const auto& entry : pictures) {
        auto* picture = new Zelk::Images::InternalImage(-1);
        ASSERT_TRUE(picture->Allocate(0, entry.name, std::wstring()));
        picture->GetData().assign(entry.bytes.constData(), std::size_t(entry.bytes.size()));
        RecordsOf(scene).AddInternalImage(picture, nullptr, false);
    }
    Zelk::History::HistoryManager::Instance().Clear();

    PicturesItemDelegate delegate(nullptr);
    EXPECT_TRUE(delegate.GetThumbnail(0).isNull());
    delegate.SetGeometry(&scene);
    const QPixmap thumbnail = delegate.GetThumbnail(0);
    EXPECT_EQ(thumbnail.height(), PicturesItemDelegate::kThumbnailHeight);
    EXPECT_EQ(thumbnail.width(), 200);
    EXPECT_TRUE(delegate.GetThumbnail(1).isNull());
    EXPECT_TRUE(delegate.GetThumbnail(2).isNull());

    QStringListModel rows(QStringList { QStringLiteral("smile [no date]"), QStringLiteral("broken [no date]") });
    QStyleOptionViewItem option;
    option.font = QApplication::font();
    // Every row has room for a line and a half of text above the thumbnail, with or without one.
    const int line = QFontMetrics(option.font).height();
    for (int row : { 0, 1 })
        EXPECT_EQ(delegate.sizeHint(option, rows.index(row)).height(), line + line / 2 + 150) << row;

    // The caption comes from the picture, not from the model's text.
    std::vector<Zelk::Images::InternalImage*> all = study->GetInternalImageList();
    all[0]->SetCalibrated(true);
    all[0]->SetDate(7, 3, 2015, true);
    SceneTest::EditParameters(scene, [&](auto& p) { p.xrayIndex = 0; });
    EXPECT_EQ(PicturesItemDelegate::GetCaption(&scene, 0), QStringLiteral("smile (CA) (*) [2015-03-07]"));
    EXPECT_EQ(PicturesItemDelegate::GetCaption(&scene, 1), QStringLiteral("broken [no date]"));
    EXPECT_EQ(PicturesItemDelegate::GetCaption(&scene, 2), QString());
    EXPECT_EQ(PicturesItemDelegate::GetCaption(nullptr, 0), QString());
    SceneTest::EditParameters(scene, [&](auto& p) { p.xrayIndex = -1; });
    all[0]->SetCalibrated(false);
    all[0]->SetDate(0, 0, 0, false);
    // Painting a row draws the thumbnail's colour at the bottom.
    QImage canvas(300, delegate.sizeHint(option, rows.index(0)).height(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        option.rect = canvas.rect();
        option.palette = QApplication::palette();
        delegate.paint(&painter, option, rows.index(0));
    }
    const QColor bottom = canvas.pixelColor(150, canvas.height() - 10);
    EXPECT_LT(bottom.red(), 40);
    EXPECT_GT(bottom.green(), 80);
}
