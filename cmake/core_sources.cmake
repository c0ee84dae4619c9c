# The toolkit-free core, for the desktop build and the WebAssembly build alike:
# the form, its handlers, the animation, the modes, the plots, the compositor,
# the record of the last event, the explanation and the texts' lookup, and what
# both shells share: the scale rule, the frame history, the state dump, the
# names saved files are offered under, the pace of the animation and what
# "O programu" says, and the model of the circuit behind the picture. The shells (app/desktop, web/) and app/gif stay outside.
#
# Its folders of app/, one a line ("." is app/ itself, for TForm1). A new
# toolkit-free folder is a new line here; tests/layout reads the same list.
set(KOVAREX_CORE_FOLDERS
  .
  scene
  animation
  plots
  modes
  handlers
  events
  explain
  scaling
  history
  dump
  saving
  session
  about
  texts
  circuit
  tasks
  scope
)

# Defines the static library kovarex_core from the folders above of
# `root`/app, with the bitmaps of assets/, the catalogues of po/ and the
# version header compiled in. The caller provides the targets stb_headers and
# eigen_headers.
function(kovarex_core_library root)
  set(globs ${KOVAREX_CORE_FOLDERS})
  list(TRANSFORM globs PREPEND ${root}/app/)
  list(TRANSFORM globs APPEND /*.cpp)
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  kovarex_embedded_assets(assets_cpp ${root})
  kovarex_text_catalogues(catalogues_cpp ${root})
  kovarex_task_sets(task_sets_cpp ${root})
  add_library(kovarex_core STATIC ${sources} ${assets_cpp} ${catalogues_cpp} ${task_sets_cpp})
  target_include_directories(kovarex_core PUBLIC ${root}/app)
  kovarex_configure_version(${root}/app ${CMAKE_CURRENT_BINARY_DIR}/configured)
  target_include_directories(kovarex_core PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/configured)
  target_link_libraries(kovarex_core PRIVATE stb_headers)
  # The circuit model's matrices, header-only; only its solver sees them.
  target_link_libraries(kovarex_core PRIVATE eigen_headers)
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

# The built-in task sets of data/tasks/ compiled into the core as one generated
# source, named in `out`, in the order the guided tasks offer them.
function(kovarex_task_sets out root)
  set(sets ${root}/data/tasks/flip-flop.tasks ${root}/data/tasks/schmitt.tasks ${root}/data/tasks/why-memory.tasks)
  set(cpp ${CMAKE_CURRENT_BINARY_DIR}/task_sets.cpp)
  add_custom_command(
    OUTPUT ${cpp}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${cpp} "-DSETS=${sets}" -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/embed_tasks.cmake
    DEPENDS ${sets} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/embed_tasks.cmake
    COMMENT "Embedding the built-in task sets of data/tasks/"
    VERBATIM)
  set(${out} ${cpp} PARENT_SCOPE)
endfunction()
