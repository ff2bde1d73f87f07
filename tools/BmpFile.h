#pragma once

#include <QImage>
#include <QString>

// Writes a Windows bitmap: 14-byte file header, 40-byte information header,
// 24 bits per pixel, rows bottom-up and padded to 4 bytes, no colour table.
// Returns false when the file cannot be written.
bool WriteBmp(const QImage& image, const QString& path);
