/*
 * Expands the short behaviour sources into six tables of rows that refer to each other by name. A
 * planned step feeds every source element to one Expander, which collects rows in its tables and
 * adds the implied ones. Only when all are read does it work out the changes between postures,
 * check every reference and number the rows. Sources may therefore name things that are defined
 * later.
 */
#include "tools/bake/behaviour/Behaviour.h"

#include <deque>
#include <set>

#include "tools/bake/tables/Tables.h"

namespace bake {
namespace {

using Names = std::vector<std::string>;
using Numbers = std::map<std::string, int>;

// The words that sources use for postures, and the numbers written for them to the action table's
// action_type and to the from and to of the cross table.
const Numbers Postures = {{"sit", 1},  {"lie", 2},      {"left", 3}, {"right", 4}, {"back", 5},  {"stand", 6},
                          {"move", 7}, {"changing", 8}, {"busy", 9}, {"face", 10}, {"wings", 11}};
const Numbers Layers = {{"body", 1}, {"tail", 10}, {"head", 11}, {"mouth", 12},
                        {"eye", 13}, {"ear", 14},  {"wings", 15}};
const std::string RandomMode = "2", QueueMode = "3";

std::string NumberOf(const Element& source, std::string_view key, const Numbers& numbers,
                     std::string_view fallback = {}) {
    // Without a fallback, a missing attribute becomes an empty word and fails like an unknown one.
    // That is how an Action is made to state its posture, while a Step falls back on "changing".
    const std::string word = source.Text(key, fallback);
    if (!numbers.contains(word)) source.Fail("there is no {} \"{}\"", key, word);
    return std::to_string(numbers.at(word));
}

/// The names of a list, where "a*3" stands for three of them.
Names NamesIn(const Element& source, std::string_view key) {
    Names names;
    for (const std::string& word : Split(source.Text(key))) {
        const size_t star = word.find('*');
        // "sit bark*2" gives sit, bark, bark. The count is cut to a whole number, and one that is
        // unreadable or below 1 is refused.
        const float count = star == word.npos ? 1 : ParseFloat(word.substr(star + 1)).value_or(0);
        if (count < 1) source.Fail("\"{}\" needs a count", word);
        names.insert(names.end(), static_cast<size_t>(count), word.substr(0, star));
    }
    // Callers may rely on at least one name, as CheckState does when it takes a state's first
    // behaviour.
    if (names.empty()) source.Fail("{} is empty", key);
    return names;
}

std::string Joined(const Names& names, std::string_view separator = ",") {
    return fmt::format("{}", fmt::join(names, separator));
}

/// The rows of one table. Each keeps the place of the source that it came from, for messages.
class Table {
public:
    explicit Table(std::string kind) : kind(std::move(kind)) {}

    /// A row that an author wrote takes the place of one that was implied, whichever comes first.
    enum class Is { Implied, Written };
    void Add(const Element& source, const std::string& name, Is is, decltype(Element::attributes) columns) {
        // Two written rows of one name are an error, while a second implied one is dropped
        // silently. CrossTable counts on this when several pairs of postures share a way.
        if (is == Is::Written && !written.insert(name).second) source.Fail("there is a second {} \"{}\"", kind, name);
        if (is == Is::Implied && rows.contains(name)) return;
        // The whole row is replaced, so a written row keeps no column of the implied one before
        // it.
        Element& row = rows[name] = {"Row", {{"name", name}}, {}, {}, source.file, source.line};
        // Empty columns are left out, so that Has() tells whether a row really sets an end or an
        // idle action.
        for (auto& [key, value] : columns)
            if (!value.empty()) row.Set(key, std::move(value));
    }

    /// The rows that a column of another row names.
    std::vector<const Element*> NamedBy(const Element& user, std::string_view column) const {
        // A missing column gives an empty list and an unknown name fails, so some callers use this
        // for the check alone. The pointers stay good while rows are added, since a map does not
        // move its entries.
        std::vector<const Element*> found;
        for (const std::string& name : Split(user.Text(column, ""), ",")) {
            if (!rows.contains(name)) user.Fail("there is no {} \"{}\"", kind, name);
            found.push_back(&rows.at(name));
        }
        return found;
    }

