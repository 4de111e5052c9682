# One place for the build settings every target shares.
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
endif()

add_library(kalimora_common INTERFACE)
target_compile_features(kalimora_common INTERFACE cxx_std_20)
target_compile_options(kalimora_common INTERFACE -Wall -Wextra -Wpedantic)
target_include_directories(kalimora_common INTERFACE ${PROJECT_SOURCE_DIR})

if(KALIMORA_SANITIZE)
  set(kalimora_san -fsanitize=address,undefined -fno-omit-frame-pointer
                   -fno-sanitize-recover=undefined)
  target_compile_options(kalimora_common INTERFACE ${kalimora_san})
  target_link_options(kalimora_common INTERFACE ${kalimora_san})
endif()
