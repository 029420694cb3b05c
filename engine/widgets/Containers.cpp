/*
 * Row, Column and Grid are sprites that only preset how their children flow and align, while
 * Blocker paints itself over the whole screen.
 */
#include "engine/widgets/Containers.h"

#include "engine/widgets/Canvas.h"

namespace engine {

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);
REGISTER_COMPONENT(Panel);
REGISTER_COMPONENT(Blocker);

Row::Row() {
    layout.flow = Flow::Row;
    layout.align = Align::Left;
}

Column::Column() {
    layout.flow = Flow::Column;
    layout.align = Align::Top;
}

Grid::Grid() {
    layout.flow = Flow::Grid;
    layout.align = Align::TopLeft;
}

Blocker::Blocker() {
    layout.size.fill({Length::OfScreen, 1});
    layout.anchor = Align::Center;
    sprite = SpriteName("solid");
    color = Color::Clear;
}

void Blocker::Paint(Brush& brush) {
    if (!sprite) return;
    brush.UseCanvasSpace();
    // Centred in an empty rectangle, the screen reaches half its size to each side of the canvas's
    // origin.
    brush.Sprite(*sprite.Frame(), Align::Center.Within({}, Canvas::ScreenSize()), color);
}

}  // namespace engine
