// What the features ask of the root object and of the start-up, both of which stand above them. The start-up answers
// each of these (src/app/hooks/Start.cpp); until it is there, as in a scene opened on its own, a call does nothing.
#pragma once

#include <string>

#include "common/Engine.h"
#include "common/Hook.h"
#include "engine/scene/Routine.h"
#include "world/platform/TsPlat.h"

namespace engine {
class Texture;
}

namespace tamsel {

class BaseDto;

struct Root {
    // The root object, which outlives every scene but a logout

    /// Whether the game runs from its start, rather than a scene opened on its own.
    static inline Hook<bool()> Exists;
    /// Logs out: everything is torn down, and the game starts afresh, at the choice of accounts when `switchAccount`.
    static inline Hook<void(bool switchAccount)> Logout;
    /// Runs a routine that must outlive the scene.
    static inline Hook<void(Routine routine)> Run;
    /// How far panels at the left edge keep clear of a notch.
    static inline Hook<int()> NotchMargin;
    /// One black pixel.
    static inline Hook<Ptr<Texture>()> BlackPixel;

    // Sound

    /// Silences the game and has the speech recogniser listen, keeping what it hears in this file.
    static inline Hook<void(const std::string& savePath)> ListenForSpeech;
    /// Brings the sound back after half a second.
    static inline Hook<void()> RecoverMusic;
    static inline Hook<void()> CloseAudio;
    /// Sets the two sound switches from the preferences.
    static inline Hook<void()> InitAudioFactory;

    // The start

    /// Whether the loading window is up.
    static inline Hook<bool()> IsLoading;
    /// A step of the start is done, or has failed.
    static inline Hook<void(BaseDto& dto)> ReportStep;
    /// The player has passed the check of age: the start goes on to the player's record.
    static inline Hook<void()> LoadUserData;
    /// The player has adopted a first dog: the start goes on into the house.
    static inline Hook<void()> PetsChosen;
    static inline Hook<void()> ChooseLanguage;
    /// Hands every table to its manager again, in the language of the game.
    static inline Hook<void()> LoadTables;
    /// Registers the files of the player who has just logged in.
    static inline Hook<void(int userId)> InitFiles;
    /// Polls the server: at once, or as soon as the poll before it is done.
    static inline Hook<void()> Poll;
    /// Whether the game's window has the focus.
    static inline Hook<bool()> HasFocus;

    // The device

    /// Where the device was last found to be; all zero where that is not known.
    static inline Hook<LocationInfo()> DeviceLocation;
};

}  // namespace tamsel
