// The passport pages of sex, birth date, registration address, locality, marital status,
// education, employment and workplace.
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardPageParts.h"

#include "zelk/components/controls/GroupButton.h"
#include "zelk/components/controls/RussianGroupBox.h"
#include "zelk/components/controls/OptionalDateEdit.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardDates.h"
#include "zelk/studies/RusianData.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Zelk::Components {

using namespace RusianCardPageParts;

using Studies::RusianData;

namespace {



// The stored codes of each choice page, in the order of its boxes. Marital status skips 2, as the
// printed card does.
constexpr int kSexCodes[] = { 1, 2 };
// These tables are passed on as bare pointers without a length, so each needs at least as many
// entries as its page has boxes.
constexpr int kLocalityCodes[] = { 1, 2 };
// The entries are stored codes, not positions: the second box stands for 3 and the third for 4.
constexpr int kMaritalCodes[] = { 1, 3, 4 };
// One table serves both inner boxes of the education page: the first four codes belong to the
// professional box, the other five to the general one.
constexpr int kEducationCodes[] = { 1, 2, 3, 4, 5, 6, 7, 8, 9 };
constexpr int kEmploymentCodes[] = { 1, 2, 3, 4, 5, 6 };

// Pointers to members let one loop fill or save all address fields. The order must match the
// captions in CreateItem5: index 2 is addressCity beside "город". A shorter list would still
// compile and leave null member pointers at the end.
const std::array<std::wstring RusianData::*, 8> kAddress = { &RusianData::addressRegion, &RusianData::addressDistrict,
    &RusianData::addressCity, &RusianData::addressSettlement, &RusianData::addressStreet, &RusianData::addressHouse,
    &RusianData::addressFlat, &RusianData::addressPhone };

} // namespace

// Appends to whatever the page already has, so it may be called several times for one page, with
// different boxes; positions in choice.boxes then run on across the calls. The box must already
// have a QBoxLayout, as the cast checks nothing.
void RusianCardWizard::AddChoices(ChoicePage& choice, RussianGroupBox* box, std::initializer_list<const char*> texts)
{
    auto* layout = static_cast<QBoxLayout*>(box->layout());
    for (const char* text : texts) {
        auto* check = new QCheckBox(QString::fromUtf8(text), box);
        layout->addWidget(check);
        choice.group->addButton(check);
        choice.boxes.push_back(check);
    }
}

void RusianCardWizard::ShowChoice(const ChoicePage& choice, const int* codes, std::int32_t value)
{
    // The namespace must be spelled out, because inside the class the member of the same name
    // hides the free function. Note that value and codes change places.
    RusianCardPageParts::ShowChoice(choice.boxes, value, codes);
}

// A page must be read with the same code table it was shown with, or an untouched choice would
// come back as a different code.
std::int32_t RusianCardWizard::ReadChoice(const ChoicePage& choice, const int* codes)
{
    return RusianCardPageParts::ReadChoice(choice.group, choice.boxes, codes);
}

namespace {

// Gives a choice page its empty frame. AddChoices must follow to add the boxes, and ShowChoice
// after that, since it works on the finished list.
RusianCardWizard::ChoicePage& StartChoicePage(
    RusianCardWizard::ChoicePage& choice, QWidget* parent, const QString& title)
{
    // Clears what an earlier build left. Otherwise the list would grow: a second sex page would
    // have four entries, the first two being old boxes, against two codes in kSexCodes.
    choice = RusianCardWizard::ChoicePage();
    choice.page = NewPage(parent, title, choice.groupBox);
    // The layout installs itself in the box and is owned by it, so no pointer is kept; AddChoices
    // finds it again through box->layout().
    new QVBoxLayout(choice.groupBox);
    choice.group = new GroupButton(choice.page);
    return choice;
}

} // namespace

