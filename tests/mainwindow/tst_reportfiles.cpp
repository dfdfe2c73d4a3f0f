// What the main window's and the combine window's outputs ask before they
// write: a report never replaces a file without the user's word, whether or
// not its ending was typed.

#include "consolidatedreport.h"
#include "fileanswer.h"
#include "indexfixture.h"
#include "messageboxanswer.h"

#include <QPushButton>
#include <QTableWidget>

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Clicks an output's button: the main window's, or, for "combined ...", the
// combine window's after opening it on the selected record.
void clickOutput(Index& w, const QString& output)
{
    const bool combined = output.startsWith(QLatin1String("combined "));
    if (!combined) {
        w.findChild<QPushButton*>(output == QLatin1String("pdf") ? "pushButton_9" : "pushButton_excel")->click();
        return;
    }
    w.findChild<QPushButton*>("pushButton_4")->click();
    const QList<ConsolidatedReport*> windows = w.findChildren<ConsolidatedReport*>();
    QCOMPARE(windows.size(), 1);
    windows.first()->findChild<QPushButton*>(output.endsWith(QLatin1String("pdf")) ? "pushButton_4" : "pushButton_5")
        ->click();
}

} // namespace

class TestReportFiles : public QObject
{
    Q_OBJECT

private slots:
    void nameWithoutEndingAsksBeforeReplacing_data();
    void nameWithoutEndingAsksBeforeReplacing();
};

void TestReportFiles::nameWithoutEndingAsksBeforeReplacing_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<bool>("replace");
    const struct
    {
        const char* output;
        const char* ending;
        const char* written; // how the file the output writes starts
    } outputs[] = {
        {"pdf", ".pdf", "%PDF"},
        {"excel", ".xlsx", "PK"},
        {"combined pdf", ".pdf", "%PDF"},
        {"combined excel", ".xlsx", "PK"},
    };
    for (const auto& o : outputs) {
        QTest::addRow("%s, replaced", o.output) << o.output << o.ending << QByteArray(o.written) << true;
        QTest::addRow("%s, kept", o.output) << o.output << o.ending << QByteArray(o.written) << false;
    }
}

// "X" typed where X.pdf is: the file dialog asks about X.pdf, as it does for
// "X.pdf" typed whole; No leaves the file as it was and writes nothing else.
void TestReportFiles::nameWithoutEndingAsksBeforeReplacing()
{
    QFETCH(QString, output);
    QFETCH(QString, ending);
    QFETCH(QByteArray, written);
    QFETCH(bool, replace);
    IndexFixture fx;
    const int id = fx.addRecord(IndexFixture::record(QDateTime::currentDateTime()));
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));
    QVERIFY(QDir().mkpath(fx.dir().filePath("out")));
    const QString existing = fx.dir().filePath("out/X" + ending);
    QVERIFY(fx.dir().writeFile("out/X" + ending, "the report of another patient"));

    MessageBoxAnswer boxes;
    {
        FileDialogAnswer files(fx.dir().filePath("out/X"), replace ? ReplaceAnswer::Yes : ReplaceAnswer::No);
        clickOutput(*w, output);
        QCOMPARE(files.seen.size(), 1);
        QCOMPARE(files.replaceQuestions.size(), 1);
        QVERIFY2(files.replaceQuestions.first().contains("X" + ending), qPrintable(files.replaceQuestions.first()));
    }
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(QDir(fx.dir().filePath("out")).entryList(QDir::Files), QStringList {"X" + ending});
    if (replace)
        QVERIFY(contentsOf(existing).startsWith(written));
    else
        QCOMPARE(contentsOf(existing), QByteArray("the report of another patient"));
}

QTEST_MAIN(TestReportFiles)
#include "tst_reportfiles.moc"
