/*
 * Renders a component or an image to a PNG when an environment variable names a folder. The
 * component overload returns its snapshot whether or not a file was written.
 */
#include "tests/support/Pictures.h"

#include <gtest/gtest.h>

namespace morva::test
{

void savePicture (const juce::Image& image, const juce::String& name)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable ("MORVA_PICTURES", {});

    if (folder.isEmpty())
        return;

    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (folder).getChildFile (name + ".png");
    juce::MemoryOutputStream png;

    // The PNG is encoded in memory first, so a failed encoding touches no file.
    EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (image, png) && file.create()
                 && file.replaceWithData (png.getData(), png.getDataSize()))
        << "Can't write " << file.getFullPathName();
}

juce::Image savePicture (juce::Component& component, const juce::String& name, float scale)
{
    auto image = component.createComponentSnapshot (component.getLocalBounds(), true, scale);
    savePicture (image, name);
    return image;
}

} // namespace morva::test
