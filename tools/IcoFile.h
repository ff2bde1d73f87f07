#pragma once

#include <QImage>
#include <QString>

// Writes an icon file holding one image of 8 bits per pixel: a 40-byte
// information header (height counting colour bitmap and mask), a palette of
// 256 entries, the colour bitmap bottom-up and an all-zero mask, so that
// every pixel is opaque. `image` is Format_Indexed8 with at most 256
// colours. Returns false when the file cannot be written.
bool WriteIco(const QImage& image, const QString& path);
