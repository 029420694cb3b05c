// The parts of engine/net that need no server. tests/sandbox tries the rest over real sockets.
#include <gtest/gtest.h>

#include "engine/net/Bundle.h"
#include "engine/net/Gzip.h"
#include "engine/net/RoomCodec.h"
#include "engine/net/RoomFrames.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

// Puts the payload's length in front as four bytes, highest first: 300 bytes give 0, 0, 1, 44. The
// cast keeps the lowest byte of each shifted value.
std::string Framed(const std::string& payload) {
    const auto byte = [&](int shift) { return static_cast<char>(payload.size() >> shift); };
    return std::string{byte(24), byte(16), byte(8), byte(0)} + payload;
}

TEST(Gzip, UnpacksOnlyWholeStreamsWithinTheLimit) {
    const std::string plain(100000, 'a'), packed = Gzip(plain);
    EXPECT_EQ(Gunzip(packed, plain.size()), plain);
    // An unpacked empty text is a result and differs from the failure that an empty input gives
    // below.
    EXPECT_EQ(Gunzip(Gzip("")), "");
    // The limit is inclusive: exactly the plain size passes, and one byte less is refused instead
    // of cut short.
    EXPECT_FALSE(Gunzip(packed, plain.size() - 1));
    // A gzip stream ends with a checksum and a length, so losing the last byte leaves it
    // incomplete although the data itself is there.
    EXPECT_FALSE(Gunzip(packed.substr(0, packed.size() - 1)));
    EXPECT_FALSE(Gunzip("{}"));
    EXPECT_FALSE(Gunzip(""));
}

// The text "12" must not turn into a number, nor 12.0 into an integer; 1 << 40 needs more than 32
// bits, and "z" stays ahead of "a".
TEST(RoomCodec, ValuesKeepTheirTypesAndOrderHoweverTheBytesArrive) {
    const RoomObject message = RoomObject()
                                   .Put("text", "12")
                                   .Put("int", -12)
                                   .Put("long", std::int64_t{1} << 40)
                                   .Put("real", 12.0)
                                   .Put("flag", true)
                                   .Put("bytes", RoomBytes{0, 255})
                                   .Put("array", RoomArray{1, "a", RoomValue(), RoomObject().Put("z", 1).Put("a", 2)});
    RoomDecoder decoder;
    std::vector<RoomObject> received;
    // Two messages run together, fed byte by byte: Next has to give nothing until a frame is
    // complete, and the second frame must begin exactly where the first ended.
    for (const char& byte : EncodeRoomMessage(message) + EncodeRoomMessage({})) {
        decoder.Append({&byte, 1});
        if (const auto next = decoder.Next()) received.push_back(*next);
    }
    EXPECT_EQ(received, (std::vector{message, RoomObject()}));
}

TEST(RoomCodec, RejectsBadFrames) {
    // The first case needs its explicit length because a zero byte would end the literal. It is a
    // header without payload, so it must be refused before the rest arrives. The last case stays
    // below 1 MiB, so its depth has to be the reason and not its size.
    const std::string cases[] = {std::string("\0\x10\0\1", 4),                                 // over 1 MiB
                                 Framed(""),                                                   // no value
                                 Framed("\x01"),                                               // no map
                                 Framed("\x80\x80"),                                           // two maps
                                 Framed("\x81\xa1k\xdd\xff\xff\xff\xff"),                      // a false count
                                 Framed("\x81\xa1k" + std::string(500000, '\x91') + "\x01")};  // nested too deep
    for (const std::string& bytes : cases) {
        // A fresh decoder keeps the bytes of one bad frame out of the next case.
        RoomDecoder decoder;
        decoder.Append(bytes);
        EXPECT_THROW(decoder.Next(), BadRoomFrame) << &bytes - cases;
    }
    // The text alone fills the limit, so the key and the markers around it push the message over.
    EXPECT_THROW(EncodeRoomMessage(RoomObject().Put("k", std::string(MaxRoomFrameBytes, 'x'))), BadRoomFrame);
}

TEST(Bundle, BringsItsFilesButHidesNone) {
    const Engine engine;
    // Mounted before the bundle, this file must keep its place when the bundle brings one of the
    // same path.
    Resources::MountFiles({{"xml/settings.xml", "ours"}});
    const std::string packed =
        Bundle::Pack({{"Hat.xml", "<Node name='Hat'/>"}, {"Hat/story.txt", "a\nb"}, {"xml/settings.xml", "theirs"}});
    EXPECT_EQ(Bundle::FromBytes(packed, "hat")->MainTemplate()->Instantiate()->Name(), "Hat");
    EXPECT_EQ(Resources::FindText("Hat/story"), "a\nb");
    EXPECT_EQ(Resources::FindText("xml/settings"), "ours");

    // In turn: not gzip at all, a bundle without files, and a file that claims 99 bytes when far
    // fewer follow.
    for (const std::string& bad : {std::string("404"), Gzip("bundle 1\n"), Gzip("bundle 1\nHat.xml\n99\n<Node/>")})
        EXPECT_THROW(Bundle::FromBytes(bad, "hat"), Error);
    // Mounted files are shared state that outlives the test body's objects, so they are dropped
    // here for the tests that follow.
    Resources::Reset();
}

}  // namespace
}  // namespace engine
