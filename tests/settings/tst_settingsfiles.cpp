/*
 * Checks the INI files under saveFile (hospital.ini, printsetting.ini, database.ini and user.ini)
 * in two directions. The writers in HospitalSettings, printSettings, DownloadExchange, DataBase
 * and DeviceAccounts must produce exact bytes, and hand-made files must come back from the readers
 * as expected. Each test runs inside its own TestDir. A null QByteArray in a data row means no
 * file is planted, which is how the absent-file cases are made. fileText reads a file back as raw
 * bytes and returns a marker text when it cannot be opened, so a missing file fails the comparison
 * with a readable value.
 */
#include <QFile>
#include <QSqlDatabase>
#include <QStringList>
#include <QtTest>

#include <algorithm>

#include "database.h"
#include "deviceaccounts.h"
#include "downloadexchange.h"
#include "hospitalsettings.h"
#include "passwordhash.h"
#include "printsettings.h"
#include "testdir.h"

// The settings files outlive program versions: what is written here must be
// the very text earlier versions wrote, and what they left behind must read
// the same, absent keys included.
namespace {

QByteArray fileText(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// QSet has no order, so the hidden lists are sorted before they are compared with the expected
// lists, which are written already sorted.
QStringList sorted(const QSet<QString>& names)
{
    QStringList list(names.begin(), names.end());
    std::sort(list.begin(), list.end());
    return list;
}

// Expected hospital.ini. The planted [other] group stays ahead of [systemCfg], keys are in sorted
// order, and non-ASCII text is held as INI escapes. The hospital name with its edge spaces and the
// address with its semicolon are quoted, and the empty email is written as a bare key.
const QByteArray kClinicText = "[other]\n"
                               "kept=1\n"
                               "\n"
                               "[systemCfg]\n"
                               "address=\"\\x671d\\x9633\\x533a 1 \\x53f7; x=1\"\n"
                               "email=\n"
                               "getModeSelect=2\n"
                               "hospital=\" \\x5317\\x4eac\\x5ba0\\x7269\\x533b\\x9662 \"\n"
                               "phone=010-1234\n";

// Expected printsetting.ini: the hidden lists are stored as @Variant values (an empty one
// included), the custom text keeps its inner quotes escaped, and the numbers are plain.
const QByteArray kPrintText = "[systemCfg]\n"
                              "autoSize=2\n"
                              "clinicalDownDis=@Variant(\\0\\0\\0\\x90\\0\\0\\0\\x2[])\n"
                              "clinicalType=1\n"
                              "clinicalUpDis=@Variant(\\0\\0\\0\\x90\\0\\0\\0\\a[\\\"ALT\\\"])\n"
                              "customText=\"\\x8bca\\x6240 \\x5907\\x6ce8, \\\"x\\\"\"\n"
                              "getModeSelect=1\n"
                              "getModeSelect1=3\n"
                              "optEnable=4864\n";

} // namespace

class TestSettingsFiles : public QObject
{
    Q_OBJECT

private slots:
    void clinicFileText();
    void clinicFileRead_data();
    void clinicFileRead();
    void printFileText();
    void printFileRead_data();
    void printFileRead();
    void defaultEnable_data();
    void defaultEnable();
    void storeModeFile();
    void legacyAccountFile_data();
    void legacyAccountFile();
};

// Written in either order, other groups kept, texts as INI escapes.
void TestSettingsFiles::clinicFileText()
{
    TestDir dir;
    // A group the writers do not own, which must survive both writes.
    QVERIFY(dir.writeFile("saveFile/hospital.ini", "[other]\nkept=1\n"));
    QVERIFY(HospitalSettings::writeUnitSystem(2));
    // Fields in the order hospital, address, phone, email, the same order as the data column of
    // clinicFileRead; the empty QString is written as email=.
    QVERIFY(HospitalSettings::writeClinic({" 北京宠物医院 ", "朝阳区 1 号; x=1", "010-1234", QString()}));
    QCOMPARE(fileText("saveFile/hospital.ini"), kClinicText);
}

void TestSettingsFiles::clinicFileRead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("clinic"); // hospital, address, phone, email
    QTest::addColumn<int>("unit");
    // Without a file every field reads empty and the unit reads 0.
    QTest::newRow("no file") << QByteArray() << QStringList {"", "", "", ""} << 0;
    QTest::newRow("escaped, as written here")
        << kClinicText << QStringList {" 北京宠物医院 ", "朝阳区 1 号; x=1", "010-1234", ""} << 2;
    // Unescaped UTF-8, as earlier versions may have left it, reads the same as escaped text.
    QTest::newRow("raw UTF-8") << QByteArray(
        "[systemCfg]\nhospital=宠物医院\naddress=路 2 号\nphone=010\nemail=a@b.c\ngetModeSelect=1\n")
                               << QStringList {"宠物医院", "路 2 号", "010", "a@b.c"} << 1;
    // A unit that is not a number reads as 0.
    QTest::newRow("unit not a number") << QByteArray("[systemCfg]\ngetModeSelect=abc\n") << QStringList {"", "", "", ""}
                                       << 0;
    // Keys under [General] are outside systemCfg, so nothing is read from them.
    QTest::newRow("keys outside the group")
        << QByteArray("[General]\nhospital=x\ngetModeSelect=2\n") << QStringList {"", "", "", ""} << 0;
}

