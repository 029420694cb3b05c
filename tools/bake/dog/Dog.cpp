/*
 * Turns distance fields into the meshes of one dog: each is meshed, thinned to a triangle budget,
 * bound to the bones and mostly shaded by what stands near it, then filed under its part or fur
 * name. The head and body fields are built up front, because growths, fur and face are cut or
 * placed against them. The skeleton is shared and changes on the way, as ears, tail and snout move
 * joints. Surfaces are kept apart from the parts, for painting.
 */
#include "tools/bake/dog/Dog.h"

#include "tools/bake/dog/Face.h"
#include "tools/bake/mesh/SurfaceNets.h"

namespace bake::dog {
namespace {

constexpr Vec3 Shade{0.74f, 0.62f, 0.6f};
constexpr float ShadeReach = 4.5f;

// Where the standard dog's body is cut into parts.
constexpr float PawTop = 3.4f, LegTop = 12, Waist = -3.2f;
constexpr Vec3 Collar{0, 28.2f, 10}, NeckAxis{0, 0.94f, 0.34f};

Form Combined(const Sources& sources, const Element& user, std::string_view attribute, Form form = {}) {
    for (const Element* source : sources.Listed("Form", user, attribute)) form.Add(*source);
    return form;
}

Vec3 Centre(const Vertex& a, const Vertex& b, const Vertex& c) {
    return (a.position + b.position + c.position) / 3.0f;
}

// Below a height of 10.5 everything is leg. From there to 12 only the outer corners are, so (5,
// 11, 4) is leg while (0, 11, 0) under the belly is torso.
bool OnLeg(Vec3 point) {
    return point.y < LegTop - 1.5f || (point.y < LegTop && glm::abs(point.x) > 4 && glm::abs(point.z + 3) > 6);
}

std::string_view BodyPart(Vec3 point) {
    if (point.y < PawTop) return "foot";
    if (glm::dot(point - Collar, NeckAxis) > 0) return "head";
    // The second test lifts the leg's limit by 1.5 for points off the middle: (5, 13, 4) is tried
    // again at a height of 11.5 and counts as arm.
    if (OnLeg(point) || (OnLeg(point - Vec3(0, 1.5f, 0)) && glm::abs(point.x) > 3.5f))
        return point.z > Waist ? "arm" : "leg";
    return point.z > Waist ? "chest" : "bottom";
}

class DogMaker {
public:
    DogMaker(const Sources& sources, const Element& breed)
        : sources(sources),
          breed(breed),
          dog{Skeleton(sources, BuildOf(sources, breed))},
          body(sources, BuildOf(sources, breed)),
          head(Combined(sources, breed, "head", Form(sources.Get("Form", "head", breed)))) {}

    // The snout comes last because it bends the meshes already in parts and fur; one added later
    // would sit on the unbent muzzle. The dog is moved out, so a maker serves one call.
    Dog Make() {
        AddBody();
        AddHead();
        AddGrowth("ear", Zone::Ear, sources.Get("Form", breed.Text("ears"), breed), head.field);
        AddGrowth("tail", Zone::Tail, sources.Get("Form", breed.Text("tail"), breed), body.bare.field);
        for (const Element* piece : sources.Listed("Form", breed, "fur")) AddFur(*piece);
        AddFace(dog, sources, breed, head.field);
        ShapeSnout();
        return std::move(dog);
    }

private:
    // Callers whose mesh is the head or the body itself pass an empty field, as both are in the
    // minimum already.
    void Darken(Mesh& mesh, const Field& own) const {
        const auto all = [&](Vec3 p) { return glm::min(own(p), glm::min(head.field(p), body.furred.field(p))); };
        BakeOcclusion(mesh, all, ShadeReach, Shade);
    }

    // The reference points into a vector, so it holds only until the next surface is added.
    const Mesh& AddSurface(Zone zone, const Mesh& mesh, Vec3 facing = {1, 0, 0}) {
        return dog.surfaces.emplace_back(zone, Unwrap(mesh, zone, facing)).mesh;
    }

