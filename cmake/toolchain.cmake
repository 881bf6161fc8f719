option(SKOLLO_WERROR "Treat warnings as errors" OFF)
option(SKOLLO_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE -O2)

# Tables leave out the columns that a row does not use.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -fno-semantic-interposition
                    $<$<BOOL:${SKOLLO_WERROR}>:-Werror>)

# GCC 12 sees overlapping copies in std::string that are not there.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

if(SKOLLO_SANITIZE)
  set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  # The checks that they add mislead this warning. GCC 12's vptr check, with AddressSanitizer on,
  # looks at the wrong address in a call through a pointer to a member function.
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>
                      $<$<CXX_COMPILER_ID:GNU>:-fno-sanitize=vptr>)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Programs, libraries and assets lie side by side, and find each other wherever the folder is moved.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_BUILD_WITH_INSTALL_RPATH ON)
set(CMAKE_INSTALL_RPATH $ORIGIN)
set(ASSETS ${CMAKE_BINARY_DIR}/assets)

# Fonts and graphics drivers keep their caches here, out of the home of whoever builds and tests.
set(CACHES ${CMAKE_BINARY_DIR}/cache)

# How the build runs a program that it made. The libraries that bake the drawings keep their
# caches to the end, which LeakSanitizer would take for leaks.
set(RUN_BUILT ${CMAKE_COMMAND} -E env XDG_CACHE_HOME=${CACHES})
if(SKOLLO_SANITIZE)
  list(APPEND RUN_BUILT ASAN_OPTIONS=detect_leaks=0)
endif()