QWidget* RusianCardWizard::CreateItem3(QWidget* parent)
{
    // The title says 2 although the method is item 3, and the birth date page is likewise one
    // behind; from item 5 on, title and method number agree.
    StartChoicePage(sexPage, parent, QStringLiteral("2. Пол:"));
    AddChoices(sexPage, sexPage.groupBox, { "муж. - 1", "жен. - 2" });
    EndPage(sexPage.page);
    ShowChoice(sexPage, kSexCodes, record->sex);
    return sexPage.page;
}

// The group is null until StartChoicePage has run, so a page that was never opened leaves the
// stored code as it is.
void RusianCardWizard::SaveItem3()
{
    if (sexPage.group)
        record->sex = ReadChoice(sexPage, kSexCodes);
}

QWidget* RusianCardWizard::CreateItem4(QWidget* parent)
{
    birthDatePage = NewPage(parent, QStringLiteral("3. Дата рождения:"), birthDateGroupBox);
    auto* layout = new QVBoxLayout(birthDateGroupBox);
    birthDateEdit = new OptionalDateEdit(birthDateGroupBox);
    birthDateEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    birthDateEdit->setCalendarPopup(true);
    RusianCardDates::Prepare(birthDateEdit);
    layout->addWidget(birthDateEdit);
    EndPage(birthDatePage);
    // A null date stays null: no 1 January 2000 reaches the card or the patient record.
    RusianCardDates::Show(birthDateEdit, record->birthDate);
    return birthDatePage;
}

// Unlike SaveItem1, this does not ask whether the edit is enabled; once the page exists, its date
// is always taken.
void RusianCardWizard::SaveItem4()
{
    if (!birthDateEdit)
        return;
    record->birthDate = RusianCardDates::Read(birthDateEdit);
}

QWidget* RusianCardWizard::CreateItem5(QWidget* parent)
{
    addressPage = NewPage(parent, QStringLiteral("5. Место регистрации:"), addressGroupBox);
    auto* row = new QHBoxLayout(addressGroupBox);
    auto* labels = new QVBoxLayout;
    auto* edits = new QVBoxLayout;
    const char* const texts[] = { "субъект Российской Федерации ", "район", "город", "населенный пункт", "улица", "дом",
        "квартира", "тел" };
    // Caption and edit are added in the same pass, so the two columns stay in step. The loop runs
    // over addressLineEdits, so that array, the captions and kAddress must all have the same
    // length.
    for (std::size_t i = 0; i < addressLineEdits.size(); ++i) {
        labels->addWidget(new QLabel(QString::fromUtf8(texts[i]), addressGroupBox));
        addressLineEdits[i] = new QLineEdit(addressGroupBox);
        edits->addWidget(addressLineEdits[i]);
    }
    row->addLayout(labels, 0);
    // All spare width goes to the edits, as the label column has stretch 0.
    row->addLayout(edits, 5000);
    EndPage(addressPage);
    for (std::size_t i = 0; i < addressLineEdits.size(); ++i)
        addressLineEdits[i]->setText(QString::fromStdWString(record->*kAddress[i]));
    return addressPage;
}

// The page pointer can stand for the edits because CreateItem5 makes them all in the same call.
void RusianCardWizard::SaveItem5()
{
    if (!addressPage)
        return;
    // The subscript binds tighter than ->*, so kAddress[i] picks the field first and record is
    // applied to it afterwards.
    for (std::size_t i = 0; i < addressLineEdits.size(); ++i)
        record->*kAddress[i] = addressLineEdits[i]->text().toStdWString();
}

QWidget* RusianCardWizard::CreateItem6(QWidget* parent)
{
    StartChoicePage(localityPage, parent, QStringLiteral("6. Местность:"));
    AddChoices(localityPage, localityPage.groupBox, { "городская - 1", "сельская - 2" });
    EndPage(localityPage.page);
    ShowChoice(localityPage, kLocalityCodes, record->locality);
    return localityPage.page;
}

void RusianCardWizard::SaveItem6()
{
    if (localityPage.group)
        record->locality = ReadChoice(localityPage, kLocalityCodes);
}

