#include "engine/particles/ParticleQuads.h"

#include "engine/render/Texture.h"

namespace engine {
namespace {

template <class T>
T OverLife(const std::vector<T>& values, float progress, T none) {
    if (values.empty()) return none;
    const float place = Clamp01(progress) * float(values.size() - 1);
    const auto index = size_t(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - float(index));
}

/// The part of the picture that a particle shows, counted from the top left.
Rect TileOf(const Particle& particle, const ParticleSettings& settings) {
    const int columns = std::max(int(settings.tiles.x), 1), rows = std::max(int(settings.tiles.y), 1);
    const float share = settings.animateTiles ? particle.Progress() : particle.variety;
    const int tile = std::min(int(share * float(columns * rows)), columns * rows - 1);
    const Vec2 size = 1.0f / Vec2(columns, rows);
    return {float(tile % columns) * size.x, float(tile / columns) * size.y, size.x, size.y};
}

/// The directions of the picture's right and top in the world.
std::pair<Vec3, Vec3> AxesOf(const Particle& particle, ParticleFacing facing, const Mat4& toWorld,
                             const ViewAxes& view) {
    if (facing == ParticleFacing::Velocity) {
        const Vec3 across = Normalized(glm::cross(Vec3(toWorld * Vec4(particle.velocity, 0)), view.forward));
        if (across != Vec3(0)) return {across, glm::cross(view.forward, across)};
    }
    const bool isLevel = facing == ParticleFacing::Up;
    const Vec3 right = isLevel ? Axis::Right : view.right, up = isLevel ? Axis::Forward : view.up;
    const float sine = std::sin(glm::radians(particle.rotation)), cosine = std::cos(glm::radians(particle.rotation));
    return {right * cosine - up * sine, up * cosine + right * sine};
}

Image PaintSoftDot() {
    constexpr int Side = 32;
    Image image(Side, Side);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const float fromCenter = glm::length((Vec2(x, y) + 0.5f) * (2.0f / Side) - 1.0f);
            image.Set(x, y, Pixel::From(Color::White.WithAlpha(1 - glm::smoothstep(0.4f, 0.96f, fromCenter))));
        }
    return image;
}

}  // namespace

void BuildParticleQuads(std::span<const Particle> particles, const ParticleSettings& settings, const Mat4& toWorld,
                        const ViewAxes& view, std::vector<BatchVertex>& corners) {
    corners.clear();
    const float scale = MeanScale(toWorld);
    for (const Particle& particle : particles) {
        const float progress = particle.Progress();
        Color color = particle.color * OverLife(settings.colorOverLife, progress, Color::White);
        color.a *= OverLife(settings.alphaOverLife, progress, 1.0f);

        const float half = particle.size * scale * OverLife(settings.sizeOverLife, progress, 1.0f) / 2;
        const auto [right, up] = AxesOf(particle, settings.facing, toWorld, view);
        const Vec3 center = toWorld * Vec4(particle.position, 1), x = right * half, y = up * (half * settings.stretch);
        const Rect tile = TileOf(particle, settings);
        const Vec2 low = tile.Min(), high = tile.Max();
        corners.push_back({center - x - y, {low.x, high.y}, color});
        corners.push_back({center - x + y, low, color});
        corners.push_back({center + x + y, {high.x, low.y}, color});
        corners.push_back({center + x - y, high, color});
    }
}

const Texture& SoftDot() {
    static const Texture dot(PaintSoftDot(), "soft dot");
    return dot;
}

}  // namespace engine
