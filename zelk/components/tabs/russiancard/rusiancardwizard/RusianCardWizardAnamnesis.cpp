// The anamnesis pages: item 19, its sub-items 19.1 to 19.9.2 and the questionnaire of 19.10.
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardPageParts.h"

#include "zelk/components/controls/GroupButton.h"
#include "zelk/components/tabs/russiancard/RusianCheckBox.h"
#include "zelk/components/controls/RussianGroupBox.h"
#include "zelk/studies/RusianData.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Zelk::Components {

using namespace RusianCardPageParts;

using Studies::RusianData;

namespace {



// The record's flags behind a row of independent boxes, in page order.
const std::array<bool RusianData::*, 5> kHabits = { &RusianData::habitFingerSucking, &RusianData::habitUpperLipSucking,
    &RusianData::habitLowerLipSucking, &RusianData::habitTongueSucking, &RusianData::habitObjectSucking };
// Position ties this table to the page: entry i is loaded into and saved from
// relativesCheckBoxes[i], whose caption is texts[i] in CreateItem19_7. Reordering one of the three
// without the others would put answers under the wrong relatives, and nothing at compile time
// would catch it.
const std::array<bool RusianData::*, 4> kRelatives = { &RusianData::anomaliesInParents, &RusianData::anomaliesInBrothers,
    &RusianData::anomaliesInSisters, &RusianData::anomaliesInOtherRelatives };
// The order follows the captions in CreateItem19_8, not the places in its grid. Allergy has to
// stay at index 12, because that function picks the box out by number to pair it with the text
// field.
const std::array<bool RusianData::*, 13> kDiseases = { &RusianData::diseaseDyspepsia, &RusianData::diseaseRickets,
    &RusianData::diseaseChickenpox, &RusianData::diseaseHepatitis, &RusianData::diseaseDiphtheria,
    &RusianData::diseaseMumps, &RusianData::diseaseMeasles, &RusianData::diseaseRubella,
    &RusianData::diseaseScarlatina, &RusianData::diseaseTrauma, &RusianData::diseaseEnt,
    &RusianData::diseaseMusculoskeletal, &RusianData::diseaseAllergy };
// The seven entries pair by index with moreDiseaseCheckBoxes. The grid shows them in another
// order, for example entry 6 above entry 0 in the second column, so moving a box on the page needs
// no change here.
const std::array<bool RusianData::*, 7> kMoreDiseases = { &RusianData::diseaseEndocrine,
    &RusianData::diseaseDigestiveLiverKidney, &RusianData::diseaseHeart, &RusianData::diseaseNervousSystem,
    &RusianData::diseaseImmunodeficiency, &RusianData::diseaseMultipleCaries, &RusianData::diseasePeriodontopathy };

// One spin box and its unit on a row of its own.
QWidget* SpinPage(QWidget* parent, const QString& title, const char* unit, std::int32_t value, QWidget*& page,
    RussianGroupBox*& box, QSpinBox*& spin, QLabel*& label)
{
    // The page, box, spin and label parameters are references to the caller's members. NewPage
    // fills box, which has to happen before the layout and child widgets below use it as their
    // parent.
    page = NewPage(parent, title, box);
    auto* row = new QHBoxLayout(box);
    spin = new QSpinBox(box);
    label = new QLabel(QString::fromUtf8(unit), box);
    row->addWidget(spin, 0);
    // With stretch 0 against 5000 the unit label takes the spare width, so the spin box keeps its
    // own size and the unit stays right beside it.
    row->addWidget(label, 5000);
    EndPage(page);
    // This function sets no range, so Qt's default of 0 to 99 applies and setValue clamps to it: a
    // value of 7 shows as 7, while 120 would show as 99.
    spin->setValue(value);
    return page;
}

} // namespace

