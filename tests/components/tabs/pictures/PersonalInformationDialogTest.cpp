/*
 * Opens the patient dialog on a Study, edits it as a user would and checks both the widgets and
 * the record behind them. Data goes from the record into the fields at construction and back on
 * Save. Child widgets are found by object name, so renaming one in the dialog breaks these tests.
 * Fake user dialogs supply answers and file names and record the messages, and a hook on them
 * works on a nested dialog before it closes. The photo tests share a fixture that also clears the
 * global undo history and restores the image folder setting.
 */
#include <QLabel>
#include "zelk/components/tabs/pictures/PersonalInformationDialog.h"

#include "zelk/studies/PersonalInformation.h"
#include "zelk/studies/Study.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabs/pictures/PictureInfoDialog.h"
#include "zelk/components/pictures/PictureListView.h"
#include "zelk/components/pictures/SinglePictureDelegate.h"
#include "zelk/components/pictures/ViewPictureWidget.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/images/InternalImage.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/ImageMagick.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QRadioButton>
#include <QDateEdit>
#include <QGridLayout>
#include <QTranslator>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using Zelk::Components::PersonalInformationDialog;
using Zelk::Studies::PersonalInformation;
using Zelk::Studies::Study;

namespace {

// Looks through all descendants for a child with both this type and this object name. A missing
// child is reported as a failure, but the null is still returned, so a test that must stop there
// asserts the pointer itself.
template <typename T>
T* Field(QDialog& dialog, const char* name)
{
    T* field = dialog.findChild<T*>(QLatin1String(name));
    EXPECT_NE(field, nullptr) << name;
    return field;
}

QPushButton* Save(QDialog& dialog) { return Field<QPushButton>(dialog, "savePushButton"); }
QPushButton* Quit(QDialog& dialog) { return Field<QPushButton>(dialog, "quitPushButton"); }

// A record with a distinct value in each text member, so a field wired to the wrong member shows
// up. The identifier differs from the pesel on purpose: Save is expected to change it.
PersonalInformation FullRecord()
{
    PersonalInformation r;
    r.identifier = L"11111111111";
    r.firstName = L"Anna";
    r.surname = L"Nowak";
    r.pesel = L"90123112345";
    r.birthDate = QDate(1990, 12, 31);
    r.birthPlace = L"Kraków";
    r.street = L"Długa";
    r.house = L"7a";
    r.city = L"Łódź";
    r.postCode = L"90-001";
    r.phone = L"+48 600 100 200";
    r.email = L"anna@example.com";
    r.note = L"line one\nline two";
    r.treatmentStart = QDate(2023, 3, 1);
    r.treatmentEnd = QDate(2025, 3, 1);
    r.treatmentCompleted = true;
    return r;
}

TEST(PersonalInformationDialogTest, FieldsComeFromTheRecordAndSaveWritesThemBack)
{
    FakeUserDialogs dialogs;
    Study study(true);
    *study.GetPersonalInformation() = FullRecord();
    PersonalInformationDialog dialog(&study, true, true, false, nullptr);

    // Ties each line edit to the member it shows through a pointer to member, so one table serves
    // the check of the loaded text, the typing, the check after Save and the check after reading
    // the file again.
    const struct {
        const char* field;
        std::wstring PersonalInformation::*member;
        const char* typed;
    } texts[] = {
        { "nameLineEdit", &PersonalInformation::firstName, "Ewa" },
        { "surnameLineEdit", &PersonalInformation::surname, "Brook" },
        { "peselLineEdit", &PersonalInformation::pesel, "85010154321" },
        { "birthPlaceLineEdit", &PersonalInformation::birthPlace, "Gdansk" },
        { "streetLineEdit", &PersonalInformation::street, "Krotka" },
        { "houseLineEdit", &PersonalInformation::house, "12" },
        { "cityLineEdit", &PersonalInformation::city, "Poznan" },
        { "postCodeLineEdit", &PersonalInformation::postCode, "60-100" },
        { "phoneLineEdit", &PersonalInformation::phone, "501" },
        { "emailLineEdit", &PersonalInformation::email, "ewa@example.org" },
    };
    const PersonalInformation before = FullRecord();
    for (const auto& t : texts) {
        SCOPED_TRACE(t.field);
        QLineEdit* edit = Field<QLineEdit>(dialog, t.field);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text().toStdWString(), before.*t.member);
        // Typing replaces the selection. Without this the new text would be added to the old one,
        // "Anna" and "Ewa" giving "AnnaEwa".
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(t.typed));
    }
    EXPECT_EQ(Field<QPlainTextEdit>(dialog, "noteTextEdit")->toPlainText(), QStringLiteral("line one\nline two"));
    EXPECT_EQ(Field<QDateEdit>(dialog, "birthDateEdit")->date(), QDate(1990, 12, 31));
    EXPECT_EQ(Field<QDateEdit>(dialog, "treatmentStartEdit")->date(), QDate(2023, 3, 1));
    EXPECT_EQ(Field<QDateEdit>(dialog, "treatmentEndEdit")->date(), QDate(2025, 3, 1));
    EXPECT_TRUE(Field<QCheckBox>(dialog, "treatmentCompletedCheckBox")->isChecked());

    Field<QPlainTextEdit>(dialog, "noteTextEdit")->setPlainText(QStringLiteral("new note"));
    Field<QDateEdit>(dialog, "birthDateEdit")->setDate(QDate(1985, 1, 1));
    Field<QDateEdit>(dialog, "treatmentEndEdit")->setDate(QDate(2026, 6, 30));
    // The click toggles the box, which was just seen checked, so Save has to write false.
    Field<QCheckBox>(dialog, "treatmentCompletedCheckBox")->click();
    // Nothing reaches the record before Save.
    EXPECT_EQ(study.GetPersonalInformation()->firstName, L"Anna");
    // A click on a disabled button does nothing, so a dialog that had missed the edits would fail
    // here and not in the many comparisons below.
    ASSERT_TRUE(Save(dialog)->isEnabled());
    Save(dialog)->click();

    const PersonalInformation& after = *study.GetPersonalInformation();
    for (const auto& t : texts)
        EXPECT_EQ(QString::fromStdWString(after.*t.member), QString::fromUtf8(t.typed)) << t.field;
    // The identifier has no field in the table above: Save gives it the newly typed pesel in place
    // of 11111111111.
    EXPECT_EQ(after.identifier, L"85010154321");
    EXPECT_EQ(after.note, L"new note");
    EXPECT_EQ(after.birthDate, QDate(1985, 1, 1));
    // This date was not edited and must come through Save unchanged.
    EXPECT_EQ(after.treatmentStart, QDate(2023, 3, 1));
    EXPECT_EQ(after.treatmentEnd, QDate(2026, 6, 30));
    EXPECT_FALSE(after.treatmentCompleted);

    // Saved through the study file and read again: the same record.
    std::string bytes;
    ASSERT_TRUE(study.SaveStudyToBuffer(bytes));
    // The record is read into a second study, so nothing left in memory by the first can make the
    // comparison pass.
    Study loaded(false);
    ASSERT_TRUE(loaded.LoadStudyFromBuffer(bytes.data(), bytes.size(), false));
    const PersonalInformation& read = *loaded.GetPersonalInformation();
    for (const auto& t : texts)
        EXPECT_EQ(read.*t.member, after.*t.member) << t.field;
    EXPECT_EQ(read.identifier, after.identifier);
    EXPECT_EQ(read.note, after.note);
    EXPECT_EQ(read.birthDate, after.birthDate);
    EXPECT_EQ(read.treatmentEnd, after.treatmentEnd);
    EXPECT_EQ(read.treatmentCompleted, after.treatmentCompleted);
}

