/*
 * Pins down the binary string format, the code page conversions, number formatting, wildcard
 * matching and case conversion of StringUtils. The stream tests encode text with the writers or
 * spell out raw bytes, then read them back or cut them short. Failure tests go through the
 * kReaders table and mostly through ExpectCleanFailure, which demands a failed stream and an
 * unchanged output. The log prefix, the local code page and the default locale outlive a single
 * call, so the tests that change them put them back.
 */
#include "zelk/utils/Log.h"
#include "zelk/utils/StringUtils.h"

#include "StringReadersFuzzTarget.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <functional>
#include <sstream>
#include <string>

using Zelk::Utils::StringUtils;

namespace {

// Builds a string from byte values. Appending one at a time keeps zeros, which a string literal
// converted without a length would cut off.
std::string Bytes(std::initializer_list<unsigned> values)
{
    std::string s;
    for (unsigned v : values)
        s.push_back(static_cast<char>(v));
    return s;
}

// The expectation is not fatal: a failed write is reported at this spot and the caller goes on
// with whatever was written.
std::string EncodeStd(const std::string& text)
{
    std::ostringstream out;
    EXPECT_TRUE(StringUtils::WriteStdString(out, text));
    return out.str();
}

std::string EncodeWide(const std::wstring& text)
{
    std::ostringstream out;
    EXPECT_TRUE(StringUtils::WriteWString(out, text));
    return out.str();
}

// One reader under test: reads from the stream, true on success; the output must stay untouched
// on failure.
struct Reader {
    const char* name;
    std::function<bool(std::istream&, bool& untouched)> read;
};

// The order matters: the truncation test pairs entry r with encodings[r]. Each lambda presets its
// output to "keep" and reports whether that value survived, which hides the different output types
// from the callers.
const Reader kReaders[] = {
    { "byte string",
        [](std::istream& in, bool& untouched) {
            std::string out = "keep";
            const bool ok = StringUtils::ReadStdString(in, out);
            untouched = out == "keep";
            return ok;
        } },
    { "wide text",
        [](std::istream& in, bool& untouched) {
            std::wstring out = L"keep";
            const bool ok = StringUtils::ReadWString(in, out);
            untouched = out == L"keep";
            return ok;
        } },
    { "local text",
        [](std::istream& in, bool& untouched) {
            std::wstring out = L"keep";
            const bool ok = StringUtils::ReadStringFromStream(in, out);
            untouched = out == L"keep";
            return ok;
        } },
};

// Runs the reader on the bytes through a seekable and a forward-only stream; both must fail cleanly.
void ExpectCleanFailure(const Reader& reader, const std::string& bytes)
{
    std::istringstream seekable(bytes);
    ZelkTest::ForwardOnlyBuffer buffer(bytes.data(), bytes.size());
    std::istream forwardOnly(&buffer);
    // The cast gives both list elements the same type; without it the list type could not be
    // deduced from two different pointer types.
    for (std::istream* in : { static_cast<std::istream*>(&seekable), &forwardOnly }) {
        SCOPED_TRACE(in == &seekable ? "seekable stream" : "forward-only stream");
        // Starts as false, so the last expectation holds only if the reader lambda has really set
        // it.
        bool untouched = false;
        EXPECT_FALSE(reader.read(*in, untouched));
        EXPECT_TRUE(in->fail());
        EXPECT_TRUE(untouched);
    }
}

// Sends the log into a temporary folder for the length of one test. TearDown resets the prefix
// before m_dir is destroyed, so later tests do not log into this folder.
class StringUtilsLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.IsValid());
        Zelk::Utils::SetLogFilePrefix((m_dir.Path() + QStringLiteral("/Vexaplan")).toStdWString());
    }
    void TearDown() override { Zelk::Utils::SetLogFilePrefix(std::wstring()); }

    // A log that cannot be opened gives an empty array, which fails the caller's endsWith check
    // instead of passing unnoticed.
    QByteArray ReadLog() const
    {
        QFile file(QString::fromStdWString(Zelk::Utils::GetLogFileName()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ZelkTest::TempDir m_dir;
};

} // namespace

TEST(StringUtilsTest, ByteStringRoundTrip)
{
    // Even an empty string is written with its four-byte count. The next line shows the count in
    // little-endian order, with no terminator after the text.
    EXPECT_EQ(EncodeStd(""), Bytes({ 0, 0, 0, 0 }));
    EXPECT_EQ(EncodeStd("ab"), Bytes({ 2, 0, 0, 0, 'a', 'b' }));

    // The explicit length 9 keeps the zero byte in the middle; the last row is long enough to need
    // more than the lowest count byte.
    const std::string rows[] = { "", "plain", std::string("with\0zero", 9), std::string(200000, 'x') };
    for (const std::string& text : rows) {
        SCOPED_TRACE(text.size());
        // The tail shows where the reader stopped: reading too little or too much would change the
        // rest. For "plain" the encoding has 4 + 5 bytes, so 13 with the tail, and the size
        // function must give 9.
        const std::string encoded = EncodeStd(text) + "tail";
        EXPECT_EQ(StringUtils::GetStdStringSize(text), encoded.size() - 4);
        std::istringstream in(encoded);
        // Old content must be replaced, not appended to, also by the empty row.
        std::string out = "old content";
        ASSERT_TRUE(StringUtils::ReadStdString(in, out));
        EXPECT_EQ(out, text);
        std::string rest;
        in >> rest;
        EXPECT_EQ(rest, "tail");
    }
}

TEST(StringUtilsTest, WideTextRoundTrip)
{
    // One character outside the basic plane is one code point.
    const std::wstring face = L"\U0001F600";
    // The count is 1 and the code point 0x0001F600 follows as four little-endian bytes, 8 bytes in
    // total.
    EXPECT_EQ(EncodeWide(face), Bytes({ 1, 0, 0, 0, 0x00, 0xF6, 0x01, 0x00 }));
    EXPECT_EQ(StringUtils::GetWStringSize(face), 8u);

    // Covers an empty text, a character above 127, one outside the basic plane next to a plain
    // one, and a text of 70000 characters, which is 280004 bytes when encoded.
    const std::wstring rows[] = { L"", L"Z\u00e4hne 13", face + L"x", std::wstring(70000, L'\u20ac') };
    for (const std::wstring& text : rows) {
        SCOPED_TRACE(text.size());
        const std::string encoded = EncodeWide(text);
        EXPECT_EQ(StringUtils::GetWStringSize(text), encoded.size());
        std::istringstream in(encoded);
        std::wstring out = L"old";
        ASSERT_TRUE(StringUtils::ReadWString(in, out));
        EXPECT_EQ(out, text);
    }
}

TEST(StringUtilsTest, EveryReaderFailsCleanlyOnATruncatedStream)
{
    // One encoding per reader, in the order of kReaders. The third reuses the byte string writer
    // because the local text reader expects the same layout of count and bytes.
    const std::string encodings[] = {
        EncodeStd("truncated text"),
        EncodeWide(L"truncated text"),
        EncodeStd("truncated text"),
    };
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(kReaders[r].name);
        const std::string& full = encodings[r];
        // Cuts 0 to 3 end inside the count and later ones inside the text. The full length is left
        // out, since reading it would succeed.
        for (std::size_t cut = 0; cut < full.size(); ++cut) {
            SCOPED_TRACE(cut);
            ExpectCleanFailure(kReaders[r], full.substr(0, cut));
        }
    }
}

