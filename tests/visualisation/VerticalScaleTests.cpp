/*
 * Checks which labels the level scale picks for its height, how it writes them, and how dragging
 * it changes the scaling of the shared converter. The fixture's scale is 300 pixels high, so a
 * level stands at 300 * (1 - 10^(dB / 16)) until a test changes the scaling.
 */
#include "visualisation/VerticalScale.h"

#include "tests/support/TestWindow.h"

#include <gmock/gmock.h>

namespace morva
{
namespace
{
struct VerticalScaleTest : testing::Test
{
    VerticalScaleTest() { scale.setSize (20, 300); }

    juce::String getTexts() const
    {
        juce::StringArray texts;

        for (const auto& label : scale.getLabels())
            texts.add (label.text);

        return texts.joinIntoString (" ");
    }

    std::shared_ptr<ScalingValueConverter> converter = std::make_shared<ScalingValueConverter> (16.0f, 50.0f);
    VerticalScale scale { converter };
};
} // namespace

TEST_F (VerticalScaleTest, LabelsThinOutTowardsTheBottom)
{
    // For -6 dB, 300 * (1 - 0.422) is 173.5, hence the tolerance around whole pixels.
    const std::vector<float> heights { 0, 40, 75, 105, 131, 174, 205, 238, 265, 291 };

    EXPECT_EQ (getTexts(), "0 -1 -2 -3 -4 -6 -8 -11 -15 -24");
    EXPECT_THAT (scale.getTickPositions(), testing::Pointwise (testing::FloatNear (0.6f), heights));

    scale.setSize (20, 0);
    EXPECT_EQ (getTexts(), "0");
}

TEST_F (VerticalScaleTest, LabelsRunBothWaysFromAReference)
{
    converter->setReferenceOffset (8.0f);
    scale.updateLabels (-8.0f);

    // Labels come with the reference first, then downwards, then upwards. The tick positions begin
    // at the top instead, where +8 over the reference of -8 dB is 0 dB.
    EXPECT_EQ (getTexts(), "0 -3 -7 -17 +2 +4 +5 +6 +7 +8");
    EXPECT_EQ (scale.getTickPositions().front(), 0.0f);
}

TEST_F (VerticalScaleTest, NearlyWholeAndHugeLevelsLoseTheirDecimal)
{
    // A tenth off a whole number is dropped, a half is kept, and -110.8 is rounded to three
    // digits.
    const std::pair<float, const char*> cases[] {
        { -6.1f, "-6" }, { -6.5f, "-6.5" }, { 2.3f, "+2.3" }, { -110.8f, "-111" }
    };

    for (const auto& [levelDb, text] : cases)
        EXPECT_EQ (formatDbLabel (levelDb), text);
}

TEST_F (VerticalScaleTest, TheGrabbedLevelFollowsThePointerWithinTheRange)
{
    scale.setScalingRange (10.0f, 100.0f);
    test::TestWindow window (scale);

    // The level is held one line of text above the pointer.
    const auto grabbedDb = converter->toDecibels (0.5f);
    window.press (scale, { 10, 150 });
    // The pointer goes to y 87 and the level, 12 pixels higher, to 75: 225 / 300 = 0.75.
    window.dragBy (0, -63);
    EXPECT_NEAR (converter->toProportion (grabbedDb), 0.75f, 0.001f);

    // At y 5 the level would need a scaling far above 100, so the upper limit holds.
    window.dragBy (0, -70);
    EXPECT_EQ (converter->getScalingValue(), 100.0f);

    // The level would lie at y 405, which is a negative height, so the last scaling stays.
    window.dragBy (0, 400);
    EXPECT_EQ (converter->getScalingValue(), 100.0f) << "Below the scale there is no scaling to be had";

    // The moves add up: y 287 puts the level at 275, which calls for about 4.5 and is held at 10.
    window.dragBy (0, -130);
    EXPECT_EQ (converter->getScalingValue(), 10.0f);
}
} // namespace morva
