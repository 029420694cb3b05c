/*
 * Draws eyes, lids, brows and smile onto the head's surface, adds nose, mouth and tongue as solid
 * forms, and paints the picture that the eyeballs show. Most drawings are flat shapes that a
 * Stencil, set up at a bone, drops onto the head; the smile is a thread along fixed points
 * instead. The meshes are bound to bones and appended to the dog's parts, so the skeleton's joints
 * must be in place first. The eyeball's layout and the painted picture share EyeUvRadius and must
 * change together.
 */
#include "tools/bake/dog/Face.h"

#include "tools/bake/mesh/SurfaceNets.h"
#include "tools/bake/model/Outline.h"

namespace bake::dog {
namespace {

constexpr Vec4 Ink{0.2f, 0.12f, 0.11f, 1};
constexpr Vec2 EyeRadii{2.75f, 3.1f};
constexpr float EyeBulge = 0.75f;
/// How much of the eye's picture the eye takes; the white corners serve the nose.
constexpr float EyeUvRadius = 0.46f;
constexpr float Pi = glm::pi<float>();

Vec2 Circle(float angle) {
    return {glm::cos(angle), glm::sin(angle)};
}

/// A flat drawing surface in front of a bone, whose points drop onto the head.
struct Stencil {
    const Field& head;
    Vec3 origin;
    Quat rotation = NoRotation;

    Vec3 Outward() const { return rotation * Vec3(0, 0, 1); }
    // Starts 6 units in front and walks inward by the distance to the head, at most 1 at a time. A
    // flat surface 5.5 away takes five full steps and one of 0.5, and the remaining steps stand
    // still. A start inside the head walks back out, as the distance is negative there.
    Vec3 At(Vec2 point, float height) const {
        Vec3 found = origin + rotation * Vec3(point, 6);
        for (int step = 0; step < 24; ++step) found -= Outward() * glm::min(head(found), 1.0f);
        return found + Outward() * height;
    }
};

/// A half-round line with tapered ends along `path`, which runs from -1 to 1.
Mesh Stroke(const Stencil& stencil, int steps, float width, const std::function<Vec2(float)>& path) {
    return Grid(steps, 2, [&](float u, float v) {
        // Crowds the points towards both ends, where the line tapers.
        const float t = -glm::cos(u * Pi);
        // Looks 0.01 to either side, so the path must be defined a little beyond -1 and 1 and must
        // not stand still.
        const Vec2 along = glm::normalize(path(t + 0.01f) - path(t - 0.01f));
        const float half = width * glm::sqrt(glm::max(1 - t * t * t * t, 0.0f));
        const Vec2 point = path(t) + Vec2(-along.y, along.x) * half * (v * 2 - 1);
        const Vec3 position = stencil.At(point, 0.1f + half * 0.6f * glm::sin(v * Pi));
        return Vertex{position, Normal(std::cref(stencil.head), position, 0.5f), Swatch::White.CentreUv(), Ink};
    });
}

/// A round line laid on the head along points near it, which ends in a tip.
Mesh Thread(const Field& head, const std::vector<Vec4>& path, float radius) {
    const int last = int(path.size()) - 1;
    const auto onHead = [&](int index) { return Project(std::cref(head), path[glm::clamp(index, 0, last)]); };
    return Grid(3, last, [&](float u, float v) {
        const int index = int(glm::round(v * float(last)));
        const Vec3 centre = onHead(index), outward = Normal(std::cref(head), centre, 0.3f);
        const Vec3 across = glm::normalize(glm::cross(onHead(index + 1) - onHead(index - 1), outward));
        // Three sides, the first pointing away from the head. At a radius of 0.18 the ridge stands
        // about 0.31 high and the other two corners lie almost on the skin, at -0.0045, so no gap
        // shows beneath.
        const Vec2 around = Circle(u * 2 * Pi + Pi / 2) * (index == last ? radius * 0.4f : radius * 1.15f);
        return Vertex{centre - across * around.x + outward * (around.y + radius * 0.55f), outward,
                      Swatch::White.CentreUv(), Ink};
    });
}

class FaceMaker {
public:
    FaceMaker(Dog& dog, const Element& breed, const Field& head)
        : dog(dog), head(head), eyeRadii(EyeRadii * breed.Float("eyeSize", 1)) {}

