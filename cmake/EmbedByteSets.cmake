# embed_byte_sets(<target> <symbol> <file> [<symbol> <file> ...])
#
# Lays each file into the image's read-only data as a byte set: a 32-bit
# dimension count (1), a 32-bit little-endian length, then the bytes as they
# are. The assembler's .incbin keeps big files out of the C++ compiler.
# From C++ each one is reached as `extern "C" const ByteSet <symbol>;` (C
# symbols take the prefix c_symbol_prefix, set in the top CMakeLists.txt).
function(embed_byte_sets target)
  set(args ${ARGN})
  set(asm "")
  set(depends "")
  while(args)
    list(POP_FRONT args symbol file)
    get_filename_component(file "${file}" ABSOLUTE)
    string(APPEND asm
      "    .section .rdata$${symbol},\"dr\"\n"
      "    .p2align 2\n"
      "    .globl ${c_symbol_prefix}${symbol}\n"
      "${c_symbol_prefix}${symbol}:\n"
      "    .long 1\n"
      "    .long ${symbol}_end - ${symbol}_start\n"
      "${symbol}_start:\n"
      "    .incbin \"${file}\"\n"
      "${symbol}_end:\n\n")
    list(APPEND depends "${file}")
  endwhile()
  set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}_byte_sets.S")
  file(GENERATE OUTPUT "${source}" CONTENT "${asm}")
  set_source_files_properties("${source}" PROPERTIES OBJECT_DEPENDS "${depends}" GENERATED TRUE)
  target_sources(${target} PRIVATE "${source}")
endfunction()
