#pragma once

#include "InfoText.h"

#include <QImage>
#include <QString>

// The information sheet, 900 x 500: a blue title, a grey rule and the
// explanatory text in two justified columns.
QImage DrawInfoPicture(const QString& sansFamily, const InfoText& info);
