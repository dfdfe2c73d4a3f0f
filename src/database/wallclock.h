#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

// Test times (the check time, the send date) are wall-clock readings, as the
// analyzer and the cloud give them: they name no zone. They are held as
// Qt::UTC date-times, which no local zone moves or refuses, so an hour that a
// daylight-saving change skips or repeats is an hour like any other. Compare
// them only with values made here.
namespace WallClock {

// The reading of a date and a time; null when either is invalid.
QDateTime at(const QDate& date, const QTime& time);

// The same reading, whatever zone `time` is held in. Qt keeps the date and
// time it was given even for a local time that does not exist.
QDateTime of(const QDateTime& time);

// True for the store's own form "yyyy-MM-ddThh:mm:ss[.zzz]" holding a real
// date and time.
bool isPlainText(const QString& text);

// A stored time (text, or NULL); null when no time can be read from it.
// Besides the store's own form every ISO form Qt reads is read; a zone
// named in the text is ignored: its digits are the time.
QDateTime fromStored(const QVariant& value);

// The store's text of a time, "yyyy-MM-ddThh:mm:ss.zzz"; a null text for a
// null or unreadable time.
QString storedText(const QDateTime& time);

} // namespace WallClock
