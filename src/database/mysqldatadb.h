#pragma once

#include "indexdb.h"
#include "uservo.h"

#include <QObject>
#include <QSqlDatabase>
#include <QVector>

#include <functional>

// The three operations on the cloud database of the current region. Each
// opens the connection "quib" afresh, binds every value, and closes the
// connection again whatever the outcome. They append to the caller's vector
// and never clear it; they show no message.
class MysqlDatadb : public QObject
{
    Q_OBJECT
public:
    explicit MysqlDatadb(QObject* parent = nullptr);
    ~MysqlDatadb() override;

    // Active registrations (state 1) of the device: serial and password.
    bool findUser(QString name, QVector<UserVo>& resultVec);
    // The device's reports with resultserr 0 in key order, skipping the first
    // sum, at most 100000, as test records (status 0 without results, else 1).
    bool findReport(QString devicename, int sum, QVector<PanelChkResult>& resultVec);
    // The same reports handed to take in batches of at most batchSize, in
    // order, the batch emptied after each call; take returns false to stop.
    // False only when the statement fails.
    bool findReport(
        const QString& devicename, int sum, int batchSize, const std::function<bool(QVector<PanelChkResult>&)>& take);
    // Writes the clinic's data into the device's row of deviceinfomation.
    bool updateInfomation(QString hospital, QString phone, QString address, QString devicename);

private:
    bool open();
    void close();

    QSqlDatabase n_DataBase;
};
