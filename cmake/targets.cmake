# Targets take their sources from their folders, so adding a file touches no list.

# precompile(NAME HEADER...): a target that only holds precompiled headers, for others to reuse.
function(precompile name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    set_property(TARGET ${name} PROPERTY CXX_COMPILER_LAUNCHER
        sh ${PROJECT_SOURCE_DIR}/cmake/sum-precompiled ${CMAKE_CXX_COMPILER_LAUNCHER})
endfunction()

set(standardHeaders <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <numeric> <optional> <set> <span>
    <string> <string_view> <variant> <vector> <fmt/format.h>)

# add_layer(NAME FOLDER [FLAT] [HOT] [USES TARGET...] [PRIVATE TARGET...]): the library quorbix_NAME, made of the
# sources in the folder and, unless FLAT, below it. A main.cpp is left for a program. A HOT layer is optimised in every
# build, since it seldom changes and the tests spend their time in it.
function(add_layer name folder)
    cmake_parse_arguments(PARSE_ARGV 2 layer "FLAT;HOT" "" "USES;PRIVATE")
    if(layer_FLAT)
        file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    endif()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM layer_USES PREPEND quorbix_)

    if(NOT sources)
        add_library(quorbix_${name} INTERFACE)
        target_link_libraries(quorbix_${name} INTERFACE quorbix_base ${layer_USES})
        return()
    endif()
    add_library(quorbix_${name} STATIC ${sources})
    target_link_libraries(quorbix_${name} PUBLIC quorbix_base ${layer_USES} PRIVATE ${layer_PRIVATE})
    # Precompiled headers serve only the flags that they were made with, and outside libraries bring their own.
    if(layer_HOT)
        target_compile_options(quorbix_${name} PRIVATE -O2)
    elseif(NOT layer_PRIVATE)
        target_precompile_headers(quorbix_${name} REUSE_FROM standard_headers)
    endif()
endfunction()

# add_tool(NAME FOLDER TARGET...): a program made of the sources in the folder.
function(add_tool name folder)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# source_folders(RESULT FOLDER): the names of the folders directly in FOLDER that hold sources.
function(source_folders result folder)
    file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.cpp)
    list(FILTER names INCLUDE REGEX "/")
    list(TRANSFORM names REPLACE "/.*" "")
    list(REMOVE_DUPLICATES names)
    set(${result} ${names} PARENT_SCOPE)
endfunction()
