set(STANDARD_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <typeindex> <unordered_map> <variant> <vector> <fmt/core.h>
    <nlohmann/json_fwd.hpp>)

# Builds a precompiled header once, for any number of targets that are compiled the same way.
function(add_shared_header name optimisation)
    set(source ${PROJECT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${name} OBJECT ${source})
    target_compile_options(${name} PRIVATE ${optimisation})
    target_link_libraries(${name} PRIVATE fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)
    target_precompile_headers(${name} PRIVATE ${STANDARD_HEADERS} ${ARGN})
endfunction()

add_shared_header(game_headers ${GAME_OPTIMISATION})
add_shared_header(engine_headers ${ENGINE_OPTIMISATION})

# A folder of src/ as a library that links the layer before it.
function(add_layer name)
    cmake_parse_arguments(LAYER "FAST" "" "LINKS;PRIVATE_LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${PREVIOUS_LAYER} ${LAYER_LINKS} PRIVATE ${LAYER_PRIVATE_LINKS})
    set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
    if(LAYER_FAST)
        target_compile_options(${name} PRIVATE ${ENGINE_OPTIMISATION})
        target_precompile_headers(${name} REUSE_FROM engine_headers)
    else()
        target_compile_options(${name} PRIVATE ${GAME_OPTIMISATION})
        target_precompile_headers(${name} REUSE_FROM game_headers)
    endif()
    set(PREVIOUS_LAYER ${name} PARENT_SCOPE)
endfunction()

function(add_program name)
    add_executable(${name} ${ARGN})
    target_compile_options(${name} PRIVATE ${GAME_OPTIMISATION})
endfunction()
