/*
 * Photographs the pixels a window really shows, by a different route on each platform: X11 reads
 * them from the window, and Windows copies that area of the screen. Both routes then fill an
 * opaque RGB image in memory and scale it to the component's own size. A window that isn't visible
 * ends in a Failure, as does any other platform.
 */
#include "host/WindowPicture.h"

#include "host/Failure.h"

#if JUCE_LINUX
    #include <X11/Xutil.h>
#elif JUCE_WINDOWS
    #include <windows.h>
#endif

namespace morva::host
{

#if JUCE_LINUX

// JUCE's own function for this leaves a flag uninitialised here, and may then end the program with an X error.
juce::Image takePictureOf (const juce::Component& window)
{
    // A connection of its own, closed by the deleter on every way out, including the throw below.
    const std::unique_ptr<Display, int (*) (Display*)> display (XOpenDisplay (nullptr), XCloseDisplay);
    const auto handle = reinterpret_cast<Window> (window.getWindowHandle());
    XWindowAttributes attributes {};
    XImage* pixels = nullptr;

    // The order counts: the attributes need a display, and asking for the image of a window that
    // isn't viewable raises an X error, which ends the program by default. Whatever fails, the
    // pointer stays null for the one check below.
    if (display != nullptr && XGetWindowAttributes (display.get(), handle, &attributes) != 0
        && attributes.map_state == IsViewable)
        pixels = XGetImage (display.get(), handle, 0, 0, (unsigned) attributes.width, (unsigned) attributes.height,
                            AllPlanes, ZPixmap);

    if (pixels == nullptr)
        throw Failure ("The window is not on the screen");

    juce::Image picture (juce::Image::RGB, pixels->width, pixels->height, false, juce::SoftwareImageType());
    const juce::Image::BitmapData bitmap (picture, juce::Image::BitmapData::writeOnly);

    // On the usual 24-bit screen a pixel reads as 0x00RRGGBB. Its top byte would mean fully
    // transparent in a JUCE colour, so the alpha is set.
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.setPixelColour (x, y, juce::Colour ((juce::uint32) XGetPixel (pixels, x, y)).withAlpha (1.0f));

    XDestroyImage (pixels);
    // On a scaled display the window has more pixels than its logical size: 800 by 600 for a
    // component of 400 by 300 at 200%.
    return picture.rescaled (window.getWidth(), window.getHeight());
}

#elif JUCE_WINDOWS

// What the window asks the library to draw for a snapshot is not what it shows: the picture comes from the screen.
juce::Image takePictureOf (const juce::Component& window)
{
    const auto handle = static_cast<HWND> (window.getWindowHandle());
    RECT client {};
    POINT topLeft {};

    // The client area leaves out the title bar and frame. Its corner is converted to screen
    // coordinates because the copy below reads from the whole screen.
    if (handle == nullptr || ! IsWindowVisible (handle) || ! GetClientRect (handle, &client)
        || ! ClientToScreen (handle, &topLeft))
        throw Failure ("The window is not on the screen");

    const auto width = (int) (client.right - client.left), height = (int) (client.bottom - client.top);
    const auto screen = GetDC (nullptr);
    const auto memory = CreateCompatibleDC (screen);
    // Made to match the screen, since a fresh memory context is monochrome and so would be a
    // bitmap that matches it.
    const auto bitmap = CreateCompatibleBitmap (screen, width, height);
    const auto previous = SelectObject (memory, bitmap);
    // Copies what is on the screen at that place, so a window in front of this one would be in the
    // picture.
    const auto isCopied = BitBlt (memory, 0, 0, width, height, screen, topLeft.x, topLeft.y, SRCCOPY) != 0;
    // GetDIBits requires that the bitmap is no longer selected into a context.
    SelectObject (memory, previous);

    juce::Image picture (juce::Image::RGB, width, height, false, juce::SoftwareImageType());
    BITMAPINFO format {};
    format.bmiHeader.biSize = sizeof (format.bmiHeader);
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height; // top row first
    format.bmiHeader.biPlanes = 1;
    // With 32 bits a row needs no padding, so pixel (x, y) is at y * width + x.
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<juce::uint32> pixels ((size_t) width * (size_t) height);
    const auto isRead =
        isCopied && GetDIBits (memory, bitmap, 0, (UINT) height, pixels.data(), &format, DIB_RGB_COLORS) == height;

    // These handles have no owner to free them, so they are released before the check that may
    // throw.
    DeleteObject (bitmap);
    DeleteDC (memory);
    ReleaseDC (nullptr, screen);

    if (! isRead)
        throw Failure ("The window could not be read from the screen");

    const juce::Image::BitmapData data (picture, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            data.setPixelColour (x, y, juce::Colour (pixels[(size_t) (y * width + x)]).withAlpha (1.0f));

    return picture.rescaled (window.getWidth(), window.getHeight());
}

#else

juce::Image takePictureOf (const juce::Component&)
{
    throw Failure ("Pictures of windows are taken on Linux and Windows only");
}

#endif

} // namespace morva::host
