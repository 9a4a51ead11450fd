# What may differ from one build to the next. The code reads these from the generated formats/BuildSettings.h.

set(MORVA_ANALYTICS_ADDRESS "" CACHE STRING "The address that usage events are posted to; empty for no analytics")
set(MORVA_ANALYTICS_PROPERTY_ID "" CACHE STRING "The property id sent with usage events; empty for no analytics")
set(MORVA_NEWER_VERSION "" CACHE STRING "A newer version for the About window to offer")
set(MORVA_DOWNLOAD_ADDRESS "" CACHE STRING "Where the newer version can be downloaded")

set(MORVA_CHANNEL_CONFIGURATION "Stereo")
set(MORVA_VARIANT "MorvaLimiterStereo")
set(MORVA_VERSION_TEXT "2.0.3")

configure_file("${PROJECT_SOURCE_DIR}/formats/BuildSettings.h.in"
               "${PROJECT_BINARY_DIR}/generated/formats/BuildSettings.h" @ONLY ESCAPE_QUOTES)
