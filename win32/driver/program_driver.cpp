// Drives one of the shipped programs from outside, as a surveyor would use it: starts the
// program, finds its windows (FindWindow, the controls by their ids: 1000 + role), clicks
// and picks by messages, answers its message boxes, and closes it. The lists it computes
// stay in its work folder (the folder of the executable) for the caller to compare.
//
//   program_driver.exe --program=PATH\KOORDEX.exe --from=1989 --to=2000 --decimals=3 --extra=both
//   program_driver.exe --program=PATH\quasimod_2008R.exe --frame=2000 [--datum=kron86|evrf2007]
//
// Prints what it did and every message box; exit status 0 only when the run ended as a
// completed run does and the program then ended by its own close.
#include "ui/koordex/main_form.h"
#include "ui/quasimod/main_form.h"
#include "ui/quasimod/progress_form.h"
#include "win32/control_ids.h"
#include "win32/tests/system_error.h"
#include "win32/wide_text.h"
#include "win32/windows_api.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using ui::RoleNumber;

// Generous: on a busy machine a program under Wine may take long to show a window.
constexpr auto kWindowTimeout = 300s;
constexpr auto kRunTimeout = 300s;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The text as the window itself gives it (GetWindowText would give another process's
// controls only their stored captions).
std::string Text(HWND window) {
    wchar_t text[2048] = {};
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, 2048, reinterpret_cast<LPARAM>(text), SMTO_BLOCK,
                        5000, &copied);
    return win32::Narrow(text);
}

std::string ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return win32::Narrow(name);
}

// The shown top-level windows of the process of class `windowClass` (and caption, if
// given).
std::vector<HWND> ProcessWindows(DWORD process, const std::string& windowClass,
                                 const std::optional<std::string>& caption = std::nullopt) {
    struct Search {
        DWORD process;
        std::string windowClass;
        std::optional<std::string> caption;
        std::vector<HWND> found;
    } search{process, windowClass, caption, {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* search = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == search->process && IsWindowVisible(window) &&
                ClassOf(window) == search->windowClass &&
                (!search->caption || Text(window) == *search->caption)) {
                search->found.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

template <class Condition>
void WaitFor(Condition condition, std::chrono::seconds timeout, const std::string& what) {
    const auto until = Clock::now() + timeout;
    while (!condition()) {
        if (Clock::now() > until) {
            throw Failure("waited " + std::to_string(timeout.count()) + " s in vain for " + what);
        }
        std::this_thread::sleep_for(50ms);
    }
}

class Driver {
public:
    explicit Driver(const std::string& program) {
        const std::wstring path = win32::Widen(program);
        std::wstring command = L"\"" + path + L"\"";
        // Started elsewhere than its folder: its work folder is still the program's own.
        wchar_t elsewhere[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, elsewhere);
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        if (!CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            elsewhere, &startup, &process_)) {
            const DWORD code = GetLastError();
            throw Failure("cannot start " + program + ": CreateProcessW failed, " +
                          win32::testing::SystemErrorText(code));
        }
        std::printf("started %s\n", program.c_str());
    }

    ~Driver() {
        if (process_.hProcess) {
            if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
                TerminateProcess(process_.hProcess, 1);
            }
            CloseHandle(process_.hThread);
            CloseHandle(process_.hProcess);
        }
    }

    HWND Window(const std::string& caption) {
        HWND found = nullptr;
        WaitFor(
            [&] {
                const auto windows = ProcessWindows(process_.dwProcessId, "GeodeticListsForm",
                                                    caption);
                found = windows.empty() ? nullptr : windows.front();
                return found != nullptr;
            },
            kWindowTimeout, "the window \"" + caption + "\"");
        std::printf("window \"%s\"\n", caption.c_str());
        return found;
    }

    static HWND Control(HWND window, int role) {
        const HWND control = GetDlgItem(window, win32::ControlId(role));
        if (!control) throw Failure("no control " + std::to_string(role) + " in " + Text(window));
        return control;
    }

    // A click that may open message boxes: posted, so that this side stays free to answer.
    static void Click(HWND control) { PostMessageW(control, BM_CLICK, 0, 0); }

    static void ChooseRadio(HWND window, int role) {
        const HWND button = Control(window, role);
        Click(button);
        WaitFor([&] { return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED; },
                kWindowTimeout, Text(button) + " checked");
        std::printf("chose %s\n", Text(button).c_str());
    }

    // A pick from a combo box's list, as the control reports it to its window.
    static void Pick(HWND window, int role, int item) {
        const HWND box = Control(window, role);
        SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(box));
        if (SendMessageW(box, CB_GETCURSEL, 0, 0) != item) throw Failure("the pick did not take");
        std::printf("picked \"%s\"\n", Text(box).c_str());
    }

    // Answers the program's message boxes with OK until one says `last`; their texts.
    std::vector<std::string> AnswerMessagesUntil(const std::string& last) {
        std::vector<std::string> texts;
        WaitFor(
            [&] {
                for (const HWND box : ProcessWindows(process_.dwProcessId, "#32770")) {
                    const HWND text = GetDlgItem(box, 0xFFFF);
                    if (!text) continue;
                    texts.push_back(Text(text));
                    std::printf("message \"%s\": %s\n", Text(box).c_str(), texts.back().c_str());
                    // Once answered, it goes; wait for that before looking again.
                    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                                 reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
                    WaitFor([&] { return !IsWindow(box) || !IsWindowVisible(box); },
                            kWindowTimeout, "the message box to close");
                    if (texts.back() == last) return true;
                }
                return false;
            },
            kRunTimeout, "the message \"" + last + "\"");
        return texts;
    }

    void CloseAndWait(HWND mainWindow) {
        PostMessageW(mainWindow, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process_.hProcess,
                                static_cast<DWORD>(kWindowTimeout.count() * 1000)) !=
            WAIT_OBJECT_0) {
            throw Failure("the program did not end within " +
                          std::to_string(kWindowTimeout.count()) + " s of its window's close");
        }
        DWORD exitCode = 1;
        GetExitCodeProcess(process_.hProcess, &exitCode);
        if (exitCode != 0) throw Failure("the program ended with " + std::to_string(exitCode));
        std::printf("the program ended\n");
    }

