#include "ApparatusPicture.h"

#include "FittedText.h"
#include "HeatingCoil.h"
#include "PixelCanvas.h"

#include <array>

using pixels::FillDot;
using pixels::FillRect;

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

constexpr int WireTop = 390; // the circuit wires run along rows 390..393
constexpr int WireBottom = 393;
constexpr int TubeBottomWall = 274; // rows 274..279

void DrawGround(QImage& image)
{
    image.fill(Ground);
    FillRect(image, 0, 0, image.width() - 1, 0, White);
    FillRect(image, 0, 0, 0, image.height() - 1, White);
}

// Number and unit are drawn apart so that each tick stands in the gap
// between them: the number from the label's left end, the unit up to its
// right end. The digits are 11 px high, rows 13..23. Only a unit 18 px wide
// starts 1..5 px right of every tick.
void DrawScale(QImage& image, const QString& sansFamily)
{
    QFont thin(sansFamily);
    thin.setHintingPreference(QFont::PreferFullHinting);
    thin.setStyleStrategy(QFont::NoAntialias);
    thin = text::SizedFor(thin, "0", 11);
    const int baseline = text::BaselineFor("0", thin, 13);
    const text::Ink unit = text::Render("cm", text::StretchedTo(thin, "cm", 18));
    for (int cm = 0; cm < int(Scale.size()); ++cm) {
        const ScaleMark& mark = Scale[cm];
        text::DrawInk(image, text::Render(QString::number(cm), thin), mark.left, baseline, White);
        text::DrawInk(image, unit, mark.right + 1 - unit.mask.width(), baseline, White);
        FillRect(image, mark.tick, 28, mark.tick, 40, White);
    }
}

void DrawTube(QImage& image)
{
    FillRect(image, 36, 41, 897, 279, Frame);
    FillRect(image, 42, 47, 891, 273, Interior);
    // The heater wires enter through two openings in the left wall.
    FillRect(image, 36, 48, 41, 53, Ground);
    FillRect(image, 36, 267, 41, 272, Ground);
}

// The lines continue the ticks into the tube. The 0 cm line is drawn only
// where the coil leaves it visible; at 5 cm and 6 cm the grid and the plate
// take the line's place and only its ends show.
void DrawCentimetreLines(QImage& image)
{
    for (int cm = 1; cm <= 4; ++cm)
        FillRect(image, Scale[cm].tick, 47, Scale[cm].tick, 273, CentimetreLine);
    FillRect(image, 75, 47, 75, 67, CentimetreLine);
    FillRect(image, 75, 257, 75, 273, CentimetreLine);
    FillRect(image, 738, 47, 738, 52, HiddenLine);
    FillRect(image, 867, 47, 867, 49, HiddenLine);
    FillRect(image, 867, 271, 867, 273, HiddenLine);
}

void DrawHeaterCircuit(QImage& image)
{
    FillRect(image, 10, 49, 67, 52, Wire);
    FillRect(image, 10, 268, 65, 271, Wire);
    // Down the left side, broken where the heater supply is connected.
    FillRect(image, 10, 49, 13, 146, Wire);
    FillRect(image, 10, 172, 13, 271, Wire);
    FillDot(image, 11, 146, 11, 9, Wire);
    FillDot(image, 11, 172, 11, 9, Wire);
    FillRect(image, 20, 272, 23, WireBottom, Wire);
}

void DrawGrid(QImage& image)
{
    for (int top = 53; top <= 218; top += 15)
        FillRect(image, 738, top, 741, top + 8, Red);
    FillRect(image, 738, 233, 741, 242, Red);
    FillRect(image, 738, 249, 741, 256, Red);
    FillRect(image, 738, 263, 741, 269, Red);
    FillRect(image, 737, TubeBottomWall, 742, 279, Ground);
    FillRect(image, 738, 273, 741, WireBottom, Red);
}

void DrawCollector(QImage& image)
{
    FillRect(image, 867, 50, 877, 270, Frame);
    FillRect(image, 870, TubeBottomWall, 875, 279, Ground);
    FillRect(image, 871, 271, 874, WireBottom, Wire);
}

void DrawPlus(QImage& image, int left, int top)
{
    FillRect(image, left, top + 5, left + 11, top + 6, Red);
    FillRect(image, left + 5, top, left + 6, top + 11, Red);
}

QFont BoldFont(const QString& sansFamily)
{
    QFont bold(sansFamily);
    bold.setBold(true);
    bold.setHintingPreference(QFont::PreferFullHinting);
    bold.setStyleStrategy(QFont::NoAntialias);
    return bold;
}

// The bold font whose ink of `label`, descenders included, fills `box`.
QFont FittedBold(const QString& sansFamily, const QString& label, const QRect& box)
{
    const QFont bold = text::SizedFor(BoldFont(sansFamily), label, box.height());
    return text::StretchedTo(bold, label, box.width());
}

