/*
 * Checks that a clinical card built from arbitrary bytes survives being saved and loaded again.
 * The input is wrapped into a small study file of a magic number and one or two chunks, which a
 * first study loads and saves. A second study loads that output and saves it once more, and the
 * card chunks of both saves must match. Input that the reader rejects counts as a pass.
 */
#include "ClinicalCardReaderFuzzTarget.h"

#include "zelk/studies/Study.h"

#include <cstring>
#include <string>
#include <utility>

namespace ZelkTest {

namespace {

constexpr std::uint32_t kStudyMagic = 0x06605856u;
constexpr std::uint32_t kCardVersions[] = { 0x1B10, 0x1B11, 0x1B13 };
constexpr std::uint32_t kCard = 0x1B13;
constexpr std::uint32_t kExtras = 0x1B18;
constexpr std::size_t kExtrasSize = 3;

void PutU32(std::string& out, std::uint32_t value)
{
    char bytes[4];
    std::memcpy(bytes, &value, 4);
    out.append(bytes, 4);
}

// A chunk is its id, the payload's length without these 8 header bytes, then the payload;
// CardChunks walks the same layout.
void PutChunk(std::string& out, std::uint32_t id, const std::string& payload)
{
    PutU32(out, id);
    PutU32(out, std::uint32_t(payload.size()));
    out += payload;
}

// The payloads of the card and its side chunk in a saved study.
std::pair<std::string, std::string> CardChunks(const std::string& file)
{
    std::pair<std::string, std::string> chunks;
    // The walk starts behind the 4-byte magic and stops when no whole header is left. substr cuts
    // a payload short at the end of the file.
    for (std::size_t at = 4; at + 8 <= file.size();) {
        std::uint32_t id = 0;
        std::uint32_t size = 0;
        std::memcpy(&id, file.data() + at, 4);
        std::memcpy(&size, file.data() + at + 4, 4);
        if (id == kCard)
            chunks.first = file.substr(at + 8, size);
        else if (id == kExtras)
            chunks.second = file.substr(at + 8, size);
        at += 8 + std::size_t(size);
    }
    return chunks;
}

} // namespace

bool FuzzClinicalCardReader(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return true;
    const std::uint32_t id = kCardVersions[data[0] % 3];
    // A first byte of 5 picks version 0x1B13 (5 % 3 = 2) and has bit 4 set, asking for extras. At
    // least 4 bytes are needed, or the subtraction below would wrap; exactly 4 leave an empty card
    // payload.
    const bool withExtras = (data[0] & 4) != 0 && size > kExtrasSize;
    const char* payload = reinterpret_cast<const char*>(data + 1);
    const std::size_t payloadSize = size - 1 - (withExtras ? kExtrasSize : 0);

    std::string file;
    PutU32(file, kStudyMagic);
    PutChunk(file, id, std::string(payload, payloadSize));
    if (withExtras)
        PutChunk(file, kExtras, std::string(payload + payloadSize, kExtrasSize));

    Zelk::Studies::Study study(true);
    if (!study.LoadStudyFromBuffer(file.data(), file.size(), false))
        return true;
    if (!study.GetClinicalCard())
        return false;
    std::string first;
    if (!study.SaveStudyToBuffer(first))
        return false;
    Zelk::Studies::Study reopened(true);
    if (!reopened.LoadStudyFromBuffer(first.data(), first.size(), false) || !reopened.GetClinicalCard())
        return false;
    std::string second;
    if (!reopened.SaveStudyToBuffer(second))
        return false;
    // Two saves are compared, not the input with a save, since the input may carry one of the
    // older version ids.
    return CardChunks(first) == CardChunks(second);
}

} // namespace ZelkTest
