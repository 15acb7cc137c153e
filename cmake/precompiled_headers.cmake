# Reading the standard library takes as long as compiling most of our files, so it is read once. Only headers from
# outside the project go in here: they never change, and sources still include what they use.
set(common_headers
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span> <string>
    <unordered_map> <variant> <vector> <fmt/core.h> <glm/vec2.hpp> <glm/vec3.hpp>)

function(tarnholt_precompile name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE glm::glm fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${common_headers} ${ARGN})
endfunction()

tarnholt_precompile(game_headers)
tarnholt_precompile(test_headers <gmock/gmock.h>)
target_link_libraries(test_headers PRIVATE GTest::gmock)
