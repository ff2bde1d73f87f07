/*
 * Checks the stored bytes of the embedded bitmaps, JPEG pictures and icon, not just what a decoder
 * makes of them. Header fields are read at fixed offsets, or by walking the segments in the case
 * of the JPEG files. For the apparatus bitmap and the icon, pixels worked out by hand from the
 * bytes are then compared with the decoded picture, which confirms row order and channel order.
 */
#include "Pictures.h"

#include <gtest/gtest.h>

#include <QImageReader>

#include <vector>

using namespace pictures;

TEST(FileFormat, BitmapsAre24BitBottomUpWithoutColourTable)
{
    struct Bitmap {
        const char* resource;
        int width, height;
        // The 54 is a 14-byte file header plus a 40-byte info header. A row of 825 pixels takes
        // 2475 bytes and is padded to 2476; 920 and 172 pixels give 2760 and 516, which need no
        // padding.
        int fileSize; // headers plus rows padded to 4 bytes
    };
    const std::vector<Bitmap> bitmaps{
        {":/apparatus.bmp", 920, 441, 54 + 2760 * 441},
        {":/en/apparatus.bmp", 920, 441, 54 + 2760 * 441},
        {":/tube.bmp", 825, 227, 54 + 2476 * 227},
        {":/credit.bmp", 172, 23, 54 + 516 * 23},
    };
    for (const Bitmap& bmp : bitmaps) {
        SCOPED_TRACE(bmp.resource);
        const QByteArray data = Bytes(bmp.resource);
        // Guards the reads below, which would otherwise run past the end of a short file.
        ASSERT_EQ(data.size(), bmp.fileSize);
        EXPECT_EQ(data.left(2), "BM");
        EXPECT_EQ(U32(data, 2), uint32_t(bmp.fileSize));
        EXPECT_EQ(U32(data, 10), 54u) << "pixels right after the two headers: no colour table";
        EXPECT_EQ(U32(data, 14), 40u);
        EXPECT_EQ(U32(data, 18), uint32_t(bmp.width));
        EXPECT_EQ(int32_t(U32(data, 22)), bmp.height) << "positive height: rows bottom-up";
        EXPECT_EQ(U16(data, 26), 1u);
        EXPECT_EQ(U16(data, 28), 24u);
        EXPECT_EQ(U32(data, 30), 0u) << "uncompressed";
        EXPECT_EQ(U32(data, 46), 0u) << "no colours used from a table";
        EXPECT_EQ(QImage(bmp.resource).size(), QSize(bmp.width, bmp.height)) << "Qt's own reader takes it";
    }
}

// Where the bitmap rows lie: the first stored row is the picture's bottom row.
TEST(FileFormat, BitmapRowsAreStoredBottomUp)
{
    const QByteArray data = Bytes(":/apparatus.bmp");
    const QImage picture = Image(":/apparatus.bmp");
    ASSERT_FALSE(picture.isNull());
    // Stored row 0 is the bottom one, so picture row y is stored row 440 - y; row 150 is stored
    // row 290 and begins at byte 800454. Each pixel is kept as blue, green, red, hence the
    // reversed offsets.
    auto stored = [&](int row, int x) {
        const int offset = 54 + row * 2760 + 3 * x;
        return Rgb{uint8_t(data[offset + 2]), uint8_t(data[offset + 1]), uint8_t(data[offset])};
    };
    EXPECT_EQ(stored(440, 500), White) << "the last stored row is the white top row";
    EXPECT_EQ(stored(0, 500), Ground);
    EXPECT_EQ(stored(440 - 41, 400), Frame) << "the top wall, row 41";
    for (int x : {0, 75, 738, 919})
        EXPECT_EQ(stored(440 - 150, x), At(picture, x, 150)) << "x " << x;
}

// Baseline JFIF in YCbCr, chroma halved both ways, 300 dots per inch.
class InformationPictureFile : public testing::TestWithParam<const char*> {};

