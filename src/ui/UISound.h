// The sounds of the interface.
#pragma once

#include <string>

namespace tamsel::UISound {

/// Plays an effect once a frame at most, so a button and its handler may both ask for it.
void Play(const std::string& path);
void PlayClose();

}  // namespace tamsel::UISound
