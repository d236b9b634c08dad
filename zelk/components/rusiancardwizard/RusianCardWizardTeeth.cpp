// The teeth pages: item 21.2 with the occlusion stage 21.2.1, the hygiene 21.2.2 and the tooth
// anomaly tables 21.2.3.
#include "zelk/components/rusiancardwizard/RusianCardWizard.h"

#include "zelk/components/RusianTable.h"
#include "zelk/components/RussianGroupBox.h"
#include "zelk/studies/RusianData.h"

#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

// Shared by the occlusion and hygiene pages, which offer three captions apiece. A page given a
// fourth caption would need a value table of its own, since changing this one changes both.
constexpr int kFirstThree[] = { 1, 2, 3 };

} // namespace

QWidget* RusianCardWizard::CreateItem21_2(QWidget* parent)
{
    item21_2Page = new QWidget(parent);
    auto* layout = new QVBoxLayout(item21_2Page);
    item21_2GroupBox = new RussianGroupBox(QStringLiteral("21.2. Зубы:"), item21_2Page);
    auto* boxLayout = new QVBoxLayout(item21_2GroupBox);
    boxLayout->addWidget(CreateItem21_2_1(item21_2GroupBox));
    boxLayout->addWidget(CreateItem21_2_2(item21_2GroupBox));
    boxLayout->addWidget(CreateItem21_2_3(item21_2GroupBox));
    boxLayout->addWidget(BuildRowPage(item21_2_4Row, item21_2GroupBox));
    layout->addWidget(item21_2GroupBox, 0);
    // The empty widget's stretch of 5000 against the group box's 0 gives it the spare height, so
    // the box stays at the top instead of spreading down the page.
    layout->addWidget(new QWidget, 5000);
    return item21_2Page;
}

// Each part skips itself while its widgets do not exist, so a save before the page is built leaves
// these record fields as they were.
void RusianCardWizard::SaveItem21_2()
{
    SaveItem21_2_1();
    SaveItem21_2_2();
    SaveItem21_2_3();
}

QWidget* RusianCardWizard::CreateItem21_2_1(QWidget* parent)
{
    return CreateRowChoicePage(dentitionStagePage, parent, "21.2.1. Окклюзия:",
        { "молочных зубов", "смена зубов", "постоянных зубов" }, record->dentitionStage);
}

void RusianCardWizard::SaveItem21_2_1()
{
    // Without this test, a page that was never built would overwrite the stage already in the
    // record with a reading that no user made.
    if (dentitionStagePage.group)
        record->dentitionStage = ReadChoice(dentitionStagePage, kFirstThree);
}

QWidget* RusianCardWizard::CreateItem21_2_2(QWidget* parent)
{
    return CreateRowChoicePage(oralHygienePage, parent, "21.2.2. Гигиена полости рта:",
        { "хорошая", "удовлетворительная", "плохая" }, record->oralHygiene);
}

void RusianCardWizard::SaveItem21_2_2()
{
    if (oralHygienePage.group)
        record->oralHygiene = ReadChoice(oralHygienePage, kFirstThree);
}

QWidget* RusianCardWizard::CreateItem21_2_3(QWidget* parent)
{
    item21_2_3Page = new QWidget(parent);
    auto* layout = new QVBoxLayout(item21_2_3Page);
    item21_2_3GroupBox = new RussianGroupBox(QStringLiteral("21.2.3. Аномалии зубов:"), item21_2_3Page);
    auto* boxLayout = new QVBoxLayout(item21_2_3GroupBox);
    // The flag tells the jaws apart: true for the upper table, false for the lower.
    upperAnomaliesTable = new RusianTable(true, item21_2_3GroupBox);
    lowerAnomaliesTable = new RusianTable(false, item21_2_3GroupBox);
    boxLayout->addWidget(upperAnomaliesTable);
    boxLayout->addWidget(lowerAnomaliesTable);
    // No stretch: the tables take the page's free height.
    layout->addWidget(item21_2_3GroupBox);
    upperAnomaliesTable->LoadFromCard(record);
    lowerAnomaliesTable->LoadFromCard(record);
    return item21_2_3Page;
}

void RusianCardWizard::SaveItem21_2_3()
{
    // One test covers both tables, because CreateItem21_2_3 makes them together.
    if (!upperAnomaliesTable)
        return;
    upperAnomaliesTable->SaveToCard(record);
    lowerAnomaliesTable->SaveToCard(record);
}

} // namespace Zelk::Components