QWidget* RusianCardWizard::CreateItem7(QWidget* parent)
{
    StartChoicePage(maritalStatusPage, parent, QStringLiteral("7. Семейное положение:"));
    AddChoices(maritalStatusPage, maritalStatusPage.groupBox,
        { "состоит в зарегистрированном браке – 1", "не состоит в зарегистрированном браке – 2", "нет сведений – 3" });
    EndPage(maritalStatusPage.page);
    // The table translates between code and position: a stored 3 belongs to the second box, not
    // the third.
    ShowChoice(maritalStatusPage, kMaritalCodes, record->maritalStatus);
    return maritalStatusPage.page;
}

void RusianCardWizard::SaveItem7()
{
    if (maritalStatusPage.group)
        record->maritalStatus = ReadChoice(maritalStatusPage, kMaritalCodes);
}

QWidget* RusianCardWizard::CreateItem8(QWidget* parent)
{
    StartChoicePage(educationPage, parent, QStringLiteral("8. Образование:"));
    // One choice across both inner boxes.
    professionalEducationGroupBox = new RussianGroupBox(QStringLiteral("профессиональное:"), educationPage.groupBox);
    generalEducationGroupBox = new RussianGroupBox(QStringLiteral("общее:"), educationPage.groupBox);
    // AddChoices adds to the layout of the box it is given, so each inner box needs one of its own
    // before the calls below.
    new QVBoxLayout(professionalEducationGroupBox);
    new QVBoxLayout(generalEducationGroupBox);
    educationPage.groupBox->layout()->addWidget(professionalEducationGroupBox);
    educationPage.groupBox->layout()->addWidget(generalEducationGroupBox);
    // The professional box must be filled first. Its four check boxes take positions 0 to 3 and so
    // codes 1 to 4, and the general ones follow with 5 to 9. With the calls swapped, "высшее"
    // would land at position 5 and be stored as 6.
    AddChoices(educationPage, professionalEducationGroupBox, { "высшее – 1", "неполное высшее – 2", "среднее – 3", "начальное – 4" });
    AddChoices(educationPage, generalEducationGroupBox,
        { "среднее (полное) – 5", "основное – 6", "начальное – 7", "не имеет начального образования – 8", "неизвестно – 9" });
    EndPage(educationPage.page);
    ShowChoice(educationPage, kEducationCodes, record->education);
    return educationPage.page;
}

// Both inner boxes feed one group and one list, so a single read covers the whole page.
void RusianCardWizard::SaveItem8()
{
    if (educationPage.group)
        record->education = ReadChoice(educationPage, kEducationCodes);
}

QWidget* RusianCardWizard::CreateItem9(QWidget* parent)
{
    StartChoicePage(employmentPage, parent, QStringLiteral("9. Занятость:"));
    // The six captions follow kEmploymentCodes entry by entry; a seventh would need a seventh code
    // there.
    AddChoices(employmentPage, employmentPage.groupBox,
        { "работает – 1", "проходит военную службу или приравненную к ней службу – 2", "пенсионер(ка) – 3",
            "студент(ка) – 4", "не работает – 5", "прочие – 6" });
    EndPage(employmentPage.page);
    ShowChoice(employmentPage, kEmploymentCodes, record->employment);
    return employmentPage.page;
}

void RusianCardWizard::SaveItem9()
{
    if (employmentPage.group)
        record->employment = ReadChoice(employmentPage, kEmploymentCodes);
}

QWidget* RusianCardWizard::CreateItem10(QWidget* parent)
{
    workplacePage = NewPage(parent, QStringLiteral("10. Место работы, должность:"), workplaceGroupBox);
    auto* layout = new QVBoxLayout(workplaceGroupBox);
    workplaceLineEdit = new QLineEdit(workplaceGroupBox);
    layout->addWidget(workplaceLineEdit);
    EndPage(workplacePage);
    workplaceLineEdit->setText(QString::fromStdWString(record->workplace));
    return workplacePage;
}

// An emptied field overwrites the stored workplace with an empty string; only a page that was
// never built keeps the old text.
void RusianCardWizard::SaveItem10()
{
    if (workplaceLineEdit)
        record->workplace = workplaceLineEdit->text().toStdWString();
}

} // namespace Zelk::Components
