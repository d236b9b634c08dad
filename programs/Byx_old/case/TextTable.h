#pragma once

#include <QString>

namespace ByxOld {

// The program's texts by number: Italian at 0-180 and 300-335, the English twin at the same number
// plus 10000. The language offset (0 or 10000) comes from the installation's DefLanguage value.
class TextTable {
public:
    static int32_t Offset();
    // Sets the offset and the older programs' shared language with it.
    static void SetOffset(int32_t offset);
    // Text n + offset; empty for a number the table does not hold.
    static QString Text(int n);
    static QString At(int number);
};

// Text n of the current language.
inline QString Testo_Da_Tabella(int n)
{
    return TextTable::Text(n);
}

} // namespace ByxOld
