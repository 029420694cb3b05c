// The effects that play when a gift is announced to everybody: a particle show over a picture, or pictures that rain.
#pragma once

#include <array>
#include <string>

#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

/// A gift's particles over a full-screen picture, for ten seconds.
class TexiaoAll final : public Component {
public:
    static Ref<TexiaoAll> i() { return instance; }
    void Bind(Binder& bind) override;
    /// The same gift again keeps its particles and starts the ten seconds afresh.
    void Play(const std::string& itemId);
    bool IsPlaying() const { return isPlaying; }

private:
    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;
    /// Whether the gift has an effect at all.
    bool Load(const std::string& itemId);

    static inline Ref<TexiaoAll> instance;

    bool isPlaying = false;
    double startTime = 0;
    std::string playId;
    Ref<Node> goPraticle;
    Ref<Picture> ttPraticleBG;
};

/// Forty copies of a gift's two pictures that fall from the left, the top or the right, drifting and spinning.
class TexiaoUI final : public TsWindow<TexiaoUI, UILayerDef::TopLayer> {
public:
    static constexpr int Count = 40;
    enum Direct { FromLeft = 1, FromTop = 2, FromRight = 3 };

    void Bind(Binder& bind) override;
    void Play(const std::string& itemId, int direct);
    bool IsPlaying() const { return isPlaying; }

    /// Per frame: the sideways and downward speeds, the size and the spin of each picture.
    std::array<int, Count> moveXArr{}, moveYArr{}, scaleArr{}, rotateArr{};

private:
    void Awake() override;
    void Update() override;
    void Scatter(int direct);

    bool isPlaying = false;
    double startTime = 0;
    Ref<Picture> tt;
    std::array<Ref<Picture>, Count> tts;
};

}  // namespace tamsel
