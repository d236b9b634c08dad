// Electromyography, item 23.2: six tests, four muscles each, both sides before and after, as plain
// texts in microvolts, opened by its own row of the tree.
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardPageParts.h"

#include "zelk/components/controls/RussianGroupBox.h"
#include "zelk/studies/RusianData.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace Zelk::Components {

using namespace RusianCardPageParts;

// The grid has 17 columns: the number in 0, the test in 1 to 4, the muscle in 5 to 8 and the
// readings in 9 to 16, two columns for each reading. The headings take rows 0 to 2 and the
// readings start at row 4.
QWidget* RusianCardWizard::CreateItem23_2(QWidget* parent)
{
    item23_2Page = NewPage(parent, QStringLiteral("23.2. Электромиография"), item23_2GroupBox);
    RussianGroupBox* box = item23_2GroupBox;
    auto* grid = new QGridLayout(box);
    const auto label = [box, grid](const char* text, int row, int column, int rows, int columns, Qt::Alignment align) {
        grid->addWidget(new QLabel(QString::fromUtf8(text), box), row, column, rows, columns, align);
    };
    // Each entry gives a text, its top left cell and its span. \"Слева\" starts in row 1, column
    // 13 and spans 4 columns, so it covers 13 to 16, above its own \"до\" and \"после\".
    const struct {
        const char* text;
        int row, column, rows, columns;
    } header[] = { { "№", 0, 0, 3, 1 }, { "Проба", 0, 1, 3, 4 }, { "Мышца", 0, 5, 3, 4 },
        { "Показание (мкВ)", 0, 9, 1, 8 }, { "Справа", 1, 9, 1, 4 }, { "Слева", 1, 13, 1, 4 }, { "до", 2, 9, 1, 2 },
        { "после", 2, 11, 1, 2 }, { "до", 2, 13, 1, 2 }, { "после", 2, 15, 1, 2 } };
    for (const auto& h : header)
        label(h.text, h.row, h.column, h.rows, h.columns, Qt::AlignCenter);
    const char* const tests[6] = { "Покой нижней челюсти", "Превичный контакт пар\nзубов-антагонистов",
        "Множественные, повторяющиеся\nконтакты зубных рядов", "Глотание", "Максимальное смыкание\nзубных рядов",
        "Максимальное смыкание\nзубных рядов с ватными валиками" };
    const char* const muscles[4] = { "Височная", "Жевательная", "Надподъязычная", "Грудино-ключично-сосцевидная" };
    for (int test = 0; test < 6; ++test) {
        const QByteArray number = QByteArray::number(test + 1) + '.';
        // Each test takes four rows, one for each muscle. Test index 2 shows \"3.\" and spans rows
        // 12 to 15.
        label(number.constData(), 4 + 4 * test, 0, 4, 1, Qt::AlignCenter);
        label(tests[test], 4 + 4 * test, 1, 4, 4, Qt::AlignLeft);
    }
    for (int test = 0; test < 6; ++test) {
        for (int muscle = 0; muscle < 4; ++muscle)
            label(muscles[muscle], 4 + 4 * test + muscle, 5, 1, 4, Qt::AlignCenter);
    }
    // Created in reading order, which is also the Tab order: along a row, then down.
    for (std::size_t k = 0; k < electromyographyEdits.size(); ++k) {
        // The index counts along a row and then down. For k = 37 the row is 4 + 9 = 13 and the
        // column 9 + 2 = 11: third test, second muscle, right side, after.
        electromyographyEdits[k] = new QLineEdit(box);
        grid->addWidget(electromyographyEdits[k], 4 + int(k / 4), 9 + 2 * int(k % 4), 1, 2);
    }
    for (std::size_t k = 0; k < electromyographyEdits.size(); ++k)
        electromyographyEdits[k]->setText(QString::fromStdWString(record->emgValues[k]));
    EndPage(item23_2Page);
    return item23_2Page;
}

// Writes by the index used for loading, so each text returns to the slot it came from. Nothing is
// parsed as a number, and empty or non-numeric text is stored unchanged.
void RusianCardWizard::SaveItem23_2()
{
    // Every reading, changed or not, as typed.
    for (std::size_t k = 0; k < electromyographyEdits.size(); ++k)
        record->emgValues[k] = electromyographyEdits[k]->text().toStdWString();
}

} // namespace Zelk::Components
