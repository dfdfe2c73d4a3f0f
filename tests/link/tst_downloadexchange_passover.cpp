// Records the analyzer itself sends unusable: asked for again, passed over
// after three identical texts, or when the record's whole tries all cannot be
// read or all bring readable copies that never agree, kept in the store and
// named once.
#include "exchangerig.h"

#include <QtTest>

using namespace ExchangeRig;

class TestDownloadPassOver : public ExchangeTest
{
    Q_OBJECT
private slots:
    void unreadableRecordPassedOver_data();
    void unreadableRecordPassedOver();
    void recordOfAnotherRow_data();
    void recordOfAnotherRow();
    void passedOverInsertRefused();
    void passedOverRowsNamedOnce();
    void passedOverTravelsWithTheStore();
    void passedOverCountsLikeAnyRecord();
    void recordCountThatIsNoCount();
    void unreadableRecordThatVariesPassedOver();
    void recordThatNeverAgreesPassedOver_data();
    void recordThatNeverAgreesPassedOver();
};

// A record that arrives whole and cannot be read is asked for again, then
// passed over after three such replies: kept in the store as a record of its
// device holding the text as received, and named once when the download
// rests. The records after it download; the connection stays. A "rowid" as
// a text holding a whole number is that number.
void TestDownloadPassOver::unreadableRecordPassedOver_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QVector<int>>("rows");
    QTest::addColumn<bool>("passedOver");

    QJsonObject record = reply(3);
    record.insert("CMD", "ReResultQuery");
    record.insert("MachineID", "SIM-0001");
    record.remove("machineid");
    auto withRowid = [&record](const QString& rowid) {
        QJsonObject r = record;
        r.insert("rowid", "@");
        return QString::fromUtf8(QJsonDocument(r).toJson(QJsonDocument::Compact)).replace(R"("@")", rowid);
    };
    QJsonObject noRowid = record;
    noRowid.remove("rowid");

    QTest::newRow("not JSON") << "garbage ]] not a record" << QVector<int> {1, 2, 0, 4, 5, 6} << true;
    QTest::newRow("rowid missing") << QString::fromUtf8(QJsonDocument(noRowid).toJson(QJsonDocument::Compact))
                                   << QVector<int> {1, 2, 0, 4, 5, 6} << true;
    QTest::newRow("rowid NaN") << withRowid("NaN") << QVector<int> {1, 2, 0, 4, 5, 6} << true;
    QTest::newRow("rowid a fraction") << withRowid("3.5") << QVector<int> {1, 2, 0, 4, 5, 6} << true;
    QTest::newRow("rowid a text that is no number")
        << withRowid(R"("three")") << QVector<int> {1, 2, 0, 4, 5, 6} << true;
    QTest::newRow("rowid a text holding the number") << withRowid(R"("3")") << oneTo(6) << false;
}

void TestDownloadPassOver::unreadableRecordPassedOver()
{
    QFETCH(QString, sent);
    QFETCH(QVector<int>, rows);
    QFETCH(bool, passedOver);
    Session s(fx, recordsFile(6, {{3, sent}}));
    QVERIFY(s.started);
    QVERIFY(s.downloaded(6));
    QTest::qWait(200);

    QCOMPARE(storedRows("SIM-0001"), rows);
    const QString id = "SIM-0001";
    QVERIFY(s.rig.warnings.isEmpty());
    QVERIFY(s.rig.exchange.isComOpen());
    QCOMPARE(s.rig.lastButton(), DownloadExchange::ButtonDisconnect);
    if (!passedOver) {
        QCOMPARE(shortRequests(s.sim.commands()), "id id first count " + cleanBatches(1, 6));
        QVERIFY(s.skipped.isEmpty());
        return;
    }
    // Row 3 asked for three times (after row 2's acknowledgement, then twice
    // more), without a reopen; then the rows after it, each twice.
    QCOMPARE(shortRequests(s.sim.commands()), "id id first count 1-6 1-6 2-6 3-6 3-6 4-6 4-6 5-6 6-6 6-6");
    QCOMPARE(s.passedOver(), QVector<int> {3});

    // The record passed over: its device's, listed, results as received,
    // which no reader takes for a list of results; no test time.
    QSqlQuery q(QSqlDatabase::database());
    QVERIFY(q.exec("SELECT machineid, state, status, testresults, chkdatetime IS NULL, panelid FROM PanelChkResult "
                   "WHERE panelindex = 0"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), id);
    QCOMPARE(q.value(1).toInt(), 1);
    QCOMPARE(q.value(2).toInt(), 1);
    QCOMPARE(q.value(3).toString(), sent);
    QVERIFY(!QJsonDocument::fromJson(sent.toUtf8()).isArray());
    QVERIFY(q.value(4).toBool());
    // Of no panel: panel 0 is the 22-test panel.
    QCOMPARE(q.value(5).toInt(), -1);
    QVERIFY(!q.next());
}

