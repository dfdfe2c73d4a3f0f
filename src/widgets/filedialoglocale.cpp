#include "filedialoglocale.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace {

// The columns of QFileSystemModel.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

// Rewrites the size and date texts in the default locale; everything else,
// sorting included, is the file system model's.
class LocalizedFileColumns : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role == Qt::DisplayRole && files && index.isValid()) {
            const QModelIndex source = mapToSource(index);
            if (index.column() == kDateColumn)
                return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
            if (index.column() == kSizeColumn && !files->isDir(source))
                return QLocale().formattedDataSize(files->size(source));
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Gives each file dialog the proxy before it is first shown; a dialog with a
// proxy of its own keeps it.
class FileDialogHook : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto* dialog = qobject_cast<QFileDialog*>(watched)) {
                if (!dialog->proxyModel())
                    dialog->setProxyModel(new LocalizedFileColumns(dialog));
            }
        }
        return false;
    }
};

} // namespace

void FileDialogLocale::install()
{
    static FileDialogHook* hook = nullptr;
    if (hook || !qApp)
        return;
    hook = new FileDialogHook(qApp);
    qApp->installEventFilter(hook);
}
