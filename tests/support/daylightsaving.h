#pragma once

// A test program that includes this runs in Europe/Rome, a zone that changes
// its clocks: on 2029-03-25 the hour 02:00-03:00 is skipped, on 2029-10-28 it
// comes twice. It is set while the program loads, before Qt reads the zone.

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QtGlobal>

#include <ctime>

namespace DaylightSaving {

inline const bool inRome = [] {
    qputenv("TZ", "Europe/Rome");
    tzset();
    return true;
}();

// The hours the tests use: one skipped, one repeated.
inline QDate springDay()
{
    return QDate(2029, 3, 25);
}
inline QDate autumnDay()
{
    return QDate(2029, 10, 28);
}

// True when the zone is really in force (the zone files are installed): the
// skipped hour does not exist as local time.
inline bool zoneInForce()
{
    return !QDateTime(springDay(), QTime(2, 30)).isValid() && QDateTime(autumnDay(), QTime(2, 30)).isValid();
}

} // namespace DaylightSaving
