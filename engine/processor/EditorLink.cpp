// The one place where the engine looks back at the editor.

#include "editor/MorvaLimiterAudioProcessorEditor.h"
#include "engine/processor/MorvaLimiterAudioProcessor.h"

namespace morva
{
namespace
{

// Null if no editor is open or the active one is of another class, since the cast also turns null
// into null. Both callers then do nothing.
LimiterControls* findOpenControls (const juce::AudioProcessor& processor)
{
    auto* const editor = dynamic_cast<MorvaLimiterAudioProcessorEditor*> (processor.getActiveEditor());
    return editor != nullptr ? &editor->getLimiterControls() : nullptr;
}

} // namespace

juce::AudioProcessorEditor* MorvaLimiterAudioProcessor::createEditor()
{
    auto* const editor = new MorvaLimiterAudioProcessorEditor (*this);
    // watch() asks for the bounds at once, so the editor must be fully built by now. The
    // static_cast holds because the watcher is given this very editor. The caller takes ownership
    // of it.
    editorSize.watch (*editor, [] (juce::Component& watched)
                      { return static_cast<MorvaLimiterAudioProcessorEditor&> (watched).getLastingBounds(); });
    return editor;
}

void MorvaLimiterAudioProcessor::showReleaseTimeOnEditor (int milliseconds)
{
    if (auto* const controls = findOpenControls (*this))
        controls->showReleaseTime (static_cast<float> (milliseconds));
}

void MorvaLimiterAudioProcessor::showPostGainOnEditor (float decibels)
{
    if (auto* const controls = findOpenControls (*this))
        controls->showPostGain (decibels);
}

} // namespace morva