    void CheckEnds() const {
        for (const auto& [name, row] : rows) {
            // Follows the first end of each row. A chain without a circle has fewer links than
            // there are rows, so more links than rows prove one: with the two rows a and b ending
            // in each other, the third link fails.
            size_t length = 0;
            for (auto next = NamedBy(row, "end"); !next.empty(); next = NamedBy(*next.front(), "end"))
                if (++length > rows.size()) row.Fail("the ends of \"{}\" go round in a circle", name);
        }
    }

    // Ids count from 1 in the order of the names, because the map is sorted. A new row can
    // therefore shift the ids of those after it.
    Element ToElement() const {
        Element table{"Table"};
        for (const auto& [name, row] : rows)
            table.children.push_back(Element(row).Set("id", std::to_string(table.children.size() + 1)));
        return table;
    }

    std::map<std::string, Element> rows;

private:
    std::string kind;
    std::set<std::string> written;
};

// Holds the tables while the sources are read. Read() must have seen every source before Finish()
// is called, since the ways between postures depend on all steps together.
class Expander {
public:
    void Read(const Element& source) {
        static const std::map<std::string, void (Expander::*)(const Element&)> readers = {
            {"Clips", &Expander::ReadClips}, {"Action", &Expander::ReadAction},     {"Step", &Expander::ReadStep},
            {"Idle", &Expander::ReadIdle},   {"Behavior", &Expander::ReadBehavior}, {"State", &Expander::ReadState},
            {"AI", &Expander::ReadAI}};
        if (!readers.contains(source.name)) source.Fail("there is no element <{}>", source.name);
        (this->*readers.at(source.name))(source);
    }

    /// By resource path.
    std::map<std::string, Element> Finish() {
        // Must come before the check and the export, because it adds actions, and their
        // behaviours, to the tables.
        const Element cross = CrossTable();
        Check();
        return {{"xml/nai/cfg_naianimation", anims.ToElement()}, {"xml/nai/cfg_naiaction", actions.ToElement()},
                {"xml/nai/cfg_naiaction_cross", cross},          {"xml/nai/cfg_naibehavior", behaviors.ToElement()},
                {"xml/nai/cfg_naistate", states.ToElement()},    {"xml/nai/cfg_nai", ais.ToElement()}};
    }

private:
    using Is = Table::Is;

    void AddAnim(const Element& source, const std::string& name) {
        if (source.Float("speed", 1) == 0) source.Fail("at a speed of 0 a clip never ends");
        // Without loop the columns loop and time are 0 and 0, with loop="endless" 1 and 0, and
        // with loop="8" 1 and 8. IsEndless reads them back in this way.
        const bool isTimed = source.Has("loop") && source.Text("loop") != "endless";
        if (isTimed && source.Int("loop") < 1) source.Fail("loop is a number of seconds, or \"endless\"");
        anims.Add(source, name, Is::Written,
                  {{"anim", name},
                   {"loop", source.Has("loop") ? "1" : "0"},
                   {"time", isTimed ? source.Text("loop") : "0"},
                   {"layer", NumberOf(source, "layer", Layers, "body")},
                   {"speed", source.Text("speed", "1")}});
    }

    void AddAction(const Element& source, const std::string& name, Is is, const Names& clips,
                   std::string_view posture = {}) {
        actions.Add(source, name, is,
                    {{"action_type", NumberOf(source, "posture", Postures, posture)},
                     {"anims", Joined(clips)},
                     {"end", source.Text("end", "")},
                     {"position", Joined(Split(source.Text("bones", "")))}});
        // Every action also gets a behaviour of its own name that plays just that action, so a
        // state can list the action directly. A written behaviour of that name replaces it.
        behaviors.Add(source, name, Is::Implied, {{"action", name}, {"play_mode", QueueMode}});
    }

