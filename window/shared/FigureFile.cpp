/*
 * Draws an SVG into memory as PNG or PDF; WriteFigureFile then passes the finished bytes to
 * WriteFileSafely. Drawing comes first, so a figure that cannot be rendered leaves the target file
 * untouched. An empty array marks a failure, with its text in `reason`.
 */
#include "FigureFile.h"

#include "SafeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>

namespace {

constexpr int PdfDpi = 300;

} // namespace

QByteArray RenderFigure(const QByteArray& svg, figure::Size size, FigureKind kind, QString& reason)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        reason = QCoreApplication::translate("FigureFile", "das Bild ließ sich nicht zeichnen");
        return {};
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (kind == FigureKind::Png) {
        QImage image(size.width, size.height, QImage::Format_RGB32);
        // A new QImage's pixels are uninitialised and RGB32 has no transparency, so the ground has
        // to be painted first.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size.width, size.height));
        painter.end();
        if (!image.save(&buffer, "PNG")) {
            reason = QCoreApplication::translate("FigureFile", "das Bild ließ sich nicht erzeugen");
            return {};
        }
        return buffer.data();
    }
    QPdfWriter pdf(&buffer);
    pdf.setResolution(PdfDpi);
    // One pixel becomes one dot: 1500 pixels give 1500 * 72 / 300 = 360 points, which is 5 inches.
    pdf.setPageSize(QPageSize(QSizeF(size.width * 72.0 / PdfDpi, size.height * 72.0 / PdfDpi), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&pdf);
    renderer.render(&painter, QRectF(0, 0, pdf.width(), pdf.height()));
    // Ending the painter completes the PDF in the buffer; read earlier, it would be cut short.
    painter.end();
    return buffer.data();
}

QString WriteFigureFile(const QByteArray& svg, figure::Size size, const QString& path)
{
    // suffix() is what follows the last dot, so "a.b.PNG" counts as png.
    const QString ending = QFileInfo(path).suffix().toLower();
    if (ending != QLatin1String("png") && ending != QLatin1String("pdf"))
        return QCoreApplication::translate("FigureFile", "der Name endet nicht auf .png oder .pdf");
    QString reason;
    const QByteArray contents =
        RenderFigure(svg, size, ending == QLatin1String("png") ? FigureKind::Png : FigureKind::Pdf, reason);
    if (contents.isEmpty())
        return reason;
    return WriteFileSafely(path, contents);
}
