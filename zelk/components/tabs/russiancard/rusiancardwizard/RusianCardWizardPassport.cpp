// The whole card, the passport part and the pages of items 1, 2 and 11 to 17.2.
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardPageParts.h"

#include "zelk/components/controls/GroupButton.h"
#include "zelk/components/controls/RussianGroupBox.h"
#include "zelk/components/controls/OptionalDateEdit.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardDates.h"
#include "zelk/studies/RusianData.h"
#include "zelk/studies/RusianIcd10Codes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Zelk::Components {

using namespace RusianCardPageParts;

namespace {

// Builds pages of the card form and carries their values between the widgets and record. Each item
// has a Create method that makes the widgets under the given parent, keeps them in members, fills
// them from record and returns the page; its Save counterpart copies the widgets back and leaves
// record alone while they are still null. The whole card and the passport part hold no fields of
// their own and stack the item pages that BuildRowPage gives them. An item has one set of widget
// members, so building its page again makes the save read the newest widgets only.
QString Text(const std::wstring& text) { return QString::fromStdWString(text); }



// Labels in one column beside their line edits in another.
void LabelledEdits(RussianGroupBox* box, std::initializer_list<std::pair<QLabel**, const char*>> labels,
    std::initializer_list<QLineEdit**> edits, int inputStretch)
{
    // Constructing the layout with the box installs it there, so the box must come without a
    // layout of its own.
    auto* row = new QHBoxLayout(box);
    auto* labelColumn = new QVBoxLayout;
    auto* editColumn = new QVBoxLayout;
    // Each entry holds the address of a member pointer and its caption; the new label is written
    // through that address, which lets the caller use its members as soon as the call returns.
    for (const auto& label : labels) {
        *label.first = new QLabel(QString::fromUtf8(label.second), box);
        labelColumn->addWidget(*label.first);
    }
    // Nothing but position ties an edit to its label, so both lists must have the same order and
    // length.
    for (QLineEdit** edit : edits) {
        *edit = new QLineEdit(box);
        editColumn->addWidget(*edit);
    }
    // Stretch 0 keeps the labels at their natural width when the edits get a positive stretch. If
    // inputStretch is 0 as well, neither column has priority and the size hints and policies
    // divide the row.
    row->addLayout(labelColumn, 0);
    row->addLayout(editColumn, inputStretch);
}

} // namespace

// The position in the combo box equals the index passed to Icd10Code, from 0 to kIcd10CodeCount -
// 1. Clearing first means a second fill replaces the entries and does not double them.
void RusianCardWizard::FillIcd10Codes(QComboBox* box)
{
    box->clear();
    for (int index = 0; index < Studies::kIcd10CodeCount; ++index)
        box->addItem(Studies::Icd10Code(index));
}

QWidget* RusianCardWizard::CreateMedicalCardPage(QWidget* parent)
{
    wholeCardPage = NewPage(parent, QStringLiteral("Медицинская карта"), wholeCardGroupBox);
    auto* layout = new QVBoxLayout(wholeCardGroupBox);
    // The sub-items 17.1 and 17.2 are left out because CreateItem17 builds them inside its own
    // page; naming them here would build them twice and leave their members on the later copies.
    for (int row : { item1Row, item2Row, item3Row, item4Row, item5Row, item6Row, item7Row, item8Row, item9Row,
             item10Row, item11Row, item12Row, item13Row, item14Row, item15Row, item16Row, item17Row, item18Row,
             item19Row, item20Row, item21Row, item22Row, item23Row, item24Row, item25Row, item26Row, item27Row,
             item29Row })
        layout->addWidget(BuildRowPage(row, wholeCardGroupBox));
    EndPage(wholeCardPage);
    return wholeCardPage;
}

