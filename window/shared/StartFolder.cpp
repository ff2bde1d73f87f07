/*
 * Checks that the documents folder exists, since writableLocation names it without creating it.
 */
#include "StartFolder.h"

#include <QDir>
#include <QStandardPaths>

QString StartFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}
