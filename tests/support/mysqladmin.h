#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

// The tests' own account on the MariaDB peer's China-region server
// (VCD_MYSQL_ADMIN_USER): fixture changes and KILL of the program's
// connections.
namespace MysqlAdmin {

// The connection "admin", opened on first use; not open when the peer is
// missing (lastError() tells why).
QSqlDatabase admin();

// Runs sql with values bound in order; false (the error logged) on failure.
bool adminExec(const QString& sql, const QVariantList& values = {});

// Adds the device's cloud reports numbered first to first + count - 1 to
// report_card, in one statement: each with one result (ALB), its panel lot
// its number, tested a minute after the one before from 2026-05-01 08:00.
bool addCloudReports(const QString& device, int first, int count);

} // namespace MysqlAdmin
