// The rows of the behaviour tables. An AI names states, a state behaviours, a behaviour actions, an action animations.
#pragma once

#include <string>
#include <vector>

#include "common/Engine.h"
#include "engine/animation/AnimationClip.h"

namespace tamsel {

/// The posture that an action is played in. Between two postures the cross table's actions are put in.
enum class NEActionType {
    NONE,
    SIT,
    GET_DOWN,
    LIE_DOWN_L,
    LIE_DOWN_R,
    SJCT,  ///< on its back
    STAND,
    MOVE,
    CROSSFADE,  ///< changing its posture
    INTER,      ///< on its feet, and not to be disturbed
    FACE,
    FLY,
};

enum class NEAIPlayMode { NONE, SIMPLE, RANDOM, QUEUE, QUEUE_END_RANDOM };
enum class NEActionPlayMode { SIMPLE, LOOP, START, END, LOOP_TO_INTERRUPT, RANDOM, QUEUE };
enum class NEStatePlayMode { NONE, AI, HUMER, HUMER_AI };
enum class AnimLayer { RootLayer = 1, TailLayer = 10, HeadLayer, MouthLayer, EyeLayer, EarLayer, FLY };

struct NAIAnimProp {
    bool IsLoop() const { return wrapMode == WrapMode::Loop; }

    std::string name;
    std::string anim;  ///< the model's clip
    WrapMode wrapMode = WrapMode::Default;
    int minTime = 0, maxTime = 0;  ///< a loop lasts minTime and up to maxTime more; with 0, until it is replaced
    AnimLayer layer = AnimLayer::RootLayer;
    float speed = 0;
};

struct NAIActionProp {
    int id = 0;
    std::string name;
    NEActionType actionType = NEActionType::NONE;
    std::vector<Ptr<NAIAnimProp>> anims;
    Ptr<NAIAnimProp> idle;
    NEActionPlayMode actionMode = NEActionPlayMode::SIMPLE;
    NEAIPlayMode playMode = NEAIPlayMode::NONE;
    std::string next;
    std::string end;                   ///< the action that must follow this one
    std::vector<std::string> postion;  ///< the bones that an overlay is limited to
};

struct NAIBehaviorProp {
    int id = 0;
    std::string name;
    Ptr<NAIActionProp> idleAction;  ///< played after each of the others
    std::vector<Ptr<NAIActionProp>> actions;
    NEAIPlayMode playMode = NEAIPlayMode::NONE;
    std::string next;
    std::string end;  ///< the behaviour that must run before another replaces this one
};

struct NAIStateProp {
    int id = 0;
    std::string name;
    std::vector<Ptr<NAIBehaviorProp>> behaviors;  ///< the first is the default
    std::vector<std::string> next;
    NEStatePlayMode playMode = NEStatePlayMode::NONE;
};

struct NAIProp {
    int id = 0;
    std::string name;
    Ptr<NAIStateProp> dftState;
    std::vector<Ptr<NAIStateProp>> states;
};

}  // namespace tamsel
