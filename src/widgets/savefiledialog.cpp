#include "savefiledialog.h"

#include "fileending.h"

#include <QFileInfo>
#include <QLineEdit>

SaveFileDialog::SaveFileDialog(
    QWidget* parent, const QString& caption, const QString& directory, const QString& filter, const QString& ending)
    : QFileDialog(parent, caption, directory, filter), m_ending(ending)
{
    setAcceptMode(QFileDialog::AcceptSave);
    // For a platform's own dialog, which knows nothing of the override
    // below: it then adds the ending at least to a name without a dot.
    setDefaultSuffix(ending);
}

QString SaveFileDialog::chosenFile()
{
    if (exec() != QDialog::Accepted)
        return QString();
    // A platform's own dialog may give back a name with dots as typed.
    return FileEnding::withEnding(selectedFiles().value(0), m_ending);
}

void SaveFileDialog::accept()
{
    // The file the dialog would take: the name typed (relative to the folder
    // shown, or a whole path) or the row highlighted. A folder it opens.
    // Read without the default suffix, which Qt adds to the name as typed,
    // blanks and all ("backup " as "backup .db2").
    setDefaultSuffix(QString());
    const QString chosen = selectedFiles().value(0);
    setDefaultSuffix(m_ending);
    auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name && !chosen.isEmpty() && !QFileInfo(chosen).isDir()) {
        const QString written = FileEnding::withEnding(chosen, m_ending);
        // As a whole path, so that the dialog takes it whatever folder it
        // shows; typing it drops the highlight of a row.
        if (written != chosen)
            name->setText(written);
    }
    QFileDialog::accept();
}
