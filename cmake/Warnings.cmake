# Every target of ours calls ka_target_defaults() so that warnings and sanitizers are uniform.
add_library(ka_options INTERFACE)
target_compile_options(ka_options INTERFACE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor)
if(KA_WARNINGS_AS_ERRORS)
  target_compile_options(ka_options INTERFACE -Werror)
endif()
if(KA_SANITIZE)
  target_compile_options(ka_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(ka_options INTERFACE -fsanitize=address,undefined)
endif()
if(KA_FUZZ)
  # Coverage for libFuzzer in every library a target links; the targets add the fuzzer's main.
  target_compile_options(ka_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined)
  target_link_options(ka_options INTERFACE -fsanitize=address,undefined)
endif()

function(ka_target_defaults target)
  target_link_libraries(${target} PRIVATE ka_options)
  ka_use_pch(${target})
endfunction()

# The same for a test program's own sources, at the tests' optimisation level (Precompiled.cmake).
function(ka_test_target_defaults target)
  target_link_libraries(${target} PRIVATE ka_options)
  target_compile_options(${target} PRIVATE ${KA_TEST_OPTIMIZATION})
  ka_use_pch(${target} TEST)
endfunction()
