#pragma once
// The work folder as the main windows show and use it: the status bar's text, and the lists
// found in it whatever the letter case of their stored names.
#include <string>
#include <string_view>

namespace ui {

// " Folder roboczy = " and the folder.
std::string WorkFolderStatusText(const std::string& workFolder);

// The full path of the list `name` of the work folder (the stored spelling when one exists
// in another letter case); never cut.
std::string WorkFolderListPath(const std::string& workFolder, std::string_view name);
// True when a regular file is there.
bool WorkFolderListExists(const std::string& workFolder, std::string_view name);

}  // namespace ui
