#pragma once

#include <QDate>

class QDateEdit;

namespace Zelk::Components::RusianCardDates {

// A card date editor shows a null date as "не указана" (a special value at its minimum date) and
// hands back null until the user sets a date, instead of the editor's own 1 January 2000.
void Prepare(QDateEdit* edit);
void Show(QDateEdit* edit, const QDate& date);
QDate Read(const QDateEdit* edit);

} // namespace Zelk::Components::RusianCardDates