// In every language the program ships, each field of the record is labelled with a word of its own:
// the Polish, French and German files gave the first name the surname's label.
TEST(PersonalInformationDialogTest, EveryFieldHasALabelOfItsOwnInEveryLanguage)
{
    FakeUserDialogs dialogs;
    Study study(true);
    const QDir languages(ZelkTest::ProgramDir() + QStringLiteral("/language"));
    const QStringList files = languages.entryList({ QStringLiteral("surgery_*.qm") }, QDir::Files);
    // Guards against a wrong or empty folder, with which the loop would run zero times and the
    // test would pass without checking a language.
    ASSERT_GE(files.size(), 14);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        QTranslator language;
        ASSERT_TRUE(language.load(languages.filePath(file)));
        // The translator is needed while the dialog builds its texts. It is taken out straight
        // after, so that the next round and the other tests do not get this language. The labels
        // are read before any event is processed and still hold the words they were built with.
        QCoreApplication::installTranslator(&language);
        PersonalInformationDialog dialog(&study, true, true, false, nullptr);
        QCoreApplication::removeTranslator(&language);
        QStringList labels;
        for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
            // findChildren goes down to all levels and also returns the line edits that Qt places
            // inside the date edits. Those have no grid around them, so they get -1 and are
            // skipped.
            auto* grid = field->parentWidget() ? qobject_cast<QGridLayout*>(field->parentWidget()->layout()) : nullptr;
            const int at = grid ? grid->indexOf(field) : -1;
            if (at < 0)
                continue;
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(at, &row, &column, &rows, &columns);
            // The label is expected in column 0 of the field's row. Two line edits in one row
            // would add the same label twice and fail the test, so each needs a row of its own.
            QLayoutItem* item = grid->itemAtPosition(row, 0);
            if (auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr)
                labels << label->text();
        }
        // Without this lower bound a changed layout, in which no label is found, would pass as
        // having no duplicates.
        ASSERT_GE(labels.size(), 5) << labels.join(QLatin1String(" | ")).toStdString();
        QStringList distinct = labels;
        // A repeated word shrinks the copy: ten labels of which two are equal leave nine, and the
        // sizes differ.
        distinct.removeDuplicates();
        EXPECT_EQ(distinct.size(), labels.size()) << labels.join(QLatin1String(" | ")).toStdString();
    }
}

