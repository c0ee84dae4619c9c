# Writes OUTPUT, a C++ file that holds the bytes of every built-in task set of
# SETS (data/tasks/NAME.tasks) and kovarex::tasks::builtInSets(), in the order
# given.
set(body "#include \"tasks/built_in.h\"\n\n#include <array>\n\nnamespace kovarex::tasks {\nnamespace {\n")
set(table "")
set(n 0)
foreach(file IN LISTS SETS)
  get_filename_component(name ${file} NAME_WE)
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "const unsigned char set${n}[] = {${bytes}};\n")
  string(APPEND table "    BuiltInSet{\"${name}\", std::string_view(reinterpret_cast<const char*>(set${n}), sizeof set${n})},\n")
  math(EXPR n "${n} + 1")
endforeach()
string(APPEND body "const std::array<BuiltInSet, ${n}> kSets{{\n${table}}};\n}  // namespace\n\n")
string(APPEND body "std::span<const BuiltInSet> builtInSets() { return kSets; }\n\n}  // namespace kovarex::tasks\n")
file(WRITE ${OUTPUT}.tmp "${body}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