QWidget* RusianCardWizard::CreatePassportPartPage(QWidget* parent)
{
    passportPage = NewPage(parent, QStringLiteral("ПАСПОРТНАЯ ЧАСТЬ"), passportGroupBox);
    auto* layout = new QVBoxLayout(passportGroupBox);
    // The loop counts through the row constants, so it depends on item1Row to item18Row being
    // consecutive. A new constant placed inside that range also gets a page here unless it is
    // skipped like the two below.
    for (int row = item1Row; row <= item18Row; ++row) {
        // The sub-item pages come with their head items.
        if (row == item17_1Row || row == item17_2Row)
            continue;
        layout->addWidget(BuildRowPage(row, passportGroupBox));
    }
    EndPage(passportPage);
    return passportPage;
}

QWidget* RusianCardWizard::CreateItem1(QWidget* parent)
{
    item1Page = NewPage(parent, QStringLiteral("1. Дата заполнения медицинской карты"), item1GroupBox);
    auto* row = new QHBoxLayout(item1GroupBox);
    row->addWidget(new QLabel(QStringLiteral("Дата заполнения медицинской карты"), item1GroupBox), 0);
    fillDateEdit = new OptionalDateEdit(item1GroupBox);
    fillDateEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    fillDateEdit->setCalendarPopup(true);
    RusianCardDates::Prepare(fillDateEdit);
    row->addWidget(fillDateEdit, 1);
    // The stretch takes the spare height, so the box stays at the top of the page. The cast is
    // unchecked and relies on NewPage giving the page a QVBoxLayout.
    static_cast<QVBoxLayout*>(item1Page->layout())->addStretch(1);
    RusianCardDates::Show(fillDateEdit, record->fillDate);
    return item1Page;
}

// A disabled date edit is passed over like a missing one, so the date already in record survives.
// The null test has to stand first.
void RusianCardWizard::SaveItem1()
{
    if (fillDateEdit && fillDateEdit->isEnabled())
        record->fillDate = RusianCardDates::Read(fillDateEdit);
}

QWidget* RusianCardWizard::CreateItemFullName(QWidget* parent)
{
    // "1.", as the printed form numbers it, though the tree says 2.
    item2Page = NewPage(parent, QStringLiteral("1. Фамилия, имя, отчество"), item2GroupBox);
    // The three edits exist only after this call, so the texts and the tab order are set further
    // down.
    LabelledEdits(item2GroupBox,
        { { &surnameLabel, "Фамилия" }, { &firstNameLabel, "Имя" }, { &patronymicLabel, "Отчество" } },
        { &surnameLineEdit, &firstNameLineEdit, &patronymicLineEdit }, 5000);
    EndPage(item2Page);
    surnameLineEdit->setText(Text(record->surname));
    firstNameLineEdit->setText(Text(record->firstName));
    patronymicLineEdit->setText(Text(record->patronymic));
    setTabOrder(surnameLineEdit, firstNameLineEdit);
    setTabOrder(firstNameLineEdit, patronymicLineEdit);
    setTabOrder(patronymicLineEdit, surnameLineEdit);
    return item2Page;
}

// The three edits are created in one call, so testing the surname edit answers for all of them.
void RusianCardWizard::SaveItemFullName()
{
    if (!surnameLineEdit)
        return;
    record->firstName = firstNameLineEdit->text().toStdWString();
    record->surname = surnameLineEdit->text().toStdWString();
    record->patronymic = patronymicLineEdit->text().toStdWString();
    // Runs after the three assignments, so that the title can follow the names just stored.
    SetWindowTitleFromRecord();
}

QWidget* RusianCardWizard::CreateItem11(QWidget* parent)
{
    item11Page = NewPage(parent, QStringLiteral("11. Полис ОМС:"), item11GroupBox);
    // With stretch 0 the edits get no preference over the labels here, unlike on the full name
    // page.
    LabelledEdits(item11GroupBox, { { &insurancePolicySeriesLabel, "серия:" }, { &insurancePolicyNumberLabel, "№:" } },
        { &insurancePolicySeriesLineEdit, &insurancePolicyNumberLineEdit }, 0);
    EndPage(item11Page);
    insurancePolicySeriesLineEdit->setText(Text(record->insurancePolicySeries));
    insurancePolicyNumberLineEdit->setText(Text(record->insurancePolicyNumber));
    return item11Page;
}

