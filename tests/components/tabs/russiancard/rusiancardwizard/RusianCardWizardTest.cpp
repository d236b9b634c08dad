/*
 * Drives a live RusianCardWizard with simulated clicks, key presses and row changes, then checks
 * what arrives in the RusianData record it edits. The common path is to fill a record, open the
 * wizard on it, show a tree row so that its page loads from the record, change widgets, and then
 * show another row or close the wizard so that the page is stored. Checks on the record therefore
 * usually come after a page has been left. Pages without a tree row are built by hand inside a
 * host window and stored by calling their save method directly. Several tests go one level further
 * and compare the bytes a Study writes for the card before and after the wizard has worked on it.
 */
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/GroupButton.h"
#include "zelk/components/pictures/PictureListView.h"
#include "zelk/components/views/PictureWidget.h"
#include "zelk/components/tabs/russiancard/RusianTable.h"
#include "zelk/components/tabs/russiancard/RussianCardPictureBoxes.h"
#include "zelk/components/controls/RussianGroupBox.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/RusianData.h"
#include "zelk/studies/Study.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <stdexcept>

using Zelk::Components::RusianCardWizard;
using Zelk::Studies::RusianData;
using Row = RusianCardWizard::Row;

namespace {

// The fixture holds no state, so each test declares its own record and wizard. The record has to
// be declared before the wizard: locals are destroyed in reverse order, and the wizard still works
// on the record through a pointer when it closes.
class CardWizardTest : public ::testing::Test {
protected:
    // Shows the wizard as the active window, because focus and key events in the tests depend on
    // activation. The check is an EXPECT since a fatal ASSERT can't be used in a function that
    // returns a value. The first constructor argument is null here, so a test that needs a study's
    // pictures constructs the wizard itself.
    std::unique_ptr<RusianCardWizard> Open(RusianData* card)
    {
        auto wizard = std::make_unique<RusianCardWizard>(nullptr, card, QStringLiteral("МЕДИЦИНСКАЯ КАРТА"), nullptr);
        EXPECT_TRUE(ZelkTest::ShowActive(wizard.get()));
        return wizard;
    }
    // Selecting the tree item is what stores the page being left and builds the new one. Qt
    // reports a current item change only when the item differs, so showing the row that is already
    // current neither stores nor reloads its page; tests that want a reload go through another row
    // first. The ASSERT leaves this helper but not the calling test.
    static void Show(RusianCardWizard& wizard, Row row)
    {
        wizard.itemTree->setCurrentItem(wizard.treeItems[std::size_t(row)]);
        ASSERT_EQ(wizard.GetShownRow(), row);
    }
    // A click on the box's indicator, where a wide box reacts.
    static void Toggle(QCheckBox* box)
    {
        // The real mouse click matters: it runs the handlers tied to a user's click, which
        // setChecked alone might not reach. A disabled box ignores the click, so a wrong enabled
        // state shows up as a missing change.
        QStyleOptionButton option;
        // Copies the box's rectangle, direction and state into the option. The style places the
        // indicator from these, and from an empty option it would compute a rectangle that has
        // nothing to do with the box.
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, indicator.center());
    }
    // Reads column 0, which carries the visible name of the row; the enum value is used directly
    // as an index into treeItems.
    static QString Label(const RusianCardWizard& wizard, Row row) { return wizard.treeItems[std::size_t(row)]->text(0); }
    // The user clicks the title check box of a checkable group box.
    static void ClickTitle(QGroupBox* box)
    {
        // The option has to be filled by hand because QGroupBox's own initStyleOption is
        // protected. The title and the listed parts influence where the style puts the check box,
        // so they must match what the group box really shows or the click lands beside the
        // indicator.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        // The style reserves room for the check box only if it is named among the parts here; the
        // label and the frame take part in the same layout calculation.
        option.subControls = QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.text = box->title();
        option.lineWidth = 1;
        const QRect rect = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, box);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, rect.center());
    }
};

} // namespace

TEST_F(CardWizardTest, TreeHoldsTheCardsItemsInOrder)
{
    // An empty record is enough, since this test looks at the tree itself and not at stored
    // values.
    RusianData card;
    auto wizard = Open(&card);
    // Fatal on purpose: the rows index into treeItems in the lines below, so a wrong count would
    // make the later look-ups meaningless.
    ASSERT_EQ(wizard->treeItems.size(), 105u);
    EXPECT_EQ(wizard->itemTree->headerItem()->text(0), QStringLiteral("P") + QStringLiteral("азделы медицинской карты"));
    // 0x50 is the Latin capital P. The Cyrillic letter that looks the same has another code, so a
    // comparison by eye can't tell them apart, and the code point is checked on its own.
    EXPECT_EQ(wizard->itemTree->headerItem()->text(0).at(0).unicode(), 0x50) << "a Latin P";
    EXPECT_EQ(wizard->itemTree->topLevelItemCount(), 12);
    EXPECT_EQ(Label(*wizard, RusianCardWizard::item1Row), QStringLiteral("1. Дата заполнения медицинской карты "));
    // Counts U+00AC characters, which belong to the label's text and have to survive in it.
    EXPECT_EQ(Label(*wizard, RusianCardWizard::item21_3_4Row).count(QChar(0x00AC)), 3);
    EXPECT_EQ(Label(*wizard, RusianCardWizard::item25Row), QStringLiteral("25.  КЛИНИЧЕСКИЙ ДИАГНОЗ"));
    EXPECT_EQ(Label(*wizard, RusianCardWizard::item29Row), QStringLiteral("29. Дневник врача-ортодонта"));
    int tips = 0;
    for (const QTreeWidgetItem* item : wizard->treeItems) {
        // The numbering passes from 27 to 29, so no row may begin with 28.
        EXPECT_FALSE(item->text(0).startsWith(QStringLiteral("28.")));
        // A leaf has nothing to expand and does not report itself as expanded; the second half of
        // the condition lets leaves pass while parents have to stand open.
        EXPECT_TRUE(item->isExpanded() || item->childCount() == 0) << item->text(0).toStdString();
        if (!item->toolTip(0).isEmpty()) {
            ++tips;
            // Where a row has a tool tip, it repeats the row's full text. The counter makes sure
            // that exactly 13 rows have one, as this check alone would also pass with none.
            EXPECT_EQ(item->toolTip(0), item->text(0));
        }
    }
    EXPECT_EQ(tips, 13);
    EXPECT_EQ(wizard->item21_4_1_1TreeItem->parent(), wizard->item21_4_1TreeItem);
    EXPECT_EQ(wizard->item17_2TreeItem->parent(), wizard->item17TreeItem);
    // No row has been selected by the test, so this is the state the wizard opens in: the whole
    // card is current in the tree, is the shown row, and its page is already built. Later tests
    // rely on this and edit widgets straight after opening.
    EXPECT_EQ(wizard->itemTree->currentItem(), wizard->wholeCardTreeItem);
    EXPECT_EQ(wizard->GetShownRow(), RusianCardWizard::wholeCardRow);
    EXPECT_EQ(wizard->currentPage, wizard->wholeCardPage);
}

TEST_F(CardWizardTest, SizeAndTitleFollowTheDesktopAndTheNames)
{
    RusianData card;
    card.surname = L"Иванова";
    card.firstName = L"Анна";
    card.patronymic = L"Петровна";
    auto wizard = Open(&card);
    const QSize desktop = QGuiApplication::primaryScreen()->availableGeometry().size();
    // Both comparisons are strict, and the available area leaves out task bars. An area of 1920 x
    // 1040 gives 1366 x 768, while an area exactly 1366 wide falls back to 800 x 600 however tall
    // it is.
    const QSize expected = desktop.width() > 1366 && desktop.height() > 768 ? QSize(1366, 768) : QSize(800, 600);
    EXPECT_EQ(wizard->minimumSize(), expected);
    EXPECT_EQ(wizard->windowTitle(), QStringLiteral("МЕДИЦИНСКАЯ КАРТА - Иванова Анна Петровна"));
    EXPECT_EQ(wizard->windowModality(), Qt::ApplicationModal);

    RusianData empty;
    auto unnamed = Open(&empty);
    // The separators stay when the names are empty: one space follows the dash and one stands
    // between each pair of names, which makes three trailing spaces in all.
    EXPECT_EQ(unnamed->windowTitle(), QStringLiteral("МЕДИЦИНСКАЯ КАРТА -   "));
}

TEST_F(CardWizardTest, NavigationButtonsWalkTheRows)
{
    RusianData card;
    auto wizard = Open(&card);
    // Each case gives a starting row, the button to press and the row expected afterwards. The
    // first two are the ends of the tree, where the button leaves the row as it is. The item
    // buttons walk in tree order and enter children, as from 17 to 17.1; the topic buttons jump
    // over the rows between headings, as from 1 to 19.
    const struct {
        Row from;
        // A pointer to member lets the table name a button without needing the wizard that owns
        // it.
        QPushButton* RusianCardWizard::*button;
        Row to;
    } cases[] = {
        { RusianCardWizard::item29Row, &RusianCardWizard::nextItemButton, RusianCardWizard::item29Row },
        { RusianCardWizard::wholeCardRow, &RusianCardWizard::prevItemButton, RusianCardWizard::wholeCardRow },
        { RusianCardWizard::item1Row, &RusianCardWizard::nextTopicButton, RusianCardWizard::item19Row },
        { RusianCardWizard::item1Row, &RusianCardWizard::prevTopicButton, RusianCardWizard::passportRow },
        { RusianCardWizard::item27Row, &RusianCardWizard::nextTopicButton, RusianCardWizard::item29Row },
        { RusianCardWizard::item17Row, &RusianCardWizard::nextItemButton, RusianCardWizard::item17_1Row },
        { RusianCardWizard::item19Row, &RusianCardWizard::prevItemButton, RusianCardWizard::item18_3Row },
    };
    for (const auto& c : cases) {
        Show(*wizard, c.from);
        // unique_ptr has no operator for pointers to members, so the raw pointer is taken first.
        QTest::mouseClick(wizard.get()->*c.button, Qt::LeftButton);
        EXPECT_EQ(wizard->GetShownRow(), c.to) << Label(*wizard, c.from).toStdString();
        // The page and the tree selection have to move together; checking both catches a button
        // that switches the page but leaves the selection behind.
        EXPECT_EQ(wizard->itemTree->currentItem(), wizard->treeItems[std::size_t(c.to)]);
        // The click must hand the focus to the tree, so that the arrow keys go on from the new
        // row.
        EXPECT_TRUE(wizard->itemTree->hasFocus() || QApplication::focusWidget() == wizard->itemTree);
    }
}

TEST_F(CardWizardTest, RowsShowTheirItemsStateAndTheFilterHidesFilledRows)
{
    RusianData card;
    // The only value given for item 12, and enough to make that row count as complete. The
    // complaint flag on the next line does the same for row 18.1, which the filter hides further
    // down.
    card.snils = L"123-456-789 01";
    card.aestheticComplaints = true;
    auto wizard = Open(&card);
    // Starts at 1 because row 0, the whole card, carries no state colour; that is checked
    // separately below.
    for (int row = 1; row < int(wizard->treeItems.size()); ++row) {
        const QTreeWidgetItem* item = wizard->treeItems[std::size_t(row)];
        // The reading rows count for no item's state and keep the tree's own colour.
        const bool reading = row == RusianCardWizard::item23_2Row || row == RusianCardWizard::item23_3Row;
        EXPECT_EQ(item->data(0, Qt::ForegroundRole).isValid(), !reading) << item->text(0).toStdString();
    }
    EXPECT_EQ(wizard->item12TreeItem->foreground(0).color(), RusianData::StateColor(RusianData::ItemState::Complete));
    // The expected colour is computed from the same record by ItemState11, so the check follows
    // the state rule instead of repeating its result.
    EXPECT_EQ(wizard->item11TreeItem->foreground(0).color(), RusianData::StateColor(card.ItemState11()));
    EXPECT_FALSE(wizard->wholeCardTreeItem->data(0, Qt::ForegroundRole).isValid());

    Toggle(wizard->showColorsCheckBox);
    // Switching the colours off has to remove the foreground data, not set it to some default
    // colour: an invalid value is what lets the tree paint in its own colour.
    for (const QTreeWidgetItem* item : wizard->treeItems)
        EXPECT_FALSE(item->data(0, Qt::ForegroundRole).isValid());

    // The filter hides rows that are filled. Item 12 and item 18.1 got their values above and
    // disappear, while item 13 is still empty and stays.
    Toggle(wizard->showOnlyUnfilledCheckBox);
    EXPECT_TRUE(wizard->item12TreeItem->isHidden());
    EXPECT_TRUE(wizard->item18_1TreeItem->isHidden());
    EXPECT_FALSE(wizard->item13TreeItem->isHidden());
    for (QTreeWidgetItem* kept : { wizard->wholeCardTreeItem, wizard->passportTreeItem, wizard->item1TreeItem })
        EXPECT_FALSE(kept->isHidden());
    // Editing does not change the filter until it is toggled again.
    Show(*wizard, RusianCardWizard::item13Row);
    wizard->insuranceCompanyNameLineEdit->setText(QStringLiteral("Страховая"));
    // Leaving row 13 stores the company name, so its item becomes filled while the filter is on.
    // The row has to stay visible all the same.
    Show(*wizard, RusianCardWizard::item14Row);
    EXPECT_FALSE(wizard->item13TreeItem->isHidden());
    Toggle(wizard->showOnlyUnfilledCheckBox);
    for (const QTreeWidgetItem* item : wizard->treeItems)
        EXPECT_FALSE(item->isHidden());
}

TEST_F(CardWizardTest, PassportPagesRoundTripThroughTheRecord)
{
    RusianData card;
    // Every field gets its own recognisable value, so that two swapped fields show up. Two of the
    // texts look like markup, which a rich text widget could swallow or rewrite on the way
    // through.
    card.fillDate = QDate(2024, 3, 5);
    card.surname = L"Иванова";
    card.firstName = L"Анна";
    card.patronymic = L"Петровна";
    card.insurancePolicySeries = L"AB";
    card.insurancePolicyNumber = L"12345";
    card.snils = L"123-456-789 01";
    card.insuranceCompanyName = L"<b>Страховая</b>";
    card.identityDocumentSeries = L"45 06";
    card.identityDocumentNumber = L"654321";
    card.identityDocumentIssuedBy = L"ОВД";
    card.paymentKind = 3;
    card.benefitCategoryCode = L"081";
    card.referredWithDiagnosis = true;
    card.referralMainDiagnosis = L"<i>scheme</i> text";
    card.referralComplicationDiagnosis = L"none";
    // The wizard edits the record in place, so the comparison needs a copy taken before it opens.
    const RusianData before = card;
    auto wizard = Open(&card);
    for (const Row row : { RusianCardWizard::item1Row, RusianCardWizard::item2Row, RusianCardWizard::item11Row,
             RusianCardWizard::item14Row, RusianCardWizard::item15Row, RusianCardWizard::item16Row,
             RusianCardWizard::item17Row, RusianCardWizard::item17_1Row, RusianCardWizard::passportRow,
             RusianCardWizard::wholeCardRow })
        Show(*wizard, row);
    // Closing by reject stores the shown page too; it is not an undo. After the loop the whole
    // card is shown, so this last step writes the pages it embeds back once more.
    wizard->reject();
    EXPECT_EQ(card.fillDate, before.fillDate);
    EXPECT_EQ(card.surname, before.surname);
    EXPECT_EQ(card.patronymic, before.patronymic);
    EXPECT_EQ(card.insurancePolicySeries, before.insurancePolicySeries);
    EXPECT_EQ(card.insurancePolicyNumber, before.insurancePolicyNumber);
    EXPECT_EQ(card.insuranceCompanyName, before.insuranceCompanyName);
    EXPECT_EQ(card.identityDocumentIssuedBy, before.identityDocumentIssuedBy);
    EXPECT_EQ(card.paymentKind, 3);
    EXPECT_EQ(card.benefitCategoryCode, before.benefitCategoryCode);
    EXPECT_TRUE(card.referredWithDiagnosis);
    EXPECT_EQ(card.referralMainDiagnosis, before.referralMainDiagnosis) << "markup-looking text comes back as typed";
    EXPECT_EQ(card.referralComplicationDiagnosis, before.referralComplicationDiagnosis);
}

TEST_F(CardWizardTest, ANullFillDateStaysNull)
{
    RusianData card;
    // A date edit cannot be empty: it holds some date at any moment. The null date must therefore
    // be kept apart from the widget's value, shown as the text "не указана" and written back as
    // null.
    card.fillDate = QDate();
    auto wizard = Open(&card);
    Show(*wizard, RusianCardWizard::item1Row);
    EXPECT_EQ(wizard->fillDateEdit->text(), QStringLiteral("не указана"));
    wizard->accept();
    EXPECT_TRUE(card.fillDate.isNull());
}

TEST_F(CardWizardTest, TheNamePageRenamesTheWindowAndChainsItsFields)
{
    RusianData card;
    auto wizard = Open(&card);
    Show(*wizard, RusianCardWizard::item2Row);
    // Text set by code counts like typed text, since the page reads its fields when it is left.
    wizard->surnameLineEdit->setText(QStringLiteral("Петрова"));
    wizard->firstNameLineEdit->setText(QStringLiteral("Ольга"));
    wizard->patronymicLineEdit->setFocus();
    // Focus depends on the window being active, which the window system may grant with a delay.
    // Without the wait the Tab key could arrive before the field has the focus.
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->patronymicLineEdit->hasFocus(); }, ZelkTest::kEffectWaitMs));
    QTest::keyClick(wizard->patronymicLineEdit, Qt::Key_Tab);
    EXPECT_TRUE(wizard->surnameLineEdit->hasFocus()) << "the chain closes on the surname";
    Show(*wizard, RusianCardWizard::item11Row);
    EXPECT_EQ(card.surname, L"Петрова");
    // The title is renewed when the name page is left. The patronymic is empty, so the space in
    // front of it remains at the end.
    EXPECT_EQ(wizard->windowTitle(), QStringLiteral("МЕДИЦИНСКАЯ КАРТА - Петрова Ольга "));
}

TEST_F(CardWizardTest, PaymentKeepsAtMostOneBox)
{
    RusianData card;
    // 9 stands for no box on the page. The page then has nothing ticked, and no box is chosen in
    // its place.
    card.paymentKind = 9;
    auto wizard = Open(&card);
    Show(*wizard, RusianCardWizard::item15Row);
    EXPECT_EQ(wizard->paymentKindGroup->checkedButton(), nullptr) << "an unknown kind shows none";
    // Two clicks in a row on different boxes: the second one unticks the first, and its own code,
    // 5, is stored when the page is left.
    Toggle(wizard->paymentBudgetCheckBox);
    Toggle(wizard->paymentOtherCheckBox);
    EXPECT_FALSE(wizard->paymentBudgetCheckBox->isChecked());
    EXPECT_TRUE(wizard->paymentOtherCheckBox->isChecked());
    Show(*wizard, RusianCardWizard::item16Row);
    EXPECT_EQ(card.paymentKind, 5);
    Show(*wizard, RusianCardWizard::item15Row);
    // Clicking the ticked box again clears it, which a plain exclusive button group would not
    // allow. Leaving the page then stores 0, the code for no choice.
    Toggle(wizard->paymentOtherCheckBox);
    Show(*wizard, RusianCardWizard::item16Row);
    EXPECT_EQ(card.paymentKind, 0);
}

