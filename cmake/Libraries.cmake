# The third-party libraries, each as an imported target PkgConfig::<NAME>. tools/packages.txt installs them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

macro(tamsel_library name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
endmacro()

tamsel_library(FMT fmt)
tamsel_library(SDL sdl2 SDL2_image)
tamsel_library(WINDOW sdl2)  # the window alone, as the empty window links it
tamsel_library(MIXER SDL2_mixer)
tamsel_library(GLES glesv2)
tamsel_library(TEXT freetype2 fontconfig libunibreak)
tamsel_library(BULLET bullet)
tamsel_library(XML pugixml)
tamsel_library(CURL libcurl)
tamsel_library(ZLIB zlib)
tamsel_library(CRYPTO libcrypto)
tamsel_library(SPEEX speex)
tamsel_library(SPHINX pocketsphinx)
tamsel_library(HTTPLIB cpp-httplib)
tamsel_library(SQLITE sqlite3)
tamsel_library(SVG librsvg-2.0 cairo)
tamsel_library(PNG libpng)
tamsel_library(SYNTH fluidsynth)

find_library(TINYGLTF tinygltf REQUIRED)
find_library(MESHOPTIMIZER meshoptimizer REQUIRED)

# Debian's pocketsphinx.pc names an include folder that no package makes, which CMake refuses.
list(REMOVE_ITEM SPHINX_INCLUDE_DIRS /usr/include/sphinxbase)
set_target_properties(PkgConfig::SPHINX PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${SPHINX_INCLUDE_DIRS}")
pkg_get_variable(SPHINX_MODEL_DIR pocketsphinx modeldir)
