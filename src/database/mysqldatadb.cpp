/*
 * Runs three statements against the cloud database: device registrations, report cards and the
 * clinic's details. Each operation calls open(), which makes sure MysqlData exists and reopens the
 * named connection, runs its single query inside a block, and calls close() after that block, so
 * the query is gone before the connection shuts. Reports are read by column position into
 * PanelChkResult, with the patient text unpacked for species and sex, and are handed out in
 * batches through a callback.
 */
#include "mysqldatadb.h"

#include "mysqldata.h"
#include "wallclock.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// Columns of report_card read by position, in the cloud's column order.
enum ReportColumn {
    // Positions must match the column order of report_card on the server; the gaps (1, 6, 10, 11,
    // 13, 14) are columns that are not read.
    ColKey = 0,
    ColChkdatetime = 2,
    ColErrcode = 3,
    ColMachineid = 4,
    ColPanelid = 5,
    ColPanelindex = 7,
    ColPanellot = 8,
    ColPatientinfo = 9,
    ColTestresults = 12,
    ColState = 15,
    // One past the highest position read (15), so a result with fewer columns is refused before
    // any value(15) is taken.
    ReportColumnsNeeded = 16
};
const int kMaxReports = 100000;
} // namespace

MysqlDatadb::MysqlDatadb(QObject* parent) : QObject(parent) { }

MysqlDatadb::~MysqlDatadb() = default;

bool MysqlDatadb::open()
{
    // Instance() runs first because it registers "quib" on first use; looking the name up before
    // that would find nothing.
    MysqlData* data = MysqlData::Instance();
    n_DataBase = QSqlDatabase::database(MysqlData::connectionName(), false);
    return data->openDatabase();
}

void MysqlDatadb::close()
{
    MysqlData::Instance()->closeDatabase();
}

bool MysqlDatadb::findUser(QString name, QVector<UserVo>& resultVec)
{
    if (!open())
        return false;
    bool ran = false;
    {
        QSqlQuery query(n_DataBase);
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT * FROM device_register WHERE devicename = ? AND state = 1"));
        query.addBindValue(name);
        ran = query.exec();
        if (ran) {
            while (query.next()) {
                UserVo vo;
                // Columns 1 and 2 are taken by position as the name and the password; the row's
                // other columns are ignored.
                vo.devicename = query.value(1).toString();
                vo.devicepassword = query.value(2).toString();
                qDebug() << "devicename" << vo.devicename;
                resultVec.append(vo);
            }
        } else {
            qDebug().noquote() << "findUser failed:" << query.lastError().nativeErrorCode();
        }
    }
    close();
    return ran;
}

bool MysqlDatadb::findReport(QString devicename, int sum, QVector<PanelChkResult>& resultVec)
{
    // Passes kMaxReports as the batch size, so the at most 100000 rows the LIMIT allows arrive as
    // a single batch appended to resultVec.
    return findReport(devicename, sum, kMaxReports, [&resultVec](QVector<PanelChkResult>& batch) {
        resultVec += batch;
        return true;
    });
}

bool MysqlDatadb::findReport(
    const QString& devicename, int sum, int batchSize, const std::function<bool(QVector<PanelChkResult>&)>& take)
{
    if (!open())
        return false;
    // A negative skip count such as -5 is treated as 0, so the read starts at the first row.
    const int offset = qMax(0, sum);
    // Ordered by the key so that the offset counts the same rows every time:
    // without an order the server may return them in any order.
    const QString sql
        = QStringLiteral("SELECT * FROM report_card WHERE machineid = ? AND resultserr = 0 ORDER BY 1 LIMIT ?, ?");
    qDebug().noquote() << sql << "values:" << devicename << offset << kMaxReports;

    bool ran = false;
    {
        QSqlQuery query(n_DataBase);
        query.setForwardOnly(true);
        query.prepare(sql);
        query.addBindValue(devicename);
        query.addBindValue(offset);
        query.addBindValue(kMaxReports);
        ran = query.exec();
        if (ran && query.record().count() < ReportColumnsNeeded) {
            qWarning() << "report_card has" << query.record().count() << "columns, needs" << int(ReportColumnsNeeded);
            ran = false;
        } else if (!ran) {
            qDebug().noquote() << "findReport failed:" << query.lastError().nativeErrorCode();
        }
        if (ran) {
            // softversion is looked up by name because its position is not fixed; indexOf gives -1
            // when the column is absent, and the version is then empty.
            const int colSoftversion = query.record().indexOf(QStringLiteral("softversion"));
            QVector<PanelChkResult> batch;
            bool taking = true;
            while (taking && query.next()) {
                PanelChkResult r;
                r.id = query.value(ColKey).toInt();
                // The driver reads the DATETIME as local time; its date and time
                // are the cloud's reading even where that hour does not exist here.
                r.chkdatetime = WallClock::of(query.value(ColChkdatetime).toDateTime());
                const QString softversion = colSoftversion >= 0 ? query.value(colSoftversion).toString() : QString();
                r.Errcode = makeErrcode(query.value(ColErrcode).toLongLong(), softversion);
                r.machineid = query.value(ColMachineid).toString();
                r.panelid = query.value(ColPanelid).toInt();
                r.panelindex = query.value(ColPanelindex).toInt();
                r.panellot = query.value(ColPanellot).toInt();
                r.patientinfo = query.value(ColPatientinfo).toString();
                r.testresults = query.value(ColTestresults).toString();
                r.state = query.value(ColState).toInt();
                // The fetch stores a report without results with status 0, so
                // no list shows it; the same rule as the caller's.
                r.status = r.testresults.isEmpty() ? 0 : 1;

                // Only species and sex are copied out of the patient text.
                PanelChkResult patient;
                patient.patientinfo = r.patientinfo;
                unpackPatientInfo(patient);
                r.speciesname = patient.patientinfodivision;
                r.animalsexname = patient.patientinfosex;
                batch.append(std::move(r));
                // Example: batchSize 3 and 7 rows give take calls of 3 and 3 rows here, then 1 row
                // after the loop; a false return stops reading any further rows.
                if (batch.size() == batchSize) {
                    taking = take(batch);
                    batch.clear();
                }
            }
            // The remaining rows go out only if take never asked to stop.
            if (taking && !batch.isEmpty())
                take(batch);
        }
    }
    close();
    return ran;
}

bool MysqlDatadb::updateInfomation(QString hospital, QString phone, QString address, QString devicename)
{
    if (!open())
        return false;
    bool ran = false;
    {
        QSqlQuery query(n_DataBase);
        query.prepare(
            QStringLiteral("UPDATE deviceinfomation SET hospital = ?, phone = ?, adress = ? WHERE devicename = ?"));
        query.addBindValue(hospital);
        query.addBindValue(phone);
        query.addBindValue(address);
        query.addBindValue(devicename);
        // ran reports only that the statement executed; a devicename that matches no row also
        // gives true.
        ran = query.exec();
        if (!ran)
            qDebug().noquote() << "updateInfomation failed:" << query.lastError().nativeErrorCode();
    }
    close();
    return ran;
}