// Series and number are created together, so the number edit alone shows whether the page was
// built.
void RusianCardWizard::SaveItem11()
{
    if (!insurancePolicyNumberLineEdit)
        return;
    record->insurancePolicyNumber = insurancePolicyNumberLineEdit->text().toStdWString();
    record->insurancePolicySeries = insurancePolicySeriesLineEdit->text().toStdWString();
}

QWidget* RusianCardWizard::CreateItem12(QWidget* parent)
{
    item12Page = NewPage(parent, QStringLiteral("12. СНИЛС"), item12GroupBox);
    auto* layout = new QVBoxLayout(item12GroupBox);
    snilsLineEdit = new QLineEdit(item12GroupBox);
    layout->addWidget(snilsLineEdit);
    EndPage(item12Page);
    snilsLineEdit->setText(Text(record->snils));
    return item12Page;
}

// The text is stored as typed, without trimming or a format check; an emptied field stores an
// empty string.
void RusianCardWizard::SaveItem12()
{
    if (snilsLineEdit)
        record->snils = snilsLineEdit->text().toStdWString();
}

QWidget* RusianCardWizard::CreateItem13(QWidget* parent)
{
    item13Page = NewPage(parent, QStringLiteral("13. Наименование страховой медицинской организации"), item13GroupBox);
    auto* layout = new QVBoxLayout(item13GroupBox);
    insuranceCompanyNameLineEdit = new QLineEdit(item13GroupBox);
    layout->addWidget(insuranceCompanyNameLineEdit);
    EndPage(item13Page);
    insuranceCompanyNameLineEdit->setText(Text(record->insuranceCompanyName));
    return item13Page;
}

void RusianCardWizard::SaveItem13()
{
    if (insuranceCompanyNameLineEdit)
        record->insuranceCompanyName = insuranceCompanyNameLineEdit->text().toStdWString();
}

// Captions and edits both run series, number, issuer. Changing one list without the other would
// put a caption beside the wrong field.
QWidget* RusianCardWizard::CreateItem14(QWidget* parent)
{
    item14Page = NewPage(parent, QStringLiteral("14. Документ, удостоверяющий личность:"), item14GroupBox);
    LabelledEdits(item14GroupBox,
        { { &identityDocumentSeriesLabel, "серия" }, { &identityDocumentNumberLabel, "№" },
            { &identityDocumentIssuedByLabel, "выдан" } },
        { &identityDocumentSeriesLineEdit, &identityDocumentNumberLineEdit, &identityDocumentIssuedByLineEdit }, 0);
    EndPage(item14Page);
    identityDocumentSeriesLineEdit->setText(Text(record->identityDocumentSeries));
    identityDocumentNumberLineEdit->setText(Text(record->identityDocumentNumber));
    identityDocumentIssuedByLineEdit->setText(Text(record->identityDocumentIssuedBy));
    return item14Page;
}

// The number edit stands for all three, which CreateItem14 makes in a single call.
void RusianCardWizard::SaveItem14()
{
    if (!identityDocumentNumberLineEdit)
        return;
    record->identityDocumentNumber = identityDocumentNumberLineEdit->text().toStdWString();
    record->identityDocumentSeries = identityDocumentSeriesLineEdit->text().toStdWString();
    record->identityDocumentIssuedBy = identityDocumentIssuedByLineEdit->text().toStdWString();
}

QWidget* RusianCardWizard::CreateItem15(QWidget* parent)
{
    item15Page = NewPage(parent, QStringLiteral("15. Вид оплаты:"), item15GroupBox);
    auto* layout = new QVBoxLayout(item15GroupBox);
    paymentKindGroup = new GroupButton(item15Page);
    // The array holds the addresses of the members, since the check boxes themselves are made in
    // the loop below. The order fixes the stored code: position 0 is code 1, position 4 is code 5.
    QCheckBox** boxes[] = { &paymentOmsCheckBox, &paymentBudgetCheckBox, &paymentPaidCheckBox,
        &paymentVoluntaryCheckBox, &paymentOtherCheckBox };
    const char* const texts[] = { "ОМС – 1", "бюджет – 2", "платные услуги – 3", "в т.ч. ДМС – 4", "другое – 5" };
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        *boxes[i] = new QCheckBox(QString::fromUtf8(texts[i]), item15GroupBox);
        layout->addWidget(*boxes[i]);
        paymentKindGroup->addButton(*boxes[i]);
    }
    EndPage(item15Page);
    // Codes start at 1 and positions at 0, so a stored 3 ticks boxes[2], paymentPaidCheckBox. Zero
    // or a value outside 1 to 5 ticks nothing, and the test also keeps the index inside the array.
    if (record->paymentKind >= 1 && record->paymentKind <= 5)
        (*boxes[record->paymentKind - 1])->setChecked(true);
    return item15Page;
}

