/*
 * Reads and writes strings with a four-byte little-endian count in front, converts between local
 * 8-bit, UTF-8 and wide text, formats numbers and matches wildcards. The stream readers take the
 * count first, then fetch the bytes through ReadCountedBytes, and replace the caller's string only
 * on success. One codec, shared by the whole process, serves the local conversions and
 * ReadStringFromStream, so a different code page must be set before such text is read.
 */
#include "zelk/utils/StringUtils.h"

#include "zelk/math/LittleEndian.h"
#include "zelk/utils/Log.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QTextCodec>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <istream>
#include <new>
#include <ostream>
#include <vector>

namespace Zelk::Utils {

namespace {

constexpr const char* kDefaultLocalCodec = "Windows-1252";
// Reads proceed in pieces of this size, so a stream that cannot tell its length makes us allocate
// only for bytes that really arrive.
constexpr std::uint64_t kReadPiece = 64 * 1024;

// Null until the first use or a successful SetLocalCodecName. Qt owns the codecs, so a replaced
// pointer is not deleted.
std::atomic<QTextCodec*> g_localCodec { nullptr };

QTextCodec* LocalCodec()
{
    QTextCodec* codec = g_localCodec.load();
    if (!codec) {
        codec = QTextCodec::codecForName(kDefaultLocalCodec);
        if (!codec)
            codec = QTextCodec::codecForName("ISO-8859-1");
        g_localCodec.store(codec);
    }
    return codec;
}

// Bytes between the read position and the end, or -1 when the stream cannot seek.
std::int64_t GetRemainingBytes(std::istream& in)
{
    const std::streampos here = in.tellg();
    if (here == std::streampos(-1))
        return -1;
    const std::ios::iostate state = in.rdstate();
    in.seekg(0, std::ios::end);
    const std::streampos end = in.tellg();
    // A failed seek or tell leaves the fail bit set, and the seek back would then do nothing, so
    // the saved state is restored first.
    in.clear(state);
    in.seekg(here);
    if (end == std::streampos(-1) || !in) {
        in.clear(state);
        return -1;
    }
    return static_cast<std::int64_t>(end - here);
}

bool ReadCount(std::istream& in, std::uint32_t& count)
{
    unsigned char bytes[4];
    if (!in.read(reinterpret_cast<char*>(bytes), 4))
        return false;
    count = Math::LoadLittleEndian32(bytes);
    return true;
}

void AppendCount(std::string& buffer, std::uint32_t count)
{
    // Shifts fix the byte order whatever the machine's own: 258 is written as 2, 1, 0, 0.
    buffer.push_back(static_cast<char>(count & 0xFF));
    buffer.push_back(static_cast<char>((count >> 8) & 0xFF));
    buffer.push_back(static_cast<char>((count >> 16) & 0xFF));
    buffer.push_back(static_cast<char>((count >> 24) & 0xFF));
}

// Reads exactly byteCount bytes into out. A count past the end of the stream fails the stream
// without allocating for the count; out is only replaced on success.
bool ReadCountedBytes(std::istream& in, std::uint64_t byteCount, std::string& out)
{
    if (!in)
        return false;
    // Short strings are read directly (a truncated one costs at most one piece); only longer counts
    // pay for the two seeks that measure the rest of the stream.
    if (byteCount > kReadPiece) {
        const std::int64_t remaining = GetRemainingBytes(in);
        // An unknown length (-1) is no failure; the loop below then finds the end by reading.
        if (remaining >= 0 && byteCount > static_cast<std::uint64_t>(remaining)) {
            in.setstate(std::ios::failbit);
            return false;
        }
    }
    std::string buffer;
    while (buffer.size() < byteCount) {
        // A count of 150000 is read as 65536, 65536 and 18928 bytes.
        const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(byteCount - buffer.size(), kReadPiece));
        const std::size_t start = buffer.size();
        buffer.resize(start + piece);
        in.read(&buffer[start], static_cast<std::streamsize>(piece));
        if (static_cast<std::size_t>(in.gcount()) != piece) {
            in.setstate(std::ios::failbit);
            return false;
        }
    }
    out.swap(buffer);
    return true;
}

// Compares bytes, with ? standing for any single one, so a letter that takes two bytes in UTF-8
// needs two of them.
bool MatchesAt(const std::string& text, std::size_t position, const std::string& segment)
{
    if (position + segment.size() > text.size())
        return false;
    for (std::size_t i = 0; i < segment.size(); ++i) {
        if (segment[i] != '?' && segment[i] != text[position + i])
            return false;
    }
    return true;
}

// Made anew for each call, so it follows a change of the default locale. Only the group separator
// is dropped; the decimal sign remains the locale's.
QLocale NumberLocale()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

bool StringUtils::ReadStdString(std::istream& in, std::string& out)
{
    std::uint32_t count = 0;
    if (!ReadCount(in, count))
        return false;
    return ReadCountedBytes(in, count, out);
}

bool StringUtils::WriteStdString(std::ostream& out, const std::string& text)
{
    // The count field has 32 bits; a longer text would get a cut-off count, and a reader would
    // take the rest of it for the next item.
    if (text.size() > 0xFFFFFFFFu) {
        out.setstate(std::ios::failbit);
        return false;
    }
    std::string buffer;
    buffer.reserve(4 + text.size());
    AppendCount(buffer, static_cast<std::uint32_t>(text.size()));
    buffer += text;
    return static_cast<bool>(out.write(buffer.data(), static_cast<std::streamsize>(buffer.size())));
}

bool StringUtils::ReadStringFromStream(std::istream& in, std::wstring& out)
{
    std::uint32_t count = 0;
    if (!ReadCount(in, count)) {
        Log("StringUtils::ReadStringFromStream read error");
        return false;
    }
    return ReadStringFromStream(in, count, out);
}

bool StringUtils::ReadStringFromStream(std::istream& in, unsigned byteCount, std::wstring& out)
{
    std::string bytes;
    try {
        if (!ReadCountedBytes(in, byteCount, bytes)) {
            Log("StringUtils::ReadStringFromStream read error (1)");
            return false;
        }
    } catch (const std::bad_alloc&) {
        // The failed allocation happened outside the stream, so its state is set by hand to agree
        // with the returned false.
        in.setstate(std::ios::failbit);
        Log("StringUtils::ReadStringFromStream memory error");
        return false;
    }
    // The text ends at the first zero byte, but the whole count has been consumed: 8 bytes
    // starting with a, b, 0 give "ab", and the stream stands after the eighth. ReadStdString, in
    // contrast, keeps zero bytes.
    const std::size_t zero = bytes.find('\0');
    if (zero != std::string::npos)
        bytes.resize(zero);
    out = LocalToWString(bytes);
    return true;
}

bool StringUtils::ReadWString(std::istream& in, std::wstring& out)
{
    std::uint32_t count = 0;
    if (!ReadCount(in, count))
        return false;
    std::string bytes;
    // Widened before multiplying: in 32 bits a count of 0x40000000 times 4 would wrap to 0 and
    // read nothing. The wide string below is sized only once the bytes have arrived.
    if (!ReadCountedBytes(in, std::uint64_t(count) * 4, bytes))
        return false;
    std::wstring text(count, L'\0');
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t c = Math::LoadLittleEndian32(data + 4 * std::size_t(i));
        text[i] = static_cast<wchar_t>(c);
    }
    out.swap(text);
    return true;
}

