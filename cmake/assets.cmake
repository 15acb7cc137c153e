# The programs read their assets from share/games/tarnholt beside their bin folder (share/tarnholt is the player's
# save). In a build tree that folder holds links to the authored assets, so an edit shows at the next start, together
# with what the build generates.
set(TARNHOLT_ASSETS_FOLDER share/games/tarnholt)
set(TARNHOLT_ASSETS ${PROJECT_BINARY_DIR}/${TARNHOLT_ASSETS_FOLDER})
file(MAKE_DIRECTORY ${TARNHOLT_ASSETS}/fonts)

file(GLOB authored CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(entry IN LISTS authored)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${entry} ${TARNHOLT_ASSETS}/${entry} SYMBOLIC)
endforeach()

find_file(TITLE_FONT RobotoSlab-Bold.otf PATHS /usr/share/fonts/opentype/roboto/slab REQUIRED)
find_file(BODY_FONT RobotoCondensed-Bold.ttf PATHS /usr/share/fonts/truetype/roboto/unhinted REQUIRED)
string(REPLACE -Bold -Regular REGULAR_FONTS "${TITLE_FONT};${BODY_FONT}")
file(COPY ${TITLE_FONT} ${BODY_FONT} ${REGULAR_FONTS} DESTINATION ${TARNHOLT_ASSETS}/fonts)

# Whatever generates assets adds itself to this target's dependencies.
add_custom_target(tarnholt_assets ALL)