TEST(StringUtilsTest, EveryReaderFailsCleanlyOnAHugeCount)
{
    // Each row must fail for all three readers, whatever their unit size. In the third row
    // 0x40000000 * 4 is 2^32, which is 0 in 32 bits, so a size computed that way would look
    // harmless. In the last row the byte readers miss one byte of four, while the wide reader
    // needs 16.
    struct Row {
        const char* name;
        std::string bytes;
    } rows[] = {
        { "count 0xFFFFFFFF, a few bytes follow", Bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 'a', 'b', 'c' }) },
        { "count 0xFFFFFFFF, nothing follows", Bytes({ 0xFF, 0xFF, 0xFF, 0xFF }) },
        { "count 0x40000000, wide count times four wraps 32 bits", Bytes({ 0, 0, 0, 0x40, 'a', 0, 0, 0 }) },
        { "count one past the end", Bytes({ 4, 0, 0, 0, 'a', 'b', 'c' }) },
    };
    for (const Reader& reader : kReaders) {
        SCOPED_TRACE(reader.name);
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            ExpectCleanFailure(reader, row.bytes);
        }
    }
}

TEST(StringUtilsTest, LocalTextWithAGivenHugeCountFailsCleanly)
{
    const std::string bytes = "abc";
    std::istringstream seekable(bytes);
    ZelkTest::ForwardOnlyBuffer buffer(bytes.data(), bytes.size());
    std::istream forwardOnly(&buffer);
    for (std::istream* in : { static_cast<std::istream*>(&seekable), &forwardOnly }) {
        std::wstring out = L"keep";
        // This overload takes the count as an argument, so "abc" is already text and no count is
        // read from the stream.
        EXPECT_FALSE(StringUtils::ReadStringFromStream(*in, 0xFFFFFFFFu, out));
        EXPECT_TRUE(in->fail());
        EXPECT_EQ(out, L"keep");
    }
}

