#pragma once

#include <QString>

#include <initializer_list>
#include <vector>

namespace Zelk::Utils {

// A version as programs, version files and update lists write it: decimal numbers joined by "."
// ("3.11", "2.10.07", "3.10.2026.0"). Versions compare field by field as numbers and every field
// counts; a missing field counts as 0, so 3.11 and 3.11.0 are one version and 3.10.2025 comes before
// 3.10.2026.0. Every reader and every offer of a version goes through this one comparison.
class VersionNumber {
public:
    static constexpr int kMaxFields = 8;

    // No version: what Parse gives for a text that is not one.
    VersionNumber() = default;
    VersionNumber(std::initializer_list<quint32> fields);

    // The trimmed text as 1 to kMaxFields fields of digits, each at most 4294967295; anything else
    // (a sign, a blank inside, an empty field, a letter) is no version.
    static VersionNumber Parse(const QString& text);

    bool IsValid() const { return !m_fields.empty(); }
    const std::vector<quint32>& Fields() const { return m_fields; }
    // The numbers joined by "." without leading zeros; trailing zero fields after the third are left
    // out (3.10.2026.0 reads "3.10.2026"). Empty for no version.
    QString Text() const;

    // Negative, 0 or positive as a comes before, equals or follows b; no version comes before every
    // version.
    static int Compare(const VersionNumber& a, const VersionNumber& b);
    // An offer is newer only when it is a version and follows the installed one; any version is newer
    // than none.
    static bool IsNewer(const VersionNumber& offered, const VersionNumber& installed);

private:
    std::vector<quint32> m_fields;
};

} // namespace Zelk::Utils
