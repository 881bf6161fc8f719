# glob_sources(<variable> <folder>...): every .cpp file under those folders.
function(glob_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# target_shows(<target> <folder>...): the target, and whatever links it, may include the headers of
# those top-level folders. The source root is on no include path, so a wrong arrow does not compile.
function(target_shows target)
  foreach(folder IN LISTS ARGN)
    set(view ${CMAKE_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${view})
  endforeach()
endfunction()
