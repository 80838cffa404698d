// The Windows front-end's tests: real windows, driven by messages under Wine (or Windows).
//   win32_front_tests.exe --samples=DIR --model=FILE [--evrf2007-model=FILE] --tools=DIR
//                         [--printer=printer|none] [GoogleTest flags]
// Each setting not given on the command line is taken from the environment
// (WIN32_TEST_SAMPLES, WIN32_TEST_MODEL, WIN32_TEST_EVRF2007_MODEL, WIN32_TEST_TOOLS,
// WIN32_TEST_PRINTER), as CTest gives it to every case.
// Ends with "N passed, M failed"; the exit status is 0 only when every test passed.
#include "win32/tests/test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void TakeFromEnvironment(std::string& setting, const char* name) {
    const char* value = std::getenv(name);
    if (setting.empty() && value != nullptr) setting = value;
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    win32::testing::TestSettings& settings = win32::testing::Settings();
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        auto value = [argument](std::string_view name) -> const char* {
            return argument.substr(0, name.size()) == name ? argument.data() + name.size()
                                                           : nullptr;
        };
        if (const char* samples = value("--samples=")) settings.samples = samples;
        if (const char* model = value("--model=")) settings.model = model;
        if (const char* model = value("--evrf2007-model=")) settings.evrf2007Model = model;
        if (const char* tools = value("--tools=")) settings.tools = tools;
        if (const char* printer = value("--printer=")) settings.printerCheck = printer;
    }
    TakeFromEnvironment(settings.samples, "WIN32_TEST_SAMPLES");
    TakeFromEnvironment(settings.model, "WIN32_TEST_MODEL");
    TakeFromEnvironment(settings.evrf2007Model, "WIN32_TEST_EVRF2007_MODEL");
    TakeFromEnvironment(settings.tools, "WIN32_TEST_TOOLS");
    TakeFromEnvironment(settings.printerCheck, "WIN32_TEST_PRINTER");
    const int status = RUN_ALL_TESTS();
    const ::testing::UnitTest& tests = *::testing::UnitTest::GetInstance();
    std::printf("%d passed, %d failed\n", tests.successful_test_count(),
                tests.failed_test_count());
    std::fflush(stdout);
    return status == 0 && tests.failed_test_count() == 0 ? 0 : 1;
}