    void ReadClips(const Element& source) {
        source.AllowOnly("names posture loop speed end layer bones");
        const std::string posture = source.Text("posture", "");
        // The two comparisons together demand that an overlay posture, a layer and bones are given
        // all at once or not at all.
        const bool isOverlay = posture == "face" || posture == "wings";
        if (isOverlay != source.Has("layer") || isOverlay != source.Has("bones"))
            source.Fail("an overlay, and only an overlay, has the posture face or wings, a layer and bones");
        for (const std::string& name : NamesIn(source, "names")) {
            AddAnim(source, name);
            // A clip without a posture stays a mere animation, for an Action to use by name.
            if (!posture.empty()) AddAction(source, name, Is::Implied, {name});
        }
    }

    void ReadAction(const Element& source) {
        source.AllowOnly("name posture anims end");
        AddAction(source, source.Text("name"), Is::Written, NamesIn(source, "anims"));
    }

    void ReadStep(const Element& source) {
        source.AllowOnly("from to clip");
        // Called only to refuse unknown postures; the step keeps the words, which WaysFrom
        // compares.
        for (const auto key : {"from", "to"}) NumberOf(source, key, Postures);
        AddAnim(source, source.Text("clip"));
        steps.push_back(source);
        AddAction(source, source.Text("clip"), Is::Implied, {source.Text("clip")}, "changing");
    }

    void AddBehaviors(const Element& source, const std::string& mode) {
        for (const std::string& name : NamesIn(source, "names")) {
            behaviors.Add(source, name, Is::Written,
                          {{"action", Joined(NamesIn(source, "actions"))},
                           {"idle_action", source.Text("idle", "")},
                           {"play_mode", mode},
                           {"end", source.Text("end", "")}});
            // Idle does not allow the attribute endless, so every idle lands here and only a
            // Behavior can opt out. Implied behaviours are never entered, and so escape the check
            // for endless clips.
            if (!source.Bool("endless")) mustGoOn.insert(name);
        }
    }

    void ReadIdle(const Element& source) {
        source.AllowOnly("names idle actions end");
        AddBehaviors(source, RandomMode);
    }

    void ReadBehavior(const Element& source) {
        source.AllowOnly("names actions end endless");
        AddBehaviors(source, QueueMode);
    }

    void ReadState(const Element& source) {
        source.AllowOnly("names behaviors");
        for (const std::string& name : NamesIn(source, "names"))
            states.Add(source, name, Is::Written, {{"behavior", Joined(NamesIn(source, "behaviors"))}});
    }

    void ReadAI(const Element& source) {
        source.AllowOnly("names state states");
        for (const std::string& name : NamesIn(source, "names"))
            ais.Add(source, name, Is::Written,
                    {{"dft_state", source.Text("state")}, {"state", Joined(NamesIn(source, "states"))}});
    }

    /// The fewest clips that lead from a posture to each that can be reached.
    std::map<std::string, Names> WaysFrom(const std::string& start) const {
        // A breadth-first search: each posture is entered once, when first reached, so its way is
        // the shortest, and among equals the step read first wins. With the steps sit to stand by
        // "up" and stand to lie by "down", sit leads to stand by up and to lie by up, down. The
        // start has an empty way.
        std::map<std::string, Names> ways = {{start, {}}};
        for (std::deque open = {start}; !open.empty(); open.pop_front()) {
            for (const Element& step : steps) {
                if (step.Text("from") != open.front() || ways.contains(step.Text("to"))) continue;
                (ways[step.Text("to")] = ways.at(open.front())).push_back(step.Text("clip"));
                open.push_back(step.Text("to"));
            }
        }
        return ways;
    }

