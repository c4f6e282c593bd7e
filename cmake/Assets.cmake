# Turns assets/ into build/<preset>/assets/, which the programs find beside themselves.
set(ASSETS_SOURCE ${PROJECT_SOURCE_DIR}/assets)
set(ASSETS_BUILT ${PROJECT_BINARY_DIR}/assets)
set(built_assets)

# Runs COMMAND for every asset that matches the pattern; <IN> and <OUT> stand for the two files.
# The built file takes the given extension, or keeps its own when that is empty.
function(build_assets pattern extension)
    cmake_parse_arguments(PARSE_ARGV 2 rule "" "" "COMMAND;DEPENDS")
    file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${ASSETS_SOURCE} ${ASSETS_SOURCE}/${pattern})
    foreach(name IN LISTS names)
        set(output ${ASSETS_BUILT}/${name})
        if(extension)
            cmake_path(REPLACE_EXTENSION output LAST_ONLY ${extension})
        endif()
        cmake_path(GET output PARENT_PATH folder)
        file(MAKE_DIRECTORY ${folder})
        string(REPLACE <IN> ${ASSETS_SOURCE}/${name} command "${rule_COMMAND}")
        string(REPLACE <OUT> ${output} command "${command}")
        add_custom_command(OUTPUT ${output} COMMAND ${command} DEPENDS ${ASSETS_SOURCE}/${name} ${rule_DEPENDS}
                           COMMENT "Building asset ${name}" VERBATIM)
        list(APPEND built_assets ${output})
    endforeach()
    set(built_assets ${built_assets} PARENT_SCOPE)
endfunction()

build_assets(*.json "" COMMAND cp <IN> <OUT>)
build_assets(shaders/* "" COMMAND cp <IN> <OUT>)
build_assets(sprites/*.svg png COMMAND rsvg-convert <IN> -o <OUT>)

find_program(PYTHON python3 HINTS /usr/bin REQUIRED)
find_file(SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)
set(make_sound ${PROJECT_SOURCE_DIR}/tools/assets/make-sound)
set(make_music ${PROJECT_SOURCE_DIR}/tools/assets/make-music)
build_assets(music/*.abc ogg COMMAND ${PYTHON} ${make_music} <IN> ${SOUND_FONT} <OUT>
             DEPENDS ${make_music} ${PROJECT_SOURCE_DIR}/tools/assets/meter.py)
build_assets(sounds/*.sound wav COMMAND ${PYTHON} ${make_sound} <IN> <OUT> DEPENDS ${make_sound})

find_file(GAME_FONT Play-Bold.ttf PATHS /usr/share/fonts/truetype/play REQUIRED)
configure_file(${GAME_FONT} ${ASSETS_BUILT}/fonts/Play-Bold.ttf COPYONLY)
list(APPEND built_assets ${ASSETS_BUILT}/fonts/Play-Bold.ttf)

# The programs check this list at their start.
list(JOIN built_assets "\n" contents)
string(REPLACE "${ASSETS_BUILT}/" "" contents "${contents}")
file(CONFIGURE OUTPUT ${ASSETS_BUILT}/contents.txt CONTENT "${contents}\n")
list(APPEND built_assets ${ASSETS_BUILT}/contents.txt)

# Whole folders are loaded at start, so what a deleted source left behind must go.
file(GLOB_RECURSE leftovers ${ASSETS_BUILT}/*)
list(REMOVE_ITEM leftovers ${built_assets})
if(leftovers)
    file(REMOVE ${leftovers})
endif()

add_custom_target(assets DEPENDS ${built_assets})
