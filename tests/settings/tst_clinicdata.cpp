/*
 * Checks the clinic-name dialog (Hospitalname) and the unit-system dialog (SiUnit) against the INI
 * file kFile, whose keys sit in the systemCfg group. The stored and store helpers read and write
 * that file directly. Each test seeds the file, builds a dialog, clicks its save button while a
 * MessageBoxAnswer records the message boxes, and then reads the file back. Every test first
 * creates a TestDir, and the relative kFile path resolves against whatever directory is current at
 * that moment.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QtTest>

#include "hospitalname.h"
#include "messageboxanswer.h"
#include "printreport.h"
#include "siunit.h"
#include "testdir.h"

namespace {

// A relative path, so it names the file under the current working directory, not the program's
// folder; the first test depends on that difference.
const QString kFile = QStringLiteral("saveFile/hospital.ini");

// Opens a new QSettings on each call, so it sees what the dialog wrote to disk rather than cached
// values. A key such as "hospital" is read as systemCfg/hospital.
QVariant stored(const QString& key)
{
    QSettings ini(kFile, QSettings::IniFormat);
    ini.setIniCodec("UTF8");
    return ini.value(QStringLiteral("systemCfg/") + key);
}

void store(const QString& key, const QVariant& value)
{
    // Creates the folder so that a test can seed the file in an empty working directory; QSettings
    // writes the value out when it is destroyed at the end of this function.
    QDir().mkpath("saveFile");
    QSettings ini(kFile, QSettings::IniFormat);
    ini.setValue(QStringLiteral("systemCfg/") + key, value);
}

QLineEdit* edit(QWidget* dialog, const char* name)
{
    return dialog->findChild<QLineEdit*>(name);
}

QRadioButton* radio(QWidget* dialog, int unit)
{
    // Unit 0, 1 and 2 map in order to the three radio buttons of the unit dialog.
    const char* names[] = {"radioButton", "radioButton_2", "radioButton_3"};
    return dialog->findChild<QRadioButton*>(names[unit]);
}

} // namespace

class TestClinicData : public QObject
{
    Q_OBJECT

private slots:
    void clinicWrittenUnderWorkingDirectory();
    void clinicWriteFailureKeepsDialogOpen();
    void unitShownFromFile_data();
    void unitShownFromFile();
    void unitSavedAloneUnderWorkingDirectory();
    void noUnitChosenWritesNothing();
};

// The program may run from any folder; every reader (report header, main
// window, cloud upload) looks in the working directory.
void TestClinicData::clinicWrittenUnderWorkingDirectory()
{
    TestDir dir;
    // The check means nothing if the two folders coincide, because then the program-folder file
    // and the working-folder file would be the same file.
    QVERIFY(QDir(QCoreApplication::applicationDirPath()) != QDir::current());
    const QString programFile = QCoreApplication::applicationDirPath() + "/saveFile/hospital.ini";
    // Records whether the program-folder file already existed, so the test can later show that the
    // save neither created nor removed it.
    const bool programFileBefore = QFile::exists(programFile);
    store("getModeSelect", 2);
    store("hospital", "旧名称");

    Hospitalname dialog;
    QCOMPARE(dialog.windowTitle(), QString("医院名称"));
    QCOMPARE(edit(&dialog, "lineEdit")->text(), QString("旧名称"));
    QCOMPARE(edit(&dialog, "lineEdit_email")->text(), QString());
    // The spaces around the name must survive: the stored value checked below keeps them. The
    // address carries ';' and '=', which are INI syntax characters.
    edit(&dialog, "lineEdit")->setText(" 北京宠物医院 ");
    edit(&dialog, "lineEdit_1")->setText("朝阳区 1 号; x=1");
    edit(&dialog, "lineEdit_2")->setText("010-1234");
    dialog.show();
    // Starts recording only after show, so the count covers just the boxes raised by the save
    // click.
    MessageBoxAnswer boxes;
    dialog.findChild<QPushButton*>("pushButton_3")->click();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QString("成功"));
    QCOMPARE(boxes.last().text, QString("已保存"));
    QVERIFY(dialog.isHidden());

    QCOMPARE(stored("hospital").toString(), QString(" 北京宠物医院 "));
    QCOMPARE(stored("address").toString(), QString("朝阳区 1 号; x=1"));
    QCOMPARE(stored("phone").toString(), QString("010-1234"));
    // An email left empty is still written as a key, not left out of the file.
    QVERIFY(stored("email").isValid());
    QCOMPARE(stored("email").toString(), QString());
    // getModeSelect was seeded before the dialog opened; it must survive the save, so saving the
    // clinic data leaves the unit key alone.
    QCOMPARE(stored("getModeSelect").toInt(), 2);
    // Written as INI escapes, so the file reads the same with any codec.
    QFile raw(kFile);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    // Every byte below 0x80 proves the Chinese text went out escaped instead of as raw UTF-8.
    for (char c : raw.readAll())
        QVERIFY(static_cast<unsigned char>(c) < 0x80);
    QCOMPARE(QFile::exists(programFile), programFileBefore);

    // What the next report header reads.
    QCOMPARE(hospitalInfo::read().hospital, QString(" 北京宠物医院 "));
    // A second dialog fills its fields from the file, so the address saved above must show up in
    // it.
    Hospitalname again;
    QCOMPARE(edit(&again, "lineEdit_1")->text(), QString("朝阳区 1 号; x=1"));
}

void TestClinicData::clinicWriteFailureKeepsDialogOpen()
{
    TestDir dir;
    // A folder where the file should be: the write cannot succeed.
    QVERIFY(QDir().mkpath(kFile));
    Hospitalname dialog;
    edit(&dialog, "lineEdit")->setText("诊所");
    dialog.show();
    MessageBoxAnswer boxes;
    dialog.findChild<QPushButton*>("pushButton_3")->click();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QString("错误"));
    QVERIFY(dialog.isVisible());
    QCOMPARE(edit(&dialog, "lineEdit")->text(), QString("诊所"));

    // SiUnit writes to the same file, so it fails in the same way; its box makes the count 2.
    SiUnit unit;
    unit.show();
    unit.findChild<QPushButton*>("pushButton")->click();
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().title, QString("错误"));
    QVERIFY(unit.isVisible());
}

void TestClinicData::unitShownFromFile_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("checked");
    // Each row pairs a stored value with the index of the button that must be checked, where -1
    // means none. Absent and "abc" are expected to check button 0, as 0 does; 3 and -1 check
    // nothing.
    QTest::newRow("absent") << QVariant() << 0;
    QTest::newRow("0") << QVariant(0) << 0;
    QTest::newRow("1") << QVariant(1) << 1;
    QTest::newRow("2") << QVariant(2) << 2;
    QTest::newRow("3") << QVariant(3) << -1;
    QTest::newRow("-1") << QVariant(-1) << -1;
    QTest::newRow("text") << QVariant("abc") << 0;
}

void TestClinicData::unitShownFromFile()
{
    QFETCH(QVariant, value);
    QFETCH(int, checked);
    TestDir dir;
    // The "absent" row writes nothing, so the file may not exist at all.
    if (value.isValid())
        store("getModeSelect", value);
    SiUnit dialog;
    QCOMPARE(dialog.windowTitle(), QString("单位设置"));
    for (int unit = 0; unit < 3; ++unit)
        QCOMPARE(radio(&dialog, unit)->isChecked(), unit == checked);
}

void TestClinicData::unitSavedAloneUnderWorkingDirectory()
{
    TestDir dir;
    // Seeds other keys so the test can show that saving the unit system leaves them as they were.
    store("hospital", "诊所");
    store("email", "a@b.c");
    store("getModeSelect", 0);
    SiUnit dialog;
    // Choosing the third button must store 2, its index.
    radio(&dialog, 2)->setChecked(true);
    dialog.show();
    MessageBoxAnswer boxes;
    dialog.findChild<QPushButton*>("pushButton")->click();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QString("已保存"));
    QVERIFY(dialog.isHidden());
    QCOMPARE(stored("getModeSelect").toInt(), 2);
    QCOMPARE(stored("hospital").toString(), QString("诊所"));
    QCOMPARE(stored("email").toString(), QString("a@b.c"));
}

// A stored system outside 0..2 checks nothing; saving without a choice
// must not store -1, which the readers would take as a unit system.
void TestClinicData::noUnitChosenWritesNothing()
{
    TestDir dir;
    // A stored 3 checks no button (see unitShownFromFile), so pressing save finds no choice.
    store("getModeSelect", 3);
    QFile before(kFile);
    QVERIFY(before.open(QIODevice::ReadOnly));
    // Keeps the exact bytes so that any change to the file, not only a changed value, makes the
    // final compare fail.
    const QByteArray bytes = before.readAll();
    before.close();
    SiUnit dialog;
    dialog.show();
    MessageBoxAnswer boxes;
    dialog.findChild<QPushButton*>("pushButton")->click();
    QCOMPARE(boxes.count(), 1);
    // The recorded icon must be "warnning". The dialog stays open so the user can still pick a
    // unit.
    QCOMPARE(boxes.last().icon, QString("warnning"));
    QVERIFY(dialog.isVisible());
    QFile after(kFile);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), bytes);
}

QTEST_MAIN(TestClinicData)
#include "tst_clinicdata.moc"
