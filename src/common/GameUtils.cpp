#include "common/GameUtils.h"

#include <speex/speex.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>

#include "common/DebugTool.h"
#include "engine/audio/Microphone.h"
#include "engine/net/Gzip.h"

namespace tamsel::GameUtils {
namespace {

constexpr int FrameSize = 160;      // samples in a narrow-band frame
constexpr int LeastFrameBits = 43;  // at the codec's lowest quality
constexpr int MaxBlocks = 15000;    // ten minutes at 16 kHz
constexpr size_t MaxUnpackedBytes = 32 << 20;
constexpr float FullScale = 32767;

/// Every message has a coder of its own, so that none carries over the end of the one before.
using SpeexCoder = std::unique_ptr<void, void (*)(void*)>;

template <class T>
std::span<T> First(std::span<T> buffer, int length) {
    if (length < 0 || length > std::ssize(buffer)) throw engine::Error("in: {}, length: {}", buffer.size(), length);
    return buffer.first(length);
}

std::int16_t ToShort(float sample) {
    return std::isnan(sample) ? 0 : static_cast<std::int16_t>(std::clamp(sample * FullScale, -32768.f, 32767.f));
}

// G.711: a sign bit, a 3-bit segment and a 4-bit step, with every other bit inverted.
constexpr int ALawInversion = 0x55;

std::uint8_t ToALaw(std::int16_t sample) {
    const unsigned magnitude = (sample < 0 ? ~sample : sample) >> 4;
    const int segment = std::bit_width(magnitude >> 4);
    const int step = magnitude >> std::max(segment - 1, 0) & 0xF;
    return ((sample < 0 ? 0 : 0x80) | segment << 4 | step) ^ ALawInversion;
}

int FromALaw(std::uint8_t code) {
    code ^= ALawInversion;
    const int segment = code >> 4 & 7;
    const int step = (code & 0xF) << 4 | 8;
    const int magnitude = segment == 0 ? step : (step + 0x100) << (segment - 1);
    return code & 0x80 ? magnitude : -magnitude;
}

}  // namespace

int GetRecordFrequency() {
    // The engine converts to any rate up to its highest, so there is no lowest.
    const int maxFreq = engine::Microphone::Default().IsAvailable() ? engine::Microphone::MaxRate : 0;
    DebugTool::Log("[VoiceRecorder.OnEnterRecord] minFreq : 0, maxFreq : {}", maxFreq);
    return maxFreq > 0 ? maxFreq : 8000;
}

void Resample(std::span<const float> src, std::span<float> dst) {
    for (size_t i = 0; i < dst.size(); ++i) dst[i] = src.empty() ? 0 : src[i * src.size() / dst.size()];
}

void ToShortArray(std::span<const float> input, std::span<std::int16_t> output) {
    if (output.size() < input.size()) throw engine::Error("in: {}, out: {}", input.size(), output.size());
    std::ranges::transform(input, output.begin(), ToShort);
}

void ToFloatArray(std::span<const std::int16_t> input, std::span<float> output, int length) {
    std::ranges::transform(First(input, length), First(output, length).begin(), [](int s) { return s / FullScale; });
}

Bytes SpeexCompress(std::span<const float> input, int cnt, int& length) {
    if (cnt < 0 || cnt > MaxBlocks) throw engine::Error("a voice message cannot have {} blocks", cnt);
    std::vector<std::int16_t> samples(cnt * VoiceBlockSize);
    ToShortArray(input, samples);

    const SpeexCoder speexEnc(speex_encoder_init(speex_lib_get_mode(SPEEX_MODEID_NB)), speex_encoder_destroy);
    std::string stream(samples.size() + 1, '\0');
    SpeexBits bits;
    speex_bits_init_buffer(&bits, stream.data(), static_cast<int>(stream.size()));
    for (size_t at = 0; at < input.size(); at += FrameSize) speex_encode_int(speexEnc.get(), &samples[at], &bits);
    Bytes coded(samples.size());
    length = speex_bits_write(&bits, reinterpret_cast<char*>(coded.data()), static_cast<int>(coded.size()));
    return coded;
}

std::vector<float> SpeexDecompress(ByteView data, int cnt, int dataLength) {
    const std::string_view coded = text::AsText(First(data, dataLength));
    const auto mostBlocks = std::ssize(coded) * 8 / LeastFrameBits * FrameSize / VoiceBlockSize;
    if (cnt < 0 || cnt > MaxBlocks || cnt > mostBlocks)
        throw engine::Error("{} bytes of speech cannot hold {} blocks", dataLength, cnt);

    const SpeexCoder speexDec(speex_decoder_init(speex_lib_get_mode(SPEEX_MODEID_NB)), speex_decoder_destroy);
    int enhance = 1;
    speex_decoder_ctl(speexDec.get(), SPEEX_SET_ENH, &enhance);
    std::string stream(coded);
    SpeexBits bits;
    speex_bits_set_bit_buffer(&bits, stream.data(), dataLength);

    std::vector<float> samples(cnt * VoiceBlockSize);
    for (size_t at = 0; at < samples.size(); at += FrameSize) {
        std::int16_t frame[FrameSize];
        if (speex_decode_int(speexDec.get(), &bits, frame) != 0 || speex_bits_remaining(&bits) < 0) break;
        ToFloatArray(frame, std::span(samples).subspan(at), FrameSize);
    }
    return samples;
}

Bytes ALawCompress(std::span<const float> input) {
    Bytes coded;
    for (const float sample : input) coded.push_back(ToALaw(ToShort(sample)));
    return coded;
}

std::vector<float> ALawDecompress(ByteView input, int length) {
    std::vector<float> samples;
    for (const std::uint8_t code : First(input, length)) samples.push_back(FromALaw(code) / FullScale);
    return samples;
}

Bytes ZlibCompress(ByteView input, int length) {
    input = First(input, length);
    uLongf size = compressBound(input.size());
    Bytes packed(size);
    if (compress2(packed.data(), &size, input.data(), input.size(), Z_BEST_COMPRESSION) != Z_OK)
        throw engine::Error("{} bytes could not be compressed", length);
    packed.resize(size);
    return packed;
}

Bytes ZlibDecompress(ByteView input, int length) {
    input = First(input, length);
    int result = Z_BUF_ERROR;
    Bytes plain;
    uLongf size = 0;
    for (size_t room = 1 << 15; result == Z_BUF_ERROR && room <= MaxUnpackedBytes; room *= 4) {
        plain.resize(size = room);
        result = uncompress(plain.data(), &size, input.data(), input.size());
    }
    if (result != Z_OK) throw engine::Error("a zlib stream is broken or too large: {}", zError(result));
    plain.resize(size);
    return plain;
}

std::string UnZip(std::string_view bytes) {
    std::optional<std::string> plain = engine::Gunzip(bytes, MaxUnpackedBytes);
    if (!plain) throw engine::Error("GZipcompress error:the stream is broken or too large");
    return std::move(*plain);
}

std::string GzipUncompressStr(std::string_view body) try { return UnZip(body); } catch (const engine::Error& error) {
    DebugTool::Log("[GameUtils.GzipUncompressStr] {}\n{}", body, error.what());
    return std::string(body);
}

}  // namespace tamsel::GameUtils
