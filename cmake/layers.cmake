# The layers, lowest first. Each is a library of everything under src/<name>/ and links only the
# layer below it. They are object libraries because components register themselves by name, and a
# linker would drop from an archive those that only content mentions.
set(EDGEWISE_LAYERS "")

# add_layer(<name> [PUBLIC <library>...] [PRIVATE <library>...])
function(add_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${EDGEWISE_LAYERS} ${ARGN})
  set(EDGEWISE_LAYERS ${EDGEWISE_LAYERS} ${name} PARENT_SCOPE)
endfunction()

# Links a program with the layer <top> and all below it.
function(link_layers program top)
  foreach(layer IN LISTS EDGEWISE_LAYERS)
    target_link_libraries(${program} PRIVATE ${layer})
    if(layer STREQUAL top)
      break()
    endif()
  endforeach()
endfunction()
