# Helpers made from the toolchain's own import libraries of system DLLs.

set(import_names_script ${CMAKE_CURRENT_LIST_DIR}/import_names.sh)

# dll_import_names(<dll> <output variable> [<symbol>])
#
# Sets the variable to a module definition, made at build time in the
# current binary folder, that lists every function the toolchain's import
# library of <dll> names; with a symbol, each of them stands for that one.
function(dll_import_names dll out)
  find_library(${dll}_import_library ${dll} REQUIRED)
  set(symbol "${ARGV2}")
  set(def ${CMAKE_CURRENT_BINARY_DIR}/${dll}${symbol}.def)
  add_custom_command(OUTPUT ${def}
    COMMAND sh ${import_names_script} ${CMAKE_NM} ${${dll}_import_library} "${c_symbol_prefix}" ${def} ${symbol}
    DEPENDS ${import_names_script} ${${dll}_import_library}
    VERBATIM)
  set(${out} ${def} PARENT_SCOPE)
endfunction()

# delay_import(<target> <dll> ...)
#
# Links each DLL into <target> as a delay import: the image's import table
# does not name it, and it is loaded when one of its functions is first
# called, unless the program loaded it before (platform/system_libraries.h).
function(delay_import target)
  foreach(dll ${ARGN})
    dll_import_names(${dll} def)
    set(library ${CMAKE_CURRENT_BINARY_DIR}/lib${dll}_delayed.a)
    # --kill-at: the DLL exports the names without i686's "@N".
    add_custom_command(OUTPUT ${library}
      COMMAND ${CMAKE_DLLTOOL} --input-def ${def} --dllname ${dll}.dll --output-delaylib ${library} --kill-at
      DEPENDS ${def}
      VERBATIM)
    add_custom_target(${dll}_delayed_imports DEPENDS ${library})
    add_dependencies(${target} ${dll}_delayed_imports)
    target_link_libraries(${target} PUBLIC ${library})
  endforeach()
endfunction()
