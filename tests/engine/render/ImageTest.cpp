#include "engine/render/Image.h"

#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

constexpr Pixel Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};

TEST(ImageTest, FilesKeepThePixels) {
    Image image(17, 16, Red);
    image.Fill({0, 8, 17, 8}, {0, 0, 255, 128});
    EXPECT_EQ(Image::Decode(image.EncodePng(), "a.png"), image);

    const Image photo = Image::Decode(image.EncodeJpeg(95), "a.jpg");
    ASSERT_EQ(photo.Area(), image.Area());
    EXPECT_NEAR(photo.At(3, 1).r, 255, 8);
    EXPECT_NEAR(photo.At(3, 14).g, 127, 8) << "half transparent over white";
}

TEST(ImageTest, RefusesLargeAndBrokenFilesByName) {
    const std::string png = Image(4, 4, Red).EncodePng(), jpeg = Image(4, 4, Red).EncodeJpeg();
    std::string tallJpeg = jpeg;
    tallJpeg.replace(jpeg.find("\xff\xc0") + 5, 2, "\x10\x01");
    const std::pair<std::string, std::string> cases[] = {
        {Image(4097, 1).EncodePng().substr(0, 33), "x: the picture is 4097x1"},  // the header alone decides
        {tallJpeg, "x: the picture is 4x4097"},
        {png.substr(0, 45), "x: broken picture"},
        {jpeg.substr(0, 12), "x: not a PNG or JPEG"},
        {"GIF89a", "x: not a PNG or JPEG"},
        {"", "x: not a PNG or JPEG"}};
    for (const auto& test : cases)
        EXPECT_EQ(ErrorOf([&] { Image::Decode(test.first, "x"); }).substr(0, test.second.size()), test.second);
    EXPECT_EQ(Image::Decode(Image(4096, 1).EncodePng(), "x").Width(), 4096);
}

TEST(ImageTest, CompositesWithinItsEdges) {
    Image image(2, 2, Red);
    image.Overlay(Image(2, 2, {0, 0, 255, 51}), 1, -1);
    EXPECT_EQ(image.At(1, 0), (Pixel{204, 0, 51, 255}));
    EXPECT_EQ(image.At(1, 1), Red);
    image.Paste(Image(5, 5, Blue), -4, 1);
    EXPECT_EQ(image.Cropped({-1, 1, 2, 9}), Image(1, 1, Blue));
    image.Multiply(Image(1, 1, {128, 255, 255, 128}));
    EXPECT_EQ(image.At(1, 1), (Pixel{128, 0, 0, 128}));
}

TEST(ImageTest, ResizingKeepsTransparentColourOut) {
    Image image(2, 1);
    image.Set(0, 0, Red);
    EXPECT_EQ(image.Resized(1, 1).At(0, 0), (Pixel{255, 0, 0, 128}));
    EXPECT_EQ(image.Resized(4, 1).At(1, 0), (Pixel{255, 0, 0, 191}));
}

}  // namespace
}  // namespace engine
