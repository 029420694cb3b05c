/*
 * Builds models and sprite sheets from short recipes and measures the result: volumes, bounds,
 * triangle counts, shades and pixels. Model tests go through Build, which writes one recipe and
 * returns the finished model, or MeshOf, which takes its first mesh. Sprite tests write an SVG
 * file, ask for Errors and then read the baked sheet together with its index. Expected numbers
 * mostly follow from plain geometry, so they hold however a surface is divided into triangles.
 */
#include <set>

#include "tests/bake/Workshop.h"
#include "tools/bake/mesh/Gltf.h"
#include "tools/bake/model/Models.h"

namespace bake {
namespace {

class RecipesTest : public Workshop {
protected:
    // Each call overwrites the same file with a single model, so index 0 is the one just written.
    // Bodies and attributes go in unescaped and have to be valid XML as they stand.
    GltfModel Build(const std::string& body, const std::string& attributes = "") const {
        Source("models/a.xml", "<M><Model path='A' " + attributes + ">" + body + "</Model></M>");
        const Recipes recipes{Plan(settings.content)};
        return BuildModel(recipes.Of(recipes.Models()[0]));
    }
    // Copies the mesh out before the temporary model is gone. A recipe that yields no surface
    // throws here.
    Mesh MeshOf(const std::string& body) const { return Build(body).nodes[0].primitives.at(0).mesh; }
};

/// Right only if the surface is closed and every face looks outward. The origin is arbitrary, so that gaps show.
float Volume(const Mesh& mesh) {
    const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position + Vec3(31, 47, 59); };
    double volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST(Substitute, FillsInParametersAndFormulas) {
    const Parameters parameters = {{"w", "10"}, {"i", "4"}, {"paints", "$a $b $c"}};
    // With w = 10 and i = 4: 10/2-1 is 4, -10*(1+2) is -30, 4%3 is 1, a true comparison gives 1,
    // and cos counts in degrees.
    EXPECT_EQ(Substitute("{w/2-1} {-w*(1+2)} {i%3} {w>i} {cos(90)}", parameters), "4 -30 1 1 0");
    // An index past the end of a list wraps around: 4 in a list of three is 1, hence $b. The -10
    // stands outside the braces and remains text.
    EXPECT_EQ(Substitute("{paints[i]}-10", parameters), "$b-10");
    // In turn: an unknown name, a missing operand, an open bracket, an open brace, a list used as
    // a number, and an unknown function.
    for (const char* bad : {"{h}", "{w+}", "{(w}", "{w", "{paints*2}", "{tan(1)}"})
        EXPECT_THROW(Substitute(bad, parameters), Error) << bad;
}

TEST_F(RecipesTest, EveryShapeIsClosedAndFacesOutward) {
    // The volumes are those of the ideal solids. A box rounded by half its size is a ball, 4/3 *
    // pi * 20^3 = 33510; a cylinder with top 0 is a cone; the torus has a tube of radius 5, 2 *
    // pi^2 * 20 * 25 = 9870; the tube's ends are half balls, 3927 + 524 = 4451. The lathe and
    // extrude outlines appear in both directions, since either has to end up facing outward. The
    // last box stands on the centre of the ball and cuts away its upper half.
    const std::pair<std::string, float> shapes[] = {
        {"<Box size='20 30 40' round='0'/>", 24000},
        {"<Box size='40' round='20'/>", 33510},
        {"<Box size='20' round='0' taper='0.5'/>", 4667},
        {"<Box size='10' round='0' at='20 0 20' mirror='xz'/>", 4000},
        {"<Ball size='40 20 40'/>", 16755},
        {"<Cylinder radius='20' top='0' height='30' round='0'/>", 12566},
        {"<Torus radius='20' thickness='10'/>", 9870},
        {"<Lathe profile='20 0, 20 20, 10 20, 10 10' round='0'/>", 21991},
        {"<Lathe profile='10 10, 10 20, 20 20, 20 0' round='0'/>", 21991},
        {"<Extrude outline='0 0, 40 0, 40 10, 10 10, 10 40, 0 40' depth='10' round='0'/>", 7000},
        {"<Extrude outline='0 40, 10 40, 10 10, 40 10, 40 0, 0 0' depth='10' round='0.5'/>", 7000},
        {"<Tube path='0 0 0, 0 50 0' radius='5'/>", 4451},
        {"<Soft blend='0'><Ball size='40'/><Box size='60' on='0 0 0' cut='true'/></Soft>", 16755},
    };
    // Flat triangles fall a little short of a curve, hence the 6 percent. Inverted faces would
    // give a ratio near -1.
    for (const auto& [shape, volume] : shapes)
        EXPECT_NEAR(Volume(MeshOf("<Group detail='2'>" + shape + "</Group>")) / volume, 1, 0.06) << shape;
}

TEST_F(RecipesTest, PlacesRepeatsAndPivots) {
    // The copies are centred on x = 0, at -20, 0 and 20, and each is 10 wide, which gives -25 to
    // 25. The last has i = 2 and is 12 high, so from y = 5 it reaches 17.
    const Bounds row =
        MeshOf("<Repeat count='3' step='20 0 0' at='0 5 0'><Box size='10 {10+i} 10' on='0 0 0'/></Repeat>").Extent();
    EXPECT_LT(glm::distance(row.min, Vec3(-25, 5, -5)) + glm::distance(row.max, Vec3(25, 17, 5)), 0.01f);

    const GltfModel swing = Build(
        "<Box size='4'/><Part name='seat' at='10 0 0' pivot='0 50 0'><Part name='bell'><Ball size='6'/></Part></Part>");
    ASSERT_EQ(swing.nodes.size(), 3u);
    // The node sits at its pivot, 10 0 0 plus 0 50 0, so that it turns about that point. The bell
    // inside must not move with it and still ends up at 10 0 0 in the world.
    EXPECT_EQ(swing.nodes[1].position, Vec3(10, 50, 0));
    EXPECT_EQ(swing.nodes[2].parent, 1);
    EXPECT_EQ(Vec3(swing.WorldMatrix(2)[3]), Vec3(10, 0, 0));
}

TEST_F(RecipesTest, ARoomComesInPiecesOfWeldedShapes) {
    const GltfModel room =
        Build("<Box size='40' on='0 0 0'/><Box size='20' on='30 40 0'/><Ball size='30' at='700 0 0'/>", "pieces='300'");
    std::vector<std::pair<std::string, size_t>> pieces;
    // Nodes that carry no surface are passed over, so only real pieces are counted.
    for (const GltfNode& node : room.nodes)
        if (!node.primitives.empty()) pieces.emplace_back(node.name, node.primitives[0].mesh.TriangleCount());
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].first, "piece1");
    EXPECT_EQ(pieces[1].first, "piece2");
    EXPECT_GT(pieces[0].second, pieces[1].second) << "both boxes in the first piece";

