// What a widget paints with: rectangles, sprites and text in its own space, set on whole pixels where that can be done.
#pragma once

#include "engine/widgets/Atlas.h"
#include "engine/widgets/Widget.h"

namespace engine {

enum class FillDirection { Right, Left, Up, Down, Clockwise, Counterclockwise };

/// How much of a sprite shows.
struct Fill {
    float amount = 1;
    FillDirection direction = FillDirection::Right;
};

struct TextLook {
    Color color;
    float outline = 0;
    Color outlineColor = Color::Black;
    Vec2 shadow{0};
    Color shadowColor = Color::Black.WithAlpha(0.25f);
    size_t shown = SIZE_MAX;  ///< how many characters
};

class Brush {
public:
    /// `origin` is where the top of the widget tree stands in the world.
    Brush(DrawList& list, Vec3 origin);
    /// Turns to the next widget.
    void Begin(const Mat4& widgetToWorld, const Shading& widgetShading, const Placement& placement);

    /// Hides what this widget paints from now on outside the area.
    void Clip(const Rect& area);
    /// Mirrors what this widget paints from now on, within the area.
    void Flip(const Rect& area, bool x, bool y);
    /// From now on the widget's space is the canvas's.
    void UseCanvasSpace();
    /// From now on the widget's plane is turned to the camera.
    void FaceCamera();

    void Rectangle(const Rect& area, Color color);
    void Sprite(const SpriteFrame& frame, const Rect& area, Color color, Fill fill = {});
    /// The lines are aligned one by one, and as a block, within the area.
    void Text(const TextLayout& text, FontWeight weight, const Rect& area, Align align, const TextLook& look);

private:
    struct TextPass {
        Vec2 offset{0};
        float outline = 0;
        Color color;
        bool takesMarkup = false;
    };

    Vec2 Snapped(Vec2 point) const;
    float GlyphDensity() const;
    Color Shaded(Color color) const;
    std::optional<Rect> LocalClip() const;
    void AddQuad(const Rect& area, const Rect& uv, Color color, const std::optional<Rect>& crop);
    void AddSlices(const SpriteFrame& frame, const Rect& area, const Rect& shown, Color color);
    void AddFan(const SpriteFrame& frame, const Rect& area, Fill fill, Color color);
    void AddGlyphs(const TextLayout& text, FontWeight weight, const Rect& area, Align align, size_t shown,
                   const TextPass& pass);
    void Submit(const Texture* texture, bool isCropped);

    DrawList& list;
    Vec3 origin;
    bool onCanvas;
    float pixelsPerUnit;
    std::vector<BatchVertex>& corners;
    Mat4 toWorld{1};
    Shading shading;
    std::optional<Bounds> clip;
    Batch batch;
};

}  // namespace engine
