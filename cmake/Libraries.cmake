find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(Window REQUIRED IMPORTED_TARGET sdl2 glesv2 x11)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 raqm)
pkg_check_modules(Video REQUIRED IMPORTED_TARGET libavcodec libavformat libavutil libswscale libswresample)
pkg_check_modules(Storage REQUIRED IMPORTED_TARGET sqlite3 pugixml libzip zlib)
pkg_check_modules(Network REQUIRED IMPORTED_TARGET libcurl libcrypto)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)

# These ship no pkg-config file.
set(NAVIGATION_LIBRARIES Recast Detour DetourCrowd)
set(GLTF_LIBRARIES tinygltf)
