# Shared build helpers.

set(TF_WARNINGS -Wall -Wextra)

# The test programs' own code is compiled without optimisation: it is most of
# the compiler's work (templates of the test macros, one large file a suite)
# and little of a test's run, which is spent in the libraries under test,
# compiled as the program is. Their precompiled headers agree with them.
option(TF_TESTS_UNOPTIMIZED "Compile the tests' own files with -O0" ON)
set(TF_TEST_OPTIONS ${TF_WARNINGS})
if(TF_TESTS_UNOPTIMIZED)
  list(APPEND TF_TEST_OPTIONS -O0)
endif()

# Each folder's library as a shared library: a change to one folder relinks
# that library alone, not every test program and the program that hold it.
option(TF_SHARED_LIBS "Build the folders' libraries as shared libraries" ON)
if(TF_SHARED_LIBS)
  # A program is not linked again when a shared library it uses changes.
  set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
  # Installed, the program's libraries lie together in lib/ beside it
  # (scripts/run.sh): the program looks in $ORIGIN/lib and each library
  # beside itself before the build tree's folders.
  set(CMAKE_BUILD_RPATH "\$ORIGIN/lib;\$ORIGIN")
endif()

# tf_library(<target> SOURCES ... [LIBS ...] [SHARED] [FORMS] [MIXED])
# A folder's library; its own folder is on the include path of its users, and
# the source root is on everyone's include path so headers are included as
# "platform/database/資料庫.h".
# FORMS: the library registers forms with the main menu from its own files
# (static registrars nothing else refers to), so the program links it whole.
# A FORMS library links the forms of the folders it names: a name X in LIBS
# whose folder is split (see tf_folder) stands for X_forms.
# MIXED (implied by FORMS): a folder whose logic and forms are one library, as
# folders were before tf_folder; the logic check below only warns about them.
function(tf_library target)
  cmake_parse_arguments(A "SHARED;FORMS;MIXED" "" "SOURCES;LIBS" ${ARGN})
  if(A_FORMS)
    set_property(GLOBAL APPEND PROPERTY TF_FORM_LIBRARIES ${target})
    _tf_forms_of(A_LIBS ${target} ${A_LIBS})
  endif()
  if(A_FORMS OR A_MIXED)
    set_property(GLOBAL APPEND PROPERTY TF_MIXED_LIBRARIES ${target})
  endif()
  if(A_SHARED)
    add_library(${target} SHARED ${A_SOURCES})
  elseif(TF_SHARED_LIBS)
    add_library(${target} SHARED ${A_SOURCES})
    # The same compile line as the static build (no <target>_EXPORTS), so the
    # compiler cache serves either.
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
  else()
    add_library(${target} STATIC ${A_SOURCES})
  endif()
  set_property(GLOBAL APPEND PROPERTY TF_LIBRARIES ${target})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_compile_options(${target} PRIVATE ${TF_WARNINGS})
  if(A_LIBS)
    target_link_libraries(${target} PUBLIC ${A_LIBS})
  endif()
  if(A_FORMS OR "Qt6::Widgets" IN_LIST A_LIBS)
    _tf_use_pch(${target} tf_pch_forms)
  elseif(NOT A_SHARED AND "Qt6::Core" IN_LIST A_LIBS)
    _tf_use_pch(${target} tf_pch_logic)
  endif()
endfunction()

