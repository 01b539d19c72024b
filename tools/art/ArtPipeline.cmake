# Build rules for the game's art, used by content/art/CMakeLists.txt. The pipeline:
#
#   SVG source (hand-written, or a template instantiated with a palette at configure time)
#     -> PNG at its native size (rsvg-convert, one build step per picture)
#     -> atlas page + JSON index (atlaspack, one step per atlas), or a texture of its own.
#
# Every step depends only on its own inputs, so editing one SVG re-rasterises that picture and
# repacks its atlas, nothing else. docs/architecture/art.md describes the outputs.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# art_template(TEMPLATE file.svg.in OUTPUT file.svg [VARS NAME VALUE ...])
#   Writes OUTPUT with every @NAME@ of TEMPLATE replaced by its VALUE. The file is rewritten only
#   when its text changes, so the rasterising step after it runs only then.
function(art_template)
  cmake_parse_arguments(AT "" "TEMPLATE;OUTPUT" "VARS" ${ARGN})
  list(LENGTH AT_VARS count)
  math(EXPR odd "${count} % 2")
  if(odd)
    message(FATAL_ERROR "art_template(${AT_OUTPUT}): VARS must come in NAME VALUE pairs")
  endif()
  while(AT_VARS)
    list(POP_FRONT AT_VARS name value)
    set(${name} "${value}")
  endwhile()
  configure_file(${AT_TEMPLATE} ${AT_OUTPUT} @ONLY)
endfunction()

# art_svg_body(SVG OUT_VAR)
#   The text of an SVG file without its XML declaration and comments, ready to be nested inside
#   another picture. CMake passes values as lists, so a nested picture must hold no ";".
function(art_svg_body svg out_var)
  file(READ ${svg} text)
  string(REGEX REPLACE "<\\?xml[^>]*\\?>" "" text "${text}")
  string(REGEX REPLACE "<!--([^-]|-[^-])*-->" "" text "${text}")
  string(FIND "${text}" ";" semicolon)
  if(NOT semicolon EQUAL -1)
    message(FATAL_ERROR "${svg}: a picture nested in another must not contain \";\"")
  endif()
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# art_rasterise(SOURCE file.svg OUTPUT file.png [WIDTH w HEIGHT h])
#   One build step: the SVG at its own size, or scaled to WIDTH x HEIGHT.
function(art_rasterise)
  cmake_parse_arguments(AR "" "SOURCE;OUTPUT;WIDTH;HEIGHT" "" ${ARGN})
  set(size)
  if(AR_WIDTH)
    set(size --width ${AR_WIDTH} --height ${AR_HEIGHT})
  endif()
  get_filename_component(folder ${AR_OUTPUT} DIRECTORY)
  add_custom_command(OUTPUT ${AR_OUTPUT}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${RSVG_CONVERT} ${size} --output ${AR_OUTPUT} ${AR_SOURCE}
      DEPENDS ${AR_SOURCE}
      COMMENT "Rasterising ${AR_OUTPUT}"
      VERBATIM)
endfunction()

# art_sprite(ATLAS name SOURCE file.svg [NAME sprite] [SIDECAR file] [WIDTH w HEIGHT h] [PAGE group])
#   Rasterises SOURCE and lists it in ATLAS under NAME (default: the file name without ".svg"), on
#   the atlas's main page or on the page of its PAGE group (letters, digits, "_"). The game decodes
#   a page when a sprite on it is first drawn, so sprites that one screen or one skin shows share a
#   group and the main page holds what most screens show.
#   Borders and pivot come from SIDECAR, by default the "NAME.sprite.json" beside SOURCE if there is
#   one; sprites made from a template pass the template's sidecar.
function(art_sprite)
  cmake_parse_arguments(AS "" "ATLAS;SOURCE;NAME;SIDECAR;WIDTH;HEIGHT;PAGE" "" ${ARGN})
  if(NOT AS_NAME)
    get_filename_component(AS_NAME ${AS_SOURCE} NAME_WE)
  endif()
  if(NOT AS_SIDECAR)
    get_filename_component(folder ${AS_SOURCE} DIRECTORY)
    if(EXISTS ${folder}/${AS_NAME}.sprite.json)
      set(AS_SIDECAR ${folder}/${AS_NAME}.sprite.json)
    endif()
  endif()
  set(png ${CMAKE_BINARY_DIR}/art/${AS_ATLAS}/${AS_NAME}.png)
  set(size)
  if(AS_WIDTH)
    set(size WIDTH ${AS_WIDTH} HEIGHT ${AS_HEIGHT})
  endif()
  art_rasterise(SOURCE ${AS_SOURCE} OUTPUT ${png} ${size})
  set_property(GLOBAL APPEND PROPERTY ART_ATLAS_${AS_ATLAS}_LINES
      "${AS_NAME}\t${png}\t${AS_SIDECAR}\t${AS_PAGE}")
  if(AS_PAGE)
    set_property(GLOBAL APPEND PROPERTY ART_ATLAS_${AS_ATLAS}_PAGES ${AS_PAGE})
  endif()
  set_property(GLOBAL APPEND PROPERTY ART_ATLAS_${AS_ATLAS}_DEPENDS ${png} ${AS_SIDECAR})
