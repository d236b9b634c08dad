// Periotestometry, 23.4: three measurements of each jaw with their dates, one reading per tooth
// from the central incisor to the first molar of both sides. No row of the tree opens the page.
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardPageParts.h"

#include "zelk/components/controls/RussianGroupBox.h"
#include "zelk/components/controls/OptionalDateEdit.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardDates.h"
#include "zelk/math/ArchOrder.h"
#include "zelk/studies/RusianData.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace Zelk::Components {

using namespace RusianCardPageParts;

namespace {

// The tooth of grid column 2 + c (c 0 to 11) in each jaw's row of tooth numbers.
// (16 .. 26 above, 46 .. 36 below: first molar to first molar along the arch.)
int PeriotestTooth(int jaw, int c) { return Math::FdiArchOrder(jaw == 0)[std::size_t(2 + c)]; }

// A tooth's position in the reading order: incisor to first molar of the right side, then of the
// left (11-16, 21-26 above; 31-36, 41-46 below).
int PeriotestPosition(int tooth)
{
    const int quadrant = tooth / 10;
    const int number = tooth % 10;
    const bool firstSide = quadrant == 1 || quadrant == 3;
    return (firstSide ? 0 : 6) + number - 1;
}

} // namespace

int RusianCardWizard::PeriotestIndex(int jaw, int tooth, int measurement)
{
    return 36 * jaw + 3 * PeriotestPosition(tooth) + measurement;
}

QWidget* RusianCardWizard::CreateItem23_4(QWidget* parent)
{
    item23_4Page = NewPage(parent, QStringLiteral("23.4. Периотестометрия"), item23_4GroupBox);
    RussianGroupBox* box = item23_4GroupBox;
    auto* grid = new QGridLayout(box);
    std::size_t label = 0;
    for (const char* text : { "Дата", "Значение", "Верхняя челюсть", "Нижняя челюсть" })
        periotestLabels[label++] = new QLabel(QString::fromUtf8(text), box);
    // The upper tooth numbers, then the lower ones, in the order of the print.
    for (int c = 0; c < 24; ++c)
        periotestLabels[label++] = new QLabel(QString::number(c < 12 ? PeriotestTooth(0, c) : PeriotestTooth(1, 23 - c)), box);
    for (QDateEdit*& date : periotestDateEdits) {
        date = new OptionalDateEdit(box);
        date->setCalendarPopup(true);
        RusianCardDates::Prepare(date);
    }
    for (QLineEdit*& edit : periotestEdits)
        edit = new QLineEdit(box);

    grid->addWidget(periotestLabels[0], 0, 0, 1, 2);
    grid->addWidget(periotestLabels[1], 0, 2, 1, 12, Qt::AlignCenter);
    grid->addWidget(periotestLabels[2], 4, 0, 1, 2);
    grid->addWidget(periotestLabels[3], 5, 0, 1, 2);
    for (int c = 0; c < 12; ++c) {
        grid->addWidget(periotestLabels[std::size_t(4 + c)], 4, 2 + c);
        const int lower = PeriotestTooth(1, c);
        grid->addWidget(periotestLabels[std::size_t(lower < 40 ? 16 + 36 - lower : 22 + lower - 41)], 5, 2 + c);
    }
    for (int jaw = 0; jaw < 2; ++jaw) {
        for (int measurement = 0; measurement < 3; ++measurement) {
            const int row = jaw == 0 ? 1 + measurement : 6 + measurement;
            grid->addWidget(periotestDateEdits[std::size_t(3 * jaw + measurement)], row, 0, 1, 2);
            for (int c = 0; c < 12; ++c)
                grid->addWidget(
                    periotestEdits[std::size_t(PeriotestIndex(jaw, PeriotestTooth(jaw, c), measurement))], row, 2 + c);
        }
    }
    EndPage(item23_4Page);
    for (std::size_t j = 0; j < periotestDateEdits.size(); ++j)
        RusianCardDates::Show(periotestDateEdits[j], record->periotestDates[j]);
    for (std::size_t k = 0; k < periotestEdits.size(); ++k)
        periotestEdits[k]->setText(QString::fromStdWString(record->periotestValues[k]));
    return item23_4Page;
}

void RusianCardWizard::SaveItem23_4()
{
    if (!item23_4GroupBox)
        return;
    for (std::size_t j = 0; j < periotestDateEdits.size(); ++j)
        record->periotestDates[j] = RusianCardDates::Read(periotestDateEdits[j]);
    for (std::size_t k = 0; k < periotestEdits.size(); ++k)
        record->periotestValues[k] = periotestEdits[k]->text().toStdWString();
}

} // namespace Zelk::Components
