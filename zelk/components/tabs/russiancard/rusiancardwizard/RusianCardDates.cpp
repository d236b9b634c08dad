/*
 * Maps a null date to the editor's minimum and back, so Prepare must run before Show: Qt displays
 * the special text only at the minimum, and Read turns 1 January 1800 into null.
 */
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardDates.h"

#include <QDateEdit>

namespace Zelk::Components::RusianCardDates {

namespace {

// One day before any date a card holds.
const QDate kNotSet(1800, 1, 1);

} // namespace

void Prepare(QDateEdit* edit)
{
    edit->setMinimumDate(kNotSet);
    edit->setSpecialValueText(QStringLiteral("не указана"));
}

void Show(QDateEdit* edit, const QDate& date) { edit->setDate(date.isValid() ? date : kNotSet); }

QDate Read(const QDateEdit* edit)
{
    const QDate date = edit->date();
    return date <= kNotSet ? QDate() : date;
}

} // namespace Zelk::Components::RusianCardDates