endfunction()

# art_atlas(NAME atlas)
#   Packs every sprite listed in the atlas into the index Atlas/<atlas>.json of the packaged content
#   folder and its pages, the packed pictures Atlas/<atlas>.pix and Atlas/<atlas>.<group>.pix the
#   index names (in one band per worker thread the game decodes them on), with each page's PNG
#   stripes (Atlas/<atlas>.0.png ...) beside them for review. Call it after the atlas's last
#   art_sprite.
set(ART_ATLAS_STRIPES 8)
function(art_atlas)
  cmake_parse_arguments(AA "" "NAME" "" ${ARGN})
  get_property(lines GLOBAL PROPERTY ART_ATLAS_${AA_NAME}_LINES)
  get_property(depends GLOBAL PROPERTY ART_ATLAS_${AA_NAME}_DEPENDS)
  list(JOIN lines "\n" manifest_text)
  set(manifest ${CMAKE_BINARY_DIR}/art/${AA_NAME}.manifest)
  file(CONFIGURE OUTPUT ${manifest} CONTENT "${manifest_text}\n" @ONLY)
  set(image ${BALLSORT_CONTENT_DIR}/Atlas/${AA_NAME}.png)
  set(index ${BALLSORT_CONTENT_DIR}/Atlas/${AA_NAME}.json)
  get_property(groups GLOBAL PROPERTY ART_ATLAS_${AA_NAME}_PAGES)
  list(REMOVE_DUPLICATES groups)
  set(packed ${BALLSORT_CONTENT_DIR}/Atlas/${AA_NAME}.pix)
  foreach(group IN LISTS groups)
    list(APPEND packed ${BALLSORT_CONTENT_DIR}/Atlas/${AA_NAME}.${group}.pix)
  endforeach()
  add_custom_command(OUTPUT ${packed} ${index}
      COMMAND atlaspack --atlas ${AA_NAME} --manifest ${manifest} --image ${image} --index ${index}
              --stripes ${ART_ATLAS_STRIPES}
      DEPENDS atlaspack ${manifest} ${depends}
      COMMENT "Packing the atlas ${AA_NAME}"
      VERBATIM)
  add_custom_target(content_atlas_${AA_NAME} DEPENDS ${packed} ${index})
  add_dependencies(content content_atlas_${AA_NAME})
endfunction()

# art_texture(SOURCE file.svg OUTPUT Path/Name [WIDTH w HEIGHT h])
#   A picture that is a texture of its own (wallpapers): Path/Name.png in the packaged folder and
#   the packed picture Path/Name.pix made from it, which the game loads. art_textures() then makes
#   them part of the content target.
set(ART_TEXTURE_BANDS 2)
function(art_texture)
  cmake_parse_arguments(AX "" "SOURCE;OUTPUT;WIDTH;HEIGHT" "" ${ARGN})
  set(png ${BALLSORT_CONTENT_DIR}/${AX_OUTPUT}.png)
  set(packed ${BALLSORT_CONTENT_DIR}/${AX_OUTPUT}.pix)
  set(size)
  if(AX_WIDTH)
    set(size WIDTH ${AX_WIDTH} HEIGHT ${AX_HEIGHT})
  endif()
  art_rasterise(SOURCE ${AX_SOURCE} OUTPUT ${png} ${size})
  add_custom_command(OUTPUT ${packed}
      COMMAND picturepack --out ${packed} --bands ${ART_TEXTURE_BANDS} ${png}
      DEPENDS picturepack ${png}
      COMMENT "Packing ${AX_OUTPUT}"
      VERBATIM)
  set_property(GLOBAL APPEND PROPERTY ART_TEXTURES ${png} ${packed})
endfunction()

function(art_textures)
  get_property(textures GLOBAL PROPERTY ART_TEXTURES)
  add_custom_target(content_textures DEPENDS ${textures})
  add_dependencies(content content_textures)
endfunction()
