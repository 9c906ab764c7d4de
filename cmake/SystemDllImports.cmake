# Helpers made from the toolchain's own import libraries of system DLLs.

set(import_names_script ${CMAKE_CURRENT_LIST_DIR}/import_names.sh)

# dll_import_names(<dll> <output variable> [<symbol>])
#
# Sets the variable to a module definition, made at build time in the
# current binary folder, that lists every function the import library of
# <dll> names: the toolchain's, or the project's where <dll> is one of its
# shared library targets. With a symbol, each of them stands for that one.
function(dll_import_names dll out)
  if(TARGET ${dll})
    set(import_library $<TARGET_LINKER_FILE:${dll}>)
  else()
    find_library(${dll}_import_library ${dll} REQUIRED)
    set(import_library ${${dll}_import_library})
  endif()
  set(symbol "${ARGV2}")
  set(def ${CMAKE_CURRENT_BINARY_DIR}/${dll}${symbol}.def)
  add_custom_command(OUTPUT ${def}
    COMMAND sh ${import_names_script} ${CMAKE_NM} ${import_library} "${c_symbol_prefix}" ${def} ${symbol}
    DEPENDS ${import_names_script} ${import_library}
    VERBATIM)
  set(${out} ${def} PARENT_SCOPE)
endfunction()

# delay_import(<target> <dll> ...)
#
# Links each DLL into <target> as a delay import: the image's import table
# does not name it. The program loads it from the system folder and binds all
# of its functions at once before the first call
# (LoadSystemLibraryForDelayImports in platform/system_libraries.h), through
# the table that DECLARE_DELAY_IMPORTS(<variable>, <dll>) declares.
function(delay_import target)
  foreach(dll ${ARGN})
    dll_import_names(${dll} def)
    # dlltool names the table after the library's path as given: a name
    # relative to the binary folder keeps it __DELAY_IMPORT_DESCRIPTOR_lib<dll>_delayed_a.
    set(library_name lib${dll}_delayed.a)
    set(library ${CMAKE_CURRENT_BINARY_DIR}/${library_name})
    # --kill-at: the DLL exports the names without i686's "@N".
    add_custom_command(OUTPUT ${library}
      COMMAND ${CMAKE_DLLTOOL} --input-def ${def} --dllname ${dll}.dll --output-delaylib ${library_name} --kill-at
      DEPENDS ${def}
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      VERBATIM)
    add_custom_target(${dll}_delayed_imports DEPENDS ${library})
    add_dependencies(${target} ${dll}_delayed_imports)
    target_link_libraries(${target} PUBLIC ${library})
  endforeach()
endfunction()
