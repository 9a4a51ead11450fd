/*
 * Paints a tile with an icon and a file name, and starts a drag when the mouse pulls on it. The
 * component is its own drag container, so JUCE asks it for the files once the drag leaves the
 * application's windows. Only the path is stored; painting and dropping both read it from there.
 */
#include "dormant/interface/chooser/NormalisedFileDragSource.h"

#include "resources/Fonts.h"
#include "resources/Icons.h"
#include "resources/Palette.h"

namespace morva
{
namespace
{

constexpr auto iconSize = 32;

juce::Image makeDragImage()
{
    // The last argument clears the pixels, so everything around the icon stays transparent.
    juce::Image image (juce::Image::ARGB, iconSize, iconSize, true);
    juce::Graphics g (image);

    const auto icon = getIconPath (Icon::waveform);
    g.setColour (Palette::truePeak);
    g.fillPath (icon, icon.getTransformToScaleToFit (image.getBounds().toFloat(), true));
    return image;
}

} // namespace

NormalisedFileDragSource::NormalisedFileDragSource (const juce::File& file) : dragImage (makeDragImage())
{
    setMouseCursor (juce::MouseCursor::DraggingHandCursor);
    setFile (file);
}

void NormalisedFileDragSource::setFile (const juce::File& file)
{
    filePath = file.getFullPathName();
    repaint();
}

void NormalisedFileDragSource::paint (juce::Graphics& g)
{
    g.setColour (Palette::panel);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 12.0f);

    auto content = getLocalBounds().reduced (12, 0);
    g.setColour (Palette::text);
    g.drawImage (dragImage, content.removeFromLeft (iconSize).toFloat(), juce::RectanglePlacement::centred);
    g.setFont (openSansRegular().withHeight (16.0f));
    g.drawText (juce::File (filePath).getFileName(), content.withTrimmedLeft (10), juce::Justification::centredLeft);
}

void NormalisedFileDragSource::mouseDrag (const juce::MouseEvent& event)
{
    // Without an offset JUCE would centre the image on the mouse.
    const juce::Point<int> offset (0, -20);
    // Mouse drags arrive repeatedly during one gesture; JUCE ignores the call while a drag from
    // this component is already running.
    startDragging ("Normalised wav file", this, juce::ScaledImage (dragImage, 1.0), false, &offset, &event.source);
}

bool NormalisedFileDragSource::shouldDropFilesWhenDraggedExternally (const juce::DragAndDropTarget::SourceDetails&,
                                                                     juce::StringArray& files, bool& canMoveFiles)
{
    files = juce::StringArray (filePath);
    // The receiver may only copy, so the file stays where it is.
    canMoveFiles = false;
    return true;
}

} // namespace morva
