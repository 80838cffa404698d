/*
 * Gives the window tests what they share: files and folders to compare byte by byte, a run of a
 * batch tool with its output caught, and a fixture that pumps messages on the test's own thread.
 * The settings object is filled by main before the tests start, and RunTool takes the tools'
 * folder from it. The fixture's clicking and its wait for the foreground go through Pump, and its
 * TearDown holds the dialogs that came against those the test expected.
 */
#include "win32/tests/test_support.h"

#include "platform/file_system.h"
#include "win32/tests/system_error.h"
#include "win32/wide_text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>

namespace win32::testing {

TestSettings& Settings() {
    static TestSettings settings;
    return settings;
}

ScratchFolder::ScratchFolder(std::string_view label)
    : folder_("win32-front-" + std::string(label) + "-") {}

std::string ScratchFolder::File(std::string_view name) const {
    return platform::JoinPath(Path(), name);
}

// The copy keeps the source's file name and replaces a file of that name already there. A copy
// that fails throws std::filesystem::filesystem_error.
void ScratchFolder::CopyIn(const std::string& source) const {
    const std::filesystem::path from = platform::FileSystemPath(source);
    std::filesystem::copy_file(from, platform::FileSystemPath(Path()) / from.filename(),
                               std::filesystem::copy_options::overwrite_existing);
}

// Binary mode keeps line ends as they are on disk, which SameFiles relies on. A file that cannot
// be opened reads as an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(platform::FileSystemPath(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(platform::FileSystemPath(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> FileNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(platform::FileSystemPath(folder))) {
        names.push_back(Narrow(entry.path().filename().wstring()));
    }
    // A directory is listed in no promised order, and SameFiles compares the lists position by
    // position.
    std::sort(names.begin(), names.end());
    return names;
}

::testing::AssertionResult SameFiles(const std::string& expected, const std::string& actual) {
    const std::vector<std::string> expectedNames = FileNames(expected);
    const std::vector<std::string> actualNames = FileNames(actual);
    if (expectedNames != actualNames) {
        std::string message = "the folders hold different files:";
        for (const auto& name : expectedNames) message += " " + name;
        message += " | ";
        for (const auto& name : actualNames) message += " " + name;
        return ::testing::AssertionFailure() << message;
    }
    // The names are equal by now, so one list serves both folders. The first file that differs
    // ends the comparison.
    for (const std::string& name : expectedNames) {
        if (ReadBytes(platform::JoinPath(expected, name)) !=
            ReadBytes(platform::JoinPath(actual, name))) {
            return ::testing::AssertionFailure() << name << " differs";
        }
    }
    return ::testing::AssertionSuccess() << expectedNames.size() << " files alike";
}