    /// A change of several steps becomes one action, since a behaviour's idle action would come between two.
    Element CrossTable() {
        // A dog that moves or is busy is on its feet, so both use the ways of stand. Between these
        // three the way is empty and no row is written.
        const auto footing = [](const std::string& posture) {
            return posture == "move" || posture == "busy" ? "stand" : posture;
        };
        Element table{"Table"};
        for (const auto& [from, fromType] : Postures) {
            const auto ways = WaysFrom(footing(from));
            for (const auto& [to, toType] : Postures) {
                const auto way = ways.find(footing(to));
                if (way == ways.end() || way->second.empty()) continue;
                // A way of up and down becomes the action "up+down". A way of one step has the
                // name of its clip, so the action that ReadStep added is used again.
                const std::string name = Joined(way->second, "+");
                // Any step will do as the source: it lends its file and line for messages, and has
                // no posture, end or bones of its own that could get into the action. There is
                // one, since the way is not empty.
                AddAction(steps.front(), name, Is::Implied, way->second, "changing");
                table.children.push_back(
                    {"Row", {{"from", std::to_string(fromType)}, {"to", std::to_string(toType)}, {"action", name}}});
            }
        }
        return table;
    }

    bool IsEndless(const Element& action) const {
        // A single clip that loops without a time is enough, wherever it stands in the list.
        return std::ranges::any_of(anims.NamedBy(action, "anims"),
                                   [](const Element* anim) { return anim->Int("loop") && !anim->Int("time"); });
    }
    static bool IsGait(const Element& action) { return action.Int("action_type") == Postures.at("move"); }

    void CheckBehavior(const Element& behavior) const {
        const bool isIdle = behavior.Text("play_mode") == RandomMode;
        // Looking up both columns also reports unknown actions, even for behaviours that are
        // allowed to be endless.
        for (const auto column : {"action", "idle_action"})
            for (const Element* action : actions.NamedBy(behavior, column)) {
                // A gait ends with its move, which takes a command; an idle has none.
                const bool holds = IsEndless(*action) && (isIdle || !IsGait(*action));
                if (holds && mustGoOn.contains(behavior.Text("name")))
                    behavior.Fail("\"{}\" would never get past \"{}\"", behavior.Text("name"), action->Text("name"));
            }
    }

    /// Stopping a dog plays its state's first behaviour in passing, so that must be free of consequences.
    void CheckState(const Element& state) const {
        const Element& first = *behaviors.NamedBy(state, "behavior").front();
        // An idle action is preferred to the first of the other actions. Only the first clip is
        // looked at, and it may loop for a time or endlessly.
        const Element& action = *actions.NamedBy(first, first.Has("idle_action") ? "idle_action" : "action").front();
        const bool loops = anims.NamedBy(action, "anims").front()->Int("loop");
        if (first.Has("end") || action.Has("end") || IsGait(action) || !loops)
            state.Fail("a state's first behaviour must be a plain idle, and \"{}\" is none", first.Text("name"));
    }

    // Goes from the actions up to the AIs, so each kind's references are looked up in its own
    // table. Only actions and behaviours have an end column, so only they can form circles.
    void Check() const {
        for (const auto& [name, action] : actions.rows) anims.NamedBy(action, "anims");
        for (const auto& [name, behavior] : behaviors.rows) CheckBehavior(behavior);
        for (const auto& [name, state] : states.rows) CheckState(state);
        for (const auto& [name, ai] : ais.rows)
            for (const auto column : {"dft_state", "state"}) states.NamedBy(ai, column);
        actions.CheckEnds();
        behaviors.CheckEnds();
    }

    Table anims{"animation"}, actions{"action"}, behaviors{"behaviour"}, states{"state"}, ais{"AI"};
    std::vector<Element> steps;
    std::set<std::string> mustGoOn;  ///< the behaviours that nothing else is expected to end
};

}  // namespace

void PlanBehaviour(Plan& plan) {
    Element sources{"Behaviour", {}, plan.Rows("behaviour")};
    // With no sources at all, no step is planned and no table is written.
    if (sources.children.empty()) return;
    ApplyDefaults(sources);
    // The step keeps its own copy of the sources, with defaults applied, since the local variable
    // does not outlive this function. Mistakes in the rows come to light when the step runs.
    plan.Add("behaviour", {ToXml(sources)}, [sources](Output& out) {
        Expander expander;
        for (const Element& source : sources.children) expander.Read(source);
        for (const auto& [path, table] : expander.Finish()) WriteTable(out, path, table);
    });
}

}  // namespace bake