TEST_F(CardWizardTest, ReferralBoxAndCodePicker)
{
    RusianData card;
    // The record contradicts itself on purpose: the box is off while both texts are filled.
    // Loading has to show the texts disabled and unchanged, because the clearing belongs to the
    // user's click and not to the build of the page.
    card.referredWithDiagnosis = false;
    card.referralMainDiagnosis = L"abc";
    card.referralComplicationDiagnosis = L"kept";
    auto wizard = Open(&card);
    Show(*wizard, RusianCardWizard::item17Row);
    EXPECT_FALSE(wizard->mainDiagnosisTextEdit->isEnabled());
    EXPECT_EQ(wizard->complicationsTextEdit->toPlainText(), QStringLiteral("kept")) << "loading resets nothing";
    ClickTitle(wizard->item17GroupBox);
    ASSERT_TRUE(wizard->item17GroupBox->isChecked());
    EXPECT_TRUE(wizard->mainDiagnosisTextEdit->isEnabled());
    wizard->mainDiagnosisCodeComboBox->setCurrentIndex(1); // as a choice in its list
    // The choice is appended on a new line below the existing text, so "abc" becomes two lines.
    EXPECT_EQ(wizard->mainDiagnosisTextEdit->toPlainText(), QStringLiteral("abc\nK00.0 Адентия"));
    // The list works as a picker: once the text has been added it returns to entry 0, so the same
    // code can be picked again. Counting entry 0 it has 22 entries.
    EXPECT_EQ(wizard->mainDiagnosisCodeComboBox->currentIndex(), 0);
    EXPECT_EQ(wizard->mainDiagnosisCodeComboBox->count(), 22);
    ClickTitle(wizard->item17GroupBox);
    // Unticking the box empties both texts at once, and leaving the page carries that into the
    // record, where even the text that was there before the wizard opened is gone.
    EXPECT_TRUE(wizard->mainDiagnosisTextEdit->toPlainText().isEmpty());
    EXPECT_TRUE(wizard->complicationsTextEdit->toPlainText().isEmpty());
    Show(*wizard, RusianCardWizard::item18Row);
    EXPECT_FALSE(card.referredWithDiagnosis);
    EXPECT_TRUE(card.referralMainDiagnosis.empty());
    EXPECT_EQ(card.referralMainDiagnosisCode, 0);
}

TEST_F(CardWizardTest, FunctionalComplaintsKeepTheirNestedBoxes)
{
    RusianData card;
    // The outer flag is off while inner ones are set. The page must show the inner boxes ticked
    // but disabled, and must keep them when the outer box is ticked.
    card.functionalComplaints = false;
    card.habitualMandibleShift = true;
    card.mandibleShiftForward = true;
    card.speechSoundDisorderDetails = L"р";
    card.functionalComplaintsAdditional = L"extra";
    auto wizard = Open(&card);
    Show(*wizard, RusianCardWizard::item18_3Row);
    EXPECT_TRUE(wizard->mandibleShiftForwardCheckBox->isChecked()) << "loading keeps the stored state";
    EXPECT_FALSE(wizard->mandibleShiftForwardCheckBox->isEnabled());
    ClickTitle(wizard->item18_3GroupBox);
    EXPECT_TRUE(wizard->speechSoundDisorderLineEdit->isEnabled());
    EXPECT_TRUE(wizard->mandibleShiftForwardCheckBox->isChecked());
    // The second click unticks the outer box, and this is the step that clears: the nested group,
    // the box within it and the details line are all reset, although none of them was clicked.
    ClickTitle(wizard->item18_3GroupBox);
    EXPECT_FALSE(wizard->mandibleShiftForwardCheckBox->isChecked());
    EXPECT_FALSE(wizard->habitualMandibleShiftGroupBox->isChecked());
    EXPECT_TRUE(wizard->speechSoundDisorderLineEdit->text().isEmpty());
    EXPECT_EQ(wizard->item18_3AdditionalLineEdit->text(), QStringLiteral("extra")) << "outside the box";
    EXPECT_TRUE(wizard->item18_3AdditionalLineEdit->isEnabled());
    // Escape takes the same way out as a reject, so the cleared boxes are stored. The checks below
    // would fail if Escape threw the edits away.
    QTest::keyClick(wizard.get(), Qt::Key_Escape);
    EXPECT_FALSE(card.habitualMandibleShift);
    EXPECT_FALSE(card.mandibleShiftForward);
    EXPECT_TRUE(card.speechSoundDisorderDetails.empty());
    EXPECT_EQ(card.functionalComplaintsAdditional, L"extra");
}

TEST_F(CardWizardTest, OpeningAndClosingUntouchedKeepsTheCardAsItWas)
{
    Zelk::Studies::Study study(true);
    // The study hands out the record it will save itself, so what the wizard does to the card is
    // visible in the next SaveRusianData.
    RusianData* card = study.AttachClinicalCard();
    card->referralMainDiagnosisCode = 15;
    card->referralMainDiagnosis = L"text";
    card->referredWithDiagnosis = true;
    // A null date is the easiest value to lose on a visit, because a date edit always has a date
    // of its own to offer.
    card->fillDate = QDate();
    std::ostringstream before;
    ASSERT_TRUE(study.SaveRusianData(before));
    {
        // The wizard lives in an inner scope, so that it is destroyed before the second save.
        // Anything written while it closes or goes away is then part of the comparison.
        auto wizard = Open(card);
        EXPECT_EQ(wizard->mainDiagnosisCodeComboBox->currentIndex(), 15) << "the stored code is shown unchanged";
        wizard->reject();
    }
    std::ostringstream after;
    ASSERT_TRUE(study.SaveRusianData(after));
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two binary chunks into the test
    // log.
    EXPECT_TRUE(before.str() == after.str()) << "the card chunk is byte for byte as it was";
}

namespace {

// The row whose save is to fail; -1 matches no row. It is a global because the hook is a plain
// function and has nowhere to capture a value.
int g_failOn = -1;
// Takes the row being stored and throws for the chosen one, which imitates a save step that breaks
// off in the middle of a row change.
void FailingSave(int row)
{
    if (row == g_failOn)
        throw std::runtime_error("save failed");
}

} // namespace

TEST_F(CardWizardTest, AFailedSaveLeavesTheWizardSwitching)
{
    RusianData card;
    auto wizard = Open(&card);
    Show(*wizard, RusianCardWizard::item12Row);
    g_failOn = RusianCardWizard::item12Row;
    RusianCardWizard::SetSaveHook(&FailingSave);
    // Selects the item directly and not through Show, since Show would insist on which row is
    // displayed after the failure. What matters here is the state the wizard is left in.
    wizard->itemTree->setCurrentItem(wizard->item13TreeItem);
    // The hook is set by a static call and so is not tied to this wizard. It has to be removed
    // before the next row change, and before other tests run.
    RusianCardWizard::SetSaveHook(nullptr);
    // Both are switched for the time of a row change and have to be put back even though the save
    // threw. A page area left with updates disabled would no longer repaint.
    EXPECT_FALSE(wizard->busy);
    EXPECT_TRUE(wizard->pageArea->updatesEnabled());
    Show(*wizard, RusianCardWizard::item14Row);
    EXPECT_EQ(wizard->currentPage, wizard->item14Page);
}

TEST_F(CardWizardTest, EveryRowOpensAPageTwiceOver)
{
    RusianData card;
    auto wizard = Open(&card);
    // The first pass builds each page once; the second opens the same rows after their pages have
    // been torn down, which catches pointers left over from the first build.
    for (int pass = 0; pass < 2; ++pass) {
        for (int row = 0; row < RusianCardWizard::RowCount; ++row) {
            // In the first pass row 0 is already current, so this call changes nothing there; the
            // checks below still hold.
            wizard->itemTree->setCurrentItem(wizard->treeItems[std::size_t(row)]);
            ASSERT_EQ(wizard->GetShownRow(), row);
            // The scroll area must hold the very page the wizard calls current, otherwise edits
            // would go to one page and the save would read another.
            ASSERT_EQ(wizard->pageArea->widget(), wizard->currentPage);
        }
    }
    Show(*wizard, RusianCardWizard::wholeCardRow);
    wizard->accept();
    // Accepting takes the page down as well: no current page, and -1 as the row that stands for
    // none.
    EXPECT_EQ(wizard->currentPage, nullptr);
    EXPECT_EQ(wizard->GetShownRow(), -1);
}

TEST_F(CardWizardTest, AnamnesisPagesRoundTripAndShowOutOfRangeValuesAsNone)
{
    RusianData card;
    // 4 is a valid answer here, while 5 shows as none in the table further down, so this value
    // covers the upper end of the range.
    card.motherHealthTrimester = 4;
    card.birthTerm = 2;
    card.feedingKind = 2;
    card.artificialFeedingMonths = 7;
    card.firstPrimaryToothMonths = 6;
    card.frontTeethChangeYears = 7;
    card.harmfulHabits = true;
    card.habitTongueSucking = true;
    card.relativesAnomalies = true;
    card.anomaliesInSisters = true;
    card.pastDiseases = true;
    card.diseaseMeasles = true;
    card.diseasePeriodontopathy = true;
    card.diseaseAllergy = true;
    card.allergyDetails = L"пыльца";
    card.diseaseOther = true;
    card.otherDiseasesDetails = L"<b>прочее</b>";
    card.previousOrthodonticTreatment = true;
    card.previousTreatmentYears = 2;
    card.previousApplianceKind = 1;
    const RusianData before = card;
    auto wizard = Open(&card);
    // Walks the enum by number, so it relies on the rows from 19 to 19.9.2 following one another
    // without a gap. Showing the next row stores the one before it.
    for (int row = RusianCardWizard::item19Row; row <= RusianCardWizard::item19_9_2Row; ++row)
        Show(*wizard, Row(row));
    // The last row of the loop is still open, so its widgets can be read; the stored kind 1
    // appears as the removable appliance.
    EXPECT_TRUE(wizard->removableApplianceCheckBox->isChecked());
    // Leaves the last page of the loop, so that it too has been stored before the record is
    // checked.
    Show(*wizard, RusianCardWizard::item20Row);
    EXPECT_EQ(card.motherHealthTrimester, 4);
    EXPECT_EQ(card.birthTerm, 2);
    EXPECT_EQ(card.feedingKind, 2);
    EXPECT_EQ(card.artificialFeedingMonths, 7);
    EXPECT_EQ(card.frontTeethChangeYears, 7);
    EXPECT_TRUE(card.habitTongueSucking);
    EXPECT_TRUE(card.anomaliesInSisters);
    EXPECT_TRUE(card.diseaseMeasles);
    EXPECT_TRUE(card.diseasePeriodontopathy);
    EXPECT_EQ(card.allergyDetails, before.allergyDetails);
    EXPECT_EQ(card.otherDiseasesDetails, before.otherDiseasesDetails);
    EXPECT_EQ(card.previousTreatmentYears, 2);
    EXPECT_EQ(card.previousApplianceKind, 1);

    // Values outside the answers tick nothing: 0, 5 and -1 leave the group without a checked
    // button, and 1 ticks one.
    const struct {
        std::int32_t value;
        bool anyChecked;
    } trimesters[] = { { 0, false }, { 5, false }, { -1, false }, { 1, true } };
    for (const auto& t : trimesters) {
        // The order of these three steps matters. Leaving page 19.1 stores its answer, so the new
        // value may be written into the record only afterwards; written earlier, it would be
        // replaced by what the page shows. Returning to 19.1 then loads it.
        Show(*wizard, RusianCardWizard::item19_2Row);
        card.motherHealthTrimester = t.value;
        Show(*wizard, RusianCardWizard::item19_1Row);
        EXPECT_EQ(wizard->item19_1ButtonGroup->checkedButton() != nullptr, t.anyChecked) << t.value;
    }
    // The page open at this moment is 19.1, which does not hold this field, so the record can be
    // changed without going to another row first. The spin box limits 150 to its maximum of 99.
    card.artificialFeedingMonths = 150;
    Show(*wizard, RusianCardWizard::item19_3Row);
    EXPECT_EQ(wizard->artificialFeedingMonthsSpinBox->value(), 99);
}

TEST_F(CardWizardTest, AnamnesisBoxesEnableAndClearWhatTheyHold)
{
    RusianData card;
    card.harmfulHabits = false;
    // Box 0 of the habits shows this flag. It is set while the habits as a whole are off, so the
    // page has to show it ticked and disabled.
    card.habitFingerSucking = true;
    card.pastDiseases = true;
    card.previousOrthodonticTreatment = false;
    card.previousTreatmentYears = 3;
    card.previousApplianceKind = 2;
    auto wizard = Open(&card);
    Show(*wizard, RusianCardWizard::item19_6Row);
    EXPECT_TRUE(wizard->habitCheckBoxes[0]->isChecked());
    EXPECT_FALSE(wizard->habitCheckBoxes[0]->isEnabled());
    ClickTitle(wizard->item19_6GroupBox);
    EXPECT_TRUE(wizard->habitCheckBoxes[0]->isEnabled());
    EXPECT_TRUE(wizard->habitCheckBoxes[0]->isChecked()) << "ticking keeps the values";
    // Unticking the group box resets the habit boxes one by one; the loop covers them all, not
    // just the one that was set.
    ClickTitle(wizard->item19_6GroupBox);
    for (QCheckBox* box : wizard->habitCheckBoxes)
        EXPECT_FALSE(box->isChecked());

    Show(*wizard, RusianCardWizard::item19_8Row);
    EXPECT_TRUE(wizard->allergyLineEdit->isEnabled());
    // Box 12 is the allergy. Two clicks bring it back to where it began, yet the details field
    // goes from enabled to disabled: the field follows the box from the first click on, not from
    // the moment the page loads.
    Toggle(wizard->diseaseCheckBoxes[12]);
    Toggle(wizard->diseaseCheckBoxes[12]);
    EXPECT_FALSE(wizard->allergyLineEdit->isEnabled()) << "the allergy field follows \"Аллергия\"";
    Toggle(wizard->diseaseCheckBoxes[3]);
    wizard->otherDiseasesGroupBox->setChecked(true);
    wizard->otherDiseasesTextEdit->setPlainText(QStringLiteral("x"));
    // Before this click there is a ticked disease, a ticked nested group and a text inside it. One
    // click on the outer title must reset all three levels.
    ClickTitle(wizard->item19_8GroupBox);
    EXPECT_FALSE(wizard->diseaseCheckBoxes[3]->isChecked());
    EXPECT_FALSE(wizard->otherDiseasesGroupBox->isChecked());
    EXPECT_TRUE(wizard->otherDiseasesTextEdit->toPlainText().isEmpty());

    Show(*wizard, RusianCardWizard::item19_9_1Row);
    // The page of a sub-item obeys the flag of its parent item even when shown alone: with no
    // previous treatment stored the box is disabled, but its stored value of 3 stays visible.
    EXPECT_FALSE(wizard->item19_9_1GroupBox->isEnabled());
    EXPECT_EQ(wizard->item19_9_1SpinBox->value(), 3);
    Show(*wizard, RusianCardWizard::item19_9Row);
    // On the parent's page the same click reaches both embedded sub-pages. The first click enables
    // them; the one below unticks the parent and resets them, with the years going from 3 to 0.
    ClickTitle(wizard->item19_9GroupBox);
    EXPECT_TRUE(wizard->item19_9_1GroupBox->isEnabled());
    EXPECT_TRUE(wizard->item19_9_2GroupBox->isEnabled());
    ClickTitle(wizard->item19_9GroupBox);
    EXPECT_EQ(wizard->item19_9_1SpinBox->value(), 0);
    EXPECT_FALSE(wizard->fixedApplianceCheckBox->isChecked());
}

TEST_F(CardWizardTest, QuestionnaireLoadsAndStoresItsAnswers)
{
    RusianData card;
    card.seriousIllnessAnswer = 1;
    card.hospitalisedAnswer = 2;
    card.underDoctorCareAnswer = 0;
    card.takingMedicinesAnswer = 3;
    card.cigarettesPerDay = L"5";
    // The wizard is made directly and not shown, since the questionnaire is built apart from it
    // and shown on its own further down.
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("МЕДИЦИНСКАЯ КАРТА"), nullptr);
    EXPECT_EQ(wizard.item19_10Page, nullptr) << "no row places the questionnaire";
    QWidget* page = wizard.CreateItem19_10(nullptr);
    // Built without a parent, the page belongs to nobody, so the test owns it. Declared after the
    // wizard, it is deleted before it.
    std::unique_ptr<QWidget> owner(page);
    const auto& q = wizard.item19_10Questions;
    // Answers are coded 1 for yes and 2 for no; 0 and the unknown 3 leave both boxes empty.
    const struct {
        std::size_t question;
        bool yes;
        bool no;
    } answers[] = { { 0, true, false }, { 1, false, true }, { 2, false, false }, { 3, false, false } };
    for (const auto& a : answers) {
        EXPECT_EQ(q[a.question].yes->isChecked(), a.yes) << a.question;
        EXPECT_EQ(q[a.question].no->isChecked(), a.no) << a.question;
    }
    // Cells are looked up by position, so the test depends on the group box using a grid layout.
    auto* grid = static_cast<QGridLayout*>(wizard.item19_10GroupBox->layout());
    // A sample of positions from the first row to the last, so that a row inserted or lost in the
    // middle moves at least one of them.
    const struct {
        int row;
        int column;
        const char* text;
    } places[] = { { 0, 9, "ДА" }, { 0, 10, "НЕТ" }, { 9, 1, "a) Сердечно-сосудистыми заболеваниями?" },
        { 25, 0, "антибиотиков или других лекарственных препаратов?" }, { 33, 1, "если да, то сколько сигарет в день?" } };
    for (const auto& p : places) {
        auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(p.row, p.column)->widget());
        ASSERT_NE(label, nullptr) << p.row << "," << p.column;
        EXPECT_EQ(label->text(), QString::fromUtf8(p.text));
    }
    EXPECT_EQ(grid->itemAtPosition(1, 9)->widget(), q[0].yes);
    EXPECT_EQ(grid->itemAtPosition(33, 5)->widget(), wizard.item19_10Details[8].edit);
    ASSERT_TRUE(ZelkTest::ShowActive(page));
    QTest::mouseMove(q[4].no);
    // The move reaches the box through the event loop. The style sheet below is set while the
    // pointer is over the box, so the test waits until Qt reports it there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return q[4].no->underMouse(); }, ZelkTest::kEffectWaitMs));
    EXPECT_EQ(q[4].label->styleSheet(), QStringLiteral("background-color: red;"));
    // Question 4 goes from empty to yes and question 0 from yes to empty, so both directions are
    // seen in the record: 1 for the first, 0 for the second.
    q[4].yes->setChecked(true);
    q[0].yes->setChecked(false);
    wizard.item19_10Details[8].edit->setText(QStringLiteral("10"));
    // No row change leaves this page, so its save step is called by hand.
    wizard.SaveItem19_10();
    EXPECT_EQ(card.listedDiseasesAnswer, 1);
    EXPECT_EQ(card.seriousIllnessAnswer, 0);
    EXPECT_EQ(card.hospitalisedAnswer, 2);
    EXPECT_EQ(card.cigarettesPerDay, L"10");
}

