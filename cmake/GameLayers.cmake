# The layers of game/: each folder and the folders it builds on directly. A folder may
# include its own headers and those of every folder below it (the closure of this table),
# never one above or beside it. game/CMakeLists.txt links the libraries by the same table,
# and CheckGameLayers.cmake fails the build on an include against it.
set(KA_GAME_LAYERS core ads opponents flow decor shell)
set(KA_GAME_LAYER_core "")
set(KA_GAME_LAYER_ads core)
set(KA_GAME_LAYER_opponents core ads)
set(KA_GAME_LAYER_flow opponents ads)
set(KA_GAME_LAYER_decor opponents)
set(KA_GAME_LAYER_shell flow)

# The folders `layer` may include: itself and everything it builds on, directly or not.
function(ka_game_layer_closure layer out)
  set(result ${layer})
  set(queue ${KA_GAME_LAYER_${layer}})
  while(queue)
    list(POP_FRONT queue next)
    if(NOT next IN_LIST result)
      list(APPEND result ${next})
      list(APPEND queue ${KA_GAME_LAYER_${next}})
    endif()
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
