// The tables of actions and of posture changes; picks a pet's next action and drives it through its animations.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "common/Manager.h"
#include "petai/play/NAIParams.h"
#include "petai/play/NAITable.h"

namespace tamsel {

class NAIActionMgr : public Manager<NAIActionMgr> {
public:
    using Actions = std::vector<Ptr<NAIActionProp>>;

    void SetXml(std::string_view text);
    void SetCrossXML(std::string_view text);

    Ptr<NAIActionProp> GetActionProp(std::string_view name) const { return table.Find(name); }
    const NAITable<NAIActionProp>& Table() const { return table; }
    /// The actions that lead from the posture of one action to that of another.
    Actions GetCrossAction(const Ptr<NAIActionProp>& from, const Ptr<NAIActionProp>& to) const;
    /// The overlays: faces, ears, tails and wings.
    const Actions& BlendActions() const { return blendActionList; }

    /// Plays the pet's next action, if it has one, or the given one. `callback` hears when none is left.
    static void PlayAction(NNPetAI& pet, NAICallbackDelegate callback, NAICallbackDelegateParam& record);
    static void PlayAction(NNPetAI& pet, Ptr<NAIActionParam> action, NAICallbackDelegate callback,
                           NAICallbackDelegateParam& record);

    /// Puts down what the pet has in its mouth, unless its behaviour is one that carries.
    static void DropCarriedItem(NNPetAI& pet);

private:
    static void EndAnimCallback(NAICallbackDelegateParam& record);

    NAITable<NAIActionProp> table{"action"};
    Actions blendActionList;
    std::map<std::pair<NEActionType, NEActionType>, Actions> actionTypeChangeCrossLDict;
};

}  // namespace tamsel
