#include "engine/processor/LimiterSlots.h"

#include <algorithm>

namespace morva
{

std::shared_ptr<LimiterSlots::Limiter> LimiterSlots::getLive() const
{
    return share (live);
}

std::shared_ptr<LimiterSlots::Limiter> LimiterSlots::getPending() const
{
    return share (pending);
}

void LimiterSlots::setLive (std::shared_ptr<Limiter> limiter)
{
    {
        const std::lock_guard lock (mutex);

        if (std::find (owned.begin(), owned.end(), limiter) == owned.end())
            owned.push_back (limiter);

        // In this order, a loan that sees the new limiter can't also see the old one's replacement.
        pending.current = nullptr;
        live.current = limiter.get();
    }

    releaseRetired();
}

void LimiterSlots::setPending (std::shared_ptr<Limiter> limiter)
{
    const std::lock_guard lock (mutex);
    owned.push_back (std::move (limiter));
    pending.current = owned.back().get();
}

void LimiterSlots::releaseRetired()
{
    std::vector<std::shared_ptr<Limiter>> retired; // Destroyed once the lock is gone.
    const std::lock_guard lock (mutex);

    // Read in the direction in which a limiter can travel, so that one on the move is seen at least once.
    const std::array inUse { pending.current.load(), live.current.load(), pending.onLoan.load(), live.onLoan.load() };

    const auto isInUse = [&] (const auto& limiter)
    { return std::count (inUse.begin(), inUse.end(), limiter.get()) > 0; };
    const auto firstRetired = std::partition (owned.begin(), owned.end(), isInUse);

    std::move (firstRetired, owned.end(), std::back_inserter (retired));
    owned.erase (firstRetired, owned.end());
}

LimiterSlots::Loan LimiterSlots::borrow() noexcept
{
    auto* const liveLimiter = live.borrow();
    return { liveLimiter, pending.borrow() };
}

void LimiterSlots::promote (Loan loan) noexcept
{
    if (live.current.compare_exchange_strong (loan.live, loan.pending))
        pending.current.compare_exchange_strong (loan.pending, nullptr);
}

LimiterSlots::Limiter* LimiterSlots::Slot::borrow() noexcept
{
    // The loan only counts if the limiter was still in its slot once the loan had been announced.
    for (;;)
    {
        auto* const limiter = current.load();
        onLoan = limiter;

        if (limiter == current)
            return limiter;
    }
}

std::shared_ptr<LimiterSlots::Limiter> LimiterSlots::share (const Slot& slot) const
{
    const std::lock_guard lock (mutex);
    const auto* const wanted = slot.current.load();

    for (const auto& limiter : owned)
        if (limiter.get() == wanted)
            return limiter;

    return nullptr;
}

} // namespace morva
