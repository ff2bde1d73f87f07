#include "TubeBitmap.h"

namespace display {

TubeBitmap::TubeBitmap(std::span<const uint32_t> tubePicture)
    : picture_(tubePicture.begin(), tubePicture.end()), pixels_(picture_)
{
}

void TubeBitmap::ResetTubeRaster() { pixels_ = picture_; }
void TubeBitmap::SelectNotXor() {}
void TubeBitmap::ToggleMark(int32_t, int32_t) {}
void TubeBitmap::ToggleFlash(int32_t, int32_t, int32_t, int32_t) {}

} // namespace display
