// The teeth pages: item 21.2 with the occlusion stage 21.2.1, the hygiene 21.2.2 and the tooth
// anomaly tables 21.2.3.
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"

#include "zelk/components/controls/RussianGroupBox.h"
#include "zelk/components/tabs/russiancard/RusianTable.h"
#include "zelk/components/tabs/russiancard/russiantooth/RusianTooth.h"
#include "zelk/components/tabs/russiancard/russiantooth/RussianToothChart.h"
#include "zelk/components/tabs/russiancard/russiantooth/RussianToothPicture.h"
#include "zelk/studies/RusianData.h"

#include <QVBoxLayout>

#include <array>

namespace Zelk::Components {

namespace {

// Both rows below are built with three captions, and ReadChoice gets this array for either of
// them, so its length has to stay in step with the captions.
constexpr int kFirstThree[] = { 1, 2, 3 };

} // namespace

// The four sub-pages are children of the group box, so they live and die with the page. They are
// created with their values already loaded from the record.
QWidget* RusianCardWizard::CreateItem21_2(QWidget* parent)
{
    item21_2Page = new QWidget(parent);
    auto* layout = new QVBoxLayout(item21_2Page);
    item21_2GroupBox = new RussianGroupBox(QStringLiteral("21.2. Зубы:"), item21_2Page);
    auto* boxLayout = new QVBoxLayout(item21_2GroupBox);
    boxLayout->addWidget(CreateItem21_2_1(item21_2GroupBox));
    boxLayout->addWidget(CreateItem21_2_2(item21_2GroupBox));
    boxLayout->addWidget(CreateItem21_2_3(item21_2GroupBox));
    boxLayout->addWidget(CreateItem21_2_4(item21_2GroupBox));
    layout->addWidget(item21_2GroupBox, 0);
    // The empty widget has a stretch of 5000 against 0 for the group box, so it takes the spare
    // height and the box stays at the top at its own size.
    layout->addWidget(new QWidget, 5000);
    return item21_2Page;
}

// Item 21.2.4 has no call here because ChangeTooth writes the surface codes to the record while
// they are being entered.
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
    // Without a group there is no choice to read, and the stage already in the record stays as it
    // is.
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
    // Same rule as for the occlusion: a page that was not built leaves the stored hygiene alone.
    if (oralHygienePage.group)
        record->oralHygiene = ReadChoice(oralHygienePage, kFirstThree);
}

QWidget* RusianCardWizard::CreateItem21_2_3(QWidget* parent)
{
    item21_2_3Page = new QWidget(parent);
    auto* layout = new QVBoxLayout(item21_2_3Page);
    item21_2_3GroupBox = new RussianGroupBox(QStringLiteral("21.2.3. Аномалии зубов:"), item21_2_3Page);
    auto* boxLayout = new QVBoxLayout(item21_2_3GroupBox);
    // The flag is what tells the two tables apart: true for the upper one, false for the lower
    // one.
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
    // Both tables are created together in CreateItem21_2_3, so testing the upper one covers the
    // lower one too.
    if (!upperAnomaliesTable)
        return;
    upperAnomaliesTable->SaveToCard(record);
    lowerAnomaliesTable->SaveToCard(record);
}

QWidget* RusianCardWizard::CreateItem21_2_4(QWidget* parent)
{
    item21_2_4Page = new QWidget(parent);
    auto* layout = new QVBoxLayout(item21_2_4Page);
    item21_2_4GroupBox = new RussianGroupBox(QStringLiteral("21.2.4. Зубная формула"), item21_2_4Page);
    auto* boxLayout = new QVBoxLayout(item21_2_4GroupBox);
    // The picture and the cell need each other. The picture comes first because the cell takes it
    // as the widget to return the focus to; the cell is then handed back through SetToothCell.
    toothPicture = new RussianToothPicture(record, item21_2_4GroupBox);
    // No tooth until one is chosen on the chart.
    toothCell = new RusianTooth(-1, toothPicture, item21_2_4GroupBox);
    // The picture reports a chosen tooth by signal, while the cell calls ChangeTooth directly
    // through the pointer set by SetWizard. Both routes end in the same method.
    connect(toothPicture, &RussianToothPicture::ChangeTooth, this, &RusianCardWizard::ChangeTooth);
    toothCell->SetWizard(this);
    toothPicture->SetToothCell(toothCell);
    boxLayout->addWidget(toothPicture);
    boxLayout->addWidget(toothCell);
    layout->addWidget(item21_2_4GroupBox, 0);
    layout->addWidget(new QWidget, 5000);
    return item21_2_4Page;
}

// Writes the cell's codes to the tooth being left, then loads those of nTooth. The cell also calls
// this with the tooth it already shows: previous then equals nTooth, so the first block stores the
// fresh edit and the second reads the same codes back.
void RusianCardWizard::ChangeTooth(int nTooth)
{
    // Not guarded by busy: every call keeps the record in step.
    if (!toothCell)
        return;
    // SetTooth has to run first, since it shifts the current tooth into GetPreviousTooth. Going
    // from 11 to 12, previous becomes 11 while the cell's texts still belong to 11, because
    // SetTooth does not touch them.
    toothCell->SetTooth(nTooth);
    const int previous = toothCell->GetPreviousTooth();
    if (std::wstring* stored = record->ToothSurfaces(previous)) {
        const int count = RussianToothChart::SurfaceCount(previous);
        for (int i = 0; i < count; ++i)
            stored[i] = toothCell->GetSurfaceTexts()[std::size_t(i)];
    }
    if (const std::wstring* codes = record->ToothSurfaces(nTooth)) {
        // The texts start empty, so a tooth with four surfaces passes two empty strings at the end
        // and wipes what a six-surface tooth left in the cell.
        std::array<std::wstring, 6> texts;
        const int count = RussianToothChart::SurfaceCount(nTooth);
        for (int i = 0; i < count; ++i)
            texts[std::size_t(i)] = codes[i];
        toothCell->SetTexts(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]);
    }
    // The picture draws its codes from the record, so it is repainted only after the record has
    // been updated.
    if (toothPicture)
        toothPicture->repaint();
    toothCell->repaint();
}

} // namespace Zelk::Components
