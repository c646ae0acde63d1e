#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>

// The console report, and afterwards each measured step against its floor.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &reports) override;
    void printRatios() const;

private:
    double seconds(const std::string &name) const; // per iteration; 0 when it did not run
    std::map<std::string, double> m_seconds;
};
