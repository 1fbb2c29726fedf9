# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by `cmake --install` (and CPack): writes the launcher and the desktop
# entry with the absolute paths of the prefix being installed to, then
# installs them. Set before it by packaging/CMakeLists.txt:
# TAVCALC_PACKAGING_SOURCE_DIR, TAVCALC_PACKAGING_WORK_DIR and the
# TAVCALC_INSTALL_*DIR folders as GNUInstallDirs gives them.

function(tavcalc_installed_path out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

tavcalc_installed_path(bin_dir "${TAVCALC_INSTALL_BINDIR}")
tavcalc_installed_path(data_dir "${TAVCALC_INSTALL_DATADIR}")
tavcalc_installed_path(libexec_dir "${TAVCALC_INSTALL_LIBEXECDIR}")

# The paths go into double-quoted shell words and the Exec key: keep out the
# characters that would need escaping there.
foreach(path IN ITEMS "${bin_dir}" "${data_dir}" "${libexec_dir}")
  if(path MATCHES "[\"$`\\\\%]")
    message(FATAL_ERROR "Tav Calc cannot be installed under ${path}: quotes, $, `, \\ and % are not allowed")
  endif()
endforeach()

set(TAVCALC_BIN_DIR "${bin_dir}")
set(TAVCALC_SHARE_DIR "${data_dir}/tavcalc")
set(launcher "${libexec_dir}/tavcalc/tavcalc-launch")
if(launcher MATCHES " ")
  set(TAVCALC_LAUNCHER "\"${launcher}\"")
else()
  set(TAVCALC_LAUNCHER "${launcher}")
endif()

# One work folder per prefix, so that installing into two prefixes from the
# same build does not mix their files.
string(MD5 prefix_key "${CMAKE_INSTALL_PREFIX}")
set(work "${TAVCALC_PACKAGING_WORK_DIR}/${prefix_key}")
configure_file("${TAVCALC_PACKAGING_SOURCE_DIR}/tavcalc-launch.in" "${work}/tavcalc-launch" @ONLY)
configure_file("${TAVCALC_PACKAGING_SOURCE_DIR}/org.tavcalc.TavCalc.desktop.in"
  "${work}/org.tavcalc.TavCalc.desktop" @ONLY)

file(INSTALL DESTINATION "${libexec_dir}/tavcalc" TYPE PROGRAM FILES "${work}/tavcalc-launch")
file(INSTALL DESTINATION "${data_dir}/applications" TYPE FILE
  FILES "${work}/org.tavcalc.TavCalc.desktop")
