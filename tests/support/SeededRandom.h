#pragma once

#include "platform/RandomSource.h"

// Seeded with a fixed value and never from the clock: the same seed replays the same games.
class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(quint64 seed) : m_engine(seed) {}
    void seedFromClock() override {}
    void seed(quint64 value) override { m_engine.seed(value); }
    double nextUniform() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }

private:
    std::mt19937_64 m_engine;
};
