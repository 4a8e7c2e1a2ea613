# What every target of the project shares, and the functions that declare one.

add_library(tormo_options INTERFACE)
target_include_directories(tormo_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(tormo_options INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror>")

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

if(WIN32)
  target_compile_definitions(tormo_options INTERFACE NOMINMAX WIN32_LEAN_AND_MEAN)
  # A musician installs one file, so nothing may depend on the compiler's runtime DLLs.
  add_link_options(-static)
endif()

if(TORMO_SANITIZER STREQUAL "address")
  set(sanitizer -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
elseif(TORMO_SANITIZER STREQUAL "thread")
  set(sanitizer -fsanitize=thread)
endif()
if(sanitizer)
  add_compile_options(${sanitizer} -Og -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizer})
endif()

# Gives a target its sources and libraries:
#   SOURCES         built everywhere
#   WIN32_SOURCES   built for Windows only
#   NATIVE_SOURCES  built for the developer's machine only
#   LINKS           libraries, passed on to whoever links this target
#   WIN32_LINKS     the same, for Windows only
function(tormo_populate target)
  cmake_parse_arguments(arg "" "" "SOURCES;WIN32_SOURCES;NATIVE_SOURCES;LINKS;WIN32_LINKS" ${ARGN})
  target_sources(${target} PRIVATE ${arg_SOURCES})
  target_link_libraries(${target} PUBLIC tormo_options ${arg_LINKS})
  if(WIN32)
    target_sources(${target} PRIVATE ${arg_WIN32_SOURCES})
    target_link_libraries(${target} PUBLIC ${arg_WIN32_LINKS})
  else()
    target_sources(${target} PRIVATE ${arg_NATIVE_SOURCES})
  endif()
endfunction()

function(tormo_library name)
  add_library(${name} STATIC)
  tormo_populate(${name} ${ARGN})
endfunction()

function(tormo_program name)
  add_executable(${name})
  tormo_populate(${name} ${ARGN})
endfunction()

# A GoogleTest program. It is one CTest entry, because Wine takes seconds to start. Only those
# marked THREADS are built under ThreadSanitizer.
function(tormo_test name)
  cmake_parse_arguments(arg "THREADS" "" "" ${ARGN})
  if(TORMO_SANITIZER STREQUAL "thread" AND NOT arg_THREADS)
    return()
  endif()
  tormo_program(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE tormo_test_support GTest::gtest_main)
  if(WIN32)
    # The native builds run the same tests optimised; here compile time matters more.
    target_compile_options(${name} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-O0>)
  endif()
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
endfunction()
