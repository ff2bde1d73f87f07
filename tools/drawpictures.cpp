// Draws the program's pictures and icon and writes them into the directory
// given as the one argument:
//   apparatus.bmp, retarding.bmp, tube.bmp, credit.bmp, info.jpg, kolvane.ico,
//   icons/kolvane-32.png .. kolvane-256.png, and the pictures with words in
//   English as en/apparatus.bmp and en/info.jpg.
// The fonts are loaded from their files, so the result does not depend on
// which faces the system would pick; the same input gives the same bytes.

#include "ApparatusPicture.h"
#include "BmpFile.h"
#include "CreditPicture.h"
#include "IcoFile.h"
#include "IconPicture.h"
#include "InfoPicture.h"
#include "JpegFile.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

namespace {

const char* const FontFiles[] = {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
};

// Loads the sans-serif faces; returns their family name, empty on failure.
QString LoadSans()
{
    QString family;
    for (const char* path : FontFiles) {
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0) {
            std::fprintf(stderr, "drawpictures: cannot load %s\n", path);
            return {};
        }
        family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    return family;
}

bool WriteAll(const QDir& out, const QString& sans)
{
    const QImage apparatus = DrawApparatusPicture(sans, GermanSupplyNames);
    const QImage icon = DrawIconPicture();
    bool ok = WriteBmp(apparatus, out.filePath("apparatus.bmp")) &&
              WriteBmp(DrawRetardingBoxes(sans), out.filePath("retarding.bmp")) &&
              WriteBmp(CutTubePicture(apparatus), out.filePath("tube.bmp")) &&
              WriteBmp(DrawCreditPicture(sans), out.filePath("credit.bmp")) &&
              WriteJpeg(DrawInfoPicture(sans, GermanInfoText()), out.filePath("info.jpg")) &&
              WriteJpeg(DrawInfoPicture(sans, GermanRealisticInfoText()), out.filePath("info-realistic.jpg")) &&
              WriteIco(icon, out.filePath("kolvane.ico")) && out.mkpath("icons") && out.mkpath("en") &&
              WriteBmp(DrawApparatusPicture(sans, EnglishSupplyNames), out.filePath("en/apparatus.bmp")) &&
              WriteJpeg(DrawInfoPicture(sans, EnglishInfoText()), out.filePath("en/info.jpg")) &&
              WriteJpeg(DrawInfoPicture(sans, EnglishRealisticInfoText()), out.filePath("en/info-realistic.jpg"));
    for (int factor : {1, 2, 4, 8})
        ok =
            ok && EnlargeIcon(icon, factor).save(out.filePath(QString("icons/kolvane-%1.png").arg(32 * factor)), "PNG");
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawpictures OUTPUT-DIRECTORY\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString sans = LoadSans();
    if (sans.isEmpty())
        return 1;
    try {
        if (!WriteAll(out, sans)) {
            std::fprintf(stderr, "drawpictures: cannot write into %s\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "drawpictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
