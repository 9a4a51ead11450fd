#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace morva
{

/** The largest of the last so many values, none of them negative, at a constant cost per value.

    The stream is cut into passes of one window's length. The window then always covers the start of the current pass,
    whose maximum is kept as it grows, and the end of the previous one, whose maxima are worked out once per pass.
*/
class SlidingMaximum
{
public:
    explicit SlidingMaximum (size_t windowLength) : slots (windowLength + 1) {}

    size_t getWindowLength() const noexcept { return slots.size() - 1; }

    /** Returns the maximum of the window that ends with this value. */
    double process (double value) noexcept
    {
        const auto maximum = std::max (std::max (maximumOfPass, slots[position + 1]), value);
        maximumOfPass = std::max (maximumOfPass, value);
        slots[position] = value;

        if (++position == getWindowLength())
            startNextPass();

        return maximum;
    }

    void reset() noexcept
    {
        std::fill (slots.begin(), slots.end(), 0.0);
        startNextPass();
    }

private:
    void startNextPass() noexcept
    {
        double maximumToEnd = 0.0;

        for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot)
        {
            maximumToEnd = std::max (*slot, maximumToEnd);
            *slot = maximumToEnd;
        }

        position = 0;
        maximumOfPass = 0.0;
    }

    /** Before the position, this pass's values; from there on, the previous pass's maximum from each slot to its end.
        The extra slot stays 0. */
    std::vector<double> slots;

    size_t position = 0;
    double maximumOfPass = 0.0;
};

} // namespace morva
