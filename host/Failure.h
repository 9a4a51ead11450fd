#pragma once

#include <juce_core/juce_core.h>

#include <stdexcept>

namespace morva::host
{

/** What the host throws. The message is one line, written for the user. */
struct Failure : std::runtime_error
{
    explicit Failure (const juce::String& message) : std::runtime_error (message.toStdString()) {}
};

} // namespace morva::host
