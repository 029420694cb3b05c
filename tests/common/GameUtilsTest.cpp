/*
 * Checks voice coding and stream packing, mostly as round trips. Samples go through resampling,
 * conversion to 16 bits, Speex or A-law and back, while byte streams go through zlib and gzip.
 * Lengths and counts given along with the data are tested against what the data can hold.
 */
#include "common/GameUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/net/Gzip.h"

namespace tamsel {
namespace {

using namespace GameUtils;
using Samples = std::vector<float>;

Samples Tone(int count) {
    Samples samples;
    for (int i = 0; i < count; ++i) samples.push_back(0.4f * std::sin(i * 0.2f));
    return samples;
}

float Energy(std::span<const float> samples) {
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.f);
}

TEST(Voice, SamplesAreResampledAndClamped) {
    Samples down(2), up(4);
    // Shrinking takes every second sample (0 and 2) and growing repeats them, without
    // interpolation.
    Resample(Samples{0, 1, 2, 3}, down);
    Resample(down, up);
    EXPECT_EQ(up, (Samples{0, 0, 2, 2}));

    std::vector<std::int16_t> shorts(3);
    // Values beyond 1 are clamped to the 16-bit range, and 0.5 * 32767 = 16383.5 is cut to 16383.
    ToShortArray(Samples{1.5f, -1.5f, 0.5f}, shorts);
    EXPECT_EQ(shorts, (std::vector<std::int16_t>{32767, -32768, 16383}));
    // Four samples do not fit into three places; the target is not enlarged.
    EXPECT_THROW(ToShortArray(up, shorts), engine::Error);
    EXPECT_THROW(ToFloatArray(shorts, down, 3), engine::Error);
}

TEST(Voice, SpeechSurvivesCodingToItsLastBlock) {
    constexpr int Blocks = 250;  // ten seconds
    const Samples tone = Tone(Blocks * VoiceBlockSize);
    int length = 0;
    const Bytes coded = SpeexCompress(tone, Blocks, length);
    // The returned buffer is as long as the sample count, but just its first "length" bytes hold
    // coded data: 250 * 4 * 300 / 8 = 37,500.
    EXPECT_EQ(coded.size(), tone.size());
    EXPECT_EQ(length, Blocks * 4 * 300 / 8);  // frames of 300 bits, with no padding between them

    const Samples heard = SpeexDecompress(coded, Blocks, length);
    ASSERT_EQ(heard.size(), tone.size());
    // The coding is lossy, so loudness is compared instead of samples. A lost last block would
    // bring the ratio near 0.
    EXPECT_NEAR(Energy(std::span(heard).last(640)) / Energy(std::span(tone).last(640)), 1, 0.4);
}

TEST(Voice, ASendersCountsAreCheckedAgainstTheData) {
    const Bytes data(300, 0x2B);
    // Too long, negative, or more blocks than 300 bytes can hold. INT_MAX would overflow once
    // multiplied by the block size.
    for (const auto& [cnt, length] : {std::pair{2, 301}, {2, -1}, {-1, 300}, {1000, 300}, {INT_MAX, 300}})
        EXPECT_THROW(SpeexDecompress(data, cnt, length), engine::Error) << cnt << " " << length;
    EXPECT_EQ(SpeexDecompress(data, 4, 300).size(), 4u * VoiceBlockSize);
    EXPECT_THROW(ALawDecompress(data, 301), engine::Error);
    EXPECT_THROW(ZlibDecompress(data, 301), engine::Error);
}

TEST(Voice, ALawFollowsTheStandard) {
    // A-law sets the top bit for positive samples and then inverts every other bit with 0x55: 0x80
    // becomes D5, 0xFF becomes AA and 0x7F becomes 2A.
    EXPECT_EQ(ALawCompress(Samples{0, 1, -1}), (Bytes{0xD5, 0xAA, 0x2A}));
    Bytes codes(256);
    std::iota(codes.begin(), codes.end(), 0);
    EXPECT_EQ(ALawCompress(ALawDecompress(codes, 256)), codes);
}

TEST(Packing, StreamsRoundTripAndPlainRepliesPassThrough) {
    // Equal bytes shrink so far that the unpacked size cannot be guessed from the packed one.
    const Bytes plain(200000, 7);
    const Bytes packed = ZlibCompress(plain, plain.size());
    EXPECT_EQ(ZlibDecompress(packed, packed.size()), plain);
    EXPECT_THROW(ZlibDecompress(packed, packed.size() / 2), engine::Error);

    EXPECT_EQ(GzipUncompressStr(engine::Gzip("{}")), "{}");
    // GzipUncompressStr accepts a reply that was not packed, while UnZip insists on a packed one.
    EXPECT_EQ(GzipUncompressStr("{}"), "{}");
    EXPECT_THROW(UnZip("{}"), engine::Error);
}

}  // namespace
}  // namespace tamsel
