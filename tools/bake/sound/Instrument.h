// Plays notes on the instruments of a General MIDI sound font.
#pragma once

#include <span>
#include <string_view>

#include "tools/bake/sound/Score.h"
#include "tools/bake/sound/Track.h"

namespace bake {

/// The notes, dry, until the last has died away. Throws an Error for an unknown instrument.
Track Perform(std::string_view instrument, std::span<const Note> notes, int transpose);

}  // namespace bake
