#pragma once

#include <QImage>
#include <QString>

// Writes a baseline JFIF JPEG, YCbCr with both chroma components
// subsampled 2 x 2, density 300 x 300 dots per inch, quality 92.
// Returns false when the file cannot be written.
bool WriteJpeg(const QImage& image, const QString& path);