// Builds the whole of item 19 as one page that holds the pages of 19.1 to 19.9. Each sub-builder
// creates its widgets, stores them in members for the matching save method and loads its values
// from the record, so nothing has to be loaded here.
QWidget* RusianCardWizard::CreateItem19(QWidget* parent)
{
    item19Page = NewPage(parent, QStringLiteral("19. АНАМНЕЗ"), item19GroupBox);
    // The sub-pages are created inside the braced list below, which C++ evaluates from left to
    // right. They are therefore built in form order, which is also the order in which Qt chains
    // keyboard focus by default.
    auto* layout = new QVBoxLayout(item19GroupBox);
    // The questionnaire of 19.10 is not among them.
    for (QWidget* page : { CreateItem19_1(item19GroupBox), CreateItem19_2(item19GroupBox),
             CreateItem19_3(item19GroupBox), CreateItem19_4(item19GroupBox), CreateItem19_5(item19GroupBox),
             CreateItem19_6(item19GroupBox), CreateItem19_7(item19GroupBox), CreateItem19_8(item19GroupBox),
             CreateItem19_9(item19GroupBox) })
        layout->addWidget(page, 0);
    EndPage(item19Page);
    return item19Page;
}

// Copies the sub-items back to the record. Each method called here checks for itself that its
// widgets exist, so no check is needed at this level. The questionnaire is not saved from here;
// SaveItem19_10 has to be called separately.
void RusianCardWizard::SaveItem19()
{
    SaveItem19_1();
    SaveItem19_2();
    SaveItem19_3();
    SaveItem19_4();
    SaveItem19_5();
    SaveItem19_6();
    SaveItem19_7();
    SaveItem19_8();
    SaveItem19_9();
}

// The pattern used by the choice pages: NewPage supplies the group box, ChoiceRow fills the row
// and the button group, and ShowChoice puts the stored value on the boxes once they exist.
QWidget* RusianCardWizard::CreateItem19_1(QWidget* parent)
{
    item19_1Page = NewPage(
        parent, QStringLiteral("19.1. Нарушение здоровья матери - триместр беременности:"), item19_1GroupBox);
    auto* row = new QHBoxLayout(item19_1GroupBox);
    // The returned array is kept in a member because SaveItem19_1 has to hand the same boxes in
    // the same order to ReadChoice. The fourth box, "нет", is a choice like the three trimesters
    // and not an empty state.
    motherHealthCheckBoxes = ChoiceRow<4>(item19_1Page, item19_1GroupBox, row, item19_1ButtonGroup,
        { "I", "II", "III", "нет" });
    EndPage(item19_1Page);
    RusianCardPageParts::ShowChoice(motherHealthCheckBoxes, record->motherHealthTrimester);
    return item19_1Page;
}

void RusianCardWizard::SaveItem19_1()
{
    // A null group means the page has not been built. The record then keeps the value it had
    // instead of being overwritten from widgets that do not exist.
    if (item19_1ButtonGroup)
        record->motherHealthTrimester = RusianCardPageParts::ReadChoice(item19_1ButtonGroup, motherHealthCheckBoxes);
}

QWidget* RusianCardWizard::CreateItem19_2(QWidget* parent)
{
    item19_2Page = NewPage(parent, QStringLiteral("19.2. Рожден:"), item19_2GroupBox);
    auto* row = new QHBoxLayout(item19_2GroupBox);
    // The array is local here, and its two boxes go into separate members. The save method puts
    // the array together again, so both places must list the full-term box first and the premature
    // box second.
    const auto boxes = ChoiceRow<2>(item19_2Page, item19_2GroupBox, row, item19_2ButtonGroup, { "в срок", "недоношен" });
    bornOnTermCheckBox = boxes[0];
    bornPrematureCheckBox = boxes[1];
    EndPage(item19_2Page);
    RusianCardPageParts::ShowChoice(boxes, record->birthTerm);
    return item19_2Page;
}

void RusianCardWizard::SaveItem19_2()
{
    // The array is rebuilt in the order used by CreateItem19_2. Swapping the two boxes in one
    // place only would make the value read differ from the value shown.
    if (item19_2ButtonGroup)
        record->birthTerm = RusianCardPageParts::ReadChoice(item19_2ButtonGroup, std::array<QCheckBox*, 2> { bornOnTermCheckBox, bornPrematureCheckBox });
}

