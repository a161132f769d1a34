# Shared build rules: warnings, sanitizers, and the two helpers every folder uses.
#
#   kor_library(<target> [DEPS <targets>...] [SOURCES <files>...])
#       A static library from the given sources, or from every .cpp in the
#       calling folder when SOURCES is left out. Headers are included from the
#       repository's engine/ and game/ roots ("core/KC_TIMER.h").
#
#   kor_test(<name> LABEL pure|display|audio DEPS <targets>... SOURCES <files>...)
#       A GoogleTest executable registered with CTest under the given label.
#       Tests run with the engine's headless environment; display tests shut
#       the display down before they exit (tests/support/DisplayShutdown.cpp).

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 REQUIRED)

add_library(kor_options INTERFACE)
target_compile_options(kor_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers)
target_include_directories(kor_options INTERFACE
  ${PROJECT_SOURCE_DIR}/engine ${PROJECT_SOURCE_DIR}/game)
target_link_libraries(kor_options INTERFACE Threads::Threads)

if(KOR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

function(kor_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${target} STATIC ${ARG_SOURCES})
  target_link_libraries(${target} PUBLIC kor_options ${ARG_DEPS})
endfunction()

# Leaks inside the system's display libraries (SDL's start-up) are not ours.
# The game speaks the desktop's language: the tests ask for English whatever
# the machine's locale.
set(KOR_TEST_ENV "KOR_HEADLESS=1;ALSOFT_DRIVERS=null;LANGUAGE=en;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp:print_suppressions=0")

function(kor_test name)
  cmake_parse_arguments(ARG "" "LABEL" "DEPS;SOURCES" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL pure)
  endif()
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(ARG_LABEL STREQUAL "display")
    # Shuts the display down after the last test (see the source).
    list(APPEND ARG_SOURCES ${PROJECT_SOURCE_DIR}/tests/support/DisplayShutdown.cpp)
    list(APPEND ARG_DEPS SDL2::SDL2 ${CMAKE_DL_LIBS})
  endif()
  add_executable(test_${name} ${ARG_SOURCES})
  target_link_libraries(test_${name} PRIVATE kor_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  add_test(NAME ${name} COMMAND test_${name})
  set_tests_properties(${name} PROPERTIES
    LABELS ${ARG_LABEL}
    ENVIRONMENT "${KOR_TEST_ENV}"
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    TIMEOUT 300)
endfunction()
