# Gives JUCE a VST2 interface: the SDK that MORVA_VST2_SDK names, or else a corrected copy of the free FST headers.

set(MORVA_VST2_SDK "" CACHE PATH "A VST2 SDK (the folder that holds pluginterfaces/vst2.x) to use in place of FST")

function(morva_copy_corrected_fst_headers destination)
    find_path(MORVA_FST_DIR fst.h PATHS /usr/include PATH_SUFFIXES pluginterfaces/fst NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    file(READ "${MORVA_FST_DIR}/fst.h" header)

    # JUCE's host allocates speaker arrangements on the assumption that the struct holds eight speakers.
    string(REPLACE "speakers[];" "speakers[8];" header "${header}")

    # FST has only placeholders for these opcodes. Latency changes and the host's bypass depend on the real values.
    foreach(opcode IN ITEMS HOST:IOChanged:13 HOST:VendorSpecific:35 HOST:UpdateDisplay:42
                            EFFECT:SetBypass:44 EFFECT:GetTailSize:52)
        string(REPLACE ":" ";" opcode "${opcode}")
        list(POP_FRONT opcode side name value)
        string(REPLACE "FST_${side}_OPCODE_UNKNOWN(${name})" "FST_${side}_OPCODE(${name}, ${value})" header "${header}")
    endforeach()

    file(COPY "${MORVA_FST_DIR}/aeffect.h" "${MORVA_FST_DIR}/aeffectx.h" DESTINATION "${destination}")
    file(CONFIGURE OUTPUT "${destination}/fst.h" CONTENT "@header@" @ONLY)
endfunction()

if(MORVA_VST2_SDK)
    juce_set_vst2_sdk_path("${MORVA_VST2_SDK}")
else()
    morva_copy_corrected_fst_headers("${PROJECT_BINARY_DIR}/fst/pluginterfaces/vst2.x")
    juce_set_vst2_sdk_path("${PROJECT_BINARY_DIR}/fst")
endif()
