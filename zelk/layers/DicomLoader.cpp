/*
 * Reads a DICOM stream element by element into the loader's fields, then settles the values that
 * frames share or override. Both load calls end in ReadStream, which checks the prefix and calls
 * ReadNextElement until the image's own pixel data has been read; ReadElementValue then stores,
 * skips or descends into what was found, and a sequence recurses through ReadItems back to
 * ReadNextElement. While the per-frame groups are read, m_frameItem holds the current frame and
 * the value readers follow it to that frame's record; at -1 they write the file-wide fields. A
 * false result unwinds the whole parse, and failure keeps the reason for the user where there is
 * one. The name, position and rescale getters answer from the fields a finished load leaves
 * behind.
 */
#include "zelk/layers/DicomLoader.h"

#include "zelk/layers/DicomStream.h"
#include "zelk/layers/DicomLog.h"
#include "zelk/math/LittleEndian.h"
#include "zelk/utils/FileUtils.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTextCodec>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace Zelk::Layers {

namespace {

// A length field of all ones gives no byte count: the value runs until its sequence delimiter. It
// has to be tested before a length is compared with the bytes left or used for a skip.
constexpr std::uint32_t kUndefinedLength = 0xFFFFFFFFu;
// Real files nest a handful of sequences; this bounds the recursion of hostile ones.
constexpr int kMaxSequenceDepth = 64;

// Group in the high half, element in the low: Tag(0x0028, 0x0010) is 0x00280010. Being constexpr,
// it can serve as a case label in the switches below.
constexpr std::uint32_t Tag(std::uint16_t group, std::uint16_t element)
{
    return (std::uint32_t(group) << 16) | element;
}

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// Value representations whose length is a 16-bit field, and those with two reserved bytes and a
// 32-bit length.
bool IsShortVR(const char* vr)
{
    // OB, OW, SQ and UN are in neither this list nor the long one. ReadNextElement accepts them by
    // name, and their length fields are read by rules of their own in ReadExplicitLength and
    // ReadElementValue.
    static const char* const kShort[] = { "AE", "AS", "AT", "CS", "DA", "DS", "DT", "FL", "FD", "IS", "LO", "LT",
        "PN", "SH", "SL", "SS", "ST", "TM", "UI", "UL", "US" };
    for (const char* name : kShort)
        if (vr[0] == name[0] && vr[1] == name[1])
            return true;
    return false;
}

bool IsLongVR(const char* vr)
{
    static const char* const kLong[] = { "OD", "OF", "OL", "OV", "SV", "UC", "UR", "UT", "UV" };
    for (const char* name : kLong)
        if (vr[0] == name[0] && vr[1] == name[1])
            return true;
    return false;
}

bool IsVR(const char* vr, const char* name) { return vr[0] == name[0] && vr[1] == name[1]; }

// A decimal string read with a point as separator whatever the locale; 0 when it is no number.
double ToDouble(const std::string& text)
{
    bool ok = false;
    const double value = QByteArray::fromStdString(text).trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

float ToFloat(const std::string& text)
{
    const double value = ToDouble(text);
    // The bound lies just under the largest float, about 3.4e38, so the narrowing cannot overflow;
    // a larger magnitude gives 0, like text that is no number.
    return std::fabs(value) < 3.0e38 ? float(value) : 0.0f;
}

// The functional groups of enhanced and multi-frame files, and the groups in them that place a
// frame: read whatever the encoding of their lengths. Other sequences of defined length are skipped.
bool IsGeometrySequence(std::uint32_t tag)
{
    // An implicit element carries no SQ code, so ReadElementValue also uses this list to recognise
    // such a sequence when its length is defined. A group missing here is stepped over as plain
    // bytes and its values are not seen.
    switch (tag) {
    case Tag(0x5200, 0x9229): // Shared Functional Groups
    case Tag(0x5200, 0x9230): // Per-frame Functional Groups
    case Tag(0x0020, 0x9111): // Frame Content
    case Tag(0x0020, 0x9113): // Plane Position
    case Tag(0x0020, 0x9116): // Plane Orientation
    case Tag(0x0028, 0x9110): // Pixel Measures
    case Tag(0x0028, 0x9145): // Pixel Value Transformation
        return true;
    default:
        return false;
    }
}

// Why a file is refused, in the user's language; numbers, tags and UIDs go into its %1, %2 ...
QString ReadReason(const char* text) { return QCoreApplication::translate("DicomLoader", text); }

QString DicomText(const std::string& text) { return QString::fromStdString(text); }

// The form used in messages: 0x00280010 becomes "(0028,0010)", eleven characters and a terminator,
// which fits the buffer.
std::string TagText(std::uint32_t tag)
{
    char text[16];
    std::snprintf(text, sizeof(text), "(%04X,%04X)", unsigned(tag >> 16), unsigned(tag & 0xFFFFu));
    return text;
}

// UIDs are padded to an even length with a zero byte. Without this cut the padded text would not
// equal the UIDs that ReadTransferSyntax compares it with.
std::string CutAtNul(std::string text)
{
    const std::size_t nul = text.find('\0');
    if (nul != std::string::npos)
        text.resize(nul);
    return text;
}

} // namespace

// The header of one element, filled in by ReadNextElement before its value is touched. vr holds
// two characters without a terminator, so it is compared by IsVR and not as a C string. explicitVR
// stays false when the header held no value representation, and vr then says nothing.
struct DicomLoader::Element {
    std::uint16_t group = 0;
    std::uint16_t number = 0;
    char vr[2] = { 0, 0 };
    bool explicitVR = false;
    std::uint32_t length = 0;
    // The qualification is needed: inside the struct this member hides the free function of the
    // same name.
    std::uint32_t Tag() const { return Layers::Tag(group, number); }
    bool IsUndefined() const { return length == kUndefinedLength; }
};

DicomLoader::DicomLoader() = default;
DicomLoader::~DicomLoader() = default;

// With headerOnlyRead the pixel data is stepped over and its presence noted; without it, a file
// that has no pixel data is refused. Fields of an earlier load are not cleared here, and positions
// are appended to those already held, so each file needs a fresh loader. After false, failure may
// be empty: bytes with neither a prefix nor a known element get no reason.
bool DicomLoader::LoadFile(const std::wstring& path, bool headerOnlyRead)
{
    headerOnly = headerOnlyRead;
    // A pipe, a device or a socket, or a link to one, would hold the reader in open() or read() for good.
    if (!Utils::FileUtils::FileExists(path)) {
        DicomLog("'%s' is not a regular file", QString::fromStdWString(path).toUtf8().constData());
        // A path that exists but is no regular file, such as a folder, gets its own reason; a
        // missing one is reported like a file that would not open.
        failure = (QFileInfo(QString::fromStdWString(path)).exists() ? ReadReason("it is not a file")
                                                                     : ReadReason("it could not be opened"))
                      .toStdString();
        return false;
    }
    m_stream = std::make_unique<DicomStream>();
    if (!m_stream->Open(path)) {
        DicomLog("Can not open file '%s' for reading", QString::fromStdWString(path).toUtf8().constData());
        failure = ReadReason("it could not be opened").toStdString();
        m_stream.reset();
        return false;
    }
    return ReadStream(QString::fromStdWString(path).toStdString());
}

// The same parse over bytes in memory, with no file checks before it. The name "memory" is used
// for log lines alone.
bool DicomLoader::LoadBuffer(const std::uint8_t* data, std::size_t size, bool headerOnlyRead)
{
    headerOnly = headerOnlyRead;
    m_stream = std::make_unique<DicomStream>();
    m_stream->OpenMemory(data, size);
    return ReadStream("memory");
}

bool DicomLoader::ReadStream(const std::string& name)
{
    bool result = ReadFilePrefix();
    if (result) {
        elementRecorded = false;
        bool inSequence = false;
        // The first element is read outside the loop, so a stream that ends right after its prefix
        // fails as a read error instead of passing with nothing read. inSequence is false at this
        // level, which makes a stray item or delimiter tag an error.
        result = ReadNextElement(inSequence, Encoding::Guess, 0);
        // Nothing after the image's pixel data is of use: a damaged or padded tail is not read.
        while (result && !m_topPixelData && m_stream->GetPosition() < m_stream->GetSize())
            result = ReadNextElement(inSequence, Encoding::Guess, 0);
        if (result && !elementRecorded) {
            DicomLog("DicomLoader::LoadFile no known data element in '%s'", name.c_str());
            result = false;
        }
        // A file cut between two elements parses; without its pixels it is of no use to a volume.
        if (result && !headerOnly && !m_pixelDataRead) {
            DicomLog("DicomLoader::LoadFile no pixel data in '%s'", name.c_str());
            failure = ReadReason("it holds no pixel data").toStdString();
            result = false;
        }
    }
    // The general reason, for failures that left no closer one. It is given only when a prefix or
    // a known element showed the bytes to be DICOM; otherwise failure stays empty. It needs the
    // stream's position, so the stream is released further down.
    if (!result && failure.empty() && (m_prefixFound || elementRecorded))
        failure = ReadReason("it is damaged at byte %1, in or after element %2")
                      .arg(m_stream->GetPosition())
                      .arg(DicomText(TagText(m_currentTag)))
                      .toStdString();
    if (result) {
        // Both steps wait for the end of the parse, since they weigh the frames' values against
        // file-wide ones that must all have been read by then.
        TakeFramePlanes();
        TakeSharedRescale();
    }
    if (!result && !failure.empty())
        DicomLog("DicomLoader::LoadFile '%s' is refused: %s", name.c_str(), failure.c_str());
    m_stream.reset();
    return result;
}

// Accepts three layouts: "DICM" at byte 0, "DICM" after a 128-byte preamble, or neither. In the
// last case the stream is rewound and read as a bare data set with m_prefixFound left false, which
// later decides whether a failed parse gets a reason. A stream without the mark at its start that
// cannot supply bytes 128 to 131 is refused.
bool DicomLoader::ReadFilePrefix()
{
    char magic[4];
    if (!m_stream->Read(magic, 4)) {
        DicomLog("ReadDicomFilePrefix() - read error (0) ");
        return false;
    }
    if (std::memcmp(magic, "DICM", 4) == 0) {
        m_prefixFound = true;
        return true;
    }
    if (!m_stream->Seek(128)) {
        DicomLog("ReadDicomFilePrefix() - read error (1) ");
        return false;
    }
    if (!m_stream->Read(magic, 4)) {
        DicomLog("ReadDicomFilePrefix() - read error (2) ");
        return false;
    }
    if (std::memcmp(magic, "DICM", 4) == 0) {
        m_prefixFound = true;
        return true;
    }
    if (!m_stream->Seek(0)) {
        DicomLog("ReadDicomFilePrefix() - read error (2) ");
        return false;
    }
    return true;
}

// Reads one tag with its length and value, or one item or delimiter tag. inSequence goes in as
// whether such tags are allowed and comes back false once the sequence delimiter is met. depth is
// 0 for the data set itself; the tags and the contents of a sequence's items share the depth one
// above that of the sequence.
bool DicomLoader::ReadNextElement(bool& inSequence, Encoding encoding, int depth)
{
    Element element;
    if (!m_stream->ReadU16(element.group)) {
        DicomLog("GetNextTag() - read error (0) ");
        return false;
    }
    if (!m_stream->ReadU16(element.number)) {
        DicomLog("GetNextTag() - read error (1) ");
        return false;
    }
    const bool delimiter = element.group == 0xFFFE
        && (element.number == 0xE000 || element.number == 0xE00D || element.number == 0xE0DD);
    if (delimiter) {
        if (!inSequence) {
            DicomLog("GetNextTag() - something is wrong in sequence - invalid ID of tag");
            return false;
        }
        // Returns with the delimiter's 4-byte length still unread. ReadItems takes it after its
        // loop, so the two must be changed together or the next element is read four bytes off.
        if (element.number == 0xE0DD) {
            inSequence = false;
            return true;
        }
        // Each item start in the per-frame groups begins the next frame. In a sequence of defined
        // length m_frameItem starts at -1, so three items count as 0, 1 and 2. Outside those
        // groups m_perFrameDepth is -1, which no depth equals.
        if (element.number == 0xE000 && depth == m_perFrameDepth)
            ++m_frameItem;
        // The item's length is read to get past it but is not used. The elements of an item are
        // read as a flat run up to the next item or delimiter tag, so items of defined and
        // undefined length are handled alike.
        std::uint32_t length = 0;
        if (!m_stream->ReadU32(length)) {
            DicomLog(element.number == 0xE00D ? "GetNextTag() - read item length error in sequence"
                                                : "GetNextTag() - read item length error");
            return false;
        }
        return true;
    }

    // The meta group is always explicit; a data set declared implicit is parsed as such, and only a
    // bare data set is told apart element by element.
    const bool implicitElement = (encoding == Encoding::Implicit || m_implicitDataSet) && element.group != 0x0002;
    // Set before the length is read, so a failure in the length or the value names this element.
    // Item and delimiter tags leave it alone, and a message then names the last real element.
    m_currentTag = element.Tag();
    if (implicitElement) {
        if (!m_stream->ReadU32(element.length)) {
            DicomLog("GetNextTag() - read error (3) ");
            return false;
        }
        return ReadElementValue(element, encoding, depth);
    }
    // For an element of unknown encoding these two bytes are either the value representation or
    // the low half of a 32-bit length. They are read once and judged by their content, so nothing
    // has to be put back.
    std::uint8_t vr[2];
    if (!m_stream->Read(vr, 2)) {
        DicomLog("GetNextTag() - read error (2) ");
        return false;
    }
    element.vr[0] = char(vr[0]);
    element.vr[1] = char(vr[1]);
    if (IsShortVR(element.vr) || IsLongVR(element.vr) || IsVR(element.vr, "OB") || IsVR(element.vr, "OW")
        || IsVR(element.vr, "SQ") || IsVR(element.vr, "UN")) {
        element.explicitVR = true;
        if (!ReadExplicitLength(element))
            return false;
    } else if (IsUpper(element.vr[0]) && IsUpper(element.vr[1])) {
        // Two capitals that are no known code are refused rather than taken as a length: "ZZ"
        // would be a low half of 0x5A5A and would send the reader far into unrelated bytes.
        DicomLog("GetNextTag() - undefined value representation ");
        return Damaged(ReadReason("its element %1 has the unknown value representation \"%2\"")
                           .arg(DicomText(TagText(element.Tag())), DicomText(std::string(element.vr, 2)))
                           .toStdString());
    } else {
        std::uint16_t high = 0;
        if (!m_stream->ReadU16(high)) {
            DicomLog("GetNextTag() - read error (3) ");
            return false;
        }
        // No code was found, so the element is implicit: the two bytes are the low half of the
        // length. Bytes 0x00 and 0x02 with a high half of 0 give 512. explicitVR stays false,
        // which steers ReadElementValue.
        element.length = std::uint32_t(vr[0]) | (std::uint32_t(vr[1]) << 8) | (std::uint32_t(high) << 16);
    }
    return ReadElementValue(element, encoding, depth);
}

// Reads what follows the two-letter code and leaves the stream at the first byte of the value. The
// 16-bit field is the length for the short codes; for the long ones it is reserved and a 32-bit
// length follows. UN keeps the 16-bit field here, and ReadElementValue completes it.
bool DicomLoader::ReadExplicitLength(Element& element)
{
    std::uint16_t shortLength = 0;
    if (!m_stream->ReadU16(shortLength)) {
        DicomLog("GetNextTag() - read error (4) ");
        return false;
    }
    element.length = shortLength;
    if (IsVR(element.vr, "UI")) {
        if (shortLength % 2 == 1) {
            // A UID of odd length is taken with the pad byte its length leaves out; a file that has
            // no pad there is refused, as its next element would be read a byte late. A blank is a
            // pad unless it is the first byte of the next element, whose value representation
            // then follows at once.
            const std::uint64_t value = m_stream->GetPosition();
            std::uint8_t next[7] = { 0xFF, 0, 0, 0, 0, 0, 0 };
            // The bytes that lie after the value. The inner minimum keeps the unsigned subtraction
            // from wrapping when the declared length runs past the end of the stream; left is then
            // 0 and no pad is found.
            const std::uint64_t left = m_stream->GetRemaining() - std::min<std::uint64_t>(shortLength, m_stream->GetRemaining());
            const std::size_t peek = std::size_t(std::min<std::uint64_t>(left, sizeof(next)));
            const bool read = left > 0 && m_stream->Seek(value + shortLength) && m_stream->Read(next, peek);
            // Back to the start of the value, whether or not the look ahead succeeded, since the
            // caller reads the text from here.
            m_stream->Seek(value);
            // Bytes 4 and 5 are where a code would stand if an element began here. An element of
            // group 0x0020 starts with a blank: 20 00 0D 00 "UI" has capitals in both places, so
            // that blank belongs to the element. After a real pad the code stands one byte later,
            // and byte 4 is the high byte of the element number.
            const bool nextElementHere = peek >= 6 && IsUpper(char(next[4])) && IsUpper(char(next[5]));
            const bool padded = read && (next[0] == 0 || (next[0] == ' ' && !nextElementHere));
            if (!padded) {
                DicomLog("CheckTagLength() - odd length %u of a UID without a pad byte", unsigned(shortLength));
                failure = ReadReason("its UID element %1 has an odd length (%2 bytes) and no pad byte after it")
                              .arg(DicomText(TagText(element.Tag())))
                              .arg(shortLength)
                              .toStdString();
                return false;
            }
            // An odd length of 25 becomes 26, so reading the value ends exactly where the next
            // element begins.
            element.length = shortLength + 1u;
        }
    } else if (IsVR(element.vr, "OW")) {
        if (shortLength == 0 || shortLength == 4) {
            if (!m_stream->ReadU32(element.length)) {
                DicomLog("CheckTagLength() - read error (0) ");
                return false;
            }
        } else {
            element.length = 0;
        }
    } else if (IsVR(element.vr, "OB")) {
        // Zero marks the reserved bytes, with the 32-bit length after them. A value other than
        // zero is taken as the length itself, and no further field is read.
        if (shortLength == 0 && !m_stream->ReadU32(element.length)) {
            DicomLog("CheckTagLength() - read error (1) ");
            return false;
        }
    } else if (IsVR(element.vr, "SQ")) {
        // With transferSyntax 0 the four bytes after the code are the length itself, low half
        // first, with no reserved bytes: 0x0010 then 0x0001 give 0x00010010. In the other case the
        // first two bytes must be zero and the 32-bit length follows them.
        if (transferSyntax == 0) {
            std::uint16_t high = 0;
            if (!m_stream->ReadU16(high)) {
                DicomLog("CheckTagLength() - read error (3) ");
                return false;
            }
            element.length = (std::uint32_t(high) << 16) | shortLength;
        } else if (shortLength != 0) {
            DicomLog("CheckTagLength() - sequence legth error");
            return false;
        } else if (!m_stream->ReadU32(element.length)) {
            DicomLog("CheckTagLength() - read error (2) ");
            return false;
        }
    } else if (IsLongVR(element.vr)) {
        if (!m_stream->ReadU32(element.length)) {
            DicomLog("CheckTagLength() - read error (4) ");
            return false;
        }
    }
    return true;
}

bool DicomLoader::ReadElementValue(Element& element, Encoding encoding, int depth)
{
    // Pixel data of undefined length is encapsulated, never a sequence, whatever the encoding.
    const bool pixels = element.Tag() == Tag(0x7FE0, 0x0010);
    // Only pixel data at the top level ends the loop in ReadStream. An embedded picture, such as
    // an icon inside a sequence, does not stop the reading of the elements after it.
    m_topPixelData = m_topPixelData || (pixels && depth == 0);
    // A command group's length is 4 bytes; an empty one is a run of zeros where elements should be.
    if (element.Tag() == Tag(0x0000, 0x0000) && element.length != 4) {
        DicomLog("ReadElementValue() - zeros in place of an element");
        return false;
    }
    // Three signs of a sequence: an explicit SQ code; an implicit element of undefined length,
    // which needs delimiters to end; or an implicit one whose tag is a known geometry group. An
    // implicit sequence of defined length with another tag cannot be told from plain data and
    // falls through to the skip at the end.
    if ((element.explicitVR && IsVR(element.vr, "SQ")) || (!element.explicitVR && element.IsUndefined() && !pixels)
        || (!element.explicitVR && IsGeometrySequence(element.Tag())))
        return ReadSequence(element.Tag(), element.length, encoding, depth);
    if (element.explicitVR && IsVR(element.vr, "UN")) {
        // ReadExplicitLength left the 16-bit field in length. Zero means that it was the reserved
        // pair and that the real 32-bit length comes next.
        if (element.length == 0 && !m_stream->ReadU32(element.length)) {
            DicomLog("ReadPrivateData() - read error (4) ");
            return false;
        }
        // A UN of undefined length is a sequence encoded as implicit VR.
        if (element.IsUndefined())
            return ReadSequence(element.Tag(), element.length, Encoding::Implicit, depth);
        return SkipValue(element.length);
    }
    // The image's own coordinate system and pass, or a frame's, not those of an image an item refers to.
    if (depth > 0 && m_frameItem < 0 && (element.Tag() == Tag(0x0020, 0x0012) || element.Tag() == Tag(0x0020, 0x0052)))
        return SkipValue(element.length);
    if (element.Tag() == Tag(0x0020, 0x9156) && m_frameItem < 0)
        return SkipValue(element.length);
    // This list decides which tags reach ReadKnownElement, which has a case for each. A new tag
    // has to be added in both switches: added only there it is still skipped, and added only here
    // it is skipped but counted as a known element.
    switch (element.Tag()) {
    case Tag(0x0002, 0x0002): case Tag(0x0002, 0x0010): case Tag(0x0008, 0x0005): case Tag(0x0008, 0x0008): case Tag(0x0008, 0x0020): case Tag(0x0008, 0x0030): case Tag(0x0010, 0x0010):
    case Tag(0x0010, 0x0030): case Tag(0x0018, 0x0050): case Tag(0x0018, 0x0088): case Tag(0x0018, 0x115E):
    case Tag(0x0020, 0x000D): case Tag(0x0020, 0x000E): case Tag(0x0020, 0x0013): case Tag(0x0020, 0x0020): case Tag(0x0020, 0x0032):
    case Tag(0x0020, 0x0037): case Tag(0x0020, 0x0012): case Tag(0x0020, 0x0052): case Tag(0x0020, 0x9156): case Tag(0x0028, 0x0002): case Tag(0x0028, 0x0004): case Tag(0x0028, 0x0006):
    case Tag(0x0028, 0x0008): case Tag(0x0028, 0x0010): case Tag(0x0028, 0x0011): case Tag(0x0028, 0x0030):
    case Tag(0x0028, 0x0100): case Tag(0x0028, 0x0101): case Tag(0x0028, 0x0102): case Tag(0x0028, 0x0103):
    case Tag(0x0028, 0x1052): case Tag(0x0028, 0x1053): case Tag(0x07A1, 0x100A): case Tag(0x7FE0, 0x0010):
        if (!ReadKnownElement(element))
            return false;
        // Set only after the value was read in full. It lets ReadStream tell a data set from a run
        // of bytes that happened to parse, and allows reasons for files without a prefix.
        elementRecorded = true;
        return true;
    default:
        return SkipValue(element.length);
    }
}

bool DicomLoader::ReadSequence(std::uint32_t tag, std::uint64_t length, Encoding encoding, int depth)
{
    if (depth >= kMaxSequenceDepth) {
        DicomLog("ReadDataSequence() - sequences nested too deep");
        return Damaged(ReadReason("its sequences are nested more than %1 deep").arg(kMaxSequenceDepth).toStdString());
    }
    if (length != kUndefinedLength && length > m_stream->GetRemaining()) {
        DicomLog("ReadDataSequence - length beyond the end of the file");
        return EndsEarly(length);
    }
    // A sequence of defined length that holds no geometry is passed in one step, so the values in
    // its items cannot overwrite those of the image. One of undefined length has to be walked, as
    // only its delimiters show where it ends.
    if (length != kUndefinedLength && !IsGeometrySequence(tag))
        return m_stream->Skip(length);
    // The items of the per-frame groups are the frames, in order; a nested group is not counted.
    const bool perFrame = tag == Tag(0x5200, 0x9230) && m_perFrameDepth < 0;
    if (perFrame) {
        // One more than this sequence's own depth, because ReadItems reads the item tags at depth
        // + 1.
        m_perFrameDepth = depth + 1;
        m_frameItem = -1;
    }
    // While this flag is set, ReadRescale keeps its values apart from the ones given at the top
    // level.
    const bool shared = tag == Tag(0x5200, 0x9229) && !m_inShared;
    if (shared)
        m_inShared = true;
    // Turns the length into an absolute end: at byte 1000 with 200 bytes the end is 1200. The
    // element's header has already been read, so this is never 0, which leaves 0 free to mean a
    // delimited sequence. A length of 0 makes the end the current position, and no item is read.
    const bool read = length != kUndefinedLength ? ReadItems(m_stream->GetPosition() + length, encoding, depth)
                                                 : ReadItems(0, encoding, depth);
    // Reset before the result is returned, so that elements after the sequence go to the file-wide
    // fields again and not to the last frame.
    if (perFrame) {
        m_perFrameDepth = -1;
        m_frameItem = -1;
    }
    if (shared)
        m_inShared = false;
    return read;
}

// The items of a sequence up to the byte end, or, at 0, to its delimiter.
bool DicomLoader::ReadItems(std::uint64_t end, Encoding encoding, int depth)
{
    if (end != 0) {
        // A sequence of defined length is bounded by its end alone. Its items must finish exactly
        // on that byte: a delimiter before it or an item that crosses it is refused, since the
        // next element would be read from the wrong place.
        bool inSequence = true;
        while (m_stream->GetPosition() < end) {
            if (!ReadNextElement(inSequence, encoding, depth + 1))
                return false;
            if (!inSequence)
                return Damaged(ReadReason("a sequence of defined length ends with a delimiter").toStdString());
        }
        if (m_stream->GetPosition() != end)
            return Damaged(ReadReason("an item runs past the end of its sequence").toStdString());
        return true;
    }
    // The first tag is read here and not by ReadNextElement, so that an empty sequence, which
    // opens with its delimiter, and one that does not open with an item can be told apart.
    std::uint8_t tag[4];
    for (int i = 0; i < 4; ++i) {
        if (!m_stream->Read(tag + i, 1)) {
            DicomLog("ReadDataSequence() - read error (%d) ", i);
            return false;
        }
    }
    const std::uint16_t group = Math::LoadLittleEndian16(tag);
    const std::uint16_t number = Math::LoadLittleEndian16(tag + 2);
    std::uint32_t itemLength = 0;
    if (group == 0xFFFE && number == 0xE0DD) {
        if (!m_stream->ReadU32(itemLength)) {
            DicomLog("ReadDataSequence() - read end of sequence length error");
            return false;
        }
        return true;
    }
    if (group != 0xFFFE || number != 0xE000) {
        DicomLog("ReadDataSequence() - read end item length error FFFE,E000 not found");
        return false;
    }
    if (!m_stream->ReadU32(itemLength)) {
        DicomLog("ReadDataSequence() - read item length error");
        return false;
    }
    // The first item's header was consumed above and did not pass through ReadNextElement, so its
    // number is set here. The later items are counted there, which gives 0, 1, 2 as in the form
    // with a defined length.
    if (depth + 1 == m_perFrameDepth)
        m_frameItem = 0;
    bool inSequence = true;
    while (inSequence)
        if (!ReadNextElement(inSequence, encoding, depth + 1))
            return false;
    // The length of the sequence delimiter, which ReadNextElement left unread when it cleared
    // inSequence.
    if (!m_stream->ReadU32(itemLength)) {
        DicomLog("ReadDataSequence() - read end item length error");
        return false;
    }
    return true;
}

// Steps over a value without keeping it. One of undefined length is walked fragment by fragment up
// to its delimiter, and the fragments' declared lengths are added to itemBytes when that is given:
// items of 0, 1000 and 500 bytes add 1500. The count is added to and not reset, so the caller sets
// it to zero first; a value of defined length leaves it alone.
bool DicomLoader::SkipValue(std::uint64_t length, std::uint64_t* itemBytes)
{
    if (length != kUndefinedLength) {
        if (!m_stream->Skip(length)) {
            DicomLog("ReadInsignificantData() - length beyond the end of the file");
            return EndsEarly(length);
        }
        return true;
    }
    for (;;) {
        std::uint16_t group = 0, number = 0;
        std::uint32_t itemLength = 0;
        if (!m_stream->ReadU16(group)) {
            DicomLog("ReadInsignificantData() - read error (0) ");
            return false;
        }
        if (!m_stream->ReadU16(number)) {
            DicomLog("ReadInsignificantData() - read error (1) ");
            return false;
        }
        // The length is read before the tag is tested, so the delimiter's own length is consumed
        // too and the stream stands at the next element.
        if (!m_stream->ReadU32(itemLength)) {
            DicomLog("ReadInsignificantData() - read error (2) ");
            return false;
        }
        if (group == 0xFFFE && number == 0xE0DD)
            return true;
        if (itemBytes)
            *itemBytes += itemLength;
        if (itemLength != 0 && !m_stream->Skip(itemLength)) {
            DicomLog("ReadInsignificantData() - length beyond the end of the file");
            return EndsEarly(itemLength);
        }
    }
}

// Reads a whole value as text, up to its first zero byte. out is assigned only on success, so a
// failed read leaves the field as it was. Blanks are kept; callers that compare or convert the
// text trim it.
bool DicomLoader::ReadText(std::uint64_t length, std::string& out)
{
    if (length == kUndefinedLength) {
        DicomLog("ReadStringData - undefined length");
        return false;
    }
    // Checked before the string is sized, so a corrupt length of several gigabytes in a small file
    // fails here and not through a huge allocation.
    if (length > m_stream->GetRemaining()) {
        DicomLog("ReadStringData - read error (1)");
        return EndsEarly(length);
    }
    std::string text;
    try {
        text.resize(std::size_t(length));
    } catch (const std::bad_alloc&) {
        DicomLog("ReadStringData - memory error (0)");
        return false;
    }
    if (!m_stream->Read(&text[0], text.size())) {
        DicomLog("ReadStringData - read error (1)");
        return false;
    }
    out = CutAtNul(std::move(text));
    return true;
}

// The first value other than zero stays: if rows is 512 and a later element, perhaps inside a
// nested item, gives 64, it remains 512. A value shorter than two bytes is skipped and counts as
// success with the field unchanged; one of 4 bytes gives its first two and the rest are skipped.
bool DicomLoader::ReadUnsigned16(std::uint64_t length, std::uint16_t& field)
{
    // Declared lengths other than 2 are honoured: the first two bytes are the value.
    if (length == kUndefinedLength || length > m_stream->GetRemaining()) {
        DicomLog("ReadIntegerData() - read error (0) ");
        return length == kUndefinedLength ? false : EndsEarly(length);
    }
    if (length < 2)
        return m_stream->Skip(length);
    std::uint16_t value = 0;
    if (!m_stream->ReadU16(value) || !m_stream->Skip(length - 2)) {
        DicomLog("ReadIntegerData() - read error (0) ");
        return false;
    }
    if (field == 0)
        field = value;
    return true;
}

// Stores one element in its field, or in the current frame's record. Numbers given as text become
// 0 when they cannot be read and do not fail the load; false means that the stream could not
// deliver the value or that its form was refused.
bool DicomLoader::ReadKnownElement(const Element& element)
{
    const std::uint64_t length = element.length;
    std::string text;
    switch (element.Tag()) {
    case Tag(0x0002, 0x0010):
        return ReadTransferSyntax(length);
    case Tag(0x0002, 0x0002):
        if (!ReadText(length, text))
            return false;
        mediaStorageClassUID = QByteArray::fromStdString(text).trimmed().toStdString();
        return true;
    case Tag(0x0008, 0x0005):
        return ReadText(length, specificCharacterSet);
    case Tag(0x0008, 0x0008):
        return ReadText(length, imageType);
    case Tag(0x0008, 0x0020):
        return ReadText(length, studyDate);
    case Tag(0x0008, 0x0030):
        return ReadText(length, studyTime);
    case Tag(0x0010, 0x0010):
        return ReadText(length, patientName);
    case Tag(0x0010, 0x0030):
        return ReadText(length, patientBirthDate);
    case Tag(0x0018, 0x115E):
        return ReadText(length, imageAreaDoseProduct);
    case Tag(0x0020, 0x000D):
        return ReadText(length, studyInstanceUID);
    case Tag(0x0020, 0x000E):
        return ReadText(length, seriesInstanceUID);
    case Tag(0x0020, 0x0020):
        return ReadText(length, patientOrientation);
    case Tag(0x0020, 0x0052): {
        if (!ReadText(length, text))
            return false;
        std::string uid = QByteArray::fromStdString(text).trimmed().toStdString();
        // At -1 the value is the file's own; otherwise it belongs to the frame being read. If
        // CurrentFramePlane gives null the value is dropped, but the text has been consumed, so
        // the parse goes on from the right place.
        if (m_frameItem < 0)
            frameOfReferenceUID = std::move(uid);
        else if (FramePlane* plane = CurrentFramePlane())
            plane->frameOfReferenceUID = std::move(uid);
        return true;
    }
    case Tag(0x0020, 0x0012): {
        if (!ReadText(length, text))
            return false;
        const std::int32_t number = std::int32_t(std::strtol(text.c_str(), nullptr, 10));
        // strtol gives 0 for an empty text as well, so this flag is what separates a missing
        // number from a real 0. The instance number is handled in the same way.
        const bool given = !QByteArray::fromStdString(text).trimmed().isEmpty();
        if (m_frameItem < 0) {
            acquisitionNumber = number;
            hasAcquisitionNumber = given;
        } else if (FramePlane* plane = CurrentFramePlane()) {
            plane->acquisitionNumber = number;
            plane->hasAcquisitionNumber = given;
        }
        return true;
    }
    case Tag(0x0020, 0x9156): {
        // Frame Acquisition Number, US: read alone of the per-frame items.
        std::uint16_t number = 0;
        if (!ReadUnsigned16(length, number))
            return false;
        // A value of less than two bytes holds no number, and the frame must then not be marked as
        // having one.
        if (length >= 2)
            if (FramePlane* plane = CurrentFramePlane()) {
                plane->acquisitionNumber = number;
                plane->hasAcquisitionNumber = true;
            }
        return true;
    }
    case Tag(0x0018, 0x0050):
        if (!ReadText(length, text))
            return false;
        sliceThickness = ToFloat(text);
        return true;
    case Tag(0x0018, 0x0088):
        if (!ReadText(length, text))
            return false;
        spacingBetweenSlices = ToFloat(text);
        return true;
    case Tag(0x0028, 0x1052):
        return ReadRescale(length, false);
    case Tag(0x0028, 0x1053):
        return ReadRescale(length, true);
    case Tag(0x0020, 0x0013):
        if (!ReadText(length, text))
            return false;
        instanceNumber = std::int32_t(std::strtol(text.c_str(), nullptr, 10));
        hasInstanceNumber = !QByteArray::fromStdString(text).trimmed().isEmpty();
        return true;
    case Tag(0x0028, 0x0008): {
        if (!ReadText(length, text))
            return false;
        const double frameCount = std::trunc(ToDouble(text));
        // The count is cut to a whole number and held within 0 to 65535: "12.7" gives 12, "-3"
        // gives 0 and "70000" gives 65535. Converting a double outside the range of the 16-bit
        // field would be undefined, so the limits are tested first.
        numberOfFrames = frameCount <= 0.0 ? 0 : frameCount >= 65535.0 ? 65535 : std::uint16_t(frameCount);
        return true;
    }
    case Tag(0x0020, 0x0032):
        return ReadImagePosition(length);
    case Tag(0x0020, 0x0037):
        return ReadImageOrientation(length);
    case Tag(0x0028, 0x0030):
        return ReadPixelSpacing(length);
    case Tag(0x0028, 0x0002):
        return ReadUnsigned16(length, samplesPerPixel);
    case Tag(0x0028, 0x0004):
        if (!ReadText(length, text))
            return false;
        photometricInterpretation = QByteArray::fromStdString(text).trimmed().toStdString();
        return true;
    case Tag(0x0028, 0x0006):
        return ReadUnsigned16(length, planarConfiguration);
    case Tag(0x0028, 0x0010):
        return ReadUnsigned16(length, rows);
    case Tag(0x0028, 0x0011):
        return ReadUnsigned16(length, columns);
    case Tag(0x0028, 0x0100):
        return ReadUnsigned16(length, bitsAllocated);
    case Tag(0x0028, 0x0101):
        return ReadUnsigned16(length, bitsStored);
    case Tag(0x0028, 0x0102):
        return ReadUnsigned16(length, highBit);
    case Tag(0x0028, 0x0103):
        return ReadUnsigned16(length, pixelRepresentation);
    case Tag(0x07A1, 0x100A):
        // A header read notes that pixels exist and in which form, then steps over them.
        // m_pixelDataRead stays false, which ReadStream accepts only for such a read.
        if (headerOnly) {
            m_pixelDataSeen = m_privateRle = true;
            return SkipValue(length);
        }
        m_pixelDataRead = true;
        return ReadRLECompressedPixelData(length);
    case Tag(0x7FE0, 0x0010):
        if (headerOnly) {
            m_pixelDataSeen = true;
            // Of the two sizes, this one is the declared length, which is 0xFFFFFFFF for
            // encapsulated data; the sum of the fragments then goes to m_pixelItemBytes. For data
            // of defined length that sum stays 0.
            m_pixelDataLength = length;
            m_pixelItemBytes = 0;
            return SkipValue(length, &m_pixelItemBytes);
        }
        m_pixelDataRead = true;
        return ReadPixelData(length);
    default:
        return SkipValue(length);
    }
}

// Sets how the rest of the file is parsed and how its pixels are stored. transferSyntax is 0 for
// implicit and 1 for explicit little endian. pixelEncoding is 0 for uncompressed data, 1 for
// lossless JPEG, 2 for baseline and extended JPEG, 3 for JPEG 2000 and 4 for a UID not listed
// here, which is not refused at this point.
bool DicomLoader::ReadTransferSyntax(std::uint64_t length)
{
    std::string uid;
    if (!ReadText(length, uid))
        return false;
    transferSyntaxUID = uid;
    if (uid == "1.2.840.10008.1.2") {
        transferSyntax = 0;
        pixelEncoding = 0;
        // From here on, elements outside group 0x0002 are read without looking for a code.
        // Otherwise a length whose low bytes happen to spell one, such as 0x5355 for "US", would
        // be mistaken for an explicit element.
        m_implicitDataSet = true;
    } else if (uid == "1.2.840.10008.1.2.1") {
        transferSyntax = 1;
        pixelEncoding = 0;
    } else if (uid == "1.2.840.10008.1.2.2") {
        transferSyntax = 2;
        pixelEncoding = 0;
        DicomLog("EXPLICIT_BIG_ENDIAN - found");
        failure = ReadReason("big endian data (transfer syntax %1) is not read").arg(DicomText(uid)).toStdString();
        return false;
    } else if (uid == "1.2.840.10008.1.2.1.99") {
        DicomLog("DicomLoader::ReadTransferSyntax deflated data sets are not read (%s)", uid.c_str());
        // Refused at once, because everything after the meta group is compressed and could not be
        // parsed as elements. The specific reason set here keeps ReadStream from reporting damage
        // instead.
        failure = ReadReason("deflated data (transfer syntax %1) is not read").arg(DicomText(uid)).toStdString();
        return false;
    } else if (uid == "1.2.840.10008.1.2.4.50" || uid == "1.2.840.10008.1.2.4.51") {
        pixelEncoding = 2;
        transferSyntax = 1;
    } else if (uid == "1.2.840.10008.1.2.4.57" || uid == "1.2.840.10008.1.2.4.70") {
        pixelEncoding = 1;
    } else if (uid == "1.2.840.10008.1.2.4.90" || uid == "1.2.840.10008.1.2.4.91") {
        pixelEncoding = 3;
    } else {
        DicomLog("Not found endianism tag - set default endianism");
        pixelEncoding = 4;
    }
    return true;
}

// Splits the text at its first and last backslash: in "1.5\-20\300" these are at 3 and 7, so the
// middle part is the three characters "-20". Fewer than two separators fail the load. A file-wide
// position is appended to the list, while one in the per-frame groups sets that frame's own.
bool DicomLoader::ReadImagePosition(std::uint64_t length)
{
    std::string text;
    if (!ReadText(length, text))
        return false;
    const std::size_t first = text.find('\\');
    const std::size_t last = text.rfind('\\');
    if (first == std::string::npos || first == last) {
        DicomLog("ReadImagePosition() - not found '' character");
        return false;
    }
    const Math::Point position(ToFloat(text.substr(0, first)), ToFloat(text.substr(first + 1, last - first - 1)),
        ToFloat(text.substr(last + 1)));
    if (m_frameItem < 0) {
        imagePositions.push_back(position);
        return true;
    }
    if (FramePlane* plane = CurrentFramePlane()) {
        plane->position = position;
        plane->hasPosition = true;
    }
    return true;
}

// Gives the record of the frame being read, and needs m_frameItem to be 0 or more. The frame count
// must already be known, which the ascending order of tags provides: (0028,0008) comes before
// (5200,9230). The pointer is good only until the list grows for a later item, so callers use it
// at once.
DicomLoader::FramePlane* DicomLoader::CurrentFramePlane()
{
    // Items beyond the frames are no frame's; the items read before bound the rest by the file's bytes.
    const std::size_t item = std::size_t(m_frameItem);
    if (item >= numberOfFrames) {
        DicomLog("DicomLoader item %d of the per-frame groups is beyond the %d frames", m_frameItem + 1,
            int(numberOfFrames));
        return nullptr;
    }
    // Grown item by item and not to the declared count, so a false count in a small file reserves
    // nothing. Items that gave no value before this one are left as default records.
    if (item >= m_framePlanes.size())
        m_framePlanes.resize(item + 1);
    return &m_framePlanes[item];
}

bool DicomLoader::SameOrientation(const Math::Vector a[2], const Math::Vector b[2])
{
    // An absolute tolerance, which suits direction cosines as they lie between -1 and 1. The test
    // is written as not within the tolerance, so a NaN component makes the two differ, even when a
    // frame is compared with itself.
    constexpr float kTolerance = 1e-3f;
    for (int d = 0; d < 2; ++d)
        if (!(std::fabs(a[d].x - b[d].x) <= kTolerance && std::fabs(a[d].y - b[d].y) <= kTolerance
                && std::fabs(a[d].z - b[d].z) <= kTolerance))
            return false;
    return true;
}

bool DicomLoader::SameSpacing(const float a[2], const float b[2])
{
    for (int d = 0; d < 2; ++d)
        if (std::fabs(a[d] - b[d]) > 1e-3f * std::max(std::fabs(a[d]), std::fabs(b[d])))
            return false;
    return true;
}

// Completes the frames' planes, then sets the file-wide orientation, spacing and positions from
// them. A file whose per-frame groups gave no plane values keeps its fields as they were read.
void DicomLoader::TakeFramePlanes()
{
    if (m_framePlanes.empty())
        return;
    framePlanes = m_framePlanes;
    // Frames that had no item, or whose item gave nothing, get a default record here, so index and
    // frame number agree for the whole list.
    framePlanes.resize(numberOfFrames);
    if (framePlanes.empty())
        return;
    const Math::Vector zero(0, 0, 0);
    // A frame with all zeros gave no value of its own and takes the file's, which may come from
    // the shared groups. This has to come before the count below, which overwrites those same
    // file-wide fields.
    for (FramePlane& plane : framePlanes) {
        if (plane.orientation[0] == zero && plane.orientation[1] == zero) {
            plane.orientation[0] = imageOrientation[0];
            plane.orientation[1] = imageOrientation[1];
        }
        if (plane.pixelSpacing[0] == 0.0f && plane.pixelSpacing[1] == 0.0f) {
            plane.pixelSpacing[0] = pixelSpacing[0];
            plane.pixelSpacing[1] = pixelSpacing[1];
        }
    }
    // The file's plane is the one most frames lie in (the first of those when two are as common), so a
    // stray frame, first or last, is the one that stands out. A few kinds are counted; frames of
    // further kinds count for none.
    constexpr std::size_t kKinds = 8;
    struct Kind {
        std::size_t frame;
        int count;
    };
    std::vector<Kind> orientations, spacings;
    for (std::size_t k = 0; k < framePlanes.size(); ++k) {
        const FramePlane& plane = framePlanes[k];
        // A kind is represented by the first frame that showed it, and later frames are compared
        // with that one. With 100 frames of which the first is tilted, the kinds are frame 0 with
        // a count of 1 and frame 1 with 99, so frame 1 supplies the orientation.
        const auto count = [&](std::vector<Kind>& kinds, auto same) {
            for (Kind& kind : kinds)
                if (same(framePlanes[kind.frame], plane)) {
                    ++kind.count;
                    return;
                }
            if (kinds.size() < kKinds)
                kinds.push_back({ k, 1 });
        };
        count(orientations, [](const FramePlane& a, const FramePlane& b) { return SameOrientation(a.orientation, b.orientation); });
        count(spacings, [](const FramePlane& a, const FramePlane& b) { return SameSpacing(a.pixelSpacing, b.pixelSpacing); });
    }
    // max_element returns the first of equal maxima, and kinds stand in the order they appeared,
    // so a tie goes to the earlier one. The list cannot be empty here, as framePlanes holds at
    // least one frame.
    const auto most = [](const std::vector<Kind>& kinds) {
        return std::max_element(kinds.begin(), kinds.end(), [](const Kind& a, const Kind& b) { return a.count < b.count; })
            ->frame;
    };
    const FramePlane& common = framePlanes[most(orientations)];
    imageOrientation[0] = common.orientation[0];
    imageOrientation[1] = common.orientation[1];
    // Spacing is chosen by a count of its own, so it may come from another frame than the
    // orientation.
    const FramePlane& measured = framePlanes[most(spacings)];
    pixelSpacing[0] = measured.pixelSpacing[0];
    pixelSpacing[1] = measured.pixelSpacing[1];
    const std::size_t given = std::size_t(std::count_if(
        framePlanes.begin(), framePlanes.end(), [](const FramePlane& plane) { return plane.hasPosition; }));
    // Positions are taken from the frames only when all of them give one. With 99 of 100 the list
    // read from the file stays, since a gap would be filled with a default position that no frame
    // stated.
    if (given != framePlanes.size()) {
        DicomLog("DicomLoader::LoadFile %d of %d frames give their position in the per-frame groups",
            int(given), int(numberOfFrames));
        return;
    }
    imagePositions.clear();
    for (const FramePlane& plane : framePlanes)
        imagePositions.push_back(plane.position);
}

// One reader for slope and intercept with three destinations: the current frame's record, the
// shared groups' record, or the file's fields. The has flags are set one by one, because a group
// may give only one of the two.
bool DicomLoader::ReadRescale(std::uint64_t length, bool slope)
{
    std::string text;
    if (!ReadText(length, text))
        return false;
    const float value = ToFloat(text);
    GivenRescale* given = &m_sharedRescale;
    if (m_frameItem >= 0) {
        // As with positions, items beyond the frames are no frame's.
        const std::size_t item = std::size_t(m_frameItem);
        // The text has already been read, so the value is dropped without disturbing the parse.
        if (item >= numberOfFrames)
            return true;
        if (item >= m_frameRescales.size())
            m_frameRescales.resize(item + 1);
        given = &m_frameRescales[item];
    } else if (!m_inShared) {
        (slope ? rescaleSlope : rescaleIntercept) = value;
        return true;
    }
    (slope ? given->value.slope : given->value.intercept) = value;
    (slope ? given->hasSlope : given->hasIntercept) = true;
    return true;
}

// Applied after the parse, so a shared value replaces the file's own whichever of them was read
// last. A frame's own value still comes before both, in GetFrameRescale.
void DicomLoader::TakeSharedRescale()
{
    if (m_sharedRescale.hasSlope)
        rescaleSlope = m_sharedRescale.value.slope;
    if (m_sharedRescale.hasIntercept)
        rescaleIntercept = m_sharedRescale.value.intercept;
}

// Slope and intercept are looked up separately. With a file slope of 1 and intercept of -1024, a
// frame that gives only a slope of 2 gets 2 and -1024. A frame beyond those that gave values gets
// the file's pair.
DicomLoader::Rescale DicomLoader::GetFrameRescale(std::size_t frame) const
{
    Rescale rescale;
    rescale.slope = rescaleSlope;
    rescale.intercept = rescaleIntercept;
    if (frame < m_frameRescales.size()) {
        const GivenRescale& own = m_frameRescales[frame];
        if (own.hasSlope)
            rescale.slope = own.value.slope;
        if (own.hasIntercept)
            rescale.intercept = own.value.intercept;
    }
    return rescale;
}

// Returns false in all cases, so a reader can record the reason and fail in one statement. The
// first reason is kept, as later ones are consequences of it. With 1000 bytes declared and 600
// left, the message gives both numbers.
bool DicomLoader::EndsEarly(std::uint64_t length)
{
    if (failure.empty() && (m_prefixFound || elementRecorded)) {
        const QString what = m_currentTag == Tag(0x7FE0, 0x0010) ? ReadReason("pixel data")
                                                                 : ReadReason("element %1").arg(DicomText(TagText(m_currentTag)));
        failure = ReadReason("it ends early: its %1 gives %2 bytes, the file holds %3 more")
                      .arg(what)
                      .arg(length)
                      .arg(m_stream->GetRemaining())
                      .toStdString();
    }
    return false;
}

// Like EndsEarly, but for a reason the caller has worded: it is stored only if none is set and the
// bytes are known to be DICOM, and the result is false either way.
bool DicomLoader::Damaged(const std::string& reason)
{
    if (failure.empty() && (m_prefixFound || elementRecorded))
        failure = reason;
    return false;
}

bool DicomLoader::ReadPixelSpacing(std::uint64_t length)
{
    std::string text;
    if (!ReadText(length, text))
        return false;
    const std::size_t first = text.find('\\');
    if (text.empty() || first == std::string::npos) {
        DicomLog("ReadPixelSpacing() - not found '' character");
        return false;
    }
    // "0.3\" has a separator but no second value: the spacing is left as it was and the load goes
    // on. A text with no separator at all fails it.
    if (first + 1 == text.size())
        return true;
    // The pointer selects the file's pair or the frame's. Changing it only after CurrentFramePlane
    // has answered keeps an item beyond the frames from touching either.
    float* spacing = pixelSpacing;
    if (m_frameItem >= 0) {
        FramePlane* plane = CurrentFramePlane();
        if (!plane)
            return true;
        spacing = plane->pixelSpacing;
    }
    spacing[0] = ToFloat(text.substr(0, first));
    spacing[1] = ToFloat(text.substr(first + 1));
    return true;
}

bool DicomLoader::ReadImageOrientation(std::uint64_t length)
{
    std::string text;
    if (!ReadText(length, text))
        return false;
    // The values are gathered here first, so that a text with too few or too many of them leaves
    // the stored orientation untouched.
    float values[6];
    std::size_t start = 0;
    int count = 0;
    // Runs one step past the last character, so the final value, which has no separator after it,
    // is closed as well: "1\0\0\0\1\0" has five separators and gives six values.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\\') {
            if (count == 6)
                return true; // more than six values: left as it was
            // What is no finite number stays NaN, so that the orientation is refused, not guessed.
            bool ok = false;
            const double value = QByteArray::fromStdString(text.substr(start, i - start)).trimmed().toDouble(&ok);
            values[count++] = ok && std::fabs(value) < 3.0e38 ? float(value) : NAN;
            start = i + 1;
        }
    }
    if (count != 6)
        return true;
    // A frame's own orientation is kept by its item; the file's is the one most frames give.
    Math::Vector* orientation = imageOrientation;
    if (m_frameItem >= 0) {
        FramePlane* plane = CurrentFramePlane();
        if (!plane)
            return true;
        orientation = plane->orientation;
    }
    // The first three values are the direction of a row and the last three that of a column, the
    // order in which SameOrientation compares them.
    orientation[0] = Math::Vector(values[0], values[1], values[2]);
    orientation[1] = Math::Vector(values[3], values[4], values[5]);
    return true;
}

