# The sources of the toolkit-free core, for the desktop build and the
# WebAssembly build alike: the form, its handlers, the animation, the modes, the
# plots, the compositor, the record of the last event and the explanation. The
# shells (app/ui, web/) and app/gif stay outside.
function(kovarex_core_sources out app_dir)
  file(GLOB sources CONFIGURE_DEPENDS
    ${app_dir}/*.cpp
    ${app_dir}/scene/*.cpp
    ${app_dir}/animation/*.cpp
    ${app_dir}/plots/*.cpp
    ${app_dir}/modes/*.cpp
    ${app_dir}/handlers/*.cpp
    ${app_dir}/events/*.cpp
    ${app_dir}/explain/*.cpp)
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