TEST_P(InformationPictureFile, IsBaselineJfif)
{
    const QByteArray data = Bytes(GetParam());
    ASSERT_GT(data.size(), 20);
    // JPEG stores its numbers with the high byte first. The casts matter because a plain char may
    // be signed, and 0xFF would then spread its sign into the upper bits.
    auto u16be = [&](int offset) { return uint32_t(uint8_t(data[offset])) << 8 | uint8_t(data[offset + 1]); };
    ASSERT_EQ(u16be(0), 0xFFD8u);

    bool jfif = false;
    std::vector<uint32_t> frames;
    int offset = 2;
    while (offset + 4 <= data.size()) {
        ASSERT_EQ(uint8_t(data[offset]), 0xFF) << "marker expected at " << offset;
        const uint32_t marker = u16be(offset);
        const int length = int(u16be(offset + 2));
        const int body = offset + 4;
        // The length of 5 takes in the zero byte that ends the identifier.
        if (marker == 0xFFE0 && data.mid(body, 5) == QByteArray("JFIF", 5)) {
            jfif = true;
            EXPECT_EQ(uint8_t(data[body + 7]), 1) << "density in dots per inch";
            EXPECT_EQ(u16be(body + 8), 300u);
            EXPECT_EQ(u16be(body + 10), 300u);
        }
        // Markers 0xFFC0 to 0xFFCF start a frame, except for these three, which serve other
        // purposes. Collecting every frame marker lets the check after the loop reject progressive
        // files too.
        if (marker >= 0xFFC0 && marker <= 0xFFCF && marker != 0xFFC4 && marker != 0xFFC8 && marker != 0xFFCC) {
            frames.push_back(marker);
            EXPECT_EQ(uint8_t(data[body]), 8) << "8-bit samples";
            EXPECT_EQ(u16be(body + 1), 500u);
            EXPECT_EQ(u16be(body + 3), 900u);
            ASSERT_EQ(uint8_t(data[body + 5]), 3) << "three components";
            // Each component takes three bytes, the second being its sampling factors, so they sit
            // at 7, 10 and 13.
            EXPECT_EQ(uint8_t(data[body + 7]), 0x22) << "luma sampled 2 x 2";
            EXPECT_EQ(uint8_t(data[body + 10]), 0x11);
            EXPECT_EQ(uint8_t(data[body + 13]), 0x11);
        }
        // Compressed data without segment lengths follows the scan header, so the walk must end
        // here.
        if (marker == 0xFFDA)
            break;
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16 is
        // followed by one at 20.
        offset += 2 + length;
    }
    EXPECT_TRUE(jfif);
    EXPECT_EQ(frames, std::vector<uint32_t>{0xFFC0}) << "one baseline frame";
    EXPECT_EQ(u16be(int(data.size()) - 2), 0xFFD9u);
}

INSTANTIATE_TEST_SUITE_P(German, InformationPictureFile, testing::Values(":/info.jpg", ":/info-realistic.jpg"));
INSTANTIATE_TEST_SUITE_P(English, InformationPictureFile, testing::Values(":/en/info.jpg", ":/en/info-realistic.jpg"));

TEST(FileFormat, IconIsOne8BitImageWithFullPaletteAndEmptyMask)
{
    const QByteArray data = Bytes(":/kolvane.ico");
    // The mask has one bit per pixel, so 32 pixels fill 4 bytes a row. The parts add up to 2238
    // bytes.
    constexpr int Directory = 6 + 16, Header = 40, Palette = 256 * 4, Colours = 32 * 32, Mask = 32 * 4;
    ASSERT_EQ(data.size(), Directory + Header + Palette + Colours + Mask);
    EXPECT_EQ(U16(data, 0), 0u);
    EXPECT_EQ(U16(data, 2), 1u) << "an icon";
    EXPECT_EQ(U16(data, 4), 1u) << "one image";
    EXPECT_EQ(uint8_t(data[6]), 32);
    EXPECT_EQ(uint8_t(data[7]), 32);
    EXPECT_EQ(uint8_t(data[8]), 0) << "256 colours";
    EXPECT_EQ(U16(data, 12), 8u);
    EXPECT_EQ(U32(data, 14), uint32_t(Header + Palette + Colours + Mask));
    EXPECT_EQ(U32(data, 18), uint32_t(Directory));

    EXPECT_EQ(U32(data, Directory), 40u);
    EXPECT_EQ(U32(data, Directory + 4), 32u);
    // An icon's header gives twice the height, because the mask is stacked with the colours.
    EXPECT_EQ(U32(data, Directory + 8), 64u) << "colour bitmap and mask";
    EXPECT_EQ(U16(data, Directory + 14), 8u);
    EXPECT_EQ(U32(data, Directory + 16), 0u);

    const QByteArray mask = data.right(Mask);
    EXPECT_EQ(mask.count('\0'), Mask) << "no pixel is transparent";

    // The colour bitmap, bottom-up, through the palette gives the picture.
    const QImage icon = Image(":/kolvane.ico");
    ASSERT_EQ(icon.size(), QSize(32, 32));
    const int palette = Directory + Header;
    const int pixels = palette + Palette;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Each byte is an index into palette entries of four bytes: blue, green, red and one
            // unused. Pixel (0, 0) is at byte 1086 + 31 * 32 = 2078. The cast keeps indices above
            // 127 from turning negative.
            const int entry = palette + 4 * uint8_t(data[pixels + (31 - y) * 32 + x]);
            const Rgb colour{uint8_t(data[entry + 2]), uint8_t(data[entry + 1]), uint8_t(data[entry])};
            ASSERT_EQ(colour, At(icon, x, y)) << "at (" << x << ", " << y << ")";
        }
    }
}
