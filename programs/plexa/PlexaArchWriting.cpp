/*
 * Reads an exported arch from three text files and splices it into the bytes of a study.
 * ReadExportedArch stops at the first bad file and returns that file's own code. WithArch works on
 * the offsets ReadModelFile recorded, so the records must belong to the same bytes and stand in
 * file order. It returns a new string and leaves the study it was given unchanged.
 */
#include "programs/plexa/PlexaArchWriting.h"

#include "programs/plexa/PlexaModelFile.h"
#include "programs/plexa/PlexaModelLibrary.h"

#include "zelk/studies/StudyChunkIds.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Log.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <sstream>

namespace Plexa::Models {

namespace {

namespace Ids = Zelk::Studies::StudyChunkIds;

// Long enough for any exported arch; a larger file is no arch file.
constexpr qint64 kLargestArchFile = 16 * 1024 * 1024;
constexpr int kTeethPerSide = 8;

enum class TextRead { Ok, Missing, Broken };

// Blank lines at the end are dropped, so a final line break doesn't add to the line count; blank
// lines in between stay and keep their index.
TextRead ReadLines(const std::string& folder, const char* name, QList<QByteArray>& lines)
{
    const std::string path = FindInFolder(folder, name);
    if (path.empty())
        return TextRead::Missing;
    QFile file(QFile::decodeName(path.c_str()));
    // The size is checked before readAll, so an oversized file is never loaded.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestArchFile) {
        Zelk::Utils::Log("Plexa models: %s cannot be read", path.c_str());
        return TextRead::Broken;
    }
    lines = file.readAll().split('\n');
    // Trimming also takes off the "\r" that Windows line ends leave behind.
    for (QByteArray& line : lines)
        line = line.trimmed();
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return TextRead::Ok;
}

// x;y;z;x;y;z...: false for an empty line, a number that is not one or a lone coordinate.
bool ReadTriples(const QByteArray& line, std::vector<CMyPoint>& points)
{
    // "1;2;3;4;5;6" gives two points; a trailing ";" makes a seventh, empty field and the line is
    // refused.
    const QList<QByteArray> fields = line.split(';');
    if (line.isEmpty() || fields.size() % 3)
        return false;
    for (int i = 0; i < fields.size(); i += 3) {
        bool ok[3] = {};
        const double x = fields[i].trimmed().toDouble(&ok[0]);
        const double y = fields[i + 1].trimmed().toDouble(&ok[1]);
        const double z = fields[i + 2].trimmed().toDouble(&ok[2]);
        if (!ok[0] || !ok[1] || !ok[2])
            return false;
        // Points are appended, and those before a bad number stay in the list when the line is
        // refused.
        points.emplace_back(float(x), float(y), float(z));
    }
    return true;
}

// Only the first line of the file counts. The caller passes the two codes, so the same reading can
// report the upper and the lower arch apart.
int ReadArchLine(const std::string& folder, const char* name, std::vector<CMyPoint>& points, int missing, int broken)
{
    QList<QByteArray> lines;
    switch (ReadLines(folder, name, lines)) {
    case TextRead::Missing:
        Zelk::Utils::Log("Plexa models: no %s in %s", name, folder.c_str());
        return missing;
    case TextRead::Broken:
        return broken;
    case TextRead::Ok:
        break;
    }
    if (lines.isEmpty() || !ReadTriples(lines.front(), points)) {
        Zelk::Utils::Log("Plexa models: %s of %s holds no arch points", name, folder.c_str());
        return broken;
    }
    return kOk;
}

// The payload wrapped as a complete chunk, ready to be appended in place of an old record.
std::string Record(std::uint32_t id, const std::string& payload)
{
    std::ostringstream out;
    Zelk::Utils::ChunkOutput::WriteChunk(out, id, payload);
    return out.str();
}

std::string PointsPayload(const std::vector<CMyPoint>& points)
{
    Zelk::Utils::ChunkOutput out;
    for (const CMyPoint& p : points)
        out.WritePoint(p);
    return out.GetPayload();
}

} // namespace

