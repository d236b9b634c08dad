#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

class QByteArray;

namespace Zelk::Utils {

// Strings inside the program's binary files and conversions between its string types.
// Stream encodings (little-endian counts):
//   byte string      u32 byte count, then the bytes
//   local 8-bit text u32 byte count, then the bytes in the local code page
//   wide text        u32 code point count, then the code points as u32
// Every reader bounds its count by the bytes the stream still holds: a count past the end fails the
// stream (failbit) without allocating for it, and the output is left untouched.
class StringUtils {
public:
    static bool ReadStdString(std::istream& in, std::string& out);
    static bool WriteStdString(std::ostream& out, const std::string& text);
    static std::size_t GetStdStringSize(const std::string& text) { return 4 + text.size(); }

    // Local 8-bit text; stops at the first zero byte. Failures are logged.
    static bool ReadStringFromStream(std::istream& in, std::wstring& out);
    static bool ReadStringFromStream(std::istream& in, unsigned byteCount, std::wstring& out);

    static bool ReadWString(std::istream& in, std::wstring& out);
    static bool WriteWString(std::ostream& out, const std::wstring& text);
    // Agrees byte for byte with what WriteWString writes.
    static std::size_t GetWStringSize(const std::wstring& text);

    // The files come from Windows: the local code page is an explicit codec, never the Linux locale.
    // Windows-1252 unless start-up sets another; false (codec kept) for an unknown name.
    static bool SetLocalCodecName(const QByteArray& name);
    static QByteArray GetLocalCodecName();
    static std::wstring LocalToWString(const std::string& text);
    static std::string WStringToLocal(const std::wstring& text);
    static std::string WStringToUtf8(const std::wstring& text);

    // Fixed notation with the decimal separator of the default locale, no group separators.
    static std::string FloatToString(float value, int decimals);
    static std::wstring FloatToWString(float value, int decimals);

    // Byte-wise, as the C library's tolower and toupper.
    static std::string ToLower(const std::string& text);
    static std::string ToUpper(const std::string& text);

    // '*' matches any run of bytes (also none), '?' any one byte.
    static bool MatchWildcard(const std::string& text, const std::string& pattern);
    static bool MatchWildcardNoCase(const std::string& text, const std::string& pattern);
};

} // namespace Zelk::Utils
