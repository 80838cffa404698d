#pragma once
// Work folders, list files and result-line parsing for the tests of the transformation run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "etrf/transformation_run.h"
#include "test_kit/folder_snapshot.h"
#include "test_kit/list_lines.h"
#include "test_kit/scratch_folder.h"

namespace etrf::testing {

namespace fs = std::filesystem;

inline const fs::path kFixtures = ETRF_FIXTURES_DIR;
inline const fs::path kSamples = fs::path(ETRF_FIXTURES_DIR) / ".." / ".." / ".." / "samples" / "etrf";

// The kit's scratch folder, as a std::filesystem path, with what the run's tests do in it.
class WorkFolder {
public:
    WorkFolder() : folder_("etrf-test-"), path_(test_kit::FileSystemPath(folder_.path())) {}

    const fs::path& path() const { return path_; }
    std::string str() const { return folder_.path(); }
    fs::path operator/(const std::string& name) const { return path_ / name; }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        EXPECT_TRUE(in.good()) << "missing list " << name;
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // An entry of exactly this spelling (on Windows the path alone would reach any spelling).
    bool Has(const std::string& name) const {
        for (const auto& entry : fs::directory_iterator(path_)) {
            if (entry.path().filename().string() == name) return true;
        }
        return false;
    }
    void CopyIn(const fs::path& from, const std::string& name) const {
        fs::copy_file(from, path_ / name, fs::copy_options::overwrite_existing);
    }
    // Names in the folder with their contents, to show that nothing changed.
    std::set<std::string> Snapshot() const {
        const std::vector<std::string> entries = test_kit::FolderSnapshot(str());
        return {entries.begin(), entries.end()};
    }

private:
    test_kit::ScratchFolder folder_;
    fs::path path_;  // folder_'s
};

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

using test_kit::ListLines;

inline std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    return {std::istream_iterator<std::string>(in), {}};
}

inline RunSettings Settings(const WorkFolder& folder, ReferenceFrame input, ReferenceFrame output,
                            int decimals = 4, ListKindSet extra = {}) {
    RunSettings settings;
    settings.WorkFolder = folder.str();
    settings.InputFrame = input;
    settings.OutputFrame = output;
    settings.OutputDecimals = decimals;
    settings.AdditionalLists = extra;
    return settings;
}

// The same settings streamed on `threads` threads (the calling one included) in blocks of
// `blockLines` lines.
inline RunSettings Streamed(RunSettings settings, int threads, std::size_t blockLines) {
    settings.Stream = {threads, blockLines};
    return settings;
}

inline const char* FrameYear(ReferenceFrame frame) {
    switch (frame) {
        case ReferenceFrame::Etrf89: return "1989";
        case ReferenceFrame::Etrf2005: return "2005";
        case ReferenceFrame::Etrf2000: return "2000";
        default: return "none";
    }
}

}  // namespace etrf::testing
