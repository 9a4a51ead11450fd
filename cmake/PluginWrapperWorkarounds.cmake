# Corrections to JUCE 7.0.5's plug-in wrappers, which allocate on the audio thread. The plug-in must not: there it may
# wait on the heap's lock until the host's buffer runs dry, and a strict validator fails it.

set(MORVA_THREAD_FLAG_INCLUDE "#include \"${CMAKE_CURRENT_LIST_DIR}/wrappers/ThreadFlag.h\"")

# morva_work_around_juce_plugin_wrappers(<plug-in>)
#
# Compiles corrected wrappers into the VST3 and VST2 targets that juce_add_plugin made for the plug-in.
function(morva_work_around_juce_plugin_wrappers plugin)
    if(TARGET ${plugin}_VST3)
        # Each process call copied each input bus's channel mapping, and with it the mapping's vector.
        morva_copy_juce_file(juce_audio_processors/format_types/juce_VST3Common.h common REPLACE
            "const auto mapping = map[busIndex];" "const auto& mapping = map[busIndex];")

        # The first parameter change from the host on each thread allocated that thread's flag.
        set(include "#include <juce_audio_processors/format_types/juce_VST3Common.h>")
        morva_copy_juce_file(juce_audio_plugin_client/VST3/juce_VST3_Wrapper.cpp wrapper REPLACE
            "${include}" "#include \"${common}\"\n${MORVA_THREAD_FLAG_INCLUDE}"
            "static thread_local bool inParameterChangedCallback = false;"
            "static morva::ThreadFlag inParameterChangedCallback;"
            "const InParameterChangedCallbackSetter scopedSetter { inParameterChangedCallback };"
            "const morva::ThreadFlag::ScopedSetter scopedSetter { inParameterChangedCallback };")

        morva_compile_juce_copy(${plugin}_VST3 juce_audio_plugin_client_VST3
            juce_audio_plugin_client/juce_audio_plugin_client_VST3.cpp REPLACE VST3/juce_VST3_Wrapper.cpp "${wrapper}")
    endif()

    if(TARGET ${plugin}_VST)
        # The same flag, allocated by the first parameter change from the host on each thread.
        set(include "#include <juce_audio_processors/format_types/juce_VSTCommon.h>")
        morva_copy_juce_file(juce_audio_plugin_client/VST/juce_VST_Wrapper.cpp wrapper REPLACE
            "${include}" "${include}\n${MORVA_THREAD_FLAG_INCLUDE}"
            "ThreadLocalValue<bool> inParameterChangedCallback;" "morva::ThreadFlag inParameterChangedCallback;")

        morva_compile_juce_copy(${plugin}_VST juce_audio_plugin_client_VST
            juce_audio_plugin_client/juce_audio_plugin_client_VST2.cpp REPLACE VST/juce_VST_Wrapper.cpp "${wrapper}")
    endif()
endfunction()
