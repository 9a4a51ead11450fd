#pragma once

#include "editor/MorvaLimiterAudioProcessorEditor.h"
#include "engine/processor/MorvaLimiterAudioProcessor.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Pictures.h"
#include "tests/support/Signals.h"
#include "tests/support/TestWindow.h"

#include <gtest/gtest.h>

namespace morva::test
{

using Bounds = juce::Rectangle<int>;

/** A prepared stereo processor whose editor can be opened in a real window. */
class EditorTest : public testing::Test
{
protected:
    static constexpr double sampleRate = 48000.0;
    static constexpr int blockSize = 480;

    explicit EditorTest (int hostType = juce::PluginHostType::Reaper);
    ~EditorTest() override { close(); }

    /** Closes the editor first if it is open. */
    void open();
    void close();

    /** Any thread, but one at a time. */
    void play (Audio);

    void setParameter (const char* parameterId, float value);
    float getParameter (const char* parameterId);

    template <typename Type>
    Type& find (const juce::String& name = {})
    {
        return findChildNamed<Type> (*editor, name);
    }

    /** Clicks whatever lies at the centre of the first button with this name. */
    void click (const juce::String& buttonName) { window->click (find<juce::Button> (buttonName)); }

    std::string getText (const juce::String& labelName)
    {
        return find<juce::Label> (labelName).getText().toStdString();
    }
    Bounds getBoundsInEditor (const juce::Component& child) const;

    /** "800 x 600" */
    std::string getSize() const;

    MorvaLimiterAudioProcessor processor;
    std::unique_ptr<MorvaLimiterAudioProcessorEditor> editor;
    std::optional<TestWindow> window;
};

} // namespace morva::test
