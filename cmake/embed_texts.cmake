# Writes OUTPUT, a C++ file that holds the .mo tables msgfmt compiled from the
# catalogues of po/LINGUAS (TABLES, in the order of CODES) byte for byte, and
# kovarex::texts::compiledCatalogues() over them in that order. app/texts/
# reads the tables; nothing of a catalogue is parsed here.
cmake_minimum_required(VERSION 3.25)

string(REPEAT "0x..," 16 line)
set(body "#include <array>\n\n#include \"texts/catalogue.h\"\n\nnamespace kovarex::texts {\nnamespace {\n\n")
set(rows "")
set(index 0)
foreach(code table IN ZIP_LISTS CODES TABLES)
  file(READ ${table} hex HEX)
  # Sixteen bytes a line.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
  # A code such as sr@latin is no C++ name: the tables go by their place.
  string(APPEND body "// po/${code}.po\nconstexpr unsigned char kTable${index}[] = {\n    ${bytes}};\n\n")
  string(APPEND rows "    CompiledCatalogue{\"${code}\", kTable${index}},\n")
  math(EXPR index "${index} + 1")
endforeach()
string(APPEND body "constexpr std::array<CompiledCatalogue, ${index}> kCatalogues{{\n${rows}}};\n\n}  // namespace\n\n")
string(APPEND body "std::span<const CompiledCatalogue> compiledCatalogues() { return kCatalogues; }\n\n}  // namespace kovarex::texts\n")
file(WRITE ${OUTPUT}.tmp "${body}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
