#pragma once
// Windows-1250 <-> Unicode. Lists are bytes in Windows-1250; windows show them as text.
// Every byte has a code point and maps back to itself, so text taken from a list and
// written again keeps every byte: the five byte values the code page leaves undefined
// (0x81 0x83 0x88 0x90 0x98) stand for the C1 control code points of the same number.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Code point that the byte stands for (never fails).
char32_t Windows1250ToCodePoint(unsigned char byte);

// Byte that stands for `codePoint`, or nothing when the code page has none.
std::optional<unsigned char> CodePointToWindows1250(char32_t codePoint);

// Windows-1250 bytes as UTF-8.
std::string Windows1250ToUtf8(std::string_view bytes);

// UTF-8 as Windows-1250 bytes. A character without a byte, and each byte of malformed
// UTF-8, becomes `replacement`.
std::string Utf8ToWindows1250(std::string_view utf8, char replacement = '?');

}  // namespace platform
