/*
 * Freezes the parent into an image and paints it, dimmed, behind a window's own content. show()
 * notifies the listeners before it reads the parent's size, since they may change it, and hide()
 * notifies them once the window is hidden. Derived windows build their paint() on the two paint
 * helpers.
 */
#include "editor/overlays/BlurBackgroundComponent.h"

#include "resources/Palette.h"

namespace morva
{
namespace
{
// 178 of 255: the background colour covers the picture by about 70 percent.
constexpr juce::uint8 dimmingAlpha = 0xb2;
} // namespace

BlurBackgroundComponent::BlurBackgroundComponent()
{
    setBufferedToImage (true);
}

void BlurBackgroundComponent::show()
{
    notifyListeners (true);

    if (const auto* parent = getParentComponent())
    {
        setBounds (parent->getLocalBounds());
        // setBounds() leads to resized() only if the bounds change, so this covers reopening at
        // the same size. It comes before setVisible() to keep the window out of its own picture.
        captureParentSnapshot();
        toFront (false);
        setVisible (true);
    }
}

void BlurBackgroundComponent::hide()
{
    setVisible (false);
    notifyListeners (false);
}

void BlurBackgroundComponent::addListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.add (listener);
}

void BlurBackgroundComponent::resized()
{
    captureParentSnapshot();
}

void BlurBackgroundComponent::captureParentSnapshot()
{
    if (auto* parent = getParentComponent())
    {
        snapshot = parent->createComponentSnapshot (parent->getLocalBounds(), false, 1.0f);
        repaint();
    }
}

void BlurBackgroundComponent::paintBlurredBackground (juce::Graphics& g) const
{
    g.setOpacity (1.0f);

    if (snapshot.isValid())
        g.drawImage (snapshot, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);

    g.fillAll (Palette::background.withAlpha (dimmingAlpha));
}

void BlurBackgroundComponent::paintPanel (juce::Graphics& g, juce::Rectangle<float> area, float alpha)
{
    g.setGradientFill ({ Palette::backgroundDark.withAlpha (alpha), area.getTopLeft(),
                         Palette::background.withAlpha (alpha), area.getBottomRight(), true });
    g.fillRect (area);
}

void BlurBackgroundComponent::notifyListeners (bool isShowing)
{
    listeners.call ([&] (Listener& listener) { listener.blurBackgroundVisibilityChanged (*this, isShowing); });
}

} // namespace morva
