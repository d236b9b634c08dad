// The typed text field and the date picker, typed into and left the user's way.
#include "programs/Byx/DatePickerWindow.h"
#include "programs/Byx/Uctxt.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using Byx::DatePickerWindow;
using Byx::Uctxt;

namespace {

// A window with the field and a second box to move the focus to.
struct Form {
    // The kind and the mandatory flag are set before the window is shown and focused, so they are
    // in force from the first key. Both boxes are children of the window, which deletes them.
    // EXPECT is used because gtest's ASSERT macros do not compile in a constructor.
    Form(int32_t type, int32_t mandatory)
    {
        auto* layout = new QVBoxLayout(&window);
        field = new Uctxt(&window);
        field->SettxtType(type);
        field->SetTestoObbligatorio(mandatory);
        other = new QLineEdit(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        EXPECT_TRUE(ZelkTest::ShowActive(&window));
        QApplication::setActiveWindow(&window);
        field->SetFocusMe();
    }
    void Type(const QString& keys) { QTest::keyClicks(field->TextBox(), keys); }
    // Moving the focus is what sets off the field's check. Pending events are then processed, so
    // work the field has queued is finished before the test reads the text.
    void Leave()
    {
        other->setFocus();
        QApplication::processEvents();
    }

    QWidget window;
    Uctxt* field = nullptr;
    QLineEdit* other = nullptr;
};

} // namespace

TEST(UctxtTest, TypingAndLeavingByType)
{
    // A case is read at two moments because there are two separate stages: keys are filtered or
    // replaced while typing, and the whole text is judged when the focus leaves.
    struct Case {
        const char* name;
        int32_t type;
        int32_t mandatory;
        const char* typed;
        const char* shown; // after typing
        const char* left; // after leaving
        int warnings;
        int questions;
    };
    // Numbers out of range stay as typed and turn into 0 with one warning on leaving. Bad dates
    // raise a question instead, and cancelling it empties the field. An empty mandatory number
    // silently becomes 0, while empty mandatory free text becomes a single space with a warning.
    // Six digits are read as day, month and year: 120580 gives 1980, 310124 gives 2024, and 311320
    // fails on month 13.
    const Case cases[] = {
        {"byte in range", Uctxt::Byte, 0, "255", "255", "255", 0, 0},
        {"byte at its least", Uctxt::Byte, 0, "0", "0", "0", 0, 0},
        {"byte above its range", Uctxt::Byte, 0, "300", "300", "0", 1, 0},
        {"byte just above its range", Uctxt::Byte, 0, "256", "256", "0", 1, 0},
        {"integer at its top", Uctxt::Integer, 0, "32767", "32767", "32767", 0, 0},
        {"integer at its least", Uctxt::Integer, 0, "-32768", "-32768", "-32768", 0, 0},
        {"integer just above its range", Uctxt::Integer, 0, "32768", "32768", "0", 1, 0},
        {"long at its top", Uctxt::Long, 0, "2147483647", "2147483647", "2147483647", 0, 0},
        {"long just below its range", Uctxt::Long, 0, "-2147483649", "-2147483649", "0", 1, 0},
        {"integer below its range", Uctxt::Integer, 0, "-40000", "-40000", "0", 1, 0},
        {"long in range", Uctxt::Long, 0, "-2147483648", "-2147483648", "-2147483648", 0, 0},
        {"long above its range", Uctxt::Long, 0, "2147483648", "2147483648", "0", 1, 0},
        {"integer left empty", Uctxt::Integer, 0, "", "", "", 0, 0},
        {"integer left empty, mandatory", Uctxt::Integer, 1, "", "", "0", 0, 0},
        {"letters refused in a number", Uctxt::Byte, 0, "1a2", "12", "12", 0, 0},
        {"a minus after the first character refused", Uctxt::Integer, 0, "5-3", "53", "53", 0, 0},
        {"a leading minus", Uctxt::Integer, 0, "-7", "-7", "-7", 0, 0},
        {"a point becomes the comma", Uctxt::Number, 0, "1.5", "1,5", "1.5", 0, 0},
        {"a second comma refused", Uctxt::Amount, 0, "1,2,3", "1,23", "1.23", 0, 0},
        {"an amount gets two decimals", Uctxt::Amount, 0, "1234", "1234", "1,234.00", 0, 0},
        {"a typed date", Uctxt::Date, 0, "12 05 1980", "12/05/1980", "12/05/1980", 0, 0},
        {"six digits", Uctxt::Date, 0, "120580", "120580", "12/05/1980", 0, 0},
        {"eight digits", Uctxt::Date, 0, "01022003", "01022003", "01/02/2003", 0, 0},
        {"no date, cancelled", Uctxt::Date, 0, "31 02 2001", "31/02/2001", "", 0, 1},
        {"six digits of a two-digit year below 30", Uctxt::Date, 0, "310124", "310124", "31/01/2024", 0, 0},
        {"the same date in eight digits", Uctxt::Date, 0, "31012024", "31012024", "31/01/2024", 0, 0},
        {"month 13, cancelled", Uctxt::Date, 0, "311320", "311320", "", 0, 1},
        {"seven digits, cancelled", Uctxt::Date, 0, "1234567", "1234567", "", 0, 1},
        {"an amount with a decimal", Uctxt::Amount, 0, "1234.5", "1234,5", "1,234.50", 0, 0},
        {"free text left empty, mandatory", Uctxt::FreeText, 1, "", "", " ", 1, 0},
        {"free text", Uctxt::FreeText, 1, "a-b.c", "a-b.c", "a-b.c", 0, 0},
    };
    // Holds the default locale in force now. The default belongs to the whole process, so it is
    // put back after the loop to keep later tests from inheriting this one.
    const QLocale regional;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case makes the counts start from zero. It is declared before the
        // form and so outlives it, in case closing the form asks or warns.
        FakeUserDialogs dialogs;
        // Answers the date question with cancel, which is what empties the field in the rows
        // marked as cancelled.
        dialogs.nextRetry = false;
        Form form(c.type, c.mandatory);
        form.Type(QString::fromUtf8(c.typed));
        EXPECT_EQ(form.field->Text(), QString::fromUtf8(c.shown));
        form.Leave();
        EXPECT_EQ(form.field->Text(), QString::fromUtf8(c.left));
        EXPECT_EQ(dialogs.warnings.size(), c.warnings);
        EXPECT_EQ(dialogs.questions.size(), c.questions);
    }
    QLocale::setDefault(regional);
}