bool StringUtils::WriteWString(std::ostream& out, const std::wstring& text)
{
    // wchar_t holds whole code points here (UTF-32), so every character is one code point.
    static_assert(sizeof(wchar_t) == 4, "wide strings must hold UTF-32");
    if (text.size() > 0xFFFFFFFFu) {
        out.setstate(std::ios::failbit);
        return false;
    }
    std::string buffer;
    buffer.reserve(4 + 4 * text.size());
    AppendCount(buffer, static_cast<std::uint32_t>(text.size()));
    for (const wchar_t c : text)
        AppendCount(buffer, static_cast<std::uint32_t>(c));
    return static_cast<bool>(out.write(buffer.data(), static_cast<std::streamsize>(buffer.size())));
}

std::size_t StringUtils::GetWStringSize(const std::wstring& text)
{
    // Must stay in step with WriteWString: "ab" takes 4 + 8 = 12 bytes.
    return 4 + 4 * text.size();
}

bool StringUtils::SetLocalCodecName(const QByteArray& name)
{
    // An unknown name leaves the codec in use unchanged. Qt also accepts aliases, so
    // GetLocalCodecName may return another spelling than the one given here.
    QTextCodec* codec = QTextCodec::codecForName(name);
    if (!codec) {
        Log("StringUtils::SetLocalCodecName unknown code page %s", name.constData());
        return false;
    }
    g_localCodec.store(codec);
    return true;
}

