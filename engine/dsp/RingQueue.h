/*
 * Keeps the values in a vector used as a circle, described by the slot of the oldest value and the
 * number of values held. Pushing writes behind the newest value and popping advances the oldest
 * slot, so nothing is ever shifted. Both check their limits before they touch anything, so a
 * request that doesn't fit throws and leaves the queue as it was.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace morva
{

/** A first-in, first-out queue of fixed capacity for one thread. Only its constructor allocates. */
template <typename Value>
class RingQueue
{
public:
    explicit RingQueue (size_t maxSize) : data (maxSize) {}

    size_t size() const noexcept { return count; }
    size_t capacity() const noexcept { return data.size(); }
    bool isEmpty() const noexcept { return count == 0; }

    void push (Value value)
    {
        requireRoomFor (1);
        // While there is room, the slot at distance count from the oldest is the first free one.
        data[slotOf (count)] = value;
        ++count;
    }

    /** Removes and returns the oldest value. */
    Value pop()
    {
        requireValuesToPop (1);

        const auto value = data[oldest];
        oldest = slotOf (1);
        --count;
        return value;
    }

    // Takes the whole run of values or none of it.
    void push (const Value* values, size_t numValues)
    {
        requireRoomFor (numValues);

        const auto slot = slotOf (count);
        // The run may cross the end of the storage and is then copied in two parts. With a
        // capacity of 5, the oldest in slot 3 and one value held, pushing 3 values puts one in
        // slot 4 and two in slots 0 and 1.
        const auto numBeforeWrap = std::min (numValues, capacity() - slot);
        std::copy_n (values, numBeforeWrap, data.data() + slot);
        std::copy_n (values + numBeforeWrap, numValues - numBeforeWrap, data.data());
        count += numValues;
    }

    /** Moves the oldest values to the destination. */
    void pop (Value* destination, size_t numValues)
    {
        requireValuesToPop (numValues);

        const auto numBeforeWrap = std::min (numValues, capacity() - oldest);
        std::copy_n (data.data() + oldest, numBeforeWrap, destination);
        std::copy_n (data.data(), numValues - numBeforeWrap, destination + numBeforeWrap);
        oldest = slotOf (numValues);
        count -= numValues;
    }

    /** The oldest value. */
    Value front() const
    {
        requireValues();
        return data[oldest];
    }

    /** The newest value. */
    Value back() const
    {
        requireValues();
        return data[slotOf (count - 1)];
    }

    // Looks at every value held, so its cost grows with size(). An empty queue throws through
    // front().
    Value max() const
    {
        auto largest = front();

        for (size_t age = 1; age < count; ++age)
            largest = std::max (largest, data[slotOf (age)]);

        return largest;
    }

    // The old values stay in the storage, but can no longer be reached and are overwritten by
    // later pushes.
    void clear() noexcept { oldest = count = 0; }

    /** Replaces the contents by as many copies of a value as there is room for. */
    void fill (Value value)
    {
        std::fill (data.begin(), data.end(), value);
        oldest = 0;
        // The queue is now full, so a value must be popped before the next push.
        count = capacity();
    }

private:
    // One subtraction is enough to wrap, because oldest stays below the capacity and callers never
    // step further than the capacity.
    size_t slotOf (size_t stepsFromOldest) const noexcept
    {
        const auto slot = oldest + stepsFromOldest;
        return slot < capacity() ? slot : slot - capacity();
    }

    void requireRoomFor (size_t numValues) const
    {
        // Since count never exceeds the capacity, this difference can't wrap around, whereas count
        // + numValues could for a huge request.
        if (numValues > capacity() - count)
            throw std::overflow_error ("No more memory left in queue");
    }

    void requireValuesToPop (size_t numValues) const
    {
        if (numValues > count)
            throw std::underflow_error ("Trying to pop from an empty queue");
    }

    void requireValues() const
    {
        if (isEmpty())
            throw std::underflow_error ("Trying to read from an empty queue");
    }

    std::vector<Value> data;
    size_t oldest = 0;
    size_t count = 0;
};

} // namespace morva
