# The Debian package: `cmake --build BUILD --target package` makes
# BUILD/zalor_<version>_<arch>.deb, laid out the Debian way:
#   /usr/games/zalor                        the game
#   /usr/share/games/zalor/data/            its data (found from the game's
#                                           own place, ../share/games/zalor/data)
#   /usr/share/applications/zalor.desktop   the desktop entry
#   /usr/share/metainfo/ID.metainfo.xml     the entry for software centres
#   /usr/share/icons/hicolor/NxN/apps/zalor.png
#   /usr/share/man/man6/zalor.6.gz
# These rules belong to the component "paquet", left out of a plain
# `cmake --install`, which keeps making the one-folder game of
# Installation.cmake.

set(ZALOR_ID_APPSTREAM "org.example.zalor" CACHE STRING
  "AppStream identifier of the game (the reversed domain of where it is published)")
set(ZALOR_URL_CAPTURES "https://example.org/zalor/captures" CACHE STRING
  "Web address where docs/titre.png and docs/partie-4-joueurs.png are published")
set(ZALOR_MAINTENEUR "Les développeurs de ZALOR <zalor@example.org>" CACHE STRING
  "Maintainer field of the Debian package")

set(ZALOR_PAQUET_PREFIXE "/usr")
set(ZALOR_EXECUTABLE_INSTALLE "${ZALOR_PAQUET_PREFIXE}/games/zalor")
set(_paquet "${CMAKE_BINARY_DIR}/paquet")
file(MAKE_DIRECTORY "${_paquet}")

configure_file("${CMAKE_SOURCE_DIR}/cmake/paquet/zalor.desktop.in" "${_paquet}/zalor.desktop" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/cmake/paquet/zalor.metainfo.xml.in"
  "${_paquet}/${ZALOR_ID_APPSTREAM}.metainfo.xml" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/cmake/paquet/zalor.6.in" "${_paquet}/zalor.6" @ONLY)

# The icons, every size made by zalor-icone from the window icon.
set(ZALOR_TAILLES_ICONE 32 48 64 128 256)
set(_icones)
foreach(_taille ${ZALOR_TAILLES_ICONE})
  set(_icone "${_paquet}/icones/${_taille}x${_taille}/zalor.png")
  add_custom_command(OUTPUT "${_icone}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${_paquet}/icones/${_taille}x${_taille}"
    COMMAND zalor-icone "${CMAKE_SOURCE_DIR}/data/ico/ico.bmp" "${_icone}" ${_taille}
    DEPENDS zalor-icone "${CMAKE_SOURCE_DIR}/data/ico/ico.bmp"
    COMMENT "Icône ${_taille} x ${_taille}")
  list(APPEND _icones "${_icone}")
endforeach()
# -n: no name or time in the header, the same bytes on every build.
add_custom_command(OUTPUT "${_paquet}/zalor.6.gz"
  COMMAND gzip -9nkf "${_paquet}/zalor.6"
  DEPENDS "${_paquet}/zalor.6"
  COMMENT "Page de manuel")
add_custom_target(zalor_paquet_fichiers ALL DEPENDS ${_icones} "${_paquet}/zalor.6.gz")

# The font is Debian's own, which the package depends on: the data tree
# holds a link to it instead of the copy of a source checkout.
file(CREATE_LINK "${ZALOR_POLICE_SYSTEME}" "${_paquet}/0.ttf" SYMBOLIC)

install(TARGETS zalor RUNTIME DESTINATION games COMPONENT paquet EXCLUDE_FROM_ALL)
install(DIRECTORY "${CMAKE_SOURCE_DIR}/data/" DESTINATION share/games/zalor/data
  COMPONENT paquet EXCLUDE_FROM_ALL
  PATTERN "systeme" EXCLUDE
  PATTERN "systeme.*" EXCLUDE
  PATTERN "difficulte" EXCLUDE
  PATTERN "*.tmp" EXCLUDE
  REGEX "/font/0\\.ttf$" EXCLUDE)
install(FILES "${_paquet}/0.ttf" DESTINATION share/games/zalor/data/font
  COMPONENT paquet EXCLUDE_FROM_ALL)
install(FILES "${_paquet}/zalor.desktop" DESTINATION share/applications
  COMPONENT paquet EXCLUDE_FROM_ALL)
install(FILES "${_paquet}/${ZALOR_ID_APPSTREAM}.metainfo.xml" DESTINATION share/metainfo
  COMPONENT paquet EXCLUDE_FROM_ALL)
install(FILES "${_paquet}/zalor.6.gz" DESTINATION share/man/man6
  COMPONENT paquet EXCLUDE_FROM_ALL)
foreach(_taille ${ZALOR_TAILLES_ICONE})
  install(FILES "${_paquet}/icones/${_taille}x${_taille}/zalor.png"
    DESTINATION share/icons/hicolor/${_taille}x${_taille}/apps
    COMPONENT paquet EXCLUDE_FROM_ALL)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zalor)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "ZALOR")
set(CPACK_PACKAGE_CONTACT "${ZALOR_MAINTENEUR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "action en vue de dessus, de un à quatre joueurs sur un même écran")
# The summary above is the synopsis; this is the long description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"ZALOR est un jeu d'action en vue de dessus pour un à quatre joueurs qui
partagent un écran, un clavier ou plusieurs manettes. Chaque joueur choisit
sa classe (Guerrier, Mage, Voleur ou Conjurateur) et l'équipe va d'écran en
écran dans un monde de 16 × 16 écrans : ennemis, buissons, pièces, clés,
portes et marchand. Les textes du jeu sont en français.")
set(CPACK_PACKAGING_INSTALL_PREFIX "${ZALOR_PAQUET_PREFIXE}")
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};zalor;paquet;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from what the game is linked with (dpkg-shlibdeps), so
# a new one is picked up by itself. The font is loaded by path, and SDL opens
# OpenGL and EGL by name when it makes the window: those are named here (on a
# bare system without them no window opens).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "${ZALOR_PAQUET_POLICE}, libgl1, libegl1, libgles2, libegl-mesa0, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
