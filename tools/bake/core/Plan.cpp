/*
 * Gives makers their sources and collects the jobs they plan. List, Read, Xml and Rows take paths
 * relative to the content folder, while Output takes resource paths. Add only stores a job with a
 * digest of its name and inputs; its function runs later and hands its files to an Output.
 */
#include "tools/bake/core/Plan.h"

#include <algorithm>

namespace bake {

std::string EditionPath(std::string_view edition, std::string_view path) {
    return fmt::format("editions/{}/{}", edition, path);
}

void Output::Write(const std::string& path, std::string bytes) {
    // Refusing "/." rules out ".." as well as hidden names, so a path cannot climb out of its
    // folder. Refusing "//" leaves one spelling per file, on which the test for duplicates relies.
    const bool plain = !path.empty() && !path.starts_with('/') && !path.starts_with('.') &&
                       path.find("/.") == path.npos && path.find("//") == path.npos && path.find('\n') == path.npos;
    if (!plain) throw Error("\"{}\" is not a resource path", path);
    if (!files.emplace(path, std::move(bytes)).second) throw Error("{} is made twice", path);
}

std::vector<std::string> Plan::List(const std::string& folder, std::string_view suffix) const {
    std::vector<std::string> sources = ListFiles(content / folder, suffix);
    // ListFiles leaves the folder out; with it put back, each result can go straight to Read or
    // Xml.
    for (std::string& source : sources) source = Path(folder) / source;
    return sources;
}

bool Plan::Has(const std::string& source) const {
    return std::filesystem::is_regular_file(content / source);
}

std::string Plan::Read(const std::string& source) const {
    return ReadFile(content / source);
}

Element Plan::Xml(const std::string& source) const {
    return ParseXml(Read(source), "content/" + source);
}

std::vector<Element> Plan::Rows(const std::string& folder, std::string_view suffix) const {
    std::vector<Element> rows;
    for (const std::string& source : List(folder, suffix)) {
        Element root = Xml(source);
        std::ranges::move(root.children, std::back_inserter(rows));
    }
    return rows;
}

void Plan::Add(std::string name, const std::vector<std::string>& inputs, std::function<void(Output&)> run) {
    // The name takes part, less its line number: moving a recipe within its file changes nothing.
    const size_t colon = name.find_last_not_of("0123456789");
    // "content/chimes/a.xml:12" counts as "content/chimes/a.xml", while a name whose trailing
    // digits follow no colon stays whole.
    std::string digests = colon != name.npos && name[colon] == ':' ? name.substr(0, colon) : name;
    // Digests have a fixed length, so the inputs "ab", "c" and "a", "bc" stay distinct.
    for (const std::string& input : inputs) digests += Digest(input);
    jobs.push_back({std::move(name), Digest(digests), std::move(run)});
}

void Plan::AddFile(std::string name, const std::string& path, const std::string& bytes) {
    // The path is an input too, so that moving the file changes the digest even if its bytes stay
    // the same.
    Add(std::move(name), {path, bytes}, [path, bytes](Output& out) { out.Write(path, bytes); });
}

}  // namespace bake