void RusianCardWizard::SaveItem15()
{
    if (!paymentKindGroup)
        return;
    // The order must repeat the one in CreateItem15, because the position found here becomes the
    // code.
    const QCheckBox* boxes[] = { paymentOmsCheckBox, paymentBudgetCheckBox, paymentPaidCheckBox,
        paymentVoluntaryCheckBox, paymentOtherCheckBox };
    // Zero means no choice. It is set first, so it remains when no box matches the group's checked
    // button; with paymentPaidCheckBox checked, i is 2 and the code becomes 3.
    record->paymentKind = 0;
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        if (paymentKindGroup->checkedButton() == boxes[i])
            record->paymentKind = std::int32_t(i + 1);
    }
}

QWidget* RusianCardWizard::CreateItem16(QWidget* parent)
{
    item16Page = NewPage(parent, QStringLiteral("16. Код категории льготы"), item16GroupBox);
    auto* layout = new QVBoxLayout(item16GroupBox);
    // The edit sits in an inner box with its own layout, so the code is framed separately within
    // the item's box.
    benefitCodeGroupBox = new RussianGroupBox(QStringLiteral("Код:"), item16GroupBox);
    auto* codeLayout = new QVBoxLayout(benefitCodeGroupBox);
    benefitCategoryCodeLineEdit = new QLineEdit(benefitCodeGroupBox);
    codeLayout->addWidget(benefitCategoryCodeLineEdit);
    layout->addWidget(benefitCodeGroupBox);
    EndPage(item16Page);
    benefitCategoryCodeLineEdit->setText(Text(record->benefitCategoryCode));
    return item16Page;
}

void RusianCardWizard::SaveItem16()
{
    if (benefitCategoryCodeLineEdit)
        record->benefitCategoryCode = benefitCategoryCodeLineEdit->text().toStdWString();
}

QWidget* RusianCardWizard::CreateItem17(QWidget* parent)
{
    item17Page = NewPage(
        parent, QStringLiteral("17. Диагноз, установленный направившей медицинской организацией"), item17GroupBox);
    // The tick of the box itself is the answer to whether there is a referral diagnosis;
    // SaveItem17 reads it back with isChecked.
    item17GroupBox->setCheckable(true);
    auto* layout = new QVBoxLayout(item17GroupBox);
    referralDiagnosisLabel
        = new QLabel(QStringLiteral("Диагноз, установленный направившей медицинской организацией:"), item17GroupBox);
    layout->addWidget(referralDiagnosisLabel);
    // Both sub-pages are built here as children of this box, so unticking it disables their fields
    // along with it, and SaveItem17 can save all three parts together.
    layout->addWidget(CreateItem17_1(item17GroupBox));
    layout->addWidget(CreateItem17_2(item17GroupBox));
    EndPage(item17Page);
    // The plain setter: stored texts stay in the disabled pages.
    item17GroupBox->setChecked(record->referredWithDiagnosis);
    return item17Page;
}

// The sub-items are saved whether or not the box is ticked, so unticking it does not erase the
// diagnosis texts from record.
void RusianCardWizard::SaveItem17()
{
    if (!item17GroupBox)
        return;
    record->referredWithDiagnosis = item17GroupBox->isChecked();
    SaveItem17_1();
    SaveItem17_2();
}