TEST(StringUtilsTest, ReadersDoNotStartOnAFailedStream)
{
    for (const Reader& reader : kReaders) {
        SCOPED_TRACE(reader.name);
        // Valid input for all three readers: a count of 1, then 'a', which with its three zeros is
        // also one wide unit. Only the failbit can make the read fail.
        std::istringstream in(Bytes({ 1, 0, 0, 0, 'a', 0, 0, 0 }));
        in.setstate(std::ios::failbit);
        bool untouched = false;
        EXPECT_FALSE(reader.read(in, untouched));
        EXPECT_TRUE(untouched);
    }
}

TEST_F(StringUtilsLogTest, LocalTextFailuresAreLogged)
{
    // The two messages tell the stages apart: without a number the count itself could not be read,
    // with (1) the count was read but the text was not.
    struct Row {
        const char* name;
        std::string bytes;
        const char* message;
    } rows[] = {
        { "count cut short", Bytes({ 3, 0 }), "StringUtils::ReadStringFromStream read error\n" },
        { "count 0xFFFFFFFF", Bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 'A' }), "StringUtils::ReadStringFromStream read error (1)\n" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::istringstream in(row.bytes);
        std::wstring out;
        EXPECT_FALSE(StringUtils::ReadStringFromStream(in, out));
        // Only the end is compared, because earlier text may stand before the newest message. The
        // closing newline keeps the two messages from matching each other.
        EXPECT_TRUE(ReadLog().endsWith(row.message)) << ReadLog().constData();
    }
}

TEST(StringUtilsTest, LocalTextStopsAtZeroAndUsesWindows1252)
{
    // A, 0, B with count 3 gives A and consumes all three bytes.
    std::istringstream in(Bytes({ 3, 0, 0, 0, 'A', 0, 'B', 2, 0, 0, 0, 0xE4, 0x80 }));
    std::wstring out;
    ASSERT_TRUE(StringUtils::ReadStringFromStream(in, out));
    EXPECT_EQ(out, L"A");
    // Finds the count 2 only if the first call also consumed the 'B' behind the zero. The bytes
    // 0xE4 and 0x80 then give an a with two dots and the euro sign; Latin-1 would not map 0x80 to
    // the euro.
    ASSERT_TRUE(StringUtils::ReadStringFromStream(in, out));
    EXPECT_EQ(out, L"\u00e4\u20ac");

    EXPECT_EQ(StringUtils::WStringToLocal(L"\u00e4\u20ac"), Bytes({ 0xE4, 0x80 }));
    EXPECT_EQ(StringUtils::LocalToWString(Bytes({ 0xDF, 0x9C })), L"\u00df\u0153");
    EXPECT_EQ(StringUtils::WStringToUtf8(L"\u00e4\u20ac"), "\xC3\xA4\xE2\x82\xAC");
}

