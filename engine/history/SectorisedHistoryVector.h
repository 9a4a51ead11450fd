#pragma once

#include "engine/history/HistoryVector.h"

namespace morva
{

/** The largest value written to a stretch of a history. */
struct MaxValue
{
    float value;

    /** That value has since been overwritten, so it is only an upper bound. */
    bool stale;
};

/** A history that keeps its maximum for every sector of 30 seconds, for every block, and overall.
    Its default value marks a step without a value, and counts towards no maximum.
    Written by one worker, read on any thread but the audio thread: every call that touches the values or the maxima
    locks. */
class SectorisedHistoryVector : public HistoryVector
{
public:
    static constexpr uint64_t sectorSize = 1500;
    static_assert (blockSize % sectorSize == 0, "blockSize needs to be a multiple of sectorSize!");

    SectorisedHistoryVector (float valueWhereUnwritten, float rate);

    void setValue (uint64_t index, float value) override;

    /** The same as setting the values one by one, and much quicker. */
    void setValues (uint64_t firstIndex, const float* values, uint64_t count);

    /** Stores the value of the step that ends at a sample position. */
    void setValueAtPosition (uint64_t position, float value);

    MaxValue getSectorMaximum (uint64_t sector) const;
    MaxValue getBlockMaximum (uint64_t block) const;
    MaxValue getOverallMaximum() const;

private:
    void setValuesInSector (uint64_t firstIndex, const float* values, uint64_t count);
    void raise (MaxValue& maximum, float value) const noexcept;

    mutable std::mutex maximaMutex;
    BlockVector<MaxValue, blockSize / sectorSize> sectorMaxima;
    std::vector<MaxValue> blockMaxima;
    MaxValue overallMaximum;
};

/** Writes everything that the source holds to the same indices of the destination. */
void copyHistoryInto (SectorisedHistoryVector& destination, const SectorisedHistoryVector& source);

} // namespace morva
