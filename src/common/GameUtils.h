// Codes voice messages, and unpacks compressed replies. Any thread may use the coders.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/Text.h"

/// Float samples run from -1 to 1. A buffer that is too short for what is asked of it throws.
namespace tamsel::GameUtils {

/// The samples of one block of a voice message.
inline constexpr int VoiceBlockSize = 640;

/// The highest frequency of the microphone, or 8000 if it names none. Main thread only.
int GetRecordFrequency();

/// Fills `dst` with the nearest earlier samples of `src`, without filtering.
void Resample(std::span<const float> src, std::span<float> dst);
void ToShortArray(std::span<const float> input, std::span<std::int16_t> output);
void ToFloatArray(std::span<const std::int16_t> input, std::span<float> output, int length);

/// Codes at most `cnt` blocks. Of the `cnt` * 640 bytes that it gives, the first `length` are the message.
Bytes SpeexCompress(std::span<const float> input, int cnt, int& length);
/// Gives `cnt` blocks. The counts are the sender's, so it throws unless the data can hold that much.
std::vector<float> SpeexDecompress(ByteView data, int cnt, int dataLength);

Bytes ALawCompress(std::span<const float> input);
std::vector<float> ALawDecompress(ByteView input, int length);

Bytes ZlibCompress(ByteView input, int length);
Bytes ZlibDecompress(ByteView input, int length);

/// The text of a gzip stream. Throws if it is none.
std::string UnZip(std::string_view bytes);
/// The text of a reply's body, whether it is gzipped or not.
std::string GzipUncompressStr(std::string_view body);

}  // namespace tamsel::GameUtils
