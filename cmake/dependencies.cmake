# Every outside library. All are Debian 12 packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(benchmark REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(ZLIB REQUIRED)

pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(fonts REQUIRED IMPORTED_TARGET freetype2 harfbuzz fontconfig)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(openal REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(openssl REQUIRED IMPORTED_TARGET openssl)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(sdl_image REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)

# Vectors start at zero, and quaternions and matrices as the identity.
add_compile_definitions(GLM_FORCE_CTOR_INIT)