// A whole, readable record that is not the row asked for (another row,
// another analyzer's, none's) is the analyzer's own fault when it comes
// again byte for byte: after three the row is passed over with its text kept
// and named, and the download goes on. A record of another machine ID makes
// the exchange ask who is on the line each time: the same analyzer.
void TestDownloadPassOver::recordOfAnotherRow_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("requests");
    auto text = [](QJsonObject record) {
        record.insert("CMD", "ReResultQuery");
        if (!record.contains("MachineID"))
            record.insert("MachineID", "SIM-0001");
        record.remove("machineid");
        return QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
    };
    QJsonObject row3 = reply(3);
    auto with = [&](const char* key, const QJsonValue& value) {
        QJsonObject r = row3;
        r.insert(key, value);
        return r;
    };
    // Row 3 asked for three times (after row 2's acknowledgement, then twice
    // more); the rows after it each twice; nothing asked without end.
    const QString askedThrice = "id id first count 1-8 1-8 2-8 3-8 3-8 4-8 4-8 5-8 6-8 7-8 8-8 8-8";
    QTest::newRow("row 3 sent as row 5") << text(with("rowid", 5)) << askedThrice;
    QTest::newRow("row 3 sent as row 2") << text(with("rowid", 2)) << askedThrice;
    QTest::newRow("row 3 sent as row 99") << text(with("rowid", 99)) << askedThrice;
    QTest::newRow("row 3 of another analyzer")
        << text(with("MachineID", "VET-00000012"))
        << "id id first count 1-8 1-8 2-8 id first 3-8 id first 3-8 4-8 4-8 5-8 6-8 7-8 8-8 8-8";
    QJsonObject none = QJsonDocument::fromJson(text(row3).toUtf8()).object();
    none.remove("MachineID");
    QTest::newRow("row 3 of no analyzer")
        << QString::fromUtf8(QJsonDocument(none).toJson(QJsonDocument::Compact)) << askedThrice;
    QTest::newRow("row 3 without a test time") << text(with("chkdatetime", "20240102-99")) << askedThrice;
}

