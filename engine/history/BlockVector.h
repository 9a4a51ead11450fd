#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace morva
{

/** A sparse array that grows for days without ever moving a value.

    Values live in blocks that are allocated when first written, and found through sectors of 256 block pointers.
    An index that was never written reads as the default value. Every access locks: not for the audio thread.
*/
template <typename Value, uint64_t valuesPerBlock>
class BlockVector
{
public:
    static constexpr uint64_t blockSize = valuesPerBlock;
    static constexpr uint64_t sectorLength = 256;
    static constexpr uint64_t maxSectors = 1024;

    /** The first sector, with which it starts, and maxSectors more. */
    static constexpr uint64_t maxBlocks = (maxSectors + 1) * sectorLength;
    static constexpr uint64_t maxSize = maxBlocks * blockSize;

    explicit BlockVector (Value valueWhereUnwritten) : defaultValue (valueWhereUnwritten)
    {
        sectors.push_back (std::make_unique<Sector>());
    }

    virtual ~BlockVector() = default;

    /** Throws from maxSize on. */
    virtual void setValue (uint64_t index, Value value) { store (index, &value, 1); }

    Value getValueAt (uint64_t index) const
    {
        Value value;
        getValues (index, &value, 1);
        return value;
    }

    /** Reads a run of values under one lock. */
    void getValues (uint64_t firstIndex, Value* destination, uint64_t count) const
    {
        const std::lock_guard lock (mutex);

        for (uint64_t done = 0; done < count;)
        {
            const auto index = firstIndex + done;
            const auto length = std::min (count - done, blockSize - index % blockSize);

            if (const auto* block = findBlock (index / blockSize))
                std::copy_n (block->data() + index % blockSize, length, destination + done);
            else
                std::fill_n (destination + done, length, defaultValue);

            done += length;
        }
    }

    bool hasBlock (uint64_t block) const
    {
        const std::lock_guard lock (mutex);
        return findBlock (block) != nullptr;
    }

    /** The number of block slots, allocated or not. */
    uint64_t getNumBlocks() const
    {
        const std::lock_guard lock (mutex);
        return sectors.size() * sectorLength;
    }

    /** One more than the largest index written; 0 while there is none. Takes no lock. */
    uint64_t getSize() const noexcept { return size; }

    /** The largest index written; 0 while there is none. Takes no lock. */
    uint64_t getLastIndex() const noexcept { return std::max<uint64_t> (getSize(), 1) - 1; }

    Value getDefaultValue() const noexcept { return defaultValue; }

protected:
    /** Writes a run of at least one value that lies within one block. */
    void store (uint64_t firstIndex, const Value* values, uint64_t count)
    {
        if (firstIndex >= maxSize)
            throw std::length_error ("maximum memory capacity reached");

        const std::lock_guard lock (mutex);
        std::copy_n (values, count, obtainBlock (firstIndex / blockSize).data() + firstIndex % blockSize);
        size = std::max (size.load(), firstIndex + count);
    }

private:
    using Block = std::array<Value, blockSize>;
    using Sector = std::array<std::unique_ptr<Block>, sectorLength>;

    const Block* findBlock (uint64_t block) const
    {
        const auto sector = block / sectorLength;
        return sector < sectors.size() ? (*sectors[sector])[block % sectorLength].get() : nullptr;
    }

    Block& obtainBlock (uint64_t block)
    {
        while (sectors.size() <= block / sectorLength)
            sectors.push_back (std::make_unique<Sector>());

        auto& slot = (*sectors[block / sectorLength])[block % sectorLength];

        if (slot == nullptr)
        {
            slot = std::make_unique<Block>();
            slot->fill (defaultValue);
        }

        return *slot;
    }

    const Value defaultValue;
    mutable std::mutex mutex;
    std::vector<std::unique_ptr<Sector>> sectors;
    std::atomic<uint64_t> size { 0 };
};

} // namespace morva
