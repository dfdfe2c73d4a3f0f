// The combine window on a 1366 x 768 screen with the data clinics have:
// every field shows its text whole, and the result table's last visible row
// is whole, in every interface language.
#include "consolidatedreport.h"
#include "reportfixture.h"
#include "translate.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QScreen>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QtTest>

namespace {

// The available area of a 1366 x 768 screen below a 30 pixel task bar.
const QRect kScreen(0, 0, 1366, 738);

PanelChkResult clinicRecord()
{
    PanelChkResult r;
    r.id = 58;
    r.machineid = "VC2A07001583";
    r.Errcode = "000000011";
    r.speciesname = "犬";
    r.animalsexname = "中性";
    r.patientinfoid = "PID-20240315-0087";
    r.patientinfoname = "Bella";
    r.mastername = "María Villanueva de la Torre";
    r.patientinfonumber = "SN-000058";
    r.patientinfoage = "800";
    r.sampletypename = "血清";
    r.chkdatetime = QDateTime(QDate(2026, 12, 14), QTime(9, 31, 5));
    r.sendinspectordate = QDateTime(QDate(2026, 12, 13), QTime(18, 2, 0));
    r.sendinspectorname = "Jean-Baptiste Moreau";
    r.inspectorname = "Anna Kowalczyk";
    QJsonArray items;
    for (const char* name : {"ALB", "TP", "GLOB", "A/G", "ALT", "AST", "ALP", "GGT", "TBIL", "DBIL", "TBA", "CK", "AMY",
             "LPS", "GLU", "TC", "TG", "BUN", "CREA", "UA", "PHOS", "Ca", "Mg", "Na+", "K+"})
        items.append(QJsonObject {{"N", name}, {"I", QJsonArray {32.5, 22, 39, 10, 60, "g/L"}}});
    r.testresults = QString::fromUtf8(QJsonDocument(items).toJson());
    return r;
}

void seedSampleTypes()
{
    QSqlQuery query(QSqlDatabase::database());
    for (const char* table : {"sampletype", "sampletype_en"})
        query.exec(QString("CREATE TABLE \"%1\" (\"sampletypeid\" INTEGER NOT NULL, \"sampletypename\" varchar, "
                           "PRIMARY KEY (\"sampletypeid\"))")
                       .arg(table));
    query.exec("INSERT INTO sampletype (sampletypename) VALUES ('血清'), ('血浆'), ('全血')");
    query.exec("INSERT INTO sampletype_en (sampletypename) VALUES ('serum'), ('plasma'), ('whole blood')");
}

// The width a line edit gives its text, as its paint event lays it out.
int textRoom(const QLineEdit* edit)
{
    QStyleOptionFrame panel;
    panel.initFrom(edit);
    panel.rect = edit->contentsRect();
    panel.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, edit) : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    panel.features = QStyleOptionFrame::None;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &panel, edit);
    const QMargins margins = edit->textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}

// Whether the text shows whole: a line edit scrolls a text whose width, its
// glyphs' overhangs and the cursor do not fit its room.
QString cutField(const QLineEdit* edit)
{
    const QFontMetrics metrics = edit->fontMetrics();
    const int needed = metrics.horizontalAdvance(edit->text()) + 1 + std::max(0, -metrics.minLeftBearing())
        + std::max(0, -metrics.minRightBearing());
    const int room = textRoom(edit);
    return needed <= room ? QString() : QStringLiteral("\"%1\" needs %2 of %3").arg(edit->text()).arg(needed).arg(room);
}

// The last row the table shows, whole or not, and how far it reaches.
QString cutRow(const QTableWidget* table)
{
    const int bottom = table->viewport()->height();
    const int last = table->rowAt(bottom - 1);
    if (last < 0)
        return QStringLiteral("no row at the bottom");
    const int reaches = table->rowViewportPosition(last) + table->rowHeight(last);
    return reaches <= bottom ? QString()
                             : QStringLiteral("row %1 reaches %2 of %3").arg(last + 1).arg(reaches).arg(bottom);
}

} // namespace

class tst_consolidatedfit : public QObject
{
    Q_OBJECT

private slots:
    void wholeFieldsAndRows_data();
    void wholeFieldsAndRows();
};

void tst_consolidatedfit::wholeFieldsAndRows_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language :
        {"Chinese", "English", "French", "Spanish", "Russian", "Italian", "Vietnamese", "Portuguese", "Ukrainian"})
        QTest::newRow(language) << language;
}

void tst_consolidatedfit::wholeFieldsAndRows()
{
    QFETCH(QString, language);
    ReportFixture::Env env;
    seedSampleTypes();
    QVERIFY(env.setLanguage(language));
    translate::setLanguage(language); // the style sheet
    const auto restore = qScopeGuard([] { translate::setLanguage(QStringLiteral("Chinese")); });

    ConsolidatedReport window(clinicRecord());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    // On the offscreen platform's 800 x 600 screen the fields give way so
    // that the window stays on it.
    QVERIFY(window.screen()->availableGeometry().contains(window.frameGeometry()));
    window.fitTo(kScreen);
    QCoreApplication::processEvents();
    QVERIFY2(kScreen.contains(window.frameGeometry()),
        qPrintable(QStringLiteral("%1x%2").arg(window.width()).arg(window.height())));

    int fields = 0;
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        if (qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) || edit->text().isEmpty() || !edit->isVisible())
            continue;
        ++fields;
        const QString cut = cutField(edit);
        QVERIFY2(cut.isEmpty(),
            qPrintable(QStringLiteral("%1: %2; window %3 wide").arg(edit->objectName(), cut).arg(window.width())));
    }
    // Species, pet ID, name, owner, sex, both age fields, sample number and
    // type, submitter, operator.
    QCOMPARE(fields, 11);

    // Whole rows as shown, and after the window was made a little lower.
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    QCOMPARE(table->rowCount(), 25);
    QVERIFY2(cutRow(table).isEmpty(), qPrintable(cutRow(table)));
    window.resize(window.width(), window.height() - 17);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY2(cutRow(table).isEmpty(), qPrintable(cutRow(table)));
}

QTEST_MAIN(tst_consolidatedfit)
#include "tst_consolidatedfit.moc"
