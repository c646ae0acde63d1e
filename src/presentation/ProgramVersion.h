#pragma once

#include <QString>

// The version the build was made with, and the platform it was built for.
struct ProgramVersion
{
    int major = 0;
    int minor = 0;
    int revision = 0;
    QString platform;

    static ProgramVersion ofBuild();

    // "2.0.0": each number in decimal, without leading zeros.
    QString text() const;
    // "Version 2.0.0 for Linux"
    QString labelText() const;
};
