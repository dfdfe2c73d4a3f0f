#include "residentmemory.h"

#include <QFile>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

qint64 statusField(const QByteArray& name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith(name + ':'))
            continue;
        // "VmRSS:     123456 kB"
        const QList<QByteArray> parts = line.mid(name.size() + 1).simplified().split(' ');
        bool ok = false;
        const qint64 kb = parts.value(0).toLongLong(&ok);
        return ok ? kb * 1024 : -1;
    }
    return -1;
}

} // namespace

qint64 ResidentMemory::current()
{
    return statusField("VmRSS");
}

qint64 ResidentMemory::peak()
{
    return statusField("VmHWM");
}

bool ResidentMemory::resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

PeakGrowth::PeakGrowth()
{
#ifdef __GLIBC__
    // Freed memory the allocator keeps stays resident, and a new allocation
    // that reuses it adds nothing to the count: given back, it shows again.
    malloc_trim(0);
#endif
    m_valid = ResidentMemory::resetPeak();
    m_start = ResidentMemory::current();
    m_valid = m_valid && m_start > 0;
}

qint64 PeakGrowth::bytes() const
{
    return ResidentMemory::peak() - m_start;
}
