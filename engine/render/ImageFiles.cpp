// Image's file formats, on SDL_image, and the common kind of PNG on libpng itself.
#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>

#include <cstring>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/device/Files.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Header {
    const char* format;
    uint32_t width, height;
};

/// SDL_image would otherwise load its codecs at first use, which is not safe on several threads at once.
void LoadCodecs() {
    [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (char byte : bytes.substr(at, count)) value = value << 8 | uint8_t(byte);
    return value;
}

std::optional<Header> PngHeader(std::string_view bytes) {
    if (bytes.size() < 24 || !bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.substr(12, 4) != "IHDR") return {};
    return Header{"PNG", BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

/// Walks the segments up to the frame header. Anything unusual is refused, lest the decoder find another header.
std::optional<Header> JpegHeader(std::string_view bytes) {
    if (!bytes.starts_with("\xff\xd8")) return {};
    for (size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xff';) {
        const uint8_t marker = bytes[at + 1];
        if (marker == 0xff) {  // padding
            ++at;
            continue;
        }
        if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda)) return {};
        const bool isFrame = marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (isFrame) return Header{"JPG", BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        at += 2 + BigEndian(bytes, at + 2, 2);
    }
    return {};
}

/// One PNG being read straight into a picture's pixels. libpng reports a broken file by a jump back into the function
/// that armed it, so those functions hold nothing that needs destroying.
class PngReader {
public:
    explicit PngReader(std::string_view bytes) : bytes(bytes) {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning);
        if (png) info = png_create_info_struct(png);
        if (info) png_set_read_fn(png, this, OnRead);
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }

    /// Reads the header. False if the picture is not of the kind read here: 8 bits a channel, in colour, with or
    /// without alpha, neither interlaced nor with a transparent colour; SDL_image reads the rest.
    bool IsPlain() {
        if (!info) return false;
        if (setjmp(png_jmpbuf(png))) return false;
        png_read_info(png, info);
        const int type = png_get_color_type(png, info);
        if (png_get_bit_depth(png, info) != 8 || (type != PNG_COLOR_TYPE_RGB && type != PNG_COLOR_TYPE_RGBA) ||
            png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || png_get_valid(png, info, PNG_INFO_tRNS))
            return false;
        if (type == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0xff, PNG_FILLER_AFTER);  // opaque, as SDL_image has it
        png_read_update_info(png, info);
        return true;
    }
    int Width() const { return int(png_get_image_width(png, info)); }
    int Height() const { return int(png_get_image_height(png, info)); }

    /// Reads the rows into `pixels`, which hold the whole picture. False, with Message() set, if the file is broken.
    bool ReadInto(Pixel* pixels) {
        if (setjmp(png_jmpbuf(png))) return false;
        for (int y = 0, width = Width(), height = Height(); y < height; ++y)
            png_read_row(png, reinterpret_cast<png_bytep>(pixels + size_t(y) * width), nullptr);
        png_read_end(png, nullptr);
        return true;
    }
    const char* Message() const { return message; }

private:
    static PngReader& Of(png_structp png) { return *static_cast<PngReader*>(png_get_io_ptr(png)); }
    static void OnRead(png_structp png, png_bytep into, size_t count) {
        PngReader& reader = Of(png);
        if (count > reader.bytes.size() - reader.at) png_error(png, "the file ends too soon");
        std::memcpy(into, reader.bytes.data() + reader.at, count);
        reader.at += count;
    }
    static void OnError(png_structp png, png_const_charp text) {
        auto& reader = *static_cast<PngReader*>(png_get_error_ptr(png));
        std::snprintf(reader.message, sizeof reader.message, "%s", text);
        png_longjmp(png, 1);
    }
    static void OnWarning(png_structp, png_const_charp) {}

    std::string_view bytes;
    size_t at = 0;
    png_structp png = nullptr;
    png_infop info = nullptr;
    char message[200] = "";
};

/// SDL_image's picture in our pixels, or the error that it reports.
Image DecodeBySdl(std::string_view bytes, std::string_view name, const char* format) {
    LoadCodecs();
    Surface surface(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, format), SDL_FreeSurface);
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) throw Error("{}: broken picture ({})", name, SDL_GetError());

    Image image(surface->w, surface->h);
    for (int y = 0; y < image.Height(); ++y)
        std::memcpy(image.Pixels().data() + size_t(y) * image.Width(),
                    static_cast<char*>(surface->pixels) + y * surface->pitch, image.Width() * sizeof(Pixel));
    return image;
}

/// Runs an encoder and gathers what it writes.
template <class Save>
std::string Encode(const Image& image, Save save) {
    LoadCodecs();
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.Pixels().data()), image.Width(), image.Height(), 32,
                                           image.Width() * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.seek = [](SDL_RWops* self, Sint64, int) {
        return Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (image.Area().IsEmpty()) throw Error("an empty picture cannot be encoded");
    if (!surface || save(surface.get(), &sink) != 0) throw Error("a picture cannot be encoded: {}", SDL_GetError());
    return bytes;
}

}  // namespace

Image Image::Decode(std::string_view bytes, std::string_view name) {
    std::optional<Header> header = PngHeader(bytes);
    if (!header) header = JpegHeader(bytes);
    if (!header) throw Error("{}: not a PNG or JPEG picture", name);
    if (header->width > MaxSide || header->height > MaxSide)
        throw Error("{0}: the picture is {1}x{2}, larger than {3}x{3}", name, header->width, header->height, MaxSide);

    if (header->format == std::string_view("PNG")) {
        // Read in place: through SDL_image the pixels were copied twice more, a third of the time for a large one.
        PngReader png(bytes);
        if (png.IsPlain()) {
            Image image(png.Width(), png.Height());
            if (!png.ReadInto(image.Pixels().data())) throw Error("{}: broken picture ({})", name, png.Message());
            return image;
        }
    }
    return DecodeBySdl(bytes, name, header->format);
}

std::string Image::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::string Image::EncodeJpeg(int quality) const {
    Image flat(width, height, {255, 255, 255, 255});
    flat.Overlay(*this, 0, 0);
    return Encode(flat,
                  [=](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

void Image::SavePng(const std::string& file) const {
    WriteFileAtomically(file, EncodePng());
}

}  // namespace engine
