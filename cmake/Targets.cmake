# Shorthands that keep each folder's target to a line or two.

# The heavy headers that nearly every file needs, compiled once.
set(FERROWICK_COMMON_HEADERS
    <algorithm> <array> <bitset> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <random> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp>)
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt glm::glm)
target_precompile_headers(precompiled PRIVATE ${FERROWICK_COMMON_HEADERS})

# Collects the sources under a folder, except a program's main.cpp.
function(ferrowick_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/precompiled.cpp)
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes the target of one folder of src/ that stands on the given targets.
function(ferrowick_floor name)
    ferrowick_sources(sources ${name})
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
