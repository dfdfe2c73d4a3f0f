#include "reportdialogs.h"

#include "commonfunc.h"
#include "mymessagebox.h"
#include "reportfill.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace reportDialogs {

QString desktopFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QDir(desktop).exists() ? desktop : QDir::homePath();
}

namespace {
saveFileAsker& asker()
{
    static saveFileAsker s_asker;
    return s_asker;
}
} // namespace

QString askSaveFileName(QWidget* _parent, const QString& _caption, const QString& _dir, const QString& _filter)
{
    if (asker())
        return asker()(_parent, _caption, _dir, _filter);
    return QFileDialog::getSaveFileName(_parent, _caption, _dir, _filter);
}

void setSaveFileAsker(saveFileAsker _asker)
{
    asker() = std::move(_asker);
}

QString askExcelPath(QWidget* _parent)
{
    // The texts the report windows have always shown for this question.
    static const char* const context = "ConsolidatedReport";
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("ConsolidatedReport", "Save Text"),
        QT_TRANSLATE_NOOP("ConsolidatedReport", "Text Files (*.xlsx)"),
        QT_TRANSLATE_NOOP("ConsolidatedReport", "错误"),
        QT_TRANSLATE_NOOP("ConsolidatedReport", "文件被占用"),
    };
    const auto text = [](int i) { return QCoreApplication::translate(context, texts[i]); };
    const QString path
        = reportFill::withSuffix(askSaveFileName(_parent, text(0), desktopFolder(), text(1)), QStringLiteral("xlsx"));
    qDebug() << path;
    if (path.isEmpty()) {
        qWarning() << "file path is empty!!!";
        return QString();
    }
    if (commonFunc::isFileLocked(path)) {
        MyMessageBox::showMyMessageBox(nullptr, text(2), text(3), MESSAGE_INFORMATION, BUTTON_CLOSE, true);
        return QString();
    }
    return path;
}

} // namespace reportDialogs