# Precompiled headers: the Qt and standard headers every form includes are
# parsed once for all the widget libraries (tf_pch_forms) and once for all the
# widget tests (tf_pch_tests), and reused by every target whose flags agree:
# the users link the same Qt modules, so their definitions match the header's.
# The libraries and tests without widgets share the Qt Core ones the same way
# (tf_pch_logic, tf_pch_logic_tests).
# TF_PCH=OFF builds without them.
option(TF_PCH "Reuse precompiled Qt and standard headers" ON)
if(TF_PCH)
  add_library(tf_pch_forms STATIC ${CMAKE_SOURCE_DIR}/cmake/pch/表單.cpp)
  target_link_libraries(tf_pch_forms PUBLIC Qt6::Widgets Qt6::PrintSupport)
  target_compile_options(tf_pch_forms PRIVATE ${TF_WARNINGS})
  target_precompile_headers(tf_pch_forms PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/表單.h)
  set_target_properties(tf_pch_forms PROPERTIES AUTOMOC OFF)
  add_executable(tf_pch_tests ${CMAKE_SOURCE_DIR}/cmake/pch/測試.cpp)
  # Not Qt6::Test: it defines each test's own build folder, which would make the
  # header unusable for every other test. A definition the header does not
  # have is no obstacle.
  target_link_libraries(tf_pch_tests PRIVATE Qt6::Widgets Qt6::PrintSupport GTest::gtest)
  target_compile_options(tf_pch_tests PRIVATE ${TF_TEST_OPTIONS})
  target_precompile_headers(tf_pch_tests PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/測試.h)
  set_target_properties(tf_pch_tests PROPERTIES AUTOMOC OFF)
  add_library(tf_pch_logic STATIC ${CMAKE_SOURCE_DIR}/cmake/pch/邏輯.cpp)
  target_link_libraries(tf_pch_logic PUBLIC Qt6::Core)
  target_compile_options(tf_pch_logic PRIVATE ${TF_WARNINGS})
  target_precompile_headers(tf_pch_logic PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/邏輯.h)
  set_target_properties(tf_pch_logic PROPERTIES AUTOMOC OFF)
  add_executable(tf_pch_logic_tests ${CMAKE_SOURCE_DIR}/cmake/pch/邏輯測試.cpp)
  target_link_libraries(tf_pch_logic_tests PRIVATE Qt6::Core GTest::gtest)
  target_compile_options(tf_pch_logic_tests PRIVATE ${TF_TEST_OPTIONS})
  target_precompile_headers(tf_pch_logic_tests PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/邏輯測試.h)
  set_target_properties(tf_pch_logic_tests PROPERTIES AUTOMOC OFF)
endif()

