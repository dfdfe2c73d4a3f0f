// The clinical-significance texts as they ship: the nine tables of both seed
// stores, and the rows the start-up upgrade and the schema generator insert.
// A table whose rows are out of order, keyed by the wrong High/Low word, left
// blank or still holding the English text in another language prints a wrong
// or an empty interpretation on the reports.

#include "seedtable.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One clinical row, read either from a store or from a seed TSV file.
struct Row
{
    int id = 0;
    QString item;
    QString word;
    QString remark;
};

// The 49 items in the Chinese table's order; with a High and a Low row each they make the 98 rows
// every shipped table must hold. The other tables differ from this order only as itemOrder sets
// out.
const QStringList kItems = {"TP", "ALB", "GLOB", "A/G", "ALT", "AST", "AST/ALT", "GGT", "TBIL", "DBIL", "ALP", "CRE",
    "BUN", "BUN/CRE", "CHE", "TBA", "CK", "LDH", "GLU", "PHOS", "tCO2", "K+", "Na+", "Cl-", "Mg2+", "AMY", "TC", "pH",
    "NH3", "CRP", "SAA", "LPS", "TG", "UA", "Ca", "Ca*P", "PT", "APTT", "TT", "FIB", "LAC", "a-HBDH", "a-HBDH/LDH",
    "Osm", "C-Ca", "UREA", "UREA/CRE", "cCRP", "fSAA"};

struct TableSpec
{
    const char* name;
    const char* high;
    const char* low;
};

// The nine tables with the words their rows are keyed by; several languages share "Alto".
const TableSpec kTables[] = {
    {"clinical", "高", "低"},
    {"clinical_en", "High", "Low"},
    {"clinical_sp", "Alto", "Bajo"},
    {"clinical_fr", "Élevé", "Faible"},
    {"clinical_it", "Alto", "Basso"},
    {"clinical_ru", "Высокие показатели", "Низкие показатели"},
    {"clinical_vi", "Cao", "Thấp"},
    {"clinical_po", "Alto", "Baixo"},
    {"clinical_uk", "Високий", "Низький"},
};

// English drops Na+ and TBA and inserts them at Ca's place, TBA first and then Na+ in front of it,
// giving "…UA, Na+, TBA, Ca…"; swapping the two inserts would reverse the pair.
QStringList itemOrder(const QString& table)
{
    QStringList items = kItems;
    if (table == "clinical_en") {
        items.removeOne("Na+");
        items.removeOne("TBA");
        const int ca = items.indexOf("Ca");
        items.insert(ca, "TBA");
        items.insert(ca, "Na+");
    } else if (table == "clinical_po") {
        items.removeOne("Ca");
        items.insert(items.indexOf("GLU") + 1, "Ca");
    } else if (table == "clinical_vi") {
        // Vietnamese spells pH as "PH" in the same position.
        items[items.indexOf("pH")] = "PH";
    }
    return items;
}

// What the upgrade writes into ALT, AST, BUN and AMY at 高 of `clinical`; the
// seeds carry the same wording, so a copied store reads the same as an
// upgraded one.
const QMap<QString, QString> kCorrected = {
    {"ALT",
        "1、原发性肝细胞和肝胆系统疾病（传染性肝炎、猫传染性腹膜炎、钩端螺旋体病、肝毒素疾病、肝炎、堵塞性疾病等）2、代"
        "谢性紊乱与继发性肝脏疾病3、药物影响"},
    {"AST",
        "1、肝胆系统疾病 2、骨骼肌肉疾病（犬变性肌病、肌肉损伤）3、心肌炎 4、心肌梗死 5、溶血 "
        "6、摄入毒素、炎症、肠道疾病和其他代谢紊乱性疾病"},
    {"BUN", "1、肾脏实质性病变 2、肾小球肾炎 3、引起蛋白质过度分解的疾病 4、肾后性氮血症 5、高蛋白口粮摄入"},
    {"AMY", "1、胰腺炎 2、肠黏膜疾患 3、胰管阻塞 4、动物患肾病时，肾脏对淀粉酶清除作用降低，血清中淀粉酶明显升高"},
};

