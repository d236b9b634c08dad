/*
 * Parses the bytes into a record that carries a mark, then tries the move on a copy, so that the
 * untouched record can be compared with the result of a refused move.
 */
#include "JawMotionFuzzTarget.h"

#include "zelk/zebris/JawMotionData.h"

#include <cstring>
#include <string>

namespace ZelkTest {

namespace {

bool SameLandmarks(const Zebris::JawMotionData& a, const Zebris::JawMotionData& b)
{
    // Comparing bytes rather than floats lets an unchanged NaN count as equal, which == would not.
    return std::memcmp(a.landmarks, b.landmarks, sizeof a.landmarks) == 0;
}

} // namespace

bool FuzzJawMotion(const std::uint8_t* data, std::size_t size)
{
    Zebris::JawMotionData record;
    record.headerTexts[Zebris::JawMotionData::Person] = L"kept";
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!record.ParseJawMotionText(L"fuzz.txt", text))
        return record.headerTexts[Zebris::JawMotionData::Person] == L"kept" && record.recordings.empty();
    if (record.recordings.empty() || record.recordings.front().empty())
        return false;
    Zebris::JawMotionData moved = record;
    if (!moved.TranslateSpace())
        return SameLandmarks(moved, record) && moved.recordings.size() == record.recordings.size();
    return true;
}

} // namespace ZelkTest
