// The ending an output gives the name the user chose: added where the name
// does not end with it, whatever dots or blanks the name holds otherwise.
#include "fileending.h"

#include <QtTest>

class TestFileEnding : public QObject
{
    Q_OBJECT
private slots:
    void withEnding_data();
    void withEnding();
};

// Each row holds the name as chosen, the ending without its dot, and the name expected back. The
// ending is matched without regard to case, so "Report.PDF" keeps its capitals and gains nothing.
// Blanks at either end of the last part are trimmed, tab and U+3000 included, while blanks inside
// the name or in a folder name stay.
void TestFileEnding::withEnding_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("written");
    const struct
    {
        const char* tag;
        const char* chosen;
        const char* ending;
        const char* written;
    } cases[] = {
        {"bare name", "/out/report", "pdf", "/out/report.pdf"},
        {"ending typed", "/out/report.pdf", "pdf", "/out/report.pdf"},
        {"ending in capitals", "/out/Report.PDF", "pdf", "/out/Report.PDF"},
        {"dots of its own", "/out/Pet47.2026.12.16", "xlsx", "/out/Pet47.2026.12.16.xlsx"},
        {"another output's ending", "/out/report.pdf", "xlsx", "/out/report.pdf.xlsx"},
        {"blank after the ending", "/out/report.pdf ", "pdf", "/out/report.pdf"},
        {"blanks around the ending", "/out/ backup.db3\t", "db3", "/out/backup.db3"},
        {"blank after a bare name", "/out/report ", "xlsx", "/out/report.xlsx"},
        {"blank after dots", "/out/Pet47.2026.12.16 ", "pdf", "/out/Pet47.2026.12.16.pdf"},
        {"ideographic blank", "/out/报告.pdf\u3000", "pdf", "/out/报告.pdf"},
        {"blank inside kept", "/out/my report.pdf", "pdf", "/out/my report.pdf"},
        {"blank folder kept", "/out /report", "pdf", "/out /report.pdf"},
        {"relative name", "report.pdf ", "pdf", "report.pdf"},
        {"blanks only", "/out/  ", "pdf", "/out/  .pdf"},
        {"no file chosen", "", "pdf", ""},
    };
    // The paths go through fromUtf8 so the rows with Chinese and U+3000 keep their characters. The
    // ASCII ending converts on its own.
    for (const auto& c : cases)
        QTest::newRow(c.tag) << QString::fromUtf8(c.chosen) << c.ending << QString::fromUtf8(c.written);
}

void TestFileEnding::withEnding()
{
    QFETCH(QString, chosen);
    QFETCH(QString, ending);
    QFETCH(QString, written);
    // An empty choice stays empty. A name of only blanks keeps them and gets the ending after
    // them.
    QCOMPARE(FileEnding::withEnding(chosen, ending), written);
}

QTEST_GUILESS_MAIN(TestFileEnding)
#include "tst_fileending.moc"