// A remark counts as printable when it has non-blank text and is not exactly "PENDING".
bool usable(const QString& remark)
{
    return !remark.trimmed().isEmpty() && remark != "PENDING";
}

QVector<Row> seedRows(const SeedTable& t)
{
    // Columns are found by their header name, so the TSV's column order does not matter.
    const int id = t.columns.indexOf("id"), item = t.columns.indexOf("projectname"),
              word = t.columns.indexOf("projectvalue"), remark = t.columns.indexOf("remark");
    QVector<Row> rows;
    for (const auto& r : t.rows)
        rows.append(
            {r.value(id).toInt(), r.value(item).toString(), r.value(word).toString(), r.value(remark).toString()});
    return rows;
}

} // namespace

class TestClinicalTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void seedTable_data();
    void seedTable();
    void translationsAreTheirOwn_data();
    void translationsAreTheirOwn();
    void quotedTexts_data();
    void quotedTexts();
    void upgradeRows();
    void generatorRows();

private:
    // Returns the rows by ascending id; when the query fails it returns none, so the size checks
    // fail instead of the loops running.
    QVector<Row> read(const QString& store, const QString& table);

    // Holds writable copies of both seed stores for the whole test case.
    QTemporaryDir m_dir;
};

void TestClinicalTexts::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const QString store : {"database.db2", "database.db3"}) {
        const QString path = m_dir.filePath(store);
        QVERIFY2(QFile::copy(":/DB/Chinese/" + store, path), qPrintable(store));
        // Copies taken from the resource are read-only, so they are made owner read-write.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        // Each connection is named after its store file; read() picks it by that name.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", store);
        db.setDatabaseName(path);
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    }
}

void TestClinicalTexts::cleanupTestCase()
{
    for (const QString store : {"database.db2", "database.db3"}) {
        // Passing false fetches the connection without reopening it before it is closed and
        // removed.
        QSqlDatabase::database(store, false).close();
        QSqlDatabase::removeDatabase(store);
    }
}

QVector<Row> TestClinicalTexts::read(const QString& store, const QString& table)
{
    QVector<Row> rows;
    QSqlQuery q(QSqlDatabase::database(store));
    if (!q.exec(QString("SELECT id, projectname, projectvalue, remark FROM \"%1\" ORDER BY id").arg(table)))
        return rows;
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()});
    return rows;
}

void TestClinicalTexts::seedTable_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("low");
    // This makes 2 stores × 9 tables, giving 18 rows.
    for (const QString store : {"database.db2", "database.db3"})
        for (const auto& t : kTables)
            QTest::addRow("%s %s", qPrintable(store), t.name)
                << store << QString(t.name) << QString::fromUtf8(t.high) << QString::fromUtf8(t.low);
}

// 98 rows, a High then a Low row per item in the table's own order, ascending
// ids, and a printable text in every row; both stores hold the same rows.
void TestClinicalTexts::seedTable()
{
    QFETCH(QString, store);
    QFETCH(QString, table);
    QFETCH(QString, high);
    QFETCH(QString, low);

    const QVector<Row> rows = read(store, table);
    QCOMPARE(rows.size(), 98);
    const QStringList items = itemOrder(table);
    int lastId = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const QString where = QString("row %1 (%2 %3)").arg(i).arg(r.item, r.word);
        // lastId starts at 0, so ids must be positive and strictly rising.
        QVERIFY2(r.id > lastId, qPrintable(where));
        lastId = r.id;
        // Row i belongs to item i/2, and its parity picks the word: for example, row 5 is GLOB at
        // the Low word.
        QCOMPARE(r.item, items[i / 2]);
        QCOMPARE(r.word, i % 2 == 0 ? high : low);
        QVERIFY2(usable(r.remark), qPrintable(where));
        // Leading or trailing blanks in a remark fail the row.
        QVERIFY2(r.remark == r.remark.trimmed(), qPrintable(where));
    }

    // The two stores are compared once per table, in the database.db3 row; ids and texts must
    // match position by position.
    if (store == "database.db3") {
        const QVector<Row> serial = read("database.db2", table);
        QCOMPARE(serial.size(), rows.size());
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].id, serial[i].id);
            QCOMPARE(rows[i].remark, serial[i].remark);
        }
    }
}