    void AddSide(const std::string& side, float sign) {
        const Stencil eye = Before(side + "_eye");
        Add("eyeball", Eyeball(eye), side + "_eye");
        Add("eyelid", Tuck(Lid(eye), eye), side + "_lid");
        // A negative rise sags and a positive one arches: -1.2 puts the middle at -1.06 and the
        // ends at 0.14, while 1.7 puts them at 0.535 and -1.165.
        const auto arc = [&](float rise) {
            return Tuck(
                Stroke(eye, 8, 0.4f, [&](float t) { return Vec2(t * eyeRadii.x, rise * (0.55f - t * t) - 0.4f); }),
                eye);
        };
        Add("eyelid", arc(-1.2f), side + "_shut");
        Add("eyelid", arc(1.7f), side + "_beam");
        Add("eye", Brow(Before(side + "_mei_mao")), side + "_mei_mao");
        AddSmile(side + "_zui_jiao", sign);
    }

    /// Adds a form in one colour, which its vertices carry.
    void AddSolid(const std::string& part, const Element& source, Vec4 color, Vec2 uv) {
        const Form form(source);
        Mesh mesh = MeshField(std::cref(form.field), form.field.Extent(), 0.2f, source.Int("triangles"));
        dog.skeleton.Bind(mesh, form, 1);
        for (Vertex& vertex : mesh.vertices) vertex.color = color, vertex.uv = uv;
        dog.parts[part].Append(mesh);
    }

private:
    Stencil Before(const std::string& name) const {
        const Bone& bone = dog.skeleton.Bones()[dog.skeleton.Index(name)];
        return {head, bone.at, bone.rotation};
    }

    void Add(const std::string& part, Mesh mesh, const std::string& bone) {
        for (Vertex& vertex : mesh.vertices) dog.skeleton.Bind(vertex, bone);
        dog.parts[part].Append(mesh);
    }

    // Comes after the shape was found on the surface, so normals and layout stay those of the spot
    // in front.
    static Mesh Tuck(Mesh mesh, const Stencil& stencil) {
        for (Vertex& vertex : mesh.vertices) vertex.position -= stencil.Outward() * Tucked;
        return mesh;
    }

    /// A point of a lens over the eye; `disc` is 1 long at the rim.
    Vertex Lens(const Stencil& stencil, Vec2 disc, float scale, float lift) const {
        // A dome of 0.75 in the middle, 0.5625 halfway out and 0 at the rim. The scale widens it
        // without raising it.
        const float height = EyeBulge * (1 - glm::dot(disc, disc));
        const Vec3 position = stencil.At(disc * eyeRadii * scale, height + lift);
        const Vec3 beneath = Normal(std::cref(head), position, 0.5f);
        return {position, glm::normalize(beneath + stencil.rotation * Vec3(disc * 0.45f, 0))};
    }

    Mesh Eyeball(const Stencil& stencil) const {
        return Grid(3, 20, [&](float u, float v) {
            const Vec2 disc = Circle(v * 2 * Pi) * glm::sin(u * Pi / 2);
            Vertex vertex = Lens(stencil, disc, 1, 0.06f);
            // Mirrored on both axes, which PaintEyes undoes: the rim at (1, 0) lies at 0.04 across
            // the picture, and (0.5 - 0.04) / 0.46 is 1 again.
            vertex.uv = 0.5f - disc * EyeUvRadius;
            return vertex;
        });
    }

    /// Covers the eye's upper half in the coat's colour at that spot, with a line of lashes along its edge.
    Mesh Lid(const Stencil& stencil) const {
        constexpr float Edge = 0.16f, Lashes = 0.13f;
        const auto band = [&](int rows, const std::function<float(float, float)>& height) {
            return Grid(8, rows, [&](float u, float v) {
                // Stops where the rim is just as high as the lid's edge, at about 0.987, so that
                // the rows meet in a point at both corners.
                const float x = -glm::cos(u * Pi) * glm::sqrt(1 - Edge * Edge);
                const Vec2 disc(x, height(v, glm::sqrt(1 - x * x)));
                // Wider than the eye and lifted by up to 0.34, against the eyeball's 0.06, so the
                // lid covers it without cutting through.
                return Lens(stencil, disc, 1.16f, 0.04f + 0.3f * glm::sqrt(glm::max(1 - glm::dot(disc, disc), 0.0f)));
            });
        };
        Mesh lid = Unwrap(band(3, [&](float v, float top) { return glm::mix(Edge, top, v); }), Zone::Head);
        Mesh lashes = band(1, [&](float v, float top) { return Edge - (1 - v) * Lashes * glm::sqrt(top); });
        // The head's own normals let the lid take the light like the coat around it; the lashes
        // keep those of the lens.
        for (Vertex& vertex : lid.vertices) vertex.normal = Normal(std::cref(head), vertex.position, 0.5f);
        for (Vertex& vertex : lashes.vertices) vertex.color = Ink, vertex.uv = Swatch::White.CentreUv();
        lid.Append(lashes);
        return lid;
    }

