// The upper three levels with their tables: a pet's AI, its state, and the behaviour that fills its list of actions.
#pragma once

#include <string_view>

#include "common/Manager.h"
#include "petai/play/NAIParams.h"
#include "petai/play/NAITable.h"

namespace tamsel {

class NAIBehaviorMgr : public Manager<NAIBehaviorMgr> {
public:
    void SetXml(std::string_view text);
    Ptr<NAIBehaviorProp> GetBehaviorProp(std::string_view name) const { return table.Find(name); }
    const NAITable<NAIBehaviorProp>& Table() const { return table; }

    /// If the current behaviour has a closing one, that plays first and the requested one waits.
    static void PlayBehavior(NNPetAI& pet, Ptr<NAIBehaviorParam> requested, NAICallbackDelegate callback,
                             NAICallbackDelegateParam& record);
    /// The behaviour that is waiting, or null.
    static Ptr<NAIBehaviorParam> GetNAIBehaviorParam(const NNPetAI& pet);

private:
    static void PlayBehaviorNow(NNPetAI& pet, Ptr<NAIBehaviorParam> behavior, NAICallbackDelegate callback,
                                NAICallbackDelegateParam& record);
    static void PlayBehaviorEndCall(NAICallbackDelegateParam& record);

    NAITable<NAIBehaviorProp> table{"behaviour"};
};

class NAIStateMgr : public Manager<NAIStateMgr> {
public:
    void SetXml(std::string_view text);
    Ptr<NAIStateProp> GetStateProp(std::string_view name) const { return table.Find(name); }
    Ptr<NAIStateProp> GetStateProp(int id) const { return table.FindById(id); }
    const NAITable<NAIStateProp>& Table() const { return table; }

    /// A state plays one behaviour, and ends with it.
    static void PlayState(NNPetAI& pet, Ptr<NAIStateParam> state, Ptr<NAIBehaviorParam> behavior,
                          NAICallbackDelegateParam& record);

private:
    static void PlayStateEndCall(NAICallbackDelegateParam& record);

    NAITable<NAIStateProp> table{"state"};
};

class NAIMgr : public Manager<NAIMgr> {
public:
    void SetXml(std::string_view text);
    Ptr<NAIProp> GetAIProp(std::string_view name) const { return table.Find(name); }
    Ptr<NAIProp> GetAIProp(int id) const { return table.FindById(id); }
    const NAITable<NAIProp>& Table() const { return table; }

    void PlayAI(NNPetAI& pet, std::string_view name, bool startDft) const;

private:
    NAITable<NAIProp> table{"AI"};
};

}  // namespace tamsel
