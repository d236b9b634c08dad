#pragma once

#include <QString>

class QWidget;

namespace Suite {

// What the launcher's and the updater's windows share: INI access with comments cut, the leading
// number of a setting, the folder choice and the version text of a file.
class CommonCode {
public:
    // The value trimmed (cut to 254 characters); with stripComment, the text from the first ";" on is
    // dropped first. A missing file, section or key gives the empty text.
    static QString IniRead(const QString& section, const QString& key, const QString& file, bool stripComment);
    // Creates the file and section when missing; false and a log line when the file cannot be written.
    static bool IniWrite(const QString& section, const QString& key, const QString& value, const QString& file);
    // The number at the start of the text (sign, digits, a decimal point), rounded; 0 when none or
    // beyond limit either way (the settings are 16-bit numbers, package sizes 32-bit).
    static int LeadingNumber(const QString& text, int limit = 32767);
    // The chosen folder with a trailing separator; the start folder unchanged on Cancel.
    static QString GetFolder(const QString& startFolder, QWidget* owner);
    // The file's whole version, every field (its version text as written, or the build's four numbers);
    // NoVersionText when the file has none.
    static QString FileVersion(const QString& path);
    static QString NoVersionText();
};

} // namespace Suite
