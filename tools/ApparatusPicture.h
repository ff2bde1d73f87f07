#pragma once

#include <QImage>
#include <QString>

// The picture of the whole apparatus, 920 x 441: tube with coil, grid and
// collector, the centimetre scale and both supplies with their wiring.
QImage DrawApparatusPicture(const QString& sansFamily);

// The tube's interior as the window lays it over the apparatus picture:
// columns 41..865 and rows 47..273 of it, 825 x 227.
QImage CutTubePicture(const QImage& apparatus);
