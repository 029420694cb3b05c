// A picture that can be drawn. Its pixels stay readable, and reach the graphics driver when they are first needed.
// Those of a picture from the game's files are let go once the driver has them, and read from the file again if
// they are needed after that.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/render/Fingerprint.h"
#include "engine/render/GpuObject.h"
#include "engine/render/Image.h"

namespace engine {

class Texture {
public:
    static constexpr std::array<std::string_view, 2> Extensions{".png", ".jpg"};
    /// Also for downloaded bytes: see Image::Decode.
    static Ptr<Texture> FromBytes(std::string_view bytes, std::string_view name);
    /// A picture that came within another file: it keeps its bytes, which are smaller than its pixels, and decodes
    /// them again when the pixels are needed after they were sent.
    static Ptr<Texture> FromEncoded(std::string bytes, std::string_view name);
    /// The picture of a resource file, whose pixels can be read from it again.
    static Ptr<Texture> FromFile(std::string_view bytes, std::string_view file);
    /// The two halves of FromFile, for reading ahead: the first on any thread.
    static Image Prepare(std::string_view bytes, std::string_view file) { return Image::Decode(bytes, file); }
    static Ptr<Texture> FromPrepared(Image image, std::string_view file);
    /// One shared white pixel.
    static const Ptr<Texture>& White();

    explicit Texture(Image image, std::string name = {});
    Texture(int width, int height, const Color& fill);
    /// A white picture, transparent throughout, that keeps only its alpha (see SetWhite). Only the parts edited so far
    /// reach the driver, as the glyphs fill it shelf by shelf, so nothing may draw a part that was never edited.
    static Texture Coverage(int width, int height, std::string name);

    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return Vec2(Width(), Height()); }

    /// Reads the file again if the pixels were let go. Throws for a white picture, which keeps only its alpha.
    const Image& GetImage() const;
    /// Whether the pixels are in memory rather than only in the driver's.
    bool HoldsPixels() const { return !(white ? coverage.empty() : image.Pixels().empty()) || width * height == 0; }
    void SetImage(Image newImage);
    /// The pixels, for a change that stays within `area` (all of them if none is given); only those are sent again.
    /// Throws for a white picture.
    Image& Edit(const PixelRect& area);
    Image& Edit() { return Edit(Area()); }
    /// The alpha of a white picture, a row of Width() bytes after another from the top, for a change that stays
    /// within `area`; only that is sent again. Throws for any other picture.
    std::span<uint8_t> EditAlpha(const PixelRect& area);
    PixelRect Area() const { return {0, 0, width, height}; }

    /// Changes whenever the pixels, or how they reach the driver, do.
    uint64_t Revision() const { return revision; }

    /// Whether every pixel is wholly opaque, so that a cut-out drawn with it has no holes.
    bool IsOpaque() const { return Look().opaque; }
    /// Whether every pixel is opaque white: drawn as a main picture, it changes nothing.
    bool IsBlank() const { return Look().blank; }
    /// A part of `uv` (from the top left, 0 to 1), as large as is quickly found, within which every pixel that a read
    /// may blend in is wholly opaque, where `reach` is how many pixels of the picture one pixel on the screen spans.
    /// None where there is no such part or it cannot be told: a white picture, or one whose pixels were let go before
    /// they were looked at so.
    std::optional<Rect> OpaquePartOf(const Rect& uv, float reach) const;

    /// Mipmaps keep a picture smooth when it is drawn small. One that changes often, as the glyphs do, goes without.
    void SetMipmaps(bool on);
    /// For a picture whose every pixel is white, so that only its alpha differs, as the glyphs are: it keeps one byte
    /// of each pixel rather than four, here and in the driver, and is changed by EditAlpha.
    void SetWhite(bool on);
    bool IsWhite() const { return white; }

    /// How a draw wants the pixels: blending filters premultiplied ones, so that no dark fringe appears.
    enum class Alpha { Straight, Premultiplied };
    /// How a draw reads the pixels. Things with a material repeat the picture and read the one mipmap level nearest
    /// their size: on a surface whose size on the screen changes slowly, nobody can tell it from a blend of two,
    /// which costs a software renderer twice the reads on every pixel. Widgets clamp it and blend two levels, since an
    /// icon that grows or shrinks would step from one level to the next. Widgets that show nowhere at less than half
    /// their size read every pixel from the first level all the same, and are read from it alone, which spares a
    /// software renderer choosing a level for each block of pixels.
    enum class Sampling { Material, Widget, WidgetFirstLevel };
    /// Binds the picture to the active texture unit, sending what has changed. An opaque picture is the same in both
    /// forms, and is sent once.
    void Bind(Alpha alpha, Sampling sampling) const;
    /// Sends the picture in that form now rather than in the frame that first draws it, and binds it: a large picture
    /// costs that frame its time, and its pixels, which a picture from the game's files lets go once they are sent,
    /// would add to that frame's memory. Needs a GL context.
    void SendAhead(Alpha alpha) const { Sent(alpha); }

private:
    struct Upload {
        GpuObject object;
        PixelRect stale;
        Sampling sampling = Sampling::Material;
    };
    struct Summary {
        bool opaque = false, blank = false;
    };
    const Summary& Look() const;
    /// For each block of BlockSide pixels each way, from the top left row by row, whether all are opaque: none if the
    /// pixels were let go before it was worked out.
    const std::vector<bool>* SolidBlocks() const;
    static constexpr int BlockSide = 4;
    /// Binds the upload of that form, sending what has changed.
    Upload& Sent(Alpha alpha) const;
    void Send(Upload& upload, Alpha alpha) const;
    void SendColour(const PixelRect& area, Alpha alpha) const;
    void SendAlpha(const PixelRect& area) const;
    void DropUploads();
    /// Reads the pixels from the file again if they were let go.
    void Restore() const;
    /// Keeps only the alpha of `image`.
    void KeepAlpha() const;
    void Edited(const PixelRect& area);

    mutable Image image;                    ///< empty once sent if `isFile`, and always if `white`
    mutable std::vector<uint8_t> coverage;  ///< the alpha of a white picture, as `image` is otherwise
    std::string name;
    int width = 0, height = 0;
    bool isFile = false;  ///< the pixels are those of the resource file `name`, or of `encoded`
    std::string encoded;  ///< the bytes of a picture that came within another file
    bool mipmaps = true;
    bool white = false;
    bool sparse = false;  ///< made by Coverage: only the `edited` part is ever drawn
    PixelRect edited;
    uint64_t revision = NewRevision();
    mutable std::array<Upload, 2> uploads;
    mutable std::optional<Summary> look;                   ///< worked out again after each change of the pixels
    mutable std::optional<std::vector<bool>> solidBlocks;  ///< so too
};

}  // namespace engine
