# JUCE's modules, compiled once into the static library morva_juce that the plug-in, the host and the tests all link.
# Code that only has to compile against them uses morva_juce_headers, and so doesn't wait for that library.

option(MORVA_ASSERTIONS "Keep JUCE's assertions and leak detector, whatever the build type" OFF)
set(MORVA_JUCE_SOURCE "" CACHE PATH "A checkout of JUCE 7.0.5 to build with, in place of the installed package")

if(MORVA_JUCE_SOURCE)
    add_subdirectory("${MORVA_JUCE_SOURCE}" juce EXCLUDE_FROM_ALL)
else()
    find_package(JUCE 7.0.5 CONFIG REQUIRED)
endif()

include(Vst2Interface)
include(JuceCopies)
include(PluginWrapperWorkarounds)

if(MINGW)
    include(MinGWWorkarounds)
endif()

add_library(morva_juce STATIC)
morva_compile_through_ccache(morva_juce)

target_link_libraries(morva_juce PRIVATE
    juce::juce_analytics juce::juce_audio_formats juce::juce_audio_processors juce_vst2_sdk)

# Debian's JUCE uses the system's image libraries. A MinGW build has other needs: see MinGWWorkarounds.cmake.
if(NOT MORVA_JUCE_SOURCE AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    target_link_libraries(morva_juce PRIVATE png jpeg)
elseif(NOT MORVA_JUCE_SOURCE AND MINGW)
    morva_work_around_juce_on_mingw(morva_juce)
endif()

target_compile_definitions(morva_juce PRIVATE
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_MODULE_AVAILABLE_juce_audio_plugin_client=1
    JUCE_STANDALONE_APPLICATION=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_WEB_BROWSER=0

    # HTTPS on Linux, without making libcurl a condition of loading the plug-in.
    JUCE_USE_CURL=$<PLATFORM_ID:Linux>
    JUCE_LOAD_CURL_SYMBOLS_LAZILY=1

    # For the host and the tests.
    JUCE_MODAL_LOOPS_PERMITTED=1
    JUCE_PLUGINHOST_VST=1
    JUCE_PLUGINHOST_VST3=1)

if(MORVA_ASSERTIONS)
    target_compile_definitions(morva_juce PRIVATE JUCE_FORCE_DEBUG=1 JUCE_LOG_ASSERTIONS=1)
endif()

target_compile_options(morva_juce PRIVATE ${MORVA_NO_WARNINGS})

# JUCE's own sources are held to AddressSanitizer alone: its GIF decoder, which builds a cursor of the X11 windows,
# reads before the start of a table.
if(MORVA_SANITIZERS MATCHES "undefined")
    target_compile_options(morva_juce PRIVATE -fno-sanitize=undefined,float-cast-overflow)
endif()

add_library(morva_juce_headers INTERFACE)
target_compile_definitions(morva_juce_headers INTERFACE $<TARGET_PROPERTY:morva_juce,COMPILE_DEFINITIONS>)
target_include_directories(morva_juce_headers SYSTEM INTERFACE $<TARGET_PROPERTY:morva_juce,INCLUDE_DIRECTORIES>)
