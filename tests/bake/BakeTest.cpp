/*
 * Runs the baker on small source trees and checks what it rebuilds, restores, removes and refuses.
 * Tests write sources with Source, bake them, and then read the results or the error text. The
 * settings name the content, resources and cache folders, and changing them between two bakes
 * stands for another checkout or a lost cache.
 */
#include "tests/bake/Workshop.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using BakeTest = Workshop;

TEST_F(BakeTest, OnlyWhatChangedIsBakedAndOtherCheckoutsShareIt) {
    Source("models/a.xml", R"(<M><Model path="A"><Ball size="9"/></Model><Model path="B"><Box size="9"/></Model></M>)");
    const Report first = Bake();
    EXPECT_EQ(first.baked, first.jobs);
    const Report again = Bake();
    EXPECT_EQ(again.baked + again.restored, 0);

    // The blank lines move both models down, but only the size in B changes. One bake in total
    // shows that a shift in position alone does not make a model stale.
    Source("models/a.xml",
           "<M>\n\n"
           R"(<Model path="A"><Ball size="9"/></Model><Model path="B"><Box size="8"/></Model></M>)");
    EXPECT_EQ(Bake().baked, 1);

    const std::string model = Baked("B.glb");
    // A new resources folder with the same cache: every job has to be restored, none baked, with
    // identical bytes.
    settings.resources = root / "other";
    EXPECT_EQ(Bake().restored, first.jobs);
    EXPECT_EQ(Baked("B.glb"), model);
}

TEST_F(BakeTest, LostFilesComeBackEvenFromACutCache) {
    Source("shaders/Water.xml", "<Shader/>");
    Bake();
    fs::remove(settings.resources / "Shaders/Water.xml");
    // Cuts three bytes off every cached file. The baker has to notice the damage and bake again
    // rather than restore a shortened file.
    for (const auto& entry : fs::directory_iterator(settings.cache)) fs::resize_file(entry, entry.file_size() - 3);
    EXPECT_EQ(Bake().baked, 1);
    EXPECT_EQ(Baked("Shaders/Water.xml"), "<Shader/>");
}

TEST_F(BakeTest, StaleFilesGoButNeverSomebodyElses) {
    Source("templates/Old.xml", "<Node/>");
    Bake();
    fs::rename(settings.content / "templates/Old.xml", settings.content / "templates/New.xml");
    Bake();
    EXPECT_FALSE(Has("Old.xml"));
    EXPECT_TRUE(Has("New.xml"));

    // This folder holds a file the baker did not make, so baking into it must throw and leave that
    // file untouched.
    settings.resources = root / "letters";
    WriteFile(settings.resources / "mine.txt", "keep");
    EXPECT_THROW(Bake(), Error);
    EXPECT_TRUE(Has("mine.txt"));
}

TEST_F(BakeTest, AnOverrideHoldsUntilItIsRemoved) {
    Source("templates/A.xml", "<Baked/>");
    Bake();
    Source("overrides/A.xml", "<Mine/>");
    EXPECT_EQ(Errors(), "");
    // The source beneath the override changes while it is hidden. The override still wins, and
    // once it is removed the newer text must appear, not the one baked before.
    Source("templates/A.xml", "<Newer/>");
    EXPECT_EQ(Errors(), "");
    EXPECT_EQ(Baked("A.xml"), "<Mine/>");
    fs::remove(settings.content / "overrides/A.xml");
    Bake();
    EXPECT_EQ(Baked("A.xml"), "<Newer/>");
}

TEST_F(BakeTest, TheSameSourcesGiveTheSameBytes) {
    for (const std::string source :
         {"templates/Template/Theme.xml", "icons/common.svg", "icons/theme.svg", "models/sofas.xml", "items/sofas.xml"})
        Source(source, ReadFile("content/" + source));
    // Without this the second bake could restore the first one's files, and the comparison would
    // prove nothing.
    settings.cache.clear();
    ASSERT_EQ(Errors(), "");
    const Path first = std::exchange(settings.resources, root / "second");
    // A different number of threads can change the order in which jobs finish, which must not show
    // in the bytes.
    settings.threads = 3;
    Bake();
    for (const std::string& file : ListFiles(first)) EXPECT_TRUE(Baked(file) == ReadFile(first / file)) << file;
}

TEST_F(BakeTest, ABadSourceFailsWithFileAndLine) {
    const struct {
        std::string file, text, message;
    } cases[] = {
        {"templates/a.xml", "<A>\n<B>\n</A>", ":3: "},
        {"texts/a.xml", "<T>\n<Text id='A' en='a'/></T>", ":2: <Text> needs zh"},
        {"texts/a.xml", "<T><Text id='A' en='a' zh='a'/>\n<Text id='A' en='b' zh='b'/></T>", ":2: A is already worded"},
        {"texts/a.xml", "<T>\n<Text id='A' en='{0} of {1}' zh='{0}'/></T>", ":2: the wordings of A differ"},
        {"tables/a.xml", "<T>\n<R name.en='a'/></T>", ":2: <R> needs name.zh"},
        {"items/a.xml", "<T>\n<Item id='20A01001'/></T>", ":2: \"20A01001\" is not an item id"},
        {"items/a.xml", "<T>\n<Item id='20a01001' prize='3'/></T>", ":2: <Item> has no attribute prize"},
        {"icons/a.svg", "<svg><symbol id='a'>\n<rect fill='$rde'/></symbol></svg>", ":2: the theme has no $rde"},
        {"icons/a.svg", "<svg><symbol id='a'>\n<use href='#a'/></symbol></svg>", ":2: \"#a\" uses itself"},
        {"icons/a.svg", "<svg>\n<symbol id='a' border='32'/></svg>", ":2: the border leaves no middle"},
        {"models/a.xml", "<M><Model path='A'>\n<Box size='1 2'/></Model></M>", ":2: size=\"1 2\" is not"},
        {"models/a.xml", "<M><Model path='A'>\n<Box size='{1/0}'/></Model></M>", ":2: cannot work out {1/0}"},
        {"models/a.xml", "<M><Model path='A'>\n<Box size='1' colour='#fff'/></Model></M>",
         ":2: <Box> has no attribute colour"},
        {"models/a.xml", "<M>\n<Model path='../A'><Box size='1'/></Model></M>",
         ":2: \"../A.glb\" is not a resource path"},
        {"models/a.xml", "<M>\n<Model path='A'><Box size='1'/></Model><Model path='A'><Box size='2'/></Model></M>",
         ":2: A.glb is also made by"},
    };
    for (const auto& [file, text, message] : cases) {
        Source(file, text);
        const std::string errors = Errors();
        EXPECT_TRUE(errors.starts_with("content/" + file + message)) << text << "\ngave: " << errors;
        // A bad source left behind would make the following cases fail with its message.
        fs::remove(settings.content / file);
    }
}

}  // namespace
}  // namespace bake
