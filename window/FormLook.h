#pragma once

#include "language/UiLanguage.h"
#include "sim/TubeSettings.h"

class QMainWindow;

namespace Ui {
class TForm1;
}

// The form's designed fonts: the window's default, the captions and the
// readout.
void ApplyFormFonts(QMainWindow& window, Ui::TForm1& form);

// The pictures with words in the window's language: the apparatus with the
// supplies' names, and the simplified model's information sheet.
void ShowWordedPictures(Ui::TForm1& form, UiLanguage language);
// The information sheet of a model in the window's language, decoded by our
// own JPEG layer. A sheet that cannot be read leaves the panel as it was.
void ShowInformationSheet(Ui::TForm1& form, UiLanguage language, sim::Model model);

// On X11 without a window manager nothing honours the request to maximize;
// the window then takes the screen's available area itself, once a manager
// would have done its part (well within the second). Wayland compositors and
// the offscreen platform always answer it.
void FillTheScreenWhereUnmanaged(QMainWindow& window);
