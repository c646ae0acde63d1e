#pragma once

#include "platform/RandomSource.h"

// Seeded once with a fixed value and never reseeded: the same seed replays the same games.
class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(quint64 seed) : m_engine(seed) {}
    void seedFromClock() override {}
    double nextUniform() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }

private:
    std::mt19937_64 m_engine;
};