// This row is put together by hand, since a spin box and its unit stand between the second and
// third choice. ShowChoice and ReadChoice still work on it, because they get the button group and
// an array of just the three check boxes.
QWidget* RusianCardWizard::CreateItem19_3(QWidget* parent)
{
    item19_3Page = NewPage(parent, QStringLiteral("19.3. Вид вскармливания:"), item19_3GroupBox);
    auto* row = new QHBoxLayout(item19_3GroupBox);
    item19_3ButtonGroup = new GroupButton(item19_3Page);
    naturalFeedingCheckBox = new QCheckBox(QStringLiteral("естественное"), item19_3GroupBox);
    // The last letter is a Latin c, as the form has it.
    artificialFeedingCheckBox = new QCheckBox(QStringLiteral("искусственное c"), item19_3GroupBox);
    artificialFeedingMonthsSpinBox = new QSpinBox(item19_3GroupBox);
    artificialFeedingMonthsLabel = new QLabel(QStringLiteral("мес"), item19_3GroupBox);
    mixedFeedingCheckBox = new QCheckBox(QStringLiteral("смешанное"), item19_3GroupBox);
    // The list type is spelled out because the elements are pointers to different widget classes,
    // from which the compiler cannot deduce a common type. The order of the list is the order in
    // the row.
    for (QWidget* widget : std::initializer_list<QWidget*> { naturalFeedingCheckBox, artificialFeedingCheckBox,
             artificialFeedingMonthsSpinBox, artificialFeedingMonthsLabel, mixedFeedingCheckBox })
        row->addWidget(widget);
    // Only the three feeding choices join the group. The months field is a plain number beside
    // them and takes no part in the selection.
    for (QCheckBox* box : { naturalFeedingCheckBox, artificialFeedingCheckBox, mixedFeedingCheckBox })
        item19_3ButtonGroup->addButton(box);
    EndPage(item19_3Page);
    RusianCardPageParts::ShowChoice(std::array<QCheckBox*, 3> { naturalFeedingCheckBox, artificialFeedingCheckBox, mixedFeedingCheckBox },
        record->feedingKind);
    artificialFeedingMonthsSpinBox->setValue(record->artificialFeedingMonths);
    return item19_3Page;
}

void RusianCardWizard::SaveItem19_3()
{
    // One pointer stands for the whole page: the spin box is made in the same call as the group,
    // so it can be used below without a check of its own.
    if (!item19_3ButtonGroup)
        return;
    record->feedingKind = RusianCardPageParts::ReadChoice(item19_3ButtonGroup,
        std::array<QCheckBox*, 3> { naturalFeedingCheckBox, artificialFeedingCheckBox, mixedFeedingCheckBox });
    // The months are stored whatever feeding kind is chosen. If 6 was entered and the choice then
    // moves to mixed feeding, the record still holds 6.
    record->artificialFeedingMonths = artificialFeedingMonthsSpinBox->value();
}

QWidget* RusianCardWizard::CreateItem19_4(QWidget* parent)
{
    // The record's value goes in, and the four members at the end come back filled by reference.
    // SaveItem19_4 relies on item19_4SpinBox having been set this way.
    return SpinPage(parent, QStringLiteral("19.4. Начало прорез. первых временных зубов:"), "мес",
        record->firstPrimaryToothMonths, item19_4Page, item19_4GroupBox, item19_4SpinBox, item19_4Label);
}

void RusianCardWizard::SaveItem19_4()
{
    if (item19_4SpinBox)
        record->firstPrimaryToothMonths = item19_4SpinBox->value();
}

QWidget* RusianCardWizard::CreateItem19_5(QWidget* parent)
{
    // Same layout as 19.4, but the unit is years instead of months. The unit is only a caption:
    // the number is stored as entered and not converted.
    return SpinPage(parent, QStringLiteral("19.5. Начало смены передних зубов:"), "лет", record->frontTeethChangeYears,
        item19_5Page, item19_5GroupBox, item19_5SpinBox, item19_5Label);
}

void RusianCardWizard::SaveItem19_5()
{
    if (item19_5SpinBox)
        record->frontTeethChangeYears = item19_5SpinBox->value();
}

QWidget* RusianCardWizard::CreateItem19_6(QWidget* parent)
{
    item19_6Page = NewPage(parent, QStringLiteral("19.6. Наличие вредных привычек "), item19_6GroupBox);
    auto* layout = new QVBoxLayout(item19_6GroupBox);
    // The title's own check box carries the overall answer, stored in harmfulHabits apart from the
    // single habits. It has to be made checkable before setChecked below, since a QGroupBox that
    // is not checkable ignores that call.
    item19_6GroupBox->setCheckable(true);
    auto* row = new QHBoxLayout;
    const char* const texts[] = { "сосание пальцев", "в/губы", "н/губы", "языка", "предметов " };
    // The loop runs over the member array, so its size, the number of captions and the length of
    // kHabits have to agree. Index 1, for example, joins "в/губы" with habitUpperLipSucking.
    for (std::size_t i = 0; i < habitCheckBoxes.size(); ++i) {
        habitCheckBoxes[i] = new QCheckBox(QString::fromUtf8(texts[i]), item19_6GroupBox);
        row->addWidget(habitCheckBoxes[i]);
    }
    layout->addLayout(row);
    EndPage(item19_6Page);
    item19_6GroupBox->setChecked(record->harmfulHabits);
    for (std::size_t i = 0; i < habitCheckBoxes.size(); ++i)
        habitCheckBoxes[i]->setChecked(record->*kHabits[i]);
    return item19_6Page;
}