TEST(PersonalInformationDialogTest, TitleGivesTheAgeInCompletedYears)
{
    // Title takes today as an argument, so the ages do not depend on the clock. On 30 December
    // 2024 the 34th birthday is a day away and the age is still 33; on the 31st it is 34. Without
    // a birth date the names are left out too.
    const QDate born(1990, 12, 31);
    const struct {
        QDate birth;
        QDate today;
        const char* title;
    } rows[] = {
        { born, QDate(2024, 1, 1), "Patient: Anna Nowak, 33 lat" },
        { born, QDate(2024, 12, 30), "Patient: Anna Nowak, 33 lat" },
        { born, QDate(2024, 12, 31), "Patient: Anna Nowak, 34 lat" },
        { QDate(), QDate(2024, 1, 1), "Nowy pacjent" },
    };
    for (const auto& row : rows)
        EXPECT_EQ(PersonalInformationDialog::Title(QStringLiteral("Anna"), QStringLiteral("Nowak"), row.birth, row.today),
                  QString::fromLatin1(row.title));

    FakeUserDialogs dialogs;
    // A dialog without a study must still be constructible; it keeps its general title, since
    // there is no record to name.
    PersonalInformationDialog none(nullptr, true, true, false, nullptr);
    EXPECT_EQ(none.windowTitle(), QStringLiteral("Personal information"));
}

