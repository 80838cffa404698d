#pragma once
// A property that does not hold stops the fuzzer at once, with the input that broke it
// saved by libFuzzer as a crash case; the message says which property and why.
#include <string>
#include <string_view>

namespace fuzz {

[[noreturn]] void FailProperty(const char* file, int line, const char* condition,
                               const std::string& detail);

// The bytes of `text` made readable on a terminal: printable ASCII as is, others as \xNN;
// long texts are cut in the middle.
std::string Printable(std::string_view text);

}  // namespace fuzz

#define FUZZ_CHECK(condition, detail)                                           \
    do {                                                                        \
        if (!(condition)) ::fuzz::FailProperty(__FILE__, __LINE__, #condition, (detail)); \
    } while (0)

namespace fuzz {

// The x87 unit as every input must find and leave it: register stack empty, round to
// nearest, 64-bit precision, all faults masked. A leaked register would make a later,
// unrelated operation fail; this catches the input that leaked it.
void CheckFloatingPointUnit(const char* when);

// Clears every floating-point flag, then raises the fault flags (invalid, division by
// zero, overflow) when `stale` is set: a caller that left them raised (a window's own
// arithmetic, an earlier record) must not change what a run writes.
void StartWithFaultFlags(bool stale);

// Checks the x87 unit when an input starts and when it ends.
struct FloatingPointUnitWatch {
    FloatingPointUnitWatch() { CheckFloatingPointUnit("before the input"); }
    ~FloatingPointUnitWatch() { CheckFloatingPointUnit("after the input"); }
    FloatingPointUnitWatch(const FloatingPointUnitWatch&) = delete;
    FloatingPointUnitWatch& operator=(const FloatingPointUnitWatch&) = delete;
};

}  // namespace fuzz