ToolRun::operator ::testing::AssertionResult() const {
    if (ended && exitCode == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << problem;
}

// A run that did not end equals no code, so a tool that could not be started does not pass for one
// that returned 0.
bool operator==(const ToolRun& run, int exitCode) { return run.ended && run.exitCode == exitCode; }

void PrintTo(const ToolRun& run, std::ostream* out) {
    *out << (run.ended ? "exit code " + std::to_string(run.exitCode) : std::string("no exit code"));
    if (!run.problem.empty()) *out << " (" << run.problem << ")";
}

ToolRun RunTool(const std::string& tool, const std::string& arguments, const std::string& folder) {
    ToolRun run;
    // Joins its arguments into the problem and returns the run with ended not set, which marks it
    // as one without an exit code.
    const auto failed = [&run](const auto&... parts) {
        std::ostringstream message;
        (message << ... << parts);
        run.problem = message.str();
        return run;
    };
    if (Settings().tools.empty()) return failed("no folder of the batch tools given (--tools=)");
    const std::string program = platform::JoinPath(Settings().tools, tool + ".exe");
    const std::string described = program + " " + arguments + " in " + folder;
    // What the tool prints goes to a file of its own, shown when the run fails; the tool
    // needs no console then, and gets none (DETACHED_PROCESS, not CREATE_NO_WINDOW): the
    // hidden console Wine makes for it outlives the tool for a while, holding the output
    // file and the tool's folder open, and both scratch folders were left behind.
    const ScratchFolder capture("tool-output");
    const std::string outputPath = capture.File("output.txt");
    SECURITY_ATTRIBUTES inherited{};
    inherited.nLength = sizeof(inherited);
    // The tool can write to this handle only if it is inheritable and CreateProcessW is told to
    // pass handles on.
    inherited.bInheritHandle = TRUE;
    const HANDLE output = CreateFileW(Widen(outputPath).c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (output == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        return failed("cannot create ", outputPath, " for the tool's output: ",
                      SystemErrorText(code));
    }
    // The program is quoted so that a path with spaces stays one word; the arguments go in as
    // given. CreateProcessW may write into its command line, hence a buffer that can be changed.
    std::wstring command = L"\"" + Widen(program) + L"\" " + Widen(arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output;
    startup.hStdError = output;
    PROCESS_INFORMATION process{};
    const std::wstring directory = Widen(folder);
    const BOOL started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE,
                                        DETACHED_PROCESS, nullptr, directory.c_str(), &startup,
                                        &process);
    // Read before CloseHandle, which could replace the error code.
    const DWORD startError = GetLastError();
    CloseHandle(output);  // the tool has its own
    if (!started) {
        return failed("CreateProcessW failed for ", described, ": ", SystemErrorText(startError));
    }
    // A bound for a tool that hangs, far beyond any run's time on a busy machine.
    constexpr DWORD kToolMilliseconds = 10 * 60 * 1000;
    const DWORD waited = WaitForSingleObject(process.hProcess, kToolMilliseconds);
    const DWORD waitError = GetLastError();
    DWORD exitCode = 0;
    // The exit code is asked for only after the process has ended, since a running one would
    // report STILL_ACTIVE as if it were its code.
    const BOOL ended = waited == WAIT_OBJECT_0 && GetExitCodeProcess(process.hProcess, &exitCode);
    const DWORD exitError = GetLastError();
    if (waited != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
        // TerminateProcess can return before the process is gone; this wait gives it time to
        // release the output file, which is read next.
        WaitForSingleObject(process.hProcess, 30000);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    const std::string said = ReadBytes(outputPath);
    if (waited == WAIT_TIMEOUT) {
        return failed(described, " did not end within ", kToolMilliseconds / 1000,
                      " s (stopped); it said: ", said);
    }
    if (waited != WAIT_OBJECT_0) {
        return failed("WaitForSingleObject on ", described, " failed: ", SystemErrorText(waitError));
    }
    if (!ended) {
        return failed("GetExitCodeProcess of ", described, " failed: ", SystemErrorText(exitError));
    }
    // A nonzero code still counts as ended, so a test can expect it by comparing the run with,
    // say, 2; the problem text serves tests that wanted 0.
    run.ended = true;
    run.exitCode = static_cast<int>(exitCode);
    if (exitCode != 0) {
        std::ostringstream message;
        message << described << " ended with exit code " << exitCode << "; it said: " << said;
        run.problem = message.str();
    }
    return run;
}

// A view of another kind throws std::bad_cast here instead of giving a wrong reference.
FormView& FormOf(ui::FormView& view) { return dynamic_cast<FormView&>(view); }

EditorView& EditorOf(ui::EditorView& view) { return dynamic_cast<EditorView&>(view); }

std::string TextOf(HWND window) {
    // One more than the length, for the terminating null that GetWindowTextW writes; the resize
    // then cuts to what was copied. For "Help" that is 5, then 4. A null window gives an empty
    // string.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

std::vector<HWND> ShownWindowsCaptioned(const std::string& caption) {
    struct Search {
        std::string caption;
        std::vector<HWND> found;
    } search{caption, {}};
    // Sees only this thread's top-level windows. The lambda captures nothing, as a callback must,
    // and gets the search through LPARAM; returning TRUE carries on, so all matches are collected.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto* search = reinterpret_cast<Search*>(data);
            if (IsWindowVisible(window) && TextOf(window) == search->caption) {
                search->found.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

WindowTest::~WindowTest() {
    // A program's end leaves WM_QUIT behind; the next test's dialogs would take it.
    MSG message;
    while (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

void WindowTest::TearDown() {
    // Lets a dialog that is still on its way arrive, so that it is counted below.
    Pump();
    EXPECT_EQ(dialogs_.Unexpected(), 0) << "a dialog came that the test did not expect";
    EXPECT_EQ(dialogs_.AnswersLeft(), 0u) << "a dialog the test expected did not come";
}

void WindowTest::Pump(int milliseconds) {
    const ULONGLONG until = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    // The messages are handled at least once, even for a wait of 0 ms.
    do {
        frontEnd_.HandlePendingMessages();
        Sleep(5);
    } while (GetTickCount64() < until);
}

::testing::AssertionResult WindowTest::BringToFront(HWND window) {
    if (window == nullptr) return ::testing::AssertionFailure() << "no window to bring to front";
    const ULONGLONG until = GetTickCount64() + 60000;
    for (;;) {
        // Asked again in each round, as Windows may refuse or another window may take the front.
        // Success needs the window in front, active, and holding the focus itself or in a child.
        if (GetForegroundWindow() != window) SetForegroundWindow(window);
        Pump(20);
        const HWND focus = GetFocus();
        if (GetForegroundWindow() == window && GetActiveWindow() == window &&
            (focus == window || IsChild(window, focus))) {
            return ::testing::AssertionSuccess();
        }
        if (GetTickCount64() > until) {
            return ::testing::AssertionFailure()
                   << "after a minute the window \"" << TextOf(window)
                   << "\" is still not the active one in front: in front \""
                   << TextOf(GetForegroundWindow()) << "\", active \""
                   << TextOf(GetActiveWindow()) << "\", focus " << (focus ? "elsewhere" : "nowhere");
        }
    }
}

void WindowTest::Click(HWND control) {
    ASSERT_NE(control, nullptr);
    SendMessageW(control, BM_CLICK, 0, 0);
    // The click is handled before SendMessageW returns; this deals with messages it left in the
    // queue.
    Pump();
}

}  // namespace win32::testing
