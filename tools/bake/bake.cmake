tarnholt_library(bake tarnholt_battle)
add_executable(tarnholt-bake bake/main.cpp)
target_link_libraries(tarnholt-bake PRIVATE tarnholt_bake CLI11::CLI11)

# The figures that the definitions draw from sprite sheets. A sheet is baked again when its art or the tool's own code
# changes, not each time that the tool is relinked.
set(sheet_figures rifleman officer machine_gunner flamethrower stormtrooper grenadier spy)
set(authored ${PROJECT_SOURCE_DIR}/assets)
file(GLOB sheet_inputs CONFIGURE_DEPENDS
    ${authored}/art/infantry/*.svg ${authored}/figures/rigs/infantry.json ${CMAKE_CURRENT_LIST_DIR}/*
    ${PROJECT_SOURCE_DIR}/src/battle/figures/sheets/*)

# The software renderer that the bake draws with keeps allocations past its own unloading, which the leak checker
# would count against the tool.
if(TARNHOLT_SANITIZE)
    set(bake_environment ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0)
endif()

foreach(figure IN LISTS sheet_figures)
    set(atlas ${TARNHOLT_ASSETS}/sheets/${figure})
    set(files ${atlas}_player/Texture.png ${atlas}_player/TextureData.json
              ${atlas}_enemy/Texture.png ${atlas}_enemy/TextureData.json)
    add_custom_command(
        OUTPUT ${files}
        COMMAND ${bake_environment} $<TARGET_FILE:tarnholt-bake> --out ${TARNHOLT_ASSETS}/sheets ${figure}
        DEPENDS ${authored}/figures/${figure}.json ${sheet_inputs}
        COMMENT "Baking the sprite sheets of ${figure}")
    list(APPEND sheet_files ${files})
endforeach()

add_custom_target(tarnholt_sheets DEPENDS ${sheet_files})
add_dependencies(tarnholt_assets tarnholt_sheets)
