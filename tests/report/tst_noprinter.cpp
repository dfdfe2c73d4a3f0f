// Direct print with no printer: the outcome says so, and nothing is written.
// A process of its own, since libcups reads its server once per process.
#include "messageboxanswer.h"
#include "printreportex.h"
#include "reportfixture.h"

#include <QApplication>
#include <QPrinterInfo>
#include <QTcpServer>
#include <QtTest>

class tst_noprinter : public QObject
{
    Q_OBJECT

private slots:
    void printWithoutPrinter();
};

void tst_noprinter::printWithoutPrinter()
{
    QVERIFY(QPrinterInfo::defaultPrinter().isNull());
    ReportFixture::Env env;
    const QStringList before = QDir(env.dir().path()).entryList(QDir::Files);
    MessageBoxAnswer answer;
    printReportEx<elementBase> report;
    ReportFixture::fill(report, "Chinese", true, 2, nNone, 4864, 3);
    const reportOutcome outcome = report.print();
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.error, QString("打印失败：没有可用的打印机。"));
    // The window that asked shows it, not the report.
    QCOMPARE(answer.count(), 0);
    // No stray PDF with an empty name or any other file.
    QCOMPARE(QDir(env.dir().path()).entryList(QDir::Files), before);
}

int main(int argc, char** argv)
{
    // A CUPS server address where nothing listens: no printer at all.
    quint16 port = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port = probe.serverPort();
    }
    qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(port));
    QApplication app(argc, argv);
    tst_noprinter test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_noprinter.moc"
