/*
 * Draws uniform numbers from one engine, which either seed function restarts from a fresh state.
 */
#include "platform/RandomSource.h"

#include <chrono>

void ClockSeededRandom::seedFromClock()
{
    const auto ticks = static_cast<quint64>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // seed_seq keeps 32 bits of each value, so the high half is passed separately.
    std::seed_seq seq{ticks, ticks >> 32, ++m_seedCount};
    m_engine.seed(seq);
}

void ClockSeededRandom::seed(quint64 value)
{
    std::seed_seq seq{value, value >> 32};
    m_engine.seed(seq);
}

double ClockSeededRandom::nextUniform()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
}
