// The frontal cephalogram 22.3, the clinical functional tests of item 23 and the postural page 23.5.
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardPageParts.h"

#include "zelk/components/controls/GroupButton.h"
#include "zelk/components/tabs/russiancard/RussianCardPictures.h"
#include "zelk/components/controls/RussianGroupBox.h"
#include "zelk/components/controls/OptionalDateEdit.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardDates.h"
#include "zelk/studies/RusianData.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Zelk::Components {

using namespace RusianCardPageParts;

QWidget* RusianCardWizard::CreateItem22_3(QWidget* parent)
{
    item22_3Page = NewPage(parent, QStringLiteral("22.3. Телерентгенография головы в прямой проекции"), item22_3GroupBox);
    auto* row = new QHBoxLayout(item22_3GroupBox);
    row->addWidget(new QLabel(QStringLiteral("Дата"), item22_3GroupBox));
    frontalCephDateEdit = new OptionalDateEdit(item22_3GroupBox);
    frontalCephDateEdit->setCalendarPopup(true);
    frontalCephDateEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    RusianCardDates::Prepare(frontalCephDateEdit);
    row->addWidget(frontalCephDateEdit);
    RusianCardDates::Show(frontalCephDateEdit, record->frontalCephDate);
    return item22_3Page;
}

void RusianCardWizard::SaveItem22_3()
{
    if (frontalCephDateEdit)
        record->frontalCephDate = RusianCardDates::Read(frontalCephDateEdit);
}

// Item 23.1 is built with this page's frame as its parent, so creating item 23 also creates the
// four test pages under it. NewPage has to run first because it fills in item23GroupBox, which the
// layout and the child page need. Item 23.5 is not added here.
QWidget* RusianCardWizard::CreateItem23(QWidget* parent)
{
    item23Page = NewPage(parent, QStringLiteral("23. ФУНКЦИОНАЛЬНЫЕ МЕТОДЫ ИССЛЕДОВАНИЯ"), item23GroupBox);
    auto* layout = new QVBoxLayout(item23GroupBox);
    layout->addWidget(CreateItem23_1(item23GroupBox));
    EndPage(item23Page);
    return item23Page;
}

// Passes the save down to 23.1, which goes on to its four tests; 23.5 has a save of its own that
// must be called separately.
void RusianCardWizard::SaveItem23() { SaveItem23_1(); }

QWidget* RusianCardWizard::CreateItem23_1(QWidget* parent)
{
    item23_1Page = NewPage(parent, QStringLiteral("23.1. Клинические функциональные пробы:"), item23_1GroupBox);
    auto* layout = new QVBoxLayout(item23_1GroupBox);
    layout->addWidget(CreateItem23_1_1(item23_1GroupBox));
    layout->addWidget(CreateItem23_1_2(item23_1GroupBox));
    layout->addWidget(CreateItem23_1_3(item23_1GroupBox));
    layout->addWidget(CreateItem23_1_4(item23_1GroupBox));
    EndPage(item23_1Page);
    return item23_1Page;
}

// No pointer is tested at this level: the four methods check their own controls and write
// different record fields, so their order does not matter.
void RusianCardWizard::SaveItem23_1()
{
    SaveItem23_1_1();
    SaveItem23_1_2();
    SaveItem23_1_3();
    SaveItem23_1_4();
}

QWidget* RusianCardWizard::CreateItem23_1_1(QWidget* parent)
{
    item23_1_1Page = NewPage(parent,
        QStringLiteral("23.1.1. Проба Эшлера-Битнера (выдвижение нижней челюсти до смыкания моляров по I кл.)"),
        item23_1_1GroupBox);
    auto* row = new QHBoxLayout(item23_1_1GroupBox);
    row->addWidget(new QLabel(QStringLiteral("Профиль:"), item23_1_1GroupBox));
    // ChoiceRow returns the check boxes and fills eschlerBitnerGroup; both are kept because
    // ReadChoice needs them on save. The template argument is the number of captions, so adding an
    // answer means changing both.
    eschlerBitnerCheckBoxes = ChoiceRow<4>(item23_1_1Page, item23_1_1GroupBox, row, eschlerBitnerGroup,
        { "улучшился", "не изменился", "ухудшился", "выдвижение невозможно" });
    EndPage(item23_1_1Page);
    RusianCardPageParts::ShowChoice(eschlerBitnerCheckBoxes, record->eschlerBitnerProfile);
    return item23_1_1Page;
}

void RusianCardWizard::SaveItem23_1_1()
{
    if (eschlerBitnerGroup)
        record->eschlerBitnerProfile = RusianCardPageParts::ReadChoice(eschlerBitnerGroup, eschlerBitnerCheckBoxes);
}

