/*
 * Runs jpeg::DecodeJpeg on pictures encoded in memory by EncodeQuadrants and on one picture read
 * from disk, and checks the size, the colours or the refusal of the result. The refusal cases
 * mostly start from one good encoding: FindMarker and ScanDataStart find offsets in it, and
 * Truncated, Overwritten and ClaimingSize return damaged copies. These three do no range checks,
 * so the offsets must fit before they are called.
 */
#include "jpeg/JpegDecoder.h"
#include "EncodeJpeg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using Bytes = std::vector<uint8_t>;
using jpegtest::EncodeQuadrants;
using jpegtest::Rgb;

// Gives the offset of the 0xFF byte, not of what follows the marker. The scan compares raw byte
// pairs without stepping from segment to segment, so the first match counts wherever it lies. A
// miss fails the test but does not stop it.
size_t FindMarker(const Bytes& bytes, uint8_t marker)
{
    // Written as i + 1 < size because size() - 1 would wrap round for an empty vector.
    for (size_t i = 0; i + 1 < bytes.size(); ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] == marker) {
            return i;
        }
    }
    ADD_FAILURE() << "marker " << int{marker} << " not found";
    return 0;
}

// First byte of the entropy-coded data after the (first) start-of-scan header.
size_t ScanDataStart(const Bytes& bytes)
{
    const size_t sos = FindMarker(bytes, 0xDA);
    // The two bytes after the marker are a big-endian length that includes itself but not the
    // marker. With 00 0C there, the data starts 2 + 12 = 14 bytes after sos.
    return sos + 2 + (size_t{bytes[sos + 2]} << 8 | bytes[sos + 3]);
}

// The length must not exceed bytes.size().
Bytes Truncated(const Bytes& bytes, size_t length)
{
    return Bytes(bytes.begin(), bytes.begin() + length);
}

// Takes its own copy, so the good encoding stays intact for the other rows. The size does not
// change: at + with.size() must lie within the bytes.
Bytes Overwritten(Bytes bytes, size_t at, const Bytes& with)
{
    std::copy(with.begin(), with.end(), bytes.begin() + at);
    return bytes;
}

// The baseline frame header holds the height, then the width, 5 bytes in.
Bytes ClaimingSize(const Bytes& bytes, uint16_t width, uint16_t height)
{
    // The 5 bytes are the marker (2), the segment length (2) and the sample precision (1). A
    // progressive file has 0xC2 here instead, so only baseline encodings can be passed.
    const size_t at = FindMarker(bytes, 0xC0) + 5;
    return Overwritten(bytes, at, {uint8_t(height >> 8), uint8_t(height), uint8_t(width >> 8), uint8_t(width)});
}

void ExpectColourNear(const jpeg::DecodedImage& image, int32_t x, int32_t y, Rgb want)
{
    SCOPED_TRACE("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    // Pixels are packed row by row, three bytes each. In a picture 64 wide, pixel (16, 8) starts
    // at (8 * 64 + 16) * 3 = 1584.
    const uint8_t* p = &image.rgb[(size_t(y) * image.width + x) * 3];
    constexpr int Tolerance = 12; // lossy, and chroma is subsampled across the quadrant edges
    EXPECT_NEAR(p[0], want.r, Tolerance);
    EXPECT_NEAR(p[1], want.g, Tolerance);
    EXPECT_NEAR(p[2], want.b, Tolerance);
}

TEST(DecodeJpeg, DecodesPicturesMadeByLibjpeg)
{
    struct Row {
        const char* name;
        int32_t width, height;
        bool progressive;
    };
    const Row rows[] = {
        {"baseline", 64, 32, false},
        {"progressive", 64, 32, true},
        {"sizes that are no multiple of the block size", 37, 23, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto image = jpeg::DecodeJpeg(EncodeQuadrants(row.width, row.height, row.progressive));
        // Has to be an ASSERT, since the lines below dereference the optional.
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->width, row.width);
        EXPECT_EQ(image->height, row.height);
        ASSERT_EQ(image->rgb.size(), size_t(row.width) * row.height * 3);
        // The quarter points lie well inside the quadrants, away from the edges where subsampled
        // chroma mixes. For 37 x 23 they are x = 9 and 27, y = 5 and 17.
        const int32_t left = row.width / 4, right = row.width * 3 / 4;
        const int32_t top = row.height / 4, bottom = row.height * 3 / 4;
        ExpectColourNear(*image, left, top, jpegtest::TopLeft);
        ExpectColourNear(*image, right, top, jpegtest::TopRight);
        ExpectColourNear(*image, left, bottom, jpegtest::BottomLeft);
        ExpectColourNear(*image, right, bottom, jpegtest::BottomRight);
    }
}

TEST(DecodeJpeg, DecodesTheBuiltInInformationPicture)
{
    std::ifstream file(KOLVANE_INFO_JPG, std::ios::binary);
    // Tells a missing file, with its path, apart from a picture that fails to decode.
    ASSERT_TRUE(file) << KOLVANE_INFO_JPG;
    const Bytes bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto image = jpeg::DecodeJpeg(bytes);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 900);
    EXPECT_EQ(image->height, 500);
    EXPECT_EQ(image->rgb.size(), 900u * 500u * 3u);
}

