#pragma once

#include <map>

namespace morva
{

/** How many blocks were measured at each loudness, in bins of 0.1 LU. Not thread-safe. */
class LoudnessDistribution
{
public:
    /** From bin to block count. A bin whose blocks were all removed stays, with a count of zero. */
    using Bins = std::map<int, int>;

    static int getBin (float loudnessLufs);
    static float getLoudness (int bin);

    void add (float loudnessLufs) { ++bins[getBin (loudnessLufs)]; }
    void remove (float loudnessLufs) { --bins[getBin (loudnessLufs)]; }

    bool isEmpty() const { return bins.empty(); }

    Bins::const_iterator find (int bin) const { return bins.find (bin); }
    Bins::const_iterator findFirstAtLeast (float loudnessLufs) const
    {
        return bins.lower_bound (getBin (loudnessLufs));
    }
    Bins::const_iterator end() const { return bins.end(); }

private:
    Bins bins;
};

} // namespace morva
