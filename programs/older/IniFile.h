#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace Older {

// The INI files the older programs share with each other: 8-bit text in the local code page,
// sections and keys matched without regard to case (first match wins), values taken as they stand
// (no quoting or escapes, unlike QSettings). Lines the writer does not change are kept byte for byte.
class IniFile {
public:
    static constexpr int kReadLength = 254;

    // The value trimmed of blanks and cut at maxLength characters; a missing file, section or key, or
    // an empty value, gives the default (trimmed as well).
    static QString Read(const QString& path, const QString& section, const QString& key,
        const QString& defaultValue = QString(), int maxLength = kReadLength);
    // The names of the file's sections in their order; none for a missing file.
    static QStringList Sections(const QString& path);
    // One section's keys and values as the file gives them, for readers of many sections at once.
    struct Section {
        QString name;
        std::vector<std::pair<QString, QString>> keys;
        // As Read gives it: the first key of that name, cut at maxLength and trimmed; empty when missing.
        QString Value(const QString& key, int maxLength = kReadLength) const;
    };
    // Every section of the file in its order, from one read of it; none for a missing file.
    static std::vector<Section> ReadSections(const QString& path);
    // Sets the key, creating the file, the section or the key where missing. The file is replaced as
    // a whole, so a failed write leaves the old file as it was; false and a log line then. A line
    // break in the section, key or value, "=" in the key or "]" in the section is refused the same way.
    static bool Write(const QString& path, const QString& section, const QString& key, const QString& value);
    // Sets the keys in one replacement of the file, so a reader sees all or none of them; the file
    // then holds them in the given order at the end of their section.
    static bool Write(const QString& path, const QString& section, const std::vector<std::pair<QString, QString>>& keys);
    // The value (default as for Read) as a number; a value that is no number, or lies outside
    // minimum..maximum, gives the default read the same way.
    static float ReadSingle(const QString& path, const QString& section, const QString& key,
        const QString& defaultValue, float minimum, float maximum);

    // Why the file is no INI text at all (binary data, or not one section or key line in it), in the
    // program's language; empty for a readable file or none.
    static QString Unreadable(const QString& path);

    // Whether the file is there and a plain file; a pipe, device or socket there is logged and
    // treated as missing by every reader and refused by every writer.
    static bool IsPlainFile(const QString& path);

    // Numbers other machines read back: written with a point, read with a point or a comma.
    static QString FormatNumber(double value);
    static bool ParseNumber(const QString& text, double& value);
};

} // namespace Older
