# `cmake --install BUILD --prefix FOLDER` makes FOLDER a game that runs from
# anywhere: FOLDER/zalor finds FOLDER/data beside it. The folder also gets a
# desktop entry and its icon:
#   FOLDER/zalor  FOLDER/data/  FOLDER/zalor.desktop  FOLDER/zalor.png
# The settings file is not installed: the game writes it at its first start,
# in FOLDER/data when it may, else in the player's SDL preference folder.

add_executable(zalor-icone tools/icone/icone.cpp)
target_link_libraries(zalor-icone PRIVATE zalor_core)
set(ZALOR_ICONE "${CMAKE_BINARY_DIR}/zalor.png")
add_custom_command(OUTPUT "${ZALOR_ICONE}"
  COMMAND zalor-icone "${CMAKE_SOURCE_DIR}/data/ico/ico.bmp" "${ZALOR_ICONE}"
  DEPENDS zalor-icone "${CMAKE_SOURCE_DIR}/data/ico/ico.bmp"
  COMMENT "Icône du jeu")
add_custom_target(zalor_icone ALL DEPENDS "${ZALOR_ICONE}")

install(TARGETS zalor RUNTIME DESTINATION .)
install(DIRECTORY "${CMAKE_SOURCE_DIR}/data/" DESTINATION data
  PATTERN "systeme" EXCLUDE
  PATTERN "systeme.*" EXCLUDE
  PATTERN "difficulte" EXCLUDE
  PATTERN "*.tmp" EXCLUDE)
install(FILES "${ZALOR_ICONE}" DESTINATION .)
# The entry names the game by its final place (the prefix, without DESTDIR).
install(CODE [[
  set(_dossier "${CMAKE_INSTALL_PREFIX}")
  file(WRITE "$ENV{DESTDIR}${_dossier}/zalor.desktop"
"[Desktop Entry]
Type=Application
Name=ZALOR
Comment=Action en vue de dessus, de un à quatre joueurs sur un même écran
Exec=\"${_dossier}/zalor\"
Icon=${_dossier}/zalor.png
Terminal=false
Categories=Game;ActionGame;
")
  message(STATUS "Installé : ${_dossier}/zalor.desktop")
]])
