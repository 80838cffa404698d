// The code table is checked against the system's own CP1250 converter (the C library's
// iconv; on Windows the code page 1250 of the system itself), an independent table, and
// every byte must survive the trip through UTF-8 and back.
#include "platform/windows1250.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace {

#ifdef _WIN32
// Converts between "CP1250" and "UTF-8" through UTF-16 with the system's tables; nothing
// when the system refuses (undefined byte or unmappable text).
std::optional<std::string> Iconv(const char* from, const char* to, const std::string& in) {
    const auto codePage = [](const char* name) -> UINT {
        return std::strcmp(name, "CP1250") == 0 ? 1250u : CP_UTF8;
    };
    const UINT source = codePage(from);
    const UINT target = codePage(to);
    const int length = static_cast<int>(in.size());
    std::wstring wide(in.size() + 1, L'\0');
    const int units = ::MultiByteToWideChar(source, MB_ERR_INVALID_CHARS, in.data(), length,
                                            wide.data(), static_cast<int>(wide.size()));
    if (units <= 0) return std::nullopt;
    std::string out(in.size() * 4 + 16, '\0');
    BOOL unmappable = FALSE;
    const int bytes = ::WideCharToMultiByte(
        target, target == CP_UTF8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS, wide.data(),
        units, out.data(), static_cast<int>(out.size()), nullptr,
        target == CP_UTF8 ? nullptr : &unmappable);
    if (bytes <= 0 || unmappable) return std::nullopt;
    out.resize(static_cast<std::size_t>(bytes));
    return out;
}
#else
// Converts with iconv; nothing when iconv refuses (undefined byte or unmappable text).
std::optional<std::string> Iconv(const char* from, const char* to, const std::string& in) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string input = in;
    std::string out(in.size() * 4 + 16, '\0');
    char* src = input.data();
    std::size_t srcLeft = input.size();
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    const std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (r == static_cast<std::size_t>(-1)) return std::nullopt;
    out.resize(out.size() - dstLeft);
    return out;
}
#endif

bool IsUndefinedByte(int b) {
    return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98;
}

TEST(Windows1250, EveryDefinedByteMatchesTheSystemConverter) {
    ASSERT_TRUE(Iconv("CP1250", "UTF-8", "a")) << "iconv lacks CP1250";
    for (int b = 0; b < 256; ++b) {
        if (IsUndefinedByte(b)) continue;
        const std::string byte(1, static_cast<char>(b));
        const auto reference = Iconv("CP1250", "UTF-8", byte);
        ASSERT_TRUE(reference) << "byte " << b;
        EXPECT_EQ(platform::Windows1250ToUtf8(byte), *reference) << "byte " << b;
        const auto back = Iconv("UTF-8", "CP1250", *reference);
        ASSERT_TRUE(back);
        EXPECT_EQ(platform::Utf8ToWindows1250(*reference), *back) << "byte " << b;
    }
}

TEST(Windows1250, UndefinedBytesStandForTheirOwnNumberAndComeBack) {
    for (int b : {0x81, 0x83, 0x88, 0x90, 0x98}) {
        EXPECT_EQ(platform::Windows1250ToCodePoint(static_cast<unsigned char>(b)), char32_t(b));
        EXPECT_EQ(platform::CodePointToWindows1250(char32_t(b)), static_cast<unsigned char>(b));
    }
    // The other C1 code points have no byte: 0x80, 0x82, ... carry other characters.
    for (char32_t cp : {0x80u, 0x82u, 0x8Au, 0x9Fu}) {
        EXPECT_FALSE(platform::CodePointToWindows1250(cp)) << std::hex << unsigned(cp);
    }
}

TEST(Windows1250, EveryByteValueSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    all += "\r\n\r\n\n\r";
    EXPECT_EQ(platform::Utf8ToWindows1250(platform::Windows1250ToUtf8(all)), all);
}

TEST(Windows1250, PolishLetters) {
    // Bytes of the code page as published, written out by hand.
    EXPECT_EQ(platform::Utf8ToWindows1250("ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ"),
              "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF \xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF");
}

TEST(Windows1250, TextWithoutABytePlaceIsReplaced) {
    struct Case { const char* utf8; const char* expected; };
    const Case cases[] = {
        {"a\xE4\xB8\xAD" "b", "a?b"},         // CJK letter: no byte in the code page
        {"\xF0\x9F\x98\x80", "?"},            // outside the BMP: one character, one mark
        {"x\xFFy", "x?y"},                    // a byte that starts no sequence
        {"\xC0\x80", "??"},                   // overlong NUL: malformed, byte by byte
        {"\xE2\x82", "??"},                   // cut sequence at the end
        {"\xED\xA0\x80", "???"},              // a UTF-16 surrogate is not a character
        {"\xE2\x82\xAC", "\x80"},             // euro sign is defined
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::Utf8ToWindows1250(c.utf8), c.expected) << c.utf8;
    }
    EXPECT_EQ(platform::Utf8ToWindows1250("\xE4\xB8\xAD", '#'), "#");
}

}  // namespace
