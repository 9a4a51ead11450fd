# Our own code: how it is compiled, and one object library for each source folder.


# Boost's queues and circular buffer, and kissfft.
if(MINGW)
    morva_add_header_only_libraries(morva_header_only)
else()
    find_package(Boost 1.74 CONFIG REQUIRED)
    find_path(MORVA_KISSFFT_DIR kissfft.hh PATHS /usr/include PATH_SUFFIXES kissfft NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    add_library(morva_header_only INTERFACE)
    target_include_directories(morva_header_only SYSTEM INTERFACE "${MORVA_KISSFFT_DIR}")
    target_link_libraries(morva_header_only INTERFACE Boost::headers)
endif()

add_library(morva_own_code INTERFACE)
target_compile_options(morva_own_code INTERFACE ${MORVA_WARNINGS})
target_include_directories(morva_own_code INTERFACE "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}/generated")
target_link_libraries(morva_own_code INTERFACE morva_juce_headers morva_header_only)

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/generated/Empty.cpp" CONTENT "")

# A target whose precompiled <header>s others take with target_precompile_headers(... REUSE_FROM <name>).
function(morva_add_precompiled_headers name)
    add_library(${name} OBJECT "${PROJECT_BINARY_DIR}/generated/Empty.cpp")
    target_link_libraries(${name} PRIVATE morva_own_code)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(MORVA_GUI_HEADERS <juce_analytics/juce_analytics.h> <juce_audio_processors/juce_audio_processors.h>)

morva_add_precompiled_headers(morva_pch_audio <juce_audio_basics/juce_audio_basics.h>)
morva_add_precompiled_headers(morva_pch_gui ${MORVA_GUI_HEADERS})

# morva_add_layer(<name> FOLDER <folder> [NO_GUI] [USES <layer>...])
#
# Compiles every source under the folder into the object library morva_<name>. A program or plug-in that links
# morva::<name> gets all of those objects, referenced or not, with those of the layers it uses, and JUCE.
function(morva_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "NO_GUI" "FOLDER" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${arg_FOLDER}/*.cpp")

    if(NOT sources)
        set(sources "${PROJECT_BINARY_DIR}/generated/Empty.cpp")
    endif()

    add_library(morva_${name} OBJECT ${sources})
    target_link_libraries(morva_${name} PRIVATE morva_own_code)

    if(arg_NO_GUI)
        target_precompile_headers(morva_${name} REUSE_FROM morva_pch_audio)
    else()
        target_precompile_headers(morva_${name} REUSE_FROM morva_pch_gui)
    endif()

    list(TRANSFORM arg_USES PREPEND morva::)
    add_library(morva_${name}_linked INTERFACE)
    add_library(morva::${name} ALIAS morva_${name}_linked)
    target_sources(morva_${name}_linked INTERFACE $<TARGET_OBJECTS:morva_${name}>)
    target_link_libraries(morva_${name}_linked INTERFACE ${arg_USES} morva_juce)
endfunction()
