/*
 * Checks reading from channels of different lengths that share a starting position.
 */
#include "engine/dsp/ChannelCircularBuffer.h"

#include <gtest/gtest.h>

namespace morva::test
{

TEST (ChannelCircularBuffer, EachChannelWrapsAtItsOwnLength)
{
    // Reading starts at position 2, which wraps to 0 in the channel of two samples. Position 9
    // likewise becomes 0 and 1, and going back to the start means 2.
    ChannelCircularBuffer buffer ({ { 1, 2, 3 }, { 10, 20 } }, 2);

    EXPECT_EQ (buffer.readSample (0), 3.0f);
    EXPECT_EQ (buffer.readSample (0), 1.0f);
    EXPECT_EQ (buffer.readSample (1), 10.0f);

    buffer.setReadPosition (9);
    EXPECT_EQ (buffer.readSample (0), 1.0f);
    EXPECT_EQ (buffer.readSample (1), 20.0f);

    buffer.setReadPositionToStart();
    EXPECT_EQ (buffer.readSample (0), 3.0f);

    EXPECT_THROW (buffer.readSample (-1), std::invalid_argument);
    EXPECT_THROW (buffer.readSample (2), std::invalid_argument);
}

} // namespace morva::test