TEST_F(CardWizardTest, PersonalChoicePagesLoadAndStoreTheirCodes)
{
    // Each line stores a code, names the box expected to be ticked, and gives the code expected
    // after closing. Codes mostly run one ahead of the box index, but marital status skips one: 3
    // ticks box 1, 4 ticks box 2, and 2 belongs to no box. A code without a box shows nothing and
    // is replaced by 0.
    const struct {
        Row row;
        // Pointers to members let one loop serve five different fields and pages.
        std::int32_t RusianData::*field;
        RusianCardWizard::ChoicePage RusianCardWizard::*page;
        std::int32_t stored;
        int checkedBox; // -1: none
        std::int32_t storedAgain;
    } cases[] = {
        { RusianCardWizard::item3Row, &RusianData::sex, &RusianCardWizard::sexPage, 2, 1, 2 },
        { RusianCardWizard::item3Row, &RusianData::sex, &RusianCardWizard::sexPage, 3, -1, 0 },
        { RusianCardWizard::item3Row, &RusianData::sex, &RusianCardWizard::sexPage, -1, -1, 0 },
        { RusianCardWizard::item6Row, &RusianData::locality, &RusianCardWizard::localityPage, 1, 0, 1 },
        { RusianCardWizard::item7Row, &RusianData::maritalStatus, &RusianCardWizard::maritalStatusPage, 3, 1, 3 },
        { RusianCardWizard::item7Row, &RusianData::maritalStatus, &RusianCardWizard::maritalStatusPage, 4, 2, 4 },
        { RusianCardWizard::item7Row, &RusianData::maritalStatus, &RusianCardWizard::maritalStatusPage, 2, -1, 0 },
        { RusianCardWizard::item8Row, &RusianData::education, &RusianCardWizard::educationPage, 7, 6, 7 },
        { RusianCardWizard::item9Row, &RusianData::employment, &RusianCardWizard::employmentPage, 6, 5, 6 },
        { RusianCardWizard::item9Row, &RusianData::employment, &RusianCardWizard::employmentPage, 7, -1, 0 },
    };
    for (const auto& c : cases) {
        RusianData card;
        card.*c.field = c.stored;
        auto wizard = Open(&card);
        Show(*wizard, c.row);
        const RusianCardWizard::ChoicePage& page = wizard.get()->*c.page;
        // Checks all boxes of the page and not just the expected one, so a second ticked box is
        // noticed; with -1 none may be ticked.
        for (int i = 0; i < int(page.boxes.size()); ++i)
            EXPECT_EQ(page.boxes[std::size_t(i)]->isChecked(), i == c.checkedBox) << c.stored << " box " << i;
        // Storing happens on closing, and this is where an unknown code turns into 0.
        wizard->reject();
        EXPECT_EQ(card.*c.field, c.storedAgain) << c.stored;
    }
}

TEST_F(CardWizardTest, EducationKeepsOneChoiceAcrossItsTwoBoxes)
{
    RusianData card;
    auto wizard = Open(&card);
    Show(*wizard, RusianCardWizard::item8Row);
    Toggle(wizard->educationPage.boxes[6]); // "начальное – 7" of "общее:"
    // The two boxes sit in different group boxes but share one field. The second click has to
    // untick the first across that border, and index 3 is stored as 4.
    Toggle(wizard->educationPage.boxes[3]); // "начальное – 4" of "профессиональное:"
    EXPECT_FALSE(wizard->educationPage.boxes[6]->isChecked());
    Show(*wizard, RusianCardWizard::item9Row);
    EXPECT_EQ(card.education, 4);
    Show(*wizard, RusianCardWizard::item7Row);
    // The label's number and the stored code differ here: the box reads 3, its index is 2, and the
    // record receives 4.
    Toggle(wizard->maritalStatusPage.boxes[2]);
    Show(*wizard, RusianCardWizard::item8Row);
    EXPECT_EQ(card.maritalStatus, 4) << "\"нет сведений – 3\" is stored as 4";
}

TEST_F(CardWizardTest, AddressWorkplaceAndBirthDateRoundTrip)
{
    RusianData card;
    card.addressRegion = L"Московская область";
    card.addressPhone = L"+7 495 000";
    card.workplace = L"школа, ученик";
    // Null to begin with, to show that a visit to the page does not invent a date.
    card.birthDate = QDate();
    auto wizard = Open(&card);
    Show(*wizard, RusianCardWizard::item5Row);
    // Position in the array decides the field: 0 is the region and 6 the flat. Index 4 was given
    // no text and must come up empty.
    EXPECT_EQ(wizard->addressLineEdits[0]->text(), QStringLiteral("Московская область"));
    EXPECT_TRUE(wizard->addressLineEdits[4]->text().isEmpty());
    wizard->addressLineEdits[6]->setText(QStringLiteral("12"));
    Show(*wizard, RusianCardWizard::item4Row);
    EXPECT_EQ(card.addressFlat, L"12");
    EXPECT_EQ(card.addressPhone, L"+7 495 000");
    EXPECT_EQ(wizard->birthDateEdit->text(), QStringLiteral("не указана"));
    Show(*wizard, RusianCardWizard::item10Row);
    // A new date edit starts at 1 January 2000 by default. The page must not take that default for
    // an answer.
    EXPECT_TRUE(card.birthDate.isNull()) << "no 1 January 2000 is stored";
    EXPECT_EQ(wizard->workplaceLineEdit->text(), QStringLiteral("школа, ученик"));
    Show(*wizard, RusianCardWizard::item4Row);
    // Setting a date by code counts as an answer, and accepting the wizard stores the page that is
    // open.
    wizard->birthDateEdit->setDate(QDate(2011, 4, 2));
    wizard->accept();
    EXPECT_EQ(card.birthDate, QDate(2011, 4, 2));
    EXPECT_EQ(card.workplace, L"школа, ученик");
}

TEST_F(CardWizardTest, FacePagesRoundTripTheirFindings)
{
    RusianData card;
    // The measurements lie outside the fields' ranges on purpose: 350 is shown as 300, 1200 as
    // 1000 and -5 as 0. The codes below mix valid answers with a 4 that has no box.
    card.faceWidthZyZy = 350;
    card.faceHeightNMe = 1200;
    card.faceHeightNSn = 60;
    card.faceHeightSnMe = -5;
    card.faceSymmetric = 2;
    card.chinShift = 3;
    card.mentalFoldMarked = 4;
    card.profileType = 2;
    card.lowerLipPosition = 3;
    card.chinPosition = 0;
    auto wizard = Open(&card);
    Show(*wizard, RusianCardWizard::item20Row);
    EXPECT_EQ(wizard->faceWidthSpinBox->value(), 300);
    EXPECT_EQ(wizard->nMeSpinBox->value(), 1000);
    EXPECT_EQ(wizard->snMeSpinBox->value(), 0);
    EXPECT_TRUE(wizard->chinShiftPage.boxes[2]->isChecked());
    EXPECT_EQ(wizard->mentalFoldPage.group->checkedButton(), nullptr) << "4 is no answer";
    EXPECT_TRUE(wizard->profileTypePage.boxes[1]->isChecked());
    EXPECT_TRUE(wizard->lowerLipPage.boxes[2]->isChecked());
    EXPECT_FALSE(wizard->faceSchemePicture->GetImage().isNull());
    EXPECT_FALSE(wizard->profileSchemePicture->GetImage().isNull());
    // The stored answer is 2, so this click moves it to box 0 and code 1. The upper lip is clicked
    // twice, and its last box, with code 3, must win.
    Toggle(wizard->faceSymmetricPage.boxes[0]);
    Toggle(wizard->upperLipPage.boxes[0]);
    Toggle(wizard->upperLipPage.boxes[2]);
    // Leaves the page of item 20, which stores it, and opens one of its parts alone. The part
    // loads the same field, so it shows the answer the larger page has just written.
    Show(*wizard, RusianCardWizard::item20_2_3Row);
    EXPECT_TRUE(wizard->lowerLipPage.boxes[2]->isChecked()) << "the page alone shows the same answer";
    Show(*wizard, RusianCardWizard::item21Row);
    // Visiting the page brings the record into range: the limited 300 and 1000 replace 350 and
    // 1200, and the unknown fold code 4 becomes 0.
    EXPECT_EQ(card.faceWidthZyZy, 300);
    EXPECT_EQ(card.faceHeightNMe, 1000);
    EXPECT_EQ(card.faceHeightNSn, 60);
    EXPECT_EQ(card.faceSymmetric, 1);
    EXPECT_EQ(card.chinShift, 3);
    EXPECT_EQ(card.mentalFoldMarked, 0);
    EXPECT_EQ(card.upperLipPosition, 3);
    EXPECT_EQ(card.profileType, 2);
}

TEST_F(CardWizardTest, PhotosArePickedFromTheStudysPictures)
{
    Zelk::Studies::Study study(true);
    // Adds one picture to the study. The new object is handed over to the geometry's records, so
    // the test does not delete it.
    const auto add = [&study](const QColor& colour, bool decodable) {
        auto* picture = new Zelk::Images::InternalImage(-1);
        QImage image(64, 32, QImage::Format_RGB32);
        image.fill(colour);
        if (decodable) {
            picture->LoadFromImage(image, L"photo", std::wstring(), false, false);
        } else {
            // Gives the entry 16 bytes without any image in them, so it appears in the list but
            // cannot be decoded.
            picture->Allocate(16, L"broken", std::wstring());
        }
        RecordsOf(*study.GetGeometry(0)).AddInternalImage(picture, nullptr, false);
    };
    add(Qt::red, true);
    add(Qt::blue, true);
    add(Qt::green, false);
    RusianData card;
    FakeUserDialogs dialogs;
    // The study is passed here, unlike in Open, because the picture list is filled from it.
    RusianCardWizard wizard(&study, &card, QStringLiteral("МЕДИЦИНСКАЯ КАРТА"), nullptr);
    ASSERT_TRUE(ZelkTest::ShowActive(&wizard));
    wizard.itemTree->setCurrentItem(wizard.item20_1TreeItem);
    // The picture to select while the dialog is open; -1 leaves the selection untouched.
    int choose = -1;
    // Runs while the dialog is up, in place of the user. It captures the choice by reference, so
    // later assignments in the test steer the next dialog without a new handler.
    dialogs.beforeAccept = [&choose](QDialog* dialog) {
        auto* view = dialog->findChild<Zelk::Components::PictureListView*>();
        ASSERT_NE(view, nullptr);
        // The undecodable picture is listed with the others; it is refused only after it has been
        // chosen.
        EXPECT_EQ(view->GetItemCount(), 3);
        if (choose >= 0)
            view->SetSelectedItem(unsigned(choose), false);
    };
    dialogs.acceptDialogs = true;
    // First of three ways to end without a photo: applying with nothing selected, cancelling with
    // a valid picture selected, and applying with the undecodable one. The record has to stay
    // empty after each.
    QTest::mouseClick(wizard.facePhotoButton, Qt::LeftButton); // Apply without a choice
    EXPECT_TRUE(card.frontalFacePhoto.IsEmpty());
    choose = 1;
    dialogs.acceptDialogs = false; // Cancel
    QTest::mouseClick(wizard.facePhotoButton, Qt::LeftButton);
    EXPECT_TRUE(card.frontalFacePhoto.IsEmpty());
    choose = 2;
    dialogs.acceptDialogs = true; // a picture that does not decode
    QTest::mouseClick(wizard.facePhotoButton, Qt::LeftButton);
    EXPECT_TRUE(card.frontalFacePhoto.IsEmpty());
    // Index 1 is the blue picture, the second one added.
    choose = 1;
    QTest::mouseClick(wizard.facePhotoButton, Qt::LeftButton);
    ASSERT_FALSE(card.frontalFacePhoto.IsEmpty()) << "stored at once";
    const QImage stored = card.frontalFacePhoto.Picture();
    // Looks at the middle pixel and allows a difference of less than 8 from full blue, so that
    // small colour changes on the way into the record do not fail the test.
    EXPECT_LT(qAbs(QColor(stored.pixel(stored.width() / 2, stored.height() / 2)).blue() - 255), 8);
    EXPECT_FALSE(wizard.facePhotoPicture->GetImage().isNull());
    wizard.reject();
    EXPECT_FALSE(card.frontalFacePhoto.IsEmpty()) << "a picked photo stays after the wizard is cancelled";
}

TEST_F(CardWizardTest, TeethPagesShowTheirChoicesAndBothAnomalyTables)
{
    // Stored codes are one above the box index: 3 ticks box 2. 0 and 4 have no box, which -1
    // stands for.
    const struct {
        std::int32_t stored;
        int checked;
    } stages[] = { { 3, 2 }, { 0, -1 }, { 4, -1 } };
    for (const auto& stage : stages) {
        RusianData card;
        card.dentitionStage = stage.stored;
        auto wizard = Open(&card);
        Show(*wizard, RusianCardWizard::item21_2_1Row);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(wizard->dentitionStagePage.boxes[std::size_t(i)]->isChecked(), i == stage.checked) << stage.stored;
        EXPECT_EQ(wizard->dentitionStagePage.boxes[2]->text(), QStringLiteral("постоянных зубов"));
    }
    RusianData card;
    card.oralHygiene = 1;
    // Both tables share one array in the record. The upper table's rows come first and the lower
    // table's begin at 6, so the lower row 5 is row 11 of the array.
    card.toothAnomalyCodes[3][4] = 8; // upper position row, tooth 14
    card.toothAnomalyCodes[6 + 5][15] = 2; // lower number row, tooth 48
    auto wizard = Open(&card);
    Show(*wizard, RusianCardWizard::item21_2_2Row);
    Toggle(wizard->oralHygienePage.boxes[2]);
    EXPECT_FALSE(wizard->oralHygienePage.boxes[0]->isChecked());
    Show(*wizard, RusianCardWizard::item21_2_3Row);
    EXPECT_EQ(card.oralHygiene, 3);
    // Fatal because the next lines go through the table; the page has to be shown for the table to
    // exist.
    ASSERT_NE(wizard->upperAnomaliesTable, nullptr);
    EXPECT_EQ(wizard->upperAnomaliesTable->GetModel()->item(3, 4)->text(), QStringLiteral("Тр"));
    EXPECT_EQ(wizard->lowerAnomaliesTable->GetModel()->item(5, 15)->text(), QStringLiteral("АВ"));
    EXPECT_LT(wizard->upperAnomaliesTable->geometry().top(), wizard->lowerAnomaliesTable->geometry().top());
    // Changes the text of the first lower cell to a plus sign. Row 0 of the lower table is row 6
    // of the record, where the sign is expected as code 1 once the page is left.
    wizard->lowerAnomaliesTable->GetModel()->item(0, 0)->setText(QStringLiteral("+"));
    Show(*wizard, RusianCardWizard::item21_2Row);
    // Leaving the page reads both tables back, so the codes that were not touched have to survive
    // along with the new one.
    EXPECT_EQ(card.toothAnomalyCodes[6][0], 1) << "leaving the page stores the tables";
    EXPECT_EQ(card.toothAnomalyCodes[3][4], 8);
    EXPECT_TRUE(wizard->oralHygienePage.boxes[2]->isChecked()) << "the head page holds the sub-pages";
}

TEST_F(CardWizardTest, SoftTissueFindingsExcludeTheNormalBoxBothWays)
{
    RusianData card;
    card.upperLipFrenulumShort = true;
    // A finding and the normal box are stored together, which clicks on the page would not allow.
    // Loading has to show both.
    card.upperLipFrenulumNormal = true;
    card.tongueFrenulumShort = true;
    card.tongueFrenulumWide = true;
    card.vestibuleDepth = 2;
    auto wizard = Open(&card);
    Show(*wizard, RusianCardWizard::item21_1_1Row);
    // The sequence below starts with boxes 0 and 3 ticked. Ticking 1 clears the normal box 3 and
    // keeps 0; ticking 3 clears 0 and 1; ticking 1 clears 3 again; unticking 1 leaves nothing
    // ticked. The normal box has to be chosen by the user.
    auto& upper = wizard->upperLipFrenulumPage.boxes;
    EXPECT_TRUE(upper[0]->isChecked() && upper[3]->isChecked()) << "loading shows the stored flags as they are";
    Toggle(upper[1]);
    EXPECT_FALSE(upper[3]->isChecked()) << "a finding clears \"в норме\"";
    Toggle(upper[3]);
    EXPECT_FALSE(upper[0]->isChecked());
    EXPECT_FALSE(upper[1]->isChecked());
    Toggle(upper[1]);
    EXPECT_FALSE(upper[3]->isChecked());
    EXPECT_FALSE(upper[0]->isChecked());
    Toggle(upper[1]);
    EXPECT_FALSE(upper[3]->isChecked()) << "unchecking the last finding does not check \"в норме\"";

    Show(*wizard, RusianCardWizard::item21_1_3Row);
    // Findings of the tongue frenulum do not exclude each other: two stored ones are shown
    // together.
    EXPECT_TRUE(wizard->tongueFrenulumPage.boxes[0]->isChecked() && wizard->tongueFrenulumPage.boxes[1]->isChecked());
    Show(*wizard, RusianCardWizard::item21_1_5Row);
    // Stored depth 2 is box 1, the code being one above the index.
    EXPECT_TRUE(wizard->vestibulePage.boxes[1]->isChecked());
    Show(*wizard, RusianCardWizard::item21_1_6Row);
    // Box 6 is the normal one and box 3 a finding. Ticked in this order, the finding has to win
    // and the normal flag must not be stored.
    Toggle(wizard->mucosaPage.boxes[6]);
    Toggle(wizard->mucosaPage.boxes[3]);
    EXPECT_FALSE(wizard->mucosaPage.boxes[6]->isChecked()) << "\"афты\" clears \"в норме\"";
    Show(*wizard, RusianCardWizard::item21Row);
    EXPECT_TRUE(card.mucosaAphthae);
    EXPECT_FALSE(card.mucosaNormal);
    EXPECT_FALSE(card.upperLipFrenulumShort);
    EXPECT_FALSE(card.upperLipFrenulumNormal);
    EXPECT_EQ(card.vestibuleDepth, 2);
    ASSERT_NE(wizard->item21_1GroupBox, nullptr);
    // Two steps up: the group box sits in its own page, and that page sits in the group box of
    // item 21. The sub-pages are embedded whole, not rebuilt.
    EXPECT_EQ(wizard->item21_1GroupBox->parentWidget()->parentWidget(), wizard->item21GroupBox);
    EXPECT_EQ(wizard->item21_2GroupBox->parentWidget()->parentWidget(), wizard->item21GroupBox);
    EXPECT_LT(wizard->item21_1Page->geometry().top(), wizard->item21_2Page->geometry().top());
}

