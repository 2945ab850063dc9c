# Language, warnings and build speed-ups shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

option(DORVA_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(DORVA_FUZZ "Build only the server and its fuzz target, with clang's libFuzzer and the sanitizers" OFF)

# Designated initialisers leave members at their defaults on purpose. Clang, which builds the fuzz target, has no
# -Wshadow=local.
add_compile_options(-Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor -Werror
                    -Wno-missing-field-initializers)
# GCC 12 reports overlaps and overflows that are not there in inlined std::string code.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

if(DORVA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(DORVA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)

# Lists every source file at or below the current folder.
function(dorva_sources out)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS *.cpp)
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# Links system libraries, named as pkg-config knows them, privately to a target.
function(dorva_use target)
    foreach(module ${ARGN})
        string(MAKE_C_IDENTIFIER ${module} name)
        pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${module})
        target_link_libraries(${target} PRIVATE PkgConfig::${name})
    endforeach()
endfunction()

# Takes only the headers of system libraries that a target opens itself as it runs, so that the program does not load
# them at its start.
function(dorva_use_headers target)
    foreach(module ${ARGN})
        string(MAKE_C_IDENTIFIER ${module} name)
        pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${module})
        target_include_directories(${target} SYSTEM PRIVATE
                                   $<TARGET_PROPERTY:PkgConfig::${name},INTERFACE_INCLUDE_DIRECTORIES>)
        target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:PkgConfig::${name},INTERFACE_COMPILE_OPTIONS>)
    endforeach()
endfunction()
