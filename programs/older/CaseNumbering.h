#pragma once

#include <QString>

namespace Older {

// The numbering of the cases of a patient folder in its Casi.ini, shared by the arch-diagram
// programs: a counter in [Globale] holds the last number given, and each case has a section named
// by a word and its number in five digits ("Ostrane00001").
namespace CaseNumbering {

// The number the next case gets: the counter (0 when missing) plus one. Nothing is written.
long Next(const QString& casesIni, const QString& counterKey);
// Records the number as the last one given.
bool Take(const QString& casesIni, const QString& counterKey, long number);
QString SectionName(const QString& word, long number);

} // namespace CaseNumbering

} // namespace Older