void RusianCardWizard::SaveItem19_6()
{
    if (!item19_6GroupBox)
        return;
    // The title's answer and the habits are saved independently. This method does not clear a
    // ticked habit when the title is unticked, so the details are still there if the title is
    // ticked again.
    record->harmfulHabits = item19_6GroupBox->isChecked();
    for (std::size_t i = 0; i < habitCheckBoxes.size(); ++i)
        record->*kHabits[i] = habitCheckBoxes[i]->isChecked();
}

QWidget* RusianCardWizard::CreateItem19_7(QWidget* parent)
{
    item19_7Page = NewPage(parent,
        QStringLiteral("19.7. Наличие врожденных аномалий развития челюстно-лицевой области: у родственников"),
        item19_7GroupBox);
    auto* row = new QHBoxLayout(item19_7GroupBox);
    // As in 19.6, the title's check box is an answer of its own, relativesAnomalies, and the four
    // boxes inside say which relatives are meant.
    item19_7GroupBox->setCheckable(true);
    const char* const texts[] = { "родителей", "братьев", "сестер", "др. родственников." };
    for (std::size_t i = 0; i < relativesCheckBoxes.size(); ++i) {
        relativesCheckBoxes[i] = new QCheckBox(QString::fromUtf8(texts[i]), item19_7GroupBox);
        row->addWidget(relativesCheckBoxes[i]);
    }
    EndPage(item19_7Page);
    item19_7GroupBox->setChecked(record->relativesAnomalies);
    // Loads by position: index 2 shows anomaliesInSisters on the box captioned "сестер".
    // SaveItem19_7 walks the same table the other way.
    for (std::size_t i = 0; i < relativesCheckBoxes.size(); ++i)
        relativesCheckBoxes[i]->setChecked(record->*kRelatives[i]);
    return item19_7Page;
}

void RusianCardWizard::SaveItem19_7()
{
    if (!item19_7GroupBox)
        return;
    record->relativesAnomalies = item19_7GroupBox->isChecked();
    for (std::size_t i = 0; i < relativesCheckBoxes.size(); ++i)
        record->*kRelatives[i] = relativesCheckBoxes[i]->isChecked();
}

