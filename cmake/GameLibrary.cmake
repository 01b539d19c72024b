# Shared build rules for the game's layers.
#
# game_library(NAME [DIRS dir...] [EXCLUDE subdir...] [DEPS target...])
#   A static library of every .cpp below DIRS (default: the current folder), minus EXCLUDE
#   subfolders (relative to each of DIRS).
#   Headers are included by their path from the repository root: #include "foundation/json/JToken.h".
#
# game_tests(NAME [DIR dir] [EXCLUDE subdir...] [DEPS target...])
#   A GoogleTest executable of every .cpp below DIR (minus EXCLUDE subfolders), registered with CTest
#   case by case. Tests find the repository and build folders through BALLSORT_SOURCE_DIR and
#   BALLSORT_BINARY_DIR from "BuildPaths.h".
#
# use_build_paths(TARGET)
#   Lets TARGET include the generated "BuildPaths.h".

if(BALLSORT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz preset instruments every library, so the fuzz targets see coverage inside the game code
# they drive, and catches memory and undefined-behaviour faults there as they happen. (clang 14
# cannot instrument coroutines for both coverage and function-type checks, so the latter is off.)
if(BALLSORT_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                      -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Every warning a careful reader would want to hear about; CI's presets turn them into errors
# (BALLSORT_WERROR) so none creeps back in.
option(BALLSORT_WERROR "Treat compiler warnings as errors" OFF)
set(BALLSORT_WARNINGS -Wall -Wextra -Wno-unused-parameter -Wshadow -Wnon-virtual-dtor
    -Woverloaded-virtual -Wsuggest-override -Wimplicit-fallthrough)
if(BALLSORT_WERROR)
  list(APPEND BALLSORT_WARNINGS -Werror)
endif()

function(game_library name)
  cmake_parse_arguments(GL "" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
  if(NOT GL_DIRS)
    set(GL_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(sources)
  foreach(dir IN LISTS GL_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    foreach(ex IN LISTS GL_EXCLUDE)
      list(FILTER found EXCLUDE REGEX "^${dir}/${ex}/")
    endforeach()
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    # A layer with headers only (or not yet filled) still carries its include path and dependencies.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${GL_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${BALLSORT_WARNINGS})
  target_link_libraries(${name} PUBLIC ${GL_DEPS})
endfunction()

function(game_tests name)
  cmake_parse_arguments(GT "" "DIR" "EXCLUDE;DEPS" ${ARGN})
  if(NOT GT_DIR)
    set(GT_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${GT_DIR}/*.cpp)
  foreach(ex IN LISTS GT_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${GT_DIR}/${ex}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${BALLSORT_WARNINGS})
  target_link_libraries(${name} PRIVATE ${GT_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  use_build_paths(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

configure_file(${PROJECT_SOURCE_DIR}/cmake/BuildPaths.h.in ${PROJECT_BINARY_DIR}/generated/BuildPaths.h)

function(use_build_paths target)
  target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/generated)
endfunction()

# add_area_subdirectories(): adds every immediate subfolder of the current folder that has a
# CMakeLists.txt, so a new area joins the build by adding its folder alone.
function(add_area_subdirectories)
  file(GLOB areas LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(area IN LISTS areas)
    if(IS_DIRECTORY ${area} AND EXISTS ${area}/CMakeLists.txt)
      add_subdirectory(${area})
    endif()
  endforeach()
endfunction()
