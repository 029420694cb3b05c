// Every program's executable: it needs nothing but the C library, and opens the program's own library after `main`
// (`bin/<program>` opens `lib/lib<program>_program.so`, engine/platform/Program.h), with a scope of its own. So what
// that library links, the window and GL included, stays out of the global scope, which the dynamic linker searches
// first for every symbol that a library opened later binds, as the GL driver does for about 19,000 of them when the
// window opens. It uses nothing from the C++ library, so that the program's library may replace `operator new`.
//
// Before it, the executable opens the system's C libraries that the build listed beside it (cmake/load-order), the
// leaves first, each on its own: a library binds most of its symbols to itself, searching every library before it in
// its scope, and in the program's scope the deepest stand behind a hundred others.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>

namespace {

/// The executable's folder's sibling `lib`, or false if the executable cannot be found.
bool LibraryPath(char (&path)[PATH_MAX]) {
    constexpr char Library[] = "/../lib/" PROGRAM_LIBRARY;
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || size_t(length) >= sizeof path) return false;
    path[length] = '\0';
    char* folder = std::strrchr(path, '/');
    if (!folder || size_t(folder - path) + sizeof Library > sizeof path) return false;
    std::memcpy(folder, Library, sizeof Library);
    return true;
}

/// Opens the libraries named in `<library>.order`, one a line. One that cannot be opened is left to the program's
/// library, which loads it or says why it cannot.
void OpenListed(const char* library) {
    char path[PATH_MAX];
    if (std::snprintf(path, sizeof path, "%s.order", library) >= int(sizeof path)) return;
    FILE* list = std::fopen(path, "r");
    if (!list) return;
    while (std::fgets(path, sizeof path, list)) {
        path[std::strcspn(path, "\n")] = '\0';
        if (path[0] != '\0') dlopen(path, RTLD_LAZY | RTLD_LOCAL);
    }
    std::fclose(list);
}

}  // namespace

int main(int argc, char** argv) {
    char path[PATH_MAX];
    if (!LibraryPath(path)) {
        std::fprintf(stderr, "%s: cannot find where this program lies\n", argv[0]);
        return 127;
    }
    OpenListed(path);
    void* library = dlopen(path, RTLD_LAZY | RTLD_LOCAL);
    using Main = int (*)(int, char**);
    const auto programMain = library ? reinterpret_cast<Main>(dlsym(library, "ProgramMain")) : nullptr;
    if (!programMain) {
        const char* why = dlerror();  // none if the entry point was there but null
        std::fprintf(stderr, "%s: %s\n", argv[0], why ? why : "its library has no ProgramMain");
        return 127;
    }
    return programMain(argc, argv);
}
