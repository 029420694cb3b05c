/*
 * Turns XML elements into the terms of a field, each paired with the name of a bone. Form::Add
 * walks the element tree and hands a Context down by value, so what a group sets reaches
 * everything inside it but not its siblings. Each shape element yields one or more shapes, which
 * are stretched, placed in the group's space, mirrored if asked and appended. Terms and bones grow
 * in step, so an index means the same in both lists.
 */
#include "tools/bake/dog/Form.h"

namespace bake::dog {
namespace {

/// What a <Group> hands down to the shapes in it.
struct Context {
    Vec3 offset{0};
    Quat rotation = NoRotation;
    bool mirror = false;
    float blend = 0;
    std::string bone;

    // Attributes that the element lacks keep the inherited value, so a child can override mirror,
    // blend or bone for itself and its own children. Only a Group moves the frame, and its "at" is
    // read along the axes of the group around it, before its own turn.
    Context Inside(const Element& element) const {
        Context inner = *this;
        inner.mirror = element.Bool("mirror", mirror);
        inner.blend = element.Float("blend", blend);
        inner.bone = element.Text("bone", bone);
        if (element.name == "Group") {
            inner.offset += rotation * element.Vec3("at", Vec3(0));
            inner.rotation *= Euler(element.Vec3("turn", Vec3(0)));
        }
        return inner;
    }
};

/// A smooth tube through points "x y z radius".
std::vector<Shape> Chain(const Element& element) {
    const std::vector<float> numbers = element.Floats("through");
    if (numbers.size() < 8 || numbers.size() % 4) element.Fail("a chain runs through two or more \"x y z radius\"");
    const int last = int(numbers.size() / 4) - 1;
    const auto point = [&](int index) {
        // Repeating the first and last points gives the curve the neighbours it needs beyond its
        // ends.
        const float* at = &numbers[glm::clamp(index, 0, last) * 4];
        return Vec4(at[0], at[1], at[2], at[3]);
    };
    constexpr int Steps = 4;
    // A Catmull-Rom curve from b to c, with a and d shaping the slopes; the radius is smoothed
    // along with the position as the fourth component. With three points, step 5 has index 1 and t
    // 0.25, so it lies between the second and third. The very last step has t 0 and lands exactly
    // on the final point.
    const auto along = [&](int step) {
        const int index = step / Steps;
        const float t = float(step % Steps) / Steps;
        const Vec4 a = point(index - 1), b = point(index), c = point(index + 1), d = point(index + 2);
        return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
    };
    std::vector<Shape> links;
    for (int step = 0; step < last * Steps; ++step) {
        const Vec4 from = along(step), to = along(step + 1);
        links.push_back(Shape::Capsule(from, to, from.w, to.w));
    }
    return links;
}

/// Curls or locks of fur spread evenly over an ellipsoid, or over that part of it which `facing` and `band` select.
std::vector<Shape> Scatter(const Element& element) {
    constexpr float GoldenAngle = 2.399963f;
    const Vec3 centre = element.Vec3("at"), size = element.Vec3("size"), sweep = element.Vec3("sweep", Vec3(0));
    const Quat pole(Vec3(0, 0, 1), glm::normalize(element.Vec3("facing", Vec3(0, 1, 0))));
    // The band is in degrees from `facing`, and its cosines are heights along the pole. Equal
    // steps of height cover equal areas of a sphere, which is what spreads the curls evenly. "0
    // 90" becomes 1 to 0, the half that faces the pole.
    const Vec2 band = glm::cos(glm::radians(element.Vec2("band", Vec2(0, 180))));
    const int count = element.Int("count");
    const float radius = element.Float("radius"), length = element.Float("length", 0);
    std::vector<Shape> shapes;
    for (int i = 0; i < count; ++i) {
        // The half step keeps curls off the ends of the band: four over the whole ellipsoid sit at
        // 0.75, 0.25, -0.25 and -0.75.
        const float height = glm::mix(band.x, band.y, (float(i) + 0.5f) / float(count));
        // A band of no width is a single ring, which takes equal angles; the golden angle would
        // leave uneven gaps in it.
        const float around =
            band.x == band.y ? glm::two_pi<float>() * (float(i) + 0.5f) / float(count) : GoldenAngle * float(i);
        const Vec3 outward =
            pole * Vec3(Vec2(glm::sin(around), glm::cos(around)) * glm::sqrt(1 - height * height), height);
        const Vec3 root = centre + outward * size;
        if (length == 0)
            shapes.push_back(Shape::Ellipsoid(root, Vec3(radius)));
        else
            shapes.push_back(
                Shape::Capsule(root, root + glm::normalize(outward + sweep) * length, radius, radius * 0.45f));
    }
    return shapes;
}

// A Limb or a Chain is placed by its own points, so "at" and "turn" do nothing for it; a Fluff
// heeds "at" but not "turn".
std::vector<Shape> Shapes(const Element& element) {
    const Vec3 at = element.Vec3("at", Vec3(0));
    const Quat turn = Euler(element.Vec3("turn", Vec3(0)));
    if (element.name == "Ball") return {Shape::Ellipsoid(at, element.Vec3("size"), turn)};
    if (element.name == "Box") return {Shape::Box(at, element.Vec3("size"), element.Float("round", 0.3f), turn)};
    if (element.name == "Ring") return {Shape::Torus(at, element.Float("radius"), element.Float("thick"), turn)};
    if (element.name == "Disc")
        return {
            Shape::Cylinder(at, element.Float("radius"), element.Float("thick"), element.Float("round", 0.4f), turn)};
    if (element.name == "Limb") {
        const Vec2 radii = element.Vec2("radius");
        return {Shape::Capsule(element.Vec3("from"), element.Vec3("to"), radii.x, radii.y)};
    }
    if (element.name == "Chain") return Chain(element);
    if (element.name == "Fluff") return Scatter(element);
    element.Fail("<{}> is no shape", element.name);
}

Field::Op Operation(const Element& element) {
    const std::string op = element.Text("op", "add");
    if (op == "cut") return Field::Op::Subtract;
    if (op == "keep") return Field::Op::Intersect;
    if (op != "add") element.Fail("op is add, cut or keep, not \"{}\"", op);
    return Field::Op::Add;
}

void AddShapes(Form& form, const Element& element, const Context& context) {
    element.AllowOnly(
        "at size turn round radius thick from to through count length sweep facing band stretch op blend "
        "mirror bone");
    const Field::Op op = Operation(element);
    const Vec3 stretch = element.Vec3("stretch", Vec3(1));
    for (const Shape& plain : Shapes(element)) {
        // The mirror image is taken from the shape as placed, so it falls on the other side of the
        // dog and not of the group.
        const Shape shape = plain.Scaled(stretch).Placed(context.offset, context.rotation);
        form.field.terms.push_back({shape, op, context.blend});
        form.bones.push_back(context.bone);
        if (!context.mirror) continue;
        form.field.terms.push_back({shape.Mirrored(), op, context.blend});
        form.bones.push_back(LeftBone(context.bone));
    }
}

void AddChildren(Form& form, const Element& parent, const Context& outer) {
    for (const Element& child : parent.children) {
        const Context context = outer.Inside(child);
        if (child.name == "Group") {
            AddChildren(form, child, context);
        } else if (child.name == "Joint") {
            // The joint is filed under the bone in force, its own or an inherited one, and a later
            // joint for the same bone replaces it.
            const Vec3 at = context.offset + context.rotation * child.Vec3("at");
            form.joints[context.bone] = at;
            if (context.mirror) form.joints[LeftBone(context.bone)] = at * Vec3(-1, 1, 1);
        } else if (child.name == "Region") {
            // A form of its own keeps the region's shapes out of the body's field; only their
            // terms are kept. Regions of the same name add up.
            Form region;
            AddChildren(region, child, context);
            auto& terms = form.regions[child.Text("name")].terms;
            terms.insert(terms.end(), region.field.terms.begin(), region.field.terms.end());
        } else {
            AddShapes(form, child, context);
        }
    }
}

}  // namespace

// Only the first "R_" is changed: "Bip001_R_Thigh" becomes "Bip001_L_Thigh", while "Bip001_Pelvis"
// comes back as it was.
std::string LeftBone(std::string bone) {
    if (const size_t at = bone.find("R_"); at != std::string::npos) bone[at] = 'L';
    return bone;
}

void Form::Add(const Element& source) {
    // The source passes through Inside as well, so that its own mirror, blend and bone reach its
    // children.
    AddChildren(*this, source, Context().Inside(source));
}

}  // namespace bake::dog
