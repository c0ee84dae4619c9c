# The sources of the toolkit-free core, for the desktop build and the
# WebAssembly build alike: the form, its handlers, the animation, the modes, the
# plots, the compositor, the record of the last event, the explanation and the
# texts' lookup, and what both shells share: the scale rule, the frame history,
# the state dump, the names saved files are offered under and the pace of the
# animation (held, slower) with the title that tells it, and what "O programu"
# says. The shells (app/desktop, web/) and app/gif stay outside.
function(kovarex_core_sources out app_dir)
  file(GLOB sources CONFIGURE_DEPENDS
    ${app_dir}/*.cpp
    ${app_dir}/scene/*.cpp
    ${app_dir}/animation/*.cpp
    ${app_dir}/plots/*.cpp
    ${app_dir}/modes/*.cpp
    ${app_dir}/handlers/*.cpp
    ${app_dir}/events/*.cpp
    ${app_dir}/explain/*.cpp
    ${app_dir}/scaling/*.cpp
    ${app_dir}/history/*.cpp
    ${app_dir}/dump/*.cpp
    ${app_dir}/saving/*.cpp
    ${app_dir}/session/*.cpp
    ${app_dir}/about/*.cpp
    ${app_dir}/texts/*.cpp)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# The PNGs of assets/ compiled into the core as one generated source, named in
# `out`.
function(kovarex_embedded_assets out root)
  file(GLOB assets CONFIGURE_DEPENDS ${root}/assets/*.png)
  set(cpp ${CMAKE_CURRENT_BINARY_DIR}/embedded_assets.cpp)
  add_custom_command(
    OUTPUT ${cpp}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${cpp} "-DASSETS=${assets}" -P ${root}/cmake/embed_assets.cmake
    DEPENDS ${assets} ${root}/cmake/embed_assets.cmake
    COMMENT "Embedding the bitmaps of assets/"
    VERBATIM)
  set(${out} ${cpp} PARENT_SCOPE)
endfunction()

# The language catalogues of po/ compiled into the core as one generated
# source, named in `out`. gettext's msgfmt reads each catalogue of
# po/LINGUAS and writes its .mo table, leaving out fuzzy and untranslated texts
# and failing the build on a placeholder that does not match (--check); the
# bytes are then embedded as they are. msgfmt runs on the host, so the
# WebAssembly build uses the host's one too.
function(kovarex_text_catalogues out root)
  find_program(KOVAREX_MSGFMT msgfmt REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  file(STRINGS ${root}/po/LINGUAS linguas REGEX "^[^#]")
  string(REGEX MATCHALL "[^ \t]+" codes "${linguas}")
  set(made ${CMAKE_CURRENT_BINARY_DIR}/text_catalogues)
  set(tables "")
  foreach(code IN LISTS codes)
    set(po ${root}/po/${code}.po)
    set(mo ${made}/${code}.mo)
    # Little-endian whatever the host, and without the hash table, which a
    # binary search over the sorted table does not need.
    add_custom_command(
      OUTPUT ${mo}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${made}
      COMMAND ${KOVAREX_MSGFMT} --check --no-hash --endianness=little -o ${mo} ${po}
      DEPENDS ${po}
      COMMENT "Compiling the catalogue po/${code}.po"
      VERBATIM)
    list(APPEND tables ${mo})
  endforeach()
  set(cpp ${CMAKE_CURRENT_BINARY_DIR}/text_catalogues.cpp)
  add_custom_command(
    OUTPUT ${cpp}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${cpp} "-DCODES=${codes}" "-DTABLES=${tables}" -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/embed_texts.cmake
    DEPENDS ${tables} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/embed_texts.cmake
    COMMENT "Embedding the language catalogues of po/"
    VERBATIM)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${root}/po/LINGUAS)
  set(${out} ${cpp} PARENT_SCOPE)
endfunction()
