#include "host/WindowPicture.h"

#include "host/Failure.h"

#if JUCE_LINUX
    #include <X11/Xutil.h>
#endif

namespace morva::host
{

#if JUCE_LINUX

// JUCE's own function for this leaves a flag uninitialised here, and may then end the program with an X error.
juce::Image takePictureOf (const juce::Component& window)
{
    const std::unique_ptr<Display, int (*) (Display*)> display (XOpenDisplay (nullptr), XCloseDisplay);
    const auto handle = reinterpret_cast<Window> (window.getWindowHandle());
    XWindowAttributes attributes {};
    XImage* pixels = nullptr;

    if (display != nullptr && XGetWindowAttributes (display.get(), handle, &attributes) != 0
        && attributes.map_state == IsViewable)
        pixels = XGetImage (display.get(), handle, 0, 0, (unsigned) attributes.width, (unsigned) attributes.height,
                            AllPlanes, ZPixmap);

    if (pixels == nullptr)
        throw Failure ("The window is not on the screen");

    juce::Image picture (juce::Image::RGB, pixels->width, pixels->height, false, juce::SoftwareImageType());
    const juce::Image::BitmapData bitmap (picture, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.setPixelColour (x, y, juce::Colour ((juce::uint32) XGetPixel (pixels, x, y)).withAlpha (1.0f));

    XDestroyImage (pixels);
    return picture.rescaled (window.getWidth(), window.getHeight());
}

#else

juce::Image takePictureOf (const juce::Component& window)
{
    // The snapshot has the size of the window's frame, with the content at its top left.
    return juce::createSnapshotOfNativeWindow (window.getWindowHandle()).getClippedImage (window.getLocalBounds());
}

#endif

} // namespace morva::host
