#pragma once

#include <QtGlobal>
#include <random>

// A uniform generator that the game reseeds from the clock before every draw. A worksheet seeds it with
// its number, so that the same number makes the same sheet again.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    virtual void seed(quint64 value) = 0; // the same value, the same draws after it
    virtual double nextUniform() = 0; // in [0, 1)
};

// Seeds from a nanosecond clock mixed with a counter, so two seeds taken in the same tick still differ.
class ClockSeededRandom : public RandomSource
{
public:
    void seedFromClock() override;
    void seed(quint64 value) override;
    double nextUniform() override;

private:
    std::mt19937_64 m_engine;
    quint64 m_seedCount = 0;
};
