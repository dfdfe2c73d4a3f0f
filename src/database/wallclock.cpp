/*
 * Converts wall-clock readings between QDateTime values held in Qt::UTC and the store's text.
 * storedText writes the fixed 23-character form by hand. readPlain reads that form, and the
 * 19-character one without a fraction, checking every separator and digit. fromStored falls back
 * to Qt's ISO parser for any other text.
 */
#include "wallclock.h"

namespace WallClock {

namespace {

// Returns n ASCII digits as a number, or -1 at the first non-digit: "07" gives 7 and "0x" gives
// -1, so readPlain rejects with one check.
int digits(const QChar* c, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        const ushort u = c[i].unicode();
        if (u < '0' || u > '9')
            return -1;
        v = v * 10 + (u - '0');
    }
    return v;
}

// Reads the store's own form; false for any other text.
bool readPlain(const QString& s, QDate& date, QTime& time)
{
    const int n = s.size();
    // Only 19 characters (no fraction) or 23 (three fraction digits) pass. A text with one
    // fraction digit, at 21 characters, is refused here and left to Qt's parser.
    if (n != 19 && n != 23)
        return false;
    const QChar* c = s.constData();
    if (c[4] != QLatin1Char('-') || c[7] != QLatin1Char('-') || c[10] != QLatin1Char('T') || c[13] != QLatin1Char(':')
        || c[16] != QLatin1Char(':'))
        return false;
    const int ms = n == 23 ? (c[19] == QLatin1Char('.') ? digits(c + 20, 3) : -1) : 0;
    const int y = digits(c, 4), mo = digits(c + 5, 2), d = digits(c + 8, 2);
    const int h = digits(c + 11, 2), mi = digits(c + 14, 2), sec = digits(c + 17, 2);
    if (ms < 0 || y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || sec < 0)
        return false;
    // Digits alone are not enough: month 13 or second 60 fails here.
    if (!QDate::isValid(y, mo, d) || !QTime::isValid(h, mi, sec, ms))
        return false;
    date = QDate(y, mo, d);
    time = QTime(h, mi, sec, ms);
    return true;
}

void appendNumber(QString& out, int value, int width)
{
    // Holds at most four digits, the widest width used. Digits are written right to left, so 7 at
    // width 3 gives "007".
    QChar buffer[4];
    for (int i = width - 1; i >= 0; --i) {
        buffer[i] = QLatin1Char(char('0' + value % 10));
        value /= 10;
    }
    out.append(buffer, width);
}

} // namespace

QDateTime at(const QDate& date, const QTime& time)
{
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

QDateTime of(const QDateTime& time)
{
    // Takes the date and time as read in the value's own zone and drops the zone.
    return at(time.date(), time.time());
}

bool isPlainText(const QString& text)
{
    QDate date;
    QTime time;
    return readPlain(text, date, time);
}

QDateTime fromStored(const QVariant& value)
{
    if (value.isNull())
        return QDateTime();
    const QString text = value.toString();
    QDate date;
    QTime time;
    if (readPlain(text, date, time))
        return QDateTime(date, time, Qt::UTC);
    // A date alone is its midnight, which a local zone may skip.
    if (text.size() == 10)
        return at(QDate::fromString(text, Qt::ISODate), QTime(0, 0));
    // Unparsable text gives an invalid QDateTime, which at() turns into null.
    return of(QDateTime::fromString(text, Qt::ISODateWithMs));
}

QString storedText(const QDateTime& time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    // A year of more than four digits has no ISO text, as in Qt's own form.
    if (!date.isValid() || !clock.isValid() || date.year() < 0 || date.year() > 9999)
        return QString();
    QString text;
    // 23 is the fixed length of the written form.
    text.reserve(23);
    appendNumber(text, date.year(), 4);
    text.append(QLatin1Char('-'));
    appendNumber(text, date.month(), 2);
    text.append(QLatin1Char('-'));
    appendNumber(text, date.day(), 2);
    text.append(QLatin1Char('T'));
    appendNumber(text, clock.hour(), 2);
    text.append(QLatin1Char(':'));
    appendNumber(text, clock.minute(), 2);
    text.append(QLatin1Char(':'));
    appendNumber(text, clock.second(), 2);
    text.append(QLatin1Char('.'));
    // Milliseconds are always written, so every stored text is the 23-character form that
    // readPlain accepts.
    appendNumber(text, clock.msec(), 3);
    return text;
}

} // namespace WallClock
