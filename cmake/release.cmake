# What this release of Kovarex is and where it is published, for the desktop
# build and the WebAssembly build alike: `app/version.h` (the About box of both
# shells, --version), the package, the AppStream data and the manual pages
# read them from here.
set(KOVAREX_VERSION 1.0)
# The reverse-DNS name of the desktop entry, the icon, the AppStream data and the
# window's desktop file name.
set(KOVAREX_APPLICATION_ID cz.kovarex.Kovarex)
# The day this version was released: the AppStream release and the changelog.
set(KOVAREX_RELEASE_DATE 2026-12-15)
# Where the program is published, and its source.
set(KOVAREX_HOMEPAGE https://kovarex.cz/)
set(KOVAREX_SOURCE_ADDRESS https://kovarex.cz/zdroj/)

# app/version.h, with the values above, into `dir`.
function(kovarex_configure_version app_dir dir)
  configure_file(${app_dir}/version.h.in ${dir}/version.h @ONLY)
endfunction()
