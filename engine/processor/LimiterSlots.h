#pragma once

#include "engine/limiter/HistoryTruePeakBrickWallLimiter.h"

#include <memory>
#include <vector>

namespace morva
{

/** Holds the live limiter and the replacement that may be about to take over from it.

    Other threads put limiters in and share them. The audio thread only borrows them, without a lock, and never owns
    one: so it is never the one that has to stop a worker and free hours of history.
*/
class LimiterSlots
{
public:
    using Limiter = HistoryTruePeakBrickWallLimiter;

    //==============================================================================
    // For any thread but the audio thread.

    std::shared_ptr<Limiter> getLive() const;
    std::shared_ptr<Limiter> getPending() const;

    /** Also calls a pending replacement off. */
    void setLive (std::shared_ptr<Limiter> limiter);

    void setPending (std::shared_ptr<Limiter> limiter);

    /** Lets go of the limiters that are in no slot and not on loan. */
    void releaseRetired();

    //==============================================================================
    // For the audio thread.

    struct Loan
    {
        Limiter* live;
        Limiter* pending;
    };

    /** Both stay valid until the next call. Either may be null. */
    Loan borrow() noexcept;

    /** Makes the borrowed replacement live, unless another thread has changed the live limiter meanwhile. */
    void promote (Loan loan) noexcept;

private:
    struct Slot
    {
        Limiter* borrow() noexcept;

        std::atomic<Limiter*> current { nullptr };
        std::atomic<Limiter*> onLoan { nullptr };
    };

    std::shared_ptr<Limiter> share (const Slot& slot) const;

    Slot live, pending;
    mutable std::mutex mutex;
    std::vector<std::shared_ptr<Limiter>> owned;
};

} // namespace morva
