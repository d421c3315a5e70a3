# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening flags of Debian's own builds, taken from dpkg-buildflags with
# hardening=+all, so that every build (./run, ./test, the package) makes the
# programs that are shipped: position-independent, with a strong stack
# protector, fortified functions and full RELRO with immediate binding; plus
# control-flow protection where the compiler offers it. The build type
# chooses optimisation and debug information, so -O and -g are left out, and
# so is the file prefix map, which names the folder dpkg-buildflags ran in.
# Flags the environment already gave (the package build passes them) are not
# given twice.
include(CheckCXXCompilerFlag)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  message(WARNING "dpkg-buildflags not found (package dpkg-dev): building without hardening flags")
  return()
endif()

function(zebrolin_buildflags var out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
    ${DPKG_BUILDFLAGS} --get ${var} OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-O|^-g$|^-ffile-prefix-map=")
  # _FORTIFY_SOURCE needs optimisation; without it glibc warns, and warnings
  # may be errors.
  if(CMAKE_BUILD_TYPE STREQUAL Debug)
    list(FILTER flags EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
  endif()
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

zebrolin_buildflags(CPPFLAGS cppflags)
zebrolin_buildflags(CXXFLAGS cxxflags)
zebrolin_buildflags(LDFLAGS ldflags)
check_cxx_compiler_flag(-fcf-protection ZEBROLIN_HAS_CF_PROTECTION)
if(ZEBROLIN_HAS_CF_PROTECTION)
  list(APPEND cxxflags -fcf-protection)
endif()

separate_arguments(given_compile UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
separate_arguments(given_link UNIX_COMMAND "${CMAKE_EXE_LINKER_FLAGS}")
foreach(flag IN LISTS cppflags cxxflags)
  if(NOT flag IN_LIST given_compile)
    add_compile_options(${flag})
  endif()
endforeach()
foreach(flag IN LISTS ldflags)
  if(NOT flag IN_LIST given_link)
    add_link_options(${flag})
  endif()
endforeach()
