# Fuzz targets; they need clang's libFuzzer, so they are added only when building with clang:
#   cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 ... && ninja -C build/fuzz nrbf_reader_fuzz
#   build/fuzz/nrbf_reader_fuzz -max_total_time=180 <corpus dir> tests/engine/serialization/fixtures
# Include from the top-level CMakeLists.txt: include(tests/fuzz/Fuzz.cmake)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  file(GLOB nrbf_fuzz_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/engine/serialization/*.cpp)
  add_executable(nrbf_reader_fuzz ${CMAKE_CURRENT_LIST_DIR}/NrbfReaderFuzz.cpp ${nrbf_fuzz_sources})
  target_include_directories(nrbf_reader_fuzz PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(nrbf_reader_fuzz PRIVATE -g -O1 -fsanitize=fuzzer,address,undefined)
  target_link_options(nrbf_reader_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
endif()
