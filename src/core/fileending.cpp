#include "fileending.h"

#include <QFileInfo>

namespace FileEnding {

QString withEnding(const QString& path, const QString& ending)
{
    if (path.isEmpty() || ending.isEmpty())
        return path;
    const QString tail = QLatin1Char('.') + ending;
    // The name, not the path: a folder "backups.db2/" holds no ending.
    const QString name = QFileInfo(path).fileName();
    // Blanks around a name are a slip of typing, and one after its ending
    // would hide it ("report.pdf " written as "report.pdf .pdf"). A name of
    // blanks only is kept as typed: it is all there is of it.
    const QString trimmed = name.trimmed().isEmpty() ? name : name.trimmed();
    const QString folder = path.left(path.size() - name.size());
    if (trimmed.endsWith(tail, Qt::CaseInsensitive))
        return folder + trimmed;
    return folder + trimmed + tail;
}

} // namespace FileEnding
