# How everything is compiled, JUCE included, and the warnings that only our own code is held to.

set(MORVA_SANITIZERS "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

if(MSVC)
    set(MORVA_WARNINGS /W3 /WX)
    set(MORVA_NO_WARNINGS /w)
else()
    # Programs too, which would otherwise get -fPIE and could not share a precompiled header with the libraries.
    set(CMAKE_CXX_COMPILE_OPTIONS_PIE ${CMAKE_CXX_COMPILE_OPTIONS_PIC})

    set(MORVA_WARNINGS
        -Wall -Wextra -Wpedantic -Wcast-qual -Wfloat-conversion -Wimplicit-fallthrough -Wnon-virtual-dtor
        -Woverloaded-virtual -Wsuggest-override $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Werror)
    set(MORVA_NO_WARNINGS -w)

    # GCC 12 raises a false alarm inside juce::ListenerList::call, wherever that is inlined.
    list(APPEND MORVA_WARNINGS $<$<CXX_COMPILER_ID:GNU>:-Wno-dangling-pointer>)

    # Clang, unlike GCC, takes the processor's private setParameter to hide one that juce::AudioProcessor deprecates.
    list(APPEND MORVA_WARNINGS $<$<CXX_COMPILER_ID:Clang>:-Wno-overloaded-virtual>)
endif()

if(MORVA_SANITIZERS)
    add_compile_options(-fsanitize=${MORVA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${MORVA_SANITIZERS})
endif()

# libFuzzer comes with clang. Everything that the fuzzers reach, JUCE included, records the paths it takes for them.
option(MORVA_FUZZERS "Build the fuzzers, where the compiler is clang" OFF)

if(MORVA_FUZZERS AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(MORVA_CCACHE ccache)

# For JUCE's own sources, which are the same in every checkout. Our code is better off without: hashing a precompiled
# header takes half as long as compiling with it.
function(morva_compile_through_ccache target)
    if(MORVA_CCACHE AND NOT MSVC AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
        set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER
            "${CMAKE_COMMAND}" -E env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
            CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${MORVA_CCACHE}")
    endif()
endfunction()
