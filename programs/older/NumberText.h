#pragma once

#include <QLocale>
#include <QString>

namespace Older {

// Numbers as the older programs show them to the user: in the desktop's locale (its decimal
// separator), never grouped in thousands, and without a sign on a zero.
class NumberText {
public:
    // The desktop's locale without thousands separators.
    static QLocale Locale();
    // A single as its own text: at most seven significant digits ("6,867056", "12,6").
    static QString Single(float value);
    // A double as its shortest text ("2", "1,5", "33,7").
    static QString Shortest(double value);
    // With a fixed number of decimals ("0,0").
    static QString Fixed(double value, int decimals);
};

} // namespace Older