    // A rounded box's faces meet where their normals agree, so each point is one vertex.
    const Mesh box = MeshOf("<Box size='40' round='6'/>");
    // Exact positions in a set: two vertices at one point, split by differing normals, would make
    // it smaller than the vertex list.
    std::set<std::tuple<float, float, float>> points;
    for (const Vertex& vertex : box.vertices) points.emplace(vertex.position.x, vertex.position.y, vertex.position.z);
    EXPECT_EQ(points.size(), box.vertices.size());
}

TEST_F(RecipesTest, LighterFormsStrayNoFurtherThanTheySayAndKeepTheShade) {
    // On a ball, what a form strays shows as the sag of its triangles inside the sphere.
    const Mesh ball = MeshOf("<Ball size='40' detail='3'/>");
    const std::vector<LighterForm> forms = LighterForms(ball);
    ASSERT_GE(forms.size(), 3u);
    size_t last = ball.TriangleCount();
    float lastError = 0;
    for (const LighterForm& form : forms) {
        EXPECT_GT(form.error, lastError);
        // Each form has at most four fifths of the triangles of the one before, so after 1000 no
        // more than 800 may follow. Smaller savings would not be worth another form.
        EXPECT_LE(form.indices.size() / 3, last * 4 / 5);
        float sag = 0;
        for (size_t i = 0; i < form.indices.size(); i += 3) {
            // The indices of a form point into the vertices of the full mesh. The middle of a
            // triangle is taken because it lies deepest below the sphere of radius 20, on which
            // the corners sit.
            const Vec3 centre = (ball.vertices[form.indices[i]].position + ball.vertices[form.indices[i + 1]].position +
                                 ball.vertices[form.indices[i + 2]].position) /
                                3.0f;
            sag = std::max(sag, 20 - glm::length(centre));
        }
        EXPECT_LT(sag, 2 * form.error + 0.05f) << form.indices.size() / 3 << " triangles";
        last = form.indices.size() / 3, lastError = form.error;
    }

    // A shade strays no further in a far form than in a near one: here it runs in bands around the ball. (The
    // lightest forms, for a ball a few pixels wide, are left out.)
    Mesh banded = ball;
    // Runs between 1 and 0.7, so the error of 0.1 allowed below is a third of the whole range.
    const auto band = [](Vec3 at) { return 1 - 0.15f * (1 + glm::sin(at.y / 2)); };
    for (Vertex& vertex : banded.vertices) vertex.color = Vec4(Vec3(band(vertex.position)), 1);
    for (const LighterForm& form : LighterForms(banded)) {
        if (form.error > 1) continue;
        float worst = 0;
        for (size_t i = 0; i < form.indices.size(); i += 3) {
            Vec3 centre(0);
            float shade = 0;
            for (size_t k = 0; k < 3; ++k) {
                centre += banded.vertices[form.indices[i + k]].position / 3.0f;
                // Colour is blended across a triangle, so at its centre it is the mean of the
                // three corners. That is held against the shade which belongs there.
                shade += banded.vertices[form.indices[i + k]].color.g / 3.0f;
            }
            worst = std::max(worst, glm::abs(shade - band(centre)));
        }
        EXPECT_LT(worst, 0.1f) << "the form for " << form.error;
    }

    // A shade that is the same all over is no change of shape: a grey ball is thinned as a white one.
    Mesh grey = ball;
    for (Vertex& vertex : grey.vertices) vertex.color = Vec4(0.3f, 0.3f, 0.3f, 1);
    const std::vector<LighterForm> greyForms = LighterForms(grey);
    // Has to be an assertion that stops the test, as the loop below indexes both lists with one
    // counter.
    ASSERT_EQ(greyForms.size(), forms.size());
    for (size_t i = 0; i < forms.size(); ++i) EXPECT_EQ(greyForms[i].indices, forms[i].indices);

    // A flat panel is thinned at once, unless a shade has to be kept.
    Mesh panel = MeshOf("<Panel size='100 100' detail='3'/>");
    const auto firstForm = [](const Mesh& mesh) { return LighterForms(mesh).at(0); };
    const LighterForm plain = firstForm(panel);
    // Its edges stay, to meet a neighbour's, unless they lie hidden: then they are thinned too, but for the corners.
    const auto onEdges = [&](const std::vector<uint32_t>& indices, bool cornersOnly) {
        std::set<uint32_t> found;
        for (uint32_t index : indices) {
            const Vec2 at = glm::abs(Vec2(panel.vertices[index].position));
            // The panel reaches from -50 to 50. A point is on an edge if the larger of its two
            // distances is 50, and on a corner if the smaller one is as well.
            if ((cornersOnly ? glm::min(at.x, at.y) : glm::max(at.x, at.y)) > 49.9f) found.insert(index);
        }
        return found.size();
    };
    // The second argument says that the edges are hidden. Four corners must survive then, and
    // fewer than half as many edge points as the plain form keeps.
    const std::vector<uint32_t> hidden = LighterForms(panel, true).at(0).indices;
    EXPECT_EQ(onEdges(hidden, true), 4u);
    EXPECT_LT(onEdges(hidden, false), onEdges(plain.indices, false) / 2);
    EXPECT_EQ(onEdges(plain.indices, false), onEdges(panel.indices, false));
    // Picks the vertex nearest the middle, far from the edges, which are kept anyway. The iterator
    // stays good because the panel is recoloured but never resized.
    const auto dark =
        std::ranges::min_element(panel.vertices, {}, [](const Vertex& v) { return glm::length(v.position); });
    // A faint shade shows as plainly far as near: even the lightest form keeps it.
    dark->color = Vec4(0.8f, 0.8f, 0.8f, 1);
    const std::vector<LighterForm> shaded = LighterForms(panel);
    ASSERT_FALSE(shaded.empty());
    EXPECT_LT(plain.indices.size(), shaded[0].indices.size());
    // It is not enough that the area keeps more triangles: the dark vertex itself has to be a
    // corner in each form, or its shade would be lost.
    for (const LighterForm& form : shaded)
        EXPECT_NE(std::ranges::find(form.indices, uint32_t(dark - panel.vertices.begin())), form.indices.end())
            << "the form for " << form.error;
}

