# What a rebuild spends after the compiler is done: each program is linked anew from its
# objects and libraries. Two choices keep that short, both on the shared ka_options so that
# every target of ours gets them.
#
# Debug information stays in a .dwo file beside each object (-gsplit-dwarf): the linker copies
# only the line tables' small skeletons into a program, and the debugger reads the rest from the
# build tree. Programs copied out of the build tree lose their locals and types (not their
# backtraces' function names and lines); configure with -DKA_SPLIT_DWARF=OFF for such a build.
option(KA_SPLIT_DWARF "Keep the debug information in .dwo files beside the objects" ON)
if(KA_SPLIT_DWARF)
  target_compile_options(ka_options INTERFACE -gsplit-dwarf)
endif()

# The fastest linker that works here: lld, then gold, then the compiler's own (ld.bfd).
# KA_LINKER picks one by name; "auto" takes the first that links a test program.
set(KA_LINKER "auto" CACHE STRING "Linker to use: auto, lld, gold or default")
set_property(CACHE KA_LINKER PROPERTY STRINGS auto lld gold default)
include(CheckLinkerFlag)
set(_ka_linker_flag "")
if(KA_LINKER STREQUAL "auto")
  foreach(_candidate lld gold)
    check_linker_flag(CXX "-fuse-ld=${_candidate}" KA_HAVE_LINKER_${_candidate})
    if(KA_HAVE_LINKER_${_candidate})
      set(_ka_linker_flag "-fuse-ld=${_candidate}")
      break()
    endif()
  endforeach()
elseif(NOT KA_LINKER STREQUAL "default")
  check_linker_flag(CXX "-fuse-ld=${KA_LINKER}" KA_HAVE_LINKER_${KA_LINKER})
  if(NOT KA_HAVE_LINKER_${KA_LINKER})
    message(FATAL_ERROR "KA_LINKER=${KA_LINKER}: the compiler cannot link with -fuse-ld=${KA_LINKER}")
  endif()
  set(_ka_linker_flag "-fuse-ld=${KA_LINKER}")
endif()
if(_ka_linker_flag)
  target_link_options(ka_options INTERFACE ${_ka_linker_flag})
  # With split debug information the compiler leaves name tables in every object for the
  # debugger; lld and gold turn them into one index per program (a quarter of the program's
  # size, and a debugger that starts at once) instead of copying them all.
  if(KA_SPLIT_DWARF)
    target_link_options(ka_options INTERFACE -Wl,--gdb-index)
  endif()
  message(STATUS "Linking with ${_ka_linker_flag}")
else()
  message(STATUS "Linking with the compiler's default linker")
endif()
