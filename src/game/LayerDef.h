// The names of the layers and tags that the game gives its nodes.
#pragma once

namespace tamsel {

namespace LayerDef {

// Holds the layer names and the tag names as character constants in two namespaces, so that code
// can share one spelling of each. They are plain arrays: == between two of them compares
// addresses, so compare their text through a string or a string view.
inline constexpr char LAYER_DEFAULT[] = "Default";
inline constexpr char LAYER_TRANSPARENT_FX[] = "TransparentFX";
inline constexpr char LAYER_IGNORE_RAYCAST[] = "Ignore Raycast";
inline constexpr char LAYER_WATER[] = "Water";
inline constexpr char LAYER_Widget[] = "Widget";
inline constexpr char LAYER_Widget_1[] = "Widget_1";
inline constexpr char LAYER_GROUND[] = "Ground";
inline constexpr char LAYER_OBSTACLE[] = "Obstacle";
inline constexpr char LAYER_STREET[] = "Street";
inline constexpr char LAYER_WAIT_UI[] = "WaitUI";
// From here some texts end in "Layer" though the constant's name does not, so the text cannot be
// derived from the name.
inline constexpr char LAYER_FULL_SCREEN[] = "FullScreenLayer";
inline constexpr char LAYER_TEMP[] = "TempLayer";
inline constexpr char LAYER_PRACTICE2[] = "Practice2";
inline constexpr char LAYER_PRACTICE[] = "Practice";
inline constexpr char LAYER_BOTTOM[] = "BottomLayer";
inline constexpr char LAYER_MIDDLE[] = "MiddleLayer";
inline constexpr char LAYER_TOP[] = "TopLayer";
inline constexpr char LAYER_ORTHOGRAPHIC[] = "Orthographic";

}  // namespace LayerDef

namespace TagDef {

// Tags are in lower case: "widget" here and "Widget" among the layers differ only in that.
inline constexpr char TAG_FLOOR[] = "floor";
inline constexpr char TAG_WALL[] = "wall";
inline constexpr char TAG_SHIT[] = "shit";
inline constexpr char TAG_EXP[] = "exp";
inline constexpr char TAG_GOLD[] = "gold";
inline constexpr char TAG_DOG[] = "dog";
inline constexpr char TAG_Widget[] = "widget";
inline constexpr char TAG_PAINT[] = "paint";
inline constexpr char TAG_ITEM[] = "item";
inline constexpr char TAG_RUG[] = "rug";

}  // namespace TagDef
}  // namespace tamsel
