/*
 * Asks where a report file is written: askExcelPath goes through askReportPath, which calls
 * askSaveFileName, adds the suffix and asks about replacing. askSaveFileName answers through the
 * installed asker when one is set, else through SaveFileDialog. The asker is one function-local
 * object shared by every call, so once set it answers every later question until replaced.
 */
#include "reportdialogs.h"

#include "commonfunc.h"
#include "mymessagebox.h"
#include "reportfill.h"
#include "savefiledialog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace reportDialogs {

QString desktopFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // When the desktop folder does not exist, the home folder is offered instead.
    return QDir(desktop).exists() ? desktop : QDir::homePath();
}

namespace {
saveFileAsker& asker()
{
    static saveFileAsker s_asker;
    return s_asker;
}
} // namespace

QString askSaveFileName(
    QWidget* _parent, const QString& _caption, const QString& _dir, const QString& _filter, const QString& _suffix)
{
    // An empty std::function tests false, so the dialog answers until an asker is set; the asker
    // never receives _suffix.
    if (asker())
        return asker()(_parent, _caption, _dir, _filter);
    SaveFileDialog dialog(_parent, _caption, _dir, _filter, _suffix);
    return dialog.chosenFile();
}

void setSaveFileAsker(saveFileAsker _asker)
{
    asker() = std::move(_asker);
}

namespace {
// The texts the report windows have always shown for these questions.
const char* const kContext = "ConsolidatedReport";
// Indexed by text(): 0 the caption, 1 the filter, 2 and 3 the title and text of the file-in-use
// message, 4 the replace question whose %1 takes the file name.
const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("ConsolidatedReport", "Save Text"),
    QT_TRANSLATE_NOOP("ConsolidatedReport", "Text Files (*.xlsx)"),
    QT_TRANSLATE_NOOP("ConsolidatedReport", "错误"),
    QT_TRANSLATE_NOOP("ConsolidatedReport", "文件被占用"),
    QT_TRANSLATE_NOOP("ConsolidatedReport", "%1 已存在，是否替换？"),
};
QString text(int _i)
{
    return QCoreApplication::translate(kContext, kTexts[_i]);
}
} // namespace

QString askReportPath(
    QWidget* _parent, const QString& _caption, const QString& _dir, const QString& _filter, const QString& _suffix)
{
    const QString chosen = askSaveFileName(_parent, _caption, _dir, _filter, _suffix);
    const QString path = reportFill::withSuffix(chosen, _suffix);
    qDebug() << path;
    // Only a name the suffix was added to is asked about: "report" becomes "report.xlsx", and if
    // that file exists anything but OK returns an empty path.
    if (path != chosen && QFileInfo::exists(path)
        && MyMessageBox::showMyMessageBox(_parent, _caption, text(4).arg(QFileInfo(path).fileName()),
               MESSAGE_QUESTION, BUTTON_OK_AND_CANCEL, true)
            != ID_OK)
        return QString();
    return path;
}

QString askExcelPath(QWidget* _parent)
{
    const QString path = askReportPath(_parent, text(0), desktopFolder(), text(1), QStringLiteral("xlsx"));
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
