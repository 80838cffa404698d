# Windows programs run with UTF-8 as their ANSI code page (Windows 10 1903 and later; Wine
# too): command-line arguments, the C library's narrow file names (fopen), std::filesystem
# and the file layer's paths then all mean the same bytes, and a folder named with Polish
# letters works. Older Windows ignore the setting (ASCII paths work there as before).
# The same manifest asks for the common controls of version 6 (the look of today's
# controls, images on buttons) and per-monitor DPI awareness (the windows scale their own
# layout by the DPI of the monitor they are on); console tools are not touched by either.
# It also declares long-path awareness, which lets the system take plain paths of 260
# characters or more where the machine's policy allows it; the file layer does not rely on
# that policy (it hands deep paths over in the \\?\ form, platform/wide_path.h).
# The manifest is compiled once and linked into every executable.
enable_language(RC)
set(UTF8_MANIFEST_OBJECT ${CMAKE_BINARY_DIR}/windows-utf8-manifest.o)
configure_file(${CMAKE_CURRENT_LIST_DIR}/windows-utf8.manifest
               ${CMAKE_BINARY_DIR}/windows-utf8.manifest COPYONLY)
file(WRITE ${CMAKE_BINARY_DIR}/windows-utf8-manifest.rc
     "1 24 \"windows-utf8.manifest\"\n")  # resource 1 of type 24, RT_MANIFEST
execute_process(
  COMMAND ${CMAKE_RC_COMPILER} -O coff -i windows-utf8-manifest.rc -o ${UTF8_MANIFEST_OBJECT}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  RESULT_VARIABLE manifest_status
  ERROR_VARIABLE manifest_error)
if(NOT manifest_status EQUAL 0)
  message(FATAL_ERROR "cannot compile the UTF-8 manifest: ${manifest_error}")
endif()
add_link_options(${UTF8_MANIFEST_OBJECT})
