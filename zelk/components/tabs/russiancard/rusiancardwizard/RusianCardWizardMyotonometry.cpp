// Myotonometry, item 23.3: three states, each side, three examinations, as plain texts, opened by
// its own row of the tree.
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardPageParts.h"

#include "zelk/components/controls/RussianGroupBox.h"
#include "zelk/studies/RusianData.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace Zelk::Components {

using namespace RusianCardPageParts;

QWidget* RusianCardWizard::CreateItem23_3(QWidget* parent)
{
    item23_3Page = NewPage(parent, QStringLiteral("23.3. Миотонометрия"), item23_3GroupBox);
    RussianGroupBox* box = item23_3GroupBox;
    auto* grid = new QGridLayout(box);
    const char* const texts[12] = { "Слева", "Справа", "1", "2", "3", "Исследование", "Покой", "Покой",
        "Первый контакт зубов", "Первый контакт зубов", "Максимальное сокращение", "Максимальное сокращение" };
    for (std::size_t i = 0; i < myotonometryLabels.size(); ++i)
        myotonometryLabels[i] = new QLabel(QString::fromUtf8(texts[i]), box);
    // Created in reading order, which is also the Tab order.
    for (QLineEdit*& edit : myotonometryEdits)
        edit = new QLineEdit(box);

    grid->addWidget(myotonometryLabels[5], 0, 0, 2, 1);
    grid->addWidget(myotonometryLabels[0], 0, 1, 1, 3, Qt::AlignCenter);
    grid->addWidget(myotonometryLabels[1], 0, 4, 1, 3, Qt::AlignCenter);
    for (int state = 0; state < 3; ++state) {
        // Each state's caption stands first for the left side, then for the right.
        grid->addWidget(myotonometryLabels[std::size_t(6 + 2 * state)], 1, 1 + state);
        grid->addWidget(myotonometryLabels[std::size_t(7 + 2 * state)], 1, 4 + state);
        for (int examination = 0; examination < 3; ++examination) {
            grid->addWidget(myotonometryEdits[std::size_t(6 * state + 3 + examination)], 2 + examination, 1 + state);
            grid->addWidget(myotonometryEdits[std::size_t(6 * state + examination)], 2 + examination, 4 + state);
        }
    }
    for (int examination = 0; examination < 3; ++examination)
        grid->addWidget(myotonometryLabels[std::size_t(2 + examination)], 2 + examination, 0);
    EndPage(item23_3Page);

    for (std::size_t k = 0; k < myotonometryEdits.size(); ++k)
        myotonometryEdits[k]->setText(QString::fromStdWString(record->myotonometryValues[k]));
    return item23_3Page;
}

void RusianCardWizard::SaveItem23_3()
{
    // Every reading, changed or not, as typed.
    for (std::size_t k = 0; k < myotonometryEdits.size(); ++k)
        record->myotonometryValues[k] = myotonometryEdits[k]->text().toStdWString();
}

} // namespace Zelk::Components
