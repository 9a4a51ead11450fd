# Corrections to JUCE, made without touching JUCE. A corrected file is a copy generated in the build folder, at the
# same path under juce-copies/ as under JUCE's modules folder; the source that a target compiles, copied too, includes
# it in place of the original. Both stop the configuration when JUCE no longer holds what they replace.

set(MORVA_JUCE_COPIES "${PROJECT_BINARY_DIR}/juce-copies")

# morva_copy_juce_file(<file> <output variable> REPLACE <text> <replacement> [<text> <replacement>]...)
#
# Writes a copy of one of JUCE's files, given by its path under the modules folder, with each text replaced, and gives
# the copy's path.
function(morva_copy_juce_file file output)
    math(EXPR last "${ARGC} - 1")
    math(EXPR odd "${ARGC} % 2")

    if(NOT ARGV2 STREQUAL "REPLACE" OR ARGC LESS 5 OR odd EQUAL 0)
        message(FATAL_ERROR "morva_copy_juce_file(${file}) takes REPLACE and pairs of texts")
    endif()

    set(original "${JUCE_MODULES_DIR}/${file}")
    file(READ "${original}" code)

    # The texts are read one argument at a time, since they hold semicolons, which a list would take apart.
    foreach(index RANGE 3 ${last} 2)
        math(EXPR next "${index} + 1")
        set(text "${ARGV${index}}")
        string(FIND "${code}" "${text}" found)

        if(found EQUAL -1)
            message(FATAL_ERROR "${original} has changed, and no longer holds:\n${text}")
        endif()

        string(REPLACE "${text}" "${ARGV${next}}" code "${code}")
    endforeach()

    set(copy "${MORVA_JUCE_COPIES}/${file}")
    file(CONFIGURE OUTPUT "${copy}" CONTENT "@code@" @ONLY)
    set(${output} "${copy}" PARENT_SCOPE)
endfunction()

# morva_compile_juce_copy(<target> <library> <source> REPLACE <included file> <our file> [...]...)
#
# Compiles into the target, in place of one of the sources that JUCE's interface <library> brings, a copy in which each
# included file is replaced by ours: an empty one drops the include. <source> is a path under the modules folder, and
# each included file is named as the source includes it.
function(morva_compile_juce_copy target library source)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "REPLACE")
    set(original "${JUCE_MODULES_DIR}/${source}")
    cmake_path(GET original PARENT_PATH folder)
    set(replacements)
    set(folders "${folder}")

    while(arg_REPLACE)
        list(POP_FRONT arg_REPLACE included ours)
        set(include "#include \"${included}\"")

        if(ours)
            list(APPEND replacements "${include}" "#include \"${ours}\"")
        else()
            list(APPEND replacements "${include}" "// Left out: ${include}")
        endif()

        # Where the replaced file's own relative includes are found.
        cmake_path(GET included PARENT_PATH subfolder)

        if(subfolder)
            list(APPEND folders "${folder}/${subfolder}")
        endif()
    endwhile()

    morva_copy_juce_file("${source}" copy REPLACE ${replacements})

    get_target_property(sources ${library} INTERFACE_SOURCES)
    list(FIND sources "${original}" index)

    if(index EQUAL -1)
        message(FATAL_ERROR "${library} no longer compiles ${original}")
    endif()

    list(REMOVE_AT sources ${index})
    set_target_properties(${library} PROPERTIES INTERFACE_SOURCES "${sources}")

    target_sources(${target} PRIVATE "${copy}")
    list(REMOVE_DUPLICATES folders)
    set_source_files_properties("${copy}" TARGET_DIRECTORY ${target} PROPERTIES INCLUDE_DIRECTORIES "${folders}")
endfunction()