// Creates the boxes in the order of the record tables first and places them in the grid
// afterwards. Loading and saving can then use plain index loops, although the page shows the
// diseases in a different order.
QWidget* RusianCardWizard::CreateItem19_8(QWidget* parent)
{
    item19_8Page = NewPage(parent, QStringLiteral("19.8. Перенесенные и сопутствующие заболевания"), item19_8GroupBox);
    auto* grid = new QGridLayout(item19_8GroupBox);
    item19_8GroupBox->setCheckable(true);
    // Thirteen captions in the order of kDiseases. A new disease needs a caption here, an entry
    // there, room in diseaseCheckBoxes and a cell in the grid below, which is laid out by hand.
    const char* const diseases[] = { "Диспепсия", "Рахит", "Ветряная оспа", "Гепатит", "Дифтерия", "Инф. паротит",
        "Корь", "Краснуха", "Скарлатина", "Травма", "Заболевания ЛОР органов", "Заболевания опорно-дв. аппарата",
        "Аллергия" };
    for (std::size_t i = 0; i < diseaseCheckBoxes.size(); ++i)
        diseaseCheckBoxes[i] = new QCheckBox(QString::fromUtf8(diseases[i]), item19_8GroupBox);
    allergyLineEdit = new QLineEdit(item19_8GroupBox);
    QCheckBox* allergy = diseaseCheckBoxes[12];
    QLineEdit* allergyText = allergyLineEdit;
    // The check box is also the context object, so Qt drops the connection when the box is
    // destroyed. The lambda captures a copy of the field's pointer and does not need the wizard
    // itself.
    connect(allergy, &QCheckBox::clicked, allergy, [allergyText](bool checked) { allergyText->setEnabled(checked); });
    const char* const more[] = { "Эндокринные заболевания", "Болезни ЖКТ, печени, почек", "Болезни сердца",
        "Заболевания нервной системы", "Иммунодефицит", "Множественный кариес", "Пародонтопатия" };
    for (std::size_t i = 0; i < moreDiseaseCheckBoxes.size(); ++i)
        moreDiseaseCheckBoxes[i] = new QCheckBox(QString::fromUtf8(more[i]), item19_8GroupBox);
    otherDiseasesGroupBox = new RussianGroupBox(QStringLiteral("Прочие"), item19_8GroupBox);
    auto* otherLayout = new QVBoxLayout(otherDiseasesGroupBox);
    otherDiseasesGroupBox->setCheckable(true);
    otherDiseasesTextEdit = new QTextEdit(otherDiseasesGroupBox);
    otherLayout->addWidget(otherDiseasesTextEdit);

    // Column 0 takes diseases 0 to 7 from top to bottom, so the grid is eight rows high.
    for (int row = 0; row < 8; ++row)
        grid->addWidget(diseaseCheckBoxes[std::size_t(row)], row, 0);
    // Column 1 goes on with diseases 8 to 11 in rows 0 to 3. Below them come four boxes from the
    // second array: periodontopathy (6) in row 4, then 0, 1 and 2 in rows 5 to 7.
    QCheckBox* const secondColumn[] = { diseaseCheckBoxes[8], diseaseCheckBoxes[9], diseaseCheckBoxes[10],
        diseaseCheckBoxes[11], moreDiseaseCheckBoxes[6], moreDiseaseCheckBoxes[0], moreDiseaseCheckBoxes[1],
        moreDiseaseCheckBoxes[2] };
    for (int row = 0; row < 8; ++row)
        grid->addWidget(secondColumn[row], row, 1);
    // Boxes 3, 4 and 5 of the second array go in rows 0 to 2 and span columns 2 to 4. The columns
    // are split because row 3 needs a check box and a text field side by side.
    for (int row = 0; row < 3; ++row)
        grid->addWidget(moreDiseaseCheckBoxes[std::size_t(3 + row)], row, 2, 1, 3);
    grid->addWidget(allergy, 3, 2);
    grid->addWidget(allergyLineEdit, 3, 3, 1, 2);
    // Fills rows 4 to 7 across columns 2 to 4, the space left under the allergy row, so the block
    // ends level with the two columns on its left.
    grid->addWidget(otherDiseasesGroupBox, 4, 2, 4, 3);
    EndPage(item19_8Page);

    item19_8GroupBox->setChecked(record->pastDiseases);
    for (std::size_t i = 0; i < diseaseCheckBoxes.size(); ++i)
        diseaseCheckBoxes[i]->setChecked(record->*kDiseases[i]);
    allergyLineEdit->setText(QString::fromStdWString(record->allergyDetails));
    for (std::size_t i = 0; i < moreDiseaseCheckBoxes.size(); ++i)
        moreDiseaseCheckBoxes[i]->setChecked(record->*kMoreDiseases[i]);
    otherDiseasesGroupBox->setChecked(record->diseaseOther);
    // Plain text: what the user typed comes back as typed.
    otherDiseasesTextEdit->setPlainText(QString::fromStdWString(record->otherDiseasesDetails));
    return item19_8Page;
}

void RusianCardWizard::SaveItem19_8()
{
    if (!item19_8GroupBox)
        return;
    record->pastDiseases = item19_8GroupBox->isChecked();
    for (std::size_t i = 0; i < diseaseCheckBoxes.size(); ++i)
        record->*kDiseases[i] = diseaseCheckBoxes[i]->isChecked();
    // The text is saved whether or not the allergy box is ticked, so unticking the box does not
    // erase what was typed.
    record->allergyDetails = allergyLineEdit->text().toStdWString();
    for (std::size_t i = 0; i < moreDiseaseCheckBoxes.size(); ++i)
        record->*kMoreDiseases[i] = moreDiseaseCheckBoxes[i]->isChecked();
    record->diseaseOther = otherDiseasesGroupBox->isChecked();
    // This free text belongs to 19.8. The questionnaire's "other diseases" line has a field of its
    // own, otherDiseasesAnswerDetails, and the two are not synchronised here.
    record->otherDiseasesDetails = otherDiseasesTextEdit->toPlainText().toStdWString();
}

