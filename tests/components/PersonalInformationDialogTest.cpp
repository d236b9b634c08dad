/*
 * Drives the patient data dialog as a user would and checks what reaches the study's record. The
 * constructor fills the fields from the record, edits stay in the widgets, and Save copies them
 * back. From the first edit on, Save is enabled and leaving the dialog asks for confirmation,
 * until a save resets both. The tests find widgets by object name, so renaming one in the dialog
 * breaks them. FakeUserDialogs answers the questions and keeps their texts, so it is created
 * before the dialog in each test.
 */
#include "zelk/components/PersonalInformationDialog.h"

#include "zelk/studies/PersonalInformation.h"
#include "zelk/studies/Study.h"

#include "support/FakeUserDialogs.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

using Zelk::Components::PersonalInformationDialog;
using Zelk::Studies::PersonalInformation;
using Zelk::Studies::Study;

namespace {

// Looks a child up by type and object name. A missing widget is recorded as a failure and null is
// returned; a fatal assertion cannot be used here, because it needs a function that returns void.
template <typename T>
T* Field(QDialog& dialog, const char* name)
{
    T* field = dialog.findChild<T*>(QLatin1String(name));
    EXPECT_NE(field, nullptr) << name;
    return field;
}

QPushButton* Save(QDialog& dialog) { return Field<QPushButton>(dialog, "savePushButton"); }
QPushButton* Quit(QDialog& dialog) { return Field<QPushButton>(dialog, "quitPushButton"); }

// The texts differ from field to field, so two fields swapped in the dialog are noticed. Several
// hold Polish letters and the note holds a line break, which must reach the widgets unchanged.
PersonalInformation FullRecord()
{
    PersonalInformation r;
    // Deliberately different from pesel, so that the replacement made by Save can be seen.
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

    // Each row ties a widget name to a member of the record. The same rows serve four times: for
    // the initial text, the typing, the record after Save and the record read back from the
    // buffer.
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
    // A separate copy to compare with, independent of the record the dialog works on.
    const PersonalInformation before = FullRecord();
    for (const auto& t : texts) {
        SCOPED_TRACE(t.field);
        QLineEdit* edit = Field<QLineEdit>(dialog, t.field);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text().toStdWString(), before.*t.member);
        // Selecting first makes the typing replace the old text; otherwise "Anna" would become
        // "AnnaEwa".
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(t.typed));
    }
    EXPECT_EQ(Field<QPlainTextEdit>(dialog, "noteTextEdit")->toPlainText(), QStringLiteral("line one\nline two"));
    EXPECT_EQ(Field<QDateEdit>(dialog, "birthDateEdit")->date(), QDate(1990, 12, 31));
    EXPECT_EQ(Field<QDateEdit>(dialog, "treatmentStartEdit")->date(), QDate(2023, 3, 1));
    EXPECT_EQ(Field<QDateEdit>(dialog, "treatmentEndEdit")->date(), QDate(2025, 3, 1));
    EXPECT_TRUE(Field<QCheckBox>(dialog, "treatmentCompletedCheckBox")->isChecked());

    Field<QPlainTextEdit>(dialog, "noteTextEdit")->setPlainText(QStringLiteral("new note"));
    // Agrees with the typed pesel, whose first six digits, 850101, give 1 January 1985.
    Field<QDateEdit>(dialog, "birthDateEdit")->setDate(QDate(1985, 1, 1));
    Field<QDateEdit>(dialog, "treatmentEndEdit")->setDate(QDate(2026, 6, 30));
    // The box starts ticked, so one click clears it, and the record must change from true to
    // false.
    Field<QCheckBox>(dialog, "treatmentCompletedCheckBox")->click();
    // Nothing reaches the record before Save.
    EXPECT_EQ(study.GetPersonalInformation()->firstName, L"Anna");
    // Clicking a disabled button does nothing, so without this check a later failure would point
    // at the wrong place.
    ASSERT_TRUE(Save(dialog)->isEnabled());
    Save(dialog)->click();

    // A reference to the study's own record, so it shows what Save has written.
    const PersonalInformation& after = *study.GetPersonalInformation();
    for (const auto& t : texts)
        EXPECT_EQ(QString::fromStdWString(after.*t.member), QString::fromUtf8(t.typed)) << t.field;
    // Save sets the identifier from the pesel: 11111111111 before, the newly typed 85010154321
    // after.
    EXPECT_EQ(after.identifier, L"85010154321");
    EXPECT_EQ(after.note, L"new note");
    EXPECT_EQ(after.birthDate, QDate(1985, 1, 1));
    // This date was not edited, and saving must not disturb it.
    EXPECT_EQ(after.treatmentStart, QDate(2023, 3, 1));
    EXPECT_EQ(after.treatmentEnd, QDate(2026, 6, 30));
    EXPECT_FALSE(after.treatmentCompleted);

    // Saved through the study file and read again: the same record.
    std::string bytes;
    ASSERT_TRUE(study.SaveStudyToBuffer(bytes));
    // A second study receives the bytes, so the values compared below have passed through the
    // buffer and do not come from the first record.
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

