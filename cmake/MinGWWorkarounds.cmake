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

function(morva_work_around_juce_on_mingw juce_target)
    # Debian's JUCE reads PNG and JPEG files with the system's libraries, which MinGW lacks. Ours are on stb_image.
    morva_compile_juce_copy(${juce_target} juce_graphics juce_graphics/juce_graphics.cpp
        REPLACE image_formats/juce_JPEGLoader.cpp ""
                image_formats/juce_PNGLoader.cpp "${PROJECT_SOURCE_DIR}/cmake/mingw/ImageFormatsOnStb.cpp")

    # A window repaints only when its screen's vertical blank comes. Where the display driver can't say when that is,
    # as under Wine or remote desktops, it would never repaint again: it falls back to about 60 Hz.
    morva_copy_juce_file(juce_gui_basics/native/juce_win32_Windowing.cpp windowing REPLACE
        [[            if (output->WaitForVBlank() == S_OK)
                triggerAsyncUpdate();
            else
                Thread::sleep (1);]]
        [[            if (output->WaitForVBlank() != S_OK)
                Thread::sleep (16);

            triggerAsyncUpdate();]])
    morva_compile_juce_copy(${juce_target} juce_gui_basics juce_gui_basics/juce_gui_basics.cpp
        REPLACE native/juce_win32_Windowing.cpp "${windowing}")

    target_link_libraries(${juce_target} PRIVATE morva_header_only z)
endfunction()

# Every library and program carries its own runtime, so that a Windows machine needs nothing but its system DLLs.
add_link_options(-static)
