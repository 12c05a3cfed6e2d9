# One precompiled header for everything. It holds none of our own, so it is built once and stays cached.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(kelm_pch OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(kelm_pch PRIVATE
    <algorithm> <array> <charconv> <chrono> <cmath> <cstring> <deque> <functional> <map> <memory> <numeric>
    <optional> <ranges> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(kelm_use_pch target)
    target_precompile_headers(${target} REUSE_FROM kelm_pch)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
endfunction()

# Gives the sources below a folder, less those below the sub-folders that follow.
function(kelm_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    foreach(excluded IN LISTS ARGN)
        list(FILTER sources EXCLUDE REGEX "^${folder}/${excluded}/")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# kelm_layer(FOLDER [USES layers...] [LIBRARIES third-party...])
#
# Makes the library kelm::FOLDER, with "_" for "/", from every source below FOLDER. No layer's folder lies
# inside another's, so that a file belongs to the layer of its folder. It is linked whole: components register
# themselves, and a call into a layer that it does not use fails the link of its tests.
function(kelm_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES;LIBRARIES")
    get_property(folders GLOBAL PROPERTY KELM_LAYERS)
    foreach(other IN LISTS folders)
        if(folder MATCHES "^${other}/" OR other MATCHES "^${folder}/")
            message(FATAL_ERROR "The layer ${folder} and the layer ${other} share a folder; give each its own.")
        endif()
    endforeach()
    string(REPLACE "/" "_" name ${folder})
    string(REPLACE "/" "_" uses "${layer_USES}")
    list(TRANSFORM uses PREPEND kelm::)
    kelm_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder})

    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    kelm_use_pch(${name})
    target_link_libraries(${name} PRIVATE ${layer_LIBRARIES})

    add_library(kelm_${name} INTERFACE)
    add_library(kelm::${name} ALIAS kelm_${name})
    target_link_libraries(kelm_${name} INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}> ${uses})
    set_property(GLOBAL APPEND PROPERTY KELM_LAYERS ${folder})
endfunction()

# Calls `make_program(FOLDER NAME SOURCES...)` for each layer that has a folder of that name here.
function(kelm_for_each_layer make_program)
    get_property(folders GLOBAL PROPERTY KELM_LAYERS)
    foreach(folder IN LISTS folders)
        kelm_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
        string(REPLACE "/" "_" name ${folder})
        if(sources)
            cmake_language(CALL ${make_program} ${folder} ${name} ${sources})
        endif()
    endforeach()
endfunction()

function(kelm_program name)
    add_executable(${name} ${ARGN})
    # Exported names let a logged error's stack trace name its functions.
    set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
    kelm_use_pch(${name})
endfunction()