QByteArray StringUtils::GetLocalCodecName()
{
    return LocalCodec()->name();
}

std::wstring StringUtils::LocalToWString(const std::string& text)
{
    return LocalCodec()->toUnicode(text.data(), static_cast<int>(text.size())).toStdWString();
}

std::string StringUtils::WStringToLocal(const std::wstring& text)
{
    // Characters the codec cannot represent are lost, so a round trip through local text need not
    // give the same string.
    return LocalCodec()->fromUnicode(QString::fromStdWString(text)).toStdString();
}

std::string StringUtils::WStringToUtf8(const std::wstring& text)
{
    return QString::fromStdWString(text).toUtf8().toStdString();
}

std::string StringUtils::FloatToString(float value, int decimals)
{
    // Fixed notation with exactly the given number of decimals: 1234.5 with 2 gives 1234.50 where
    // the locale uses a point.
    return NumberLocale().toString(static_cast<double>(value), 'f', decimals).toStdString();
}

std::wstring StringUtils::FloatToWString(float value, int decimals)
{
    return NumberLocale().toString(static_cast<double>(value), 'f', decimals).toStdWString();
}

std::string StringUtils::ToLower(const std::string& text)
{
    std::string result(text);
    // The cast matters: std::tolower is undefined for negative values, which bytes above 127 have
    // where char is signed. Bytes are changed one by one, by the C locale.
    for (char& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

std::string StringUtils::ToUpper(const std::string& text)
{
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

bool StringUtils::MatchWildcard(const std::string& text, const std::string& pattern)
{
    if (pattern.find('*') == std::string::npos)
        return text.size() == pattern.size() && MatchesAt(text, 0, pattern);

    // The pieces between stars, empty ones included: "a*b*" gives "a", "b" and "". With a star
    // present there are at least two, so front and back are different pieces.
    std::vector<std::string> segments;
    std::size_t start = 0;
    for (;;) {
        const std::size_t star = pattern.find('*', start);
        if (star == std::string::npos) {
            segments.push_back(pattern.substr(start));
            break;
        }
        segments.push_back(pattern.substr(start, star - start));
        start = star + 1;
    }

    if (!segments.front().empty() && !MatchesAt(text, 0, segments.front()))
        return false;
    // Text before this position is used up; later pieces may not overlap it.
    std::size_t position = segments.front().size();

    for (std::size_t i = 1; i + 1 < segments.size(); ++i) {
        const std::string& segment = segments[i];
        if (segment.empty())
            continue;
        bool found = false;
        // Taking the leftmost match is enough, without going back: it leaves the most text for the
        // pieces that follow.
        for (std::size_t at = position; at + segment.size() <= text.size(); ++at) {
            if (MatchesAt(text, at, segment)) {
                position = at + segment.size();
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }

    const std::string& last = segments.back();
    if (last.empty())
        return true;
    // The end must not reuse matched text: "aba" against "ab*ba" has position 2, and 2 + 2 exceeds
    // 3, so it fails although both ends fit.
    if (position + last.size() > text.size())
        return false;
    return MatchesAt(text, text.size() - last.size(), last);
}

bool StringUtils::MatchWildcardNoCase(const std::string& text, const std::string& pattern)
{
    // Lowering the pattern leaves * and ? as they are, so they keep their meaning.
    return MatchWildcard(ToLower(text), ToLower(pattern));
}

} // namespace Zelk::Utils
