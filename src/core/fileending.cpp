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
    if (name.endsWith(tail, Qt::CaseInsensitive))
        return path;
    return path + tail;
}

} // namespace FileEnding
