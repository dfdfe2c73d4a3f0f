#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "resultsorder.h"

namespace {

QStringList namesOf(const QString &text)
{
    QStringList out;
    for (const QJsonValue &v : QJsonDocument::fromJson(text.toUtf8()).array())
        out << v.toObject().value(QLatin1String("N")).toString();
    return out;
}

QString item(const QString &name, const QString &extra = QString())
{
    return QStringLiteral(R"({"N":"%1","I":[1,2,3,4,5,"u"]%2})").arg(name, extra);
}

} // namespace

class TestResultsOrder : public QObject
{
    Q_OBJECT

private slots:
    void noItemsGiveTheEmptyText_data();
    void noItemsGiveTheEmptyText();
    void itemsFollowTheOrderTable_data();
    void itemsFollowTheOrderTable();
    void membersSurviveAndLayoutIsIndented();
};

void TestResultsOrder::noItemsGiveTheEmptyText_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("empty array") << "[]";
    QTest::newRow("empty text") << "";
    QTest::newRow("not json") << "ALT,AST";
    QTest::newRow("object") << R"({"N":"ALT"})";
}

void TestResultsOrder::noItemsGiveTheEmptyText()
{
    QFETCH(QString, input);
    QCOMPARE(orderTestResults(input), QString());
}

void TestResultsOrder::itemsFollowTheOrderTable_data()
{
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("table order") << QStringList{"GLU", "ALB", "TP"} << QStringList{"ALB", "TP", "GLU"};
    QTest::newRow("last entry") << QStringList{"fSAA", "ALB"} << QStringList{"ALB", "fSAA"};
    QTest::newRow("unlisted ranks with ALB, first")
        << QStringList{"GLU", "ZZZ", "TP", "ALB"} << QStringList{"ZZZ", "ALB", "TP", "GLU"};
    QTest::newRow("duplicates stay together") << QStringList{"GLU", "TP", "GLU"} << QStringList{"TP", "GLU", "GLU"};
    QTest::newRow("single") << QStringList{"TP"} << QStringList{"TP"};
}

void TestResultsOrder::itemsFollowTheOrderTable()
{
    QFETCH(QStringList, input);
    QFETCH(QStringList, expected);
    QStringList items;
    for (const QString &name : input)
        items << item(name);
    QCOMPARE(namesOf(orderTestResults(QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']'))), expected);
}

void TestResultsOrder::membersSurviveAndLayoutIsIndented()
{
    const QString input = QLatin1Char('[') + item(QStringLiteral("GLU"), QStringLiteral(R"(,"addType":1,"x":"keep")"))
                          + QLatin1Char(',') + QStringLiteral(R"("loose")") + QLatin1Char(',')
                          + QStringLiteral(R"({"N":5})") + QLatin1Char(',') + item(QStringLiteral("TP")) + QLatin1Char(']');
    const QString out = orderTestResults(input);
    const QJsonArray array = QJsonDocument::fromJson(out.toUtf8()).array();
    QCOMPARE(array.size(), 4);
    // An element that is no object and an "N" that is no text rank 0: they lead.
    QCOMPARE(array.at(0).toString(), QStringLiteral("loose"));
    QCOMPARE(array.at(1).toObject().value("N").toInt(), 5);
    QCOMPARE(array.at(2).toObject().value("N").toString(), QStringLiteral("TP"));
    const QJsonObject glu = array.at(3).toObject();
    QCOMPARE(glu.value("addType").toInt(), 1);
    QCOMPARE(glu.value("x").toString(), QStringLiteral("keep"));
    QCOMPARE(glu.value("I").toArray().at(5).toString(), QStringLiteral("u"));

    QCOMPARE(out, QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented)));
    // Ordering an ordered text changes nothing.
    QCOMPARE(orderTestResults(out), out);
}

QTEST_GUILESS_MAIN(TestResultsOrder)
#include "tst_resultsorder.moc"
