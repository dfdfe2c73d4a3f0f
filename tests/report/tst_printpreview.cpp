// The print-settings window: what it shows for a stored file, what it saves,
// its live sample and the logo upload.
#include "commonfunc.h"
#include "messageboxanswer.h"
#include "printpreview.h"
#include "printsettings.h"
#include "printtool.h"
#include "reportfill.h"
#include "reportfixture.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QJsonArray>
#include <QRadioButton>
#include <QScrollArea>
#include <QtTest>

// Each slot sets up its own ReportFixture::Env and writes any settings it needs before it
// constructs PrintPreview, because the checks expect the window to reflect the settings file as it
// stood at construction.
class tst_printpreview : public QObject
{
    Q_OBJECT

private slots:
    void noSettingsFile();
    void storedClinicalFormat();
    void optionMask();
    void hiddenHighTextRoundTrip();
    void clinicalTypeOutOfRange();
    void logoUpload();
    void failedSaveKeepsWindow();
};

namespace {
// Finds a descendant by object name and logs the name when there is none, so a renamed widget
// shows up in the test output; in that case it returns null.
template <typename W>
W* child(QObject* parent, const QString& name)
{
    W* widget = parent->findChild<W*>(name);
    if (!widget)
        qWarning() << "no widget" << name;
    return widget;
}

// Keys are given without their group: each is written under systemCfg in the INI file at
// printSettings::path(), where a PrintPreview built afterwards reads it as a stored setting.
void store(const QMap<QString, QVariant>& values)
{
    QSettings settings(printSettings::path(), QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue("systemCfg/" + it.key(), it.value());
}

// Falls back to an empty string when the sample has no preview tool, so every contains() check on
// the body then fails instead of reaching through null.
QString sampleBody(const PrintPreview& w)
{
    return w.sample().previewTool() ? w.sample().previewTool()->mainBody() : QString();
}

} // namespace

void tst_printpreview::noSettingsFile()
{
    ReportFixture::Env env;
    // With no settings file, every control must show its default.
    QFile::remove(printSettings::path());
    PrintPreview w;
    QVERIFY(child<QRadioButton>(&w, "radioButton")->isChecked());
    QVERIFY(child<QRadioButton>(&w, "radioButton_3")->isChecked());
    // All 13 option boxes are checked by default, which is the mask 0 with nothing hidden.
    for (int n = 1; n <= 13; ++n)
        QVERIFY2(child<QCheckBox>(&w, QString("checkBox_opt_%1").arg(n))->isChecked(), qPrintable(QString::number(n)));
    QVERIFY(!child<QCheckBox>(&w, "checkBox_auto")->isChecked());
    QVERIFY(child<QRadioButton>(&w, "radioButton_clinical_none")->isChecked());
    QVERIFY(child<QScrollArea>(&w, "scrollArea")->isHidden());
    QVERIFY(!child<QGroupBox>(&w, "groupBox_clinical")->isEnabled());
    QVERIFY(child<QRadioButton>(&w, "radioButton_5")->isHidden());
    // There is one high box and one low box for each project in commonFunc::m_mapProject, hence
    // twice its size.
    const QList<QCheckBox*> items = w.findChildren<QCheckBox*>(QRegularExpression("^checkBox_(high|low)_"));
    QCOMPARE(items.size(), 2 * commonFunc::m_mapProject.size());
    for (QCheckBox* box : items)
        QVERIFY2(box->isChecked(), qPrintable(box->objectName()));
    QCOMPARE(w.windowTitle(), QString("打印设置"));
    // The sample is read from the resource; nothing is copied beside the stores.
    QVERIFY(sampleBody(w).contains("ALB"));
    // The relative name resolves against the working directory, where a copied template would have
    // appeared.
    QVERIFY(!QFile::exists("printSetTemplate.json"));
}

// A stored getModeSelect1 of 3 selects radioButton_4, and with it the clinical group becomes
// enabled.
void tst_printpreview::storedClinicalFormat()
{
    ReportFixture::Env env;
    store({{"getModeSelect1", 3}});
    PrintPreview w;
    QVERIFY(child<QRadioButton>(&w, "radioButton_4")->isChecked());
    QVERIFY(child<QGroupBox>(&w, "groupBox_clinical")->isEnabled());
    QVERIFY(child<QRadioButton>(&w, "radioButton_clinical_abnormal")->isChecked());
    QVERIFY(!child<QScrollArea>(&w, "scrollArea")->isHidden());
    QVERIFY(sampleBody(w).contains("临床意义"));

    // A5 has no room for the section; back on A4 the choice is still there.
    child<QRadioButton>(&w, "radioButton_clinical_all")->click();
    // radioButton_3 disables the clinical group and drops the section from the sample, yet the
    // radio choice inside the group is kept.
    child<QRadioButton>(&w, "radioButton_3")->click();
    QVERIFY(!child<QGroupBox>(&w, "groupBox_clinical")->isEnabled());
    QVERIFY(!sampleBody(w).contains("临床意义"));
    child<QRadioButton>(&w, "radioButton_4")->click();
    QVERIFY(child<QRadioButton>(&w, "radioButton_clinical_all")->isChecked());
    QVERIFY(sampleBody(w).contains("临床意义"));

    child<QRadioButton>(&w, "radioButton_clinical_abnormal")->click();
    // After this save the file must hold getModeSelect1 as 2 and clinicalType 1 for the abnormal
    // choice, even though 3 was the value read.
    child<QPushButton>(&w, "pushButton")->click();
    QSettings settings(printSettings::path(), QSettings::IniFormat);
    QCOMPARE(settings.value("systemCfg/getModeSelect1").toInt(), 2);
    QCOMPARE(settings.value("systemCfg/clinicalType").toInt(), 1);
}

// 4864 is 4096 + 512 + 256, that is bits 12, 9 and 8, so a set bit n hides option n and leaves its
// box unchecked.
void tst_printpreview::optionMask()
{
    ReportFixture::Env env;
    store({{"optEnable", 4864}});
    PrintPreview w;
    for (int n = 1; n <= 13; ++n)
        QCOMPARE(child<QCheckBox>(&w, QString("checkBox_opt_%1").arg(n))->isChecked(), n != 8 && n != 9 && n != 12);
    // A hidden option stays in the sample, struck through.
    QVERIFY(sampleBody(w).contains("<s><strong>8) </strong>"));
    child<QCheckBox>(&w, "checkBox_opt_9")->click();
    // Showing option 9 clears its bit: 4864 - 512 = 4352.
    QCOMPARE(w.enableMask(), 4352);
    child<QCheckBox>(&w, "checkBox_opt_3")->click();
    child<QCheckBox>(&w, "checkBox_opt_3")->click();
    // Hiding and then showing option 3 again leaves the mask where it was.
    QCOMPARE(w.enableMask(), 4352);
    child<QPushButton>(&w, "pushButton")->click();
    QCOMPARE(printSettings::read().enable, 4352);
}

void tst_printpreview::hiddenHighTextRoundTrip()
{
    ReportFixture::Env env;
    // clinicalUpDis lists the item codes whose high text is hidden.
    store({{"getModeSelect1", 2}, {"clinicalType", 1}, {"clinicalUpDis", QVariant(QJsonArray {"TBIL"})}});
    // The sample's TBIL (17 over 15) is high: its high text is the one hidden.
    {
        PrintPreview w;
        QCheckBox* high = child<QCheckBox>(&w, "checkBox_high_TBIL");
        QVERIFY(!high->isChecked());
        QVERIFY(child<QCheckBox>(&w, "checkBox_low_TBIL")->isChecked());
        QVERIFY(!sampleBody(w).contains("(TBIL)"));
        high->click();
        QVERIFY(sampleBody(w).contains("(TBIL)"));
        high->click();
        QVERIFY(!sampleBody(w).contains("(TBIL)"));
        QVERIFY(sampleBody(w).contains("(TC)"));

        // Select-all: checked shows every high text, unchecked hides them all.
        QCheckBox* all = child<QCheckBox>(&w, "checkBox_all_high");
        // The first click checks every high box and empties the hidden list. The second click
        // unchecks them all, so one hidden entry is listed per project.
        all->click();
        QVERIFY(high->isChecked() && w.highHidden().isEmpty());
        all->click();
        QVERIFY(!child<QCheckBox>(&w, "checkBox_high_ALB")->isChecked());
        QCOMPARE(w.highHidden().size(), commonFunc::m_mapProject.size());
        QVERIFY(!sampleBody(w).contains("(TC)"));
        // Restoring all and then hiding TBIL again leaves TBIL as the only hidden high text, which
        // is what the save must write.
        all->click();
        high->click();
        child<QPushButton>(&w, "pushButton")->click();
    }
    QSettings settings(printSettings::path(), QSettings::IniFormat);
    QCOMPARE(settings.value("systemCfg/clinicalUpDis").toJsonArray(), QJsonArray {"TBIL"});
    // Every low box stayed checked, so no low text is hidden.
    QCOMPARE(settings.value("systemCfg/clinicalDownDis").toJsonArray(), QJsonArray());
    // A fresh window reads back the file that was just saved.
    PrintPreview again;
    QVERIFY(!child<QCheckBox>(&again, "checkBox_high_TBIL")->isChecked());
}

void tst_printpreview::clinicalTypeOutOfRange()
{
    ReportFixture::Env env;
    // A clinicalType of 7 matches no choice, so the window falls back to none, and saving then
    // writes 0.
    store({{"getModeSelect1", 2}, {"clinicalType", 7}});
    PrintPreview w;
    QVERIFY(child<QRadioButton>(&w, "radioButton_clinical_none")->isChecked());
    QVERIFY(!sampleBody(w).contains("临床意义"));
    child<QPushButton>(&w, "pushButton")->click();
    QCOMPARE(QSettings(printSettings::path(), QSettings::IniFormat).value("systemCfg/clinicalType").toInt(), 0);

    // A report filled from such settings has no section either.
    store({{"getModeSelect1", 2}, {"clinicalType", 7}});
    printReportEx<elementBase> report;
    // The same out-of-range value, read through printSettings into a report, also yields nNone,
    // while getModeSelect1 2 becomes plate type 2.
    reportFill::applySettings(report, printSettings::read(), QStringLiteral("Chinese"));
    QCOMPARE(report.plateType(), 2);
    QCOMPARE(report.clinicalType(), nNone);
}

void tst_printpreview::logoUpload()
{
    ReportFixture::Env env;
    const QString picture = env.dir().filePath("clinic.jpg");
    QImage image(240, 120, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(picture, "JPG"));
    QFile original(picture);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();

    // A JPEG lands byte for byte under the logo name.
    QVERIFY(PrintPreview::replaceLogo(picture));
    // The logo name is relative, so it lives in the working directory.
    QFile logo("print_logoo.png");
    QVERIFY(logo.open(QIODevice::ReadOnly));
    QCOMPARE(logo.readAll(), bytes);
    logo.close();

    // Not a picture, or no file: the logo stays.
    const QString text = env.dir().filePath("notes.png");
    QFile notes(text);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture at all");
    notes.close();
    // A .png name over text content is refused, and so is a path that does not exist; in both
    // cases the earlier JPEG bytes remain.
    QVERIFY(!PrintPreview::replaceLogo(text));
    QVERIFY(!PrintPreview::replaceLogo(env.dir().filePath("missing.png")));
    QVERIFY(logo.open(QIODevice::ReadOnly));
    QCOMPARE(logo.readAll(), bytes);
    logo.close();

    // A read-only old logo is replaced too.
    logo.close();
    // The old logo is left readable by its owner only; replaceLogo must still succeed, and the
    // image size confirms that the new file took its place.
    QFile::setPermissions("print_logoo.png", QFile::ReadOwner);
    const QString png = env.dir().filePath("clinic.png");
    QVERIFY(image.save(png, "PNG"));
    QVERIFY(PrintPreview::replaceLogo(png));
    QCOMPARE(QImage("print_logoo.png").size(), QSize(240, 120));
}

void tst_printpreview::failedSaveKeepsWindow()
{
    ReportFixture::Env env;
    // A directory at the settings path makes the save fail.
    QDir().mkpath(printSettings::path()); // a folder where the file should be
    PrintPreview w;
    w.show();
    MessageBoxAnswer answer;
    child<QPushButton>(&w, "pushButton")->click();
    // Exactly one message is expected, naming the settings file, and the window must stay open so
    // the choices are not lost.
    QCOMPARE(answer.count(), 1);
    QVERIFY(answer.last().text.contains("printsetting.ini"));
    QVERIFY(w.isVisible());
}

QTEST_MAIN(tst_printpreview)
#include "tst_printpreview.moc"
