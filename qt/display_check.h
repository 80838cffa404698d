#pragma once
// A Qt program on Linux started where there is no display (a terminal without X or Wayland):
// told in Polish, exit 1, instead of Qt's English abort.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace qtui {

// True when Qt can be expected to find a display: a platform other than X or Wayland is
// asked for (QT_QPA_PLATFORM, or -platform on the command line: offscreen, vnc...), or the
// display variable of X or Wayland is set. Elsewhere than Linux always true.
inline bool DisplayExpected(int argc, char* argv[]) {
#if defined(__linux__)
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "-platform") == 0 || std::strcmp(argv[k], "--platform") == 0) {
            return true;
        }
    }
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && value[0] != '\0';
    };
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && platform[0] != '\0' && std::strncmp(platform, "xcb", 3) != 0 &&
        std::strncmp(platform, "wayland", 7) != 0) {
        return true;
    }
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
#else
    (void)argc;
    (void)argv;
    return true;
#endif
}

// The line told when no display is expected.
inline std::string NoDisplayMessage(const char* name) {
    return std::string(name) +
           ": brak ekranu graficznego (nie ustawiono zmiennej DISPLAY ani WAYLAND_DISPLAY); "
           "program okienkowy trzeba uruchomić w środowisku graficznym.\n";
}

}  // namespace qtui
