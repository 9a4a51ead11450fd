#pragma once

#include "engine/limiter/HistoryTruePeakBrickWallLimiter.h"

#include <juce_core/juce_core.h>

/*  The cached limiting session: a limiter's whole history as one little-endian record within the saved state.

        int32    magic number, 0x05BFF210
        int32    version, 2
        float32  sample rate
        int32    block size (ignored on reading)
        int32    channel count
        float32  look-ahead time in ms
        float32  averaging time in ms
        int64    furthest position in samples
        history  x 4: true peak, output true peak, gain reduction, threshold
        int64    number of overs, then the first and the last position of each as int64

    A history is its value count, block count and block size as int64. Then each block has one byte that says whether
    it is stored, followed, if it is, by its values as float32 as far as the value count reaches.

    Any thread but the audio thread: the histories lock. A worker may still be adding values; the record cuts each
    history at the size it finds.
*/

namespace morva
{

/** Writes the record from the start of the stream. */
void writeCachedSession (const HistoryTruePeakBrickWallLimiter& limiter, juce::OutputStream& stream);

/** Makes a limiter that holds the history of the record at the start of the stream. Throws unless the record is whole,
    sound and for numChannels. The stream must know its length: no count is trusted beyond the bytes that are left. */
std::shared_ptr<HistoryTruePeakBrickWallLimiter> readCachedSession (juce::InputStream& stream, int blockSize,
                                                                    int numChannels);

} // namespace morva
