// What the player asks of the server about the dogs: choosing the first one, naming it, where each lives, who may look
// after it, giving it up or keeping it, cleaning it at once, and handing it over with a code. Each request is checked
// and sent here, and what its reply changes is taken in here, whether or not the window that asked is still open.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "client/BaseDto.h"
#include "common/Hook.h"
#include "common/Manager.h"
#include "game/tool/Money.h"

namespace tamsel {

class PetData;

class PetMgr : public Manager<PetMgr> {
public:
    /// Bones of a cleaning at once, of a reprieve for dogs about to be given up, of a second change of sex and of
    /// looking after another player's dog.
    static constexpr int OneKeyBones = 3, RespiteBones = 100, ModifySexBones = 50, KeepFriendBones = 5;
    /// Whether the owner of `pet` keeps it from the player: it is for friends only, and the player is none.
    static inline Hook<bool(const PetData& pet)> KeptFromPlayer;

    // `shown` is the window's and hears the reply; it is dropped with the window that bound it.

    /// The player's first dog, of `type` and `sex` (1 a boy, 2 a girl), named `name`.
    void ChoosePet(const std::string& name, int type, int sex, ParamDtoDelegate shown);
    /// The bones that saving the changes costs: a dog whose sex was changed before pays for another change.
    static int SaveInfoCost(const PetData& pet, bool sexChanged);
    /// What the player lacks to pay for saving the changes, if anything.
    static GameTool::Refusal CanSaveInfo(const PetData& pet, bool sexChanged);
    /// Renames `pet` or changes its sex; an empty text leaves that as it is, and a paid change takes its bones ahead.
    /// The reply's handler changes the record. A refusal, short of bones, sent nothing.
    GameTool::Refusal SaveInfo(const Ptr<PetData>& pet, const std::string& name, const std::string& sexChange,
                               ParamDtoDelegate shown = {});
    /// Who may look after `pet`, by its permission; the reply sets it on the record.
    void ChangeCareType(const Ptr<PetData>& pet, int careType, ParamDtoDelegate shown = {});
    /// Why the player's dogs may not take these places, each of them paired with where it goes, if anything: the depot
    /// would hold them all, or more than it has room for.
    static GameTool::Refusal CanSaveStorage(const std::vector<std::pair<Ptr<PetData>, int>>& places);
    /// Moves dogs to the depot and the house's two floors, by id; the reply sets each dog's place, and the player's
    /// house, if it is shown, then holds the dogs that live in it. A refusal (`CanSaveStorage`) sent nothing.
    GameTool::Refusal SaveStorage(const std::vector<std::pair<Ptr<PetData>, int>>& places, ParamDtoDelegate shown = {});
    /// Gives up the dogs of `petIds`, "a_b"; they leave the scene and the record once the server agrees.
    void Recycle(const std::string& petIds, ParamDtoDelegate shown = {});
    /// Whether the player may give `pet` up on its own: a dog of theirs, with another one left.
    static bool CanRecycle(const PetData& pet);
    /// Gives up `pet` alone, as `Recycle` does. False, and nothing sent, unless `CanRecycle`.
    bool Recycle(const PetData& pet, ParamDtoDelegate shown = {});
    /// Why the player may not give `pet` up to a job, if anything: the last dog, or one too young.
    static GameTool::Refusal CanDonate(const PetData& pet);
    /// Whether the player has the bones of a reprieve.
    static bool CanRespite();
    /// Buys a reprieve, its bones taken ahead. False, and nothing sent, without them.
    bool Respite(ParamDtoDelegate shown = {});
    /// Why the player may not take `pet` home to look after, if anything: its owner's permission, or the visited
    /// player's own first dog.
    static GameTool::Refusal CanKeepFriendPet(const PetData& pet);
    /// Takes another player's dog home to look after for a while, its bones taken ahead. A refusal sent nothing.
    GameTool::Refusal KeepFriendPet(const PetData& pet, ParamDtoDelegate shown = {});
    /// Whether the player has the bones of a cleaning at once.
    static bool CanCleanAtOnce();
    /// Cleans `petId` at once, its bones taken ahead. False, and nothing sent, without them.
    bool OneKeyClean(int petId, ParamDtoDelegate shown = {});
    /// Asks for the dog whose owner gave the player `code`.
    void AskAdopt(const std::string& code, ParamDtoDelegate shown = {});
    /// The healing sleep of `pet` is over: it is well again, and the server hears so.
    void HealAfterSleep(PetData& pet);
};

}  // namespace tamsel
