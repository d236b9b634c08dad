#pragma once

#include <QString>

#include <string>

class QWidget;

namespace Zelk::Components {

// Why a chosen file cannot be read at all (missing, a folder, a pipe, device or socket, not readable,
// empty), in words for the second line of an error box; empty when the file can be opened for reading.
// Nothing is opened before the path is known to be a regular file.
QString GetFileAccessProblem(const QString& path);

// Why a file cannot be written at that path (no folder, a file in the folder's place, a folder that
// takes no new files, a read-only file); a plain "could not be written" when nothing of that holds.
QString GetFileWriteProblem(const QString& path);

// Why a file that was read gave nothing: what stops reading it, else the reader's own words, else a
// plain "could not be read".
QString GetLoadProblem(const QString& path, const std::wstring& readerFailure);

// The second line of a box that says a file could not be opened or imported: the file and the reason.
QString DescribeFileProblem(const QString& path, const QString& reason);

// The box of every failed file operation: its own text, then a line with the file and the reason. The
// same goes to the log.
void ShowFileError(QWidget* parent, const QString& title, const QString& text, const QString& path,
    const QString& reason);

} // namespace Zelk::Components
