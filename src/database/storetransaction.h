#pragma once

#include <functional>

// Runs a group of writes (an editor save, a multi-record delete)
// on the default store connection as a single transaction: either every statement lands or none does. body
// returns false at its first failed statement; everything is then rolled
// back. True only after a successful commit.
class QSqlDatabase;

namespace StoreTransaction {
bool run(const std::function<bool()>& body);
// The same on another open connection; who names the caller in the log.
bool runOn(QSqlDatabase db, const char* who, const std::function<bool()>& body);
} // namespace StoreTransaction
