// What a program's library gives its executable, which opens it after `main` (engine/platform/launcher/).
#pragma once

/// The program's `main`, defined once in each program's library.
extern "C" [[gnu::visibility("default")]] int ProgramMain(int argc, char** argv);
