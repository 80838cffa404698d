# Parts of both programs' main windows (windows/program_window_parts.h). Included by each
# program's CMakeLists; the first one defines the library.
if(NOT TARGET program_window_parts)
  add_library(program_window_parts STATIC
    ${CMAKE_CURRENT_LIST_DIR}/program_window_parts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/program_window_parts.h)
  set_target_properties(program_window_parts PROPERTIES AUTOMOC ON)
  target_include_directories(program_window_parts PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(program_window_parts PUBLIC list_windows platform Qt6::Widgets)
endif()
