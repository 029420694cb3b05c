/*
 * Packs and unpacks through one loop, Drain, which is given zlib's deflate or inflate as its step.
 * The callers set up the stream and own its release; Drain only feeds it and collects the output.
 */
#include "engine/net/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int GzipWindow = MAX_WBITS + 16;  // zlib's way of asking for the gzip wrapper
constexpr int MemoryLevel = 8;

/// Runs `step` over all of `input`. Nothing if the stream does not end properly within `maxBytes`.
std::optional<std::string> Drain(z_stream& stream, std::string_view input, std::size_t maxBytes,
                                 int (*step)(z_stream*, int), int flush) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<char, 16384> block;
    // Each round offers an empty block, so 40000 bytes of output take at least three. Input that
    // stops early makes inflate report Z_BUF_ERROR, which ends the loop with nothing.
    for (int result = Z_OK; result != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(block.data());
        stream.avail_out = block.size();
        result = step(&stream, flush);
        output.append(block.data(), block.size() - stream.avail_out);
        // Checked after each block, so the output passes the limit by one block at most before it
        // is dropped.
        if ((result != Z_OK && result != Z_STREAM_END) || output.size() > maxBytes) return std::nullopt;
    }
    return output;
}

}  // namespace

std::string Gzip(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindow, MemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Error("gzip: out of memory");
    // Made only after the set-up succeeded, it frees zlib's state on every way out, exceptions
    // included.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> closer(&stream, deflateEnd);
    return Drain(stream, bytes, std::string::npos, deflate, Z_FINISH).value();
}

std::optional<std::string> Gunzip(std::string_view packed, std::size_t maxBytes) {
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindow) != Z_OK) return std::nullopt;
    const std::unique_ptr<z_stream, int (*)(z_stream*)> closer(&stream, inflateEnd);
    return Drain(stream, packed, maxBytes, inflate, Z_NO_FLUSH);
}

}  // namespace engine