TEST_F(CardWizardTest, XrayPagesAgesFindingsAndClefts)
{
    // The age is in completed years, not the difference of the year numbers: from 31 December 2010
    // to 1 January 2011 is 0, though the years differ by 1. On the birthday itself the year
    // counts, which gives 11. A birth after the picture and a missing date both give 0.
    const struct {
        QDate birth;
        QDate taken;
        int age;
    } ages[] = { { QDate(2010, 12, 31), QDate(2011, 1, 1), 0 }, { QDate(2010, 6, 1), QDate(2021, 6, 1), 11 },
        { QDate(2012, 1, 1), QDate(2011, 5, 5), 0 }, { QDate(), QDate(2020, 1, 1), 0 }, { QDate(2000, 1, 1), QDate(), 0 } };
    for (const auto& a : ages) {
        RusianData card;
        card.birthDate = a.birth;
        card.panoramicDate = a.taken;
        card.lateralCephDate = a.taken;
        auto wizard = Open(&card);
        Show(*wizard, RusianCardWizard::item22Row);
        EXPECT_EQ(wizard->panoramicAgeSpinBox->value(), a.age) << a.birth.toString().toStdString();
        EXPECT_EQ(wizard->lateralCephAgeSpinBox->value(), a.age);
        // Closing stores the computed age together with the date, although nobody typed it; the
        // checks below read both.
        wizard->reject();
        EXPECT_EQ(card.panoramicDate, a.taken) << "a null date stays null";
        EXPECT_EQ(card.panoramicAge, a.age);
    }

    RusianData card;
    // Contradicts the list of teeth on the next line. With the finding marked absent, the page
    // shows the teeth field empty and disabled, and the list is lost from the record once the page
    // has been stored.
    card.septalAtrophyAbsent = true;
    card.septalAtrophyTeeth = L"16, 26";
    auto wizard = Open(&card);
    Show(*wizard, RusianCardWizard::item22_1Row);
    // Boxes 0 to 2 can stand together, while box 3 excludes them in both directions: ticking it
    // clears 0 and 2, and ticking 1 clears it.
    auto& asym = wizard->asymmetryPage.boxes;
    Toggle(asym[0]);
    Toggle(asym[2]);
    EXPECT_TRUE(asym[0]->isChecked() && asym[2]->isChecked());
    Toggle(asym[3]);
    EXPECT_FALSE(asym[0]->isChecked() || asym[2]->isChecked());
    Toggle(asym[1]);
    EXPECT_FALSE(asym[3]->isChecked());

    // Opens the cleft group and picks a side. Ticking the box for none then clears both the group
    // and the side, and ticking the group again clears none.
    ClickTitle(wizard->alveolarCleftGroupBox);
    Toggle(wizard->cleftLeftSidedCheckBox);
    Toggle(wizard->item22_1_2NoneCheckBox);
    EXPECT_FALSE(wizard->alveolarCleftGroupBox->isChecked());
    EXPECT_FALSE(wizard->cleftLeftSidedCheckBox->isChecked());
    ClickTitle(wizard->alveolarCleftGroupBox);
    EXPECT_FALSE(wizard->item22_1_2NoneCheckBox->isChecked());
    EXPECT_TRUE(wizard->cleftRightSidedCheckBox->isEnabled());
    // The sides exclude each other: choosing both sides at once removes the right one.
    Toggle(wizard->cleftRightSidedCheckBox);
    Toggle(wizard->cleftBilateralCheckBox);
    EXPECT_FALSE(wizard->cleftRightSidedCheckBox->isChecked());

    EXPECT_TRUE(wizard->septalAtrophyPage.teeth->text().isEmpty());
    EXPECT_FALSE(wizard->septalAtrophyPage.teeth->isEnabled());
    // Two clicks on none go there and back, and the teeth field has to be usable again afterwards.
    Toggle(wizard->boneDestructionPage.none);
    Toggle(wizard->boneDestructionPage.none);
    EXPECT_TRUE(wizard->boneDestructionPage.teeth->isEnabled());
    wizard->boneDestructionPage.teeth->setText(QStringLiteral("36"));
    Show(*wizard, RusianCardWizard::item22_2Row);
    EXPECT_TRUE(card.septalAtrophyTeeth.empty());
    EXPECT_EQ(card.boneDestructionTeeth, L"36");
    EXPECT_TRUE(card.asymmetryLowerJaw);
    EXPECT_TRUE(card.alveolarCleft);
    EXPECT_TRUE(card.cleftBilateral);
    EXPECT_FALSE(card.cleftNone);
}

TEST_F(CardWizardTest, DentalArchPagesSizesFormsAndContacts)
{
    RusianData card;
    // Two of the sizes are set. 1200 is limited to 999 by its field, while 31.5 fits and has to
    // come through unchanged.
    card.dentalArchSizes[0] = 1200.0f;
    card.dentalArchSizes[11] = 31.5f;
    card.upperArchForm = 0;
    // The check box for the arch forms stays unticked with the pair 0 and 3.
    card.lowerArchForm = 3;
    card.adjacentContactsNormal = true;
    card.lowerDiastema = true;
    card.lowerDiastemaWidth = 150.0f;
    // Limited to 99.99 on the page, and the width keeps that value through the clicks below even
    // when its group is unticked.
    card.crowdingSites[0] = true;
    card.crowdingSites[5] = true;
    // Preserved and disturbed are both set, for the sequence and for the symmetry. The page shows
    // each conflict as stored and resolves it only on a click.
    card.sequencePreserved = true;
    card.sequenceDisturbed = true;
    card.sequenceDisturbanceDetails = L"13 и 14";
    card.symmetryPreserved = true;
    card.symmetryDisturbed = true;
    auto wizard = Open(&card);
    Show(*wizard, RusianCardWizard::item21_3Row);
    EXPECT_DOUBLE_EQ(wizard->dentalArchSizeSpinBoxes[0]->value(), 999.0);
    EXPECT_DOUBLE_EQ(wizard->dentalArchSizeSpinBoxes[11]->value(), 31.5);
    EXPECT_FALSE(wizard->archFormCheckBox->isChecked()) << "forms 0 and 3";
    EXPECT_TRUE(wizard->adjacentContactsNormalCheckBox->isChecked());
    EXPECT_TRUE(wizard->item21_3_3_2GroupBox->isChecked()) << "a build shows a stored conflict as it is";
    EXPECT_DOUBLE_EQ(wizard->lowerDiastemaWidthSpinBox->value(), 99.99);
    EXPECT_TRUE(wizard->crowdingSiteCheckBoxes[0]->isChecked());
    EXPECT_TRUE(wizard->sequencePreservedCheckBox->isChecked() && wizard->sequenceDisturbedGroupBox->isChecked());
    EXPECT_TRUE(wizard->symmetryPreservedCheckBox->isChecked() && wizard->symmetryDisturbedGroupBox->isChecked());

    // Both groups load ticked, so these clicks untick them. The two pages behave differently: the
    // sequence page clears its preserved box as well, while the symmetry page leaves its own
    // ticked.
    ClickTitle(wizard->sequenceDisturbedGroupBox);
    EXPECT_FALSE(wizard->sequencePreservedCheckBox->isChecked()) << "the sequence page clears both";
    EXPECT_TRUE(wizard->sequenceDisturbanceEdit->text().isEmpty());
    ClickTitle(wizard->symmetryDisturbedGroupBox);
    EXPECT_TRUE(wizard->symmetryPreservedCheckBox->isChecked()) << "the symmetry page keeps \"сохранена\"";

    // Ticking a disturbance clears the normal box. The next click ticks the normal box again,
    // which unticks both disturbance groups together.
    ClickTitle(wizard->item21_3_3_3GroupBox);
    EXPECT_FALSE(wizard->adjacentContactsNormalCheckBox->isChecked());
    Toggle(wizard->adjacentContactsNormalCheckBox);
    EXPECT_FALSE(wizard->item21_3_3_2GroupBox->isChecked());
    EXPECT_FALSE(wizard->item21_3_3_3GroupBox->isChecked());
    EXPECT_DOUBLE_EQ(wizard->lowerDiastemaWidthSpinBox->value(), 99.99) << "the width is kept, greyed";

    Toggle(wizard->archFormCheckBox);
    // Read before the page is left: this click writes both forms into the record at once, turning
    // the stored 3 into 0.
    EXPECT_EQ(card.upperArchForm, 0);
    EXPECT_EQ(card.lowerArchForm, 0);
    Show(*wizard, RusianCardWizard::item21_4Row);
    EXPECT_FLOAT_EQ(card.dentalArchSizes[0], 999.0f);
    EXPECT_TRUE(card.adjacentContactsNormal);
    EXPECT_FALSE(card.lowerDiastema);
    EXPECT_FALSE(card.sequencePreserved);
    EXPECT_FALSE(card.sequenceDisturbed);
    EXPECT_TRUE(card.sequenceDisturbanceDetails.empty());
    EXPECT_TRUE(card.crowdingSites[5]);

    // The page of one sub-item without its head page. Ticking its group stores the diastema, but
    // the normal box is not on this page, so its flag keeps the value the head page stored.
    Show(*wizard, RusianCardWizard::item21_3_3_2Row);
    ClickTitle(wizard->item21_3_3_2GroupBox);
    Show(*wizard, RusianCardWizard::item21_3_3_3Row);
    EXPECT_TRUE(card.lowerDiastema) << "a sub-item page alone stores itself";
    EXPECT_TRUE(card.adjacentContactsNormal) << "and nothing of its head page";
}

TEST_F(CardWizardTest, OcclusionSectionsAndTheirExclusiveFindings)
{
    RusianData card;
    // Stored while the matching finding is off, so the gap loads as 2.5 in a disabled field. The
    // reverse gap of 150 is limited to 99.99.
    card.sagittalIncisorGap = 2.5f;
    card.reverseIncisorGap = 150.0f;
    card.lateralSagittalNormal = true;
    card.deepIncisorOcclusion = true;
    card.deepOverlapOverHalf = true;
    card.palatoocclusionLeft = true;
    auto wizard = Open(&card);
    Show(*wizard, RusianCardWizard::item21_4Row);
    // The record stores "normal" and the page shows the finding, so the box is the opposite of the
    // field: false ticks it, and the true lateral field below leaves its box unticked.
    EXPECT_TRUE(wizard->item21_4_1_1GroupBox->isChecked()) << "a false \"normal\" field shows the finding box checked";
    EXPECT_FALSE(wizard->sagittalIncisorGapSpinBox->isEnabled());
    EXPECT_DOUBLE_EQ(wizard->sagittalIncisorGapSpinBox->value(), 2.5);
    EXPECT_DOUBLE_EQ(wizard->reverseIncisorGapSpinBox->value(), 99.99);
    EXPECT_FALSE(wizard->item21_4_1_2GroupBox->isChecked());
    Toggle(wizard->sagittalIncisorDisocclusionCheckBox);
    EXPECT_TRUE(wizard->sagittalIncisorGapSpinBox->isEnabled()) << "a click enables the gap";

    // The five vertical findings exclude each other.
    EXPECT_TRUE(wizard->overlapOneHalfCheckBox->isChecked());
    // The stored deep occlusion and its overlap box are cleared by the normal box. The
    // disocclusion group then clears the normal box, and the edge-to-edge box clears that group,
    // so one of the findings remains after each click.
    Toggle(wizard->item21_4_2_1NormalCheckBox);
    EXPECT_FALSE(wizard->deepIncisorOcclusionGroupBox->isChecked());
    EXPECT_FALSE(wizard->overlapOneHalfCheckBox->isChecked());
    ClickTitle(wizard->verticalIncisorDisocclusionGroupBox);
    EXPECT_FALSE(wizard->item21_4_2_1NormalCheckBox->isChecked());
    Toggle(wizard->edgeToEdgeIncisorOcclusionCheckBox);
    EXPECT_FALSE(wizard->verticalIncisorDisocclusionGroupBox->isChecked());

    ClickTitle(wizard->midlineShiftGroupBox);
    EXPECT_FALSE(wizard->upperMidlineShiftSpinBox->isEnabled()) << "the distance waits for a side";
    // The upper distance opens once a side has been chosen for it; the lower one stays closed
    // because its own sides are untouched. The 3 is set afterwards for that reason.
    Toggle(wizard->upperMidlineShiftLeftCheckBox);
    EXPECT_TRUE(wizard->upperMidlineShiftSpinBox->isEnabled());
    EXPECT_FALSE(wizard->lowerMidlineShiftSpinBox->isEnabled());
    wizard->upperMidlineShiftSpinBox->setValue(3);
    ClickTitle(wizard->item21_4_3_2GroupBox);
    EXPECT_TRUE(wizard->crossbiteLeftCheckBoxes[0]->isChecked()) << "ticking the box keeps the stored ticks";
    // Clears the stored left-hand tick. The right-hand tick that follows clears the normal box in
    // turn, so the record ends with one crossbite and not as normal.
    Toggle(wizard->item21_4_3_2NormalCheckBox);
    EXPECT_FALSE(wizard->crossbiteLeftCheckBoxes[0]->isChecked()) << "\"в норме\" clears the crossbites";
    Toggle(wizard->crossbiteRightCheckBoxes[1]);
    EXPECT_FALSE(wizard->item21_4_3_2NormalCheckBox->isChecked());

    // Leaving the page stores the result of all the clicks, including the flags that were cleared
    // without being clicked themselves.
    Show(*wizard, RusianCardWizard::item22Row);
    EXPECT_FALSE(card.anteriorSagittalNormal);
    EXPECT_TRUE(card.lateralSagittalNormal);
    EXPECT_TRUE(card.sagittalIncisorDisocclusion);
    EXPECT_FLOAT_EQ(card.reverseIncisorGap, 99.99f);
    EXPECT_TRUE(card.edgeToEdgeIncisorOcclusion);
    EXPECT_FALSE(card.deepIncisorOcclusion);
    EXPECT_FALSE(card.deepOverlapOverHalf);
    EXPECT_TRUE(card.midlineShift);
    EXPECT_TRUE(card.upperMidlineShiftLeft);
    EXPECT_EQ(card.upperMidlineShiftMm, 3);
    EXPECT_TRUE(card.linguoocclusionRight);
    EXPECT_FALSE(card.palatoocclusionLeft);
    EXPECT_FALSE(card.crossbiteNormal);
}

TEST_F(CardWizardTest, LipRowsOfTheSoftTissueProfileOpenOneDistance)
{
    RusianData card;
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("МЕДИЦИНСКАЯ КАРТА"), nullptr);
    // Made without a parent, so the test owns it; as the later local it is destroyed before the
    // wizard.
    std::unique_ptr<QWidget> page(wizard.CreateItem22_2_5(nullptr));
    ASSERT_TRUE(ZelkTest::ShowActive(page.get()));
    for (RusianCardWizard::LipRow* row : { &wizard.upperLipRow, &wizard.lowerLipRow }) {
        // Distances behind the line are negative: the range is -300 to 0, and 0 is also the value
        // a closed field returns to.
        EXPECT_DOUBLE_EQ(row->posteriorDistance->minimum(), -300.0);
        EXPECT_DOUBLE_EQ(row->posteriorDistance->maximum(), 0.0);
        Toggle(row->posterior);
        EXPECT_TRUE(row->posteriorDistance->isEnabled());
        EXPECT_FALSE(row->anteriorDistance->isEnabled());
        // Sets -2.5 and then ticks the other box of the row. That closes this distance and puts it
        // back to 0, so no stale value can be stored with the wrong choice.
        row->posteriorDistance->setValue(-2.5);
        Toggle(row->anterior);
        EXPECT_FALSE(row->posterior->isChecked()) << "one box of the row at a time";
        EXPECT_TRUE(row->anteriorDistance->isEnabled());
        EXPECT_DOUBLE_EQ(row->posteriorDistance->value(), 0.0);
        row->anteriorDistance->setValue(1.5);
        // On the line there is no distance to give, so the open field is disabled and its 1.5 is
        // reset to 0.
        Toggle(row->onLine);
        EXPECT_FALSE(row->anteriorDistance->isEnabled());
        EXPECT_DOUBLE_EQ(row->anteriorDistance->value(), 0.0);
    }
}

TEST(CardWizardSize, OnTheDesktopOfThisRun)
{
    // The size is given from outside in the form width, x, height, for instance 800x600, because
    // the right answer depends on the desktop of the run. Without the variable the test is skipped
    // and does not count as a failure.
    const QByteArray expected = qgetenv("ZELK_EXPECTED_CARD_WIZARD_SIZE");
    if (expected.isEmpty())
        GTEST_SKIP() << "only on a desktop of a known size";
    RusianData card;
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("МЕДИЦИНСКАЯ КАРТА"), nullptr);
    const QList<QByteArray> parts = expected.split('x');
    // Guards the two array accesses below against a value that does not split into exactly two
    // numbers.
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(wizard.minimumSize(), QSize(parts[0].toInt(), parts[1].toInt()));
    // The wizard opens at its minimum size; it has not been shown yet at this point.
    EXPECT_EQ(wizard.size(), wizard.minimumSize());
}

TEST_F(CardWizardTest, AColourChangedInTheSettingsShowsAtTheNextRecolouring)
{
    // The settings are one object for the whole process, so a changed colour would carry over into
    // other tests.
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    const int complete = static_cast<int>(RusianData::ItemState::Complete);
    const QColor kept = settings.GetStatusColor(complete);
    // Puts the colour back when the scope ends. A failing ASSERT returns from the test early, and
    // a plain call at the end would then be skipped. The guard is declared after the values it
    // refers to, so they still exist when it runs.
    struct Restore {
        std::function<void()> undo;
        ~Restore() { undo(); }
    } restore {[&] { settings.SetStatusColor(complete, kept); }};

    RusianData card;
    card.snils = L"123-456-789 01";
    auto wizard = Open(&card);
    ASSERT_EQ(wizard->item12TreeItem->foreground(0).color(), kept);
    // Picks a colour that differs from the current one whatever that is; otherwise a tree that was
    // not repainted would pass.
    const QColor chosen = kept == QColor(Qt::magenta) ? QColor(Qt::cyan) : QColor(Qt::magenta);
    settings.SetStatusColor(complete, chosen);
    EXPECT_EQ(wizard->item12TreeItem->foreground(0).color(), kept) << "nothing repaints by itself";
    // A row change is what recolours the tree. Row 12 takes the new colour although the change
    // goes to row 13, since the rows are coloured together and not one by one.
    Show(*wizard, RusianCardWizard::item13Row);
    EXPECT_EQ(wizard->item12TreeItem->foreground(0).color(), chosen);
    EXPECT_FALSE(wizard->wholeCardTreeItem->data(0, Qt::ForegroundRole).isValid());
    // With colours off and on again the new colour stays.
    Toggle(wizard->showColorsCheckBox);
    Toggle(wizard->showColorsCheckBox);
    EXPECT_EQ(wizard->item12TreeItem->foreground(0).color(), chosen);
}

