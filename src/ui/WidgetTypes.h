// The names of the widgets, for a header that only holds handles to them.
#pragma once

namespace engine {

class Button;
class Label;
class Picture;
class ProgressBar;
class ScrollView;
class Slider;
class Sprite;
class TextInput;
class TextList;
class Toggle;
class Tweener;
class Widget;

}  // namespace engine
