#pragma once
// What a folder holds, to show that a run changed nothing in it.
#include <string>
#include <vector>

namespace test_kit {

// Every entry of `folder` as "name=content", sorted; an entry that is not a plain file
// shows what it is ("<folder>", "<link to ...>", "<pipe>", "<socket>", "<device>") and
// is never opened, and a file that cannot be read shows "<unreadable>".
std::vector<std::string> FolderSnapshot(const std::string& folder);

}  // namespace test_kit
