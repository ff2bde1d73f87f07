/*
 * Paints one fixed line of text onto a small grey strip, choosing size and stretch so that its ink
 * fills a set rectangle.
 */
#include "CreditPicture.h"

#include "FittedText.h"

namespace {

constexpr QRgb Strip = qRgb(88, 88, 88);
constexpr QRgb Ink = qRgb(188, 188, 188);
const QString Line = QStringLiteral(u"Kolvane Versuch \u00b7 GPLv3+");

} // namespace

QImage DrawCreditPicture(const QString& sansFamily)
{
    QImage image(172, 23, QImage::Format_RGB32);
    image.fill(Strip);
    // The line's ink fills columns 7..166 and rows 6..17.
    QFont font(sansFamily);
    font.setHintingPreference(QFont::PreferFullHinting);
    // Height comes before width, since changing the pixel size afterwards would undo the fitted
    // width.
    font = text::SizedFor(font, Line, 12);
    font = text::StretchedTo(font, Line, 160);
    text::DrawInk(image, text::Render(Line, font), 7, text::BaselineFor(Line, font, 6), Ink);
    return image;
}
