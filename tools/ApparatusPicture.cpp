#include "ApparatusPicture.h"

#include "FittedText.h"
#include "HeatingCoil.h"
#include "PixelCanvas.h"

#include <array>

using pixels::fillDot;
using pixels::fillRect;

namespace {

constexpr QRgb Ground = qRgb(155, 155, 155);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Frame = qRgb(1, 1, 1);
constexpr QRgb Interior = qRgb(220, 234, 250);
constexpr QRgb CentimetreLine = qRgb(208, 208, 208);
constexpr QRgb HiddenLine = qRgb(214, 214, 214);
constexpr QRgb Wire = qRgb(65, 65, 65);
constexpr QRgb Red = qRgb(151, 17, 17);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb SupplyBox = qRgb(174, 171, 175);
constexpr QRgb MinusGrey = qRgb(70, 70, 70);
constexpr QRgb BatteryBlue = qRgb(1, 128, 253);

// Label columns and the column of the tick below each, 0 cm .. 6 cm.
struct ScaleMark {
    int left, right, tick;
};
constexpr std::array<ScaleMark, 7> Scale{{{65, 95, 75},
                                          {204, 233, 212},
                                          {334, 364, 344},
                                          {467, 497, 476},
                                          {594, 625, 607},
                                          {730, 760, 738},
                                          {857, 887, 867}}};

constexpr int WireTop = 390;  // the circuit wires run along rows 390..393
constexpr int WireBottom = 393;
constexpr int TubeBottomWall = 274;  // rows 274..279

void drawGround(QImage& image)
{
    image.fill(Ground);
    fillRect(image, 0, 0, image.width() - 1, 0, White);
    fillRect(image, 0, 0, 0, image.height() - 1, White);
}

// Number and unit are drawn apart so that each tick stands in the gap
// between them: the number from the label's left end, the unit up to its
// right end. The digits are 11 px high, rows 13..23. Only a unit 18 px wide
// starts 1..5 px right of every tick.
void drawScale(QImage& image, const QString& sansFamily)
{
    QFont thin(sansFamily);
    thin.setHintingPreference(QFont::PreferFullHinting);
    thin.setStyleStrategy(QFont::NoAntialias);
    thin = text::sizedFor(thin, "0", 11);
    const int baseline = text::baselineFor("0", thin, 13);
    const text::Ink unit = text::render("cm", text::stretchedTo(thin, "cm", 18));
    for (int cm = 0; cm < int(Scale.size()); ++cm) {
        const ScaleMark& mark = Scale[cm];
        text::drawInk(image, text::render(QString::number(cm), thin), mark.left, baseline, White);
        text::drawInk(image, unit, mark.right + 1 - unit.mask.width(), baseline, White);
        fillRect(image, mark.tick, 28, mark.tick, 40, White);
    }
}

void drawTube(QImage& image)
{
    fillRect(image, 36, 41, 897, 279, Frame);
    fillRect(image, 42, 47, 891, 273, Interior);
    // The heater wires enter through two openings in the left wall.
    fillRect(image, 36, 48, 41, 53, Ground);
    fillRect(image, 36, 267, 41, 272, Ground);
}

// The lines continue the ticks into the tube. The 0 cm line is drawn only
// where the coil leaves it visible; at 5 cm and 6 cm the grid and the plate
// take the line's place and only its ends show.
void drawCentimetreLines(QImage& image)
{
    for (int cm = 1; cm <= 4; ++cm)
        fillRect(image, Scale[cm].tick, 47, Scale[cm].tick, 273, CentimetreLine);
    fillRect(image, 75, 47, 75, 67, CentimetreLine);
    fillRect(image, 75, 257, 75, 273, CentimetreLine);
    fillRect(image, 738, 47, 738, 52, HiddenLine);
    fillRect(image, 867, 47, 867, 49, HiddenLine);
    fillRect(image, 867, 271, 867, 273, HiddenLine);
}

void drawHeaterCircuit(QImage& image)
{
    fillRect(image, 10, 49, 67, 52, Wire);
    fillRect(image, 10, 268, 65, 271, Wire);
    // Down the left side, broken where the heater supply is connected.
    fillRect(image, 10, 49, 13, 146, Wire);
    fillRect(image, 10, 172, 13, 271, Wire);
    fillDot(image, 11, 146, 11, 9, Wire);
    fillDot(image, 11, 172, 11, 9, Wire);
    fillRect(image, 20, 272, 23, WireBottom, Wire);
}

void drawGrid(QImage& image)
{
    for (int top = 53; top <= 218; top += 15)
        fillRect(image, 738, top, 741, top + 8, Red);
    fillRect(image, 738, 233, 741, 242, Red);
    fillRect(image, 738, 249, 741, 256, Red);
    fillRect(image, 738, 263, 741, 269, Red);
    fillRect(image, 737, TubeBottomWall, 742, 279, Ground);
    fillRect(image, 738, 273, 741, WireBottom, Red);
}

void drawCollector(QImage& image)
{
    fillRect(image, 867, 50, 877, 270, Frame);
    fillRect(image, 870, TubeBottomWall, 875, 279, Ground);
    fillRect(image, 871, 271, 874, WireBottom, Wire);
}

void drawPlus(QImage& image, int left, int top)
{
    fillRect(image, left, top + 5, left + 11, top + 6, Red);
    fillRect(image, left + 5, top, left + 6, top + 11, Red);
}

// A bold label whose ink, descenders included, fills `box`.
void drawBoldLabel(QImage& image, const QString& sansFamily, const QString& label, const QRect& box, QRgb colour)
{
    QFont bold(sansFamily);
    bold.setBold(true);
    bold.setHintingPreference(QFont::PreferFullHinting);
    bold.setStyleStrategy(QFont::NoAntialias);
    bold = text::sizedFor(bold, label, box.height());
    bold = text::stretchedTo(bold, label, box.width());
    text::drawInk(image, text::render(label, bold), box.left(), text::baselineFor(label, bold, box.top()), colour);
}

void drawAcceleratingSupply(QImage& image, const QString& sansFamily)
{
    fillRect(image, 282, 323, 505, 424, Black);
    fillRect(image, 283, 324, 504, 423, SupplyBox);
    drawBoldLabel(image, sansFamily, "Beschleunigungsspannung", QRect(QPoint(297, 355), QPoint(488, 368)), Black);
}

void drawRetardingSupply(QImage& image, const QString& sansFamily)
{
    drawBoldLabel(image, sansFamily, "Bremsspannung", QRect(QPoint(749, 355), QPoint(862, 368)), Black);
    fillRect(image, 794, 378, 834, 402, Black);
    fillRect(image, 795, 379, 833, 402, BatteryBlue);
    drawBoldLabel(image, sansFamily, "1,5 V", QRect(QPoint(799, 385), QPoint(830, 397)), White);
}

// The wires cross the accelerating box's outline, so they are drawn after
// the boxes and before the terminals that sit on them.
void drawCircuit(QImage& image)
{
    fillRect(image, 20, WireTop, 350, WireBottom, Wire);
    fillRect(image, 432, WireTop, 780, WireBottom, Red);
    fillRect(image, 847, WireTop, 874, WireBottom, Wire);

    fillDot(image, 350, 391, 15, 15, Wire);
    fillRect(image, 344, 408, 356, 409, MinusGrey);
    fillDot(image, 432, 391, 15, 15, Red);
    drawPlus(image, 425, 403);

    fillDot(image, 780, 391, 15, 15, Red);
    drawPlus(image, 775, 403);
    fillDot(image, 847, 391, 15, 15, Wire);
    fillRect(image, 843, 408, 855, 409, Black);
}

}  // namespace

QImage drawApparatusPicture(const QString& sansFamily)
{
    QImage image(920, 441, QImage::Format_RGB32);
    drawGround(image);
    drawScale(image, sansFamily);
    drawTube(image);
    drawHeatingCoil(image);
    drawCentimetreLines(image);
    drawHeaterCircuit(image);
    drawGrid(image);
    drawCollector(image);
    drawAcceleratingSupply(image, sansFamily);
    drawRetardingSupply(image, sansFamily);
    drawCircuit(image);
    return image;
}

QImage cutTubePicture(const QImage& apparatus)
{
    return apparatus.copy(41, 47, 825, 227);
}
