// The closing pages of the card: additional methods 24, the clinical diagnosis 25, the examination
// and treatment plans 26, the informed consent 28 and the orthodontist's diary 29.
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardPageParts.h"

#include "zelk/components/tabs/russiancard/RussianCardPictures.h"
#include "zelk/components/controls/RussianGroupBox.h"
#include "zelk/components/controls/OptionalDateEdit.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardDates.h"
#include "zelk/studies/RusianData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTextEdit>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace Zelk::Components {

using namespace RusianCardPageParts;

namespace {

QString ClosingText(const std::wstring& text) { return QString::fromStdWString(text); }

// A page whose group box holds one text edit and fills the page; the text is set as the user may
// have typed it, markup shown as markup.
QWidget* ClosingTextPage(QWidget* parent, const QString& title, const std::wstring& text, QWidget*& page,
    RussianGroupBox*& box, QTextEdit*& edit)
{
    // The page, box and edit pointers are references to the caller's members and are filled in
    // here. The save methods test the edit pointer to learn whether the page exists. No EndPage
    // call follows, as on the page of item 24.
    page = NewPage(parent, title, box);
    auto* layout = new QVBoxLayout(box);
    edit = new QTextEdit(box);
    layout->addWidget(edit);
    edit->setText(ClosingText(text));
    return page;
}

} // namespace

QWidget* RusianCardWizard::CreateItem24(QWidget* parent)
{
    item24Page = NewPage(parent, QStringLiteral("24.  ДОПОЛНИТЕЛЬНЫЕ МЕТОДЫ ИССЛЕДОВАНИЯ"), item24GroupBox);
    auto* layout = new QVBoxLayout(item24GroupBox);
    // The untitled inner box is only a frame around the edit, so the save needs nothing but the
    // edit pointer.
    item24InnerGroupBox = new RussianGroupBox(QString(), item24GroupBox);
    auto* inner = new QVBoxLayout(item24InnerGroupBox);
    additionalMethodsTextEdit = new QTextEdit(item24InnerGroupBox);
    inner->addWidget(additionalMethodsTextEdit);
    layout->addWidget(item24InnerGroupBox);
    additionalMethodsTextEdit->setText(ClosingText(record->additionalExaminations));
    return item24Page;
}

void RusianCardWizard::SaveItem24()
{
    // A page that was never built leaves the stored text untouched instead of overwriting it with
    // an empty one.
    if (additionalMethodsTextEdit)
        record->additionalExaminations = additionalMethodsTextEdit->toPlainText().toStdWString();
}

QWidget* RusianCardWizard::CreateItem25(QWidget* parent)
{
    item25Page = NewPage(parent, QStringLiteral("25. Клинический диагноз"), item25GroupBox);
    auto* layout = new QVBoxLayout(item25GroupBox);
    mainDiseaseGroupBox = new RussianGroupBox(QStringLiteral("Основного заболевания"), item25GroupBox);
    concomitantDiseasesGroupBox = new RussianGroupBox(QStringLiteral("Сопутствующие заболевания"), item25GroupBox);
    auto* main = new QVBoxLayout(mainDiseaseGroupBox);
    auto* concomitant = new QVBoxLayout(concomitantDiseasesGroupBox);
    // The text is made first: the focus goes from it to the code and on to the concomitant text.
    mainDiseaseTextEdit = new QTextEdit(mainDiseaseGroupBox);
    mainDiseaseCodeComboBox = new QComboBox(mainDiseaseGroupBox);
    // The list must be filled before the stored code is selected, because the range check below
    // relies on count(), and an empty combo box would turn down every code.
    FillIcd10Codes(mainDiseaseCodeComboBox);
    main->addWidget(mainDiseaseCodeComboBox, 5000);
    main->addWidget(mainDiseaseTextEdit, 0);
    concomitantDiseasesTextEdit = new QTextEdit(concomitantDiseasesGroupBox);
    concomitant->addWidget(concomitantDiseasesTextEdit);
    layout->addWidget(mainDiseaseGroupBox);
    layout->addWidget(concomitantDiseasesGroupBox);
    EndPage(item25Page);
    const Studies::RusianData& c = *record;
    mainDiseaseTextEdit->setText(ClosingText(c.mainDiseaseDiagnosis));
    concomitantDiseasesTextEdit->setText(ClosingText(c.concomitantDiseases));
    // A code the list does not hold shows the prompt, so that it is stored as "not chosen".
    const bool listed = c.mainDiseaseCode >= 0 && c.mainDiseaseCode < mainDiseaseCodeComboBox->count();
    // With 40 entries, codes 0 to 39 select their own row, while 40 or -1 selects row 0, and the
    // next save then writes 0.
    mainDiseaseCodeComboBox->setCurrentIndex(listed ? c.mainDiseaseCode : 0);
    return item25Page;
}

