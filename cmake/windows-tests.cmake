# What the Windows build's tests under Wine share (included by win32/ and tests/windows/):
# - LINUX_BUILD_DIR: a Linux build folder whose bin/ holds koordex-batch, quasimod-batch and
#   both model files (scripts/windows-test.sh gives it); without it only the unit tests are
#   registered;
# - the Wine prefixes, each made on first use by scripts/wine-run.sh, the emulator:
#   WINE_PREFIX_UNITS (the unit tests and the checks of the tools: Wine's null driver),
#   WINE_PREFIX_WINDOWS (the window tests: null driver, a Wine server started with the
#   private print server's address), WINE_PREFIX_X11 (the windows on virtual X screens);
# - PRINT_SERVER_DIR: the private print server's folder, in /tmp whatever the build's
#   folder, since its socket's path must stay short (a Unix socket's path has at most 107
#   bytes), one per build folder;
# - windows_path(<variable> <path>): the Windows path of a Linux path (drive Z: is the root).
set(LINUX_BUILD_DIR "" CACHE PATH
    "A Linux build folder (bin/: koordex-batch, quasimod-batch, the model files) for the checks under Wine")
set(WINE_RUN "${PROJECT_SOURCE_DIR}/scripts/wine-run.sh")
set(WINE_PREFIX_UNITS "${CMAKE_BINARY_DIR}/wineprefix")
set(WINE_PREFIX_WINDOWS "${CMAKE_BINARY_DIR}/wineprefix-windows")
set(WINE_PREFIX_X11 "${CMAKE_BINARY_DIR}/wineprefix-x11")
string(MD5 build_folder_hash "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${build_folder_hash}" 0 12 build_folder_hash)
set(PRINT_SERVER_DIR "/tmp/geodetic-print-${build_folder_hash}")

function(windows_path variable path)
  string(REPLACE "/" "\\" path "${path}")
  set(${variable} "Z:${path}" PARENT_SCOPE)
endfunction()
