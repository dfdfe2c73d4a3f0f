#pragma once

// The main window in a test: a temporary working folder holding both seed
// stores (upgraded as at start-up), the store of the current mode open as the
// default connection, records seeded into it, and an Index built offscreen
// that tests drive by object name. A second connection reads the store as a
// user of the file would see it.
//
//     IndexFixture fx;
//     const int id = fx.addRecord(IndexFixture::record(QDateTime::currentDateTime()));
//     auto w = fx.window();
//     auto* list = w->findChild<QTableWidget*>("tableWidget");
//     fx.selectRecord(*w, id);
//     QCOMPARE(fx.storeValue("SELECT mastername FROM PanelChkResult WHERE id = ?", {id}), ...);

#include "../database/storefiles.h"
#include "currentlanguage.h"
#include "database.h"
#include "index.h"
#include "indexdb.h"
#include "patientfind.h"
#include "testdir.h"

#include <QApplication>
#include <QDateTime>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QtTest>

#include <memory>

// QVERIFY cannot return from a constructor; a failed step fails the test.
inline void indexFixtureVerify(bool ok, const char* what, const char* file, int line)
{
    if (!ok)
        QTest::qFail(what, file, line);
}
#define QVERIFY_FIXTURE(cond) indexFixtureVerify(bool(cond), #cond, __FILE__, __LINE__)

class IndexFixture
{
public:
    // mode "3" makes the network store (database.db3) the current one.
    explicit IndexFixture(const QString& mode = QString())
    {
        QVERIFY_FIXTURE(m_dir.isValid());
        QVERIFY_FIXTURE(StoreFiles::copySeed(QStringLiteral("database.db2"), m_dir.filePath("database.db2")));
        QVERIFY_FIXTURE(StoreFiles::copySeed(QStringLiteral("database.db3"), m_dir.filePath("database.db3")));
        if (!mode.isEmpty())
            setSetting(QStringLiteral("database.ini"), QStringLiteral("get"), mode);
        DataBase::Instance()->initTable();
        QVERIFY_FIXTURE(DataBase::Instance()->openDatabase());
    }

    ~IndexFixture()
    {
        DataBase::Instance()->closeDatabase();
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
        // The stored language must not leak into the next test's translator.
        CurrentLanguage::setLanguage(QString());
    }

    IndexFixture(const IndexFixture&) = delete;
    IndexFixture& operator=(const IndexFixture&) = delete;

    const TestDir& dir() const { return m_dir; }

    // The file of the current store, absolute.
    QString storePath() const { return m_dir.filePath(DataBase::storeFileName(DataBase::storeMode())); }

    // A record as the analyzer delivers it: three results, a dog ("狗"), listed.
    static PanelChkResult record(const QDateTime& when, const QString& owner = QStringLiteral("张三"),
        const QString& machine = QStringLiteral("VCD-0001"))
    {
        PanelChkResult r;
        r.chkdatetime = when;
        r.machineid = machine;
        r.panelid = 1;
        r.panelindex = 1;
        r.panellot = 2401;
        r.patientinfo = QStringLiteral(
            R"({"age":"400","id":"PET-7","division":"狗","sex":"雄性","name":"旺财","number":"S-12"})");
        r.testresults = QStringLiteral(R"([{"N":"ALB","I":[30.5,25,40,10,60,"g/L"]},)"
                                       R"({"N":"TP","I":[80.2,52,82,20,120,"g/L"]},)"
                                       R"({"N":"GLU","I":[2.1,3.9,6.1,0.5,30,"mmol/L"]}])");
        r.mastername = owner;
        r.speciesname = QStringLiteral("狗");
        r.animalsexname = QStringLiteral("雄性");
        r.sampletypename = QStringLiteral("血清");
        r.state = 1;
        r.status = 1;
        r.Errcode = QStringLiteral("000000101");
        return r;
    }

    // Inserts through the data layer; returns the new id (0 on failure).
    int addRecord(const PanelChkResult& record)
    {
        Indexdb db;
        if (!db.insert(record))
            return 0;
        QSqlQuery query(QSqlDatabase::database());
        if (!query.exec(QStringLiteral("SELECT max(id) FROM PanelChkResult")) || !query.next())
            return 0;
        return query.value(0).toInt();
    }

    // Writes one key of group systemCfg in ./saveFile/<file>.
    static void setSetting(const QString& file, const QString& key, const QVariant& value)
    {
        QSettings settings(QStringLiteral("./saveFile/") + file, QSettings::IniFormat);
        settings.setIniCodec("UTF8");
        settings.setValue(QStringLiteral("systemCfg/") + key, value);
    }

    // The window, built offscreen and shown.
    std::unique_ptr<Index> window()
    {
        auto w = std::make_unique<Index>();
        w->show();
        QCoreApplication::processEvents();
        return w;
    }

    // Makes the list row of record id current and selected; false when the
    // list does not show it.
    static bool selectRecord(Index& w, int id)
    {
        auto* list = w.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
        for (int row = 0; row < list->rowCount(); ++row) {
            if (list->item(row, 0) && list->item(row, 0)->text() == QString::number(id)) {
                // As a plain click picks it: the view's own selecting reads
                // the keyboard's modifiers, which a Ctrl left over from an
                // earlier key turns into a toggle.
                list->selectionModel()->setCurrentIndex(
                    list->model()->index(row, 1), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                return true;
            }
        }
        return false;
    }

    // Runs a search as the search dialog hands it to the window.
    static void search(Index& w, const QueryFilter& filter) { emit w.findChild<Patientfind*>()->sendresult(filter); }

    // The ids the list shows, top to bottom.
    static QList<int> listedIds(Index& w)
    {
        auto* list = w.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
        QList<int> ids;
        for (int row = 0; row < list->rowCount(); ++row)
            ids << (list->item(row, 0) ? list->item(row, 0)->text().toInt() : -1);
        return ids;
    }

    // Rows of sql read over a connection of its own ("a|b|c", NULL as <NULL>).
    QStringList storeRows(const QString& sql) const
    {
        QSqlDatabase db = StoreFiles::open(storePath());
        const QStringList rows = StoreFiles::rows(db, sql);
        StoreFiles::close(db);
        return rows;
    }

private:
    TestDir m_dir;
};