int ReadExportedArch(const std::string& folder, ExportedArch& arch)
{
    // ReadTriples appends, so without this reset a second reading would add to the first. After a
    // failure the arch may be partly filled.
    arch = ExportedArch();
    // Any non-zero code ends the reading, which needs kOk to be zero.
    if (const int code = ReadArchLine(folder, "upper.txt", arch.upper, kUpperArchMissing, kUpperArchBroken))
        return code;
    if (const int code = ReadArchLine(folder, "lower.txt", arch.lower, kLowerArchMissing, kLowerArchBroken))
        return code;
    QList<QByteArray> lines;
    switch (ReadLines(folder, "teeth.txt", lines)) {
    case TextRead::Missing:
        Zelk::Utils::Log("Plexa models: no teeth.txt in %s", folder.c_str());
        return kTeethMissing;
    case TextRead::Broken:
        return kTeethBroken;
    case TextRead::Ok:
        break;
    }
    if (lines.size() != 4)
        return kTeethBroken;
    for (int side = 0; side < 4; ++side) {
        // A full side is 8 teeth of 2 points, 16 points or 48 numbers on its line.
        std::vector<CMyPoint>& points = arch.teeth[static_cast<std::size_t>(side)];
        // Two points a tooth, at most a side's teeth.
        if (!ReadTriples(lines[side], points) || points.size() % 2 || points.size() > 2 * kTeethPerSide) {
            Zelk::Utils::Log("Plexa models: line %d of teeth.txt in %s is no list of tooth points", side + 1,
                folder.c_str());
            return kTeethBroken;
        }
    }
    return kOk;
}

// The section must be an index into file.names, counted from 0; records before the first section
// carry -1.
std::string WithArch(const ModelFile& file, int section, const ExportedArch& arch)
{
    Zelk::Utils::ChunkOutput lists;
    for (std::size_t side = 0; side < arch.teeth.size(); ++side)
        for (const CMyPoint& p : arch.teeth[side]) {
            // Each point carries its side, 0 to 3, in front, since all four sides share one
            // record; a tooth's two points stay next to each other.
            lists.WriteU8(static_cast<std::uint8_t>(side));
            lists.WritePoint(p);
        }
    struct Replacement {
        std::uint32_t id;
        std::string record;
        bool written;
    };
    Replacement replacements[3] = {
        { Ids::kGavartArchUpper, Record(Ids::kGavartArchUpper, PointsPayload(arch.upper)), false },
        { Ids::kGavartArchLower, Record(Ids::kGavartArchLower, PointsPayload(arch.lower)), false },
        { Ids::kGavartArchPoints, Record(Ids::kGavartArchPoints, lists.GetPayload()), false },
    };
    // The written flags make a repeated call harmless: records already placed are not added again.
    const auto addMissing = [&](std::string& out) {
        for (Replacement& r : replacements)
            if (!r.written) {
                out += r.record;
                r.written = true;
            }
    };
    // Everything before the first record is the header and is copied as it stands; without records
    // that is the whole file.
    const std::size_t headerSize = file.records.empty() ? file.bytes.size() : file.records.front().offset;
    std::string out = file.bytes.substr(0, headerSize);
    std::size_t end = headerSize;
    for (const ModelFile::Record& record : file.records) {
        // The section ends where the next one begins.
        if (record.section == section + 1 && record.id >= Ids::kNextGeometryFirst
            && record.id <= Ids::kNextGeometryWritten)
            addMissing(out);
        // Moved on for dropped records too, so that the tail copied after the loop starts behind
        // the last record and brings none of them back.
        end = record.offset + record.length;
        if (record.section == section) {
            bool replaced = false;
            for (Replacement& r : replacements)
                if (record.id == r.id) {
                    // A second copy of a record goes: the reader would add it to the first.
                    if (!r.written)
                        out += r.record;
                    r.written = true;
                    replaced = true;
                }
            if (replaced)
                continue;
        }
        // Copied by position without looking inside, so records with ids unknown here survive too.
        out.append(file.bytes, record.offset, record.length);
    }
    // Does the work when the section is the file's last and no next section triggered it.
    addMissing(out);
    out.append(file.bytes, end, std::string::npos);
    return out;
}

} // namespace Plexa::Models
