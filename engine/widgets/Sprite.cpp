#include "engine/widgets/Sprite.h"

#include "engine/render/Texture.h"
#include "engine/scene/Binder.h"

namespace engine {

REGISTER_COMPONENT(Sprite);
REGISTER_COMPONENT(Picture);

namespace {

/// The picture's own size, in proportion to a width or a height that is given, and without the padding.
Vec2 NaturalSize(const SpriteFrame& frame, const LayoutStyle& layout, Room room) {
    Vec2 size = frame.size;
    if (!frame.IsSliced() && size.x > 0 && size.y > 0) {
        if (room.isExact)
            size *= (room.width + layout.padding.Sum().x) / size.x;
        else if (layout.size[1].kind == Length::Units)
            size *= layout.size[1].value / size.y;
    }
    return size - layout.padding.Sum();
}

Rect Fitted(Vec2 size, const Rect& area) {
    if (size.x <= 0 || size.y <= 0) return area;
    return Align::Center.Within(area, size * std::min(area.width / size.x, area.height / size.y));
}

}  // namespace

void Sprite::Bind(Binder& bind) {
    Widget::Bind(bind);
    BIND_PROPERTIES(bind, sprite, keepAspect);
    bind.Enum("flip", flip,
              {{"none", {false, false}}, {"x", {true, false}}, {"y", {false, true}}, {"xy", {true, true}}});
    bind.Property("fillAmount", fill.amount);
    using enum FillDirection;
    bind.Enum("fillDirection", fill.direction,
              {{"right", Right},
               {"left", Left},
               {"up", Up},
               {"down", Down},
               {"clockwise", Clockwise},
               {"counterclockwise", Counterclockwise}});
}

void Sprite::SetSprite(std::string_view name) {
    if (name == sprite.Text()) return;
    sprite = SpriteName(name);
    InvalidateLayout();
}

void Sprite::SizeToPicture() {
    SetWidth({});
    SetHeight({});
}

Vec2 Sprite::MeasureContent(Room room) {
    const SpriteFrame* frame = sprite.Frame();
    if (!frame || !frame->texture) return Widget::MeasureContent(room);
    const bool isBackground = frame->IsSliced() && HasFlowingChildren();
    return isBackground ? Widget::MeasureContent(room) : NaturalSize(*frame, layout, room);
}

void Sprite::Paint(Brush& brush) {
    const SpriteFrame* frame = ShownFrame();
    if (!frame) return;
    if (flip.x || flip.y) brush.Flip(Area(), flip.x, flip.y);
    brush.Sprite(*frame, keepAspect ? Fitted(frame->size, Area()) : Area(), color, fill);
}

void Picture::Bind(Binder& bind) {
    Widget::Bind(bind);
    BIND_PROPERTIES(bind, texture, uv, keepAspect);
}

void Picture::SetTexture(Ptr<Texture> value) {
    texture = std::move(value);
    InvalidateLayout();
}

void Picture::SetUv(const Rect& part) {
    uv = part;
    InvalidateLayout();
}

SpriteFrame Picture::Frame() const {
    return {texture.get(), uv, texture->Size() * glm::abs(uv.Size())};
}

Vec2 Picture::MeasureContent(Room room) {
    return texture ? NaturalSize(Frame(), layout, room) : Widget::MeasureContent(room);
}

void Picture::Paint(Brush& brush) {
    if (texture) brush.Sprite(Frame(), keepAspect ? Fitted(Frame().size, Area()) : Area(), color);
}

}  // namespace engine
