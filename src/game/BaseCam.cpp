/*
 * Picks the background tune for a place and puts it on the looping channel, and offers a smoothing
 * step for moving values. The SwitchMusic without an argument takes the current location and hands
 * it to the other one, which gets the clip's path from MusicOf. SmoothDamp is independent of the
 * music.
 */
#include "game/BaseCam.h"

#include <algorithm>

#include "common/DateTime.h"
#include "common/DebugTool.h"
#include "common/audio/AudioFactory.h"
#include "game/GlobalParameters.h"
#include "world/user/UserMgr.h"

namespace tamsel {

REGISTER_COMPONENT(BaseCam);

std::string_view BaseCam::MusicOf(Location loc, bool isDay, bool isMyRoom) {
    switch (loc) {
        case Location::BathRoom: return AudioConst::MUSIC_BATHING;
        case Location::Yard: return isDay ? "Audio/Music/yard_day" : "Audio/Music/yard_night";
        case Location::Street: return isDay ? "Audio/Music/street_day" : "Audio/Music/street_night";
        case Location::Travel: return AudioConst::TRAVEL_DAY;
        case Location::Park: return "Audio/Music/park_day";
        case Location::Beauty: return "Audio/Music/bty";
        case Location::CharmShowTime: return "Audio/Music/mlxc_day";
        case Location::Race: return AudioConst::RACE_CHOOSE;
        case Location::BroadJump: return "Audio/Music/race_day";
        // Every location without a case of its own gets a room tune, chosen by whose room it is.
        default: return isMyRoom ? "Audio/Music/room_day" : "Audio/Music/room_day_visit";
    }
}

// One step of a critically damped spring. The caller keeps `velocity` from step to step, or the
// motion loses its momentum. From 0 to 10 at rest, with smoothTime 1 and dt 0.1, decay is about
// 0.819, the result about 0.17 and the new velocity about 3.28.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The lower bound keeps a smoothTime of 0 from dividing by zero.
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

void BaseCam::SwitchMusic() {
    SwitchMusic(GlobalParameters::CurLocation());
}

void BaseCam::SwitchMusic(Location loc) {
    DebugTool::Log("[BaseCam.SwitchMusic] loc : {}", NameOf(loc));
    thisLoc = loc;
    const bool isMyRoom = UserMgr::i().IsMyRoom();

    // The clip goes on the channel even with the music off, so that switching it on plays this place's.
    const Ref<AudioFactory> audio = AudioFactory::i();
    const Ptr<AudioClip> clip = AudioFactory::GetAudioClip(MusicOf(loc, CommonUtils::IsDay(), isMyRoom));
    // A tune that already plays goes on, rather than starting again at every door.
    if (clip && clip == audio->loopSrc->clip && audio->loopSrc->IsPlaying()) return;
    audio->StopMusic();
    audio->loopSrc->clip = clip;
    audio->PlayMusic();
}

}  // namespace tamsel
