#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva
{

/** A tile from which a finished file can be dragged, as a copy, into another application. Message thread only. */
class NormalisedFileDragSource final : public juce::DragAndDropContainer, public juce::Component
{
public:
    explicit NormalisedFileDragSource (const juce::File&);

    void setFile (const juce::File&);

    void paint (juce::Graphics&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    bool shouldDropFilesWhenDraggedExternally (const juce::DragAndDropTarget::SourceDetails&, juce::StringArray& files,
                                               bool& canMoveFiles) override;

private:
    juce::String filePath;
    juce::Image dragImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NormalisedFileDragSource)
};

} // namespace morva
