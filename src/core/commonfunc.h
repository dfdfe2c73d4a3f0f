#pragma once

#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QString>

#include "type.h"

// One row of a unit table: how a test item is shown in one unit system.
struct unitInfo
{
    unitInfo(const QString& _name, const QString& _unit, double _ratio, int _decimal);
    unitInfo(const unitInfo&) = default;
    unitInfo(unitInfo&&) = default;
    unitInfo& operator=(const unitInfo&) = default;

    QString name; // test-item abbreviation
    QString unit; // unit text in this unit system
    double ratio; // factor from the stored value to this unit system
    int decimal;  // decimals shown in this unit system
};

// Result values between unit systems, organ groups, the display order of the
// test items and two file helpers. Unit system 0 shows the stored values,
// 1 uses unitMapEn, any other value unitMapWished.
//
// -1000 marks a missing value; no operation converts it.
class commonFunc : public QObject
{
    Q_OBJECT

public:
    ~commonFunc() override;

    static commonFunc* instance();

    static QString calcValue(const QString& _name, double _data, int _unit);
    static QString calcResult(QString _name, double _data, int _unit, double _down);
    static QString restoreValue(const QString& _name, double _data, int _unit);
    // What a user typed in unit system _unit, in the stored unit: the exact
    // quotient (to 15 significant digits, so no binary noise is stored),
    // where restoreValue keeps two decimals and would round typed digits away
    // (PHOS 40.1 mg/L would read back as 40.0). A quotient beyond a double
    // is infinite: callers that store it check.
    static double restoreExact(const QString& _name, double _data, int _unit);
    // The range as shown in unit system _unit, written by rangeText; the
    // bounds are converted in place, a missing one (-1000) left as it is.
    static QString calcRange(QString _name, double& _down, double& _up, int _unit);
    static QString getUnit(QString _name, QString _strUnit, int _unit);
    static void calcLimit(QString _name, int _unit, double& _downlimit, double& _uplimit);
    static QString getOrgansByName(const QString& _name);

    // A stored result value ("I"[0]) as a number: a JSON number, or a text
    // that reads as a finite number once trimmed (" 12.5 ", "1e3"); an absent
    // or null value is the missing value. False for any other value (">500",
    // "-", "", "NaN"): it is no number, not even 0, and is shown as received.
    static bool storedNumber(const QJsonValue& _value, double& _number);
    // A stored result value that is no number as it was received.
    static QString storedText(const QJsonValue& _value);

    // Upper-case ASCII letters made lower-case, as SQLite's LIKE and NOCASE
    // compare them; every other character stays itself.
    static QString foldAscii(QString _text);

    static void replaceFile(const QString& _oldPath, const QString& _newPath);

    // True when an existing file is in use by another program: another
    // process holds a write lock on it (fcntl or flock), or an office suite
    // keeps its lock file beside it (".~lock.<name>#" or "~$<name>"). A
    // missing file is not locked, nor is one that only cannot be written
    // (a read-only folder or disk): its writer says so itself.
    static bool isFileLocked(const QString& filePath);

    // Test-item abbreviation -> display rank (0..58). Unlisted items rank 0.
    static const QMap<QString, int> m_mapProject;

    static const QMap<QString, unitInfo> unitMapEn;
    static const QMap<QString, unitInfo> unitMapWished;

private:
    explicit commonFunc(QObject* parent = nullptr);

    // The row of _name in the table of unit system _unit; null for system 0
    // and for items without a row.
    static const unitInfo* findUnit(const QString& _name, int _unit);

    static commonFunc* m_instance;
};

// Adds write-by-owner to the file's permissions. False when it was already set
// or could not be set.
bool modifyFileWriteUser(const QString& _path);