QWidget* RusianCardWizard::CreateItem17_1(QWidget* parent)
{
    item17_1Page = NewPage(parent, QStringLiteral("17.1. основного заболевания:"), item17_1GroupBox);
    auto* layout = new QVBoxLayout(item17_1GroupBox);
    auto* codeRow = new QHBoxLayout;
    mainDiagnosisCodeLabel = new QLabel(QStringLiteral("код по МКБ-10"), item17_1GroupBox);
    mainDiagnosisCodeComboBox = new QComboBox(item17_1GroupBox);
    // Filling comes before the connection. The first addItem moves the index from -1 to 0, and the
    // slot must not hear of that while mainDiagnosisTextEdit is unset or still points to an
    // earlier page's widget.
    FillIcd10Codes(mainDiagnosisCodeComboBox);
    // QOverload picks the int form of the signal, which matters where Qt also offers a form with
    // the item's text.
    connect(mainDiagnosisCodeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &RusianCardWizard::Item16FromMedicalOrganizationCodeComboBoxChanged);
    codeRow->addWidget(mainDiagnosisCodeLabel, 0);
    codeRow->addWidget(mainDiagnosisCodeComboBox, 5000);
    layout->addLayout(codeRow);
    mainDiagnosisTextEdit = new QTextEdit(item17_1GroupBox);
    layout->addWidget(mainDiagnosisTextEdit, 5000);
    EndPage(item17_1Page);
    // Plain text: what the user typed comes back as typed.
    mainDiagnosisTextEdit->setPlainText(Text(record->referralMainDiagnosis));
    mainDiagnosisCodeComboBox->setCurrentIndex(record->referralMainDiagnosisCode);
    return item17_1Page;
}

// The text edit is created after the combo box, so once it is there both can be read. The code is
// stored as a position in the list, so reordering the ICD-10 table would change the meaning of
// saved cards.
void RusianCardWizard::SaveItem17_1()
{
    if (!mainDiagnosisTextEdit)
        return;
    record->referralMainDiagnosis = mainDiagnosisTextEdit->toPlainText().toStdWString();
    record->referralMainDiagnosisCode = mainDiagnosisCodeComboBox->currentIndex();
}

// Acts as an insert command: with "abc" in the edit, picking an entry gives "abc", a line break
// and that entry's text. After such a pick the combo box is at 0 again, so the code lives on in
// the text and not in the index that SaveItem17_1 reads.
void RusianCardWizard::Item16FromMedicalOrganizationCodeComboBoxChanged(int)
{
    if (busy || !mainDiagnosisTextEdit)
        return;
    // Setting the index back to 0 below emits the same signal again. The flag makes that nested
    // call return at once; without it the text of entry 0 would be appended too.
    busy = true;
    // The picker inserts the chosen code's text into the diagnosis and goes back to its prompt.
    mainDiagnosisTextEdit->setPlainText(
        mainDiagnosisTextEdit->toPlainText() + QLatin1Char('\n') + mainDiagnosisCodeComboBox->currentText());
    // Must follow the line that reads currentText, which would otherwise give the text of entry 0.
    mainDiagnosisCodeComboBox->setCurrentIndex(0);
    busy = false;
}

// Called from CreateItem17 with that item's box as parent, so the page is enabled and disabled
// with it.
QWidget* RusianCardWizard::CreateItem17_2(QWidget* parent)
{
    item17_2Page = NewPage(parent, QStringLiteral("17.2. осложнения основного заболевания:"), item17_2GroupBox);
    auto* layout = new QVBoxLayout(item17_2GroupBox);
    complicationsTextEdit = new QTextEdit(item17_2GroupBox);
    layout->addWidget(complicationsTextEdit);
    EndPage(item17_2Page);
    complicationsTextEdit->setPlainText(Text(record->referralComplicationDiagnosis));
    return item17_2Page;
}

// Reads plain text, matching the setPlainText call that filled the edit, so no rich text markup
// enters record.
void RusianCardWizard::SaveItem17_2()
{
    if (complicationsTextEdit)
        record->referralComplicationDiagnosis = complicationsTextEdit->toPlainText().toStdWString();
}

} // namespace Zelk::Components
