#include "Unit1.h"

#include "WindowFonts.h"
#include "jpeg/JpegDecoder.h"
#include "ui_Unit1.h"

#include <QFile>
#include <QPixmap>

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>())
{
    // The pictures live in this static library; make sure they are linked in.
    Q_INIT_RESOURCE(resources);

    ui->setupUi(this);
    // Restored placement; the outer frame then spans about 955 x 628.
    move(56, 190);
    ApplyFonts();
    ui->PaintBox1->SetPicture(ui->Image4->pixmap());
    ShowInformationPicture();
    FitClientToControls();
    ui->Panel2->installEventFilter(this);
}

TForm1::~TForm1() = default;

QImage TForm1::TubePicture() const
{
    return ui->Image4->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // Showing or hiding the information panel changes how much room the
    // controls need, and so when the window scrolls.
    if (watched == ui->Panel2 &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        FitClientToControls();
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    ui->FormScroll->setGeometry(rect());
    QWidget::resizeEvent(event);
}

// Image3 shows the information picture, decoded by our own JPEG layer. If it
// cannot be read the panel simply shows without it.
void TForm1::ShowInformationPicture()
{
    QFile file(QStringLiteral(":/info.jpg"));
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    const QByteArray bytes = file.readAll();
    const auto image = jpeg::DecodeJpeg(
        std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())));
    if (!image) {
        return;
    }
    const QImage picture(image->rgb.data(), image->width, image->height, image->width * 3,
                         QImage::Format_RGB888);
    ui->Image3->setPixmap(QPixmap::fromImage(picture));
}

void TForm1::ApplyFonts()
{
    setFont(WindowFonts::FormDefault());
    const std::initializer_list<QWidget*> captions = {ui->Button1, ui->Button2, ui->Button3,
                                                      ui->Button4, ui->Button5, ui->Label1};
    for (QWidget* control : captions) {
        control->setFont(WindowFonts::Caption());
    }
    ui->Edit2->setFont(WindowFonts::Readout());
}

// The client reaches exactly to the right and bottom edges of the visible
// controls: 929 x 537, or 929 x 577 while the information panel is shown.
void TForm1::FitClientToControls()
{
    const QRect used = ui->FormClient->childrenRect();
    ui->FormClient->resize(used.right() + 1, used.bottom() + 1);
}
