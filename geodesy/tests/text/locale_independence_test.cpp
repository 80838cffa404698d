// A Qt program calls setlocale(LC_ALL, "") at start; under a Polish locale the C library's
// decimal separator becomes ",". Lists keep "." for reading and writing all the same.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "geodesy/field_conversion.h"
#include "geodesy/list_fields.h"
#include "geodesy/number_format.h"

namespace geodesy {
namespace {

#ifdef _WIN32
constexpr const char* kPolishLocaleName = "Polish_Poland.1250";
#else
constexpr const char* kPolishLocaleName = "pl_PL.UTF-8";
#endif

// Switches the whole process to the Polish locale for one test and back to "C" after it.
class PolishLocale {
public:
    PolishLocale() : active_(std::setlocale(LC_ALL, kPolishLocaleName) != nullptr) {}
    ~PolishLocale() { std::setlocale(LC_ALL, "C"); }
    bool active() const { return active_; }
private:
    bool active_;
};

#define ENTER_POLISH_LOCALE(guard)                                                              \
    PolishLocale guard;                                                                         \
    if (!guard.active())                                                                        \
        GTEST_SKIP() << "locale " << kPolishLocaleName << " is not installed (scripts/setup.sh generates it)"; \
    ASSERT_STREQ(std::localeconv()->decimal_point, ",")

// The fast path (up to 19 digits, scale within 10^27) and the rare ones (large scales, many
// digits) read the same under both locales.
const std::vector<std::string> kFields = {
    "19.85593", "3696865.52504", "-0.0345", ".5", "1.5e-40", "123456789012345678901234e-40",
    "1.234567890123456789012345e3", "4e-4951"};

TEST(PolishLocale, ReadingKeepsThePoint) {
    std::vector<long double> inC;
    for (const std::string& field : kFields) inC.push_back(FieldToReal(field));

    ENTER_POLISH_LOCALE(polish);
    for (std::size_t i = 0; i < kFields.size(); ++i) EXPECT_EQ(FieldToReal(kFields[i]), inC[i]) << kFields[i];
    EXPECT_EQ(FieldToReal("19.85593"), 1985593.0L / 100000.0L);
    EXPECT_THROW(FieldToReal("19,85593"), ConversionError);
    EXPECT_EQ(FieldToInteger("51"), 51);

    LineFields fields;
    ASSERT_EQ(SplitListLine("A100 51 32 19,85593", fields), 5);  // the comma still separates
    EXPECT_EQ(fields.Field(4), "19");
    EXPECT_EQ(fields.Field(5), "85593");
}

TEST(PolishLocale, WritingKeepsThePointAndNoGrouping) {
    ENTER_POLISH_LOCALE(polish);
    EXPECT_EQ(FormatFixed(19.85593L, 9, 6), "19.855930");
    EXPECT_EQ(FormatFixed(-3696865.52504L, 15, 4), "  -3696865.5250");
    EXPECT_EQ(FormatFixed(1.5e40L, 0, 2), "1.50E+40");  // the scientific path too
    EXPECT_EQ(FormatInteger(1234567, 0), "1234567");
}

}  // namespace
}  // namespace geodesy
