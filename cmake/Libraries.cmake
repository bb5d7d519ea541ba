find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(spdlog REQUIRED)
find_package(box2d REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET sdl2 glesv2 freetype2 harfbuzz libunibreak openal sndfile libcrypto
                  libcurl stb)
pkg_check_modules(PACKER REQUIRED IMPORTED_TARGET yaml-cpp librsvg-2.0 libxml-2.0 fmt cairo sndfile stb libcrypto)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::ENGINE spdlog::spdlog box2d::box2d Threads::Threads)

add_library(packer_libraries INTERFACE)
target_link_libraries(packer_libraries INTERFACE PkgConfig::PACKER)
