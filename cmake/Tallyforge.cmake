# Shared build helpers.

set(TF_WARNINGS -Wall -Wextra)

# tf_library(<target> SOURCES ... [LIBS ...] [SHARED] [FORMS])
# A folder's library; its own folder is on the include path of its users, and
# the source root is on everyone's include path so headers are included as
# "platform/database/資料庫.h".
# FORMS: the library registers forms with the main menu from its own files
# (static registrars nothing else refers to), so the program links it whole.
function(tf_library target)
  cmake_parse_arguments(A "SHARED;FORMS" "" "SOURCES;LIBS" ${ARGN})
  if(A_FORMS)
    set_property(GLOBAL APPEND PROPERTY TF_FORM_LIBRARIES ${target})
  endif()
  if(A_SHARED)
    add_library(${target} SHARED ${A_SOURCES})
  else()
    add_library(${target} STATIC ${A_SOURCES})
  endif()
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_compile_options(${target} PRIVATE ${TF_WARNINGS})
  if(A_LIBS)
    target_link_libraries(${target} PUBLIC ${A_LIBS})
  endif()
endfunction()

# tf_link_forms(<executable>): links every FORMS library whole, so that their
# form registrations are kept even though nothing calls into those files.
function(tf_link_forms exe)
  get_property(libs GLOBAL PROPERTY TF_FORM_LIBRARIES)
  foreach(lib IN LISTS libs)
    target_link_libraries(${exe} PRIVATE ${lib})
    target_link_options(${exe} PRIVATE "LINKER:--whole-archive" "$<TARGET_FILE:${lib}>"
                        "LINKER:--no-whole-archive")
  endforeach()
endfunction()

# tf_gtest(<name> SOURCES ... LIBS ...): a GoogleTest executable run by CTest.
function(tf_gtest name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE ${TF_WARNINGS})
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
endfunction()

# tf_qttest(<name> SOURCES ... LIBS ...): a QtTest executable driving real
# widgets under the offscreen platform.
function(tf_qttest name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE ${TF_WARNINGS})
  target_link_libraries(${name} PRIVATE ${A_LIBS} Qt6::Test Qt6::Widgets)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
endfunction()

# tf_benchmark(<name> SOURCES ... LIBS ...): a Google Benchmark executable.
# Benchmarks are built with the tests but not run by CTest.
function(tf_benchmark name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_LIBS} benchmark::benchmark)
endfunction()

# The version header every part of the program reads.
configure_file(${CMAKE_SOURCE_DIR}/cmake/版本.h.in ${CMAKE_BINARY_DIR}/generated/版本.h @ONLY)
