/*
 * Runs one byte string through Parse and turns the outcome into a single verdict, so that the
 * fuzzer and the seed test apply the same checks.
 */
#include "BracketPositionsFuzzTarget.h"

#include "zelk/geometry/BracketPositionsFile.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <vector>

namespace ZelkTest {

bool FuzzBracketPositionsReader(const std::uint8_t* data, std::size_t size)
{
    using Zelk::Geometry::BracketPositionsFile;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    std::vector<BracketPositionsFile::Entry> entries;
    QString error;
    if (!BracketPositionsFile::Parse(bytes, entries, error))
        return entries.empty() && !error.isEmpty();
    for (const BracketPositionsFile::Entry& entry : entries) {
        if (entry.tooth < 0 || entry.tooth > 31)
            return false;
        // A value may be absent, so only those present are tested for nan and infinity.
        for (const auto& value : entry.values)
            if (value && !std::isfinite(*value))
                return false;
    }
    return true;
}

} // namespace ZelkTest
