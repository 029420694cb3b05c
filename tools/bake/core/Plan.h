// What a maker works with: it reads content/ and plans the jobs that turn it into resource files.
//
//     void PlanChimes(Plan& plan) {
//         for (const Element& chime : plan.Rows("chimes"))
//             plan.Add(chime.Where(), {ToXml(chime)}, [chime](Output& out) {
//                 out.Write("Audio/" + chime.Text("name") + ".wav", Render(chime));
//             });
//     }
//
// Planning happens in every build and must be quick. Jobs run in parallel, and only when the cache has no result.
#pragma once

#include <functional>
#include <map>

#include "tools/bake/core/Files.h"
#include "tools/bake/core/Xml.h"

namespace bake {

inline constexpr std::string_view Editions[] = {"en", "zh"};

/// Where an edition's own version of a resource goes.
std::string EditionPath(std::string_view edition, std::string_view path);

/// The files that one job makes.
struct Output {
    std::map<std::string, std::string> files;

    /// `path` is a resource path with its extension.
    void Write(const std::string& path, std::string bytes);
};

struct Job {
    std::string name;
    std::string digest;  ///< of its inputs
    std::function<void(Output&)> run;
};

class Plan {
public:
    explicit Plan(Path content) : content(std::move(content)) {}

    /// The sources below `folder` that end in `suffix`, sorted. All paths here are relative to content/.
    std::vector<std::string> List(const std::string& folder, std::string_view suffix = "") const;
    bool Has(const std::string& source) const;
    std::string Read(const std::string& source) const;
    Element Xml(const std::string& source) const;
    /// The children of the roots of all files below `folder` that end in `suffix`.
    std::vector<Element> Rows(const std::string& folder, std::string_view suffix = ".xml") const;

    /// `name` is for messages. `inputs` is the text of everything but code that the result depends on, such as
    /// `Read(source)` or `ToXml(row)`. `run` is called after the maker has returned, so it captures by value.
    void Add(std::string name, const std::vector<std::string>& inputs, std::function<void(Output&)> run);
    /// Plans a file whose bytes are known already.
    void AddFile(std::string name, const std::string& path, const std::string& bytes);

    std::vector<Job> TakeJobs() { return std::move(jobs); }

private:
    Path content;
    std::vector<Job> jobs;
};

}  // namespace bake
