# Writes OUTPUT, the source file that defines bake::CodeDigest for every sub-folder of this one.

file(GLOB folders RELATIVE ${CMAKE_CURRENT_LIST_DIR} LIST_DIRECTORIES true ${CMAKE_CURRENT_LIST_DIR}/*)
foreach(folder IN LISTS folders)
    file(GLOB_RECURSE files ${CMAKE_CURRENT_LIST_DIR}/${folder}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/${folder}/*.h)
    set(digest "")
    foreach(file IN LISTS files)
        file(SHA1 ${file} part)
        string(SHA1 digest ${digest}${part})
    endforeach()
    if(files)
        string(APPEND cases "    if (folder == \"${folder}\") return \"${digest}\";\n")
    endif()
endforeach()

file(WRITE ${OUTPUT} "#include \"tools/bake/run/Makers.h\"

std::string_view bake::CodeDigest(std::string_view folder) {
${cases}    throw Error(\"tools/bake has no folder {}\", folder);
}
")
