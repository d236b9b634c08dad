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
    // Why a file the user chose cannot be read, in the program's language: it does not exist, it is
    // a folder, a pipe, a device or a socket, it cannot be opened or its first bytes cannot be read.
    // Empty when it is a regular file that reads. Nothing waits: a pipe is opened without blocking.
    static QString ForReading(const QString& path);
};

} // namespace Older
