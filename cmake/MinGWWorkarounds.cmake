# What a MinGW cross build of Debian's JUCE needs, and nothing else does.

# Header-only libraries come through a folder of their own: the native include folder would bring glibc's headers into
# the cross build.
function(morva_add_header_only_libraries target)
    set(folder "${PROJECT_BINARY_DIR}/header-only")
    file(MAKE_DIRECTORY "${folder}")

    foreach(path IN ITEMS /usr/include/boost /usr/include/kissfft/kissfft.hh
                          /usr/include/stb/stb_image.h /usr/include/stb/stb_image_write.h)
        if(NOT EXISTS "${path}")
            message(FATAL_ERROR "${path} is missing: install the packages that scripts/packages.txt lists")
        endif()

        cmake_path(GET path FILENAME name)
        file(CREATE_LINK "${path}" "${folder}/${name}" SYMBOLIC)
    endforeach()

    add_library(${target} INTERFACE)
    target_include_directories(${target} SYSTEM INTERFACE "${folder}")
endfunction()

# morva_compile_juce_module_copy(<target> <module> [REPLACE <included file> <our file>]...)
#
# Compiles into the target, in place of the module's own source, a copy in which each included file is replaced by
# ours: an empty one drops the include.
function(morva_compile_juce_module_copy target module)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "REPLACE")
    get_target_property(sources ${module} INTERFACE_SOURCES)
    set(original "${sources}")
    list(FILTER original INCLUDE REGEX "/${module}\\.cpp$")
    cmake_path(GET original PARENT_PATH module_folder)
    file(READ "${original}" code)

    while(arg_REPLACE)
        list(POP_FRONT arg_REPLACE included ours)
        set(include "#include \"${included}\"")
        string(FIND "${code}" "${include}" found)

        if(found EQUAL -1)
            message(FATAL_ERROR "${original} no longer includes ${included}")
        elseif(ours)
            string(REPLACE "${include}" "#include \"${ours}\"" code "${code}")
        else()
            string(REPLACE "${include}" "" code "${code}")
        endif()
    endwhile()

    set(copy "${PROJECT_BINARY_DIR}/mingw/${module}.cpp")
    file(CONFIGURE OUTPUT "${copy}" CONTENT "@code@" @ONLY)
    list(REMOVE_ITEM sources "${original}")
    set_target_properties(${module} PROPERTIES INTERFACE_SOURCES "${sources}")

    # The copy's own includes are relative to the module.
    target_sources(${target} PRIVATE "${copy}")
    set_source_files_properties("${copy}" PROPERTIES INCLUDE_DIRECTORIES "${module_folder}")
endfunction()

# morva_patch_juce_file(<module> <file> <output variable> <text> <replacement>)
#
# Writes a copy of one of the module's files with the text replaced, and gives the copy's path.
function(morva_patch_juce_file module file output text replacement)
    get_target_property(sources ${module} INTERFACE_SOURCES)
    list(FILTER sources INCLUDE REGEX "/${module}\\.cpp$")
    cmake_path(GET sources PARENT_PATH module_folder)
    file(READ "${module_folder}/${file}" code)
    string(FIND "${code}" "${text}" found)

    if(found EQUAL -1)
        message(FATAL_ERROR "${module_folder}/${file} has changed: the MinGW work-around no longer applies")
    endif()

    string(REPLACE "${text}" "${replacement}" code "${code}")
    cmake_path(GET file FILENAME name)
    set(copy "${PROJECT_BINARY_DIR}/mingw/${name}")
    file(CONFIGURE OUTPUT "${copy}" CONTENT "@code@" @ONLY)
    set(${output} "${copy}" PARENT_SCOPE)
endfunction()

function(morva_work_around_juce_on_mingw juce_target)
    # Debian's JUCE reads PNG and JPEG files with the system's libraries, which MinGW lacks. Ours are on stb_image.
    morva_compile_juce_module_copy(${juce_target} juce_graphics
        REPLACE image_formats/juce_JPEGLoader.cpp ""
                image_formats/juce_PNGLoader.cpp "${PROJECT_SOURCE_DIR}/cmake/mingw/ImageFormatsOnStb.cpp")

    # A window repaints only when its screen's vertical blank comes. Where the display driver can't say when that is,
    # as under Wine or remote desktops, it would never repaint again: it falls back to about 60 Hz.
    morva_patch_juce_file(juce_gui_basics native/juce_win32_Windowing.cpp windowing
        [[            if (output->WaitForVBlank() == S_OK)
                triggerAsyncUpdate();
            else
                Thread::sleep (1);]]
        [[            if (output->WaitForVBlank() != S_OK)
                Thread::sleep (16);

            triggerAsyncUpdate();]])
    morva_compile_juce_module_copy(${juce_target} juce_gui_basics REPLACE native/juce_win32_Windowing.cpp "${windowing}")

    target_link_libraries(${juce_target} PRIVATE morva_header_only z)
endfunction()

# Every library and program carries its own runtime, so that a Windows machine needs nothing but its system DLLs.
add_link_options(-static)