TEST_F(RecipesTest, CreasesAreShadedAndOpenFacesAreNot) {
    // A slab whose top lies at y = 52, with a wall standing on it along the back, its front face
    // at z = -46.
    const Mesh mesh = MeshOf("<Box size='100 4 100' at='0 50 0' detail='3'/><Box size='100 60 4' on='0 52 -48'/>");
    float crease = 0, open = 1;
    for (const Vertex& vertex : mesh.vertices) {
        // Leaves the top of the slab, and of that only the middle strip, away from the ends of the
        // wall.
        if (vertex.normal.y < 0.99f || vertex.position.y > 53 || glm::abs(vertex.position.x) > 30) continue;
        // Keeps the brightest vertex near the wall and, below, the darkest in the open, so both
        // limits hold for all the vertices looked at. With no vertex near the wall, crease stays 0
        // and fails the lower limit.
        if (vertex.position.z < -40) crease = std::max(crease, vertex.color.g);
        if (vertex.position.z > 0) open = std::min(open, vertex.color.g);
    }
    EXPECT_GT(crease, 0.4f);
    EXPECT_LT(crease, 0.9f);
    EXPECT_EQ(open, 1);
}

TEST_F(RecipesTest, APhotoFramesPictureIsItsSecondMaterial) {
    Source("pictures/a.svg", "<svg><symbol id='blank'><rect width='256' height='256' fill='#fff'/></symbol></svg>");
    const GltfModel frame = Build("<Panel size='20' texture='blank'/><Box size='24 24 1'/>");
    const std::vector<GltfPrimitive>& surfaces = frame.nodes[0].primitives;
    ASSERT_EQ(surfaces.size(), 2u);
    // The box comes first although the recipe names it last: surfaces without a picture go before
    // the textured one.
    EXPECT_TRUE(frame.materials[surfaces[0].material].png.empty());
    // Seen from the front, +x is on the left.
    for (const Vertex& vertex : surfaces[1].mesh.vertices)
        EXPECT_LT(glm::distance(vertex.uv, 0.5f - Vec2(vertex.position) / 20.0f), 0.01f);
}