private:
    PROCESS_INFORMATION process_{};
};

std::optional<int> ItemOf(const std::map<std::string, int>& items, const std::string& value) {
    const auto found = items.find(value);
    if (found == items.end()) return std::nullopt;
    return found->second;
}

void DriveKoordex(const std::string& program, const std::map<std::string, std::string>& options) {
    using ui::koordex::MainControl;
    const std::map<std::string, int> frames = {{"1989", 0}, {"2005", 1}, {"2000", 2}};
    const MainControl inputs[3] = {MainControl::Input1989, MainControl::Input2005,
                                   MainControl::Input2000};
    const MainControl outputs[3] = {MainControl::Output1989, MainControl::Output2005,
                                    MainControl::Output2000};
    const auto from = ItemOf(frames, options.at("from"));
    const auto to = ItemOf(frames, options.at("to"));
    const auto decimals = ItemOf({{"3", 0}, {"4", 1}, {"5", 2}}, options.at("decimals"));
    const auto extra = ItemOf({{"none", 0}, {"blh", 1}, {"puw", 2}, {"both", 3}},
                              options.at("extra"));
    if (!from || !to || !decimals || !extra) throw Failure("unknown choice");

    Driver driver(program);
    const HWND window = driver.Window(std::string(ui::koordex::MainForm().caption));
    Driver::ChooseRadio(window, RoleNumber(inputs[*from]));
    Driver::ChooseRadio(window, RoleNumber(outputs[*to]));
    Driver::Pick(window, RoleNumber(MainControl::Precision), *decimals);
    Driver::Pick(window, RoleNumber(MainControl::ExtraLists), *extra);
    Driver::Click(Driver::Control(window, RoleNumber(MainControl::Run)));
    const auto texts = driver.AnswerMessagesUntil(" KONIEC OBLICZEŃ");
    if (texts.size() != 1) throw Failure("the run said more than that it ended");
    driver.CloseAndWait(window);
}

void DriveQuasimod(const std::string& program, const std::map<std::string, std::string>& options) {
    using ui::quasimod::MainControl;
    const std::map<std::string, MainControl> frames = {{"1989", MainControl::FrameEtrf89},
                                                       {"2005", MainControl::FrameEtrf2005},
                                                       {"2000", MainControl::FrameEtrf2000}};
    const auto frame = frames.find(options.at("frame"));
    if (frame == frames.end()) throw Failure("unknown frame");
    // Kronstadt'86 is the window's choice at start; EVRF2007 names itself in every message.
    const auto datum = options.find("datum");
    const bool evrf2007 = datum != options.end() && datum->second == "evrf2007";
    if (datum != options.end() && !evrf2007 && datum->second != "kron86") throw Failure("unknown datum");
    const std::string note = evrf2007 ? "\nwysokości normalne w układzie PL-EVRF2007-NH" : "";

    Driver driver(program);
    const HWND window = driver.Window(std::string(ui::quasimod::MainForm().caption));
    if (evrf2007) Driver::ChooseRadio(window, RoleNumber(MainControl::DatumEvrf2007));
    Driver::ChooseRadio(window, RoleNumber(frame->second));
    Driver::Click(Driver::Control(window, RoleNumber(MainControl::Run)));
    const HWND progress = driver.Window(std::string(ui::quasimod::ProgressForm().caption));
    Driver::Click(Driver::Control(progress, RoleNumber(ui::quasimod::ProgressControl::Ok)));
    // One message per task (its two lists), then the end.
    const auto texts = driver.AnswerMessagesUntil(" koniec obliczeń " + note);
    if (texts.size() != 4) throw Failure("the run did not name three tasks");
    driver.CloseAndWait(window);
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const std::size_t equals = argument.find('=');
        if (argument.rfind("--", 0) != 0 || equals == std::string::npos) {
            std::fprintf(stderr, "usage: see the head of program_driver.cpp\n");
            return 2;
        }
        options[argument.substr(2, equals - 2)] = argument.substr(equals + 1);
    }
    try {
        const std::string program = options.at("program");
        const std::string name = program.substr(program.find_last_of("\\/") + 1);
        if (name == "KOORDEX.exe") {
            DriveKoordex(program, options);
        } else if (name == "quasimod_2008R.exe") {
            DriveQuasimod(program, options);
        } else {
            throw Failure("no program named " + name + " to drive");
        }
    } catch (const std::out_of_range&) {
        std::fprintf(stderr, "a choice is missing: see the head of program_driver.cpp\n");
        return 2;
    } catch (const std::exception& failure) {
        std::printf("FAILED: %s\n", failure.what());
        return 1;
    }
    std::printf("done\n");
    return 0;
}
