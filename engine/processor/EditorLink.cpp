// The one place where the engine looks back at the editor.

#include "engine/processor/MorvaLimiterAudioProcessor.h"

namespace morva
{

juce::AudioProcessorEditor* MorvaLimiterAudioProcessor::createEditor()
{
    auto* const editor = new juce::GenericAudioProcessorEditor (*this);
    editorSize.watch (*editor);
    return editor;
}

void MorvaLimiterAudioProcessor::showReleaseTimeOnEditor (int) {}

void MorvaLimiterAudioProcessor::showPostGainOnEditor (float) {}

} // namespace morva
