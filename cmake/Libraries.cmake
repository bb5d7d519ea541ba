find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(spdlog REQUIRED)
find_package(box2d REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET sdl2 glesv2 freetype2 harfbuzz libunibreak libthai openal sndfile libcrypto
                  libcurl stb)
pkg_check_modules(PACKER REQUIRED IMPORTED_TARGET yaml-cpp librsvg-2.0 libxml-2.0 fmt cairo sndfile stb libcrypto)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::ENGINE spdlog::spdlog box2d::box2d Threads::Threads)

add_library(packer_libraries INTERFACE)
target_link_libraries(packer_libraries INTERFACE PkgConfig::PACKER)

# The game shows the system's Noto fonts, which are too large to copy into the content pack.
find_path(NOTO_FOLDER NotoSansThai-Bold.ttf PATH_SUFFIXES share/fonts/truetype/noto share/fonts/noto REQUIRED)
find_path(NOTO_CJK_FOLDER NotoSansCJK-Bold.ttc PATH_SUFFIXES share/fonts/opentype/noto share/fonts/noto-cjk REQUIRED)
set_source_files_properties(src/engine/text/Font.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON COMPILE_DEFINITIONS
  "DUSKWARD_NOTO_FOLDER=\"${NOTO_FOLDER}\";DUSKWARD_NOTO_CJK_FOLDER=\"${NOTO_CJK_FOLDER}\"")
