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

# Compiles the files of each sub-folder a few at a time, which spares instantiating the same templates for each of them.
# Files that are neighbours must therefore not define the same private name.
function(batch_sources target)
    if(BATCH_SIZE LESS 2)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)  # it takes a batched file for a header
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${source})
        cmake_path(GET folder PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER ${folder} folder)
        math(EXPR batch "(${seen_${folder}} + 0) / ${BATCH_SIZE}")
        math(EXPR seen_${folder} "${seen_${folder}} + 1")
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${folder}_${batch})
    endforeach()
endfunction()

# A folder of src/ as a library that links the layer before it.
function(add_layer name)
    cmake_parse_arguments(LAYER "FAST" "" "LINKS;PRIVATE_LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${PREVIOUS_LAYER} ${LAYER_LINKS} PRIVATE ${LAYER_PRIVATE_LINKS})
    set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
    batch_sources(${name})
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
