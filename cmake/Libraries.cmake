find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet openal freetype2 stb imgui)

# What only the engine may use. The flags are given by hand so that they match the precompiled header's.
add_library(platform_libraries INTERFACE)
target_include_directories(platform_libraries SYSTEM INTERFACE ${PLATFORM_INCLUDE_DIRS})
target_link_libraries(platform_libraries INTERFACE ${PLATFORM_LIBRARIES})

target_link_libraries(common PUBLIC fmt muparser Threads::Threads)
