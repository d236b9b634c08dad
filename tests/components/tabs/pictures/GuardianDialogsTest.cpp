/*
 * Plays a user adding, editing and removing guardians through the list dialog and the form it
 * opens, finding widgets by object name. Data moves in two steps: the form's Save changes the
 * list's own rows, and the list's Save writes them to the PersonalInformation record, so tests
 * check the record before and after that second step. FakeUserDialogs records the message boxes
 * and opened dialogs and supplies the Yes or No answers. The statuses follow what was done: 2 for
 * an added guardian, 3 for an edited one, 4 for a removed one, which stays in the record but is
 * not shown.
 */
#include "zelk/components/tabs/pictures/GuardialListDialog.h"
#include "zelk/components/tabs/pictures/GuardianFormDialog.h"

#include "zelk/studies/PersonalInformation.h"
#include "zelk/studies/Study.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <string>

using Zelk::Components::GuardialListDialog;
using Zelk::Components::GuardianFormDialog;
using Zelk::Studies::Guardian;
using Zelk::Studies::PersonalInformation;

namespace {

// A guardian as it might already stand in a record, with the fields filled so that the form's
// checks pass when it is edited. Status 1 differs from the 2, 3 and 4 the dialogs set, so a change
// made by them shows.
Guardian Named(const wchar_t* firstName, int status = 1)
{
    Guardian g;
    g.firstName = firstName;
    g.lastName = L"Kos";
    g.pesel = L"80010112345";
    g.idCardType = L"Passport";
    g.idCardNumber = L"AB123";
    g.phoneNumber = L"600";
    g.email = L"kos@example.com";
    g.status = status;
    return g;
}

// Uses EXPECT because gtest's ASSERT macros need a function returning void; the missing name is
// reported before the caller uses the pointer.
QPushButton* Button(QWidget& dialog, const char* name)
{
    auto* button = dialog.findChild<QPushButton*>(QLatin1String(name));
    EXPECT_NE(button, nullptr) << name;
    return button;
}

// Reads the view's model, so the names come in the order shown, which is the reverse of the
// record's order.
QStringList FirstColumn(GuardialListDialog& list)
{
    auto* table = list.findChild<QTreeView*>(QStringLiteral("guardianTreeView"));
    QStringList names;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        names << table->model()->index(row, 0).data().toString();
    return names;
}

// Clicks as a user would instead of setting the selection. visualRect gives viewport coordinates,
// hence the click on the viewport, and it needs rows that are laid out, so the list has to be
// shown first.
void SelectRow(GuardialListDialog& list, int row)
{
    auto* table = list.findChild<QTreeView*>(QStringLiteral("guardianTreeView"));
    const QRect cell = table->visualRect(table->model()->index(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

// The defaults pass the form's checks, so an empty initialiser means "a valid guardian". The card
// number is left empty because the form does not require it.
struct FormEntry {
    const char* firstName = "Jan";
    const char* lastName = "Nowak";
    const char* pesel = "75020254321";
    const char* idCardNumber = "";
    const char* phone = "500";
    const char* email = "jan@example.pl";
};

// Types key by key so that the text passes through the line edit's input handling. An empty entry
// leaves its field cleared. The document kind is not touched, and a failed ASSERT ends only this
// helper, not the test.
void Fill(GuardianFormDialog& form, const FormEntry& entry)
{
    const std::pair<const char*, const char*> fields[] = {
        { "firstNameLineEdit", entry.firstName }, { "lastNameLineEdit", entry.lastName },
        { "peselLineEdit", entry.pesel }, { "idCardNumberLineEdit", entry.idCardNumber },
        { "phoneLineEdit", entry.phone }, { "emailLineEdit", entry.email },
    };
    for (const auto& field : fields) {
        auto* edit = form.findChild<QLineEdit*>(QLatin1String(field.first));
        ASSERT_NE(edit, nullptr) << field.first;
        edit->clear();
        QTest::keyClicks(edit, QString::fromUtf8(field.second));
    }
}

// The list the user sees, on a parent window, with the form Add brings.
class GuardianDialogsTest : public ::testing::Test {
protected:
    GuardianFormDialog* ClickAdd(GuardialListDialog& list)
    {
        // No newly shown dialog after the click means a form was already open, and the list itself
        // is asked for it. The cast gives null if something other than a guardian form came up.
        const int before = m_dialogs.shownDialogs.size();
        Button(list, "addPushButton")->click();
        if (m_dialogs.shownDialogs.size() == before)
            return list.GetOpenForm();
        return qobject_cast<GuardianFormDialog*>(m_dialogs.shownDialogs.back().data());
    }

    FakeUserDialogs m_dialogs;
    QWidget m_parent;
    // The list dialogs are given this record's address. They are locals of the tests, so they are
    // gone before the fixture's members are destroyed.
    PersonalInformation m_record;
};

TEST_F(GuardianDialogsTest, ListShowsTheLastFirstAndHidesRemovedOnes)
{
    // The list centres itself on its parent: the parent's centre is (100 + 500, 100 + 400) = (600,
    // 500), and half of 500 taken from each gives (350, 250).
    m_parent.setGeometry(100, 100, 1000, 800);
    // The removed guardian stands between the others, to show that hiding it does not disturb
    // their order.
    m_record.guardians = { Named(L"First"), Named(L"Second"), Named(L"Gone", 4), Named(L"Third") };
    GuardialListDialog list(&m_parent, &m_record);
    EXPECT_EQ(FirstColumn(list), (QStringList { "Third", "Second", "First" }));
    EXPECT_EQ(list.geometry(), QRect(350, 250, 500, 500));
    // Nothing has changed yet, so there is nothing to save and Quit carries no warning.
    EXPECT_FALSE(Button(list, "savePushButton")->isEnabled());
    EXPECT_EQ(Button(list, "quitPushButton")->text(), QStringLiteral("Quit"));

    auto* table = list.findChild<QTreeView*>(QStringLiteral("guardianTreeView"));
    const QStringList header { "First name", "Last name", "PESEL", "ID Card type", "ID Card number", "Phone", "E-mail" };
    for (int column = 0; column < header.size(); ++column)
        EXPECT_EQ(table->model()->headerData(column, Qt::Horizontal).toString(), header[column]);
    EXPECT_EQ(table->model()->index(0, 3).data().toString(), QStringLiteral("Passport"));
}

TEST_F(GuardianDialogsTest, FormChecksItsFieldsBeforeWriting)
{
    // Compared in full with what FakeUserDialogs records, so the wording has to match the dialogs'
    // character for character.
    const char* fillForm = "Fill form / Please fill required fields";
    const char* badEmail = "Email error / Email is incorrect. Please check and enter again";
    const char* noEmail = "Field left empty / Do you want add guradian without email?";
    // A null critical or question means that no such box may appear. A PESEL of "1" is saved, so
    // the form asks for a value there but not for a full number. Upper case passes in an e-mail
    // address, while a blank at either end does not.
    const struct {
        const char* name;
        FormEntry entry;
        bool answerYes;
        const char* critical;
        const char* question;
        bool saved;
    } rows[] = {
        { "all filled", {}, false, nullptr, nullptr, true },
        { "no first name", { "", "Nowak", "75020254321", "", "500", "a@b.pl" }, false, fillForm, nullptr, false },
        { "no last name", { "Jan", "", "75020254321", "", "500", "a@b.pl" }, false, fillForm, nullptr, false },
        { "no PESEL", { "Jan", "Nowak", "", "", "500", "a@b.pl" }, false, fillForm, nullptr, false },
        { "no phone", { "Jan", "Nowak", "75020254321", "", "", "a@b.pl" }, false, fillForm, nullptr, false },
        { "upper case e-mail", { "Jan", "Nowak", "1", "", "5", "JAN.NOWAK@EXAMPLE.COM" }, false, nullptr, nullptr, true },
        { "last part of five letters", { "Jan", "Nowak", "1", "", "5", "jan@example.abcde" }, false, badEmail, nullptr, false },
        { "no dot after the at-sign", { "Jan", "Nowak", "1", "", "5", "jan@example" }, false, badEmail, nullptr, false },
        { "blank before", { "Jan", "Nowak", "1", "", "5", " jan@example.com" }, false, badEmail, nullptr, false },
        { "blank after", { "Jan", "Nowak", "1", "", "5", "jan@example.com " }, false, badEmail, nullptr, false },
        { "no e-mail, Yes", { "Jan", "Nowak", "1", "", "5", "" }, true, nullptr, noEmail, true },
        { "no e-mail, No", { "Jan", "Nowak", "1", "", "5", "" }, false, nullptr, noEmail, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FakeUserDialogs& dialogs = m_dialogs;
        // The fake is shared by all rows, so its records are cleared; otherwise shownDialogs[0]
        // would be an earlier row's form.
        dialogs.criticals.clear();
        dialogs.questions.clear();
        dialogs.shownDialogs.clear();
        dialogs.nextYes = row.answerYes;
        PersonalInformation record;
        GuardialListDialog list(&m_parent, &record);
        Button(list, "addPushButton")->click();
        ASSERT_EQ(dialogs.shownDialogs.size(), 1);
        // A QPointer becomes null when its object is destroyed, which is how the test later tells
        // a closed form from one still open.
        QPointer<GuardianFormDialog> form = qobject_cast<GuardianFormDialog*>(dialogs.shownDialogs[0].data());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Add new guardian"));
        Fill(*form, row.entry);
        Button(*form, "savePushButton")->click();
        QApplication::processEvents();
        // processEvents does not carry out deleteLater requests made outside a running event loop,
        // so they are sent explicitly. Without this a saved form would still exist at the check
        // below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Whole lists are compared, so a second message box would fail the row too.
        EXPECT_EQ(dialogs.criticals, row.critical ? QStringList(row.critical) : QStringList());
        EXPECT_EQ(dialogs.questions, row.question ? QStringList(row.question) : QStringList());
        // A refused form stays with the user; a saved one is gone and its guardian listed.
        EXPECT_EQ(form.isNull(), row.saved);
        EXPECT_EQ(FirstColumn(list), row.saved ? QStringList(QString::fromUtf8(row.entry.firstName)) : QStringList());
        // The list's Save opens up once a form has been saved, and stays closed after a refused
        // one.
        EXPECT_EQ(Button(list, "savePushButton")->isEnabled(), row.saved);
        EXPECT_TRUE(record.guardians.empty()) << "nothing reaches the record before the list's Save";
        if (row.saved) {
            // The button's text warns while there are unsaved changes.
            EXPECT_EQ(Button(list, "quitPushButton")->text(), QStringLiteral("Quit without saving"));
            Button(list, "savePushButton")->click();
            ASSERT_EQ(record.guardians.size(), 1u);
            // For the row answered with Yes this is the empty address, stored as it is.
            EXPECT_EQ(record.guardians[0].email, QString::fromUtf8(row.entry.email).toStdWString());
            EXPECT_EQ(record.guardians[0].status, 2);
        }
    }
}

TEST_F(GuardianDialogsTest, DocumentKindIsTheShownTextOrTheTypedOne)
{
    // Key_unknown stands for "press nothing". In typed, null means the extra field must stay
    // hidden, while an empty string means it is shown and left empty.
    const struct {
        const char* name;
        Qt::Key key;
        const char* typed;
        const char* stored;
    } rows[] = {
        { "the first kind as it starts", Qt::Key_unknown, nullptr, "Identity card" },
        { "the next kind", Qt::Key_Down, nullptr, "Driver licence" },
        { "Different with a kind typed", Qt::Key_End, "Residence card", "Residence card" },
        { "Different with nothing typed", Qt::Key_End, "", "" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PersonalInformation record;
        GuardialListDialog list(&m_parent, &record);
        GuardianFormDialog* form = ClickAdd(list);
        ASSERT_NE(form, nullptr);
        // isVisible() is true only when the parents are visible as well, so without this the field
        // would count as hidden in every row.
        form->show();
        auto* other = form->findChild<QLineEdit*>(QStringLiteral("otherKindLineEdit"));
        EXPECT_FALSE(other->isVisible());
        Fill(*form, {});
        // Down moves to the second kind and End to the last one, "Different", which brings up the
        // extra field.
        if (row.key != Qt::Key_unknown)
            QTest::keyClick(form->findChild<QComboBox*>(QStringLiteral("idCardTypeComboBox")), row.key);
        EXPECT_EQ(other->isVisible(), row.typed != nullptr);
        EXPECT_EQ(other->isEnabled(), row.typed != nullptr);
        if (row.typed)
            QTest::keyClicks(other, QString::fromUtf8(row.typed));
        Button(*form, "savePushButton")->click();
        // The order matters: the form hands its guardian to the list, and the list then writes it
        // to the record.
        Button(list, "savePushButton")->click();
        ASSERT_EQ(record.guardians.size(), 1u);
        EXPECT_EQ(record.guardians[0].idCardType, QString::fromUtf8(row.stored).toStdWString());
    }
}

TEST_F(GuardianDialogsTest, OneFormAtATimeAndQuitFollowsWhatWasSaved)
{
    GuardialListDialog list(&m_parent, &m_record);
    // Needed for the isVisible() checks on the list further down.
    list.show();
    GuardianFormDialog* form = ClickAdd(list);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(ClickAdd(list), form) << "Add while the form is open brings the same form";
    EXPECT_EQ(m_dialogs.shownDialogs.size(), 1);

    // Quitting the form leaves the list clean.
    QTest::keyClick(form, Qt::Key_Escape);
    // The list must forget the closed form, or the next Add would bring back the old one instead
    // of opening a new one.
    EXPECT_EQ(list.GetOpenForm(), nullptr);
    EXPECT_FALSE(Button(list, "savePushButton")->isEnabled());

    form = ClickAdd(list);
    ASSERT_NE(form, nullptr);
    Fill(*form, {});
    Button(*form, "savePushButton")->click();
    Button(list, "savePushButton")->click();
    ASSERT_EQ(m_record.guardians.size(), 1u);

    // A further guardian after Save makes Quit ask; No keeps the list open.
    form = ClickAdd(list);
    Fill(*form, { "Maria", "Nowak", "1", "", "5", "m@example.pl" });
    Button(*form, "savePushButton")->click();
    // The second guardian is in the list but not in the record, which is why Quit has to ask.
    m_dialogs.nextYes = false;
    Button(list, "quitPushButton")->click();
    EXPECT_EQ(m_dialogs.questions, QStringList("Confirm quiting / Are you sure you want to quit without saving?"));
    EXPECT_TRUE(list.isVisible());
    m_dialogs.nextYes = true;
    // Escape has to go through the same question as the Quit button; this time it is answered with
    // Yes.
    QTest::keyClick(&list, Qt::Key_Escape);
    EXPECT_FALSE(list.isVisible());
    // Rejected although one Save did succeed, because later changes were dropped. The record keeps
    // the first guardian and never receives Maria.
    EXPECT_EQ(list.result(), QDialog::Rejected);
    EXPECT_EQ(m_record.guardians.size(), 1u) << "the record keeps what the last Save wrote";

}

TEST_F(GuardianDialogsTest, SaveThenQuitClosesAcceptedWithoutAQuestion)
{
    GuardialListDialog list(&m_parent, &m_record);
    list.show();
    GuardianFormDialog* form = ClickAdd(list);
    ASSERT_NE(form, nullptr);
    Fill(*form, { "Ewa", "Kos", "2", "", "6", "e@example.pl" });
    Button(*form, "savePushButton")->click();
    Button(list, "savePushButton")->click();
    Button(list, "quitPushButton")->click();
    // Nothing changed after the Save, so Quit neither asks nor reports a rejection: the result is
    // Accepted.
    EXPECT_TRUE(m_dialogs.questions.isEmpty());
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(list.result(), QDialog::Accepted);
    EXPECT_EQ(m_record.guardians.size(), 1u);
}

TEST_F(GuardianDialogsTest, EditAndRemoveWorkOnTheSelectedRow)
{
    m_record.guardians = { Named(L"First"), Named(L"Second") };
    GuardialListDialog list(&m_parent, &m_record);
    // SelectRow clicks at a row's position on screen, so the list must be shown before it is used.
    ASSERT_TRUE(ZelkTest::ShowActive(&list));

    // Without a selected row neither button does anything.
    Button(list, "editPushButton")->click();
    Button(list, "removePushButton")->click();
    EXPECT_TRUE(m_dialogs.shownDialogs.isEmpty());
    EXPECT_FALSE(Button(list, "savePushButton")->isEnabled());

    // Row 0 is the last guardian of the list.
    SelectRow(list, 0);
    // With two guardians, row 0 is index 2 - 1 - 0 = 1 of the record, so the form must open on
    // "Second".
    Button(list, "editPushButton")->click();
    ASSERT_EQ(m_dialogs.shownDialogs.size(), 1);
    auto* form = qobject_cast<GuardianFormDialog*>(m_dialogs.shownDialogs[0].data());
    ASSERT_NE(form, nullptr);
    auto* firstName = form->findChild<QLineEdit*>(QStringLiteral("firstNameLineEdit"));
    EXPECT_EQ(firstName->text(), QStringLiteral("Second"));
    EXPECT_EQ(form->findChild<QComboBox*>(QStringLiteral("idCardTypeComboBox"))->currentText(), QStringLiteral("Passport"));
    firstName->clear();
    QTest::keyClicks(firstName, QStringLiteral("Changed"));
    Button(*form, "savePushButton")->click();
    // The edited guardian keeps its row, and the list shows the new name before anything is saved.
    EXPECT_EQ(FirstColumn(list), (QStringList { "Changed", "First" }));

    // Row 1 is index 0 of the record, "First".
    SelectRow(list, 1);
    Button(list, "removePushButton")->click();
    EXPECT_EQ(FirstColumn(list), QStringList("Changed"));
    EXPECT_EQ(m_record.guardians[1].firstName, L"Second") << "nothing reaches the record before Save";
    Button(list, "savePushButton")->click();
    ASSERT_EQ(m_record.guardians.size(), 2u);
    EXPECT_EQ(m_record.guardians[0].status, 4) << "a removed guardian stays, marked, for whoever stores the list";
    EXPECT_EQ(m_record.guardians[1].firstName, L"Changed");
    // The edited guardian also keeps its index, so the order of the record survives both changes.
    EXPECT_EQ(m_record.guardians[1].status, 3);
}

// A kind that is not among the combo box's own entries must come back from the form as it went in.
TEST_F(GuardianDialogsTest, AnEditedKindOfItsOwnIsShownUnderDifferent)
{
    Guardian g = Named(L"Ola");
    g.idCardType = L"Residence card";
    // The form is built directly on g, which its Save changes in place, so the results are read
    // from g with no list involved.
    GuardianFormDialog form(&m_parent, &g, true);
    form.show();
    auto* combo = form.findChild<QComboBox*>(QStringLiteral("idCardTypeComboBox"));
    auto* other = form.findChild<QLineEdit*>(QStringLiteral("otherKindLineEdit"));
    EXPECT_EQ(combo->currentIndex(), GuardianFormDialog::kOtherKind);
    EXPECT_EQ(other->text(), QStringLiteral("Residence card"));
    EXPECT_TRUE(other->isVisible());
    // The stored text is shown but locked, unlike after choosing "Different" by hand, where the
    // field can be typed in. Save must still take the text from it.
    EXPECT_FALSE(other->isEnabled());
    Button(form, "savePushButton")->click();
    EXPECT_EQ(g.idCardType, L"Residence card");
    // Saving marks the guardian as edited even though no field was changed.
    EXPECT_EQ(g.status, 3);
}

TEST_F(GuardianDialogsTest, SavedGuardiansSurviveTheStudyFile)
{
    // Declared before the list, which works on the study's own record and so must be destroyed
    // first.
    Zelk::Studies::Study study(true);
    GuardialListDialog list(&m_parent, study.GetPersonalInformation());
    GuardianFormDialog* form = ClickAdd(list);
    ASSERT_NE(form, nullptr);
    Fill(*form, { "Zofia", "Wrona", "60010112345", "XY9", "700 800 900", "zofia@example.pl" });
    Button(*form, "savePushButton")->click();
    Button(list, "savePushButton")->click();

    std::string bytes;
    ASSERT_TRUE(study.SaveStudyToBuffer(bytes));
    Zelk::Studies::Study loaded(false);
    // The size is passed along with the data because the buffer is handled as bytes, not as text
    // ending at a zero.
    ASSERT_TRUE(loaded.LoadStudyFromBuffer(bytes.data(), bytes.size(), false));
    const auto& guardians = loaded.GetPersonalInformation()->guardians;
    ASSERT_EQ(guardians.size(), 1u);
    EXPECT_EQ(guardians[0], study.GetPersonalInformation()->guardians[0]);
    // Checked against the typed text as well, since the comparison above would also hold if the
    // number had been lost before the study was saved.
    EXPECT_EQ(guardians[0].idCardNumber, L"XY9");
}

} // namespace
