#pragma once

#include <QImage>
#include <QString>

// The credit line in the control strip's corner, 172 x 23: the program's
// name and licence in light grey on the strip's own grey.
QImage DrawCreditPicture(const QString& sansFamily);
