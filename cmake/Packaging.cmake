# cpack -G DEB: a Debian package of what `cmake --install` installs, its dependencies taken
# from the shared libraries the programs link (dpkg-shlibdeps).
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VENDOR "Orvane")
set(CPACK_PACKAGE_CONTACT "Orvane maintainers <maintainers@users.noreply.c-seed-ad347a2a.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "music library manager for a Docomo SH-01B phone's microSD card")
set(CPACK_PACKAGE_DESCRIPTION "Orvane finds the phone's card among the mounted removable \
volumes, works on a copy of the phone's library and writes it back safely. It browses, renames, \
imports and deletes songs, artists, albums, genres and playlists, and ejects the card when done. \
orvane-cli runs the same operations without a display.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window cannot show itself without Qt's platform plugins, which no library links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Ejecting asks the system's disk service; the programs run without it and say so.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "udisks2")
include(CPack)
