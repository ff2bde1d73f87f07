#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// The names of the two supplies and the boxes their ink fills: the
// accelerating one inside its grey box, the retarding one between the
// grid's and the collector's wires.
struct SupplyNames {
    QString accelerating;
    QRect acceleratingBox;
    QString retarding;
    QRect retardingBox;
};

inline const SupplyNames GermanSupplyNames{"Beschleunigungsspannung", QRect(QPoint(297, 355), QPoint(488, 368)),
                                           "Bremsspannung", QRect(QPoint(749, 355), QPoint(862, 368))};
inline const SupplyNames EnglishSupplyNames{"Accelerating voltage", QRect(QPoint(297, 355), QPoint(488, 368)),
                                            "Retarding voltage", QRect(QPoint(749, 355), QPoint(862, 368))};

// The picture of the whole apparatus, 920 x 441: tube with coil, grid and
// collector, the centimetre scale and both supplies with their wiring.
QImage DrawApparatusPicture(const QString& sansFamily, const SupplyNames& names);

// The tube's interior as the window lays it over the apparatus picture:
// columns 41..865 and rows 47..273 of it, 825 x 227.
QImage CutTubePicture(const QImage& apparatus);

// The retarding voltage's battery box, as the apparatus picture shows it at
// 1.5 V, and the most it can show, in tenths of a volt.
constexpr QPoint RetardingBoxAt(794, 378);
constexpr QSize RetardingBoxSize(41, 25);
constexpr int MaxRetardingTenths = 30;

// The box at every retarding voltage, 0.0 .. 3.0 V from left to right: the
// top row written with a decimal comma, the bottom one with a point.
QImage DrawRetardingBoxes(const QString& sansFamily);
