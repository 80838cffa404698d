#include "ui/work_folder.h"

#include "platform/file_system.h"

namespace ui {

std::string WorkFolderStatusText(const std::string& workFolder) {
    return " Folder roboczy = " + workFolder;
}

std::string WorkFolderListPath(const std::string& workFolder, std::string_view name) {
    return platform::ResolveListPath(workFolder, name);
}

bool WorkFolderListExists(const std::string& workFolder, std::string_view name) {
    return platform::FileExists(WorkFolderListPath(workFolder, name));
}

}  // namespace ui
