#pragma once

#include "programs/Byx/Options.h"

#include <QString>

namespace Byx {

// The first steps of the arch-diagram program's start: error handling on, the settings folder with
// "Byx.ini" and the project template "Byx.new", the options and their language, the error report.
class Startup {
public:
    // "Byx.ini" and "Byx.new" are copied from the program folder when the settings folder lacks them
    // (never over files already there); without a template anywhere an empty one is made. False, after
    // the message, when the settings folder or the template cannot be made: the program must end.
    static bool Run(const QString& programFolder, OptionsRecord& options);
    static QString TemplatePath();
};

} // namespace Byx