void TestDownloadPassOver::recordOfAnotherRow()
{
    QFETCH(QString, sent);
    QFETCH(QString, requests);
    Session s(fx, recordsFile(8, {{3, sent}}));
    QVERIFY(s.started);
    QVERIFY(s.downloaded(8));
    QTest::qWait(200);

    QCOMPARE(storedRows("SIM-0001"), (QVector<int> {1, 2, 0, 4, 5, 6, 7, 8}));
    QCOMPARE(s.passedOver(), QVector<int> {3});
    QVERIFY(s.rig.warnings.isEmpty());
    QVERIFY(s.rig.exchange.isComOpen());
    QCOMPARE(shortRequests(s.sim.commands()), requests);
    QSqlQuery q(QSqlDatabase::database());
    QVERIFY(q.exec("SELECT testresults FROM PanelChkResult WHERE panelindex = 0"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), sent);
    QVERIFY(!q.next());
    QVERIFY(q.exec("SELECT COUNT(*) FROM PanelChkResult WHERE machineid IS NULL OR machineid <> 'SIM-0001'"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 0);
}

// The store refuses the record passed over: the download stops with the
// store-failure warning and asks nothing more.
void TestDownloadPassOver::passedOverInsertRefused()
{
    QSqlQuery trigger(QSqlDatabase::database());
    QVERIFY2(trigger.exec("CREATE TRIGGER refuse BEFORE INSERT ON PanelChkResult WHEN NEW.panelindex = 0 "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
        qPrintable(trigger.lastError().text()));
    Session s(fx, recordsFile(6, {{3, "garbage ]] not a record"}}), 400);
    QVERIFY(s.started);
    Rig& rig = s.rig;
    Simulator& sim = s.sim;
    QTRY_COMPARE_WITH_TIMEOUT(rig.warnings.size(), 1, 15000);
    QCOMPARE(rig.warningList(), QList<DownloadExchange::Warning> {DownloadExchange::WarnStoreFailed});
    // No timer left to ask anything.
    QVERIFY(!rig.exchange.replyTimer()->isActive() && !rig.exchange.countTimer()->isActive());
    // Nor does a reply that still comes: the analyzer answers a machine-ID
    // request, and what the exchange would send on it goes out before a
    // marker written once the reply has been handed on.
    const QByteArray marker = control("");
    rig.link.writeMyCom(marker);
    QTRY_VERIFY_WITH_TIMEOUT(sim.requests().contains(marker), 5000);
    const QStringList before = sim.requests();
    QSignalSpy ids(&rig.link, &PcComData::sendmachineid);
    rig.link.writeMyCom(DownloadExchange::machineIdRequest());
    QTRY_COMPARE_WITH_TIMEOUT(ids.size(), 1, 5000);
    rig.link.writeMyCom(marker);
    QTRY_COMPARE_WITH_TIMEOUT(sim.requests().count(marker), 2, 5000);
    QCOMPARE(sim.requests().mid(before.size()), (QStringList {machineIdRequest(), marker}));
    QCOMPARE(storedRows("SIM-0001"), (QVector<int> {1, 2}));
}

// Several rows passed over in one download are named in one message.
void TestDownloadPassOver::passedOverRowsNamedOnce()
{
    Session s(fx, recordsFile(5, {{2, "{broken"}, {4, "[also broken"}}), 400);
    QVERIFY(s.started);
    QVERIFY(s.downloaded(5));
    QCOMPARE(s.passedOver(), (QVector<int> {2, 4}));
    QCOMPARE(storedRows("SIM-0001"), (QVector<int> {1, 0, 3, 0, 5}));
    QTest::qWait(500);
    QCOMPARE(s.skipped.size(), 1);
}

// The record passed over lives in the store: a copy of the store in a new
// working folder (a backup restored into a new installation) goes on with
// the analyzer's next record, nothing asked or stored twice.
void TestDownloadPassOver::passedOverTravelsWithTheStore()
{
    const QByteArray garbage = "garbage ]] not a record";
    {
        Session s(fx, recordsFile(6, {{3, garbage}}));
        QVERIFY(s.started);
        QVERIFY(s.downloaded(6));
    }
    DataBase::Instance()->closeDatabase();
    QFile store("database.db2");
    QVERIFY(store.open(QIODevice::ReadOnly));
    const QByteArray copy = store.readAll();
    store.close();

    // A new installation: another working folder, nothing in it but the store.
    fx.dir.reset();
    fx.dir = std::make_unique<TestDir>();
    QVERIFY(fx.dir->isValid());
    QVERIFY(fx.dir->writeFile("database.db2", copy));
    QVERIFY(DownloadExchange::selectSerialMode());
    // The analyzer has tested once more since.
    Session s(fx, recordsFile(7, {{3, garbage}}), DownloadExchange::ReplyTimeout);
    QVERIFY(s.started);
    QVERIFY(s.downloaded(7));
    QCOMPARE(storedRows("SIM-0001"), (QVector<int> {1, 2, 0, 4, 5, 6, 7}));
    QCOMPARE(shortRequests(s.sim.commands()), "id id first count 7-7 7-7 7-7");
    QVERIFY(s.skipped.isEmpty());
    QVERIFY(s.rig.warnings.isEmpty());
}

// The count of stored records decides the next row whatever the records
// hold: an analyzer that numbers again from 1 under the same ID gets its
// rows beyond the count asked for, the one passed over counted as any; a
// cleared store asks for every row again, the one passed over included.
void TestDownloadPassOver::passedOverCountsLikeAnyRecord()
{
    auto download = [this](const QByteArray& records, const QVector<int>& expected) {
        Session s(fx, records);
        QVERIFY(s.started);
        QVERIFY(s.downloaded(expected.size()));
        QCOMPARE(storedRows("SIM-0001"), expected);
        QVERIFY(s.rig.warnings.isEmpty());
    };
    download(recordsFile(4, {{3, "garbage ]] not a record"}}), {1, 2, 0, 4});

    // Numbering restarted: six readable records now.
    download(recordsFile(6, {}), {1, 2, 0, 4, 5, 6});

    QSqlQuery clear(QSqlDatabase::database());
    QVERIFY(clear.exec("DELETE FROM PanelChkResult"));
    download(recordsFile(6, {}), oneTo(6));
}

// A record count that is no count (Infinity) is not read as 0: after three
// such replies the download stops with the disconnect warning.
void TestDownloadPassOver::recordCountThatIsNoCount()
{
    QJsonObject file = QJsonDocument::fromJson(recordsFile(3, {})).object();
    file.insert("ResultSize", "Infinity");
    Session s(fx, QJsonDocument(file).toJson());
    QVERIFY(s.started);
    Rig& rig = s.rig;
    QTRY_COMPARE_WITH_TIMEOUT(rig.warnings.size(), 1, 15000);
    QCOMPARE(rig.warningList(), QList<DownloadExchange::Warning> {DownloadExchange::WarnDisconnected});
    QCOMPARE(rig.lastButton(), DownloadExchange::ButtonReconnect);
    QVERIFY(!rig.exchange.isComOpen());
    QVERIFY(!rig.exchange.replyTimer()->isActive() && !rig.exchange.countTimer()->isActive());
    // The machine ID confirmed at the connect; after the reopen one reply of
    // it agrees with those before.
    QCOMPARE(shortRequests(s.sim.commands()), "id id first count id first");
    QVERIFY(storedRows("SIM-0001").isEmpty());
}

// An analyzer that varies the members nothing reads sends its own bad
// record differently every time: a record that arrives whole (its check byte
// right) and cannot be read on three tries in a row is passed over in the
// same connect, its last text kept, though no text repeats; the records
// after it download, their unused members varying too.
void TestDownloadPassOver::unreadableRecordThatVariesPassedOver()
{
    QJsonObject record = reply(7);
    record.insert("CMD", "ReResultQuery");
    record.insert("MachineID", "SIM-0001");
    record.remove("machineid");
    record.insert("KBWay", "@");
    const QString whole = QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
    // Half of its JSON, cut after the member that changes.
    const QString half = whole.left(qMax(whole.size() / 2, whole.indexOf("\"@\"") + 4)).replace("\"@\"", "{sent}");
    Session s(fx, recordsFile(10, {{7, half}}), 500, {"--unusedvaries"});
    QVERIFY(s.started);
    QVERIFY(s.downloaded(10));
    QTest::qWait(200);

    QCOMPARE(storedRows("SIM-0001"), (QVector<int> {1, 2, 3, 4, 5, 6, 0, 8, 9, 10}));
    QCOMPARE(s.passedOver(), QVector<int> {7});
    QVERIFY(s.rig.warnings.isEmpty());
    QVERIFY(s.rig.exchange.isComOpen());
    // Row 7 asked for three times, without a reopen, then the rows after it.
    QCOMPARE(shortRequests(s.sim.commands()),
        "id id first count 1-10 1-10 2-10 3-10 4-10 5-10 6-10 7-10 7-10 8-10 8-10 9-10 10-10 10-10");
    QSqlQuery q(QSqlDatabase::database());
    QVERIFY(q.exec("SELECT testresults FROM PanelChkResult WHERE panelindex = 0"));
    QVERIFY(q.next());
    QString kept = half;
    QCOMPARE(q.value(0).toString(), kept.replace("{sent}", "3"));
    QVERIFY(!q.next());
}

// A record of the analyzer that no two of its sends agree on never stops the
// download, on a clean line or one that damages every third reply: cut in
// half after a member nothing reads that it varies (so it cannot be read),
// or readable with a used value different on every send ("errcode", a
// member of "patientinfo"), which is never stored. It is passed over in the
// one connect, its text kept as received and named; every other record is
// stored as sent; no reopen, no warning.
void TestDownloadPassOver::recordThatNeverAgreesPassedOver_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<int>("bad");
    QTest::addColumn<QStringList>("line");

    auto text = [](const QJsonObject& record) {
        QJsonObject r = record;
        r.insert("CMD", "ReResultQuery");
        r.insert("MachineID", "SIM-0001");
        r.remove("machineid");
        return QString::fromUtf8(QJsonDocument(r).toJson(QJsonDocument::Compact));
    };
    // The record of `row` with `member` (inside the patient when `inPatient`)
    // sent as the number of sends of it so far: a JSON number, or a text.
    auto varying = [&text](int row, const char* member, bool inPatient, bool asText) {
        QJsonObject record = reply(row);
        if (inPatient) {
            QJsonObject patient = record.value("patientinfo").toObject();
            patient.insert(member, "@");
            record.insert("patientinfo", patient);
        } else {
            record.insert(member, "@");
        }
        return text(record).replace(R"("@")", asText ? R"("{sent}")" : "{sent}");
    };
    // Cut in half after the member it varies.
    auto cut = [&text](int row) {
        QJsonObject record = reply(row);
        record.insert("summary", "@");
        const QString whole = text(record);
        return whole.left(qMax(whole.size() / 2, whole.indexOf(R"("@")") + 4)).replace(R"("@")", R"("{sent}")");
    };
    const QStringList clean;
    const QStringList damaging {"--corrupt", "3"};
    QTest::newRow("cut, varying an unused member, damaging line, row 1") << cut(1) << 1 << damaging;
    QTest::newRow("cut, varying an unused member, damaging line, row 6") << cut(6) << 6 << damaging;
    QTest::newRow("errcode varying, clean line, row 6") << varying(6, "errcode", false, false) << 6 << clean;
    QTest::newRow("errcode varying, damaging line, row 1") << varying(1, "errcode", false, false) << 1 << damaging;
    QTest::newRow("patient member varying, clean line, row 1") << varying(1, "name", true, true) << 1 << clean;
    QTest::newRow("patient member varying, damaging line, row 6") << varying(6, "name", true, true) << 6 << damaging;
    // Sent under another row's number, as no record of the row asked for.
    auto ofAnotherRow = [&varying](int row) {
        return varying(row, "name", true, true)
            .replace(QString(R"("rowid":%1)").arg(row), QString(R"("rowid":%1)").arg(row + 2));
    };
    QTest::newRow("another row's number, patient member varying, clean line, row 3") << ofAnotherRow(3) << 3 << clean;
    QTest::newRow("another row's number, patient member varying, damaging line, row 6")
        << ofAnotherRow(6) << 6 << damaging;
}

void TestDownloadPassOver::recordThatNeverAgreesPassedOver()
{
    QFETCH(QString, sent);
    QFETCH(int, bad);
    QFETCH(QStringList, line);
    const int n = 12;
    Session s(fx, recordsFile(n, {{bad, sent}}), 500, line);
    QVERIFY(s.started);
    s.rig.link.setPassInterval(20);
    LogCapture log;
    QVERIFY2(s.downloaded(n, 90000),
        qPrintable(QString("%1 of %2 stored, %3 warnings, last requests: %4")
                       .arg(storedRows("SIM-0001").size())
                       .arg(n)
                       .arg(s.rig.warnings.size())
                       .arg(shortRequests(s.sim.commands().mid(qMax(0, s.sim.commands().size() - 12))))));
    QTest::qWait(200);

    QVector<int> rows = oneTo(n);
    rows[bad - 1] = 0;
    QCOMPARE(storedRows("SIM-0001"), rows);
    QCOMPARE(s.passedOver(), QVector<int> {bad});
    QVERIFY(s.rig.warnings.isEmpty());
    QVERIFY(s.rig.exchange.isComOpen());
    QVERIFY(!log.contains("重新打开串口"));
    if (!line.isEmpty())
        QVERIFY(log.contains("DATA_CRC"));
    // The one passed over holds the text of one of its sends; every other
    // record holds what was sent for it.
    Indexdb db;
    QVector<PanelChkResult> stored;
    QVERIFY(db.queryAll(stored));
    const QRegularExpression asSent(
        "^" + QRegularExpression::escape(sent).replace(QRegularExpression::escape("{sent}"), "[1-9][0-9]*") + "$");
    for (const PanelChkResult& got : qAsConst(stored)) {
        if (got.panelindex == 0) {
            QVERIFY2(asSent.match(got.testresults).hasMatch(), qPrintable(got.testresults));
            continue;
        }
        const PanelChkResult want = DownloadExchange::recordFromReply(reply(got.panelindex));
        QCOMPARE(got.patientinfo, want.patientinfo);
        QCOMPARE(got.Errcode, want.Errcode);
        QCOMPARE(got.chkdatetime, want.chkdatetime);
        QCOMPARE(got.testresults, want.testresults);
    }
}

QTEST_MAIN(TestDownloadPassOver)
#include "tst_downloadexchange_passover.moc"