// `label` in `font`, its ink centred in `box` and from its top row.
void DrawLabel(QImage& image, const QString& label, const QFont& font, const QRect& box, QRgb colour)
{
    const text::Ink ink = text::Render(label, font);
    const int left = box.left() + (box.width() - ink.mask.width()) / 2;
    text::DrawInk(image, ink, left, text::BaselineFor(label, font, box.top()), colour);
}

// A bold label whose ink, descenders included, fills `box`.
void DrawBoldLabel(QImage& image, const QString& sansFamily, const QString& label, const QRect& box, QRgb colour)
{
    DrawLabel(image, label, FittedBold(sansFamily, label, box), box, colour);
}

// The two supplies' names read as one kind of label: both in the font of
// the one that has to be set narrowest to fit its box.
QFont SupplyFont(const QString& sansFamily, const SupplyNames& names)
{
    const QFont accelerating = FittedBold(sansFamily, names.accelerating, names.acceleratingBox);
    const QFont retarding = FittedBold(sansFamily, names.retarding, names.retardingBox);
    const auto breadth = [](const QFont& font) { return font.pixelSize() * font.stretch(); };
    return breadth(retarding) < breadth(accelerating) ? retarding : accelerating;
}

void DrawAcceleratingSupply(QImage& image, const SupplyNames& names, const QFont& nameFont)
{
    FillRect(image, 282, 323, 505, 424, Black);
    FillRect(image, 283, 324, 504, 423, SupplyBox);
    DrawLabel(image, names.accelerating, nameFont, names.acceleratingBox, Black);
}

// The battery box showing the retarding voltage, its top-left corner at
// (left, top), RetardingBoxSize large.
void DrawRetardingBox(QImage& image, const QString& sansFamily, const QString& label, int left, int top)
{
    FillRect(image, left, top, left + 40, top + 24, Black);
    FillRect(image, left + 1, top + 1, left + 39, top + 24, BatteryBlue);
    DrawBoldLabel(image, sansFamily, label, QRect(QPoint(left + 5, top + 7), QPoint(left + 36, top + 19)), White);
}

QString RetardingLabel(int tenths, char separator)
{
    return QStringLiteral("%1%2%3 V").arg(tenths / 10).arg(QLatin1Char(separator)).arg(tenths % 10);
}

void DrawRetardingSupply(QImage& image, const QString& sansFamily, const SupplyNames& names, const QFont& nameFont)
{
    DrawLabel(image, names.retarding, nameFont, names.retardingBox, Black);
    DrawRetardingBox(image, sansFamily, RetardingLabel(15, ','), RetardingBoxAt.x(), RetardingBoxAt.y());
}

// The wires cross the accelerating box's outline, so they are drawn after
// the boxes and before the terminals that sit on them.
void DrawCircuit(QImage& image)
{
    FillRect(image, 20, WireTop, 350, WireBottom, Wire);
    FillRect(image, 432, WireTop, 780, WireBottom, Red);
    FillRect(image, 847, WireTop, 874, WireBottom, Wire);

    FillDot(image, 350, 391, 15, 15, Wire);
    FillRect(image, 344, 408, 356, 409, MinusGrey);
    FillDot(image, 432, 391, 15, 15, Red);
    DrawPlus(image, 425, 403);

    FillDot(image, 780, 391, 15, 15, Red);
    DrawPlus(image, 775, 403);
    FillDot(image, 847, 391, 15, 15, Wire);
    FillRect(image, 843, 408, 855, 409, Black);
}

} // namespace

QImage DrawApparatusPicture(const QString& sansFamily, const SupplyNames& names)
{
    QImage image(920, 441, QImage::Format_RGB32);
    DrawGround(image);
    DrawScale(image, sansFamily);
    DrawTube(image);
    DrawHeatingCoil(image);
    DrawCentimetreLines(image);
    DrawHeaterCircuit(image);
    DrawGrid(image);
    DrawCollector(image);
    const QFont nameFont = SupplyFont(sansFamily, names);
    DrawAcceleratingSupply(image, names, nameFont);
    DrawRetardingSupply(image, sansFamily, names, nameFont);
    DrawCircuit(image);
    return image;
}

QImage DrawRetardingBoxes(const QString& sansFamily)
{
    const QSize box = RetardingBoxSize;
    QImage sheet(box.width() * (MaxRetardingTenths + 1), box.height() * 2, QImage::Format_RGB32);
    for (int tenths = 0; tenths <= MaxRetardingTenths; ++tenths) {
        DrawRetardingBox(sheet, sansFamily, RetardingLabel(tenths, ','), tenths * box.width(), 0);
        DrawRetardingBox(sheet, sansFamily, RetardingLabel(tenths, '.'), tenths * box.width(), box.height());
    }
    return sheet;
}

QImage CutTubePicture(const QImage& apparatus)
{
    return apparatus.copy(41, 47, 825, 227);
}
