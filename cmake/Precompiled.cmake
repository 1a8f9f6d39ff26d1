# One precompiled header of the heavy third-party headers (the JSON library, glm and the parts
# of the standard library nearly every file uses), compiled once and reused by every target
# through ka_target_defaults(). Only headers that are not ours go in, so that editing an engine
# or game header never rebuilds it.
#
# It works with ccache when ccache's sloppiness includes pch_defines and time_macros (and the
# include_file_mtime/ctime pair); GCC then also needs -fpch-preprocess, added below when a
# compiler launcher is set. The fuzz build (clang, a handful of targets) does without.
if(KA_FUZZ)
  set(_pch_default OFF)
else()
  set(_pch_default ON)
endif()
option(KA_PCH "Precompile the third-party headers once for all targets" ${_pch_default})

# Test programs are mostly assertion macros, whose code the optimiser spends long on for little:
# in the optimised build types their own sources compile at -Og, about a quarter faster than
# -O2 and easier to step through. The code they test keeps the build type's level (the game and
# engine libraries, the test support library).
set(KA_TEST_OPTIMIZATION $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-Og>)

set(KA_PCH_HEADERS
  <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <memory> <optional>
  <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)

if(KA_PCH)
  if(CMAKE_CXX_COMPILER_LAUNCHER AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(ka_options INTERFACE -fpch-preprocess)
  endif()
  # Warn (an error under KA_WARNINGS_AS_ERRORS) when a target's flags make the header unusable,
  # instead of silently compiling every file the slow way.
  target_compile_options(ka_options INTERFACE -Winvalid-pch)
  # GCC before 13 does not keep a header's "#pragma GCC diagnostic" in the precompiled copy, so
  # the warnings libstdc++ switches off around std::string's copy come back as false errors in
  # every file that builds a string; and after the "#pragma GCC system_header" that CMake puts
  # in the header it warns about the else inside GoogleTest's assertion macros. Those warnings
  # are switched off for the whole build instead.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(ka_options INTERFACE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread
                                                -Wno-dangling-else)
  endif()
  # A precompiled header fits only files compiled with the same macros it saw. SDL's flags define
  # _REENTRANT (a no-op for glibc) and engine_core the glm settings; the tools that use neither
  # get them too, so that one header fits every target.
  target_compile_definitions(ka_options INTERFACE _REENTRANT GLM_ENABLE_EXPERIMENTAL GLM_FORCE_RADIANS)

  set(_pch_source ${CMAKE_BINARY_DIR}/ka_pch.cpp)
  file(CONFIGURE OUTPUT ${_pch_source} CONTENT "// Compiles the shared precompiled header.\n")
  add_library(ka_pch STATIC ${_pch_source})
  target_link_libraries(ka_pch PRIVATE ka_options glm::glm nlohmann_json::nlohmann_json)
  target_precompile_headers(ka_pch PRIVATE ${KA_PCH_HEADERS})

  # The tests' copy, compiled with their optimisation level (a header fits only files compiled
  # with the same level).
  add_library(ka_pch_test STATIC ${_pch_source})
  target_link_libraries(ka_pch_test PRIVATE ka_options glm::glm nlohmann_json::nlohmann_json)
  target_compile_options(ka_pch_test PRIVATE ${KA_TEST_OPTIMIZATION})
  target_precompile_headers(ka_pch_test PRIVATE ${KA_PCH_HEADERS})
endif()

# Gives `target` the shared precompiled header (the tests' copy with TEST).
function(ka_use_pch target)
  cmake_parse_arguments(P "TEST" "" "" ${ARGN})
  if(NOT KA_PCH)
    return()
  endif()
  get_target_property(_type ${target} TYPE)
  if(_type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  if(P_TEST)
    target_precompile_headers(${target} REUSE_FROM ka_pch_test)
  else()
    target_precompile_headers(${target} REUSE_FROM ka_pch)
  endif()
endfunction()
