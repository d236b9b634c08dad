#pragma once

#include <QString>

namespace Older {

// A failed statement of a procedure: its number, description and line (0 where the procedure numbers
// no lines), as the error report shows and logs it.
struct RunError {
    // Invalid procedure call or argument: the procedure ends quietly, without a report.
    static constexpr int kInvalidCall = 5;

    int number = 0;
    QString description;
    int line = 0;
};

} // namespace Older