TEST(DecodeJpeg, RefusesDamagedOrForeignInputSilently)
{
    const Bytes good = EncodeQuadrants(64, 32);
    const Bytes progressive = EncodeQuadrants(64, 32, true);
    const size_t scan = ScanDataStart(good);
    const size_t middle = (scan + good.size()) / 2;
    // Keeps the overwrites below in range: the longest one covers scan + 4 to scan + 11.
    ASSERT_LT(scan + 16, good.size());

    struct Row {
        const char* name;
        Bytes bytes;
    };
    // In entropy data 0xFF 0x00 stands for a plain 0xFF byte, so the Huffman row feeds 32 one-bits
    // in a row, and no JPEG code consists of ones only. 0xFF 0xD3 is a restart marker.
    const Row rows[] = {
        {"empty", {}},
        {"random bytes", {0x3A, 0x91, 0x07, 0xEE, 0x52, 0x00, 0xFF, 0x13, 0x88, 0x61, 0xC4, 0x2B}},
        {"PNG header", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0x0D, 'I', 'H', 'D', 'R', 0, 0, 3, 0x84}},
        {"BMP header", {'B', 'M', 0x36, 0x10, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0, 0x28, 0, 0, 0, 0x20, 0, 0, 0}},
        {"start-of-image marker only", {0xFF, 0xD8}},
        {"truncated in the headers", Truncated(good, 20)},
        {"truncated right before the entropy data", Truncated(good, scan)},
        {"truncated in the entropy data", Truncated(good, middle)},
        {"end-of-image marker missing", Truncated(good, good.size() - 2)},
        {"progressive file truncated", Truncated(progressive, progressive.size() * 2 / 3)},
        {"stray marker in the entropy data", Overwritten(good, middle, {0xFF, 0xD3})},
        {"run of one-bits in the entropy data (bad Huffman code)",
         Overwritten(good, scan + 4, {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00})},
        {"frame header claims 65535 x 65535", ClaimingSize(good, 65535, 65535)},
        {"frame header claims 16000 x 16000", ClaimingSize(good, 16000, 16000)},
        {"frame header claims zero height", ClaimingSize(good, 64, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs its own capture: GetCapturedStderr ends it, and a second one cannot start
        // before that.
        testing::internal::CaptureStderr();
        const auto image = jpeg::DecodeJpeg(row.bytes);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_FALSE(image.has_value());
    }
}

TEST(DecodeJpeg, RefusesPicturesBeyondTheSizeLimits)
{
    struct Row {
        const char* name;
        int32_t width, height;
        bool accepted;
    };
    // Width is tested on both sides of its limit. The last row keeps both sides within 16384 but
    // has 16384 * 1025 = 16,793,600 pixels, one row more than 2^24.
    const Row rows[] = {
        {"widest accepted", 16384, 8, true},
        {"one column too wide", 16385, 8, false},
        {"one row too high", 8, 16385, false},
        {"sides accepted but too many pixels", 16384, 1025, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // These pictures are really encoded at their full size, unlike the forged headers above,
        // so the refusal cannot come from missing data.
        const auto image = jpeg::DecodeJpeg(EncodeQuadrants(row.width, row.height));
        EXPECT_EQ(image.has_value(), row.accepted);
    }
}

} // namespace