// Two separate questions share this page. They have their own inner frames, rows and groups, so
// their answers are read and stored apart.
QWidget* RusianCardWizard::CreateItem23_1_2(QWidget* parent)
{
    item23_1_2Page = NewPage(parent, QStringLiteral("23.1.2. Пробы Ильиной-Маркосян:"), item23_1_2GroupBox);
    auto* layout = new QVBoxLayout(item23_1_2GroupBox);
    mandibleRetrusionGroupBox = new RussianGroupBox(
        QStringLiteral("сдвиг нижней челюсти кзади до краевого смыкания резцов:"), item23_1_2GroupBox);
    auto* retrusionRow = new QHBoxLayout(mandibleRetrusionGroupBox);
    mandibleRetrusionCheckBoxes = ChoiceRow<2>(item23_1_2Page, mandibleRetrusionGroupBox, retrusionRow,
        mandibleRetrusionGroup, { "возможен:", "невозможен" });
    midlineOnOpeningGroupBox
        = new RussianGroupBox(QStringLiteral("при открывании рта линия косметического центра:"), item23_1_2GroupBox);
    auto* midlineRow = new QHBoxLayout(midlineOnOpeningGroupBox);
    midlineOnOpeningCheckBoxes = ChoiceRow<3>(item23_1_2Page, midlineOnOpeningGroupBox, midlineRow,
        midlineOnOpeningGroup, { "выравнивается", "не изменяется", "смещение усиливается" });
    layout->addWidget(mandibleRetrusionGroupBox);
    layout->addWidget(midlineOnOpeningGroupBox);
    EndPage(item23_1_2Page);
    RusianCardPageParts::ShowChoice(midlineOnOpeningCheckBoxes, record->midlineOnOpening);
    RusianCardPageParts::ShowChoice(mandibleRetrusionCheckBoxes, record->mandibleRetrusionTest);
    return item23_1_2Page;
}

void RusianCardWizard::SaveItem23_1_2()
{
    // One pointer stands for both rows: the create method fills mandibleRetrusionGroup before
    // midlineOnOpeningGroup, so once the second is set the first is too.
    if (!midlineOnOpeningGroup)
        return;
    record->midlineOnOpening = RusianCardPageParts::ReadChoice(midlineOnOpeningGroup, midlineOnOpeningCheckBoxes);
    record->mandibleRetrusionTest
        = RusianCardPageParts::ReadChoice(mandibleRetrusionGroup, mandibleRetrusionCheckBoxes);
}

QWidget* RusianCardWizard::CreateItem23_1_3(QWidget* parent)
{
    item23_1_3Page = NewPage(
        parent, QStringLiteral("23.1.3. Проба положения губ при сомкнутых зубных рядах"), item23_1_3GroupBox);
    auto* row = new QHBoxLayout(item23_1_3GroupBox);
    row->addWidget(new QLabel(QStringLiteral("Губы смыкаются:"), item23_1_3GroupBox));
    lipClosureCheckBoxes
        = ChoiceRow<2>(item23_1_3Page, item23_1_3GroupBox, row, lipClosureGroup, { "с напряжением", "без напряжения" });
    EndPage(item23_1_3Page);
    RusianCardPageParts::ShowChoice(lipClosureCheckBoxes, record->lipClosureTest);
    return item23_1_3Page;
}

void RusianCardWizard::SaveItem23_1_3()
{
    if (lipClosureGroup)
        record->lipClosureTest = RusianCardPageParts::ReadChoice(lipClosureGroup, lipClosureCheckBoxes);
}

QWidget* RusianCardWizard::CreateItem23_1_4(QWidget* parent)
{
    item23_1_4Page = NewPage(
        parent, QStringLiteral("23.1.4. Измерение вертикальной щели между резцами: "), item23_1_4GroupBox);
    auto* layout = new QVBoxLayout(item23_1_4GroupBox);
    // Builds one labelled row in millimetres and returns its spin box, so that the caller can keep
    // it in a member. The row layout starts without a parent and is taken over by addLayout, while
    // the widgets belong to the frame.
    const auto gapRow = [this, layout](const char* text) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QString::fromUtf8(text), item23_1_4GroupBox));
        // The box keeps Qt's defaults, a range of 0 to 99.99 with two decimals. A stored 12.346 is
        // therefore shown, and saved again, as 12.35, and a value outside the range is brought to
        // the nearest limit.
        auto* spin = new QDoubleSpinBox(item23_1_4GroupBox);
        row->addWidget(spin);
        row->addWidget(new QLabel(QStringLiteral("мм"), item23_1_4GroupBox));
        layout->addLayout(row);
        return spin;
    };
    incisorGapMaxOpeningSpinBox = gapRow("- при максимальном опускании нижней челюсти");
    incisorGapAtRestSpinBox = gapRow("- при относительном физиологическом покое");
    EndPage(item23_1_4Page);
    incisorGapMaxOpeningSpinBox->setValue(double(record->incisorGapMaxOpening));
    incisorGapAtRestSpinBox->setValue(double(record->incisorGapAtRest));
    return item23_1_4Page;
}

void RusianCardWizard::SaveItem23_1_4()
{
    // The create method sets both spin boxes together, so testing the first covers the second.
    if (!incisorGapMaxOpeningSpinBox)
        return;
    record->incisorGapMaxOpening = float(incisorGapMaxOpeningSpinBox->value());
    record->incisorGapAtRest = float(incisorGapAtRestSpinBox->value());
}

QWidget* RusianCardWizard::CreateItem23_5(QWidget* parent)
{
    item23_5Page
        = NewPage(parent, QStringLiteral("23.5. Постурально-стабилометрическое исследование"), item23_5GroupBox);
    auto* row = new QHBoxLayout(item23_5GroupBox);
    // The picture is handed the record when it is made, which is why loading and saving take no
    // arguments.
    footPicture = new RussianFootPicture(record, item23_5GroupBox);
    row->addWidget(footPicture);
    footPicture->LoadFromCard();
    EndPage(item23_5Page);
    return item23_5Page;
}

void RusianCardWizard::SaveItem23_5()
{
    if (footPicture)
        footPicture->SaveToCard();
}

} // namespace Zelk::Components