void TestSettingsFiles::clinicFileRead()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, clinic);
    QFETCH(int, unit);
    TestDir dir;
    if (!file.isNull())
        QVERIFY(dir.writeFile("saveFile/hospital.ini", file));
    const HospitalSettings::Clinic read = HospitalSettings::readClinic();
    QCOMPARE((QStringList {read.hospital, read.address, read.phone, read.email}), clinic);
    QCOMPARE(HospitalSettings::readUnitSystem(), unit);
}

void TestSettingsFiles::printFileText()
{
    TestDir dir;
    printSettings s;
    s.chartType = 1;
    // As the read rows show, nA4clinical is stored as getModeSelect1=3 and nAbNormal as
    // clinicalType=1, while chartType 1 lands in getModeSelect.
    s.plateType = nA4clinical;
    s.enable = 4864;
    s.customText = QStringLiteral("诊所 备注, \"x\"");
    s.autoSize = 2;
    s.clinicalType = nAbNormal;
    // highHidden is stored under clinicalUpDis; lowHidden, left empty, still writes
    // clinicalDownDis with an empty list.
    s.highHidden = {QStringLiteral("ALT")};
    // No file is planted beforehand here, so the folder is made before write().
    QVERIFY(QDir().mkpath("saveFile"));
    QVERIFY(s.write());
    QCOMPARE(fileText("saveFile/printsetting.ini"), kPrintText);
}

void TestSettingsFiles::printFileRead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<int>>("numbers"); // chart, format, enable, autoSize, clinical type
    QTest::addColumn<QString>("customText");
    QTest::addColumn<QStringList>("highHidden");
    QTest::addColumn<QStringList>("lowHidden");
    QTest::newRow("no file") << QByteArray() << QList<int> {0, 0, 0, 0, nNone} << QString() << QStringList()
                             << QStringList();
    QTest::newRow("as written here") << kPrintText << QList<int> {1, nA4clinical, 4864, 2, nAbNormal}
                                     << QString("诊所 备注, \"x\"") << QStringList {"ALT"} << QStringList();
    // A clinical format with no type reads as nAbNormal, type 2 reads as nAll, and 7 or -1 fall
    // back to nNone.
    QTest::newRow("clinical format, no type")
        << QByteArray("[systemCfg]\ngetModeSelect1=3\n") << QList<int> {0, nA4clinical, 0, 0, nAbNormal} << QString()
        << QStringList() << QStringList();
    QTest::newRow("clinical format, all")
        << QByteArray("[systemCfg]\ngetModeSelect1=3\nclinicalType=2\n") << QList<int> {0, nA4clinical, 0, 0, nAll}
        << QString() << QStringList() << QStringList();
    QTest::newRow("type out of range") << QByteArray("[systemCfg]\ngetModeSelect1=3\nclinicalType=7\n")
                                       << QList<int> {0, nA4clinical, 0, 0, nNone} << QString() << QStringList()
                                       << QStringList();
    // Without getModeSelect1 the format stays 0 as well.
    QTest::newRow("negative type") << QByteArray("[systemCfg]\nclinicalType=-1\n") << QList<int> {0, 0, 0, 0, nNone}
                                   << QString() << QStringList() << QStringList();
    // Lists stored as quoted JSON text also read; the number 3 in the low list is dropped, leaving
    // only TBIL.
    QTest::newRow("raw UTF-8, lists as JSON text")
        << QByteArray("[systemCfg]\ncustomText=诊所\nautoSize=1\n"
                      "clinicalUpDis=\"[\\\"ALT\\\",\\\"AST\\\"]\"\nclinicalDownDis=\"[\\\"TBIL\\\", 3]\"\n")
        << QList<int> {0, 0, 0, 1, nNone} << QString("诊所") << QStringList {"ALT", "AST"} << QStringList {"TBIL"};
}

void TestSettingsFiles::printFileRead()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<int>, numbers);
    QFETCH(QString, customText);
    QFETCH(QStringList, highHidden);
    QFETCH(QStringList, lowHidden);
    TestDir dir;
    if (!file.isNull())
        QVERIFY(dir.writeFile("saveFile/printsetting.ini", file));
    const printSettings s = printSettings::read();
    // Compared as one list in the order chart, format, enable, autoSize, clinical type, matching
    // the numbers column.
    QCOMPARE((QList<int> {s.chartType, s.plateType, s.enable, s.autoSize, s.clinicalType}), numbers);
    QCOMPARE(s.customText, customText);
    QCOMPARE(sorted(s.highHidden), highHidden);
    QCOMPARE(sorted(s.lowHidden), lowHidden);
}