TEST_F(CardWizardTest, TheEditedCardSurvivesAStudySaveAndLoadByteForByte)
{
    Zelk::Studies::Study study(true);
    RusianData* card = study.AttachClinicalCard();
    // Set before the wizard opens and never edited, to show that untouched fields survive the
    // round trip too.
    card->fillDate = QDate(2024, 3, 5);
    {
        auto wizard = Open(card);
        Show(*wizard, RusianCardWizard::item2Row);
        wizard->surnameLineEdit->setFocus();
        // Sends key presses one by one, so the text arrives as a user would type it.
        QTest::keyClicks(wizard->surnameLineEdit, "Petrova");
        Show(*wizard, RusianCardWizard::item13Row);
        wizard->insuranceCompanyNameLineEdit->setFocus();
        QTest::keyClicks(wizard->insuranceCompanyNameLineEdit, "<b>Insurer</b>");
        Show(*wizard, RusianCardWizard::item15Row);
        // The other-payment box is stored as 5, which is checked before any bytes are compared.
        Toggle(wizard->paymentOtherCheckBox);
        Show(*wizard, RusianCardWizard::item16Row);
        // The third way to end the wizard, after accept and reject. The edits were already stored
        // by the row changes above.
        wizard->close();
    }
    // Makes sure the edits reached the record; without this, two equally unedited chunks would
    // compare as equal and hide a failure.
    ASSERT_EQ(card->surname, L"Petrova");
    ASSERT_EQ(card->paymentKind, 5);
    std::ostringstream edited;
    ASSERT_TRUE(study.SaveRusianData(edited));

    std::string bytes;
    ASSERT_TRUE(study.SaveStudyToBuffer(bytes));
    Zelk::Studies::Study loaded(false);
    // The loader takes a character pointer and a length, so the string's bytes are copied into a
    // buffer that lives beyond the call.
    const std::vector<char> copy(bytes.begin(), bytes.end());
    ASSERT_TRUE(loaded.LoadStudyFromBuffer(copy.data(), copy.size(), false));
    ASSERT_NE(loaded.GetClinicalCard(), nullptr);
    std::ostringstream reloaded;
    ASSERT_TRUE(loaded.SaveRusianData(reloaded));
    // Two empty chunks would be equal as well, so the size is checked first.
    EXPECT_GT(edited.str().size(), 0u);
    EXPECT_TRUE(edited.str() == reloaded.str()) << "the card chunk is byte for byte the one written";
    EXPECT_EQ(loaded.GetClinicalCard()->insuranceCompanyName, L"<b>Insurer</b>");
    EXPECT_EQ(loaded.GetClinicalCard()->fillDate, QDate(2024, 3, 5));
}

namespace {

// An earlier occlusion page built on its own, as no row of the tree opens it.
struct EarlierPage {
    // Calls the given builder on the host and shows the window, so that clicks and focus work as
    // on a normal page. The builder's return value is not needed, because the widgets live below
    // the host.
    EarlierPage(RusianCardWizard& wizard, QWidget* (RusianCardWizard::*builder)(QWidget*))
    {
        // Fixes the window's size before the page is built and shown, independent of what the page
        // asks for.
        host.resize(900, 700);
        (wizard.*builder)(&host);
        EXPECT_TRUE(ZelkTest::ShowActive(&host));
    }
    // Owns the page: when this object leaves its scope, the host deletes the widgets below it.
    // Tests therefore put the object in an inner scope, or declare it after the wizard, and do not
    // touch the page's widgets afterwards.
    QWidget host;
};

} // namespace

TEST_F(CardWizardTest, EarlierOcclusionPagesShowTheirFields)
{
    RusianData fresh;
    auto wizard = Open(&fresh);
    {
        EarlierPage page(*wizard, &RusianCardWizard::CreateItem21_4_1Earlier);
        // With a new record nothing may be ticked, no default class and not the normal box either.
        for (QCheckBox* box : { wizard->molarClassIRightCheckBox, wizard->molarClassIIRightCheckBox,
                 wizard->molarClassIIIRightCheckBox, wizard->molarClassILeftCheckBox, wizard->molarClassIILeftCheckBox,
                 wizard->molarClassIIILeftCheckBox, wizard->canineClassIRightCheckBox, wizard->canineClassIIRightCheckBox,
                 wizard->canineClassIIIRightCheckBox, wizard->canineClassILeftCheckBox, wizard->canineClassIILeftCheckBox,
                 wizard->canineClassIIILeftCheckBox, wizard->incisorReverseOcclusionCheckBox,
                 wizard->item21_4_1_3NormalCheckBox })
            EXPECT_FALSE(box->isChecked());
        EXPECT_EQ(wizard->molarClosureLeftSpinBox->value(), 0);
        EXPECT_EQ(wizard->molarClosureRightSpinBox->value(), 0);
        for (RussianGroupBox* gap : { wizard->incisorSagittalGapGroupBox, wizard->incisorReverseSagittalGapGroupBox }) {
            EXPECT_FALSE(gap->isChecked());
            // The spin box is searched for inside its group, which checks that it belongs to that
            // group and not just that it exists.
            EXPECT_FALSE(gap->findChild<QSpinBox*>()->isEnabled());
            EXPECT_EQ(gap->findChild<QSpinBox*>()->value(), 0);
        }
        EXPECT_EQ(wizard->molarClassIIRightCheckBox->text(), QStringLiteral("II кл."));
        // 0x49 is the Latin capital I, told apart from letters of the same shape in other
        // alphabets.
        EXPECT_EQ(wizard->molarClassIIRightCheckBox->text().at(0).unicode(), 0x49) << "a Latin I";
        // The class names appear on the right-hand boxes; those on the left carry no text of their
        // own.
        EXPECT_TRUE(wizard->molarClassIILeftCheckBox->text().isEmpty());
        EXPECT_EQ(wizard->molarLeftLabel->text(), QStringLiteral("слева "));
        EXPECT_EQ(wizard->molarClosureLeftLabel->text(), QStringLiteral("слева"));
        EXPECT_FALSE(wizard->item21_4_1_1MolarsGroupBox->isCheckable());
    }

    RusianData card;
    card.molarClassIIRight = true;
    card.molarClassIIILeft = true;
    card.molarClosureDisturbanceLeft = 2;
    card.molarClosureDisturbanceRight = 5;
    // Two classes on the same side, which clicks would not allow; loading has to show both.
    card.canineClassIRight = true;
    card.canineClassIIRight = true;
    // Off, but with 4 mm stored. The field shows the 4 and stays disabled. The reverse gap is on
    // with 150 mm and is limited to 99.
    card.incisorSagittalGap = false;
    card.incisorSagittalGapMm = 4;
    card.incisorReverseSagittalGap = true;
    card.incisorReverseSagittalGapMm = 150;
    card.incisorReverseOcclusion = true;
    card.incisorClosureNormal = true;
    auto shown = Open(&card);
    {
        EarlierPage page(*shown, &RusianCardWizard::CreateItem21_4_1Earlier);
        EXPECT_TRUE(shown->molarClassIIRightCheckBox->isChecked());
        EXPECT_TRUE(shown->molarClassIIILeftCheckBox->isChecked());
        EXPECT_EQ(shown->molarClosureLeftSpinBox->value(), 2);
        EXPECT_EQ(shown->molarClosureRightSpinBox->value(), 5);
        EXPECT_TRUE(shown->canineClassIRightCheckBox->isChecked() && shown->canineClassIIRightCheckBox->isChecked())
            << "a stored conflict is shown as it is";
        EXPECT_FALSE(shown->incisorSagittalGapGroupBox->isChecked());
        EXPECT_FALSE(shown->incisorSagittalGapSpinBox->isEnabled());
        EXPECT_EQ(shown->incisorSagittalGapSpinBox->value(), 4);
        EXPECT_EQ(shown->incisorReverseSagittalGapSpinBox->value(), 99);
        EXPECT_TRUE(shown->incisorReverseSagittalGapGroupBox->isChecked());
        EXPECT_TRUE(shown->incisorReverseOcclusionCheckBox->isChecked());
        EXPECT_TRUE(shown->item21_4_1_3NormalCheckBox->isChecked()) << "loading clears nothing";

        // One class per side at most, by the user's clicks; the other side keeps its own.
        Toggle(shown->molarClassIIIRightCheckBox);
        // Class II was stored on this side and gives way to the clicked class III. On the left
        // class III stays, because the sides are separate groups.
        EXPECT_FALSE(shown->molarClassIIRightCheckBox->isChecked());
        EXPECT_TRUE(shown->molarClassIIIRightCheckBox->isChecked());
        // A second click on the ticked class clears it, so a side can return to no answer.
        Toggle(shown->molarClassIIIRightCheckBox);
        EXPECT_FALSE(shown->molarClassIIIRightCheckBox->isChecked());
        EXPECT_TRUE(shown->molarClassIIILeftCheckBox->isChecked());
        Toggle(shown->canineClassIIIRightCheckBox);
        // This side began with two stored ticks. One click on the third box must leave at most
        // one, so the conflict is resolved and not added to.
        const int ticked = int(shown->canineClassIRightCheckBox->isChecked())
            + int(shown->canineClassIIRightCheckBox->isChecked()) + int(shown->canineClassIIIRightCheckBox->isChecked());
        EXPECT_LE(ticked, 1);
    }
    // The page is gone by now and the record still holds 150, although the field showed 99. No
    // save step belongs to these pages.
    EXPECT_EQ(card.incisorReverseSagittalGapMm, 150) << "nothing stores these pages";
    EXPECT_TRUE(card.canineClassIIRight);
    EXPECT_TRUE(card.molarClassIIRight);
}

TEST_F(CardWizardTest, EarlierIncisorFindingsExcludeEachOther)
{
    // The order is used for indexing: the two gaps are 0 and 1 and index the group boxes, and
    // subtracting ReverseOcclusion from the other two gives 0 and 1 for the check boxes. It also
    // matches the four results in the table.
    enum Finding { Gap, ReverseGap, ReverseOcclusion, Normal };
    const struct {
        const char* name;
        std::vector<Finding> clicks;
        std::array<bool, 4> checked;
        std::array<int, 2> millimetres;
    } cases[] = {
        { "gap clears the reverse gap", { ReverseGap, Gap }, { true, false, false, false }, { 0, 0 } },
        { "normal clears both gaps", { Gap, ReverseGap, Normal }, { false, false, false, true }, { 0, 0 } },
        { "reverse occlusion clears normal", { Normal, ReverseOcclusion }, { false, false, true, false }, { 0, 0 } },
        { "a gap unchecked again loses its millimetres", { ReverseOcclusion, Gap, Gap }, { false, false, false, false }, { 0, 0 } },
        { "clearing a finding never ticks normal", { Gap, ReverseOcclusion }, { false, false, true, false }, { 0, 0 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RusianData card;
        auto wizard = Open(&card);
        EarlierPage page(*wizard, &RusianCardWizard::CreateItem21_4_1_3);
        RussianGroupBox* boxes[] = { wizard->incisorSagittalGapGroupBox, wizard->incisorReverseSagittalGapGroupBox };
        QCheckBox* checks[] = { wizard->incisorReverseOcclusionCheckBox, wizard->item21_4_1_3NormalCheckBox };
        for (const Finding click : c.clicks) {
            if (click == Gap || click == ReverseGap) {
                ClickTitle(boxes[click]);
                QSpinBox* spin = boxes[click]->findChild<QSpinBox*>();
                // After a click that unticked the group its spin box is closed, and the value must
                // be left alone so that the reset to 0 can be seen. After a click that ticked it,
                // 3 is entered.
                if (spin->isEnabled())
                    spin->setValue(3);
            } else {
                Toggle(checks[click - ReverseOcclusion]);
            }
        }
        EXPECT_EQ(boxes[0]->isChecked(), c.checked[0]);
        EXPECT_EQ(boxes[1]->isChecked(), c.checked[1]);
        EXPECT_EQ(checks[0]->isChecked(), c.checked[2]);
        EXPECT_EQ(checks[1]->isChecked(), c.checked[3]);
        for (int i = 0; i < 2; ++i) {
            QSpinBox* spin = boxes[i]->findChild<QSpinBox*>();
            EXPECT_EQ(spin->isEnabled(), c.checked[std::size_t(i)]);
            // A group that is ticked at the end holds the 3 entered after its click; the others
            // show the value from the table.
            EXPECT_EQ(spin->value(), c.checked[std::size_t(i)] ? 3 : c.millimetres[std::size_t(i)]);
        }
    }
}

TEST_F(CardWizardTest, TheEarlierHeadPageLeavesTheLivePagesAndTheirSaveStepsAlone)
{
    RusianData card;
    auto wizard = Open(&card);
    Show(*wizard, RusianCardWizard::item21_4_2Row);
    // Both pointers are noted before the earlier head page is built. If that build put its own
    // widgets into these members, the live page would no longer be the one stored.
    QWidget* livePage = wizard->item21_4_2Page;
    QCheckBox* liveNormal = wizard->item21_4_2_2NormalCheckBox;
    {
        EarlierPage page(*wizard, &RusianCardWizard::CreateItem21_4Earlier);
        EXPECT_EQ(wizard->item21_4_2Page, livePage);
        EXPECT_EQ(wizard->item21_4_2_2NormalCheckBox, liveNormal);
        EXPECT_NE(wizard->item21_4_1_1MolarsGroupBox, nullptr);
        // The embedded vertical page works on its own widgets.
        int normals = 0;
        // Collects the boxes below the host, so the normal boxes are counted on the embedded pages
        // as well. The vertical page among them brings two of its own.
        for (QCheckBox* box : page.host.findChildren<QCheckBox*>())
            normals += box->text() == QStringLiteral("в норме") ? 1 : 0;
        EXPECT_EQ(normals, 5) << "incisor closure, 21.4.2.1, 21.4.2.2, 21.4.3.1, 21.4.3.2";
    }
    // The live page is still stored when left, and a walk through every row runs no save step on the
    // deleted earlier pages.
    Toggle(liveNormal);
    // The first step leaves the live page and stores its tick. The remaining steps run the other
    // rows' saves after the earlier page has been deleted, so a save step still holding one of its
    // widgets would show up here.
    for (int row = 0; row < RusianCardWizard::RowCount; ++row)
        wizard->itemTree->setCurrentItem(wizard->treeItems[std::size_t(row)]);
    EXPECT_TRUE(card.verticalLateralNormal);
}

namespace {

QLineEdit* EditAt(QLayout* layout, int row, int column)
{
    // An empty cell gives null, and so does a cell holding something else than a line edit. The
    // caller can then fail with the cell's position instead of crashing.
    QLayoutItem* item = static_cast<QGridLayout*>(layout)->itemAtPosition(row, column);
    return item ? qobject_cast<QLineEdit*>(item->widget()) : nullptr;
}

} // namespace

// The reading pages no row opens: plain texts, each editor at its grid cell paired with one index of
// the record's array, the right side first in the record.
TEST_F(CardWizardTest, ReadingPagesStoreTextsAsTypedAtTheirIndex)
{
    // Ties one place on the screen to one index in the record. The two do not run in parallel,
    // which is what the table below pins down.
    struct Cell {
        int row, column;
        std::size_t index;
    };
    // One line per page: how to build it, how to store it, where its record array starts, how many
    // readings it has, four cells to type into, and a pair of cells for the Tab key.
    const struct {
        const char* name;
        QWidget* (RusianCardWizard::*build)(QWidget*);
        void (RusianCardWizard::*save)();
        RussianGroupBox* RusianCardWizard::*box;
        // Returns the first element of the record's array, so that the loop can treat arrays of
        // 18, 96 and 72 texts alike.
        std::wstring* (*values)(RusianData&);
        std::size_t count;
        std::vector<Cell> cells;
        // The second cell has the index after the first: 2 to 3, 3 to 4 and 15 to 16. Tab follows
        // the record and not the screen, so on the first page it goes from row 4, column 4 back to
        // row 2, column 1.
        Cell tabFrom, tabTo;
    } pages[] = {
        { "myotonometry", &RusianCardWizard::CreateItem23_3, &RusianCardWizard::SaveItem23_3,
            &RusianCardWizard::item23_3GroupBox, [](RusianData& c) { return c.myotonometryValues.data(); }, 18,
            { { 2, 4, 0 }, { 2, 1, 3 }, { 3, 5, 7 }, { 4, 3, 17 } }, { 4, 4, 2 }, { 2, 1, 3 } },
        { "electromyography", &RusianCardWizard::CreateItem23_2, &RusianCardWizard::SaveItem23_2,
            &RusianCardWizard::item23_2GroupBox, [](RusianData& c) { return c.emgValues.data(); }, 96,
            { { 17, 11, 53 }, { 27, 15, 95 }, { 4, 13, 2 }, { 4, 9, 0 } }, { 4, 15, 3 }, { 5, 9, 4 } },
        { "periotestometry", &RusianCardWizard::CreateItem23_4, &RusianCardWizard::SaveItem23_4,
            &RusianCardWizard::item23_4GroupBox, [](RusianData& c) { return c.periotestValues.data(); }, 72,
            { { 1, 2, 15 }, { 8, 13, 53 }, { 3, 7, 2 }, { 6, 2, 69 } }, { 1, 2, 15 }, { 2, 2, 16 } },
    };
    // One text for each of the four cells. They include a comma, spaces at both ends, letters and
    // a number, and have to be stored exactly as typed, with no trimming and no conversion.
    const char* const typed[] = { "1,5", " 2 ", "abc", "17" };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.name);
        RusianData card;
        std::wstring* values = p.values(card);
        // Index 1 is in none of the cell lists, so this reading is loaded and stored without being
        // touched.
        values[1] = L"kept";
        auto wizard = Open(&card);
        EarlierPage page(*wizard, p.build);
        QLayout* grid = (wizard.get()->*p.box)->layout();
        // Counts the direct children of the box, which gives one editor per reading.
        EXPECT_EQ((wizard.get()->*p.box)->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly).size(),
            int(p.count));
        for (std::size_t i = 0; i < p.cells.size(); ++i) {
            const Cell& cell = p.cells[i];
            QLineEdit* edit = EditAt(grid, cell.row, cell.column);
            ASSERT_NE(edit, nullptr) << cell.row << "," << cell.column;
            EXPECT_EQ(edit->text(), "") << "a new reading is empty";
            edit->setFocus();
            QTest::keyClicks(edit, typed[i]);
        }
        ((*wizard).*p.save)();
        for (std::size_t i = 0; i < p.cells.size(); ++i)
            EXPECT_EQ(values[p.cells[i].index], QString(typed[i]).toStdWString()) << p.cells[i].index;
        EXPECT_EQ(values[1], L"kept") << "an untouched reading is written back as it was";
        // The rest of the array: readings that were neither typed nor set in advance must still be
        // empty, so a text stored at a wrong index is found here.
        for (std::size_t k = 0; k < p.count; ++k) {
            const bool typedHere = std::any_of(p.cells.begin(), p.cells.end(), [k](const Cell& c) { return c.index == k; });
            if (!typedHere && k != 1) {
                EXPECT_TRUE(values[k].empty()) << k;
            }
        }

        QLineEdit* from = EditAt(grid, p.tabFrom.row, p.tabFrom.column);
        from->setFocus();
        // The Tab key is sent to the editor that should hold the focus, so the test waits until it
        // really has it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return from->hasFocus(); }, ZelkTest::kEffectWaitMs));
        QTest::keyClick(from, Qt::Key_Tab);
        EXPECT_TRUE(EditAt(grid, p.tabTo.row, p.tabTo.column)->hasFocus());
    }
}