// Title takes today's date as an argument, so the expected age does not change with the clock. For
// a birth on 31 December 1990 the difference in years is 34 throughout 2024, but one year is taken
// off until the birthday: 33 on 30 December, 34 on the 31st. A null birth date gives the new
// patient title even though names are passed.
TEST(PersonalInformationDialogTest, TitleGivesTheAgeInCompletedYears)
{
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
    // The dialog accepts a null study and then shows a neutral title without a patient.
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
    // A date edit always holds some date, so the unknown state is checked through the displayed
    // text and not through date().
    QDateEdit* birth = Field<QDateEdit>(dialog, "birthDateEdit");
    EXPECT_EQ(birth->text(), QStringLiteral("not set"));

    QLineEdit* phone = Field<QLineEdit>(dialog, "phoneLineEdit");
    // Any edit will do: Save is disabled until something changes. The birth date is left alone on
    // purpose.
    QTest::keyClicks(phone, QStringLiteral("5"));
    Save(dialog)->click();
    // Save must recognise the "not set" state and keep the null date, not store the date the
    // widget holds internally.
    EXPECT_TRUE(record.birthDate.isNull());
    EXPECT_EQ(record.phone, L"5");
    // Opened again from the saved record. Had a date slipped in, the title would now give the name
    // and an age.
    PersonalInformationDialog again(&study, true, true, false, nullptr);
    EXPECT_EQ(again.windowTitle(), QStringLiteral("Nowy pacjent"));
}

// Each row opens a fresh dialog, types one letter, performs one action and compares four things:
// whether the record was written, whether the dialog is still open, which message appeared and how
// the buttons look. Saving closes the dialog for a new patient but leaves it open for an existing
// one. Refusing a question keeps the dialog open and the record unchanged.
TEST(PersonalInformationDialogTest, SaveAndQuitRules)
{
    enum Action { TypeAndSave, TypeDeleteQuit, Escape, CloseButton, SaveThenQuit };
    // The surname and phone are put into the record before the dialog opens; the first name comes
    // from typing. The answer is what the fake replies to a question, so it has no influence on
    // rows that ask none.
    const struct {
        const char* name;
        bool requireNames;
        bool newPatient;
        const char* surname;
        const char* phone;
        Action action;
        bool answer;
        // What the user finds afterwards.
        bool written;
        bool open;
        // Title and text joined by " / ", or null when nothing may be shown.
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
        // Created anew for each row, so messages from one row are not counted in the next.
        FakeUserDialogs dialogs;
        dialogs.nextYes = row.answer;
        Study study(true);
        PersonalInformation& record = *study.GetPersonalInformation();
        record.surname = QString::fromLatin1(row.surname).toStdWString();
        record.phone = QString::fromLatin1(row.phone).toStdWString();
        PersonalInformationDialog dialog(&study, row.requireNames, true, row.newPatient, nullptr);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // Filling the fields from the record must not count as an edit.
        EXPECT_FALSE(Save(dialog)->isEnabled());
        EXPECT_EQ(Quit(dialog)->text(), QStringLiteral("Quit"));

        QLineEdit* name = Field<QLineEdit>(dialog, "nameLineEdit");
        // The letter J marks the outcome: the record's first name equals "J" only if a save went
        // through.
        QTest::keyClicks(name, QStringLiteral("J"));
        // Return in a field presses no button.
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        // Still empty, so Return has not triggered Save either.
        EXPECT_TRUE(record.firstName.empty());
        if (row.action == TypeDeleteQuit)
            QTest::keyClick(name, Qt::Key_Backspace);
        // Holds for the deleted letter too. The field is then as empty as at the start, yet the
        // dialog still counts as changed: it remembers that an edit took place and does not
        // compare with the old text.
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
            // Sent to the field that has the focus, as from a real keyboard; the line edit does
            // not use Escape, so it goes up to the dialog.
            QTest::keyClick(name, Qt::Key_Escape);
            break;
        case CloseButton:
            // Takes the same path as the window's close button, a close event the dialog may
            // refuse.
            dialog.close();
            break;
        case SaveThenQuit:
            Save(dialog)->click();
            // A save clears the changed state, so Quit goes back to its plain label and asks
            // nothing.
            EXPECT_FALSE(Save(dialog)->isEnabled());
            EXPECT_EQ(Quit(dialog)->text(), QStringLiteral("Quit"));
            Quit(dialog)->click();
            break;
        }
        EXPECT_EQ(record.firstName == L"J", row.written);
        EXPECT_EQ(dialog.isVisible(), row.open);
        // Comparing with a list of one entry also proves that the message came once and that no
        // second one followed. The two lists are joined, so a row does not say whether its text
        // was a question or an information.
        if (row.message)
            EXPECT_EQ(dialogs.questions + dialogs.informations, QStringList(QString::fromUtf8(row.message)));
        else
            EXPECT_TRUE((dialogs.questions + dialogs.informations).isEmpty());
        // After a save that leaves the dialog open, the buttons must look as they did before the
        // first edit.
        if (row.open && row.written) {
            EXPECT_FALSE(Save(dialog)->isEnabled());
            EXPECT_EQ(Quit(dialog)->text(), QStringLiteral("Quit"));
        }
    }
}

// The photo is 400 by 100, a ratio of 4. The label's own ratio differs and changes with the
// window, so a picture stretched to fill it would miss that value. Whole pixels make the ratio
// inexact, for example 201 / 50 = 4.02, hence the tolerance of 0.1.
TEST(PersonalInformationDialogTest, PhotoKeepsItsAspectInTheLabel)
{
    FakeUserDialogs dialogs;
    Study study(true);
    QImage photo(400, 100, QImage::Format_RGB32);
    photo.fill(Qt::red);
    study.GetPersonalInformation()->photo = photo;
    PersonalInformationDialog dialog(&study, true, true, false, nullptr);
    dialog.resize(900, 650);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (const QSize size : { QSize(900, 650), QSize(1200, 800) }) {
        dialog.resize(size);
        // Lets the layout and the label handle the new size before the pixmap is read.
        QApplication::processEvents();
        const QPixmap shown = Field<QLabel>(dialog, "photoLabel")->pixmap(Qt::ReturnByValue);
        // Fatal, because a null pixmap has height 0 and the ratio below divides by it.
        ASSERT_FALSE(shown.isNull());
        EXPECT_NEAR(double(shown.width()) / shown.height(), 4.0, 0.1);
    }
}

} // namespace
