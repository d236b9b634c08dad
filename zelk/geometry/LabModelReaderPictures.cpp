/*
 * Unpacks the chunks of a laboratory model file that carry pictures, attached files, X-ray
 * placements, texts and two single numbers into the reader's m_model. A loader gets one chunk and
 * answers true, or logs a message and answers false. Pictures, files, placements and texts are
 * gathered in locals first and reach the model only when complete. Pictures and files are
 * appended, so repeated chunks add up, while a repeated placement, text or number replaces the
 * earlier one.
 */
#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelReader.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/Log.h"

#include <cstdint>
#include <new>

namespace Zelk::Geometry {

using Utils::ChunkInput;

namespace {

// Returns false so that a caller can log and give up in a single return statement.
bool Fail(const char* text)
{
    Utils::Log("%s", text);
    return false;
}

// u32 byte count and that many bytes; a count larger than what the chunk holds fails before any
// allocation.
bool ReadCountedBytes(ChunkInput& in, std::string& bytes, const char* countError, const char* sizeError,
    const char* memoryError)
{
    std::uint32_t count = 0;
    if (!in.ReadU32(count))
        return Fail(countError);
    if (count > in.GetRemaining())
        return Fail(sizeError);
    try {
        bytes.resize(count);
    } catch (const std::bad_alloc&) {
        return Fail(memoryError);
    }
    // A count of zero is valid and leaves the string empty; the read is skipped because there is
    // nothing to fetch.
    if (count > 0 && !in.ReadBytes(&bytes[0], count))
        return Fail(sizeError);
    return true;
}

// The payload has to be exactly 16 bytes: a 4-byte index and three 4-byte floats. The placement is
// filled only after all four reads succeed, so a failure leaves it as it was, including its
// present flag.
bool ReadPlacement(ChunkInput& in, LabXRayPlacement& placement, const char* method)
{
    if (in.GetSize() != 16) {
        Utils::Log("Geometry::%s read error (1)", method);
        return false;
    }
    std::int32_t index = 0;
    float values[3];
    if (!in.ReadI32(index)) {
        Utils::Log("Geometry::%s read error (1)", method);
        return false;
    }
    for (int k = 0; k < 3; ++k)
        if (!in.ReadFloat(values[k])) {
            // Error 1 stands for the size or the index, so the floats are reported as 2, 3 and 4.
            Utils::Log("Geometry::%s read error (%d)", method, k + 2);
            return false;
        }
    placement.present = true;
    placement.index = index;
    placement.first = values[0];
    placement.second = values[1];
    placement.rotation = values[2];
    return true;
}

} // namespace

bool LabModelReader::LoadZELKImageData(ChunkInput& in)
{
    LabPicture picture;
    if (!in.ReadCountedLocalText(picture.name))
        return Fail("Geometry::LoadZELKImageData read image name error");
    if (!in.ReadCountedLocalText(picture.description))
        return Fail("Geometry::LoadZELKImageData read image description error");
    if (!ReadCountedBytes(in, picture.bytes, "Geometry::LoadZELKImageData read error",
            "Geometry::LoadZELKImageData read error (3)", "Geometry::LoadZELKImageData memory error (2)"))
        return false;
    m_model.pictures.push_back(std::move(picture));
    return true;
}

bool LabModelReader::LoadZELKAttachedFile(ChunkInput& in)
{
    LabAttachedFile file;
    if (!in.ReadCountedLocalText(file.name))
        return Fail("Geometry::LoadZELKAttachedFile read error (0)");
    if (!ReadCountedBytes(in, file.bytes, "Geometry::LoadZELKAttachedFile read error (1)",
            "Geometry::LoadZELKAttachedFile read error (4)", "Geometry::LoadZELKAttachedFile read error (3)"))
        return false;
    // Stored inverted; the writers invert the same way.
    for (char& c : file.bytes)
        c = static_cast<char>(~static_cast<unsigned char>(c));
    Utils::Log("Found file: %ls", file.name.c_str());
    m_model.attachedFiles.push_back(std::move(file));
    return true;
}

bool LabModelReader::LoadZELKXRayImage(ChunkInput& in)
{
    return ReadPlacement(in, m_model.sideXRay, "LoadZELKXRayImage");
}

bool LabModelReader::LoadZELKFrontXRayImage(ChunkInput& in)
{
    return ReadPlacement(in, m_model.frontXRay, "LoadZELKFrontXRayImage");
}

// The text has no count of its own: the whole chunk is the text, so the chunk size serves as its
// length.
bool LabModelReader::LoadZELKDescription(ChunkInput& in)
{
    std::wstring text;
    if (!in.ReadFixedLocalText(in.GetSize(), text))
        return Fail("StringUtils::ReadStringFromStream read error (1)");
    m_model.description.swap(text);
    return true;
}

bool LabModelReader::LoadZELKComment(ChunkInput& in)
{
    std::wstring text;
    if (!in.ReadFixedLocalText(in.GetSize(), text))
        return Fail("StringUtils::ReadStringFromStream read error (1)");
    m_model.comment.swap(text);
    return true;
}

bool LabModelReader::LoadZELKIPA(ChunkInput& in)
{
    // The size is tested first, so a chunk of another length never touches the stored value.
    // hasIpa is raised only after a good read and tells a stored zero from no value at all.
    if (in.GetSize() != 4 || !in.ReadU32(m_model.ipa))
        return Fail("Geometry::LoadZELKIPA read error (1)");
    m_model.hasIpa = true;
    return true;
}

bool LabModelReader::LoadZELKModificationCounter(ChunkInput& in)
{
    if (in.GetSize() != 4 || !in.ReadU32(m_model.modificationCounter))
        return Fail("Geometry::LoadZELKModificationCounter read error");
    return true;
}

} // namespace Zelk::Geometry
