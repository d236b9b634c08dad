#pragma once

#include "programs/older/ErrorReport.h"

#include <QString>

namespace Byx {

// The arch-diagram program's error report: its texts from the language table, its log in the
// settings folder and its help start page behind the help icon.
class ByxErrorReport {
public:
    static Older::ErrorReportTexts Texts();
    static void Configure(const QString& logFilePath, const QString& programFolder);
};

} // namespace Byx