    Mesh Brow(const Stencil& stencil) const {
        return Grid(2, 10, [&](float u, float v) {
            const Vec2 disc = Circle(v * 2 * Pi) * glm::sin(u * Pi / 2);
            const Vec3 position = stencil.At(disc * Vec2(1.5f, 0.9f), 0.4f - 0.3f * u * u);
            // The brow's swatch holds the row's own colour for brows, so a coat can recolour them
            // without a new mesh.
            return Vertex{position, Normal(std::cref(head), position, 0.5f), Swatch::Brow.CentreUv()};
        });
    }

    /// From under the nose along the lip, and up into the cheek.
    void AddSmile(const std::string& corner, float sign) {
        std::vector<Vec4> lip{{0, 34.6f, 32, 0}, {0, 33, 31.6f, 0},    {0.7f, 32.1f, 31.1f, 0}, {2.3f, 31.7f, 30.5f, 0},
                              {4, 31.9f, 29, 0}, {5, 32.4f, 26.8f, 0}, {5.9f, 33.4f, 25.4f, 0}};
        for (Vec4& point : lip) point.x *= sign;
        Mesh line = Thread(head, Spline(lip, false, 2), 0.18f);
        // The middle of the lip stays with the head up to 4 units out; from there the corner's
        // bone takes over, with half the weight at 5.1.
        for (Vertex& vertex : line.vertices)
            dog.skeleton.Bind(vertex, HeadBone, corner, glm::smoothstep(4.0f, 6.2f, glm::abs(vertex.position.x)));
        dog.parts["eye"].Append(line);
    }

    Dog& dog;
    const Field& head;
    Vec2 eyeRadii;
};

Vec3 EyeColor(Vec2 disc, Vec3 iris) {
    // Dividing by the radii makes the ellipse a unit circle, so soft is a share of the radius:
    // 0.84 with 0.04 fades between about 0.81 and 0.87.
    const auto inside = [&](Vec2 centre, Vec2 radii, float soft) {
        return 1 - glm::smoothstep(1 - soft, 1 + soft, glm::length((disc - centre) / radii));
    };
    constexpr Vec3 Dark{0.11f, 0.065f, 0.065f};
    // Lights the iris from below, from 0.35 of its colour at the top to 1.2 at the bottom. That
    // can pass 1, hence the limit in PaintEyes.
    const float glow = glm::smoothstep(0.55f, -0.75f, disc.y);
    Vec3 color = glm::mix(Dark, iris * (0.35f + 0.85f * glow), inside({0, -0.03f}, Vec2(0.84f), 0.04f));
    color = glm::mix(color, Dark * 0.7f, inside({0, 0.07f}, Vec2(0.62f), 0.1f));
    color = glm::mix(color, Vec3(1), inside({0.3f, 0.38f}, {0.3f, 0.27f}, 0.07f));
    return glm::mix(color, Vec3(1), 0.85f * inside({-0.34f, -0.36f}, {0.14f, 0.125f}, 0.14f));
}

}  // namespace

void AddFace(Dog& dog, const Sources& sources, const Element& breed, const Field& head) {
    FaceMaker face(dog, breed, head);
    face.AddSide("L", -1);
    face.AddSide("R", 1);
    const auto add = [&](const std::string& part, const std::string& name, Vec2 uv) {
        const Element& form = sources.Get("Form", name, breed);
        // The breed's attribute of the form's name wins over the form's own colour.
        face.AddSolid(part, form, breed.Color(name, form.Color("color")), uv);
    };
    // Uses a corner of the eye's picture, about 1.41 radii from the centre and so beyond the 1.2
    // that PaintEyes fills. The white there leaves the nose's colour as it is.
    add("eyeball", "nose", Vec2(0.04f));
    add("tongue", "mouth", Swatch::White.CentreUv());
    add("tongue", "tongue", Swatch::White.CentreUv());
}

Image PaintEyes(const Element& eyes) {
    constexpr int Size = 128;
    const Vec3 iris = eyes.Color("color");
    Image image(Size, Size, Vec4(1));
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const Vec2 disc = (0.5f - (Vec2(x, y) + 0.5f) / float(Size)) / EyeUvRadius;
            // Paints past the rim, so that smoothing between pixels does not draw the white
            // surround into the eye's edge.
            if (glm::length(disc) < 1.2f) image.At(x, y) = Vec4(glm::min(EyeColor(disc, iris), 1.0f), 1);
        }
    }
    return image;
}

}  // namespace bake::dog
