# Shared compile settings: warnings are errors everywhere, sanitizers on request.
add_library(mf_options INTERFACE)
target_compile_options(mf_options INTERFACE
  -Wall -Wextra -Wpedantic -Werror
  -Wno-missing-field-initializers)
# GCC 12 at -O2 and above reports -Wrestrict inside libstdc++'s own std::string insert/replace
# (GCC bug 105329), a false positive in code that only calls the standard library. Only that
# compiler line loses the one warning; every other warning stays an error.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(mf_options INTERFACE -Wno-restrict)
endif()
target_include_directories(mf_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(mf_options INTERFACE MF_BUILD_VERSION="${PROJECT_VERSION}")

# With clang the sanitizer build also builds the libFuzzer targets: every layer library carries
# the fuzzer's coverage hooks (harmless in the test executables, which link the sanitizers'
# runtime only), so the fuzz targets link the very libraries the suite ran against.
set(MF_FUZZ_TARGETS OFF)
if(MF_SANITIZE)
  target_compile_options(mf_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(mf_options INTERFACE -fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang 14's function-type check cannot compile coroutines under the fuzzer's instrumentation
    # ("Cannot represent a difference across sections"), so that one check is left out.
    target_compile_options(mf_options INTERFACE -fsanitize=fuzzer-no-link -fno-sanitize=function)
    set(MF_FUZZ_TARGETS ON)
  endif()
endif()
if(MF_TSAN)
  if(MF_SANITIZE)
    message(FATAL_ERROR "MF_TSAN and MF_SANITIZE cannot be combined in one build")
  endif()
  target_compile_options(mf_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(mf_options INTERFACE -fsanitize=thread)
endif()

# mf_library(<name> <dir>... [DEPS ...] [EXCLUDE regex...]): one library per layer, built from every
# .cpp beneath its folders. A layer with no sources yet becomes an interface library so dependants
# still link.
function(mf_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_UNPARSED_ARGUMENTS)
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC mf_options ${ARG_DEPS})
    # The sanitizer build plays every shipped level: unoptimised and instrumented, the game's own
    # code would make that the slowest step of the run, so its layers get the light optimisation
    # the sanitizers are made for (the tests themselves stay unoptimised, as a Debug build).
    if(MF_SANITIZE)
      target_compile_options(${name} PRIVATE -O1)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE mf_options ${ARG_DEPS})
  endif()
endfunction()
