# Enciphered packaged files. People edit the plain source; the build enciphers it with the default
# DES key of content/keys (Base64 text of DES-CBC with PKCS#7 fill), the form the game deciphers
# at start-up, so a key change re-enciphers everything that depends on it.
#
# encipher_file(SOURCE plain OUTPUT file)
#   A build rule making the file OUTPUT (an absolute path) from SOURCE (relative to the current
#   source folder) with the encipher tool. Whoever consumes OUTPUT depends on it.
#
# content_encipher(SOURCE plain OUTPUT name)
#   The same into the packaged content folder: OUTPUT is the packaged file's path inside
#   BALLSORT_CONTENT_DIR, built with the "content" target.
include_guard(GLOBAL)

set(BALLSORT_KEYS_DIR ${PROJECT_SOURCE_DIR}/content/keys CACHE INTERNAL "folder of the default key assets")

function(encipher_file)
  cmake_parse_arguments(EF "" "SOURCE;OUTPUT" "" ${ARGN})
  if(NOT EF_SOURCE OR NOT EF_OUTPUT)
    message(FATAL_ERROR "encipher_file needs SOURCE and OUTPUT")
  endif()
  get_filename_component(source ${EF_SOURCE} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(folder ${EF_OUTPUT} DIRECTORY)
  add_custom_command(OUTPUT ${EF_OUTPUT}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND encipher des-encrypt --keys ${BALLSORT_KEYS_DIR} --in ${source} --out ${EF_OUTPUT}
      DEPENDS ${source} encipher ${BALLSORT_KEYS_DIR}/DESKey.keypair
      COMMENT "Enciphering ${EF_SOURCE}"
      VERBATIM)
endfunction()

function(content_encipher)
  cmake_parse_arguments(CE "" "SOURCE;OUTPUT" "" ${ARGN})
  if(NOT CE_SOURCE OR NOT CE_OUTPUT)
    message(FATAL_ERROR "content_encipher needs SOURCE and OUTPUT")
  endif()
  set(packaged ${BALLSORT_CONTENT_DIR}/${CE_OUTPUT})
  encipher_file(SOURCE ${CE_SOURCE} OUTPUT ${packaged})
  string(MAKE_C_IDENTIFIER "content_enciphered_${CE_OUTPUT}" target)
  add_custom_target(${target} DEPENDS ${packaged})
  add_dependencies(content ${target})
endfunction()
