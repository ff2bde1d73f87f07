#pragma once

#include "language/UiLanguage.h"

class QMainWindow;

namespace Ui {
class TForm1;
}

// The form's designed fonts: the window's default, the captions and the
// readout.
void ApplyFormFonts(QMainWindow& window, Ui::TForm1& form);

// The pictures with words in the window's language: the apparatus with the
// supplies' names, and the information sheet, decoded by our own JPEG layer.
// A sheet that cannot be read leaves the panel without it.
void ShowWordedPictures(Ui::TForm1& form, UiLanguage language);

// On X11 without a window manager nothing honours the request to maximize;
// the window then takes the screen's available area itself, once a manager
// would have done its part (well within the second). Wayland compositors and
// the offscreen platform always answer it.
void FillTheScreenWhereUnmanaged(QMainWindow& window);
