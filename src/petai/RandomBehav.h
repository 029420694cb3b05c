// What a pet may choose to do by itself. It says what it is free to do, and its location's AI draws one of the kinds.
#pragma once

namespace tamsel {

enum class RandomAIBehavType { None, RandomMove, RandomAct, Loop, Jump, IA_p2p, IA_p2h, IA_p2o, IA_p2StaticO };

struct RandomBehavParam {
    bool bCanMove = false;
    bool bCanRand = false;
    bool bCanJump = false;
    bool bCanLoop = true;
    bool bCanPet2pet = false;
    bool bCanPet2human = false;
    bool bCanPet2object = false;
    bool bCanPet2StaticObject = false;
};

}  // namespace tamsel
