/*
 * Checks orderTestResults, which takes a stored JSON array of result items and returns it with the
 * items ranked by the name in each item's "N" member. The reference orderedByDocument builds the
 * expected text through QJsonDocument. Each item's rank comes from commonFunc::m_mapProject, or 0
 * when the name is absent from it. A stable sort keeps equal ranks in input order, and the array
 * is written back indented. The tests check the order of names, the members that must be kept, an
 * empty text for input with no array items, and byte equality with the reference for many kinds of
 * JSON text.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "commonfunc.h"
#include "resultsorder.h"

#include <algorithm>

namespace {

// Lists each element's "N" text in array order. An element that is no object, or whose "N" is no
// text, gives an empty string, and text that is not an array gives an empty list.
QStringList namesOf(const QString& text)
{
    QStringList out;
    for (const QJsonValue& v : QJsonDocument::fromJson(text.toUtf8()).array())
        out << v.toObject().value(QLatin1String("N")).toString();
    return out;
}

// Builds one compact item with a six-entry "I" array. extra is pasted verbatim after "I", so it
// must start with a comma: item("GLU", ",\"x\":1") gives {"N":"GLU","I":[1,2,3,4,5,"u"],"x":1}.
QString item(const QString& name, const QString& extra = QString())
{
    return QStringLiteral(R"({"N":"%1","I":[1,2,3,4,5,"u"]%2})").arg(name, extra);
}

// What the ordering wrote when every text went through the JSON classes:
// stored texts must stay byte for byte what they were.
QString orderedByDocument(const QString& testresults)
{
    // An object, an empty array or text that fails to parse all give an empty array here, so the
    // reference returns an empty string for each of them.
    const QJsonArray items = QJsonDocument::fromJson(testresults.toUtf8()).array();
    if (items.isEmpty())
        return QString();
    QVector<QPair<int, QJsonValue>> ranked;
    // An element that is no object, or whose "N" is no text, looks up the empty string; any name
    // missing from the table ranks 0.
    for (const QJsonValue& item : items)
        ranked.append({commonFunc::m_mapProject.value(item.toObject().value(QLatin1String("N")).toString(), 0), item});
    // The sort is stable, so duplicate names and all items of equal rank keep their input
    // sequence.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QJsonArray sorted;
    for (const auto& entry : ranked)
        sorted.append(entry.second);
    // toJson() without an argument writes the indented layout, so this is the exact text
    // orderTestResults must return.
    return QString::fromUtf8(QJsonDocument(sorted).toJson());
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
    void textIsWhatTheJsonClassesWrite_data();
    void textIsWhatTheJsonClassesWrite();
};

// Every row holds no array item at all, whether it is an empty array, an empty text, text that is
// not JSON or a lone object.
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
    // The expected order means the table ranks ALB below TP, and TP below GLU.
    QTest::newRow("table order") << QStringList {"GLU", "ALB", "TP"} << QStringList {"ALB", "TP", "GLU"};
    QTest::newRow("last entry") << QStringList {"fSAA", "ALB"} << QStringList {"ALB", "fSAA"};
    // ZZZ is unlisted and ranks 0, and ALB ranks with it. The stable sort keeps ZZZ (input
    // position 1) ahead of ALB (position 3).
    QTest::newRow("unlisted ranks with ALB, first")
        << QStringList {"GLU", "ZZZ", "TP", "ALB"} << QStringList {"ZZZ", "ALB", "TP", "GLU"};
    QTest::newRow("duplicates stay together") << QStringList {"GLU", "TP", "GLU"} << QStringList {"TP", "GLU", "GLU"};
    QTest::newRow("single") << QStringList {"TP"} << QStringList {"TP"};
}

void TestResultsOrder::itemsFollowTheOrderTable()
{
    QFETCH(QStringList, input);
    QFETCH(QStringList, expected);
    QStringList items;
    for (const QString& name : input)
        items << item(name);
    // The names are joined into one compact array text before ordering.
    QCOMPARE(namesOf(orderTestResults(QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']'))), expected);
}

void TestResultsOrder::membersSurviveAndLayoutIsIndented()
{
    // The input is GLU with extra members, a bare string, an object whose "N" is a number, and TP,
    // in that order.
    const QString input = QLatin1Char('[') + item(QStringLiteral("GLU"), QStringLiteral(R"(,"addType":1,"x":"keep")"))
        + QLatin1Char(',') + QStringLiteral(R"("loose")") + QLatin1Char(',') + QStringLiteral(R"({"N":5})")
        + QLatin1Char(',') + item(QStringLiteral("TP")) + QLatin1Char(']');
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

    // The output must be exactly what QJsonDocument writes for the array it parses to, i.e. the
    // indented layout.
    QCOMPARE(out, QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented)));
    // Ordering an ordered text changes nothing.
    QCOMPARE(orderTestResults(out), out);
}

void TestResultsOrder::textIsWhatTheJsonClassesWrite_data()
{
    QTest::addColumn<QString>("input");
    const QString cloud
        = QStringLiteral(R"([{"I":[12.5,10,90,1,1000,"U/L"],"N":"GLU"},{"I":[3.25,0.5,1.25,0,50,"g/dL"],"N":"ALB"},)"
                         R"({"I":[100,1,2,3,4,"μmol/L"],"N":"TP"}])");
    QTest::newRow("compact, as the cloud sends") << cloud;
    // Uses the reference's own indented output as input, so re-ordering must reproduce it byte for
    // byte.
    QTest::newRow("already indented") << orderedByDocument(cloud);
    QTest::newRow("keys out of order, spaces")
        << QStringLiteral("[ { \"N\" : \"GLU\" , \"addType\" : 1, \"I\" : [ 1 , 2 ] } ,\r\n\t{\"N\":\"ALB\"} ]");
    QTest::newRow("numbers") << QStringLiteral(
        R"([{"N":"ALT","I":[0,1.0,1.50,-2.75,0.5,-0.5,0.05,0.0005,1e2,1E-7,2.5e+3,100.000,-12,)"
        R"(0.1234567890123456789,3.14159265358979,123456789012345,99.99,1e300]}])");
    QTest::newRow("signed zeros and long integers")
        << QStringLiteral(R"([{"N":"ALT","I":[-0,-0.0,0.0,1234567890123456789012,9007199254740993]}])");
    QTest::newRow("words and texts") << QStringLiteral(
        R"([{"N":"AST","I":[true,false,null,"","犬 猫","a/b"],"x":null,"y":"中文"}])");
    QTest::newRow("escapes") << QStringLiteral(R"([{"N":"TP","I":["a\"b","c\\d","\u00e9\n","\/"]}])");
    QTest::newRow("repeated key") << QStringLiteral(R"([{"N":"TP","N":"ALB"},{"N":"GLU"}])");
    QTest::newRow("non-ascii key") << QStringLiteral(R"([{"N":"TP","é":1,"z":2},{"N":"ALB"}])");
    QTest::newRow("name not a text, elements not objects")
        << QStringLiteral(R"([{"N":5},"loose",7,{"N":"ALB"},[1],{}])");
    QTest::newRow("nested and empty values")
        << QStringLiteral(R"([{"N":"TP","I":[],"o":{"b":1,"a":[2]}},{"N":"ALB","I":[[1]]}])");
    QTest::newRow("unlisted and duplicate names")
        << QStringLiteral(R"([{"N":"ZZZ"},{"N":"GLU"},{"N":""},{"N":"GLU","v":2}])");
    QTest::newRow("keys differing by a trailing space or !")
        << QStringLiteral(R"([{"N":"TP","a ":1,"a":2,"a!":3,"b":4,"a0":5},{"N":"ALB","x!":1,"x":2}])");
    QTest::newRow("whole numbers with a fraction or exponent") << QStringLiteral(
        R"([{"N":"ALT","I":[1000000.0,1e6,1E+6,2.5e7,-1e6,0.5e7,100000.0,999999.0,123456789.0,1e15,1e16,1e17,)"
        R"(9.2e18,9.3e18,-9.223372036854775808e18,9.223372036854775808e18,1.8e19,-1.8e19,1.8446744073709550e19,)"
        R"(1.8446744073709552e19,1.9e19,1.5e20,1e100,-2.50e3,9007199254740993.0]}])");
    // The broken inputs must give whatever the reference gives, which is an empty text wherever
    // parsing fails.
    QTest::newRow("broken: trailing comma") << QStringLiteral(R"([{"N":"TP"},])");
    QTest::newRow("broken: number") << QStringLiteral(R"([{"N":"TP","I":[01]}])");
    QTest::newRow("broken: text after") << QStringLiteral(R"([{"N":"TP"}] x)");
    QTest::newRow("control character") << QString::fromUtf8("[{\"N\":\"T\tP\"}]");
}

void TestResultsOrder::textIsWhatTheJsonClassesWrite()
{
    QFETCH(QString, input);
    // Both sides are compared as UTF-8 bytes, so any difference in number spelling, escaping or
    // spacing fails the row.
    const QByteArray got = orderTestResults(input).toUtf8();
    const QByteArray want = orderedByDocument(input).toUtf8();
    QCOMPARE(got, want);
}

QTEST_GUILESS_MAIN(TestResultsOrder)
#include "tst_resultsorder.moc"