void TestClinicalTexts::translationsAreTheirOwn_data()
{
    QTest::addColumn<QString>("table");
    for (const auto& t : kTables)
        if (QString(t.name) != "clinical_en")
            QTest::newRow(t.name) << QString(t.name);
}

// A text left in English (or copied from another language) in a translated
// table: the same item and level must read differently from the English row.
void TestClinicalTexts::translationsAreTheirOwn()
{
    QFETCH(QString, table);
    // The map is keyed by item and level, with i % 2 giving 0 for High and 1 for Low; this relies
    // on the High-then-Low layout that seedTable checks.
    QMap<QPair<QString, int>, QString> english;
    const QVector<Row> en = read("database.db2", "clinical_en");
    for (int i = 0; i < en.size(); ++i)
        english.insert({en[i].item, i % 2}, en[i].remark);

    const QVector<Row> rows = read("database.db2", table);
    QCOMPARE(rows.size(), 98);
    for (int i = 0; i < rows.size(); ++i) {
        // The Vietnamese "PH" is looked up as the English "pH".
        const QString item = rows[i].item == "PH" ? QString("pH") : rows[i].item;
        const QString en = english.value({item, i % 2});
        // An item missing from the English table fails here, since there is nothing to compare
        // against.
        QVERIFY2(!en.isEmpty(), qPrintable(item));
        QVERIFY2(rows[i].remark != en, qPrintable(QString("%1 row %2").arg(item).arg(i)));
    }
}

void TestClinicalTexts::quotedTexts_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("remark");
    // The texts are quoted exactly, including double spaces, the joined "2、" and full-width
    // parentheses.
    QTest::newRow("TP high") << "clinical"
                             << "TP"
                             << "高"
                             << "1、脱水症 2、免疫球蛋白增加";
    QTest::newRow("Ca high") << "clinical"
                             << "Ca"
                             << "高"
                             << "1、摄入钙过多 2、多发性骨髓瘤 3、原发性甲状旁腺机能亢进 4、高钙血症";
    QTest::newRow("Ca low") << "clinical"
                            << "Ca"
                            << "低"
                            << "1、低钙血症（妊娠和哺乳）2、小肠吸收障碍 3、佝偻病 4、甲状腺癌（降钙素）增加";
    // Adds one row per corrected 高 text of ALT, AST, BUN and AMY.
    for (auto it = kCorrected.begin(); it != kCorrected.end(); ++it)
        QTest::addRow("%s high corrected", qPrintable(it.key())) << "clinical" << it.key() << "高" << it.value();
    QTest::newRow("en TP High") << "clinical_en"
                                << "TP"
                                << "High"
                                << "1.Dehydration 2.  Immunoglobulins increase";
    QTest::newRow("en A/G High") << "clinical_en"
                                 << "A/G"
                                 << "High"
                                 << "No important Clinical Significance";
    QTest::newRow("en Ca High")
        << "clinical_en"
        << "Ca"
        << "High"
        << "1.Excess Ca intake;2.multiple myeloma;3. primary  hyperparathyroidism ;4.Hypercalcemia";
    QTest::newRow("en Ca Low") << "clinical_en"
                               << "Ca"
                               << "Low"
                               << "1.Hypocalcaemia (Pregnancy and breastfeeding);2.Intestinal malabsorption;3. "
                                  "Rickets; 4.Thyroid cancer（Calcitonin increasing)";
}

void TestClinicalTexts::quotedTexts()
{
    QFETCH(QString, table);
    QFETCH(QString, item);
    QFETCH(QString, word);
    QFETCH(QString, remark);
    int found = 0;
    for (const Row& r : read("database.db2", table))
        if (r.item == item && r.word == word) {
            QCOMPARE(r.remark, remark);
            ++found;
        }
    // Exactly one row may carry each item and word pair; a duplicate or missing row fails.
    QCOMPARE(found, 1);
}

