# One place for the build settings every target shares.
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
endif()

add_library(kalimora_common INTERFACE)
target_compile_features(kalimora_common INTERFACE cxx_std_20)
target_compile_options(kalimora_common INTERFACE -Wall -Wextra -Wpedantic)
if(KALIMORA_WERROR)
  target_compile_options(kalimora_common INTERFACE -Werror)
endif()
target_include_directories(kalimora_common INTERFACE ${PROJECT_SOURCE_DIR})

if(KALIMORA_SANITIZE)
  # GCC's "undefined" leaves out float-cast-overflow: a double too large for
  # the integer it is cast to.
  set(kalimora_san -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                   -fno-sanitize-recover=all)
  target_compile_options(kalimora_common INTERFACE ${kalimora_san})
  target_link_options(kalimora_common INTERFACE ${kalimora_san})
endif()

if(KALIMORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "KALIMORA_FUZZ needs clang: CXX=clang++ cmake ...")
  endif()
  # Every library is instrumented for the fuzzers and checked by the same
  # sanitizers; fuzz/ links libFuzzer's main into its targets.
  set(kalimora_fuzz_flags -fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow
                          -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(kalimora_common INTERFACE ${kalimora_fuzz_flags})
  target_link_options(kalimora_common INTERFACE ${kalimora_fuzz_flags})
endif()
