#include "CreditPicture.h"

#include "FittedText.h"

namespace {

constexpr QRgb Strip = qRgb(88, 88, 88);
constexpr QRgb Ink = qRgb(188, 188, 188);
const QString Line = QStringLiteral(u"Kolvane Versuch \u00b7 GPLv3+");

}  // namespace

QImage drawCreditPicture(const QString& sansFamily)
{
    QImage image(172, 23, QImage::Format_RGB32);
    image.fill(Strip);
    // The line's ink fills columns 7..166 and rows 6..17.
    QFont font(sansFamily);
    font.setHintingPreference(QFont::PreferFullHinting);
    font = text::sizedFor(font, Line, 12);
    font = text::stretchedTo(font, Line, 160);
    text::drawInk(image, text::render(Line, font), 7, text::baselineFor(Line, font, 6), Ink);
    return image;
}