function(_tf_use_pch target from)
  if(TF_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
    if(from STREQUAL "tf_pch_tests")
      target_link_libraries(${target} PRIVATE Qt6::Widgets Qt6::PrintSupport Qt6::Test GTest::gtest)
    elseif(from STREQUAL "tf_pch_logic_tests")
      target_link_libraries(${target} PRIVATE Qt6::Core GTest::gtest)
    elseif(from STREQUAL "tf_pch_logic")
      target_link_libraries(${target} PUBLIC Qt6::Core)
    else()
      target_link_libraries(${target} PUBLIC Qt6::Widgets Qt6::PrintSupport)
    endif()
  endif()
endfunction()

# _tf_forms_of(<out> <self> <libs>...): each plain target name X becomes X_forms
# where that target exists when the build is generated (folders are read in any
# order), X otherwise; <self> and imported names (Qt6::Widgets) stay as they are.
function(_tf_forms_of out self)
  set(r "")
  foreach(lib IN LISTS ARGN)
    if(lib MATCHES "::|^\\$<|^-|/" OR lib STREQUAL self OR "${lib}_forms" STREQUAL self)
      list(APPEND r ${lib})
    else()
      list(APPEND r "$<IF:$<TARGET_EXISTS:${lib}_forms>,${lib}_forms,${lib}>")
    endif()
  endforeach()
  set(${out} ${r} PARENT_SCOPE)
endfunction()

# tf_startup_sources(<target> SOURCES ... LIBS ...): files of the current
# folder whose static registrations (a default service, a hook) every program
# linking <target> must get, also when nothing refers to them and the program
# does not link <target> whole. They are compiled once with the usage of LIBS
# (what they include; not <target> itself) and put on the link line of each
# program and shared library that links <target>.
function(tf_startup_sources target)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  list(TRANSFORM A_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  add_library(${target}_startup OBJECT ${A_SOURCES})
  set_property(GLOBAL APPEND PROPERTY TF_LIBRARIES ${target}_startup)
  target_include_directories(${target}_startup PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_compile_options(${target}_startup PRIVATE ${TF_WARNINGS})
  target_link_libraries(${target}_startup PRIVATE ${A_LIBS})
  if(TF_SHARED_LIBS)
    # Programs only: every shared library of the folders would otherwise carry
    # a copy of the registrations, each run again when that library loads.
    target_link_libraries(${target} INTERFACE
      "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${target}_startup>>")
  else()
    target_link_libraries(${target} INTERFACE $<TARGET_OBJECTS:${target}_startup>)
  endif()
endfunction()

# tf_folder(<name> [LIBS ...] [FORMS_LIBS ...] [FORM_SOURCES ...] [LOGIC_SOURCES ...]
#           [STARTUP_SOURCES ...])
# The two targets of a source folder, from every .h and .cpp file in it:
#   <name>        its logic: records, procedures, SQL. Links LIBS and never Qt
#                 Widgets (checked when the build is configured), so the logic
#                 tests that link it build and run without any widget.
#   <name>_forms  its forms and report layouts, on top of <name>: the files
#                 named frm* and rpt*, and those listed in FORM_SOURCES (file
#                 names in the folder, for widget helpers named otherwise).
#                 Links <name>, the forms of the folders in LIBS, FORMS_LIBS,
#                 Qt Widgets and PrintSupport; the program links it whole, so its
#                 form registrations are kept.
# LOGIC_SOURCES turns the rule round for a folder that is mostly widgets: only
# the files listed are the logic. A folder without logic files still has an
# <name> target (linking LIBS), a folder without forms has no <name>_forms.
# STARTUP_SOURCES are form files whose registrations every program linking
# <name>_forms gets (see tf_startup_sources).
#   tf_folder(masters_vendors
#     LIBS core data platform_database
#     FORMS_LIBS picklists platform_forms platform_grid platform_reporting)
function(tf_folder name)
  cmake_parse_arguments(A "" "" "LIBS;FORMS_LIBS;FORM_SOURCES;LOGIC_SOURCES;STARTUP_SOURCES" ${ARGN})
  file(GLOB all CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(SORT all)
  if(A_STARTUP_SOURCES)
    list(REMOVE_ITEM all ${A_STARTUP_SOURCES})
  endif()
  set(logic "")
  set(forms "")
  foreach(f IN LISTS all)
    if(A_LOGIC_SOURCES)
      list(FIND A_LOGIC_SOURCES ${f} is_logic)
      if(is_logic EQUAL -1)
        list(APPEND forms ${CMAKE_CURRENT_SOURCE_DIR}/${f})
      else()
        list(APPEND logic ${CMAKE_CURRENT_SOURCE_DIR}/${f})
      endif()
    else()
      list(FIND A_FORM_SOURCES ${f} is_form)
      if(f MATCHES "^(frm|rpt)" OR NOT is_form EQUAL -1)
        list(APPEND forms ${CMAKE_CURRENT_SOURCE_DIR}/${f})
      else()
        list(APPEND logic ${CMAKE_CURRENT_SOURCE_DIR}/${f})
      endif()
    endif()
  endforeach()
  foreach(listed IN LISTS A_FORM_SOURCES A_LOGIC_SOURCES A_STARTUP_SOURCES)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${listed})
      message(FATAL_ERROR "tf_folder(${name}): ${listed} is not a file of ${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
  endforeach()

  if(logic)
    tf_library(${name} SOURCES ${logic} LIBS ${A_LIBS} Qt6::Core)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${name} INTERFACE ${A_LIBS} Qt6::Core)
  endif()
  set_property(GLOBAL APPEND PROPERTY TF_LOGIC_LIBRARIES ${name})

  if(forms)
    tf_library(${name}_forms FORMS
      SOURCES ${forms}
      LIBS ${name} ${A_LIBS} ${A_FORMS_LIBS} Qt6::Widgets Qt6::PrintSupport)
    if(A_STARTUP_SOURCES)
      tf_startup_sources(${name}_forms SOURCES ${A_STARTUP_SOURCES}
        LIBS ${name} ${A_LIBS} ${A_FORMS_LIBS} Qt6::Widgets Qt6::PrintSupport)
    endif()
  endif()
endfunction()

# _tf_direct_links(<target> <out>): what <target> links itself and hands its
# users, each "$<LINK_ONLY:X>" as X.
function(_tf_direct_links target out)
  get_target_property(type ${target} TYPE)
  set(deps "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(d ${target} LINK_LIBRARIES)
    if(d)
      list(APPEND deps ${d})
    endif()
  endif()
  get_target_property(d ${target} INTERFACE_LINK_LIBRARIES)
  if(d)
    list(APPEND deps ${d})
  endif()
  list(TRANSFORM deps REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1")
  set(${out} ${deps} PARENT_SCOPE)
endfunction()

# _tf_walk_links(<target>): every target of the tree <target> reaches through
# what it links, breadth first, in TF_REACHED (itself first), and the chain to
# each X in TF_VIA_X; imported and generated names are not followed.
macro(_tf_walk_links start)
  set(TF_REACHED ${start})
  set(TF_VIA_${start} ${start})
  set(_tf_queue ${start})
  while(_tf_queue)
    list(POP_FRONT _tf_queue _tf_cur)
    _tf_direct_links(${_tf_cur} _tf_deps)
    foreach(_tf_dep IN LISTS _tf_deps)
      if(_tf_dep MATCHES "^\\$<|::" OR NOT TARGET ${_tf_dep} OR _tf_dep IN_LIST TF_REACHED)
        continue()
      endif()
      get_target_property(_tf_imported ${_tf_dep} IMPORTED)
      if(NOT _tf_imported)
        list(APPEND TF_REACHED ${_tf_dep})
        list(APPEND _tf_queue ${_tf_dep})
        set(TF_VIA_${_tf_dep} ${TF_VIA_${_tf_cur}} ${_tf_dep})
      endif()
    endforeach()
  endwhile()
endmacro()

# The logic targets never reach Qt Widgets through what they link. Checked
# once every folder has been read; a chain through a MIXED library (a folder
# not yet split into logic and forms) is only warned about.
function(_tf_check_logic_libraries)
  get_property(logic GLOBAL PROPERTY TF_LOGIC_LIBRARIES)
  get_property(mixed GLOBAL PROPERTY TF_MIXED_LIBRARIES)
  foreach(t IN LISTS logic)
    _tf_walk_links(${t})
    set(found "")
    foreach(cur IN LISTS TF_REACHED)
      _tf_direct_links(${cur} deps)
      foreach(dep IN LISTS deps)
        if(dep MATCHES "^Qt6?::(Widgets|PrintSupport)$")
          set(found ${cur})
          set(widgets ${dep})
          break()
        endif()
      endforeach()
      if(found)
        break()
      endif()
    endforeach()
    if(NOT found)
      continue()
    endif()
    set(legacy "")
    foreach(step IN LISTS TF_VIA_${found})
      if(step IN_LIST mixed)
        set(legacy ${step})
        break()
      endif()
    endforeach()
    string(REPLACE ";" " -> " chain "${TF_VIA_${found}};${widgets}")
    if(legacy)
      message(AUTHOR_WARNING "The logic of ${t} links Qt Widgets through ${legacy}, "
              "whose logic and forms are not apart yet: ${chain}")
    else()
      message(FATAL_ERROR "The logic library ${t} must not link Qt Widgets: ${chain}. "
              "Move the widget code to a frm*/rpt* file or list it in FORM_SOURCES.")
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _tf_check_logic_libraries)

# The platform's libraries never reach a business folder (core, slips, sales,
# ...; every folder of the tree outside platform/): neither through what they
# link, directly or on the way, nor through an #include "folder/..." line of
# their own sources. The shapes a kit needs live in the platform, or the kit
# takes them as template parameters. The include lines are read when the
# build is configured (a fresh configure, as CI's, sees every edit).
function(_tf_platform_folder path out)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${path})
  if(rel STREQUAL "" OR rel STREQUAL "cmake" OR rel MATCHES "^\\.\\.")
    set(${out} "" PARENT_SCOPE)
  elseif(rel MATCHES "^platform(/|$)")
    set(${out} "platform" PARENT_SCOPE)
  else()
    string(REGEX REPLACE "/.*" "" top "${rel}")
    set(${out} "${top}" PARENT_SCOPE)
  endif()
endfunction()

function(_tf_check_platform_libraries)
  get_property(all GLOBAL PROPERTY TF_LIBRARIES)
  foreach(t IN LISTS all)
    get_target_property(dir ${t} SOURCE_DIR)
    _tf_platform_folder(${dir} folder)
    if(NOT folder STREQUAL "platform")
      continue()
    endif()
    # What it links, followed through every target of the tree.
    _tf_walk_links(${t})
    foreach(dep IN LISTS TF_REACHED)
      get_target_property(dep_dir ${dep} SOURCE_DIR)
      _tf_platform_folder(${dep_dir} dep_folder)
      if(dep_folder AND NOT dep_folder STREQUAL "platform")
        string(REPLACE ";" " -> " chain "${TF_VIA_${dep}}")
        message(FATAL_ERROR "The platform library ${t} must not link the ${dep_folder} "
                "folder: ${chain}. Move what it needs into platform/.")
      endif()
    endforeach()
    # What its sources include.
    get_target_property(sources ${t} SOURCES)
    foreach(src IN LISTS sources)
      if(src MATCHES "^\\$<")
        continue()
      endif()
      if(NOT IS_ABSOLUTE ${src})
        set(src ${dir}/${src})
      endif()
      if(NOT EXISTS ${src} OR IS_DIRECTORY ${src})
        continue()
      endif()
      file(STRINGS ${src} lines ENCODING UTF-8 REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
      foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*" "\\1" top "${line}")
        if(NOT top STREQUAL "platform" AND IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${top})
          file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${src})
          string(STRIP "${line}" line)
          message(FATAL_ERROR "${rel} (platform library ${t}) must not include the ${top} "
                  "folder: ${line}. Move what it needs into platform/.")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _tf_check_platform_libraries)

# tf_link_forms(<executable>): links every FORMS library whole, so that their
# form registrations are kept even though nothing calls into those files.
function(tf_link_forms exe)
  get_property(libs GLOBAL PROPERTY TF_FORM_LIBRARIES)
  foreach(lib IN LISTS libs)
    target_link_libraries(${exe} PRIVATE ${lib})
    # One option per library: CMake drops repeated options, so separate
    # "--whole-archive" / "--no-whole-archive" items would be kept only once.
    if(TF_SHARED_LIBS)
      # The compiler links with --as-needed: a library nothing refers to
      # would not be loaded, and its registrations would never run.
      target_link_options(${exe} PRIVATE
                          "LINKER:--no-as-needed,$<TARGET_FILE:${lib}>,--as-needed")
    else()
      target_link_options(${exe} PRIVATE
                          "LINKER:--whole-archive,$<TARGET_FILE:${lib}>,--no-whole-archive")
    endif()
  endforeach()
endfunction()

# tf_gtest(<name> SOURCES ... LIBS ...): a GoogleTest executable run by CTest.
# A test that names Qt6::Widgets or Qt6::Test drives widgets and links the
# forms of the folders it names (see tf_library); a logic test links the logic.
function(tf_gtest name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  if("Qt6::Widgets" IN_LIST A_LIBS OR "Qt6::Test" IN_LIST A_LIBS)
    _tf_forms_of(A_LIBS ${name} ${A_LIBS})
  endif()
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE ${TF_TEST_OPTIONS})
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  if("Qt6::Widgets" IN_LIST A_LIBS OR "Qt6::Test" IN_LIST A_LIBS)
    _tf_use_pch(${name} tf_pch_tests)
  elseif("Qt6::Core" IN_LIST A_LIBS)
    _tf_use_pch(${name} tf_pch_logic_tests)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
endfunction()

# tf_qttest(<name> SOURCES ... LIBS ...): a QtTest executable driving real
# widgets under the offscreen platform.
function(tf_qttest name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  _tf_forms_of(A_LIBS ${name} ${A_LIBS})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE ${TF_TEST_OPTIONS})
  target_link_libraries(${name} PRIVATE ${A_LIBS} Qt6::Test Qt6::Widgets)
  _tf_use_pch(${name} tf_pch_tests)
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
