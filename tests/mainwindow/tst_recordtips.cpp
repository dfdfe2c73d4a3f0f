// Records from the cloud or the analyzer whose texts hold markup, in the
// record list and the results table of the main window: a cell too narrow
// for such a text shows it whole as a tool tip when the mouse rests on it,
// and the tip reads exactly as the cell's text. No tag is drawn bold, as a
// link or as a picture, so no local file is read because of a pet name,
// not even a device that never ends (/dev/zero).

#include "indexfixture.h"
#include "showntip.h"
#include "waitfor.h"

#include <QHeaderView>
#include <QScreen>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QToolTip>

namespace {

// The device ID of the record under test; the others have their own.
const QString kDevice = QStringLiteral("VC2A07001583");

// Enough to be cut in a list of ordinary records, so the cell gives a tip.
const QString kTail = QStringLiteral(" Maximilian Alexander von Hohenzollern-Sigmaringen");

// A record as the cloud or the analyzer delivers one, with text in the
// field named (pet name, pet ID, sample number, species, owner, device ID)
// or, for "item", a result whose item name, value and unit are the text.
PanelChkResult recordWith(const QString& field, const QString& text)
{
    PanelChkResult record = IndexFixture::record(QDateTime::currentDateTime(), QStringLiteral("张三"), kDevice);
    QJsonObject patient {
        {"age", "400"}, {"id", "PET-7"}, {"division", "狗"}, {"sex", "雄性"}, {"name", "旺财"}, {"number", "S-12"}};
    if (patient.contains(field))
        patient.insert(field, text);
    if (field == QLatin1String("division"))
        record.speciesname = text;
    if (field == QLatin1String("owner"))
        record.mastername = text;
    if (field == QLatin1String("device"))
        record.machineid = text;
    record.patientinfo = QString::fromUtf8(QJsonDocument(patient).toJson(QJsonDocument::Compact));
    if (field == QLatin1String("item")) {
        QJsonArray results = QJsonDocument::fromJson(record.testresults.toUtf8()).array();
        results.append(QJsonObject {{"N", text}, {"I", QJsonArray {text, 25, 40, 10, 60, text}}});
        record.testresults = QString::fromUtf8(QJsonDocument(results).toJson(QJsonDocument::Compact));
    }
    return record;
}

// Rests the mouse on a cell as a user does and gives what the tip that
// comes reads like; empty when none comes.
QString hoverTip(QTableWidget* table, int row, int column)
{
    // The tip goes a moment after it is told to.
    QToolTip::hideText();
    if (!waitFor([] { return !QToolTip::isVisible(); }, 10000))
        return QStringLiteral("(the last tip stays)");
    table->scrollToItem(table->item(row, column));
    QCoreApplication::processEvents();
    // Away first: a mouse that does not move brings no tip.
    QTest::mouseMove(table->viewport(), QPoint(1, 1));
    QTest::mouseMove(table->viewport(), table->visualItemRect(table->item(row, column)).center());
    if (!waitFor([] { return QToolTip::isVisible(); }, 10000))
        return QString();
    return shownToolTip();
}

QVector<QPair<int, int>> cellsHolding(const QTableWidget* table, const QString& text)
{
    QVector<QPair<int, int>> cells;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            if (table->item(row, column) && table->item(row, column)->text() == text)
                cells.append({row, column});
        }
    }
    return cells;
}

} // namespace

class TestRecordTips : public QObject
{
    Q_OBJECT

private slots:
    void cutCellsTipTheirTextAsText_data();
    void cutCellsTipTheirTextAsText();
    void longTipWrapsWithinTheScreen_data();
    void longTipWrapsWithinTheScreen();
};

void TestRecordTips::cutCellsTipTheirTextAsText_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("markup");

    // A picture the test makes, a picture that is a device never ending,
    // bold, a link to a local file.
    const char* const markups[]
        = {"<img src=PICTURE>", "<img src=/dev/zero>", "<b>x</b>", "<a href=\"file:///etc/passwd\">x</a>"};
    // Pet name, pet ID, sample number, species, owner and device ID in the
    // record list; item name, value and unit in the results table.
    for (const char* field : {"name", "id", "number", "division", "owner", "device", "item"}) {
        for (const char* markup : markups)
            QTest::addRow("%s %s", field, markup) << field << markup;
    }
}

