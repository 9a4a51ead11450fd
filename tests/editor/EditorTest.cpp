/*
 * Keeps an editor and its window together over one prepared processor, and plays audio and sets
 * parameters on it directly. Opening always closes first, so at most one editor is owned at a
 * time.
 */
#include "tests/editor/EditorTest.h"

namespace morva::test
{

EditorTest::EditorTest (int hostType) : processor (HostEnvironment { hostType, juce::AudioProcessor::wrapperType_VST3 })
{
    processor.prepareToPlay (sampleRate, blockSize);
}

void EditorTest::open()
{
    close();
    // While an editor is active, JUCE returns that same one, which would then have two owners.
    // Hence the close() above.
    editor.reset (dynamic_cast<MorvaLimiterAudioProcessorEditor*> (processor.createEditorIfNeeded()));
    window.emplace (*editor);
}

void EditorTest::close()
{
    // JUCE must be told before the editor is deleted. close() may also run with none open, as from
    // the destructor.
    if (editor != nullptr)
        processor.editorBeingDeleted (editor.get());

    // The editor first, so that it goes with the mouse button still down if a test has left it so.
    editor.reset();
    window.reset();
}

void EditorTest::play (Audio audio)
{
    processor.processBlockWithoutMidi (audio);
}

void EditorTest::setParameter (const char* parameterId, float value)
{
    auto& parameter = *processor.getValueTreeState().getParameter (parameterId);
    // The host's side of a parameter runs from 0 to 1, so the value in real units is converted
    // first.
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
}

float EditorTest::getParameter (const char* parameterId)
{
    return *processor.getValueTreeState().getRawParameterValue (parameterId);
}

Bounds EditorTest::getBoundsInEditor (const juce::Component& child) const
{
    return editor->getLocalArea (&child, child.getLocalBounds());
}

std::string EditorTest::getSize() const
{
    return std::to_string (editor->getWidth()) + " x " + std::to_string (editor->getHeight());
}

} // namespace morva::test