TEST_F(CardWizardTest, ReadingPagesLabelTheirGrids)
{
    RusianData card;
    auto wizard = Open(&card);
    EarlierPage tone(*wizard, &RusianCardWizard::CreateItem23_3);
    auto* toneGrid = static_cast<QGridLayout*>(wizard->item23_3GroupBox->layout());
    // The screen shows the left side first while the record starts with the right, so label 0 and
    // reading 0 stand in different halves of the grid.
    EXPECT_EQ(toneGrid->itemAtPosition(0, 1)->widget(), wizard->myotonometryLabels[0]) << "left side first on screen";
    EXPECT_EQ(wizard->myotonometryLabels[0]->text(), QStringLiteral("Слева"));
    EXPECT_EQ(toneGrid->itemAtPosition(1, 4)->widget(), wizard->myotonometryLabels[7]);
    EXPECT_EQ(toneGrid->itemAtPosition(0, 1)->alignment(), Qt::AlignCenter);

    EarlierPage emg(*wizard, &RusianCardWizard::CreateItem23_2);
    auto* emgGrid = static_cast<QGridLayout*>(wizard->item23_2GroupBox->layout());
    // Returns an empty string when the cell's widget is not a label, which then fails the
    // comparison with a readable message.
    const auto text = [emgGrid](int row, int column) {
        auto* label = qobject_cast<QLabel*>(emgGrid->itemAtPosition(row, column)->widget());
        return label ? label->text() : QString();
    };
    EXPECT_EQ(text(17, 5), QStringLiteral("Жевательная"));
    EXPECT_EQ(text(8, 1), QStringLiteral("Превичный контакт пар\nзубов-антагонистов"));
    EXPECT_EQ(text(24, 0), QStringLiteral("6."));
    EXPECT_EQ(text(1, 13), QStringLiteral("Слева"));
    // 28 rows and 17 columns, counted from 0: the last reading's row is 27 and the last column 16.
    EXPECT_EQ(emgGrid->rowCount(), 28);
    EXPECT_EQ(emgGrid->columnCount(), 17);
}

namespace {

// The boxes of a test row that are checked, by their code.
template <std::size_t N> std::vector<int> CheckedCodes(const std::array<QCheckBox*, N>& boxes)
{
    // Codes are one above the index, so a row in which only the third box is ticked gives 3.
    // Returning a list and not a single code makes two ticks in one row visible, and an empty list
    // stands for no choice.
    std::vector<int> codes;
    for (std::size_t i = 0; i < N; ++i) {
        if (boxes[i]->isChecked())
            codes.push_back(int(i) + 1);
    }
    return codes;
}

} // namespace

TEST_F(CardWizardTest, FunctionalTestsShowTheirStoredChoicesAndStoreNoneForOthers)
{
    // The same stored code goes into four rows of 4, 3, 2 and 2 boxes. The middle column is what a
    // row of four shows, the last what it stores.
    const struct {
        int stored;
        std::vector<int> shown;
        int kept;
    } cases[] = { { 0, {}, 0 }, { 1, { 1 }, 1 }, { 4, { 4 }, 4 }, { 7, {}, 0 }, { -1, {}, 0 } };
    for (const auto& c : cases) {
        RusianData card;
        card.eschlerBitnerProfile = c.stored;
        card.midlineOnOpening = c.stored;
        card.mandibleRetrusionTest = c.stored;
        card.lipClosureTest = c.stored;
        auto wizard = Open(&card);
        Show(*wizard, RusianCardWizard::item23Row);
        // Cuts the expected codes down to the number of boxes in a row: a stored 4 is shown by the
        // row of four and by none of the shorter ones.
        const auto within = [&c](int count) {
            std::vector<int> shown;
            for (int code : c.shown) {
                if (code <= count)
                    shown.push_back(code);
            }
            return shown;
        };
        EXPECT_EQ(CheckedCodes(wizard->eschlerBitnerCheckBoxes), within(4)) << c.stored;
        EXPECT_EQ(CheckedCodes(wizard->midlineOnOpeningCheckBoxes), within(3)) << c.stored;
        EXPECT_EQ(CheckedCodes(wizard->mandibleRetrusionCheckBoxes), within(2)) << c.stored;
        EXPECT_EQ(CheckedCodes(wizard->lipClosureCheckBoxes), within(2)) << c.stored;
        // Closing stores what the rows show. A 4 therefore stays in the first field and becomes 0
        // in the three shorter ones, and 7 and -1 become 0 everywhere.
        wizard->reject();
        EXPECT_EQ(card.eschlerBitnerProfile, c.kept) << c.stored;
        EXPECT_EQ(card.midlineOnOpening, c.kept <= 3 ? c.kept : 0) << c.stored;
        EXPECT_EQ(card.mandibleRetrusionTest, c.kept <= 2 ? c.kept : 0) << c.stored;
        EXPECT_EQ(card.lipClosureTest, c.kept <= 2 ? c.kept : 0) << c.stored;
    }
}

TEST_F(CardWizardTest, FunctionalTestClicksKeepOneChoicePerRow)
{
    RusianData card;
    // Above the range and limited to 99.99. The next value has three decimals and is rounded to
    // 3.26, in the field and later in the record.
    card.incisorGapMaxOpening = 120.0f;
    card.incisorGapAtRest = 3.256f;
    auto wizard = Open(&card);
    Show(*wizard, RusianCardWizard::item23_1Row);
    Toggle(wizard->eschlerBitnerCheckBoxes[0]);
    // The second click replaces the first, so the row ends with code 3 and not with 1 and 3.
    Toggle(wizard->eschlerBitnerCheckBoxes[2]);
    EXPECT_EQ(CheckedCodes(wizard->eschlerBitnerCheckBoxes), std::vector<int> { 3 });
    Toggle(wizard->mandibleRetrusionCheckBoxes[1]);
    Toggle(wizard->midlineOnOpeningCheckBoxes[2]);
    EXPECT_EQ(CheckedCodes(wizard->mandibleRetrusionCheckBoxes), std::vector<int> { 2 }) << "the rows are independent";
    EXPECT_EQ(wizard->incisorGapMaxOpeningSpinBox->text(), QStringLiteral("99.99"));
    EXPECT_EQ(wizard->incisorGapAtRestSpinBox->text(), QStringLiteral("3.26"));
    // Stores the page and opens the first test alone. From here on the boxes belong to the newly
    // built page, which has to load the code 3 that was just stored.
    Show(*wizard, RusianCardWizard::item23_1_1Row);
    EXPECT_EQ(card.eschlerBitnerProfile, 3);
    EXPECT_EQ(card.mandibleRetrusionTest, 2);
    EXPECT_EQ(card.midlineOnOpening, 3);
    EXPECT_EQ(card.incisorGapMaxOpening, 99.99f);
    EXPECT_EQ(card.incisorGapAtRest, 3.26f);
    EXPECT_EQ(CheckedCodes(wizard->eschlerBitnerCheckBoxes), std::vector<int> { 3 }) << "the fresh page shows it";
    // A click on the ticked box clears the row, and the 0 is stored at the next row change.
    Toggle(wizard->eschlerBitnerCheckBoxes[2]);
    EXPECT_EQ(CheckedCodes(wizard->eschlerBitnerCheckBoxes), std::vector<int> {});

    // A single test's page stores only its own member.
    Show(*wizard, RusianCardWizard::item23_1_3Row);
    EXPECT_EQ(card.eschlerBitnerProfile, 0);
    // Written into the record while the page of another test is open. If that page stored more
    // than its own field, this 1 would be replaced by the 3 chosen earlier.
    card.midlineOnOpening = 1;
    Toggle(wizard->lipClosureCheckBoxes[1]);
    Show(*wizard, RusianCardWizard::item24Row);
    EXPECT_EQ(card.lipClosureTest, 2);
    EXPECT_EQ(card.midlineOnOpening, 1);
}

TEST_F(CardWizardTest, TheFrontalCephalogramDateStaysUnsetUntilTheUserSetsIt)
{
    RusianData card;
    auto wizard = Open(&card);
    Show(*wizard, RusianCardWizard::frontalCephalogramRow);
    EXPECT_EQ(wizard->frontalCephDateEdit->text(), QStringLiteral("не указана"));
    // Opens and leaves the page without touching the date, and then shows the page of item 22,
    // which holds a date edit for the same field.
    Show(*wizard, RusianCardWizard::item22Row);
    EXPECT_TRUE(card.frontalCephDate.isNull());
    EXPECT_EQ(wizard->frontalCephDateEdit->text(), QStringLiteral("не указана"));
    Show(*wizard, RusianCardWizard::frontalCephalogramRow);
    wizard->frontalCephDateEdit->setFocus();
    // Once set, the date must be stored on leaving and appear in the date edit of the larger page.
    wizard->frontalCephDateEdit->setDate(QDate(2021, 3, 15));
    Show(*wizard, RusianCardWizard::item22Row);
    EXPECT_EQ(card.frontalCephDate, QDate(2021, 3, 15));
    EXPECT_EQ(wizard->frontalCephDateEdit->date(), QDate(2021, 3, 15)) << "the item's page embeds it";
}

TEST_F(CardWizardTest, AdditionalMethodsKeepMarkupAsTypedAndShowItWhenReopened)
{
    RusianData card;
    auto wizard = Open(&card);
    Show(*wizard, RusianCardWizard::item24Row);
    wizard->additionalMethodsTextEdit->setFocus();
    // The tags are typed as ordinary characters and reach the record letter for letter on the
    // first store.
    QTest::keyClicks(wizard->additionalMethodsTextEdit, "<b>MRT</b>");
    Show(*wizard, RusianCardWizard::item25Row);
    EXPECT_EQ(card.additionalExaminations, L"<b>MRT</b>");
    Show(*wizard, RusianCardWizard::item24Row);
    // Reopening the page loads the stored text as rich text, so the tags turn into formatting and
    // the visible text is just the word.
    EXPECT_EQ(wizard->additionalMethodsTextEdit->toPlainText(), QStringLiteral("MRT"));
    QTextCursor cursor(wizard->additionalMethodsTextEdit->document());
    // charFormat reports the character in front of the cursor, so position 1 gives the format of
    // the first letter; at position 0 there is none in front.
    cursor.setPosition(1);
    EXPECT_GT(cursor.charFormat().fontWeight(), QFont::Normal) << "shown bold";
    Show(*wizard, RusianCardWizard::item25Row);
    // The second store takes the plain text, so after a reopening the record holds the word
    // without its tags.
    EXPECT_EQ(card.additionalExaminations, L"MRT");
}

TEST_F(CardWizardTest, TheDiagnosisCodeIsStoredAsItsIndexAndAnUnlistedOneAsNone)
{
    // The list has entries 0 to 21, and the code is the entry's index. 22 is the first value past
    // the end; like -1 and 400 it is shown as 0, and 0 is what leaving the page then stores.
    const struct {
        int stored;
        int shown;
    } cases[] = { { 0, 0 }, { 15, 15 }, { 21, 21 }, { 22, 0 }, { -1, 0 }, { 400, 0 } };
    for (const auto& c : cases) {
        RusianData card;
        card.mainDiseaseCode = c.stored;
        card.mainDiseaseDiagnosis = L"main";
        auto wizard = Open(&card);
        Show(*wizard, RusianCardWizard::item25Row);
        EXPECT_EQ(wizard->mainDiseaseCodeComboBox->currentIndex(), c.shown) << c.stored;
        Show(*wizard, RusianCardWizard::item26Row);
        EXPECT_EQ(card.mainDiseaseCode, c.shown) << c.stored;
        EXPECT_EQ(card.mainDiseaseDiagnosis, L"main");
    }

    RusianData card;
    auto wizard = Open(&card);
    Show(*wizard, RusianCardWizard::item25Row);
    // Entry 0 is the prompt and means that no code has been chosen.
    EXPECT_EQ(wizard->mainDiseaseCodeComboBox->currentText(), QStringLiteral("Выбрать"));
    wizard->mainDiseaseTextEdit->setFocus();
    QTest::keyClicks(wizard->mainDiseaseTextEdit, "text");
    wizard->mainDiseaseCodeComboBox->setFocus();
    // Each press moves one entry down, so 15 presses from the prompt reach entry 15, which is also
    // the code stored below.
    for (int step = 0; step < 15; ++step)
        QTest::keyClick(wizard->mainDiseaseCodeComboBox, Qt::Key_Down);
    EXPECT_EQ(wizard->mainDiseaseCodeComboBox->currentText(), QStringLiteral("K07.2 Аномалии соотношений зубных дуг"));
    wizard->concomitantDiseasesTextEdit->setFocus();
    QTest::keyClicks(wizard->concomitantDiseasesTextEdit, "other");
    Show(*wizard, RusianCardWizard::item26Row);
    EXPECT_EQ(card.mainDiseaseCode, 15);
    // Unlike the referral picker, this list keeps its selection and leaves the text beside it
    // alone.
    EXPECT_EQ(card.mainDiseaseDiagnosis, L"text") << "the code is not written into the text";
    EXPECT_EQ(card.concomitantDiseases, L"other");
}

