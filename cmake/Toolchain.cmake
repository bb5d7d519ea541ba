if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Duskward needs clang 19 or later: g++ 12 miscompiles temporaries in co_await. Use ./run.")
endif()

option(DUSKWARD_TESTS "Build the tests" ON)
option(DUSKWARD_FUZZ "Build the fuzzers of the readers (the fuzz preset)" OFF)
set(DUSKWARD_ENGINE_FLAGS "" CACHE STRING "Further compiler flags for the engine alone")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

add_library(duskward_options INTERFACE)
target_include_directories(duskward_options INTERFACE src tools tests)
target_compile_definitions(duskward_options INTERFACE GLM_FORCE_CTOR_INIT)
target_compile_options(duskward_options INTERFACE
  -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
  -Wno-overloaded-virtual -pthread -ffp-contract=off "SHELL:-Xclang -fno-pch-timestamp")
target_link_options(duskward_options INTERFACE -fuse-ld=mold)

# Only the files that need them see these, so a new version or folder does not rebuild everything.
function(duskward_define file)
  set_property(SOURCE ${file} APPEND PROPERTY COMPILE_DEFINITIONS ${ARGN})
endfunction()
