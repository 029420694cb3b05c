/*
 * Encodes, decodes and edits tiny pictures whose pixels can be worked out by hand. Results are
 * compared exactly, except after JPEG, which loses detail. Files come from the encoders
 * themselves, from bytes written out here or from encoded files cut short or altered, and go
 * through Image::Decode, whose second argument is the name that its errors begin with.
 */
#include "engine/render/Image.h"

#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

using namespace std::literals;

constexpr Pixel Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};

TEST(ImageTest, FilesKeepThePixels) {
    Image image(17, 16, Red);
    // Fill replaces pixels instead of blending: the lower half keeps its alpha of 128, or the
    // green checked below would be 0.
    image.Fill({0, 8, 17, 8}, {0, 0, 255, 128});
    EXPECT_EQ(Image::Decode(image.EncodePng(), "a.png"), image);

    // JPEG has no alpha, so the picture is laid over white: green becomes 255 - 128 = 127. Rows 1
    // and 14 lie away from the seam at row 8, where colours bleed.
    const Image photo = Image::Decode(image.EncodeJpeg(95), "a.jpg");
    ASSERT_EQ(photo.Area(), image.Area());
    EXPECT_NEAR(photo.At(3, 1).r, 255, 8);
    EXPECT_NEAR(photo.At(3, 14).g, 127, 8) << "half transparent over white";
}

// The literals end in sv because the bytes contain zeros, at which a plain C string would stop.
TEST(ImageTest, PngsOfEveryKindReadAsColourAndAlpha) {
    constexpr Pixel White{255, 255, 255, 255}, Black{0, 0, 0, 255}, ClearBlue{0, 0, 255, 0};
    // Two pixels each: red and blue in colour, blue keyed as transparent, a palette of blue and red (read red, blue),
    // and white and black in 16-bit grey.
    const std::tuple<std::string_view, Pixel, Pixel> cases[] = {
        {"\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x02\x00"
         "\x00\x00\x7b\x40\xe8\xdd\x00\x00\x00\x0d\x49\x44\x41\x54\x78\xda\x63\xf8\xcf\x00\x04\xff\x01\x07\x00\x01\xff"
         "\x3d\x7d\x8c\x49\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv,
         Red, Blue},
        {"\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x02\x00"
         "\x00\x00\x7b\x40\xe8\xdd\x00\x00\x00\x06\x74\x52\x4e\x53\x00\x00\x00\x00\x00\xff\x43\xa4\xe8\x1c\x00\x00\x00"
         "\x0d\x49\x44\x41\x54\x78\xda\x63\xf8\xcf\x00\x04\xff\x01\x07\x00\x01\xff\x3d\x7d\x8c\x49\x00\x00\x00\x00\x49"
         "\x45\x4e\x44\xae\x42\x60\x82"sv,
         Red, ClearBlue},
        {"\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x03\x00"
         "\x00\x00\xc3\xfc\x8f\xb8\x00\x00\x00\x06\x50\x4c\x54\x45\x00\x00\xff\xff\x00\x00\xc5\xfa\x8b\xd3\x00\x00\x00"
         "\x0b\x49\x44\x41\x54\x78\xda\x63\x60\x64\x00\x00\x00\x05\x00\x02\x42\xc2\x44\x9f\x00\x00\x00\x00\x49\x45\x4e"
         "\x44\xae\x42\x60\x82"sv,
         Red, Blue},
        {"\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x10\x00\x00"
         "\x00\x00\x81\xd9\xfc\x15\x00\x00\x00\x0d\x49\x44\x41\x54\x78\xda\x63\xf8\xff\x9f\x81\x01\x00\x06\xfe\x01\xff"
         "\x2a\xdc\x47\xf5\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv,
         White, Black},
    };
    for (const auto& [png, left, right] : cases) {
        const Image image = Image::Decode(png, "two.png");
        ASSERT_EQ(image.Area(), (PixelRect{0, 0, 2, 1}));
        EXPECT_EQ(image.At(0, 0), left);
        EXPECT_EQ(image.At(1, 0), right);
    }
}

TEST(ImageTest, RefusesLargeAndBrokenFilesByName) {
    const std::string png = Image(4, 4, Red).EncodePng(), jpeg = Image(4, 4, Red).EncodeJpeg();
    std::string tallJpeg = jpeg;
    // In a JPEG's frame header the height follows the two marker bytes, two of length and one of
    // precision. 0x1001 is 4097, one more than allowed.
    tallJpeg.replace(jpeg.find("\xff\xc0") + 5, 2, "\x10\x01");
    const std::pair<std::string, std::string> cases[] = {
        {Image(4097, 1).EncodePng().substr(0, 33), "x: the picture is 4097x1"},  // the header alone decides
        {tallJpeg, "x: the picture is 4x4097"},
        {png.substr(0, 45), "x: broken picture"},
        {png.substr(0, png.size() - 16), "x: broken picture"},  // within its pixels
        {jpeg.substr(0, 12), "x: not a PNG or JPEG"},
        {"GIF89a", "x: not a PNG or JPEG"},
        {"", "x: not a PNG or JPEG"}};
    // Only the start of each message is compared; its remainder is free to say more.
    for (const auto& test : cases)
        EXPECT_EQ(ErrorOf([&] { Image::Decode(test.first, "x"); }).substr(0, test.second.size()), test.second);
    EXPECT_EQ(Image::Decode(Image(4096, 1).EncodePng(), "x").Width(), 4096);
}

TEST(ImageTest, CompositesWithinItsEdges) {
    Image image(2, 2, Red);
    // Of the overlay only one pixel falls inside, at (1, 0). Its alpha of 51 is a fifth, giving
    // 255 * 0.8 = 204 red and 51 blue.
    image.Overlay(Image(2, 2, {0, 0, 255, 51}), 1, -1);
    EXPECT_EQ(image.At(1, 0), (Pixel{204, 0, 51, 255}));
    EXPECT_EQ(image.At(1, 1), Red);
    image.Paste(Image(5, 5, Blue), -4, 1);
    // The paste reaches only (0, 1), and the crop is cut to that same pixel.
    EXPECT_EQ(image.Cropped({-1, 1, 2, 9}), Image(1, 1, Blue));
    // A single pixel multiplies the whole picture, alpha included.
    image.Multiply(Image(1, 1, {128, 255, 255, 128}));
    EXPECT_EQ(image.At(1, 1), (Pixel{128, 0, 0, 128}));
}

TEST(ImageTest, ResizingKeepsTransparentColourOut) {
    Image image(2, 1);
    image.Set(0, 0, Red);
    // Colours are weighted by alpha: the clear pixel halves the alpha to 128 but doesn't darken
    // the red.
    EXPECT_EQ(image.Resized(1, 1).At(0, 0), (Pixel{255, 0, 0, 128}));
    // This pixel's centre lies a quarter of the way to the clear one, so its alpha is 0.75 * 255 =
    // 191.
    EXPECT_EQ(image.Resized(4, 1).At(1, 0), (Pixel{255, 0, 0, 191}));
}

}  // namespace
}  // namespace engine
