#include "tests/tool_run.h"

#include "test_kit/folder_snapshot.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace robustness {

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;
constexpr int kCannotDropRoot = 125;
constexpr int kCannotExec = 126;

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool DropRoot() {
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

// The unprivileged user may not reach the build's folder (a clone under /root): the tool is
// run from a copy in a folder every user reaches, with the model files that lie beside it.
std::string CopyForEveryone(const std::string& tool, const TempFolder& reachable) {
    const fs::path from(tool);
    const std::string copy = reachable / from.filename().string();
    fs::copy_file(from, copy, fs::copy_options::overwrite_existing);
    fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    for (const char* beside : {"quasimod_2008R.bin", "quasimod_EVRF2007.bin"}) {
        const fs::path model = from.parent_path() / beside;
        if (!fs::exists(model)) continue;
        fs::copy_file(model, reachable / beside, fs::copy_options::overwrite_existing);
        fs::permissions(reachable / beside, fs::perms::owner_read | fs::perms::owner_write |
                                                fs::perms::group_read | fs::perms::others_read);
    }
    return copy;
}

}  // namespace

ToolResult RunTool(const std::string& tool, const std::vector<std::string>& arguments, RunAs as,
                   const ToolLimits& limits, const std::string& currentFolder) {
    const TempFolder capture;
    const std::string outPath = capture / "stdout";
    const std::string errPath = capture / "stderr";
    const TempFolder reachable;
    const std::string program = as == RunAs::Nobody ? CopyForEveryone(tool, reachable) : tool;
    std::vector<std::string> argv_storage;
    argv_storage.push_back(program);
    argv_storage.insert(argv_storage.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : argv_storage) argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(kCannotExec);
        if (as == RunAs::Nobody && !DropRoot()) ::_exit(kCannotDropRoot);
        if (limits.fileBytes != 0) {
            // An ignored signal stays ignored in the tool, so a write past the limit fails.
            ::signal(SIGXFSZ, SIG_IGN);
            struct rlimit size {};
            ::getrlimit(RLIMIT_FSIZE, &size);
            size.rlim_cur = static_cast<rlim_t>(limits.fileBytes);
            if (::setrlimit(RLIMIT_FSIZE, &size) != 0) ::_exit(kCannotExec);
        }
        if (!currentFolder.empty() && ::chdir(currentFolder.c_str()) != 0) ::_exit(kCannotExec);
        ::execv(program.c_str(), argv.data());
        ::_exit(kCannotExec);
    }
    ToolResult result;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limits.seconds);
    for (;;) {
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child) break;
        if (ended < 0 && errno != EINTR) throw std::runtime_error("waitpid failed");
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            result.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (result.exitCode == kCannotDropRoot) throw std::runtime_error("cannot run as nobody");
    if (result.exitCode == kCannotExec) throw std::runtime_error("cannot start " + tool);
    result.out = FileText(outPath);
    result.err = FileText(errPath);
    return result;
}

bool CanRunAsNobody() {
    if (::geteuid() != 0) return false;
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) ::_exit(DropRoot() ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string TempFolder::Read(std::string_view name) const {
    return test_kit::FileBytes(*this / name);
}

bool TempFolder::Has(std::string_view name) const {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(*this / name, ignored));
}

std::vector<std::string> TempFolder::Snapshot() const { return test_kit::FolderSnapshot(path()); }

}  // namespace robustness
