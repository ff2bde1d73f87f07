#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace jpeg {

struct DecodedImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgb; // width * height * 3 bytes, rows top to bottom
};

// Decodes a JPEG held in memory. Returns nothing for input that is not a
// clean JPEG; never writes to stderr and never ends the process.
std::optional<DecodedImage> DecodeJpeg(std::span<const uint8_t> bytes);

} // namespace jpeg
