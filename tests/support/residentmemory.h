#pragma once

#include <QtGlobal>

// The test process's resident memory as the kernel counts it: what the
// program really holds, whichever thread or library allocated it.
class ResidentMemory
{
public:
    // VmRSS, in bytes; -1 when it cannot be read.
    static qint64 current();
    // VmHWM: the highest resident size since the start or the last
    // resetPeak(), in bytes; -1 when it cannot be read.
    static qint64 peak();
    // Starts the peak again from the present size; false when the kernel
    // does not allow it.
    static bool resetPeak();
};

// The peak growth over what the process held when it was made.
class PeakGrowth
{
public:
    PeakGrowth();
    // False when the peak could not be reset or read.
    bool valid() const { return m_valid; }
    qint64 bytes() const;

private:
    qint64 m_start = -1;
    bool m_valid = false;
};