void RusianCardWizard::SaveItem25()
{
    if (!mainDiseaseCodeComboBox)
        return;
    Studies::RusianData& c = *record;
    c.mainDiseaseDiagnosis = mainDiseaseTextEdit->toPlainText().toStdWString();
    c.concomitantDiseases = concomitantDiseasesTextEdit->toPlainText().toStdWString();
    // The code is stored as a position in the list, so inserting or reordering entries in
    // FillIcd10Codes would change what existing records mean. currentIndex() is -1 when nothing is
    // selected, and max turns that into 0.
    c.mainDiseaseCode = std::max(0, mainDiseaseCodeComboBox->currentIndex());
}

QWidget* RusianCardWizard::CreateItem26Examination(QWidget* parent)
{
    return ClosingTextPage(parent, QStringLiteral("26. План обследования"), record->examinationPlan,
        item26ExaminationPage, item26ExaminationGroupBox, examinationPlanTextEdit);
}

QWidget* RusianCardWizard::CreateItem26Treatment(QWidget* parent)
{
    // The three members are passed by reference for the helper to fill; SaveItem26Treatment later
    // reads the last of them.
    return ClosingTextPage(parent, QStringLiteral("26. План лечения"), record->treatmentPlan, item26TreatmentPage,
        item26TreatmentGroupBox, treatmentPlanTextEdit);
}

void RusianCardWizard::SaveItem26Treatment()
{
    if (treatmentPlanTextEdit)
        record->treatmentPlan = treatmentPlanTextEdit->toPlainText().toStdWString();
}

QWidget* RusianCardWizard::CreateItem27(QWidget* parent)
{
    // The page made here is number 28, and its members are named so too; SaveItem27 is the save
    // that goes with it.
    item28Page = NewPage(parent, QStringLiteral("28. Информированное добровольное согласие"), item28GroupBox);
    auto* layout = new QVBoxLayout(item28GroupBox);
    // Made in focus order; laid out with the boxes above the date.
    consentLabel = new QLabel(
        QStringLiteral("пациента на медицинское вмешательство или отказ от медицинского вмешательства получен(о):"),
        item28GroupBox);
    consentDateEdit = new OptionalDateEdit(item28GroupBox);
    consentDateEdit->setCalendarPopup(true);
    consentDateEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // The date passes through RusianCardDates at each step: Prepare here, Show when loading and
    // Read when saving. Keep the three together, since the save relies on Read giving an invalid
    // date when none is set.
    RusianCardDates::Prepare(consentDateEdit);
    consentTimeEdit = new QTimeEdit(item28GroupBox);
    consentGivenCheckBox = new QCheckBox(QStringLiteral("Получено согласие"), item28GroupBox);
    consentRefusedCheckBox = new QCheckBox(QStringLiteral("Получен отказ"), item28GroupBox);
    // The list type is spelled out because the widgets are of different classes, and a plain
    // braced list could not deduce a common one. This is the order on screen; the focus follows
    // creation instead, from date and time to the two boxes.
    for (QWidget* widget : std::initializer_list<QWidget*> {
             consentLabel, consentGivenCheckBox, consentRefusedCheckBox, consentDateEdit, consentTimeEdit })
        layout->addWidget(widget);
    EndPage(item28Page);
    const Studies::RusianData& c = *record;
    // An unset moment has no usable time, so the edit starts at 00:00. Its date() is then a null
    // date, and that is what Show receives on the next line.
    consentTimeEdit->setTime(c.consentDateTime.isValid() ? c.consentDateTime.time() : QTime(0, 0));
    RusianCardDates::Show(consentDateEdit, c.consentDateTime.date());
    // No signal ties the two boxes together here, so consent and refusal are loaded and saved
    // independently, and both or neither may be checked.
    consentGivenCheckBox->setChecked(c.consentGiven);
    consentRefusedCheckBox->setChecked(c.consentRefused);
    return item28Page;
}

void RusianCardWizard::SaveItem27()
{
    if (!consentDateEdit)
        return;
    Studies::RusianData& c = *record;
    // Without a date the time means nothing: the moment stays unset.
    const QDate date = RusianCardDates::Read(consentDateEdit);
    // If 14:30 is entered without a date, the record gets an empty QDateTime, and the time is back
    // at 00:00 when the page is next built.
    c.consentDateTime = date.isValid() ? QDateTime(date, consentTimeEdit->time()) : QDateTime();
    c.consentGiven = consentGivenCheckBox->isChecked();
    c.consentRefused = consentRefusedCheckBox->isChecked();
}

QWidget* RusianCardWizard::CreateItem29(QWidget* parent)
{
    // No diary value is loaded into a widget here. The picture works on the record it is given, so
    // this page has no input fields for a save method to collect.
    item29Page = NewPage(parent, QStringLiteral("29. ДНЕВНИК ВРАЧА-ОРТОДОНТА"), item29GroupBox);
    auto* layout = new QVBoxLayout(item29GroupBox);
    // The picture writes each click into the record itself.
    diaryPicture = new RussianJurnalPicture(record, item29GroupBox);
    layout->addWidget(diaryPicture);
    EndPage(item29Page);
    return item29Page;
}

} // namespace Zelk::Components