TEST_F(RecipesTest, SpritesLieWhereTheAtlasSays) {
    // The second symbol draws the first with another paint, and the third, with an empty atlas, is
    // a helper that must not become a sprite. This is why the index lists two.
    Source("icons/a.svg", R"(<svg outline="false">
        <symbol id="tile" size="20 10" border="4 2" paint="$red"><rect width="20" height="10" fill="{paint}"/></symbol>
        <symbol id="blue" size="20 10"><use href="#tile" paint="#00f"/></symbol><symbol id="helper" atlas=""/></svg>)");
    ASSERT_EQ(Errors(), "");
    const Element index = BakedXml("Atlas/UI.xml");
    const Image sheet = BakedPng("Atlas/UI.png");
    ASSERT_EQ(index.children.size(), 2u);
    // Sprites are drawn at twice their size, so the border of 4 and 2 becomes 8 and 4, written out
    // for all four sides.
    EXPECT_EQ(index.children[0].Text("border"), "8 4 8 4");
    for (const Element& sprite : index.children) {
        const Vec4 color = sprite.Text("name") == "tile" ? Vec4(1, 0, 0, 1) : Vec4(0, 0, 1, 1);
        // One pixel beyond each corner, where filtering reaches.
        EXPECT_EQ(sheet.At(sprite.Int("x") - 1, sprite.Int("y") - 1), color);
        EXPECT_EQ(sheet.At(sprite.Int("x") + sprite.Int("width"), sprite.Int("y") + sprite.Int("height")), color);
    }
}

TEST_F(RecipesTest, ShortSpritesFillTheRoomBesideATallOne) {
    std::string icons =
        R"(<svg outline="false"><symbol id="tall" size="60 120"><rect width="60" height="120"/></symbol>)";
    for (int i = 0; i < 8; ++i)
        icons += fmt::format(R"(<symbol id="short{}" size="60 30"><rect width="60" height="30"/></symbol>)", i);
    Source("icons/a.svg", icons + "</svg>");
    ASSERT_EQ(Errors(), "");
    const Image sheet = BakedPng("Atlas/UI.png");
    // On shelves, the short ones would start below the tall one's: 512 by 384.
    EXPECT_EQ(sheet.width, 512);
    EXPECT_EQ(sheet.height, 256);
    const Element index = BakedXml("Atlas/UI.xml");
    ASSERT_EQ(index.children.size(), 9u);
    const auto box = [](const Element& sprite) {
        return glm::ivec4(sprite.Int("x"), sprite.Int("y"), sprite.Int("x") + sprite.Int("width"),
                          sprite.Int("y") + sprite.Int("height"));
    };
    for (size_t i = 0; i < index.children.size(); ++i)
        for (size_t j = i + 1; j < index.children.size(); ++j) {
            const glm::ivec4 a = box(index.children[i]), b = box(index.children[j]);
            // z and w hold the right and lower edges. Two boxes are apart if one ends where the
            // other starts, or before, on either axis.
            EXPECT_TRUE(a.z <= b.x || b.z <= a.x || a.w <= b.y || b.w <= a.y)
                << index.children[i].Text("name") << " overlaps " << index.children[j].Text("name");
        }
}

}  // namespace
}  // namespace bake
