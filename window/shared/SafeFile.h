#pragma once

#include <QString>

class QByteArray;
class QFileDevice;

// Writes a whole file through QSaveFile: the file at `path` is replaced only
// once all of `contents` was written, so a failure leaves the old one as it
// was. Returns the reason of a failure in the user's words, or an empty text
// when the file was written.
QString WriteFileSafely(const QString& path, const QByteArray& contents);

// Why an operation on `file` failed, as a short phrase in the user's words
// ("keine Schreibberechtigung"); the system's own text where we have none.
QString FileErrorReason(const QFileDevice& file, bool writing);