// An amount is written back in the regional number form, whatever the form it was typed in.
TEST(UctxtTest, AnAmountIsWrittenInTheRegionalForm)
{
    // Typing accepts a point or a comma as the decimal mark, while the result follows the locale.
    // 1234.5 becomes 1.234,50 in German, where the point now separates thousands, and the third
    // decimal of 1234567,891 is rounded away.
    const struct {
        QLocale::Language language;
        QLocale::Country country;
        const char* typed;
        const char* left;
    } cases[] = {
        {QLocale::English, QLocale::UnitedStates, "1234.5", "1,234.50"},
        {QLocale::German, QLocale::Germany, "1234.5", "1.234,50"},
        {QLocale::Italian, QLocale::Italy, "1234567,891", "1.234.567,89"},
    };
    const QLocale regional;
    for (const auto& c : cases) {
        // Set before the form is built, so the field meets the new locale from the start.
        QLocale::setDefault(QLocale(c.language, c.country));
        FakeUserDialogs dialogs;
        Form form(Uctxt::Amount, 0);
        form.Type(QString::fromLatin1(c.typed));
        form.Leave();
        EXPECT_EQ(form.field->Text(), QString::fromLatin1(c.left)) << c.typed;
    }
    QLocale::setDefault(regional);
}

// Text that typing cannot give (a program's own value, a paste) is checked when the focus leaves too.
TEST(UctxtTest, LettersInANumberFieldBecomeEmptyOrZero)
{
    for (const int32_t mandatory : {0, 1}) {
        FakeUserDialogs dialogs;
        Form form(Uctxt::Number, mandatory);
        // SetText goes past the key filter, which would have refused these letters one by one.
        // Such text is dropped without a warning, unlike a number that is out of range.
        form.field->SetText(QStringLiteral("abc"));
        form.Leave();
        EXPECT_EQ(form.field->Text(), mandatory ? QStringLiteral("0") : QString()) << mandatory;
        EXPECT_TRUE(dialogs.warnings.isEmpty());
    }
}

TEST(UctxtTest, AKindTheFieldDoesNotKnowIsToldAndChangesNothing)
{
    FakeUserDialogs dialogs;
    // 7 is not a kind the field handles. The mandatory flag is on to show that it does not replace
    // the text either: the single warning is the whole effect.
    Form form(7, 1);
    form.field->SetText(QStringLiteral("a1"));
    form.Leave();
    EXPECT_EQ(form.field->Text(), QStringLiteral("a1"));
    ASSERT_EQ(dialogs.warnings.size(), 1);
    EXPECT_TRUE(dialogs.warnings[0].endsWith(QStringLiteral("non gestito in libreria controlli"))) << qPrintable(dialogs.warnings[0]);
}

TEST(UctxtTest, RetryOnANonDateKeepsTheTextAndTheFocus)
{
    FakeUserDialogs dialogs;
    dialogs.nextRetry = true;
    Form form(Uctxt::Date, 1);
    // Two digits cannot form a date, so leaving the field asks. Retry must keep the text for
    // correction, where cancel would have emptied it.
    form.Type(QStringLiteral("99"));
    form.Leave();
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions[0].contains(QStringLiteral("non è una data")));
    EXPECT_EQ(form.field->Text(), QStringLiteral("99"));
    // The focus is polled for and not read at once, because it can return to the field some time
    // after Leave has ended.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.field->TextBox()->hasFocus(); }, ZelkTest::kEffectWaitMs));
}

