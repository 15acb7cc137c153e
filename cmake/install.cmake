# The game finds its assets beside its own bin folder, so the installed tree can be moved as a whole.
install(TARGETS tarnholt DESTINATION bin)
install(DIRECTORY assets/ DESTINATION ${TARNHOLT_ASSETS_FOLDER})
foreach(generated fonts sheets sounds)
    install(DIRECTORY ${TARNHOLT_ASSETS}/${generated} DESTINATION ${TARNHOLT_ASSETS_FOLDER})
endforeach()

install(FILES packaging/tarnholt.desktop DESTINATION share/applications)
install(FILES assets/art/ui/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tarnholt.svg)

install(FILES README.md /usr/share/common-licenses/Apache-2.0 DESTINATION share/doc/tarnholt)
foreach(package fonts-roboto-slab fonts-roboto-unhinted)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/tarnholt RENAME ${package}.copyright)
endforeach()
