#pragma once

#include <QtGlobal>
#include <random>

// A uniform generator that the game reseeds from the clock before every draw.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    virtual double nextUniform() = 0; // in [0, 1)
};

// Seeds from a nanosecond clock mixed with a counter, so two seeds taken in the same tick still differ.
class ClockSeededRandom : public RandomSource
{
public:
    void seedFromClock() override;
    double nextUniform() override;

private:
    std::mt19937_64 m_engine;
    quint64 m_seedCount = 0;
};
