#pragma once

#include <QImage>

// The cathode: a shaded red helix of 21 overlapping loops over columns
// 60..82 and rows 67..256, with its two straight leads.
void DrawHeatingCoil(QImage& image);
