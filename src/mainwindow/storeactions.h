#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class Historyrecord;
class Indexdb;
class QWidget;

// The main window's actions on the store as a whole: the delete of the
// selected records, the word after the one-key repair, the recycle bin,
// backup and restore. What they need of the window comes through its Window
// callbacks; each action that changes the store reloads the list after it.
class StoreActions : public QObject
{
    Q_OBJECT

public:
    // What the store actions ask of the window that holds them.
    struct Window
    {
        // Parent of the boxes, the file dialogs and the recycle bin.
        QWidget* widget = nullptr;
        // The ids of the list's selected rows, read at the press.
        std::function<QStringList()> selectedIds;
        // The one reload of the record list.
        std::function<void()> reloadList;
        // Stops the analyzer download, before the store is replaced.
        std::function<void()> stopDownload;
    };

    StoreActions(Indexdb& store, Window window, QObject* parent = nullptr);

public slots:
    // Moves the records selected at the press to the recycle bin once the
    // user confirms; those gone meanwhile are left out.
    void deleteSelected();
    // Tells the user the local records were cleared and reloads the list.
    void reportCleared();
    void openBin();
    void backUp();
    // Replaces the store with a backup the user picks; the store is open
    // again afterwards whatever the outcome.
    void restore();

private:
    Indexdb& m_store;
    Window m_window;
    Historyrecord* m_bin = nullptr;
};