QWidget* RusianCardWizard::CreateItem19_9(QWidget* parent)
{
    item19_9Page = NewPage(parent, QStringLiteral("19.9. Проводилось ранее ортодонтическое лечение "), item19_9GroupBox);
    auto* layout = new QVBoxLayout(item19_9GroupBox);
    item19_9GroupBox->setCheckable(true);
    // The two sub-pages are nested in this group box and not in item 19's layout. Both read
    // previousOrthodonticTreatment from the record themselves, so they do not depend on the
    // setChecked call below.
    layout->addWidget(CreateItem19_9_1(item19_9GroupBox));
    layout->addWidget(CreateItem19_9_2(item19_9GroupBox));
    EndPage(item19_9Page);
    item19_9GroupBox->setChecked(record->previousOrthodonticTreatment);
    return item19_9Page;
}

void RusianCardWizard::SaveItem19_9()
{
    if (!item19_9GroupBox)
        return;
    record->previousOrthodonticTreatment = item19_9GroupBox->isChecked();
    // The nested pages are saved from here, not from SaveItem19. Their values are written even
    // when the title is unticked, so an earlier duration and appliance kind stay in the record.
    SaveItem19_9_1();
    SaveItem19_9_2();
}

QWidget* RusianCardWizard::CreateItem19_9_1(QWidget* parent)
{
    // No full stop after the number, as the form has it.
    QWidget* page = SpinPage(parent, QStringLiteral("19.9.1 Длительность лечения"), "лет",
        record->previousTreatmentYears, item19_9_1Page, item19_9_1GroupBox, item19_9_1SpinBox, item19_9_1Label);
    item19_9_1GroupBox->setEnabled(record->previousOrthodonticTreatment);
    return page;
}

void RusianCardWizard::SaveItem19_9_1()
{
    if (item19_9_1SpinBox)
        record->previousTreatmentYears = item19_9_1SpinBox->value();
}

QWidget* RusianCardWizard::CreateItem19_9_2(QWidget* parent)
{
    item19_9_2Page = NewPage(parent, QStringLiteral("19.9.2. Вид аппаратуры "), item19_9_2GroupBox);
    auto* row = new QHBoxLayout(item19_9_2GroupBox);
    const auto boxes
        = ChoiceRow<2>(item19_9_2Page, item19_9_2GroupBox, row, item19_9_2ButtonGroup, { "съемная", "несъемная" });
    // The members are kept for SaveItem19_9_2, which rebuilds the array with the removable
    // appliance first, as in the captions above.
    removableApplianceCheckBox = boxes[0];
    fixedApplianceCheckBox = boxes[1];
    EndPage(item19_9_2Page);
    RusianCardPageParts::ShowChoice(boxes, record->previousApplianceKind);
    item19_9_2GroupBox->setEnabled(record->previousOrthodonticTreatment);
    return item19_9_2Page;
}

void RusianCardWizard::SaveItem19_9_2()
{
    if (item19_9_2ButtonGroup)
        record->previousApplianceKind = RusianCardPageParts::ReadChoice(
            item19_9_2ButtonGroup, std::array<QCheckBox*, 2> { removableApplianceCheckBox, fixedApplianceCheckBox });
}