void TestRecordTips::cutCellsTipTheirTextAsText()
{
    QFETCH(QString, field);
    QFETCH(QString, markup);
    IndexFixture fx;
    const QString picture = fx.dir().filePath(QStringLiteral("pic.png"));
    QImage red(24, 24, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(picture));
    const QString text = QString(markup).replace(QLatin1String("PICTURE"), picture) + kTail;

    // Ordinary records beside it: the long text is a rare one, which the
    // list cuts.
    const QDateTime when = QDateTime::currentDateTime().addSecs(-3600);
    for (int i = 0; i < 9; ++i)
        QVERIFY(fx.addRecord(IndexFixture::record(
            when.addSecs(-60 * i), QStringLiteral("李四"), QStringLiteral("VC2A0200037%1").arg(i))));
    const int id = fx.addRecord(recordWith(field, text));
    QVERIFY(id);

    auto w = fx.window();
    w->setWindowState(Qt::WindowNoState);
    w->resize(1366, 728);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    const bool results = field == QLatin1String("item");
    QTableWidget* table = w->findChild<QTableWidget*>(results ? "tableWidget_2" : "tableWidget");
    if (results) {
        QVERIFY(IndexFixture::selectRecord(*w, id));
        // Its columns are fitted at the next turn of the event loop.
        QCoreApplication::processEvents();
    }
    const QVector<QPair<int, int>> cells = cellsHolding(table, text);
    QCOMPARE(cells.size(), results ? 3 : 1);
    for (const auto& cell : cells) {
        // The results table gives its texts their whole width: a user who
        // drags a column narrower cuts them, and drags it back after.
        const int whole = table->columnWidth(cell.second);
        if (results) {
            table->horizontalHeader()->resizeSection(cell.second, 120);
            QCoreApplication::processEvents();
        }
        QCOMPARE(hoverTip(table, cell.first, cell.second), text);
        table->horizontalHeader()->resizeSection(cell.second, whole);
    }
}

void TestRecordTips::longTipWrapsWithinTheScreen_data()
{
    QTest::addColumn<QString>("owner");
    // 431 characters, as a clinic's system may join an owner's names and
    // titles, with markup among them.
    QString words;
    while (words.size() < 431)
        words += QStringLiteral("<b>Maximilian</b> Alexander Ferdinand von Hohenzollern-Sigmaringen & Söhne, ");
    words.truncate(431);
    QTest::newRow("words") << words;
    QTest::newRow("words and lines") << words.left(200) + QLatin1Char('\n') + words.mid(200);
}

// An owner name wider than the screen, under the resting mouse in the record
// list (the bin's list tips alike): the tip reads as the name, markup as
// text, and wraps onto lines that stay within the screen.
void TestRecordTips::longTipWrapsWithinTheScreen()
{
    QFETCH(QString, owner);
    IndexFixture fx;
    PanelChkResult record = recordWith(QStringLiteral("owner"), owner);
    const int id = fx.addRecord(record);
    QVERIFY(id);
    auto w = fx.window();
    QCoreApplication::processEvents();
    QTableWidget* table = w->findChild<QTableWidget*>("tableWidget");
    const QVector<QPair<int, int>> cells = cellsHolding(table, owner);
    QCOMPARE(cells.size(), 1);
    QCOMPARE(hoverTip(table, cells.first().first, cells.first().second), owner);

    QWidget* tip = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            tip = widget;
    QVERIFY(tip);
    const QRect screen = tip->screen()->geometry();
    const QString where = QStringLiteral("tip %1x%2 at %3,%4 on a screen %5 wide")
                              .arg(tip->width())
                              .arg(tip->height())
                              .arg(tip->x())
                              .arg(tip->y())
                              .arg(screen.width());
    QVERIFY2(tip->width() <= screen.width(), qPrintable(where));
    QVERIFY2(screen.contains(tip->geometry()), qPrintable(where));
    // On lines: several times as tall as one.
    QVERIFY2(tip->height() > 3 * tip->fontMetrics().height(), qPrintable(where));
}

QTEST_MAIN(TestRecordTips)
#include "tst_recordtips.moc"