// The 72 English rows of a store that lacks clinical_en: ids 1-38 for TP..GLU,
// 39-70 for Ca2+..UA, 71-72 for Ca; odd ids High, even ids Low; every text set.
void TestClinicalTexts::upgradeRows()
{
    SeedTable t;
    QString error;
    QVERIFY2(t.read(":/DB/upgrade/create/clinical_en.tsv", &error), qPrintable(error));
    const QVector<Row> rows = seedRows(t);
    QCOMPARE(rows.size(), 72);

    // The 19 items from TP to GLU fill ids 1–38, and the 17 appended items bring the list to 36.
    QStringList items = kItems.mid(0, kItems.indexOf("GLU") + 1);
    items << "Ca2+"
          << "PHOS"
          << "tCO2"
          << "K+"
          << "Na+"
          << "Cl-"
          << "Mg2+"
          << "AMY"
          << "TC"
          << "PH"
          << "NH3"
          << "CRP"
          << "SAA"
          << "LPS"
          << "TG"
          << "UA"
          << "Ca";
    QCOMPARE(items.size(), 36);
    QMap<int, Row> byId;
    for (const Row& r : rows)
        byId.insert(r.id, r);
    // A duplicate id would leave fewer than 72 keys.
    QCOMPARE(byId.size(), 72);
    for (int id = 1; id <= 72; ++id) {
        QVERIFY2(byId.contains(id), qPrintable(QString::number(id)));
        const Row& r = byId[id];
        // For example, id 39 gives index 19, which is Ca2+, and being odd it must be High.
        QCOMPARE(r.item, items[(id - 1) / 2]);
        QCOMPARE(r.word, QString(id % 2 ? "High" : "Low"));
        QVERIFY2(usable(r.remark), qPrintable(r.item));
    }
    QCOMPARE(byId[1].remark, QString("1.Dehydration 2.  Immunoglobulins increase"));
    // Id 7 is index 3, the A/G High row.
    QCOMPARE(byId[7].remark, QString("No important Clinical Significance"));
}

// The 70 Chinese rows of the schema generator: 35 items, ids 1-70, 高 on odd
// and 低 on even ids, every text set, the ALT text as the generator has it.
void TestClinicalTexts::generatorRows()
{
    SeedTable t;
    QString error;
    QVERIFY2(t.read(":/DB/generator/clinical.tsv", &error), qPrintable(error));
    const QVector<Row> rows = seedRows(t);
    QCOMPARE(rows.size(), 70);

    QStringList items = kItems.mid(0, kItems.indexOf("GLU") + 1);
    // After the 19 items up to GLU come Ca2+ and the 15 items from PHOS to UA, 35 in all.
    items << "Ca2+" << kItems.mid(kItems.indexOf("PHOS"), kItems.indexOf("UA") - kItems.indexOf("PHOS") + 1);
    items[items.indexOf("pH")] = "PH";
    QCOMPARE(items.size(), 35);
    for (int i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        // The ids must run 1 to 70 with no gaps and no reordering.
        QCOMPARE(r.id, i + 1);
        QCOMPARE(r.item, items[i / 2]);
        // Even positions are 高 and odd ones are 低, matching the odd and even ids.
        QCOMPARE(r.word, QString(i % 2 ? "低" : "高"));
        QVERIFY2(usable(r.remark), qPrintable(r.item));
    }
    QCOMPARE(rows[0].remark, QString("1、脱水症2、免疫球蛋白增加"));
    // Row 8 is item index 4, ALT at 高; the generator's wording is checked as it stands and is not
    // the kCorrected text.
    QCOMPARE(rows[8].remark,
        QString("1、原发性肝细胞和肝胆系统疾病（传染性肝炎、猫传染性腹膜炎、钩端螺旋体病、肝毒素疾病、肝炎、"
                "堵塞性疾病等）2、代谢性紊乱与继发性干燥疾病3、药物影响"));
}

QTEST_GUILESS_MAIN(TestClinicalTexts)
#include "tst_clinicaltexts.moc"