TEST(StringUtilsTest, LocalCodePageCanBeChanged)
{
    // The codec is shared state, so its name is kept to restore it below. An unknown name must be
    // refused without changing the current one.
    const QByteArray original = StringUtils::GetLocalCodecName();
    EXPECT_FALSE(StringUtils::SetLocalCodecName("no-such-code-page"));
    EXPECT_EQ(StringUtils::GetLocalCodecName(), original);

    ASSERT_TRUE(StringUtils::SetLocalCodecName("Windows-1251"));
    EXPECT_EQ(StringUtils::LocalToWString(Bytes({ 0xC0 })), L"\u0410");
    EXPECT_EQ(StringUtils::WStringToLocal(L"\u0410"), Bytes({ 0xC0 }));
    ASSERT_TRUE(StringUtils::SetLocalCodecName(original));
    // The same byte now gives the Latin letter U+00C0 instead of the Cyrillic U+0410, which proves
    // that conversions follow the restored codec.
    EXPECT_EQ(StringUtils::LocalToWString(Bytes({ 0xC0 })), L"\u00c0");
}

TEST(StringUtilsTest, FloatToStringUsesTheDefaultLocale)
{
    // A default-constructed QLocale is the current default; it is kept here because each row
    // replaces the default for the whole program.
    const QLocale original;
    struct Row {
        const char* name;
        QLocale locale;
        float value;
        int decimals;
        const char* expected;
    } rows[] = {
        { "decimal point", QLocale::c(), 2.5f, 2, "2.50" },
        { "no decimals", QLocale::c(), 2.75f, 0, "3" },
        { "negative", QLocale::c(), -0.5f, 1, "-0.5" },
        { "decimal comma", QLocale(QLocale::German, QLocale::Germany), 2.5f, 2, "2,50" },
        { "no group separator", QLocale(QLocale::German, QLocale::Germany), 12345.5f, 1, "12345,5" },
        { "no group separator, English", QLocale(QLocale::English, QLocale::UnitedStates), 12345.5f, 1, "12345.5" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QLocale::setDefault(row.locale);
        EXPECT_EQ(StringUtils::FloatToString(row.value, row.decimals), row.expected);
        EXPECT_EQ(StringUtils::FloatToWString(row.value, row.decimals), QString::fromLatin1(row.expected).toStdWString());
    }
    QLocale::setDefault(original);
}

TEST(StringUtilsTest, MatchWildcard)
{
    // The pattern must cover the whole text, so "ab" does not match "abx". Rows with repeated
    // parts force a star to stretch further: in "abcabc" the pattern "*bc" has to skip the first
    // "bc". "a*b*b" needs two separate b's, which "abab" has and "ab" lacks.
    struct Row {
        const char* text;
        const char* pattern;
        bool expected;
    } rows[] = {
        { "abcde", "a*e", true },
        { "abxde", "a?x*", true },
        { "abx", "a*x*d", false },
        { "abx", "*", true },
        { "abx", "abxd", false },
        { "abx", "ab", false },
        { "abx", "a?x", true },
        { "", "*", true },
        { "", "", true },
        { "", "?", false },
        { "abc", "**c", true },
        { "abcabc", "*bc", true },
        { "abcab", "*bc", false },
        { "model_13.stl", "model*.stl", true },
        { "model_13.stl.bak", "model*.stl", false },
        { "aXbXc", "a*b*c", true },
        { "ab", "a*b*b", false },
        { "abab", "a*b*b", true },
        { "abc", "abc*", true },
        { "ab", "abc*", false },
        { "xaby", "*ab*", true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.text) + " ~ " + row.pattern);
        EXPECT_EQ(StringUtils::MatchWildcard(row.text, row.pattern), row.expected);
    }
    EXPECT_FALSE(StringUtils::MatchWildcard("MODEL.STL", "*.stl"));
    EXPECT_TRUE(StringUtils::MatchWildcardNoCase("MODEL.STL", "*.stl"));
    EXPECT_TRUE(StringUtils::MatchWildcardNoCase("model.stl", "M?DEL.*"));
}

TEST(StringUtilsTest, CaseConversionIsByteWise)
{
    EXPECT_EQ(StringUtils::ToLower("AbC-9"), "abc-9");
    EXPECT_EQ(StringUtils::ToUpper("AbC-9"), "ABC-9");
    // Bytes above 127 are left alone in the C locale.
    EXPECT_EQ(StringUtils::ToLower(Bytes({ 0xC4, 'B' })), Bytes({ 0xC4, 'b' }));
}
