#include "tools/bake/copy/Copies.h"

namespace bake {

void PlanCopies(Plan& plan) {
    const std::pair<std::string, std::string> folders[] = {
        {"templates/", ""}, {"materials/", ""}, {"shaders/", "Shaders/"}, {"download/", "download/"}};
    for (const auto& [from, to] : folders) {
        for (const std::string& source : plan.List(from)) {
            const std::string name = "content/" + source, path = to + source.substr(from.size());
            const std::string bytes = plan.Read(source);
            plan.Add(name, {bytes}, [=](Output& out) {
                if (path.ends_with(".xml")) ParseXml(bytes, name);
                out.Write(path, bytes);  // byte for byte, so that the game's messages give the source's lines
            });
        }
    }
}

}  // namespace bake
