#pragma once
// What the tests of the Windows front-end share: the paths given on the command line,
// scratch work folders, files as bytes, the batch tools as processes, the windows behind
// the views, and a fixture that owns a front-end and answers its dialogs.
#include "test_kit/scratch_folder.h"
#include "ui/views.h"
#include "win32/editor_view.h"
#include "win32/form_view.h"
#include "win32/front_end.h"
#include "win32/tests/dialog_answerer.h"

#include <gtest/gtest.h>

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace win32::testing {

// Given by the test script (Windows paths, UTF-8).
struct TestSettings {
    std::string samples;       // the samples folder (geoid\, etrf\)
    std::string model;         // quasimod_2008R.bin built on Linux
    std::string evrf2007Model;  // quasimod_EVRF2007.bin built on Linux
    std::string tools;         // the folder of koordex-batch.exe and quasimod-batch.exe
    std::string printerCheck;  // "printer": a printer must be there; "none": none may be
};
TestSettings& Settings();

// A new empty folder of its own (the kit's scratch folder, named after `label`), removed
// with everything in it at the end.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view label);

    const std::string& Path() const { return folder_.path(); }
    std::string File(std::string_view name) const;
    // Copies `source` (a file) in under its own name.
    void CopyIn(const std::string& source) const;

private:
    test_kit::ScratchFolder folder_;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, std::string_view bytes);
// The names of the files in `folder`, sorted.
std::vector<std::string> FileNames(const std::string& folder);
// Every file of `expected` holds the same bytes in `actual`, and no other file is there.
::testing::AssertionResult SameFiles(const std::string& expected, const std::string& actual);

// A batch tool's run: its exit code when it ended by itself, and otherwise or on a failure
// what went wrong (the system's error code and text when it could not be started or waited
// for, its exit code and what it printed). ASSERT_TRUE(RunTool(...)) and
// ASSERT_EQ(RunTool(...), 0) both show the reason.
struct ToolRun {
    bool ended = false;
    int exitCode = -1;
    std::string problem;
    operator ::testing::AssertionResult() const;  // success: ended with exit code 0
};
bool operator==(const ToolRun& run, int exitCode);
void PrintTo(const ToolRun& run, std::ostream* out);

// Runs the batch tool `tool` (koordex-batch, quasimod-batch) in `folder`.
ToolRun RunTool(const std::string& tool, const std::string& arguments, const std::string& folder);

FormView& FormOf(ui::FormView& view);
EditorView& EditorOf(ui::EditorView& view);
std::string TextOf(HWND window);
// The shown top-level windows of this thread with the caption `caption`.
std::vector<HWND> ShownWindowsCaptioned(const std::string& caption);

// A front-end and a dialog answerer per test; at the end no dialog may have come unasked.
class WindowTest : public ::testing::Test {
protected:
    ~WindowTest() override;
    void TearDown() override;
    // Handles the waiting messages for about `milliseconds` (at least once).
    void Pump(int milliseconds = 50);
    void Click(HWND control);
    // Makes `window` the active foreground window and waits (handling messages, up to a
    // minute) until the system says so: the activation Wine delivers later on a busy
    // machine would otherwise move the focus a test has just set. Fails saying what was
    // active and in front instead.
    ::testing::AssertionResult BringToFront(HWND window);

    FrontEnd frontEnd_;
    DialogAnswerer dialogs_;
};

}  // namespace win32::testing