// True when one of the backslash-separated image type values is LOCALIZER, wherever it stands;
// blanks and letter case are ignored. An empty image type gives false.
bool DicomLoader::IsLocalizer() const
{
    for (const QByteArray& value : QByteArray::fromStdString(imageType).split('\\'))
        if (value.trimmed().toUpper() == "LOCALIZER")
            return true;
    return false;
}

// Works on the stored bytes without decoding the character set or removing blanks, unlike
// GetPatientLastName. A name without a comma is returned whole, and its counterpart below then
// returns an empty text.
std::string DicomLoader::GetNameBeforeComma() const
{
    const std::size_t comma = patientName.find(',');
    return comma == std::string::npos ? patientName : patientName.substr(0, comma);
}

std::string DicomLoader::GetNameAfterComma() const
{
    const std::size_t comma = patientName.find(',');
    return comma == std::string::npos ? std::string() : patientName.substr(comma + 1);
}

namespace {

// The character sets of a single-byte or UTF-8 repertoire; the code-extension forms ("ISO 2022 ...")
// are read by their first repertoire.
const char* DicomCodecName(const std::string& declared)
{
    static const struct {
        const char* term;
        const char* codec;
    } kCharacterSets[] = {
        { "ISO_IR 100", "ISO-8859-1" }, { "ISO_IR 101", "ISO-8859-2" }, { "ISO_IR 109", "ISO-8859-3" },
        { "ISO_IR 110", "ISO-8859-4" }, { "ISO_IR 144", "ISO-8859-5" }, { "ISO_IR 127", "ISO-8859-6" },
        { "ISO_IR 126", "ISO-8859-7" }, { "ISO_IR 138", "ISO-8859-8" }, { "ISO_IR 148", "ISO-8859-9" },
        { "ISO_IR 203", "ISO-8859-15" }, { "ISO_IR 166", "TIS-620" }, { "ISO_IR 192", "UTF-8" },
        { "GB18030", "GB18030" }, { "GBK", "GBK" },
    };
    // A multi-valued element lists the default repertoire first, often as an empty value.
    const QStringList values = QString::fromLatin1(declared.c_str()).split(QLatin1Char('\\'));
    // The first value that is not empty decides, and an unknown one gives null without trying
    // those after it. For "\ISO 2022 IR 100" the empty first value is passed over and the second
    // becomes "ISO_IR 100", which selects ISO-8859-1.
    for (const QString& value : values) {
        QString term = value.trimmed();
        if (term.isEmpty())
            continue;
        term.replace(QLatin1String("ISO 2022 IR "), QLatin1String("ISO_IR "));
        for (const auto& set : kCharacterSets)
            if (term == QLatin1String(set.term))
                return set.codec;
        return nullptr;
    }
    return nullptr;
}

// ASCII when nothing is declared; bytes above 127 are then taken as Latin-1.
QString DecodeDicomText(const std::string& bytes, const std::string& declared)
{
    const char* name = DicomCodecName(declared);
    // The codec may be missing from the Qt build even though the table names it, so a null result
    // is handled like an undeclared character set.
    QTextCodec* codec = name ? QTextCodec::codecForName(name) : nullptr;
    return codec ? codec->toUnicode(bytes.data(), int(bytes.size())) : QString::fromLatin1(bytes.data(), int(bytes.size()));
}

// The decoded name, without the blanks that pad it to an even length, before and after its
// separator. A multi-byte character set may hold a "^" byte inside a character, so the split
// follows the decoding.
std::pair<QString, QString> SplitPatientName(const std::string& bytes, const std::string& declared)
{
    // Gives the family name and the given name, in that order. "Last^First^Middle" gives "Last"
    // and "First"; without a caret the comma is tried, and with neither the whole name is the
    // family name.
    QString name = DecodeDicomText(bytes, declared);
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    int cut = -1;
    if (name.contains(QLatin1Char('^'))) {
        // The parts between "=" signs are different spellings of one name, and the first is kept.
        // The caret is searched for after this cut, so a caret in a later spelling alone leaves
        // the first one undivided.
        name = name.section(QLatin1Char('='), 0, 0);
        cut = name.indexOf(QLatin1Char('^'));
    } else {
        cut = name.indexOf(QLatin1Char(','));
    }
    if (cut < 0)
        return { name, QString() };
    // In the comma form everything after the comma is kept, including a blank that follows it:
    // "Last, First" gives " First".
    QString given = name.mid(cut + 1);
    // The further components (middle name, prefix, suffix) are not the given name.
    if (name.at(cut) == QLatin1Char('^'))
        given = given.section(QLatin1Char('^'), 0, 0);
    return { name.left(cut), given };
}

} // namespace

// The result is UTF-8 whatever character set the file declares, since the text has passed through
// QString.
std::string DicomLoader::GetPatientLastName() const
{
    return SplitPatientName(patientName, specificCharacterSet).first.toStdString();
}

std::string DicomLoader::GetPatientFirstName() const
{
    return SplitPatientName(patientName, specificCharacterSet).second.toStdString();
}

// An index beyond the list gives 0, which cannot be told from a real coordinate of 0. When all
// frames gave their position the index is the frame number; otherwise the list holds the file-wide
// positions in the order they were read.
float DicomLoader::GetImagePositionX(unsigned index) const
{
    return index < imagePositions.size() ? imagePositions[index].x : 0.0f;
}

float DicomLoader::GetImagePositionY(unsigned index) const
{
    return index < imagePositions.size() ? imagePositions[index].y : 0.0f;
}

float DicomLoader::GetImagePositionZ(unsigned index) const
{
    return index < imagePositions.size() ? imagePositions[index].z : 0.0f;
}

} // namespace Zelk::Layers
