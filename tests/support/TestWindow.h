#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva::test
{

/** Shows a component in a real window and works it as a user would.

    Events enter where the window system's do, so they go to whichever component is really under the pointer or has
    the focus. Each call returns when what it has set off has been delivered.

    The real pointer stays where it is, so code that asks for it (isMouseOver, getMouseXYRelative) isn't fooled.
    Message thread only.
*/
class TestWindow
{
public:
    /** The window follows the size of the content, which lies on the plug-in's background colour. */
    explicit TestWindow (juce::Component& content);
    ~TestWindow();

    // Positions are in the coordinates of the component named, which is the content or anything in it.
    void moveTo (const juce::Component&, juce::Point<int> position);
    void press (const juce::Component&, juce::Point<int> position);
    void dragBy (int deltaX, int deltaY);
    void release();
    void click (const juce::Component&);

    void pressKey (int keyCode);

    /** Keeps these keys down, such as Shift, from now on and in the pointer events that follow. */
    void holdKeys (juce::ModifierKeys keys);

    /** Clicks the field and types over its text, without ending the edit. */
    void typeInto (juce::TextEditor&, const juce::String& text);

    /** Paints the window, and saves the picture as savePicture() does. */
    juce::Image takePicture (const juce::String& name, float scale = 1.0f);

private:
    struct Frame final : juce::Component
    {
        void paint (juce::Graphics&) override;
        void childBoundsChanged (juce::Component* content) override
        {
            setSize (content->getWidth(), content->getHeight());
        }
    };

    void injectPointerEvent();
    void sendPointerEvent();

    Frame frame;
    juce::Component focusHolder;
    juce::Point<int> pointer;
    juce::ModifierKeys buttons, heldKeys;
};

/** The first component of this type, at any depth, for which the predicate holds. Throws if there is none. */
template <typename Type, typename Predicate>
Type& findChildIf (juce::Component& root, Predicate matches)
{
    auto pending = root.getChildren();

    for (int i = 0; i < pending.size(); ++i)
    {
        if (auto* child = dynamic_cast<Type*> (pending[i]); child != nullptr && matches (*child))
            return *child;

        pending.addArray (pending[i]->getChildren());
    }

    throw std::runtime_error (std::string ("No such child: ") + typeid (Type).name());
}

/** As above, by component name; without a name, the first of the type. */
template <typename Type>
Type& findChildNamed (juce::Component& root, const juce::String& name = {})
{
    return findChildIf<Type> (root, [&] (const Type& child) { return name.isEmpty() || child.getName() == name; });
}

} // namespace morva::test
