#include "InfoPicture.h"

#include "FittedText.h"
#include "JustifiedText.h"
#include "PixelCanvas.h"

#include <QPainter>
#include <QPolygonF>

#include <stdexcept>

namespace {

constexpr QRgb Sheet = qRgb(255, 253, 254);
constexpr QRgb TitleBlue = qRgb(0, 0, 190);
constexpr QRgb Rule = qRgb(164, 163, 159);
constexpr QRgb Body = qRgb(0, 0, 0);

constexpr int BodyPixelSize = 16;
constexpr int LineStep = 23;
constexpr int ParagraphGap = 12; // between the left column's paragraphs

struct Column {
    int left, right; // the columns the text spans
    int firstTop;    // top row of the first line's tall letters
};
constexpr Column LeftColumn{24, 425, 71};
constexpr Column RightColumn{469, 881, 75};
// The arrow covers columns 470..476 and item text starts at 492, leaving 15 blank columns between
// them.
constexpr int BulletLeft = 470;
constexpr int ItemLeft = 492;

// Sets one paragraph between columns left..right, its first line on
// `baseline`; returns the baseline of the line after its last.
int SetText(QPainter& painter, const QString& marked, int left, int right, int baseline)
{
    // The metrics come from the painter's own font, so the caller must set that font first for the
    // line breaks to match what is drawn.
    const QFontMetricsF metrics(painter.font());
    // Both edges are inclusive, hence the + 1: columns 24..425 give a measure of 402 pixels.
    for (const justify::Line& line : justify::SetParagraph(marked, metrics, right + 1 - left)) {
        for (const justify::Word& word : line)
            painter.drawText(QPointF(left + word.x, baseline), word.text);
        baseline += LineStep;
    }
    return baseline;
}

// A small arrowhead pointing right, columns 470..476, centred on the
// lower-case letters of the line on `baseline`.
void DrawBullet(QPainter& painter, int baseline, double xHeight)
{
    const double middle = baseline - xHeight / 2;
    const double left = BulletLeft, right = BulletLeft + 7;
    // The fourth point lies 2.5 px inside the left edge and notches the back of the arrow.
    const QPolygonF arrow{{left, middle - 4}, {right, middle}, {left, middle + 4}, {left + 2.5, middle}};
    // Saving the state brings back the text pen afterwards; with NoPen left in place the item's
    // text would not show.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(TitleBlue));
    painter.drawPolygon(arrow);
    painter.restore();
}

void DrawTitle(QImage& image, const QString& sansFamily, const QString& title)
{
    // The title's ink fills columns 247..645 and rows 14..28.
    QFont font(sansFamily);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    font = text::SizedFor(font, title, 15);
    // The inclusive range 247..645 is 399 columns wide.
    font = text::StretchedTo(font, title, 645 + 1 - 247);
    text::DrawInk(image, text::Render(title, font), 247, text::BaselineFor(title, font, 14), TitleBlue);
}

} // namespace

QImage DrawInfoPicture(const QString& sansFamily, const InfoText& info)
{
    QImage image(900, 500, QImage::Format_RGB32);
    image.fill(Sheet);
    DrawTitle(image, sansFamily, info.title);
    pixels::FillRect(image, 0, 44, image.width() - 1, 44, Rule);

    QFont body(sansFamily);
    body.setPixelSize(BodyPixelSize);
    body.setHintingPreference(QFont::PreferFullHinting);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(body);
    painter.setPen(QColor(Body));
    const QFontMetricsF metrics(body);

    int baseline = text::BaselineFor("d", body, LeftColumn.firstTop);
    for (qsizetype i = 0; i < info.leftParagraphs.size(); ++i) {
        if (i > 0)
            baseline += ParagraphGap;
        baseline = SetText(painter, info.leftParagraphs[i], LeftColumn.left, LeftColumn.right, baseline);
    }
    const int leftEnd = baseline;

    baseline = text::BaselineFor("d", body, RightColumn.firstTop);
    baseline = SetText(painter, info.rightIntroduction, RightColumn.left, RightColumn.right, baseline);
    for (const QString& item : info.rightItems) {
        DrawBullet(painter, baseline, metrics.xHeight());
        baseline = SetText(painter, item, ItemLeft, RightColumn.right, baseline);
    }
    // The last line's descenders must stay on the sheet.
    if (std::max(leftEnd, baseline) - LineStep + metrics.descent() >= image.height())
        throw std::runtime_error("the information text runs off the sheet");
    return image;
}
