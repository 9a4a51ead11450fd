#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva
{

/** The base of every modal window: it covers its parent with a frozen, dimmed picture of it.

    Add it to the parent as a hidden child, then show() and hide() it. Message thread only.
*/
class BlurBackgroundComponent : public juce::Component
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** Called before a window appears, so that the parent can make room, and after it has gone. */
        virtual void blurBackgroundVisibilityChanged (BlurBackgroundComponent& window, bool isShowing) = 0;
    };

    BlurBackgroundComponent();

    /** Tells the listeners, then covers the parent. Without a parent it only tells the listeners. */
    virtual void show();
    void hide();

    void addListener (Listener* listener);

    /** The least size that the parent must have while the window shows. None at first. */
    void setRequiredSize (int width, int height) { requiredSize = { width, height }; }
    juce::Rectangle<int> getRequiredSize() const { return requiredSize; }

    /** Where a listener that enlarges the parent keeps the size to go back to. */
    void setSavedSize (int width, int height) { savedSize = { width, height }; }
    juce::Rectangle<int> getSavedSize() const { return savedSize; }

    void resized() override;

protected:
    void captureParentSnapshot();
    void paintBlurredBackground (juce::Graphics&) const;

    /** Fills the ground of a window's content, from dark at its top left to the background colour. */
    static void paintPanel (juce::Graphics&, juce::Rectangle<float> area, float alpha = 1.0f);

private:
    void notifyListeners (bool isShowing);

    juce::Rectangle<int> requiredSize, savedSize;
    juce::Image snapshot;
    juce::ListenerList<Listener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BlurBackgroundComponent)
};

} // namespace morva
