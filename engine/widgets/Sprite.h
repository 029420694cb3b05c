// Widgets that show a picture: from an atlas by name, or a texture of their own.
#pragma once

#include "engine/widgets/Brush.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Sprite : public Widget {
public:
    void Bind(Binder& bind) override;

    const std::string& GetSprite() const { return sprite.Text(); }
    void SetSprite(std::string_view name);
    /// Drops a given size: from now on it is as large as its picture.
    void SizeToPicture();
    void SetKeepAspect(bool on) { keepAspect = on; }
    void SetFlip(bool x, bool y) { flip = {x, y}; }

    float FillAmount() const { return fill.amount; }
    void SetFillAmount(float amount) { fill.amount = Clamp01(amount); }

protected:
    Vec2 MeasureContent(Room room) override;
    void Paint(Brush& brush) override;
    /// A row, column or grid with a background is a panel.
    bool IsSolid() const override { return sprite && layout.flow != Flow::Stack; }
    virtual const SpriteFrame* ShownFrame() const { return sprite.Frame(); }

    SpriteName sprite;

private:
    Fill fill;
    glm::bvec2 flip{false};
    bool keepAspect = false;
};

/// A photograph, a portrait, a backdrop.
class Picture final : public Widget {
public:
    void Bind(Binder& bind) override;

    const Ptr<Texture>& GetTexture() const { return texture; }
    /// With none it shows nothing.
    void SetTexture(Ptr<Texture> value);
    /// The part that shows, in fractions from the texture's top left.
    void SetUv(const Rect& part);
    void SetKeepAspect(bool on) { keepAspect = on; }

private:
    SpriteFrame Frame() const;
    Vec2 MeasureContent(Room room) override;
    void Paint(Brush& brush) override;

    Ptr<Texture> texture;
    Rect uv{0, 0, 1, 1};
    bool keepAspect = false;
};

}  // namespace engine