TEST_F(CardWizardTest, PlansShowTheirTextsAndOnlyTheTreatmentPlanIsStored)
{
    RusianData card;
    card.examinationPlan = L"exam";
    card.treatmentPlan = L"treat";
    auto wizard = Open(&card);
    Show(*wizard, RusianCardWizard::item26Row);
    EXPECT_EQ(wizard->treatmentPlanTextEdit->toPlainText(), QStringLiteral("treat"));
    wizard->treatmentPlanTextEdit->setFocus();
    // Moves the cursor behind the stored text first, because a freshly loaded editor has it at the
    // start and the typed words would land in front.
    QTest::keyClick(wizard->treatmentPlanTextEdit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(wizard->treatmentPlanTextEdit, " more");
    Show(*wizard, RusianCardWizard::item27Row);
    EXPECT_EQ(card.treatmentPlan, L"treat more");

    // The examination plan has no row; its page shows the text and keeps nothing typed.
    QWidget holder;
    // The page is built below a holder that is never shown. It loads the text from the record, but
    // no row change stores it, so what is typed into it must not show up in the record.
    wizard->CreateItem26Examination(&holder);
    EXPECT_EQ(wizard->examinationPlanTextEdit->toPlainText(), QStringLiteral("exam"));
    QTest::keyClicks(wizard->examinationPlanTextEdit, "x");
    Show(*wizard, RusianCardWizard::item26Row);
    EXPECT_EQ(card.examinationPlan, L"exam");
}

TEST_F(CardWizardTest, TheConsentJoinsDateAndTimeAndStaysUnsetWithoutADate)
{
    RusianData card;
    auto wizard = Open(&card);
    Show(*wizard, RusianCardWizard::item27Row);
    EXPECT_EQ(wizard->consentDateEdit->text(), QStringLiteral("не указана"));
    Toggle(wizard->consentGivenCheckBox);
    Toggle(wizard->consentRefusedCheckBox);
    // A time without a date. The record has one field for both, and without a date there is
    // nothing to join the time to, so the field stays null.
    wizard->consentTimeEdit->setTime(QTime(9, 0));
    Show(*wizard, RusianCardWizard::item29Row);
    EXPECT_TRUE(card.consentDateTime.isNull()) << "a time without a date sets nothing";
    EXPECT_TRUE(card.consentGiven && card.consentRefused) << "both may be checked";

    Show(*wizard, RusianCardWizard::item27Row);
    // Now both parts are there and become one value, 15 March 2021 at 10:30, which the page splits
    // again when it is reopened.
    wizard->consentDateEdit->setDate(QDate(2021, 3, 15));
    wizard->consentTimeEdit->setTime(QTime(10, 30));
    // The refusal was ticked on the first visit and reloaded on this one, so this click clears it
    // and leaves the consent flag standing.
    Toggle(wizard->consentRefusedCheckBox);
    Show(*wizard, RusianCardWizard::item29Row);
    EXPECT_EQ(card.consentDateTime, QDateTime(QDate(2021, 3, 15), QTime(10, 30)));
    EXPECT_FALSE(card.consentRefused);
    Show(*wizard, RusianCardWizard::item27Row);
    EXPECT_EQ(wizard->consentDateEdit->date(), QDate(2021, 3, 15));
    EXPECT_EQ(wizard->consentTimeEdit->time(), QTime(10, 30));
}

TEST_F(CardWizardTest, ADiaryClickReachesTheRecordAtOnce)
{
    RusianData card;
    auto wizard = Open(&card);
    Show(*wizard, RusianCardWizard::item29Row);
    ASSERT_TRUE(wizard->diaryPicture->HasPicture());
    // The point lies inside the area of mark 39. The next line reads the record before the page is
    // left, so the picture must have written the mark itself at the press.
    QTest::mousePress(wizard->diaryPicture, Qt::LeftButton, Qt::NoModifier, QPoint(436, 268));
    EXPECT_TRUE(card.diaryMarks[39]);
    Show(*wizard, RusianCardWizard::item27Row);
    // Leaving the page afterwards must not overwrite the mark with an older state.
    EXPECT_TRUE(card.diaryMarks[39]);
}

TEST_F(CardWizardTest, TheWholeCardEmbedsEveryItemFilledFromTheRecord)
{
    RusianData card;
    card.frontalCephDate = QDate(2020, 2, 2);
    card.mainDiseaseCode = 15;
    card.eschlerBitnerProfile = 2;
    card.treatmentPlan = L"plan";
    auto wizard = Open(&card);
    // The whole card is open from the start, so no row has to be shown; the pages it embeds are
    // already filled.
    ASSERT_EQ(wizard->currentPage, wizard->wholeCardPage);
    int pages = 0;
    // Counts the widgets directly inside the group box. The layout is a child too but no widget,
    // and children that are windows of their own are left out.
    for (QObject* child : wizard->wholeCardGroupBox->children())
        pages += child->isWidgetType() && !qobject_cast<QWidget*>(child)->isWindow() ? 1 : 0;
    EXPECT_EQ(pages, 28);
    EXPECT_EQ(wizard->frontalCephDateEdit->date(), QDate(2020, 2, 2));
    EXPECT_EQ(wizard->mainDiseaseCodeComboBox->currentIndex(), 15);
    EXPECT_EQ(CheckedCodes(wizard->eschlerBitnerCheckBoxes), std::vector<int> { 2 });
    EXPECT_EQ(wizard->treatmentPlanTextEdit->toPlainText(), QStringLiteral("plan"));
    ASSERT_NE(wizard->diaryPicture, nullptr);

    // Clicks on three pages far apart on the whole card. One row change must store them all, so
    // the whole card has to run the save steps of its parts.
    Toggle(wizard->sexPage.boxes[1]);
    Toggle(wizard->consentGivenCheckBox);
    Toggle(wizard->lipClosureCheckBoxes[0]);
    Show(*wizard, RusianCardWizard::item1Row);
    EXPECT_EQ(card.sex, 2) << "\"жен. - 2\" reaches the record";
    EXPECT_TRUE(card.consentGiven);
    EXPECT_EQ(card.lipClosureTest, 1);
    EXPECT_EQ(card.frontalCephDate, QDate(2020, 2, 2));
}

TEST_F(CardWizardTest, ThePassportPartStoresItsPagesAndNothingOfTheMedicalPart)
{
    RusianData card;
    auto wizard = Open(&card);
    Show(*wizard, RusianCardWizard::passportRow);
    EXPECT_EQ(wizard->currentPage, wizard->passportPage);
    // Both values are set after the page has opened and are ones their own pages would turn into 0
    // when stored. If the passport part ran a save step of the medical part, they would change.
    card.lipClosureTest = 9;
    card.mainDiseaseCode = 400;
    Toggle(wizard->sexPage.boxes[0]);
    Show(*wizard, RusianCardWizard::item18Row);
    EXPECT_EQ(card.sex, 1);
    EXPECT_EQ(card.lipClosureTest, 9) << "no saver of a medical page ran";
    EXPECT_EQ(card.mainDiseaseCode, 400);
}

TEST_F(CardWizardTest, ANewCardOpenedAndClosedKeepsItsDatesUnset)
{
    RusianData card;
    {
        auto wizard = Open(&card);
        // The whole card is open, with the card's date edits on it, and closing stores it. Each of
        // the dates has to go through that store and stay null.
        wizard->reject();
    }
    EXPECT_TRUE(card.birthDate.isNull());
    EXPECT_TRUE(card.panoramicDate.isNull());
    EXPECT_TRUE(card.lateralCephDate.isNull());
    EXPECT_TRUE(card.frontalCephDate.isNull());
    EXPECT_TRUE(card.consentDateTime.isNull());
}

TEST_F(CardWizardTest, TheClosingPagesSurviveAStudySaveAndLoadByteForByte)
{
    Zelk::Studies::Study study(true);
    RusianData* card = study.AttachClinicalCard();
    {
        auto wizard = Open(card);
        // Works on the whole card throughout, which is open from the beginning. The closing step
        // alone has to store pages from four different items.
        Toggle(wizard->eschlerBitnerCheckBoxes[3]);
        wizard->incisorGapAtRestSpinBox->setValue(2.5);
        wizard->frontalCephDateEdit->setDate(QDate(2022, 1, 2));
        wizard->additionalMethodsTextEdit->setFocus();
        QTest::keyClicks(wizard->additionalMethodsTextEdit, "KT");
        wizard->consentDateEdit->setDate(QDate(2022, 1, 3));
        wizard->consentTimeEdit->setTime(QTime(8, 15));
        Toggle(wizard->consentGivenCheckBox);
        wizard->close();
    }
    // Two values read directly from the record show that the edits arrived, before the chunks are
    // compared.
    ASSERT_EQ(card->eschlerBitnerProfile, 4);
    ASSERT_EQ(card->additionalExaminations, L"KT");
    std::ostringstream edited;
    ASSERT_TRUE(study.SaveRusianData(edited));
    std::string bytes;
    ASSERT_TRUE(study.SaveStudyToBuffer(bytes));
    Zelk::Studies::Study loaded(false);
    const std::vector<char> copy(bytes.begin(), bytes.end());
    ASSERT_TRUE(loaded.LoadStudyFromBuffer(copy.data(), copy.size(), false));
    ASSERT_NE(loaded.GetClinicalCard(), nullptr);
    std::ostringstream reloaded;
    ASSERT_TRUE(loaded.SaveRusianData(reloaded));
    EXPECT_TRUE(edited.str() == reloaded.str());
    const RusianData& back = *loaded.GetClinicalCard();
    // The joined date and time has to survive the file format as one value, minutes included.
    EXPECT_EQ(back.consentDateTime, QDateTime(QDate(2022, 1, 3), QTime(8, 15)));
    EXPECT_EQ(back.frontalCephDate, QDate(2022, 1, 2));
    EXPECT_EQ(back.incisorGapAtRest, 2.5f);
}

namespace {

using Builder = QWidget* (RusianCardWizard::*)(QWidget*);
using Saver = void (RusianCardWizard::*)();

// Where a widget stands in its grid: row, column, row span, column span.
std::array<int, 4> GridCell(QWidget* widget)
{
    // qobject_cast gives null when the parent's layout is not a grid, and that leads to the search
    // below.
    auto* grid = qobject_cast<QGridLayout*>(widget->parentWidget()->layout());
    if (!grid) {
        // The evaluation pages hold their grid inside the box's vertical layout.
        for (QGridLayout* inner : widget->parentWidget()->findChildren<QGridLayout*>()) {
            if (inner->indexOf(widget) >= 0)
                grid = inner;
        }
    }
    // Four times -1 is the answer for a widget that stands in no grid, which can't be mistaken for
    // a real cell.
    std::array<int, 4> cell { -1, -1, -1, -1 };
    if (grid && grid->indexOf(widget) >= 0)
        grid->getItemPosition(grid->indexOf(widget), &cell[0], &cell[1], &cell[2], &cell[3]);
    return cell;
}

} // namespace

TEST_F(CardWizardTest, CephalogramPagesPlaceTheirRowsOnTheGrid)
{
    RusianData card;
    auto wizard = Open(&card);
    RusianCardWizard& w = *wizard;
    // The five pages stay open side by side. The table below reads widgets from all of them
    // through the wizard's members, so none may be deleted before the loop has run.
    EarlierPage incisors(w, &RusianCardWizard::CreateItem22_2_1);
    EarlierPage sizes(w, &RusianCardWizard::CreateItem22_2_2);
    EarlierPage profile(w, &RusianCardWizard::CreateItem22_2_5);
    EarlierPage harmony(w, &RusianCardWizard::CreateItem22_2_9);
    EarlierPage growth(w, &RusianCardWizard::CreateItem22_2_7);
    // The numbers in the names are the field numbers of the card, counted on from page to page:
    // the second page begins with field 7, so its entry 10 is field 17. Headings take grid rows of
    // their own, which is why field 6 stands in row 7 and not in row 6.
    const struct {
        const char* what;
        QWidget* widget;
        std::array<int, 4> cell;
    } cases[] = {
        { "sub-heading", w.incisorsAndMolarsPage.captions[0], { 0, 0, 1, 10 } },
        { "caption 1", w.incisorsAndMolarsPage.captions[1], { 1, 1, 1, 5 } },
        { "field 1", w.incisorsAndMolarsPage.fields[0], { 1, 6, 1, 3 } },
        { "unit 1", w.incisorsAndMolarsPage.units[0], { 1, 9, 1, 1 } },
        { "field 6", w.incisorsAndMolarsPage.fields[5], { 7, 6, 1, 3 } },
        { "field 17", w.jawSizesPage.fields[10], { 13, 6, 1, 3 } },
        { "caption 37", w.upperLipRow.caption, { 3, 1, 1, 5 } },
        { "on the line 37", w.upperLipRow.onLine, { 4, 2, 1, 1 } },
        { "behind 38", w.lowerLipRow.posteriorDistance, { 6, 7, 1, 1 } },
        { "unit behind 38", w.lowerLipRow.posteriorUnit, { 6, 8, 1, 1 } },
        { "field 39", w.softTissuePage.fields[3], { 7, 6, 1, 3 } },
        { "lower MNI", w.occlusionHarmonyPage.fields[5], { 2, 5, 1, 1 } },
        { "MNI heading", w.occlusionHarmonyPage.captions[3], { 0, 5, 1, 1 } },
        { "field 45", w.growthPrognosisPage.fields[7], { 7, 6, 1, 3 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridCell(c.widget), c.cell) << c.what;
    // The caption holds a tab character and the typographic apostrophe U+2019, both easy to lose
    // when the text is retyped.
    EXPECT_EQ(w.jawSizesPage.captions[5]->text(), QStringLiteral("10. Длина основания в/ч \tA\u2019-Snp"));
    EXPECT_EQ(w.incisorsAndMolarsPage.units[3]->text(), QStringLiteral("мм"));
    EXPECT_EQ(w.growthPrognosisPage.units[0]->text(), QStringLiteral("%."));
}

TEST_F(CardWizardTest, CephalogramFieldsLoadAndStoreWithinTheirKinds)
{
    // One line per kind of field: the value put into the record, the text the field shows, and the
    // value stored. 12.34 is shown as 12.3 and stored like that. 400 is limited to 359.99, which
    // the text with one decimal shows as 360.0.
    const struct {
        const char* what;
        Builder build;
        Saver save;
        RusianCardWizard::CephalogramPage RusianCardWizard::*page;
        std::size_t field;
        // Leads to the value in the record. Some pages show values that belong to another
        // numbering: the first field of the evaluation page is value 18, entry 17 of the array.
        float* (*member)(RusianData&);
        float stored;
        QString shown;
        float kept;
    } cases[] = {
        { "linear below 0", &RusianCardWizard::CreateItem22_2_1, &RusianCardWizard::SaveItem22_2_1,
            &RusianCardWizard::incisorsAndMolarsPage, 3, [](RusianData& c) { return &c.cephValues1to36[3]; }, -2.5f,
            "0.0", 0.0f },
        { "angle above the limit", &RusianCardWizard::CreateItem22_2_1, &RusianCardWizard::SaveItem22_2_1,
            &RusianCardWizard::incisorsAndMolarsPage, 0, [](RusianData& c) { return &c.cephValues1to36[0]; }, 400.0f,
            "360.0", 359.99f },
        { "one decimal", &RusianCardWizard::CreateItem22_2_2, &RusianCardWizard::SaveItem22_2_2,
            &RusianCardWizard::jawSizesPage, 0, [](RusianData& c) { return &c.cephValues1to36[6]; }, 12.34f, "12.3",
            12.3f },
        { "Wits negative", &RusianCardWizard::CreateItem22_2_4, &RusianCardWizard::SaveItem22_2_4,
            &RusianCardWizard::jawRelationPage, 1, [](RusianData& c) { return &c.cephValues1to36[25]; }, -359.99f,
            "-360.0", -359.99f },
        { "nasolabial angle", &RusianCardWizard::CreateItem22_2_5, &RusianCardWizard::SaveItem22_2_5,
            &RusianCardWizard::softTissuePage, 3, [](RusianData& c) { return &c.nasolabialAngle; }, 500.0f, "400.0",
            400.0f },
        { "evaluation shows 18", &RusianCardWizard::CreateItem22_2_6, &RusianCardWizard::SaveItem22_2_6,
            &RusianCardWizard::jawPositionEvaluationPage, 0, [](RusianData& c) { return &c.cephValues1to36[17]; },
            12.34f, "12.3", 12.3f },
        { "ratio above 400", &RusianCardWizard::CreateItem22_2_7, &RusianCardWizard::SaveItem22_2_7,
            &RusianCardWizard::growthPrognosisPage, 0, [](RusianData& c) { return &c.cephValues40to45[3]; }, 450.0f,
            "400.0", 400.0f },
        { "growth shows 33", &RusianCardWizard::CreateItem22_2_7, &RusianCardWizard::SaveItem22_2_7,
            &RusianCardWizard::growthPrognosisPage, 2, [](RusianData& c) { return &c.cephValues1to36[32]; }, -7.0f,
            "-7.0", -7.0f },
        { "K analysis above", &RusianCardWizard::CreateItem22_2_8, &RusianCardWizard::SaveItem22_2_8,
            &RusianCardWizard::kAnalysisPage, 6, [](RusianData& c) { return &c.kAnalysisValues[6]; }, 150.0f, "99.99",
            99.99f },
        { "K analysis below", &RusianCardWizard::CreateItem22_2_8, &RusianCardWizard::SaveItem22_2_8,
            &RusianCardWizard::kAnalysisPage, 0, [](RusianData& c) { return &c.kAnalysisValues[0]; }, -3.5f, "0.00",
            0.0f },
        { "harmony above", &RusianCardWizard::CreateItem22_2_9, &RusianCardWizard::SaveItem22_2_9,
            &RusianCardWizard::occlusionHarmonyPage, 3, [](RusianData& c) { return &c.occlusionHarmonyValues[3]; },
            350.0f, "300.0", 300.0f },
        { "harmony decimal", &RusianCardWizard::CreateItem22_2_9, &RusianCardWizard::SaveItem22_2_9,
            &RusianCardWizard::occlusionHarmonyPage, 0, [](RusianData& c) { return &c.occlusionHarmonyValues[0]; },
            12.34f, "12.3", 12.3f },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RusianData card;
        *c.member(card) = c.stored;
        auto wizard = Open(&card);
        EarlierPage page(*wizard, c.build);
        const RusianCardWizard::CephalogramPage& shown = (*wizard).*c.page;
        // Compares the text and not the number, so that the count of decimals is checked along
        // with the limit.
        EXPECT_EQ(shown.fields[c.field]->text(), c.shown);
        ((*wizard).*c.save)();
        EXPECT_EQ(*c.member(card), c.kept);
        ((*wizard).*c.save)();
        // The first store may limit or round the value; the second starts from the same fields and
        // must not move it any further.
        EXPECT_EQ(*c.member(card), c.kept) << "a second store writes the same";
    }
}

TEST_F(CardWizardTest, EveryCephalogramPageOfANewCardShowsZerosAndStoresItsRecordUnchanged)
{
    // Pairs each builder with its own save step. The page has to be open when its step runs, as
    // the step reads that page's fields.
    const std::pair<Builder, Saver> pages[] = {
        { &RusianCardWizard::CreateItem22_2_1, &RusianCardWizard::SaveItem22_2_1 },
        { &RusianCardWizard::CreateItem22_2_2, &RusianCardWizard::SaveItem22_2_2 },
        { &RusianCardWizard::CreateItem22_2_3, &RusianCardWizard::SaveItem22_2_3 },
        { &RusianCardWizard::CreateItem22_2_4, &RusianCardWizard::SaveItem22_2_4 },
        { &RusianCardWizard::CreateItem22_2_5, &RusianCardWizard::SaveItem22_2_5 },
        { &RusianCardWizard::CreateItem22_2_6, &RusianCardWizard::SaveItem22_2_6 },
        { &RusianCardWizard::CreateItem22_2_7, &RusianCardWizard::SaveItem22_2_7 },
        { &RusianCardWizard::CreateItem22_2_8, &RusianCardWizard::SaveItem22_2_8 },
        { &RusianCardWizard::CreateItem22_2_9, &RusianCardWizard::SaveItem22_2_9 },
        { &RusianCardWizard::CreateItem23_4, &RusianCardWizard::SaveItem23_4 },
    };
    Zelk::Studies::Study study(true);
    RusianData* card = study.AttachClinicalCard();
    // The preset values have no more decimals than their fields show, so storing them loses
    // nothing and a later difference can be blamed on a page.
    card->cephValues1to36[20] = 33.3f;
    card->kAnalysisValues[2] = 4.56f;
    card->occlusionHarmonyValues[5] = 123.4f;
    card->periotestValues[40] = L"x";
    auto wizard = Open(card);
    std::ostringstream first;
    for (const auto& [build, save] : pages) {
        EarlierPage page(*wizard, build);
        // A new card's zeros, or the values set above as their fields show them.
        const double shown[] = { 0.0, 33.3, 4.56, 123.4 };
        for (QDoubleSpinBox* field : page.host.findChildren<QDoubleSpinBox*>()) {
            const double value = field->value();
            // The presets were stored as float, and 33.3 as a float is off by almost a millionth,
            // far more than the tolerance of 1e-9. The check passes because the field rounds to
            // its decimals when loading.
            EXPECT_TRUE(std::any_of(std::begin(shown), std::end(shown), [value](double s) { return std::fabs(s - value) < 1e-9; }))
                << value;
        }
        ((*wizard).*save)();
        std::ostringstream once;
        ASSERT_TRUE(study.SaveRusianData(once));
        ((*wizard).*save)();
        std::ostringstream twice;
        ASSERT_TRUE(study.SaveRusianData(twice));
        EXPECT_TRUE(once.str() == twice.str()) << "storing again without edits writes the same record";
        // Keeps the chunk as it was after the first page. The comparison after the loop then
        // covers the pages that follow it.
        if (first.str().empty())
            first << once.str();
    }
    std::ostringstream last;
    ASSERT_TRUE(study.SaveRusianData(last));
    EXPECT_TRUE(first.str() == last.str()) << "no page changed what it did not show";
}

TEST_F(CardWizardTest, LipRowsLoadOneChoiceWithTheirDistances)
{
    RusianData card;
    // Both positions of the upper lip are set at once. The page opens both distances, one for each
    // flag, but ticks a single box, and the posterior one wins.
    card.upperLipAnterior = true;
    card.upperLipPosterior = true;
    card.upperLipAnteriorMm = 12.34f;
    card.upperLipPosteriorMm = -1.5f;
    auto wizard = Open(&card);
    EarlierPage page(*wizard, &RusianCardWizard::CreateItem22_2_5);
    const RusianCardWizard::LipRow& upper = wizard->upperLipRow;
    const RusianCardWizard::LipRow& lower = wizard->lowerLipRow;
    EXPECT_TRUE(upper.anteriorDistance->isEnabled() && upper.posteriorDistance->isEnabled());
    EXPECT_FALSE(lower.anteriorDistance->isEnabled() || lower.posteriorDistance->isEnabled());
    EXPECT_FALSE(lower.onLine->isChecked() || lower.anterior->isChecked() || lower.posterior->isChecked());
    EXPECT_EQ(upper.anteriorDistance->text(), QStringLiteral("12.34"));
    EXPECT_TRUE(upper.posterior->isChecked());
    EXPECT_FALSE(upper.anterior->isChecked());
    wizard->SaveItem22_2_5();
    EXPECT_TRUE(card.upperLipPosterior);
    EXPECT_FALSE(card.upperLipAnterior) << "one choice after storing";
    // Storing the loaded state drops the second flag but keeps its distance of 12.34. A distance
    // is zeroed by a click, as the next step shows.
    EXPECT_EQ(card.upperLipAnteriorMm, 12.34f);

    // Choosing the other position by hand closes the posterior distance and resets it, so the
    // stored -1.5 becomes 0.
    Toggle(upper.anterior);
    wizard->SaveItem22_2_5();
    EXPECT_TRUE(card.upperLipAnterior);
    EXPECT_FALSE(card.upperLipPosterior);
    EXPECT_EQ(card.upperLipPosteriorMm, 0.0f) << "the other distance is zeroed";
}

TEST_F(CardWizardTest, TheWheelScrollsOverACardFieldAndStepsAPlainOne)
{
    RusianData card;
    card.cephValues1to36[0] = 5.0f;
    auto wizard = Open(&card);
    EarlierPage angles(*wizard, &RusianCardWizard::CreateItem22_2_1);
    EarlierPage plain(*wizard, &RusianCardWizard::CreateItem22_2_8);
    // The first field is one that leaves the wheel to the page: its 5.0 stays and the event is not
    // accepted, so a scroll area around it can use it. The second is an ordinary spin box that
    // goes from 0 to 1 and consumes the event.
    const struct {
        QDoubleSpinBox* field;
        double after;
        bool passedOn;
    } cases[] = { { wizard->incisorsAndMolarsPage.fields[0], 5.0, true }, { wizard->kAnalysisPage.fields[0], 1.0, false } };
    for (const auto& c : cases) {
        const QPoint centre = c.field->rect().center();
        // 120 is one notch of a usual mouse wheel. The event is built by hand and sent straight to
        // the field, so it does not depend on where the pointer is.
        QWheelEvent wheel(QPointF(centre), QPointF(c.field->mapToGlobal(centre)), QPoint(), QPoint(0, 120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(c.field, &wheel);
        EXPECT_DOUBLE_EQ(c.field->value(), c.after);
        EXPECT_EQ(!wheel.isAccepted(), c.passedOn);
    }
}

TEST_F(CardWizardTest, EvaluationPicturesKeepOneMarkAndDrawIt)
{
    namespace Boxes = Zelk::Components::RussianCardPictureBoxes;
    RusianData card;
    auto wizard = Open(&card);
    EarlierPage page(*wizard, &RusianCardWizard::CreateItem22_2_6);
    QWidget* picture = wizard->occlusionPicture;
    // The middle of a box, the point furthest from its edges, used both for clicking and for
    // reading the picture back.
    const auto centre = [](const Boxes::Box& box) { return QPoint((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2); };
    QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, centre(Boxes::kOcclusionBoxes[0]));
    // The second press moves the mark: the first choice is cleared in the record and the second
    // one set, with no page change in between.
    QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, centre(Boxes::kOcclusionBoxes[1]));
    EXPECT_FALSE(card.occlusionPictureChoice1);
    EXPECT_TRUE(card.occlusionPictureChoice2);
    EXPECT_FALSE(card.occlusionPictureChoice3);
    // Reads the drawn picture back. The chosen box must be black in the middle and the one left
    // behind must not be, so the old mark has to have been painted over.
    const QImage shot = picture->grab().toImage();
    EXPECT_EQ(shot.pixelColor(centre(Boxes::kOcclusionBoxes[1])), QColor(Qt::black)) << "the mark is drawn";
    EXPECT_NE(shot.pixelColor(centre(Boxes::kOcclusionBoxes[0])), QColor(Qt::black));
    QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, centre(Boxes::kOcclusionBoxes[1]));
    EXPECT_FALSE(card.occlusionPictureChoice2) << "a second click clears it";

    EarlierPage growth(*wizard, &RusianCardWizard::CreateItem22_2_7);
    // The other picture has three flags of its own; a mark on it must leave those of the occlusion
    // picture alone.
    QTest::mousePress(wizard->cephalometryPicture, Qt::LeftButton, Qt::NoModifier, centre(Boxes::kGrowthBoxes[2]));
    EXPECT_TRUE(card.growthPictureChoice3);
    EXPECT_FALSE(card.occlusionPictureChoice3);
}

TEST_F(CardWizardTest, PeriotestometryLabelsItsTeethAndKeepsUnsetDatesUnset)
{
    RusianData card;
    card.periotestDates[1] = QDate(2020, 5, 6);
    auto wizard = Open(&card);
    EarlierPage page(*wizard, &RusianCardWizard::CreateItem23_4);
    auto* grid = static_cast<QGridLayout*>(wizard->item23_4GroupBox->layout());
    const auto text = [grid](int row, int column) {
        auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(row, column)->widget());
        return label ? label->text() : QString();
    };
    // The upper teeth run from 16 over 11 to 26 and the lower ones from 46 over 31 to 36. The
    // columns 2 to 7 hold one side and 8 to 13 the other, six teeth each.
    const struct {
        int row, column;
        const char* text;
    } labels[] = { { 4, 2, "16" }, { 4, 7, "11" }, { 4, 13, "26" }, { 5, 2, "46" }, { 5, 8, "31" }, { 5, 13, "36" },
        { 0, 0, "Дата" }, { 0, 5, "Значение" }, { 5, 1, "Нижняя челюсть" } };
    for (const auto& l : labels)
        EXPECT_EQ(text(l.row, l.column), QString::fromUtf8(l.text)) << l.row << "," << l.column;
    EXPECT_EQ(grid->itemAtPosition(0, 2)->alignment(), Qt::AlignCenter);
    EXPECT_EQ(GridCell(wizard->periotestDateEdits[3]), (std::array<int, 4> { 6, 0, 1, 2 }));
    // Three readings per tooth and six teeth per quarter make 18 values for each quarter. Tooth
    // 46, first reading, is 3 * 18 + 5 * 3 + 0 = 69; tooth 26, third reading, is 18 + 5 * 3 + 2 =
    // 35.
    EXPECT_EQ(RusianCardWizard::PeriotestIndex(1, 46, 0), 69);
    EXPECT_EQ(RusianCardWizard::PeriotestIndex(0, 26, 2), 35);

    EXPECT_EQ(wizard->periotestDateEdits[0]->text(), QStringLiteral("не указана"));
    EXPECT_EQ(wizard->periotestDateEdits[1]->date(), QDate(2020, 5, 6));
    // Sets one more date beside the preset one, while the other four show "не указана".
    wizard->periotestDateEdits[3]->setFocus();
    wizard->periotestDateEdits[3]->setDate(QDate(2021, 1, 2));
    wizard->SaveItem23_4();
    for (std::size_t j = 0; j < 6; ++j) {
        // Two of the six dates are set, at 1 and 3. The others must be stored as null and not as
        // the date their widget happens to hold.
        const QDate expected = j == 1 ? QDate(2020, 5, 6) : j == 3 ? QDate(2021, 1, 2) : QDate();
        EXPECT_EQ(card.periotestDates[j], expected) << j;
    }
}

TEST_F(CardWizardTest, TheReadingRowsOpenTheirPagesAndStoreThemWhenLeft)
{
    RusianData card;
    auto wizard = Open(&card);
    EXPECT_EQ(wizard->item23_2TreeItem->parent(), wizard->item23TreeItem);
    EXPECT_EQ(Label(*wizard, RusianCardWizard::item23_3Row), QStringLiteral("23.3. Миотонометрия"));
    Show(*wizard, RusianCardWizard::item23_2Row);
    EXPECT_EQ(wizard->currentPage, wizard->item23_2Page);
    wizard->electromyographyEdits[53]->setFocus();
    QTest::keyClicks(wizard->electromyographyEdits[53], "1,5");
    // Uses the button and not the tree, so that the ordinary way forward is shown to store the
    // page as well.
    QTest::mouseClick(wizard->nextItemButton, Qt::LeftButton);
    ASSERT_EQ(wizard->GetShownRow(), RusianCardWizard::item23_3Row);
    EXPECT_EQ(card.emgValues[53], L"1,5");
    wizard->myotonometryEdits[17]->setFocus();
    QTest::keyClicks(wizard->myotonometryEdits[17], "x 2");
    QTest::mouseClick(wizard->nextItemButton, Qt::LeftButton);
    // The reading rows lead on to item 24, so the pages without a row are passed over.
    EXPECT_EQ(wizard->GetShownRow(), RusianCardWizard::item24Row);
    EXPECT_EQ(card.myotonometryValues[17], L"x 2");
}

TEST_F(CardWizardTest, LeavingTheWholeCardForgetsEveryPageItHeld)
{
    RusianData card;
    auto wizard = Open(&card);
    ASSERT_NE(wizard->frontalCephDateEdit, nullptr);
    // Replaces the whole card with a single page. The pages it held are deleted, and the wizard's
    // pointers into them must be reset with them.
    Show(*wizard, RusianCardWizard::item1Row);
    const RusianCardWizard& w = *wizard;
    // A sample from many parts of the card: pages, fields, a picture, a table and a cell editor. A
    // pointer that is not null here would point to a deleted widget.
    const void* const kept[] = { w.wholeCardPage, w.item22Page, w.item22_3Page, w.frontalCephDateEdit,
        w.item23_1_4Page, w.incisorGapAtRestSpinBox, w.item25Page, w.mainDiseaseCodeComboBox, w.item28Page,
        w.diaryPicture, w.sexPage.page, w.item21_2_4Page, w.toothCell, w.upperAnomaliesTable, w.item19_10Page,
        w.passportPage };
    for (std::size_t i = 0; i < std::size(kept); ++i)
        EXPECT_EQ(kept[i], nullptr) << i;
    EXPECT_TRUE(w.sexPage.boxes.empty());
    EXPECT_EQ(w.item1Page, w.currentPage) << "only the page shown is held";

    // The save steps of the pages the whole card held find nothing to store.
    card.lipClosureTest = 7;
    // Values that the pages would replace with 0 on storing, so a step that ran on a stale or
    // missing page would leave a trace.
    card.mainDiseaseCode = 99;
    card.frontalCephDate = QDate(2001, 2, 3);
    // Each of these steps belongs to a page that is not open. Called on its own, it has to find
    // that out and leave the record as it is.
    const std::vector<void (RusianCardWizard::*)()> steps = { &RusianCardWizard::SaveItem22, &RusianCardWizard::SaveItem23,
        &RusianCardWizard::SaveItem25, &RusianCardWizard::SaveItem27, &RusianCardWizard::SaveItem3,
        &RusianCardWizard::SaveItem21_3_1, &RusianCardWizard::SaveItem19 };
    for (const auto step : steps)
        ((*wizard).*step)();
    EXPECT_EQ(card.lipClosureTest, 7);
    EXPECT_EQ(card.mainDiseaseCode, 99);
    EXPECT_EQ(card.frontalCephDate, QDate(2001, 2, 3));
}

TEST_F(CardWizardTest, ThePosturalPageStoresItsTwentyTextsThroughThePicture)
{
    RusianData card;
    card.posturalValues[0] = L"<b>5</b>";
    card.posturalValues[19] = L"last";
    auto wizard = Open(&card);
    EarlierPage page(*wizard, &RusianCardWizard::CreateItem23_5);
    // Loaded as plain text: the tags stay visible here, unlike in the editor for the additional
    // methods.
    EXPECT_EQ(wizard->footPicture->GetField(0)->toPlainText(), QStringLiteral("<b>5</b>")) << "shown as stored";
    QTextEdit* field = wizard->footPicture->GetField(7);
    field->setFocus();
    QTest::keyClicks(field, "1,5 mm");
    // The typed text waits in the picture's field until the save step runs, in contrast to the
    // marks on the diary picture, which are written at the press.
    EXPECT_TRUE(card.posturalValues[7].empty()) << "nothing is stored before the page is";
    wizard->SaveItem23_5();
    EXPECT_EQ(card.posturalValues[7], L"1,5 mm");
    EXPECT_EQ(card.posturalValues[0], L"<b>5</b>");
    EXPECT_EQ(card.posturalValues[19], L"last");
}

// Tab walks a page's fields in the order they were made, which is the order of their rows.
TEST_F(CardWizardTest, CephalogramFieldsTakeTheFocusInCreationOrder)
{
    RusianData card;
    // Both flags of each row open both its distances, so that Tab skips none.
    card.upperLipAnterior = card.upperLipPosterior = card.lowerLipAnterior = card.lowerLipPosterior = true;
    auto wizard = Open(&card);
    using Step = std::pair<QWidget*, QWidget*>;
    // The second part of each pair is a function, because the fields exist only once the page has
    // been built; it is called after that and returns the steps to walk.
    const std::pair<Builder, std::function<std::vector<Step>(RusianCardWizard&)>> pages[] = {
        { &RusianCardWizard::CreateItem22_2_5,
            [](RusianCardWizard& w) {
                const auto& p = w.softTissuePage.fields;
                // The anterior distances of both lips come before the posterior ones, and after
                // those follow the check boxes, so the Tab order runs through the rows by kind and
                // not from left to right.
                return std::vector<Step> { { p[0], p[1] }, { p[2], p[3] }, { p[3], w.upperLipRow.anteriorDistance },
                    { w.upperLipRow.anteriorDistance, w.lowerLipRow.anteriorDistance },
                    { w.lowerLipRow.anteriorDistance, w.upperLipRow.posteriorDistance },
                    { w.lowerLipRow.posteriorDistance, w.upperLipRow.onLine } };
            } },
        { &RusianCardWizard::CreateItem22_2_9,
            [](RusianCardWizard& w) {
                const auto& h = w.occlusionHarmonyPage.fields;
                return std::vector<Step> { { h[0], h[1] }, { h[2], h[3] }, { h[4], h[5] } };
            } },
        { &RusianCardWizard::CreateItem22_2_7,
            [](RusianCardWizard& w) {
                const auto& g = w.growthPrognosisPage.fields;
                return std::vector<Step> { { g[0], g[1] }, { g[6], g[7] } };
            } },
    };
    for (const auto& [build, steps] : pages) {
        EarlierPage page(*wizard, build);
        // The wizard and the page are separate windows, and the Tab key moves the focus only in
        // the active one.
        page.host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page.host, ZelkTest::kEffectWaitMs));
        for (const auto& [from, to] : steps(*wizard)) {
            from->setFocus();
            // Copies the pointer into the lambda under the same name, since a structured binding
            // can't be captured directly before C++20.
            ASSERT_TRUE(QTest::qWaitFor([from = from] { return from->hasFocus(); }, ZelkTest::kEffectWaitMs));
            // Sends the key to whatever has the focus, which can be a widget standing in for the
            // field.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_TRUE(to->hasFocus()) << to->metaObject()->className();
        }
    }
}

