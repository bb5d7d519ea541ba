# One libFuzzer program for each reader in tests/fuzz: fuzz_save, fuzz_tables... Everything is built with the fuzz
# preset's coverage, so the programs see the paths they take through the game's own code.
file(GLOB fuzz_readers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/fuzz/*.cpp)
list(FILTER fuzz_readers EXCLUDE REGEX "/FuzzGame\\.cpp$")

add_library(fuzz_support OBJECT tests/fuzz/FuzzGame.cpp tests/support/ScratchFolder.cpp)
target_link_libraries(fuzz_support PRIVATE duskward_options)

add_custom_target(fuzzers)
foreach(file ${fuzz_readers})
  get_filename_component(reader ${file} NAME_WE)
  duskward_program(fuzz_${reader} ${file} fuzz_support)
  target_link_options(fuzz_${reader} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers fuzz_${reader})
endforeach()
