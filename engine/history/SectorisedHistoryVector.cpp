/*
 * Stores history values and keeps the maxima of sector, block and whole up to date on the way, so
 * that reading one needs no scan. Single and bulk writes both end in setValuesInSector(), which
 * handles a piece of one sector under the lock: it fetches the old values, stores the new ones,
 * then adjusts the maxima. copyHistoryInto() writes through the same path, so the destination
 * builds its own maxima.
 */
#include "engine/history/SectorisedHistoryVector.h"

namespace morva
{

SectorisedHistoryVector::SectorisedHistoryVector (float valueWhereUnwritten, float rate)
    : HistoryVector (valueWhereUnwritten, rate),
      sectorMaxima ({ valueWhereUnwritten, false }),
      overallMaximum { valueWhereUnwritten, false }
{
}

void SectorisedHistoryVector::setValue (uint64_t index, float value)
{
    setValuesInSector (index, &value, 1);
}

void SectorisedHistoryVector::setValues (uint64_t firstIndex, const float* values, uint64_t count)
{
    for (uint64_t done = 0; done < count;)
    {
        // A piece ends at a sector boundary at the latest: 3200 values from index 1400 go as 100,
        // 1500, 1500 and 100.
        const auto length = std::min (count - done, sectorSize - (firstIndex + done) % sectorSize);
        setValuesInSector (firstIndex + done, values + done, length);
        done += length;
    }
}

void SectorisedHistoryVector::setValueAtPosition (uint64_t position, float value)
{
    setValue (getIndexForSamplePosition (position), value);
}

MaxValue SectorisedHistoryVector::getSectorMaximum (uint64_t sector) const
{
    return sectorMaxima.getValueAt (sector);
}

MaxValue SectorisedHistoryVector::getBlockMaximum (uint64_t block) const
{
    const std::lock_guard lock (maximaMutex);
    // The list reaches only as far as the last block written, and a block beyond it has no maximum
    // yet.
    return block < blockMaxima.size() ? blockMaxima[block] : sectorMaxima.getDefaultValue();
}

MaxValue SectorisedHistoryVector::getOverallMaximum() const
{
    const std::lock_guard lock (maximaMutex);
    return overallMaximum;
}

void SectorisedHistoryVector::setValuesInSector (uint64_t firstIndex, const float* values, uint64_t count)
{
    const std::lock_guard lock (maximaMutex);

    // The old values have to be fetched before they are overwritten. The array has room for one
    // sector, so count must not exceed sectorSize.
    std::array<float, sectorSize> previous;
    getValues (firstIndex, previous.data(), count);

    // Before the maxima grow, because this is what refuses an index beyond the capacity.
    store (firstIndex, values, count);

    const auto block = firstIndex / blockSize;

    if (blockMaxima.size() <= block)
        blockMaxima.resize (block + 1, sectorMaxima.getDefaultValue());

    auto sectorMaximum = getSectorMaximum (firstIndex / sectorSize);

    for (uint64_t i = 0; i < count; ++i)
    {
        // An old value equal to the maximum may be the one that set it. Unwritten steps are left
        // out, since they never counted.
        const auto replacesMaximum = previous[i] == sectorMaximum.value && previous[i] != getDefaultValue();

        for (auto* maximum : { &sectorMaximum, &blockMaxima[block], &overallMaximum })
        {
            raise (*maximum, values[i]);
            maximum->stale = maximum->stale || replacesMaximum;
        }
    }

    sectorMaxima.setValue (firstIndex / sectorSize, sectorMaximum);
}

void SectorisedHistoryVector::raise (MaxValue& maximum, float value) const noexcept
{
    // An unset maximum holds the default. Where that is plus infinity, no value compares as
    // larger, so the first one needs the second condition to get in.
    if (value != getDefaultValue() && (maximum.value < value || maximum.value == getDefaultValue()))
        maximum = { value, false };
}

void copyHistoryInto (SectorisedHistoryVector& destination, const SectorisedHistoryVector& source)
{
    constexpr auto blockSize = HistoryVector::blockSize;
    const auto size = source.getSize();
    std::vector<float> values (blockSize);

    for (uint64_t first = 0; first < size; first += blockSize)
    {
        if (! source.hasBlock (first / blockSize))
            continue;

        // The size need not be a multiple of blockSize, so the last piece may be shorter.
        const auto count = std::min (blockSize, size - first);
        source.getValues (first, values.data(), count);
        destination.setValues (first, values.data(), count);
    }
}

} // namespace morva
