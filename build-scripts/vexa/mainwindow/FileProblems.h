#pragma once

#include <QString>

namespace Vexa {

// Why a chosen file cannot be read at all (missing, a folder, not readable, empty), in words for the
// second line of an error box; empty when the file can be opened for reading.
QString GetFileAccessProblem(const QString& path);

// The second line of a box that says a file could not be opened or imported: the file and the reason.
QString DescribeFileProblem(const QString& path, const QString& reason);

} // namespace Vexa
