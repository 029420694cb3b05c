/*
 * Loads the behaviours, states and AIs, and runs a pet's behaviours within its state. PlayState
 * makes the state current and calls PlayBehavior, which may put a closing behaviour first;
 * PlayBehaviorNow fills the agenda and leaves the playing to NAIActionMgr. PlayBehaviorEndCall
 * hears of the end and either starts the waiting behaviour or reports to the caller. What is
 * current stands in the pet's curPetAIParam, and a record whose behaviour differs from it has been
 * overtaken. Each table resolves its names in the one below, so the loading order is actions,
 * behaviours, states, AIs.
 */
#include "petai/play/NAIBehaviorMgr.h"

#include "common/Xml.h"
#include "petai/NAICmdMgr.h"
#include "petai/NAIUtils.h"
#include "petai/NNPetAI.h"
#include "petai/play/NAIActionMgr.h"

namespace tamsel {
namespace {

/// Lists a behaviour's actions, behind those that take the pet from its posture to the behaviour's.
void FillAgenda(NNPetAI& pet, const NAIBehaviorParam& behavior) {
    const Ptr<NAIBehaviorProp>& row = behavior.behavior;
    const bool isRandom = row->playMode == NEAIPlayMode::RANDOM;
    NAIAgenda& agenda = pet.agenda;
    // Actions left over from the previous behaviour would otherwise play within this one.
    agenda.mustActionList.clear();
    agenda.todoActionList.clear();

    if (const Ptr<NAIActionParam> previous = pet.curPetAIParam()->curPlayAction) {
        // The posture to reach is that of the action that will play first: the idle one in random
        // mode, else the first listed. A random behaviour without an idle action gives null here,
        // and so no posture change.
        const Ptr<NAIActionProp> first = isRandom ? row->idleAction : row->actions.front();
        for (const auto& change : NAIActionMgr::i().GetCrossAction(previous->action, first))
            agenda.mustActionList.push_back(New<NAIActionParam>(change, row));
    }
    // Queues the behaviour's own idle parameter, not a new one, because NAIActionMgr recognises
    // the idle action by its pointer when it alternates it with the others.
    if (isRandom && behavior.idleAction) agenda.mustActionList.push_back(behavior.idleAction);
    for (const auto& action : row->actions) agenda.todoActionList.push_back(New<NAIActionParam>(action, row));
}

// Lets a closing behaviour work on the same objects as the one it closes. The targets are copied,
// so the earlier command keeps its own.
void HandOverTargets(NNPetAI& pet, std::string_view fromBehavior, std::string_view toBehavior) {
    const NAICmdBase& from = NAICmdMgr::i().GetAICmd(pet, fromBehavior);
    NAICmdBase& to = NAICmdMgr::i().GetAICmd(pet, toBehavior);
    to.target = from.target;
    to.targetTf = from.targetTf;
    to.tarPet = from.tarPet;
}

}  // namespace

void NAIBehaviorMgr::SetXml(std::string_view text) {
    if (text.empty()) return;
    const auto& actions = NAIActionMgr::i().Table();
    for (const XmlRow& row : XmlRows(text)) {
        const std::string name = row.Text("name");
        const auto behavior = New<NAIBehaviorProp>(NAIBehaviorProp{
            .id = row.Int("id"),
            .name = name,
            .idleAction = actions.Resolve(row.Text("idle_action"), name),
            .actions = actions.Resolve(row.Texts("action"), name),
            .playMode = row.Enum<NEAIPlayMode>("play_mode"),
            .next = row.Text("next"),
            .end = row.Text("end"),
        });
        // FillAgenda takes the front of the list unchecked, so a behaviour without actions must
        // stay out of the table.
        if (behavior->actions.empty())
            ReportCaught(name, "the behaviour has no action");
        else
            table.Add(behavior);
    }
    // Waits until all rows are in, since a behaviour may name a later one as its end; PlayBehavior
    // looks up whatever name remains.
    for (const auto& [name, behavior] : table)
        if (!table.Resolve(behavior->end, name)) behavior->end.clear();
}

// If the previous behaviour A names E as its end and B is requested, E becomes current and B waits
// as pendingBehavior; PlayBehaviorEndCall requests B again when E is over. A request for E itself
// plays directly.
void NAIBehaviorMgr::PlayBehavior(NNPetAI& pet, Ptr<NAIBehaviorParam> requested, NAICallbackDelegate callback,
                                  NAICallbackDelegateParam& record) {
    NPetAIParam& play = *pet.curPetAIParam();
    const Ptr<NAIBehaviorParam> previous = play.prePlayBehavior = std::exchange(play.curPlayBehavior, requested);
    // A new request also displaces one that is still waiting behind a closing behaviour.
    pet.agenda.pendingBehavior = nullptr;

    const std::string closing = previous ? previous->behavior->end : "";
    if (!closing.empty() && closing != requested->name()) {
        pet.agenda.pendingBehavior = requested;
        // Has to precede the start below, where the closing command's hooks run.
        HandOverTargets(pet, previous->name(), closing);
        play.curPlayBehavior = New<NAIBehaviorParam>(i().table.Get(closing), play.curPlayState);
    }
    PlayBehaviorNow(pet, play.curPlayBehavior, std::move(callback), record);
}

// The behaviour that waits behind a closing one, not the one now playing; null if none waits.
Ptr<NAIBehaviorParam> NAIBehaviorMgr::GetNAIBehaviorParam(const NNPetAI& pet) {
    return pet.agenda.pendingBehavior;
}

void NAIBehaviorMgr::PlayBehaviorNow(NNPetAI& pet, Ptr<NAIBehaviorParam> behavior, NAICallbackDelegate callback,
                                     NAICallbackDelegateParam& record) {
    const auto keepAlive = record.shared_from_this();  // a hook's move replaces the pet's running request
    NAIActionMgr::DropCarriedItem(pet);
    FillAgenda(pet, *behavior);
    record.behaviorCallback = std::move(callback);
    record.behaviorParam = behavior;
    record.Report(NAIProcess::BEHAVIOR_START);

    NAICmdMgr::i().GetAICmd(pet, behavior->name()).StartBehavior(record);
    // StartBehavior may have started another behaviour, which has filled the agenda anew; its
    // actions must not be played under this record's behaviour.
    if (pet.curPetAIParam()->curPlayBehavior == behavior) NAIActionMgr::PlayAction(pet, PlayBehaviorEndCall, record);
}

void NAIBehaviorMgr::PlayBehaviorEndCall(NAICallbackDelegateParam& record) {
    NNPetAI& pet = *record.pet;
    // Holds its own share, because PlayBehavior puts another behaviour into the same record.
    const Ptr<NAIBehaviorParam> behavior = record.behaviorParam;
    NAICmdBase& command = NAICmdMgr::i().GetAICmd(pet, behavior->name());
    const auto report = [&](NAIProcess step) {
        record.Report(step);
        record.ExecuteBehaviorCallBack();
    };

    // The behaviour belongs to a state the pet has left, so the end of that state is reported
    // before the behaviour's own end is dealt with.
    if (behavior->state != pet.curPetAIParam()->curPlayState) {
        report(NAIProcess::STATE_END);
        command.EndState(record);
    }
    if (behavior != pet.curPetAIParam()->curPlayBehavior) {
        record.process = NAIProcess::BEHAVIOR_END;
        command.EndBehavior(record);
        report(NAIProcess::BEHAVIOR_END);
    } else if (pet.agenda.pendingBehavior) {
        // The closing behaviour is over and the requested one takes its turn with the same
        // call-back. The caller therefore hears nothing of the closing one's end, only of the end
        // of what it asked for.
        return PlayBehavior(pet, pet.agenda.pendingBehavior, record.behaviorCallback, record);
    }
    report(NAIProcess::BEHAVIOR_END);
    command.EndBehavior(record);
}

void NAIStateMgr::SetXml(std::string_view text) {
    if (text.empty()) return;
    for (const XmlRow& row : XmlRows(text)) {
        const std::string name = row.Text("name");
        const auto state = New<NAIStateProp>(NAIStateProp{
            .id = row.Int("id"),
            .name = name,
            .behaviors = NAIBehaviorMgr::i().Table().Resolve(row.Texts("behavior"), name),
            .next = row.Texts("next"),
            .playMode = row.Enum<NEStatePlayMode>("play_mode"),
        });
        if (state->behaviors.empty())
            ReportCaught(name, "[NAIStateMgr.xml] behavior is empty");
        else
            table.Add(state);
    }
}

void NAIStateMgr::PlayState(NNPetAI& pet, Ptr<NAIStateParam> state, Ptr<NAIBehaviorParam> behavior,
                            NAICallbackDelegateParam& record) {
    NPetAIParam& play = *pet.curPetAIParam();
    // The state must be current before the behaviour starts: PlayBehavior gives a closing
    // behaviour the current state, and PlayBehaviorEndCall compares against it.
    play.prePlayState = std::exchange(play.curPlayState, state);
    record.stateParam = state;
    record.Report(NAIProcess::STATE_START);
    NAIBehaviorMgr::PlayBehavior(pet, std::move(behavior), PlayStateEndCall, record);
}

void NAIStateMgr::PlayStateEndCall(NAICallbackDelegateParam& record) {
    record.Report(NAIProcess::STATE_END);
}

void NAIMgr::SetXml(std::string_view text) {
    if (text.empty()) return;
    const auto& states = NAIStateMgr::i().Table();
    for (const XmlRow& row : XmlRows(text)) {
        const std::string name = row.Text("name");
        Guarded(name, [&] {
            // The default state matters more than the listed ones, because PlayAI reads its name
            // directly.
            table.Add(New<NAIProp>(NAIProp{.id = row.Int("id"),
                                           .name = name,
                                           .dftState = states.Get(row.Text("dft_state")),
                                           .states = states.Resolve(row.Texts("state"), name)}));
        });
    }
}

void NAIMgr::PlayAI(NNPetAI& pet, std::string_view name, bool startDft) const {
    const Ptr<NAIProp> row = table.Get(name);
    // Set before the state starts, since the length of looping animations depends on the AI's
    // name. Without startDft this is the only change, and the pet carries on with the state and
    // behaviour it has.
    pet.curPetAIParam()->curPlayAI = New<NAIParam>(row);
    if (startDft) NAIUtils::SetState(pet, row->dftState->name);
}

}  // namespace tamsel
