/*
 * Lets a test build nodes from a scrap of XML, draw through a function of its own and turn errors
 * into text to compare. OnDraw puts a Sketch in the scene, and its function may then call AddRect.
 */
#pragma once

#include <functional>

#include "engine/render/Drawable.h"
#include "engine/scene/Template.h"
#include "tests/engine/scene/SceneFixture.h"

namespace engine {

/// Draws whatever a test tells it to.
class Sketch final : public Drawable {
public:
    // The function must be set before the first draw, as calling an empty one throws.
    void Draw(DrawList& list) override { draw(list); }

    std::function<void(DrawList&)> draw;
};

class RenderFixture : public SceneFixture {
protected:
    // Returns the wrapping node, so `xml` may hold several siblings.
    static Ref<Node> Build(const std::string& xml) {
        return Template::FromBytes("<Node>" + xml + "</Node>", "test.xml")->Instantiate();
    }

    static void OnDraw(std::function<void(DrawList&)> draw) {
        Node::Create("Sketch")->AddComponent<Sketch>()->draw = std::move(draw);
    }

    static void AddRect(DrawList& list, const Batch& batch, Rect area, Color color = Color::White) {
        const Vec2 low = area.Min(), high = area.Max();
        // Clockwise from the upper left; v grows downwards while y grows upwards.
        const BatchVertex corners[] = {{{low.x, high.y, 0}, {0, 0}, color},
                                       {{high.x, high.y, 0}, {1, 0}, color},
                                       {{high.x, low.y, 0}, {1, 1}, color},
                                       {{low.x, low.y, 0}, {0, 1}, color}};
        list.AddQuads(batch, corners);
    }
};

/// What `call` throws, or nothing.
inline std::string ErrorOf(const std::function<void()>& call) {
    // Exceptions other than Error pass through to the test.
    try {
        call();
    } catch (const Error& error) {
        return error.what();
    }
    return {};
}

inline testing::AssertionResult IsNear(Vec3 found, Vec3 expected, float tolerance = 0.01f) {
    if (Distance(found, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "found " << found.x << " " << found.y << " " << found.z;
}

}  // namespace engine