    void AddBody() {
        const Field& field = body.furred.field;
        Mesh mesh = Sculpt(std::cref(field), field.Extent(), 0.5f, 3100);
        body.Bind(mesh, dog.skeleton);
        Darken(mesh, {});
        for (Zone zone : {Zone::Torso, Zone::Leg}) {
            const Mesh& surface = AddSurface(zone, mesh.Filtered([&](auto&... corners) {
                return OnLeg(Centre(corners...)) == (zone == Zone::Leg);
            }));
            for (std::string_view part : {"foot", "arm", "leg", "head", "chest", "bottom"}) {
                dog.parts[std::string(part)].Append(surface.Filtered([&](auto&... corners) {
                    // Judged at the spot on the bare body beneath, so that thick fluff is cut
                    // along the same lines as the skin. Going by the triangle's centre puts each
                    // triangle in exactly one part.
                    return BodyPart(Project(std::cref(body.bare.field), Centre(corners...))) == part;
                }));
            }
        }
    }

    void AddHead() {
        const Form jaw(sources.Get("Form", "jaw", breed));
        const auto add = [&](Zone zone, const Form& form, float cell, size_t triangles) {
            Mesh mesh = Sculpt(std::cref(form.field), form.field.Extent(), cell, triangles);
            dog.skeleton.Bind(mesh, form, 1);
            if (zone == Zone::Head) Darken(mesh, {});
            // Appended, not assigned: AddBody has already put the neck under this name.
            dog.parts["head"].Append(AddSurface(zone, mesh));
        };
        add(Zone::Head, head, 0.4f, 2200);
        add(Zone::Jaw, jaw, 0.3f, 140);
    }

    /// Ears and tails flare into what they grow from and end just under its surface, which stays whole without them.
    void AddGrowth(const std::string& part, Zone zone, const Element& source, const Field& root) {
        const Form form(source);
        const float flare = source.Float("flare", 0);
        const float sunk = flare > 0 ? 0.2f : 1.5f;
        const auto field = [&](Vec3 p) { return SmoothMin(form.field(p), root(p) + sunk, flare); };
        Mesh mesh = SurfaceNets(field, form.field.Extent().Grown(flare), 0.4f);
        // Drops what the blend copied from the root. With a flare, the root's sunken surface lies
        // at -0.2 and fails the limit of -0.12, while the slope that rises out of it passes;
        // without one, the numbers are -1.5 and -0.9. The second test drops pieces far from the
        // growth itself.
        mesh = mesh.Filtered([&](auto&... corners) {
            return ((root(corners.position) > -sunk * 0.6f) || ...) && form.field(Centre(corners...)) < flare + 0.5f;
        });
        Thin(mesh, source.Int("triangles", zone == Zone::Ear ? 860 : 560));
        SetNormals(mesh, field, 0.45f);
        dog.skeleton.MoveJoints(form.joints);
        dog.skeleton.Bind(mesh, form, 3);
        Darken(mesh, form.field);
        // Fades the shade out towards the root, which would otherwise darken the flared base: none
        // is left within 0.5 of it, half at 1.75, and all of it from 3 on.
        for (Vertex& vertex : mesh.vertices)
            if (flare > 0)
                vertex.color = glm::mix(Vec4(1), vertex.color, glm::smoothstep(0.5f, 3.0f, root(vertex.position)));
        dog.parts[part] = AddSurface(zone, mesh, source.Vec3("facing", Vec3(1, 0, 0)));
        for (const auto& [name, region] : form.regions) dog.regions[name] = region;
    }

    void AddFur(const Element& source) {
        const Form form(source);
        Mesh mesh = SurfaceNets(std::cref(form.field), form.field.Extent(), 0.4f);
        mesh = mesh.Filtered([&](auto&... corners) { return ((head.field(corners.position) > -0.8f) || ...); });
        Thin(mesh, source.Int("triangles"));
        SetNormals(mesh, std::cref(form.field), 0.5f);
        dog.skeleton.Bind(mesh, form, 3);
        Darken(mesh, form.field);
        // A flat projection at 96 units to the picture, so (4, 30, 20) lands on (0.5, 0.5625). A
        // plain grain needs no layout.
        for (Vertex& vertex : mesh.vertices)
            vertex.uv = Vec2(vertex.position.x + vertex.position.z, vertex.position.y) / 96.0f + 0.25f;
        dog.fur[source.Text("name")] = std::move(mesh);
    }