namespace {

// The questionnaire's rows: a question with its answer field, or a detail line with its text field.
struct QuestionnaireRow {
    // UTF-8 text, turned into a QString when the label is made.
    const char* text;
    int column; // where the label starts
    std::int32_t RusianData::*answer; // null for a detail or a continued line
    std::wstring RusianData::*detail; // null for a question
};

// This table drives the building, loading and saving of 19.10. Its 37 entries are 26 questions, 10
// detail lines and one continued line. Questions and details are numbered separately in table
// order, so a new entry also needs a free slot in item19_10Questions or item19_10Details.
const QuestionnaireRow kQuestionnaire[] = {
    { "1. Болели ли в последние годы серьезными заболеваниями?", 0, &RusianData::seriousIllnessAnswer, nullptr },
    { "если да, то какие?", 1, nullptr, &RusianData::seriousIllnessDetails },
    { "2. Были ли вы когда-нибудь госпитализированны?", 0, &RusianData::hospitalisedAnswer, nullptr },
    { "если да, то по какой причине?", 1, nullptr, &RusianData::hospitalisationReason },
    { "3. На данный момент находитесь на лечение или учете врача?", 0, &RusianData::underDoctorCareAnswer, nullptr },
    { "4. На данный момент принимаете фармпрепараты?", 0, &RusianData::takingMedicinesAnswer, nullptr },
    { "если да, то какие?", 1, nullptr, &RusianData::medicinesDetails },
    { "5. Страдали или страдаете следующими заболеваниями", 0, &RusianData::listedDiseasesAnswer, nullptr },
    { "a) Сердечно-сосудистыми заболеваниями?", 1, &RusianData::cardiovascularDiseaseAnswer, nullptr },
    { "если да, то какие?", 2, nullptr, &RusianData::cardiovascularDiseaseDetails },
    { "b) Гипертония?", 1, &RusianData::hypertensionAnswer, nullptr },
    { "если да, то какие?", 2, nullptr, &RusianData::hypertensionDetails },
    { "c) Сахарный диабет?", 1, &RusianData::diabetesAnswer, nullptr },
    { "d) Вирусный гепатит?", 1, &RusianData::viralHepatitisAnswer, nullptr },
    { "e) Гастрит или язва двенадцатиперстной кишки?", 1, &RusianData::gastritisUlcerAnswer, nullptr },
    { "f) Ревматические заболевания?", 1, &RusianData::rheumaticDiseaseAnswer, nullptr },
    { "g) Заболевание почек?", 1, &RusianData::kidneyDiseaseAnswer, nullptr },
    { "h) Проблемы со зрением?", 1, &RusianData::visionProblemsAnswer, nullptr },
    { "i) Заболевание крови?", 1, &RusianData::bloodDiseaseAnswer, nullptr },
    { "l) Нервные расстройства?", 1, &RusianData::nervousDisordersAnswer, nullptr },
    { "m) Астма?", 1, &RusianData::asthmaAnswer, nullptr },
    { "n) Другие заболевания?", 1, &RusianData::otherDiseasesAnswer, nullptr },
    { "если да, то какие?", 2, nullptr, &RusianData::otherDiseasesAnswerDetails },
    { "6. Были ли у Вас аллергические реакции после применения анестетиков,", 0, &RusianData::drugAllergyAnswer,
        nullptr },
    { "антибиотиков или других лекарственных препаратов?", 0, nullptr, nullptr },
    { "если да, то какие?", 1, nullptr, &RusianData::drugAllergyDetails },
    { "7. Были ли у Вас особые побочные эффекты после местной анестезии?", 0,
        &RusianData::anaesthesiaSideEffectsAnswer, nullptr },
    { "если да, то какие?", 1, nullptr, &RusianData::anaesthesiaSideEffectsDetails },
    { "8. Склонны ли вы к кровотечениям?", 0, &RusianData::bleedingTendencyAnswer, nullptr },
    { "9. Склонны ли вы к гематомам или отекам?", 0, &RusianData::haematomaTendencyAnswer, nullptr },
    { "10. Легко ли восприимчивы к инфекциям?", 0, &RusianData::infectionSusceptibilityAnswer, nullptr },
    { "11. Курите?", 0, &RusianData::smokingAnswer, nullptr },
    { "если да, то сколько сигарет в день?", 1, nullptr, &RusianData::cigarettesPerDay },
    { "12. Наличие беременности?", 0, &RusianData::pregnancyAnswer, nullptr },
    { "13. Применяете противозачаточные средства?", 0, &RusianData::contraceptivesAnswer, nullptr },
    { "14. Когда были сделаны последние анализы крови?", 0, &RusianData::bloodTestsAnswer, nullptr },
    { "если да, то какие?", 1, nullptr, &RusianData::bloodTestsDetails },
};

} // namespace

