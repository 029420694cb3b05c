# Compiler settings, and the helpers by which every target is declared.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON) # editing the game relinks one library, not every program

set(TAMSEL_ENGINE_FLAGS "-O2" CACHE STRING "Optimisation of the engine")
set(TAMSEL_GAME_FLAGS "-O1" CACHE STRING "Optimisation of the game, the sandbox, the tools and the tests")
set(TAMSEL_SANITIZE "" CACHE STRING "The value of -fsanitize=, if any")
# Each preset bakes its own, so that rebuilding one never changes the files that another is running on. The bake
# cache behind them is shared: its entries are named by the digest of what made them.
set(TAMSEL_RESOURCES ${PROJECT_BINARY_DIR}/resources)

find_program(CCACHE ccache)
if(CCACHE)
    # Paths relative to the checkout let one cache serve all checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Components register themselves when their library loads, so no library may be dropped as unused.
add_link_options(-fuse-ld=mold LINKER:--no-as-needed LINKER:--no-undefined)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fwrapv -fno-semantic-interposition)
# g++ 12 raises these inside the standard library's own string and vector code once it optimises.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict$<SEMICOLON>-Wno-maybe-uninitialized$<SEMICOLON>-fpch-preprocess>)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
include_directories(${PROJECT_SOURCE_DIR})

# Sets `out` to every .cpp file under the given folders.
function(tamsel_sources out)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# Takes out of the list `var` the further arguments, files spelled from the current folder, as tamsel_sources found
# them (with or without a "./" between the folder and the file).
function(tamsel_exclude var)
    list(TRANSFORM ARGN REPLACE "\\." "\\\\." OUTPUT_VARIABLE names)
    list(JOIN names "|" names)
    set(kept ${${var}})
    list(FILTER kept EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/(\\./)?(${names})$")
    set(${var} ${kept} PARENT_SCOPE)
endfunction()

# Gives a target its optimisation flags (the further arguments) and the preset's sanitizers.
function(tamsel_flags target)
    target_compile_options(${target} PRIVATE ${ARGN})
    if(TAMSEL_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=${TAMSEL_SANITIZE} -fno-sanitize-recover=all
                                                 -fno-omit-frame-pointer -Wno-tsan) # asio uses fences
        target_link_options(${target} PRIVATE -fsanitize=${TAMSEL_SANITIZE})
    endif()
endfunction()

# Precompiles the standard library, glm and fmt, and the further arguments. None of our own headers
# belongs here: they change, and the precompiled header would take every source file with it.
function(tamsel_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
        <memory> <optional> <set> <span> <string> <string_view> <unordered_map> <variant> <vector>
        <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

# The engine, the sandbox's server, the game and the driver are shared libraries, so that an edit relinks only one. With
# TAMSEL_WHOLE_PROGRAMS (the release build, which ./play runs and bench measures) they are archives instead, linked
# whole into each program's library, which keeps every symbol to itself but its entry and `operator new` (which bench
# counts): the linker then binds every reference among them, and the dynamic linker has little left to do before
# `main`. A library opened later (engine/core/Library.h) so needs nothing of them but what their headers hold.
option(TAMSEL_WHOLE_PROGRAMS "Link the engine and the game into each program's library" OFF)

# One of the libraries above, made of the further arguments.
function(tamsel_add_library name)
    if(TAMSEL_WHOLE_PROGRAMS)
        add_library(${name} STATIC ${ARGN})
        # Compiled as its shared form would be, which nothing reads, so that the compiler cache serves both.
        target_compile_definitions(${name} PRIVATE ${name}_EXPORTS)
    else()
        add_library(${name} SHARED ${ARGN})
    endif()
endfunction()

# target_link_libraries for the libraries above: components register themselves when their objects load, so an archive
# is linked whole, nothing dropped as unused.
function(tamsel_link target scope)
    if(TAMSEL_WHOLE_PROGRAMS)
        list(TRANSFORM ARGN REPLACE "^(.+)$" "$<LINK_LIBRARY:WHOLE_ARCHIVE,\\1>")
    endif()
    target_link_libraries(${target} ${scope} ${ARGN})
endfunction()

# A program: an executable that needs nothing but the C library and opens its library, `<name>_program`, made of the
# further arguments, after `main` (engine/platform/launcher/). Link that library to what the program uses, with
# tamsel_link for the libraries above.
function(tamsel_program name)
    add_library(${name}_program SHARED ${ARGN})
    tamsel_flags(${name}_program ${TAMSEL_GAME_FLAGS})
    if(TAMSEL_WHOLE_PROGRAMS)
        set(exports ${PROJECT_SOURCE_DIR}/cmake/program-exports.map)
        target_link_options(${name}_program PRIVATE LINKER:--version-script=${exports})
        set_property(TARGET ${name}_program APPEND PROPERTY LINK_DEPENDS ${exports})
    endif()
    add_executable(${name} ${PROJECT_SOURCE_DIR}/engine/platform/launcher/Launcher.cpp)
    tamsel_flags(${name} ${TAMSEL_GAME_FLAGS})
    target_compile_definitions(${name} PRIVATE PROGRAM_LIBRARY="lib${name}_program.so")
    # It needs no C++ library, and so links none: a C++ library of its own, linked in statically, would put its
    # `operator delete` ahead of the sanitizers' in the global scope.
    target_link_options(${name} PRIVATE -Wl,--as-needed -static-libgcc)
    add_dependencies(${name} ${name}_program)
    add_custom_command(TARGET ${name}_program POST_BUILD VERBATIM
        COMMAND ${PROJECT_SOURCE_DIR}/cmake/load-order $<TARGET_FILE:${name}_program>
                $<TARGET_FILE:${name}_program>.order)
endfunction()