    /// Draws the muzzle out or pushes it in, with all that is on it. Coats are painted on the shape before this.
    void ShapeSnout() {
        const Vec2 snout = breed.Vec2("snout", Vec2(0, 1));
        // The share is 1 at the muzzle's tip and falls to 0 towards the skull and away from the
        // muzzle's axis. A snout of (2, 0.9) moves the tip forward by 2 and narrows it to 0.9; at
        // a share of 0.5 the shift is 1, but the narrowing is already full. The default (0, 1)
        // changes nothing.
        const auto shaped = [&](Vec3 point) {
            const float near = 1 - glm::smoothstep(4.0f, 8.5f, glm::length(Vec2(point.x * 0.8f, point.y - 32.5f)));
            const float share = near * glm::smoothstep(23.5f, 32.0f, point.z);
            return Vec3(point.x * glm::mix(1.0f, snout.y, glm::min(share * 2, 1.0f)), point.y,
                        point.z + snout.x * share);
        };
        for (auto* meshes : {&dog.parts, &dog.fur})
            for (auto& [name, mesh] : *meshes)
                for (Vertex& vertex : mesh.vertices) Deform(vertex, shaped);
        const Bone& nose = dog.skeleton.Bones()[dog.skeleton.Index("Bip001_bizi")];
        dog.skeleton.MoveJoints({{nose.name, shaped(nose.at)}});
    }

    const Sources& sources;
    const Element& breed;
    Dog dog;
    Body body;
    Form head;
};

}  // namespace

Body::Body(const Sources& sources, const Element& build)
    : bare(sources.Get("Form", "body", build)), furred(Combined(sources, build, "fluff", bare)) {}

// Binds a copy dropped onto the bare surface and takes back just its joints and weights, so the
// mesh keeps its own shape. The copy must keep the order of the vertices, as they are matched by
// index.
void Body::Bind(Mesh& mesh, const Skeleton& skeleton) const {
    Mesh beneath = mesh;
    for (Vertex& vertex : beneath.vertices) vertex.position = Project(std::cref(bare.field), vertex.position);
    skeleton.Bind(beneath, bare, 4.2f);
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        mesh.vertices[i].joints = beneath.vertices[i].joints;
        mesh.vertices[i].weights = beneath.vertices[i].weights;
    }
}

bool HasHiddenEdges(std::string_view part) {
    return part == "ear" || part == "tail";
}

const Element& BuildOf(const Sources& sources, const Element& breed) {
    return sources.Get("Build", breed.Text("build"), breed);
}

void Thin(Mesh& mesh, size_t triangles) {
    // A straight leg would shrink to a few long slivers. Seen through a ripple, nothing is straight.
    for (Vertex& vertex : mesh.vertices) {
        // The normal carries the true position through Simplify, and is put back afterwards.
        // Normals that the mesh came with are lost and computed anew.
        const Vec3 point = vertex.normal = vertex.position;
        vertex.position += 0.45f * glm::sin(Vec3(point.y, point.z, point.y + 3) * 0.55f);
    }
    Simplify(mesh, triangles);
    for (Vertex& vertex : mesh.vertices) vertex.position = vertex.normal;
    mesh.ComputeNormals();
}

Mesh Sculpt(const DistanceFn& field, const Bounds& bounds, float cell, size_t triangles) {
    Mesh mesh = SurfaceNets(field, bounds, cell);
    Thin(mesh, triangles);
    SetNormals(mesh, field, cell * 1.2f);
    return mesh;
}

Dog MakeDog(const Sources& sources, const Element& breed) {
    return DogMaker(sources, breed).Make();
}

}  // namespace bake::dog
