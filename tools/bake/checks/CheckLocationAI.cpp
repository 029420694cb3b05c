// The tables of the location AIs hang together: the states are numbered from 1 without a gap, every state, action and
// clip that a row names exists, every animation and AI has a name, and no AI lists a state twice.
#include "tools/bake/checks/Checks.h"

namespace bake {
namespace {

// Null when there is no such table. Otherwise it points into the survey's own tables, so nothing
// is copied.
const Element* TableOf(const Survey& survey, const std::string& path) {
    const auto found = survey.Tables().find(path);
    return found == survey.Tables().end() ? nullptr : &found->second;
}

std::vector<std::string> Items(const Element& row, std::string_view key) {
    std::vector<std::string> items;
    for (const std::string& item : Split(row.Text(key, ""), ","))
        if (!item.empty()) items.push_back(item);
    return items;
}

// A null table gives an empty set, so if the states are absent, every state that an action or AI
// names is reported. Ids are compared as text, and a row without one counts as "0".
std::set<std::string> Ids(const Element* table) {
    std::set<std::string> ids;
    if (table)
        for (const Element& row : table->children) ids.insert(row.Text("id", "0"));
    return ids;
}

void CheckStates(Survey& survey, const Element& states) {
    for (size_t i = 0; i < states.children.size(); ++i) {
        const Element& state = states.children[i];
        // The id must match the row's position, so order matters as well as completeness: the
        // third row must have the id 3.
        if (state.Int("id", 0) != static_cast<int>(i + 1))
            survey.Report(state.Where(), fmt::format("the states are numbered 1 to {}", states.children.size()));
        for (const std::string& out : Items(state, "outs"))
            if (!Ids(&states).contains(out)) survey.Report(state.Where(), fmt::format("there is no state {}", out));
    }
}

void CheckActions(Survey& survey, const Element& actions, const std::set<std::string>& states) {
    for (const Element& action : actions.children) {
        for (const std::string& pair : Items(action, "fromto")) {
            // An entry such as "1_4" names two states, and both must exist. Entries that do not
            // split into exactly two parts are passed over.
            const std::vector<std::string> ends = Split(pair, "_");
            for (const std::string& end : ends)
                if (ends.size() == 2 && !states.contains(end))
                    survey.Report(action.Where(), fmt::format("there is no state {}", end));
        }
    }
}

void CheckAIs(Survey& survey, const Element& ais, const std::set<std::string>& states,
              const std::set<std::string>& actions) {
    for (const Element& ai : ais.children) {
        if (ai.Text("name", "").empty()) survey.Report(ai.Where(), "an AI needs a name");
        // Starts afresh for each AI, so different AIs may list the same state.
        std::set<std::string> listed;
        for (const Element& node : ai.children) {
            // A node without a state is treated as "0", which is reported unless a row has that
            // id.
            const std::string state = node.Text("state", "0");
            if (!states.contains(state)) survey.Report(node.Where(), fmt::format("there is no state {}", state));
            if (!listed.insert(state).second) survey.Report(node.Where(), fmt::format("state {} comes twice", state));
            for (const std::string& act : Items(node, "randacts"))
                if (!actions.contains(act)) survey.Report(node.Where(), fmt::format("there is no action {}", act));
        }
    }
}

}  // namespace

void CheckLocationAI(Survey& survey) {
    const Element* states = TableOf(survey, "xml/newAI/cfg_aistate");
    const Element* actions = TableOf(survey, "xml/newAI/cfg_aiaction");
    // The tables are checked independently, so one that is absent does not stop the checks of the
    // others.
    if (states) CheckStates(survey, *states);
    if (actions) CheckActions(survey, *actions, Ids(states));
    if (const Element* ais = TableOf(survey, "xml/newAI/cfg_ai")) CheckAIs(survey, *ais, Ids(states), Ids(actions));

    // One model supplies the clips for all animations here. If it is not baked, the set is empty
    // and every named animation is reported as lacking its clip.
    const std::set<std::string> clips = ClipNames(survey.Baked("Fbx/Dog_new/clips/A.glb").value_or(""));
    if (const Element* anims = TableOf(survey, "xml/newAI/cfg_aianimation")) {
        for (const Element& anim : anims->children) {
            const std::string name = anim.Text("name", "");
            if (name.empty())
                survey.Report(anim.Where(), "an animation needs a name");
            else if (!clips.contains(name))
                survey.Missing({name, anim.Where()}, "clip");
        }
    }
}

}  // namespace bake
