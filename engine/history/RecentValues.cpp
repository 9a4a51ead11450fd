/*
 * Keeps the newest values in a ring of fixed capacity under a mutex; once it is full, a push
 * overwrites the oldest.
 */
#include "engine/history/RecentValues.h"

#include "engine/dsp/Decibels.h"

#include <algorithm>

namespace morva
{

RecentValues::RecentValues (size_t capacity) : values (capacity) {}

void RecentValues::push (float levelDb)
{
    const std::lock_guard lock (mutex);
    values.push_back (levelDb);
}

float RecentValues::getMaximum() const
{
    const std::lock_guard lock (mutex);
    return values.empty() ? minusInfinityDb : *std::max_element (values.begin(), values.end());
}

} // namespace morva