TEST(UctxtTest, DateButtonOpensThePickerOnTheFieldsDate)
{
    FakeUserDialogs dialogs;
    Form form(Uctxt::Date, 0);
    ASSERT_TRUE(form.field->DateButton()->isVisible());
    EXPECT_FALSE(form.field->UpDown()->isVisible());

    // An empty field opens on today; cancelling leaves the field as it was.
    QString shown;
    // The hook runs while the dialog is open and plays the user's part. The cast relies on the
    // picker being the dialog that the date button opens. What the hook stores in shown is checked
    // after the click returns.
    dialogs.beforeAccept = [&](QDialog* dialog) {
        auto* picker = static_cast<DatePickerWindow*>(dialog);
        shown = picker->Text();
        picker->CancelButton()->click();
    };
    form.field->DateButton()->click();
    EXPECT_EQ(shown, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_TRUE(form.field->Text().isEmpty());

    // A date in the field opens the picker there; a clicked calendar day comes back formatted.
    form.field->SetText(QStringLiteral("03/04/2005"));
    // Day comes before month, so 03/04/2005 has to select 3 April. A month-first reading would
    // give 4 March and fail inside the hook.
    dialogs.beforeAccept = [&](QDialog* dialog) {
        auto* picker = static_cast<DatePickerWindow*>(dialog);
        shown = picker->Text();
        EXPECT_EQ(picker->Calendar()->selectedDate(), QDate(2005, 4, 3));
        // Emitting the signal does not change the calendar's own selection, so the 9 that comes
        // back must have been taken from the signal's argument.
        emit picker->Calendar()->clicked(QDate(2005, 4, 9));
        picker->InsertButton()->click();
    };
    form.field->DateButton()->click();
    EXPECT_EQ(shown, QStringLiteral("03/04/2005"));
    EXPECT_EQ(form.field->Text(), QStringLiteral("09/04/2005"));

    // "True" opens it too.
    dialogs.beforeAccept = nullptr;
    // The two calls together must add exactly one dialog: "True" opens the picker and "0" does
    // not.
    const int before = dialogs.dialogsRun;
    form.field->SetApriCalendario(QStringLiteral("True"));
    form.field->SetApriCalendario(QStringLiteral("0"));
    EXPECT_EQ(dialogs.dialogsRun, before + 1);
}

TEST(UctxtTest, UpDownArrowsShowForTheirTypesOnly)
{
    for (int32_t type : {Uctxt::Byte, Uctxt::Integer, Uctxt::Number, Uctxt::Long, Uctxt::Amount}) {
        Form form(type, 0);
        // Arrows are requested for every kind, but long and amount fields must go on hiding them.
        // Where they do show, the text box has to give up room, or the two widths together would
        // exceed the field.
        form.field->SetUpDownVisible(true);
        const bool shown = type == Uctxt::Byte || type == Uctxt::Integer || type == Uctxt::Number;
        EXPECT_EQ(form.field->UpDown()->isVisible(), shown) << type;
        EXPECT_LE(form.field->TextBox()->width() + (shown ? form.field->UpDown()->width() : 0), form.field->width());
    }
}

TEST(DatePickerWindowTest, InsertWantsADateAndCancelGivesNothing)
{
    FakeUserDialogs dialogs;
    DatePickerWindow picker;
    ASSERT_TRUE(ZelkTest::ShowActive(&picker));
    // Insert checks the text before closing. With unreadable text it warns once and leaves the
    // window open, so the user can correct the entry.
    picker.DateField()->setText(QStringLiteral("not a date"));
    picker.InsertButton()->click();
    EXPECT_TRUE(picker.isVisible());
    ASSERT_EQ(dialogs.warnings.size(), 1);
    EXPECT_TRUE(dialogs.warnings[0].endsWith(QStringLiteral("La data non è stata digitata in modo corretto")));

    // A date outside the calendar's range stays in the field; the calendar does not move.
    picker.Calendar()->setDateRange(QDate(2000, 1, 1), QDate(2030, 12, 31));
    // Gives the calendar a known day. Without it, the next check could not tell a calendar that
    // stayed put from one that jumped to the edge of its range.
    picker.Calendar()->setSelectedDate(QDate(2010, 6, 6));
    picker.DateField()->setText(QStringLiteral("01/01/1990"));
    EXPECT_EQ(picker.Calendar()->selectedDate(), QDate(2010, 6, 6));
    // Setting the text from code moves the calendar as typing does, provided the date lies in
    // range: 02/03/2011 selects 2 March.
    picker.DateField()->setText(QStringLiteral("02/03/2011"));
    EXPECT_EQ(picker.Calendar()->selectedDate(), QDate(2011, 3, 2));
    picker.InsertButton()->click();
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(picker.Text(), QStringLiteral("02/03/2011"));

    // The same picker is shown again while it still holds the accepted date. Cancel must clear
    // that earlier result, since a caller that reads Text afterwards would otherwise take it for a
    // new choice.
    ASSERT_TRUE(ZelkTest::ShowActive(&picker));
    picker.CancelButton()->click();
    EXPECT_FALSE(picker.isVisible());
    EXPECT_TRUE(picker.Text().isEmpty());
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Selezione data"));
}
