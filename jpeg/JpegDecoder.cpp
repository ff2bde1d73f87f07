#include "JpegDecoder.h"

namespace jpeg {

std::optional<DecodedImage> DecodeJpeg(std::span<const uint8_t>)
{
    return std::nullopt;
}

} // namespace jpeg
