// libFuzzer entry for the JPEG decoder: any input must come back as a picture
// or as nothing, without a crash, a leak or a sanitizer report.
#include "jpeg/JpegDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto image = jpeg::DecodeJpeg(std::span<const uint8_t>(data, size));
    if (image && image->rgb.size() != size_t(image->width) * size_t(image->height) * 3) {
        std::abort();
    }
    return 0;
}