TEST(PersonalInformationDialogTest, UnknownBirthDateStaysUnknown)
{
    FakeUserDialogs dialogs;
    Study study(true);
    PersonalInformation& record = *study.GetPersonalInformation();
    record.firstName = L"Jan";
    record.surname = L"Kos";
    ASSERT_TRUE(record.birthDate.isNull());
    PersonalInformationDialog dialog(&study, true, true, false, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Nowy pacjent"));
    QDateEdit* birth = Field<QDateEdit>(dialog, "birthDateEdit");
    // A QDateEdit cannot hold a null date, so the unknown date is shown as a special text. Save
    // has to turn that state back into a null date and not write the date the widget holds
    // underneath.
    EXPECT_EQ(birth->text(), QStringLiteral("not set"));

    QLineEdit* phone = Field<QLineEdit>(dialog, "phoneLineEdit");
    // Some edit is needed before Save can be clicked; the phone is used because it leaves the
    // birth date alone.
    QTest::keyClicks(phone, QStringLiteral("5"));
    Save(dialog)->click();
    EXPECT_TRUE(record.birthDate.isNull());
    EXPECT_EQ(record.phone, L"5");
    // A second dialog on the saved record shows that the date is still unknown to a reader of the
    // record.
    PersonalInformationDialog again(&study, true, true, false, nullptr);
    EXPECT_EQ(again.windowTitle(), QStringLiteral("Nowy pacjent"));
}

TEST(PersonalInformationDialogTest, SaveAndQuitRules)
{
    // What the user does after typing one letter into the first name. TypeDeleteQuit also removes
    // the letter again, so the text equals the record but the dialog still counts as edited.
    enum Action { TypeAndSave, TypeDeleteQuit, Escape, CloseButton, SaveThenQuit };
    const struct {
        const char* name;
        bool requireNames;
        bool newPatient;
        const char* surname;
        const char* phone;
        Action action;
        // The reply the fake dialogs give to a yes or no question. It has no effect in rows where
        // no question is expected.
        bool answer;
        // What the user finds afterwards.
        bool written;
        // Whether the dialog is still visible. A plain Save leaves it open, while the confirmed
        // save of a new patient closes it.
        bool open;
        // The one message expected, as "title / text"; null means that no question and no
        // information may appear.
        const char* message;
    } rows[] = {
        { "names required", true, false, "", "1", TypeAndSave, true, false, true,
          "Personal information / Please fill at least name and surname fields!" },
        { "names not required", false, false, "", "1", TypeAndSave, true, true, true, nullptr },
        { "new patient without phone, Yes", true, true, "Kos", "", TypeAndSave, true, true, false,
          "Warning! / Do you really want to add this patient without telephone number?" },
        { "new patient without phone, No", true, true, "Kos", "", TypeAndSave, false, false, true,
          "Warning! / Do you really want to add this patient without telephone number?" },
        { "saved, stays open", true, false, "Kos", "1", TypeAndSave, true, true, true, nullptr },
        { "typed and deleted, Quit asks, No", true, false, "Kos", "1", TypeDeleteQuit, false, false, true,
          "Confirm quiting / Are you sure you want to quit without saving?" },
        { "typed and deleted, Quit asks, Yes", true, false, "Kos", "1", TypeDeleteQuit, true, false, false,
          "Confirm quiting / Are you sure you want to quit without saving?" },
        { "Escape asks", true, false, "Kos", "1", Escape, true, false, false,
          "Confirm quiting / Are you sure you want to quit without saving?" },
        { "close button asks, No", true, false, "Kos", "1", CloseButton, false, false, true,
          "Confirm quiting / Are you sure you want to quit without saving?" },
        { "Save then Quit asks nothing", true, false, "Kos", "1", SaveThenQuit, true, true, false, nullptr },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Fresh fakes, study and dialog for each row, so neither the recorded messages nor the
        // edited state carries over.
        FakeUserDialogs dialogs;
        dialogs.nextYes = row.answer;
        Study study(true);
        PersonalInformation& record = *study.GetPersonalInformation();
        // The record is filled before the dialog is made, because the fields are loaded in its
        // constructor.
        record.surname = QString::fromLatin1(row.surname).toStdWString();
        record.phone = QString::fromLatin1(row.phone).toStdWString();
        PersonalInformationDialog dialog(&study, row.requireNames, true, row.newPatient, nullptr);
        // The dialog has to be on screen: the visibility checks below tell an open dialog from a
        // closed one.
        ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
        // An untouched dialog has nothing to save, and its quit button says so by the short text.
        EXPECT_FALSE(Save(dialog)->isEnabled());
        EXPECT_EQ(Quit(dialog)->text(), QStringLiteral("Quit"));

        QLineEdit* name = Field<QLineEdit>(dialog, "nameLineEdit");
        QTest::keyClicks(name, QStringLiteral("J"));
        // Return in a field presses no button.
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        // The typed letter is in the field but not yet in the record.
        EXPECT_TRUE(record.firstName.empty());
        if (row.action == TypeDeleteQuit)
            QTest::keyClick(name, Qt::Key_Backspace);
        // Holds for TypeDeleteQuit as well: once edited, the dialog stays edited until Save, even
        // when the text is back to what it was.
        EXPECT_TRUE(Save(dialog)->isEnabled());
        EXPECT_EQ(Quit(dialog)->text(), QStringLiteral("Quit without saving"));

        switch (row.action) {
        case TypeAndSave:
            Save(dialog)->click();
            break;
        case TypeDeleteQuit:
            Quit(dialog)->click();
            break;
        case Escape:
            QTest::keyClick(name, Qt::Key_Escape);
            break;
        case CloseButton:
            dialog.close();
            break;
        case SaveThenQuit:
            Save(dialog)->click();
            // Save clears the edited state, which is why the Quit that follows asks nothing.
            EXPECT_FALSE(Save(dialog)->isEnabled());
            EXPECT_EQ(Quit(dialog)->text(), QStringLiteral("Quit"));
            Quit(dialog)->click();
            break;
        }
        // The typed "J" reaches the record just when a save went through, so a refused save and a
        // quit both leave the first name empty.
        EXPECT_EQ(record.firstName == L"J", row.written);
        EXPECT_EQ(dialog.isVisible(), row.open);
        // Questions and information messages are joined into one list and compared whole, so a
        // second message or a message of the wrong text fails as well.
        if (row.message)
            EXPECT_EQ(dialogs.questions + dialogs.informations, QStringList(QString::fromUtf8(row.message)));
        else
            EXPECT_TRUE((dialogs.questions + dialogs.informations).isEmpty());
        // After a save that leaves the dialog open, the buttons are back in the state they had at
        // the start.
        if (row.open && row.written) {
            EXPECT_FALSE(Save(dialog)->isEnabled());
            EXPECT_EQ(Quit(dialog)->text(), QStringLiteral("Quit"));
        }
    }
}

TEST(PersonalInformationDialogTest, PhotoKeepsItsAspectInTheLabel)
{
    FakeUserDialogs dialogs;
    Study study(true);
    // The photo is 4 : 1, far from the shape of a usual photo label, so stretching it to fill the
    // label would change the ratio clearly.
    QImage photo(400, 100, QImage::Format_RGB32);
    photo.fill(Qt::red);
    study.GetPersonalInformation()->photo = photo;
    PersonalInformationDialog dialog(&study, true, true, false, nullptr);
    dialog.resize(900, 650);
    ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
    // The second size checks that the pixmap follows a resize of the open dialog and keeps its
    // shape there too.
    for (const QSize size : { QSize(900, 650), QSize(1200, 800) }) {
        dialog.resize(size);
        QApplication::processEvents();
        const QPixmap shown = Field<QLabel>(dialog, "photoLabel")->pixmap(Qt::ReturnByValue);
        ASSERT_FALSE(shown.isNull());
        // Whole pixels shift the ratio a little: 150 x 38 gives 3.95, which is within the
        // tolerance.
        EXPECT_NEAR(double(shown.width()) / shown.height(), 4.0, 0.1);
    }
}

// Two models with pictures of their own colours: the chooser offers all three.
class PersonalPhotoTest : public ::testing::Test {
protected:
    // The history is shared by the whole process, so steps left by another test would spoil the
    // undo counts here. The added scene becomes model 1, next to the model the study starts with.
    // The image folder is remembered because picking a file from disc changes the setting.
    void SetUp() override
    {
        Zelk::History::HistoryManager::Instance().Clear();
        m_study.AddGeometry(Zelk::Geometry::MakeSharedScene(&m_study));
        m_imagePath = Settings().GetImagePath();
    }
    // TearDown runs before the members are destroyed, so the history is emptied while m_study
    // still exists.
    void TearDown() override
    {
        Zelk::History::HistoryManager::Instance().Clear();
        Settings().SetImagePath(m_imagePath);
    }
    static Zelk::ApplicationSettings::ApplicationSettings& Settings()
    {
        return Zelk::ApplicationSettings::ApplicationSettings::Instance();
    }
    // Adds a picture of a single colour to the given model; colour and size later tell which
    // picture was picked. The assertion ends just this helper and not the calling test.
    void AddPicture(unsigned model, const QColor& colour, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        auto* picture = new Zelk::Images::InternalImage(-1);
        ASSERT_TRUE(picture->LoadFromImage(image, L"picture", std::wstring(), false, false));
        RecordsOf(*m_study.GetGeometry(model)).AddInternalImage(picture, nullptr, false);
    }
    // Asks the study and not one model, so a picture added to the wrong model is counted as well;
    // the tests look at the model's own list where the place matters.
    std::size_t PictureCount() const { return m_study.GetInternalImageList().size(); }

    // Declared first and so destroyed last: the fakes are in place for the whole life of the
    // study.
    FakeUserDialogs m_dialogs;
    Zelk::Studies::Study m_study { true };
    std::wstring m_imagePath;
};

TEST_F(PersonalPhotoTest, PhotoFromTheStudysPicturesIsChosenInAList)
{
    AddPicture(0, Qt::red, QSize(40, 30));
    AddPicture(0, Qt::green, QSize(40, 30));
    AddPicture(1, Qt::blue, QSize(90, 30));
    // The chooser lists the pictures model by model: red is item 0, green 1 and blue 2. Blue is
    // the one picked because it proves that the second model is offered and because its 90 x 30
    // shape is unlike the others.
    const struct {
        const char* name;
        int clicked; // -1: Apply without a selection
        bool apply;
        QColor shown; // invalid: no photo
    } rows[] = {
        { "a picture of the second model", 2, true, Qt::blue },
        { "Apply without a selection", -1, true, QColor() },
        { "Cancel", 0, false, QColor() },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // As the pictures tab opens it: no names required.
        PersonalInformationDialog dialog(&m_study, false, false, false, nullptr);
        dialog.resize(900, 650);
        ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
        // Stays -1 if the chooser never opens, so the check for three pictures fails then.
        int offered = -1;
        QString title;
        m_dialogs.acceptDialogs = row.apply;
        // Runs while the chooser is open, before the fake closes it. It refers to locals of this
        // round, so it is set anew in each round before the button is clicked.
        m_dialogs.beforeAccept = [&](QDialog* chooser) {
            title = chooser->windowTitle();
            auto* list = chooser->findChild<Zelk::Components::PictureListView*>();
            ASSERT_NE(list, nullptr);
            offered = list->GetItemCount();
            if (row.clicked >= 0)
                QTest::mouseClick(list->GetItem(row.clicked), Qt::LeftButton);
        };
        Field<QPushButton>(dialog, "pickPhotoFromPicturesPushButton")->click();
        EXPECT_EQ(title, QStringLiteral("Pick picture"));
        EXPECT_EQ(offered, 3);
        EXPECT_TRUE(Save(dialog)->isEnabled()) << "a pick counts as an edit, also a cancelled one";
        const QPixmap shown = Field<QLabel>(dialog, "photoLabel")->pixmap(Qt::ReturnByValue);
        // Apply without a selection and Cancel must end the same way: no pixmap in the label and
        // no photo held.
        if (!row.shown.isValid()) {
            EXPECT_TRUE(shown.isNull());
            EXPECT_TRUE(dialog.GetHeldPhoto().isNull());
            continue;
        }
        ASSERT_FALSE(shown.isNull());
        EXPECT_NEAR(double(shown.width()) / shown.height(), 3.0, 0.1);
        // The dialog holds the picked photo apart from the record until Save. The channel
        // differences are summed and may reach 11, which lets small colour changes pass but not
        // another picture: pure red against pure blue gives 510.
        const QColor held = dialog.GetHeldPhoto().pixelColor(5, 5);
        EXPECT_LT(std::abs(held.red() - row.shown.red()) + std::abs(held.green() - row.shown.green())
                + std::abs(held.blue() - row.shown.blue()), 12);
        EXPECT_TRUE(m_study.GetPersonalInformation()->photo.isNull()) << "the record changes only on Save";
        Save(dialog)->click();
        // The record gets the photo at its full 90 x 30 size, not the pixmap scaled for the label.
        EXPECT_EQ(m_study.GetPersonalInformation()->photo.size(), QSize(90, 30));
        // The next rows expect to start without a photo; a kept one would be shown again by their
        // dialogs.
        m_study.GetPersonalInformation()->photo = QImage();
    }
}

TEST_F(PersonalPhotoTest, PhotoFromDiscBecomesAPictureOfTheFirstModel)
{
    ZelkTest::TempDir folder;
    const QString tiff = folder.FilePath(QStringLiteral("faerie.tif"));
    // The TIFF is converted from the BMP of the row above it, and the file name then gives the
    // expected picture name "faerie".
    ASSERT_EQ(ZelkTest::MakePictureFile({ QStringLiteral("/usr/share/assimp/models/MD2/faerie2.bmp") }, tiff), QString());
    const struct {
        const char* name;
        QString path;
        QString pictureName;
    } rows[] = {
        { "JPEG", QStringLiteral("/usr/share/assimp/models/LWO/LWO2/MappingModes/earthSpherical.jpg"), "earthSpherical" },
        { "PNG", QStringLiteral("/usr/share/assimp/models/LWO/LWO2/uvtest.png"), "uvtest" },
        { "BMP", QStringLiteral("/usr/share/assimp/models/MD2/faerie2.bmp"), "faerie2" },
        { "TIFF", tiff, "faerie" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Checks first that Qt can read the sample, so a missing file or image plugin is not
        // mistaken for a failure of the dialog.
        const QImage expected(row.path);
        ASSERT_FALSE(expected.isNull()) << qPrintable(row.path);
        PersonalInformationDialog dialog(&m_study, true, true, false, nullptr);
        m_dialogs.nextFile = row.path;
        m_dialogs.acceptDialogs = true;
        QString offeredName;
        m_dialogs.beforeAccept = [&](QDialog* info) {
            // The name offered in the information dialog is the file's name without folder and
            // extension, read before the dialog is accepted.
            offeredName = static_cast<Zelk::Components::PictureInfoDialog*>(info)->GetFullName();
        };
        const std::size_t before = PictureCount();
        Field<QPushButton>(dialog, "pickPhotoFromDiscPushButton")->click();
        EXPECT_EQ(offeredName, row.pictureName);
        // The picture joins the study at once, although this dialog is never saved; just the photo
        // waits for Save.
        ASSERT_EQ(PictureCount(), before + 1);
        const auto& firstModel = RecordsOf(*m_study.GetGeometry(0)).GetInternalImages();
        ASSERT_FALSE(firstModel.empty());
        EXPECT_EQ(QString::fromStdWString(firstModel.back()->GetName()), row.pictureName);
        // The number is the picture's position in its model, so the last of four has number 3.
        EXPECT_EQ(firstModel.back()->GetNumber(), static_cast<int>(firstModel.size()) - 1);
        EXPECT_EQ(dialog.GetHeldPhoto().size(), firstModel.back()->GetImage()->size());
        EXPECT_EQ(ParametersOf(*m_study.GetGeometry(0)).GetParameters().xrayIndex, -1) << "not a cephalogram";
        // The folder of the chosen file becomes the remembered image folder. cleanPath evens out a
        // trailing slash before the comparison.
        EXPECT_EQ(QDir::cleanPath(QString::fromStdWString(Settings().GetImagePath())), QFileInfo(row.path).absolutePath());
        EXPECT_TRUE(m_study.GetPersonalInformation()->photo.isNull()) << "the record changes only on Save";
    }
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());
    // Each pick is one undo step.
    Zelk::History::HistoryManager::Instance().Undo();
    // Four files were picked, so one undo leaves three pictures.
    EXPECT_EQ(PictureCount(), 3u);
}

TEST_F(PersonalPhotoTest, ACephalogramFromDiscIsAlsoTheXRayAndOneUndoTakesBoth)
{
    // With a picture already in place the cephalogram gets index 1, which shows that xrayIndex
    // points at the new picture and not simply at the first.
    AddPicture(0, Qt::red, QSize(40, 30));
    ZelkTest::TempDir folder;
    QImage ceph(200, 100, QImage::Format_RGB32);
    ceph.fill(Qt::gray);
    const QString path = folder.FilePath(QStringLiteral("ceph.png"));
    ASSERT_TRUE(ceph.save(path));
    PersonalInformationDialog dialog(&m_study, true, true, false, nullptr);
    m_dialogs.nextFile = path;
    // Calibrates as the user does: opens the calibration view, picks two points 40 apart, presses
    // Calibrate and then Ok. The buttons are told apart by their text.
    m_dialogs.beforeAccept = [](QDialog* dialog) {
        auto* info = static_cast<Zelk::Components::PictureInfoDialog*>(dialog);
        info->show();
        QTest::mouseClick(info->GetCalibrateButton(), Qt::LeftButton);
        Zelk::Components::ViewPictureWidget* view = info->GetCalibrationView();
        ASSERT_NE(view, nullptr);
        view->PickPoint(QPointF(0, 0));
        view->PickPoint(QPointF(40, 0));
        for (QPushButton* button : view->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Calibrate"))
                QTest::mouseClick(button, Qt::LeftButton);
        // A second pass over the buttons keeps Ok after Calibrate, whatever order the children are
        // found in.
        for (QPushButton* button : view->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Ok"))
                QTest::mouseClick(button, Qt::LeftButton);
        // Nothing in the hook sets this directly: a finished calibration is what makes the picture
        // a cephalogram.
        ASSERT_TRUE(info->IsCephalometry());
    };
    Field<QPushButton>(dialog, "pickPhotoFromDiscPushButton")->click();
    ASSERT_EQ(RecordsOf(*m_study.GetGeometry(0)).GetInternalImages().size(), 2u);
    const Zelk::Images::InternalImage* added = RecordsOf(*m_study.GetGeometry(0)).GetInternalImages().back();
    EXPECT_TRUE(added->IsCephalogram());
    EXPECT_TRUE(added->IsCalibrated());
    EXPECT_EQ(ParametersOf(*m_study.GetGeometry(0)).GetParameters().xrayIndex, 1);

    Zelk::History::HistoryManager::Instance().Undo();
    // The picture added at the start stays, and the X-ray index is back at -1, so the one step
    // covered both changes.
    EXPECT_EQ(RecordsOf(*m_study.GetGeometry(0)).GetInternalImages().size(), 1u);
    EXPECT_EQ(ParametersOf(*m_study.GetGeometry(0)).GetParameters().xrayIndex, -1);
}

TEST_F(PersonalPhotoTest, AFileThatIsNotTakenAddsNothing)
{
    ZelkTest::TempDir folder;
    QFile earth(QStringLiteral("/usr/share/assimp/models/LWO/LWO2/MappingModes/earthSpherical.jpg"));
    ASSERT_TRUE(earth.open(QIODevice::ReadOnly));
    // The first 20000 bytes keep the start of the JPEG but not its end, so the file looks like a
    // picture and still cannot be loaded whole.
    const QString cut = folder.WriteFile(QStringLiteral("cut.jpg"), earth.readAll().left(20000));
    const QString good = earth.fileName();
    const char* loadError = "Add picture to the model / File load error. Format is not recognizable.";
    const struct {
        const char* name;
        QString file;
        // For the first two rows the result would be Accepted, so that it is the missing or
        // unreadable file that stops the picture and not the user's answer.
        int infoResult; // what the information dialog ends with
        const char* critical;
    } rows[] = {
        { "no file chosen", QString(), QDialog::Accepted, nullptr },
        { "a truncated JPEG", cut, QDialog::Accepted, loadError },
        { "Cancel in the information dialog", good, QDialog::Rejected, nullptr },
        { "Cancel all in the information dialog", good, Zelk::Components::PictureInfoDialog::kCancelAll, nullptr },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The fakes live as long as the fixture and collect messages, so the list is emptied to
        // judge this row alone.
        m_dialogs.criticals.clear();
        m_dialogs.nextFile = row.file;
        m_dialogs.acceptDialogs = row.infoResult == QDialog::Accepted;
        // Cancel and Cancel all both close without accepting; the exact code has to be set by hand
        // to tell them apart.
        m_dialogs.beforeAccept = [&](QDialog* info) { info->setResult(row.infoResult); };
        PersonalInformationDialog dialog(&m_study, true, true, false, nullptr);
        Field<QPushButton>(dialog, "pickPhotoFromDiscPushButton")->click();
        EXPECT_EQ(PictureCount(), 0u);
        EXPECT_TRUE(dialog.GetHeldPhoto().isNull());
        // A pick that adds nothing must not leave an empty undo step behind.
        EXPECT_EQ(Zelk::History::HistoryManager::Instance().GetUndoCount(), 0);
        EXPECT_EQ(m_dialogs.criticals, row.critical ? QStringList(row.critical) : QStringList());
        EXPECT_TRUE(Save(dialog)->isEnabled()) << "a cancelled pick counts as an edit";
    }
}

TEST_F(PersonalPhotoTest, AKeptPhotoIsWrittenBackWithItsOwnBytes)
{
    const QImage earth(QStringLiteral("/usr/share/assimp/models/LWO/LWO2/MappingModes/earthSpherical.jpg"));
    ASSERT_FALSE(earth.isNull());
    // Just the image is set here, without encoded bytes; those exist once the study has been saved
    // and read.
    m_study.GetPersonalInformation()->photo = earth;
    // Each cycle: the study saved and read again, the record edited through the dialog in between.
    const auto cycle = [](Zelk::Studies::Study& from, const char* name) {
        std::string bytes;
        EXPECT_TRUE(from.SaveStudyToBuffer(bytes));
        // The study is on the heap, so its address stays the same when the pointer is returned
        // while the dialog, destroyed after that, still refers to it.
        auto loaded = std::make_unique<Zelk::Studies::Study>(false);
        EXPECT_TRUE(loaded->LoadStudyFromBuffer(bytes.data(), bytes.size(), false));
        PersonalInformationDialog dialog(loaded.get(), true, true, false, nullptr);
        // Changing the names makes the dialog edited, so the click on Save really writes the
        // record, the untouched photo included.
        dialog.findChild<QLineEdit*>(QStringLiteral("nameLineEdit"))->setText(QStringLiteral("Anna"));
        dialog.findChild<QLineEdit*>(QStringLiteral("surnameLineEdit"))->setText(QString::fromLatin1(name));
        dialog.findChild<QPushButton*>(QStringLiteral("savePushButton"))->click();
        return loaded;
    };
    auto first = cycle(m_study, "one");
    // These bytes are the reference. JPEG loses detail, so encoding the decoded photo again in
    // each cycle could change them and wear the picture down a little every time.
    const std::string stored = first->GetPersonalInformation()->photoBytes;
    ASSERT_FALSE(stored.empty());
    auto second = cycle(*first, "two");
    auto third = cycle(*second, "three");
    EXPECT_EQ(second->GetPersonalInformation()->photoBytes, stored);
    EXPECT_EQ(third->GetPersonalInformation()->photoBytes, stored);
    // Shows that the last edit was saved, so the equal bytes do not come from a Save that did
    // nothing.
    EXPECT_EQ(third->GetPersonalInformation()->surname, L"three");

    // A photo taken from a JPEG picture of the study is stored with that picture's bytes.
    auto* picture = new Zelk::Images::InternalImage(-1);
    ASSERT_TRUE(picture->LoadFromFile(QStringLiteral("/usr/share/assimp/models/LWO/LWO2/MappingModes/earthSpherical.jpg"),
        L"earth", std::wstring()));
    RecordsOf(*third->GetGeometry(0)).AddInternalImage(picture, nullptr, false);
    PersonalInformationDialog dialog(third.get(), true, true, false, nullptr);
    m_dialogs.beforeAccept = [](QDialog* chooser) {
        // Item 0 is the earth picture, the first one this study gets.
        QTest::mouseClick(chooser->findChild<Zelk::Components::PictureListView*>()->GetItem(0), Qt::LeftButton);
    };
    Field<QPushButton>(dialog, "pickPhotoFromPicturesPushButton")->click();
    Save(dialog)->click();
    std::string bytes;
    ASSERT_TRUE(third->SaveStudyToBuffer(bytes));
    Zelk::Studies::Study loaded(false);
    ASSERT_TRUE(loaded.LoadStudyFromBuffer(bytes.data(), bytes.size(), false));
    // The stored photo is compared with the encoded data of the picture itself, so a copy that
    // merely looks the same but was encoded again fails.
    EXPECT_EQ(loaded.GetPersonalInformation()->photoBytes, picture->GetData());
}

TEST_F(PersonalPhotoTest, GuardiansOpenFromTheDialogOnItsRecord)
{
    // One guardian with a known first name is put into the record before the dialog opens; finding
    // it in the list shows that the list works on this record.
    m_study.GetPersonalInformation()->guardians = { Zelk::Studies::Guardian() };
    m_study.GetPersonalInformation()->guardians[0].firstName = L"Ola";
    PersonalInformationDialog dialog(&m_study, true, true, false, nullptr);
    QString firstRow;
    m_dialogs.beforeAccept = [&](QDialog* list) {
        auto* table = list->findChild<QTreeView*>(QStringLiteral("guardianTreeView"));
        ASSERT_NE(table, nullptr);
        // Read while the list is open; the first column of the first row is expected to hold the
        // first name.
        firstRow = table->model()->index(0, 0).data().toString();
    };
    QPushButton* guardians = Field<QPushButton>(dialog, "guardiansPushButton");
    ASSERT_TRUE(guardians->isEnabled());
    guardians->click();
    EXPECT_EQ(firstRow, QStringLiteral("Ola"));
}

} // namespace

// Run on Xvfb desktops of a given size (tests/components/CMakeLists.txt): on a low screen the Save and
// Quit buttons are kept to 25 pixels; otherwise they take their natural height.
TEST(PersonalInformationButtonHeight, OnTheDesktopOfThisRun)
{
    // The desktop size is fixed before the program starts, so the run tells through the
    // environment what to expect. Without the variable the test is skipped, since the height
    // depends on the screen.
    const char* expected = std::getenv("ZELK_EXPECTED_PERSONAL_BUTTON_HEIGHT");
    if (!expected)
        GTEST_SKIP() << "run by the desktop-size tests only";
    FakeUserDialogs dialogs;
    Study study(true);
    PersonalInformationDialog dialog(&study, true, true, false, nullptr);
    // Shown first, so that the layout has given the buttons their real height.
    ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
    for (const char* name : { "savePushButton", "quitPushButton" }) {
        auto* button = dialog.findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr);
        // Wrapped in QByteArray to compare the text; two plain char pointers would be compared by
        // address.
        if (QByteArray(expected) == "limited") {
            EXPECT_EQ(button->maximumHeight(), 25) << name;
            EXPECT_LE(button->height(), 25) << name;
        } else {
            // QWIDGETSIZE_MAX is Qt's default maximum, so this states that no limit was set. The
            // natural height itself depends on font and style and is not checked.
            EXPECT_EQ(button->maximumHeight(), QWIDGETSIZE_MAX) << name;
        }
    }
}
