#pragma once

#include <QString>

#include <functional>

// Copies of the record store of the current mode: a backup to a file of the
// user's choice and a restore from such a file. Widget-free; the main window
// asks for the file and shows the outcome.
//
// A backup is taken through SQLite's backup interface, so it holds every
// committed record even while the store is open and has changes in its
// write-ahead log. A restore never touches the store until the chosen file
// has been copied aside, checked and upgraded; then the store is changed
// only through SQLite, in one transaction of its own journal: the store it
// replaces is kept beside it as "<store>.bak", and a crash at any point
// leaves the old store or the new one whole.
class StoreBackup
{
public:
    // Why a backup or a restore was refused, as far as the user can act on
    // it.
    enum class Failure {
        Other,
        // Another program holds the store (or the chosen file) and did not
        // let go within the wait.
        InUse,
        // The chosen file is no store of the program, or it is damaged.
        NotAStore,
        DiskFull,
    };

    // The store file of the current mode, as an absolute path.
    static QString storePath();

    // Writes a consistent copy of the store to target, replacing a file that
    // is there with its SQLite logs. Refuses the store itself as target.
    static bool backup(const QString& target, QString* error = nullptr, Failure* cause = nullptr);

    // Replaces the store by a checked copy of source. The default connection
    // is closed while it runs and open again afterwards, whatever the outcome
    // (as far as the store can be opened at all). Refuses the store itself,
    // and a store another program holds past the wait for its lock.
    static bool restore(const QString& source, QString* error = nullptr, Failure* cause = nullptr);
    // The same with the step that opens the store again once it is written
    // and tells whether it is usable; when not, the previous store is put
    // back.
    static bool restore(
        const QString& source, const std::function<bool()>& reopen, QString* error = nullptr, Failure* cause = nullptr);
    // Where in a try of the copy of the chosen file a test's step runs: once
    // its logs are listed and before the file is copied, and once the file is
    // copied and before its logs are.
    enum class CopyStep { LogsListed, FileCopied };
    // A seam for tests only, unset in the program: step runs at both points
    // of each try, where a writer changing the chosen store makes a pair of
    // two moments.
    static void setBetweenCopies(std::function<void(CopyStep)> step);

    // Opens the default connection on the store and reads from its record
    // table; false when either fails.
    static bool reopenStore();

    // Whether path holds an intact SQLite file that can stand in for the
    // store storeFile ("database.db2" or "database.db3"): every table that
    // store's seed holds, bar those the upgrade creates, and nothing a store
    // of the program never holds: each table defined as in a seed (columns,
    // declared types, key, no other constraint), no index but those of the
    // keys and the per-device counts, no trigger, no view.
    static bool checkStore(const QString& path, const QString& storeFile, QString* error = nullptr);

    // Removes the working files an interrupted restore left in folder, for
    // both stores (copies of the chosen file, of the store, and their SQLite
    // logs). The stores, their ".bak" copies and anything else stay. Only
    // while no other copy of the program can be restoring there.
    static void removeRestoreLeftovers(const QString& folder);

    // The suffix of the store of the current mode: "db3" or "db2".
    static QString storeSuffix();
    // path with ".<storeSuffix()>" added unless it ends so already; a name
    // with dots of its own ("backup.2026.12.16") gets it too, so the restore
    // dialog lists the file.
    static QString withStoreSuffix(const QString& path);
};