// Only a file without the key changes, and then it is rewritten as UTF-8.
void TestSettingsFiles::defaultEnable_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("expected");
    // A missing file is created holding only optEnable=4864.
    QTest::newRow("no file") << QByteArray() << QByteArray("[systemCfg]\noptEnable=4864\n");
    // The rewrite turns escaped text into raw UTF-8 and appends optEnable after the existing keys.
    QTest::newRow("escaped text, no key")
        << QByteArray("[systemCfg]\ncustomText=\\x8bca\\x6240\ngetModeSelect=1\n")
        << QByteArray("[systemCfg]\ncustomText=诊所\ngetModeSelect=1\noptEnable=4864\n");
    // With the key present, even at 0, the file keeps its bytes, escapes included.
    QTest::newRow("key present") << QByteArray("[systemCfg]\ncustomText=\\x8bca\\x6240\noptEnable=0\n")
                                 << QByteArray("[systemCfg]\ncustomText=\\x8bca\\x6240\noptEnable=0\n");
}

void TestSettingsFiles::defaultEnable()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, expected);
    TestDir dir;
    // The no-file row plants nothing, so storeDefaultEnable needs the folder made here.
    QVERIFY(QDir().mkpath("saveFile"));
    if (!file.isNull())
        QVERIFY(dir.writeFile("saveFile/printsetting.ini", file));
    printSettings::storeDefaultEnable();
    QCOMPARE(fileText("saveFile/printsetting.ini"), expected);
}

// The mode is written as an integer and read back as text; the store that
// opens follows it.
void TestSettingsFiles::storeModeFile()
{
    TestDir dir;
    // With no database.ini the mode reads as an empty string.
    QCOMPARE(DataBase::storeMode(), QString());
    QVERIFY(dir.writeFile("saveFile/database.ini", "[systemCfg]\nget=3\n"));
    QCOMPARE(DataBase::storeMode(), QString("3"));
    // Serial mode rewrites the file to get=2 and creates database.db2 but not database.db3.
    QVERIFY(DownloadExchange::selectSerialMode());
    QCOMPARE(fileText("saveFile/database.ini"), QByteArray("[systemCfg]\nget=2\n"));
    QCOMPARE(DataBase::storeMode(), QString("2"));
    QVERIFY(QFile::exists("database.db2"));
    QVERIFY(!QFile::exists("database.db3"));
    // selectMode takes an integer, while storeMode returns the stored value as the text "3".
    QVERIFY(DataBase::Instance()->selectMode(3));
    QCOMPARE(fileText("saveFile/database.ini"), QByteArray("[systemCfg]\nget=3\n"));
    QCOMPARE(DataBase::storeMode(), QString("3"));
    QVERIFY(QFile::exists("database.db3"));

    // The mode already stored is not written again (a rewrite would drop
    // the comment); the store of the mode is still opened afresh.
    const QByteArray serial("[systemCfg]\n; written by hand\nget=2\n");
    QVERIFY(dir.writeFile("saveFile/database.ini", serial));
    QVERIFY(DownloadExchange::selectSerialMode());
    QCOMPARE(fileText("saveFile/database.ini"), serial);
    QVERIFY(QSqlDatabase::database().isOpen());
    QVERIFY(QSqlDatabase::database().databaseName().endsWith("database.db2"));
    // The store opened by selectSerialMode is closed before the test ends.
    DataBase::Instance()->closeDatabase();
}

// Files left by earlier versions may hold the serial as UTF-8 text; a
// password without a serial is no account.
void TestSettingsFiles::legacyAccountFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("password");
    QTest::newRow("no file") << QByteArray() << QString() << QString();
    QTest::newRow("raw UTF-8") << QByteArray("[systemCfg]\ndevicename=设备01\ndevicepassword=pw\n") << QString("设备01")
                               << QString("pw");
    // A password without a serial reads as no account, with both fields empty; a serial without a
    // password keeps the serial.
    QTest::newRow("no serial") << QByteArray("[systemCfg]\ndevicepassword=pw\n") << QString() << QString();
    QTest::newRow("no password") << QByteArray("[systemCfg]\ndevicename=A1\n") << QString("A1") << QString();
}

void TestSettingsFiles::legacyAccountFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, serial);
    QFETCH(QString, password);
    TestDir dir;
    if (!file.isNull())
        QVERIFY(dir.writeFile("saveFile/user.ini", file));
    // devicename carries the serial and devicepassword the stored password.
    const DeviceVo read = DeviceAccounts::readLegacyFile();
    QCOMPARE(read.devicename, serial);
    QCOMPARE(read.devicepassword, password);

    // What the account dialog writes reads back, the password hashed.
    QVERIFY(DeviceAccounts::writeLegacyFile("设备02", "secret"));
    const DeviceVo written = DeviceAccounts::readLegacyFile();
    QCOMPARE(written.devicename, QString("设备02"));
    // The stored password is not compared as text; PasswordHash::verify checks "secret" against
    // it.
    QVERIFY(PasswordHash::verify("secret", written.devicepassword));
}

QTEST_MAIN(TestSettingsFiles)
#include "tst_settingsfiles.moc"
