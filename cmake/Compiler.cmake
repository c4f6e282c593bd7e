if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "Scrapstorm needs Clang 19: g++ 12 destroys temporaries inside co_await twice. "
                        "Build with ./play or 'cmake --preset release'.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
                    "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=lld-19)
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)
include_directories(src)

option(SCRAPSTORM_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(SCRAPSTORM_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

function(glob_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

find_program(CCACHE ccache)
if(CCACHE)
    # CMake's own flags also name the header by a full path, which ccache cannot make relative.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
    # A header that changes while a file compiles must keep that file out of the cache, or a later build of the new
    # header is handed the object of the old one.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# A precompiled header holds its own path. Naming it to ccache by what went into it lets checkouts share a cache.
function(name_headers_for_cache target)
    get_target_property(headers ${target} PRECOMPILE_HEADERS)
    file(SHA256 ${PROJECT_SOURCE_DIR}/src/Floors.h floors)
    file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum CONTENT "${headers} ${floors}")
endfunction()

# The headers that nearly every file needs are compiled once.
set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <Floors.h>)
file(CONFIGURE OUTPUT Common.cpp CONTENT "")
add_library(common STATIC ${PROJECT_BINARY_DIR}/Common.cpp)
target_precompile_headers(common PRIVATE ${COMMON_HEADERS})
name_headers_for_cache(common)

function(use_common_headers target)
    target_precompile_headers(${target} REUSE_FROM common)
endfunction()
