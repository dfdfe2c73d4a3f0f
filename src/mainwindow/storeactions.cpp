#include "storeactions.h"

#include "database.h"
#include "historyrecord.h"
#include "indexdb.h"
#include "mymessagebox.h"
#include "savefiledialog.h"
#include "storebackup.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileDialog>
#include <QSqlDatabase>
#include <QWidget>

// The texts are translated in the main window's context: the actions are the
// window's, and so are their words in every language file.

namespace {

QString storeFilter()
{
    return DataBase::storeMode() == QLatin1String("3") ? QStringLiteral("*.db3") : QStringLiteral("*.db2");
}

// What failed, and on a line of its own why, where that is known: the user
// can then tell "close the other program and try again" from "this file is
// no backup of this program".
QString failureText(const QString& failed, StoreBackup::Failure cause)
{
    switch (cause) {
    case StoreBackup::Failure::InUse:
        return failed + QLatin1Char('\n')
            + QCoreApplication::translate("Index", "数据库正被其他程序占用，请稍后再试。");
    case StoreBackup::Failure::NotAStore:
        return failed + QLatin1Char('\n')
            + QCoreApplication::translate("Index", "所选文件不是本程序的备份文件，或已损坏。");
    case StoreBackup::Failure::DiskFull:
        return failed + QLatin1Char('\n') + QCoreApplication::translate("Index", "磁盘空间不足，请清理磁盘后重试。");
    case StoreBackup::Failure::Other:
        break;
    }
    return failed;
}

} // namespace

StoreActions::StoreActions(Indexdb& store, Window window, QObject* parent)
    : QObject(parent), m_store(store), m_window(std::move(window))
{ }

void StoreActions::deleteSelected()
{
    // The records confirmed are the ones selected now: a reload while the
    // question is open changes the list's selection, not the answer. Any
    // of them gone meanwhile is left out by the move.
    const QStringList ids = m_window.selectedIds();
    if (ids.isEmpty())
        return;
    // The ids are the listed store's: in another store (switched or
    // restored meanwhile) they name other records.
    const QString store = DataBase::storeIdentity();
    if (MyMessageBox::showMyMessageBox(nullptr, QCoreApplication::translate("Index", "删除"),
            QCoreApplication::translate("Index", "确认删除吗？"), MESSAGE_QUESTION, BUTTON_OK_AND_CANCEL, true)
        != ID_OK)
        return;

    int moved = 0;
    if (store == DataBase::storeIdentity() && !m_store.moveToBin(ids, &moved)) {
        m_window.reloadList();
        MyMessageBox::showMyMessageBox(m_window.widget, QCoreApplication::translate("Index", "错误"),
            QCoreApplication::translate("Index", "删除失败"), MESSAGE_WARNNING, BUTTON_OK, true);
        return;
    }
    m_window.reloadList();
    if (moved == 0)
        MyMessageBox::showMyMessageBox(m_window.widget, QCoreApplication::translate("Index", "删除"),
            QCoreApplication::translate("Index", "所选报告已不在列表中，未删除任何报告。"), MESSAGE_WARNNING, BUTTON_OK,
            true);
}

void StoreActions::reportCleared()
{
    MyMessageBox::showMyMessageBox(nullptr, QCoreApplication::translate("Index", "成功"),
        QCoreApplication::translate("Index", "本地检测数据已清除，请重新获取！"), MESSAGE_INFORMATION, BUTTON_CLOSE,
        true);
    m_window.reloadList();
}

void StoreActions::openBin()
{
    // Made without a parent and then handed to the window: the change of
    // parent drops the window type, so Qt::Dialog is added again.
    m_bin = new Historyrecord(nullptr);
    m_bin->setParent(m_window.widget);
    m_bin->setWindowFlags(m_bin->windowFlags() | Qt::Dialog);
    m_bin->exec();
    delete m_bin;
    m_bin = nullptr;
}

void StoreActions::backUp()
{
    // A name not ending with the store's suffix ("backup.2026.12.16") gets
    // it, so the restore dialog's filter shows the file; the dialog adds it
    // before it asks about replacing a file, so the question is about the
    // file really written.
    SaveFileDialog dialog(m_window.widget, QCoreApplication::translate("Index", "文件保存"),
        QStringLiteral("E:/4.23/"), storeFilter(), StoreBackup::storeSuffix());
    const QString target = dialog.chosenFile();
    qDebug().noquote() << StoreBackup::storePath();
    if (target.isEmpty())
        return;
    StoreBackup::Failure cause = StoreBackup::Failure::Other;
    if (StoreBackup::backup(target, nullptr, &cause))
        MyMessageBox::showMyMessageBox(m_window.widget, QCoreApplication::translate("Index", "成功"),
            QCoreApplication::translate("Index", "备份成功"), MESSAGE_INFORMATION, BUTTON_OK, true);
    else
        MyMessageBox::showMyMessageBox(m_window.widget, QCoreApplication::translate("Index", "失败"),
            failureText(QCoreApplication::translate("Index", "备份失败"), cause), MESSAGE_WARNNING, BUTTON_OK, true);
}

void StoreActions::restore()
{
    const QString filter = storeFilter();

    // No record may be downloaded into the store while it is being replaced.
    m_window.stopDownload();

    // Closed while the dialog is open: the handlers of late serial replies and
    // of notifications see a closed store and do nothing.
    DataBase::Instance()->closeDatabase();
    const QString source = QFileDialog::getOpenFileName(
        m_window.widget, QCoreApplication::translate("Index", "文件打开"), QStringLiteral("E:/4.23/"), filter);

    if (!source.isEmpty()) {
        // The restore opens the store again whatever its outcome.
        StoreBackup::Failure cause = StoreBackup::Failure::Other;
        if (StoreBackup::restore(source, nullptr, &cause))
            MyMessageBox::showMyMessageBox(m_window.widget, QCoreApplication::translate("Index", "成功"),
                QCoreApplication::translate("Index", "恢复成功"), MESSAGE_INFORMATION, BUTTON_OK, true);
        else
            MyMessageBox::showMyMessageBox(m_window.widget, QCoreApplication::translate("Index", "失败"),
                failureText(QCoreApplication::translate("Index", "恢复失败"), cause), MESSAGE_WARNNING, BUTTON_OK,
                true);
    }
    if (!QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen())
        DataBase::Instance()->openDatabase();
    m_window.reloadList();
}