namespace {

// A text as the card chunk writes it: a 32-bit count, then 32-bit code units, little end first.
std::string ChunkText(const QString& text)
{
    // UCS-4 counts a character outside the basic plane once, where the string itself would count
    // two units.
    const QVector<uint> units = text.toUcs4();
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value) {
        // Puts out the lowest byte first. The text r05 becomes 16 bytes: the count 3, then the
        // three characters, each number followed by three zero bytes.
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(char((value >> shift) & 0xFF));
    };
    put(std::uint32_t(units.size()));
    for (uint unit : units)
        put(unit);
    return bytes;
}

// Two digits with a leading zero, so index 5 gives r05. The texts stay equally long up to 99,
// enough for the largest page with its 96 readings.
QString Marker(char prefix, std::size_t k) { return QStringLiteral("%1%2").arg(QLatin1Char(prefix)).arg(k, 2, 10, QLatin1Char('0')); }

// Types marker k into editor k.
void TypeMarkers(const std::vector<QLineEdit*>& edits, char prefix)
{
    // Index and marker go together, so a reading stored at a wrong place carries the number of the
    // editor it came from.
    for (std::size_t k = 0; k < edits.size(); ++k) {
        edits[k]->setFocus();
        QTest::keyClicks(edits[k], Marker(prefix, k));
    }
}

// The markers stand in the study's card chunk in the order of their indices.
void ExpectMarkersInIndexOrder(Zelk::Studies::Study& study, char prefix, std::size_t count)
{
    std::ostringstream chunk;
    ASSERT_TRUE(study.SaveRusianData(chunk));
    const std::string bytes = chunk.str();
    std::size_t last = 0;
    for (std::size_t k = 0; k < count; ++k) {
        // Searches for the marker with its length in front, as the chunk stores it. The search
        // starts at the beginning each time, so a marker that stands too early is found and fails
        // the order check below.
        const std::size_t at = bytes.find(ChunkText(Marker(prefix, k)));
        ASSERT_NE(at, std::string::npos) << k;
        // The first marker has no predecessor, and from then on each must stand behind the one
        // before. Together with the check for missing markers this proves the order of the whole
        // array.
        EXPECT_TRUE(k == 0 || at > last) << k;
        last = at;
    }
}

} // namespace

// Every reading lands at its index: one marker typed into each editor, then the markers are found in
// the saved card chunk in the order of their indices.
TEST_F(CardWizardTest, ReadingPagesWriteEveryReadingInIndexOrderIntoTheCardChunk)
{
    // The pages that have a row, so storing happens by leaving it as a user would.
    const struct {
        const char* name;
        Row row;
        std::function<std::vector<QLineEdit*>(RusianCardWizard&)> edits;
    } pages[] = {
        { "electromyography", RusianCardWizard::item23_2Row,
            [](RusianCardWizard& w) { return std::vector<QLineEdit*>(w.electromyographyEdits.begin(), w.electromyographyEdits.end()); } },
        { "myotonometry", RusianCardWizard::item23_3Row,
            [](RusianCardWizard& w) { return std::vector<QLineEdit*>(w.myotonometryEdits.begin(), w.myotonometryEdits.end()); } },
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.name);
        Zelk::Studies::Study study(true);
        RusianData* card = study.AttachClinicalCard();
        auto wizard = Open(card);
        Show(*wizard, p.row);
        // Collected after the row is shown, because the editors are created with the page. The
        // pointers may be used until the next row change.
        const std::vector<QLineEdit*> edits = p.edits(*wizard);
        TypeMarkers(edits, 'r');
        // Leaves the page and with that stores it; the markers can be in the chunk only from here
        // on.
        Show(*wizard, RusianCardWizard::item24Row);
        ExpectMarkersInIndexOrder(study, 'r', edits.size());
    }

    // The periotestometry page has no row: its save step stands in for leaving it.
    Zelk::Studies::Study study(true);
    RusianData* card = study.AttachClinicalCard();
    auto wizard = Open(card);
    EarlierPage page(*wizard, &RusianCardWizard::CreateItem23_4);
    TypeMarkers(std::vector<QLineEdit*>(wizard->periotestEdits.begin(), wizard->periotestEdits.end()), 'p');
    wizard->SaveItem23_4();
    ExpectMarkersInIndexOrder(study, 'p', wizard->periotestEdits.size());
}

// A page left without edits stores what it loaded: after one walk through every row has brought
// the values into the pages' ranges, a second walk leaves the card chunk byte for byte as it was.
TEST_F(CardWizardTest, WalkingEveryRowTwiceWithoutEditsWritesTheSameCard)
{
    Zelk::Studies::Study study(true);
    RusianData* card = study.AttachClinicalCard();
    // The first three values lie outside what their pages accept and are changed by the first
    // walk: 400 becomes 0 and 120 becomes 99.99. The values after them are meant to come through
    // the fields.
    card->mainDiseaseCode = 400;
    card->lipClosureTest = 9;
    card->incisorGapMaxOpening = 120.0f;
    card->dentalArchSizes[3] = 3.25f;
    card->treatmentPlan = L"<b>plan</b>";
    card->consentDateTime = QDateTime(QDate(2021, 3, 15), QTime(10, 30));
    card->emgValues[5] = L"1,5";
    auto wizard = Open(card);
    // Starts and ends at the whole card, so the second walk begins where the first one did.
    const auto walk = [&wizard] {
        // One click more than there are rows to go to. The last one is pressed on the last row and
        // stays there; the following line then leaves that row and stores its page.
        for (int row = 0; row < RusianCardWizard::RowCount; ++row)
            QTest::mouseClick(wizard->nextItemButton, Qt::LeftButton);
        Show(*wizard, RusianCardWizard::wholeCardRow);
    };
    walk();
    // Taken after the first walk and not before it, because that walk is allowed to bring values
    // into range. From this state on nothing may move.
    std::ostringstream first;
    ASSERT_TRUE(study.SaveRusianData(first));
    EXPECT_EQ(card->mainDiseaseCode, 0);
    EXPECT_EQ(card->incisorGapMaxOpening, 99.99f);
    walk();
    std::ostringstream second;
    ASSERT_TRUE(study.SaveRusianData(second));
    EXPECT_TRUE(first.str() == second.str());
    // Two values that are easy to spoil are read once more by themselves: the joined date and
    // time, and a reading with a comma.
    EXPECT_EQ(card->consentDateTime, QDateTime(QDate(2021, 3, 15), QTime(10, 30)));
    EXPECT_EQ(card->emgValues[5], L"1,5");
}
