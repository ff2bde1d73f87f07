#include "SafeFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

struct Reason {
    int code;
    const char* reading;
    const char* writing;
};

// The failures a user can do something about, by the system's error code.
const Reason Reasons[] = {
    {EACCES, QT_TRANSLATE_NOOP("FileError", "keine Leseberechtigung"),
     QT_TRANSLATE_NOOP("FileError", "keine Schreibberechtigung")},
    {EPERM, QT_TRANSLATE_NOOP("FileError", "keine Leseberechtigung"),
     QT_TRANSLATE_NOOP("FileError", "keine Schreibberechtigung")},
    {ENOENT, QT_TRANSLATE_NOOP("FileError", "die Datei gibt es nicht"),
     QT_TRANSLATE_NOOP("FileError", "den Ordner gibt es nicht")},
    {ENOTDIR, QT_TRANSLATE_NOOP("FileError", "ein Teil des Pfades ist kein Ordner"),
     QT_TRANSLATE_NOOP("FileError", "ein Teil des Pfades ist kein Ordner")},
    {EISDIR, QT_TRANSLATE_NOOP("FileError", "das ist ein Ordner"),
     QT_TRANSLATE_NOOP("FileError", "das ist ein Ordner")},
    {ENOSPC, QT_TRANSLATE_NOOP("FileError", "kein Platz mehr auf dem Datenträger"),
     QT_TRANSLATE_NOOP("FileError", "kein Platz mehr auf dem Datenträger")},
    {EDQUOT, QT_TRANSLATE_NOOP("FileError", "das Speicherkontingent ist erschöpft"),
     QT_TRANSLATE_NOOP("FileError", "das Speicherkontingent ist erschöpft")},
    {EFBIG, QT_TRANSLATE_NOOP("FileError", "die Datei wäre zu groß"),
     QT_TRANSLATE_NOOP("FileError", "die Datei wäre zu groß")},
    {EROFS, QT_TRANSLATE_NOOP("FileError", "der Datenträger ist schreibgeschützt"),
     QT_TRANSLATE_NOOP("FileError", "der Datenträger ist schreibgeschützt")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("FileError", "der Name ist zu lang"),
     QT_TRANSLATE_NOOP("FileError", "der Name ist zu lang")},
    {EIO, QT_TRANSLATE_NOOP("FileError", "Lesefehler des Datenträgers"),
     QT_TRANSLATE_NOOP("FileError", "Schreibfehler des Datenträgers")},
    {EMFILE, QT_TRANSLATE_NOOP("FileError", "zu viele offene Dateien"),
     QT_TRANSLATE_NOOP("FileError", "zu viele offene Dateien")},
};

// Qt words a few system errors itself and takes the rest from the C library;
// a device keeps only that text, so the code is found by comparing with both.
bool SaysCode(const QString& text, int code)
{
    if (text == QString::fromLocal8Bit(std::strerror(code)))
        return true;
    const char* qtText = nullptr;
    switch (code) {
    case EACCES: qtText = "Permission denied"; break;
    case EMFILE: qtText = "Too many open files"; break;
    case ENOENT: qtText = "No such file or directory"; break;
    case ENOSPC: qtText = "No space left on device"; break;
    default: return false;
    }
    return text == QCoreApplication::translate("QIODevice", qtText);
}

QString Words(const Reason& reason, bool writing)
{
    return QCoreApplication::translate("FileError", writing ? reason.writing : reason.reading);
}

QString ReasonFor(const QString& systemText, bool writing)
{
    for (const Reason& reason : Reasons) {
        if (SaysCode(systemText, reason.code))
            return Words(reason, writing);
    }
    return systemText;
}

QString ReasonForWriting(int code)
{
    return Words(*std::ranges::find(Reasons, code, &Reason::code), true);
}

} // namespace

QString FileErrorReason(const QFileDevice& file, bool writing)
{
    return ReasonFor(file.errorString(), writing);
}

QString WriteFileSafely(const QString& path, const QByteArray& contents)
{
    // QSaveFile words these two itself; the user gets ours.
    const QFileInfo target(path);
    if (target.isDir())
        return ReasonForWriting(EISDIR);
    if (target.exists() && !target.isWritable())
        return ReasonForWriting(EACCES);

    // Unbuffered, so that every write reaches the system at once and says
    // how far it got. A write that stops part-way gives no reason; the write
    // of the rest then fails outright with the system's.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FileErrorReason(file, true);
    for (qint64 done = 0; done < contents.size();) {
        const qint64 written = file.write(contents.constData() + done, contents.size() - done);
        if (written <= 0) {
            const QString reason = FileErrorReason(file, true);
            file.cancelWriting();
            return reason;
        }
        done += written;
    }
    if (!file.commit())
        return FileErrorReason(file, true);
    return {};
}
