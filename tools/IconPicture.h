#pragma once

#include <QImage>

// The program's icon, 32 x 32 with two palette colours: "Kolva-" / "ne" /
// "Versuch" in blue pixel letters on grey. Format_Indexed8.
QImage DrawIconPicture();

// The icon enlarged by a whole factor, each pixel a factor x factor square.
QImage EnlargeIcon(const QImage& icon, int factor);
