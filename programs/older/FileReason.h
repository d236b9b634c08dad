#pragma once

#include <QString>

class QFileDevice;

namespace Older {

// A file's failure in the program's language (Qt and the system speak English only here), by the
// kind of the failure; their own text goes to the log.
class FileReason {
public:
    static QString Of(const QFileDevice& file);
    // A failed system call's error number (errno) in the program's language.
    static QString OfSystem(int code);
};

} // namespace Older
