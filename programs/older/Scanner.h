#pragma once

#include <QString>

class QWidget;

namespace Older::Scanner {

// The programs' scanner commands: 0 on success, 1 on a cancel or any failure (written to the log).
// The chosen device is remembered for the program's later acquisitions.
int TwainSelectSource(QWidget* parent);
// Opens the chosen device (the library's first when none was chosen), asks for its settings, reads one
// picture and writes it to path as a bitmap file.
int TwainAcquire(const QString& path, QWidget* parent);

QString ChosenSource();
void ForgetSource();

} // namespace Older::Scanner