// Works in two passes over the table: the first creates the widgets and fills the slots, the
// second loads the record into them. The column numbers are fixed: labels start at 0 to 2, detail
// fields at 5, and the answers stand in 9 and 10.
QWidget* RusianCardWizard::CreateItem19_10(QWidget* parent)
{
    item19_10Page = NewPage(parent, QStringLiteral("19.10. ОБЩИЙ МЕДИЦИНСКИЙ АНАМНЕЗ"), item19_10GroupBox);
    auto* grid = new QGridLayout(item19_10GroupBox);
    item19_10YesLabel = new QLabel(QStringLiteral("ДА"), item19_10GroupBox);
    item19_10NoLabel = new QLabel(QStringLiteral("НЕТ"), item19_10GroupBox);
    grid->addWidget(item19_10YesLabel, 0, 9);
    grid->addWidget(item19_10NoLabel, 0, 10);
    std::size_t question = 0;
    std::size_t detail = 0;
    for (std::size_t i = 0; i < std::size(kQuestionnaire); ++i) {
        const QuestionnaireRow& entry = kQuestionnaire[i];
        // Row 0 holds the yes and no headings, so the first entry goes into row 1 and the last of
        // the 37 into row 37.
        const int row = int(i) + 1;
        auto* label = new QLabel(QString::fromUtf8(entry.text), item19_10GroupBox);
        if (entry.detail) {
            // The span makes the label end at column 4 whatever its indent, so the text fields
            // line up at column 5. A label starting at 1 spans four columns, one starting at 2
            // spans three.
            grid->addWidget(label, row, entry.column, 1, 5 - entry.column);
            auto* edit = new QLineEdit(item19_10GroupBox);
            grid->addWidget(edit, row, 5, 1, 5);
            item19_10Details[detail++] = { label, edit };
            continue;
        }
        // Here the label may run up to column 8, just before the answer boxes: one starting at
        // column 1 spans eight columns.
        grid->addWidget(label, row, entry.column, 1, 9 - entry.column);
        // Neither pointer is set, so this is the second line of a long question. It gets no answer
        // boxes and uses no question slot. A single member holds its label, so the table has room
        // for one such line.
        if (!entry.answer) {
            item19_10Question6SecondLine = label;
            continue;
        }
        // The slot number is not the table index, as detail and continued lines are skipped. "2.
        // Были ли вы..." is entry 2 of the table but question slot 1.
        Question& q = item19_10Questions[question++];
        q.label = label;
        q.yes = new RusianCheckBox(label, item19_10Page);
        q.no = new RusianCheckBox(label, item19_10Page);
        // Each question gets a group of its own, so that its answer can be read through
        // checkedButton when saving.
        q.group = new GroupButton(item19_10Page);
        q.group->addButton(q.yes);
        q.group->addButton(q.no);
        grid->addWidget(q.yes, row, 9);
        grid->addWidget(q.no, row, 10);
    }
    EndPage(item19_10Page);
    // The second pass counts from zero again. It has to test detail before answer and skip the
    // continued line just as the first pass did, or the values would land in the wrong slots.
    question = detail = 0;
    for (const QuestionnaireRow& entry : kQuestionnaire) {
        if (entry.detail) {
            item19_10Details[detail++].edit->setText(QString::fromStdWString(record->*entry.detail));
        } else if (entry.answer) {
            const Question& q = item19_10Questions[question++];
            // A stored 1 ticks yes and a 2 ticks no. With 0, or another number, both stay empty,
            // which is how an unanswered question is shown.
            q.yes->setChecked(record->*entry.answer == 1);
            q.no->setChecked(record->*entry.answer == 2);
        }
    }
    return item19_10Page;
}

void RusianCardWizard::SaveItem19_10()
{
    // The page pointer stands for all the widgets of the questionnaire. Without a built page the
    // slots hold nothing to read, and the record is left as it is.
    if (!item19_10Page)
        return;
    std::size_t question = 0;
    std::size_t detail = 0;
    // The same walk as in CreateItem19_10, with the counters moving only on their own kind of row.
    // That keeps slot n on the same table entry in both methods.
    for (const QuestionnaireRow& entry : kQuestionnaire) {
        if (entry.detail) {
            record->*entry.detail = item19_10Details[detail++].edit->text().toStdWString();
        } else if (entry.answer) {
            const Question& q = item19_10Questions[question++];
            const QAbstractButton* checked = q.group->checkedButton();
            // The reverse of the loading code: yes gives 1, no gives 2. When nothing is ticked
            // checkedButton returns null, which matches neither box, so the answer becomes 0.
            record->*entry.answer = checked == q.yes ? 1 : checked == q.no ? 2 : 0;
        }
    }
}

} // namespace Zelk::Components
