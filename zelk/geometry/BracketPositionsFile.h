#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace Zelk::Geometry {

class Geometry;

// The bracket-position file: per tooth index the bracket's library, number, torque and every
// placement value of its record, as a small XML document ("brackets" document type, root
// "Brackets", one "Bracket" per record with 19 value elements). Floats are written in general form
// with 6 significant digits and a point, whatever the locale.
class BracketPositionsFile {
public:
    // Larger files are refused unread.
    static constexpr qint64 kMaxBytes = 1024 * 1024;
    static constexpr int kFieldCount = 19;

    // The groups of teeth the reader treats apart, by the bracket number the model holds.
    enum class Group { Maxilla15 = 0, Maxilla67 = 1, Mandible15 = 2, Mandible67 = 3 };
    enum class Choice { FromXml, FromLibrary, KeepPresent };
    static Group GroupOf(int bracketNumber);

    // One Bracket element: the tooth and the values it carries, checked and clamped as the
    // record's own setters keep them.
    struct Entry {
        int tooth = 0;
        std::array<std::optional<double>, kFieldCount> values;
    };

    // The document of the scene's records, read only: a tooth without a record gets no element.
    static QByteArray Build(const Geometry& scene);
    // Through a save file, so a failed write keeps the old file; false with the reason.
    static bool Write(const Geometry& scene, const QString& path, QString& error);
    // The whole document is checked before anything is handed out: well formed, a "Bracket" root
    // child per entry with a tooth index 0..31, numbers finite. False with the reason; entries empty.
    static bool Parse(const QByteArray& bytes, std::vector<Entry>& entries, QString& error);
    static bool Read(const QString& path, std::vector<Entry>& entries, QString& error);
    // Every entry into the scene's records by its group's choice, then the brackets placed again,
    // all as one undo step. Entries of teeth without a record change nothing.
    static void Apply(Geometry& scene, const std::vector<Entry>& entries, const std::array<Choice, 4>& choices);

    // The element names in file order.
    static const char* FieldName(int field);
};

} // namespace Zelk::Geometry
