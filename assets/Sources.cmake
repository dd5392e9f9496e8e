# The Debian files the resource builder turns into the game's resources. Each one is found
# in the standard data folders; a missing package stops the configure step with its name.
#
# Sets VUZLA_RESOURCE_SOURCES: a list of NAME=FILE pairs for the builder's --source options,
# and VUZLA_RESOURCE_SOURCE_FILES: the files alone, so that a changed package rebuilds.

set(VUZLA_RESOURCE_SOURCES "")
set(VUZLA_RESOURCE_SOURCE_FILES "")

# vuzla_resource_source(NAME FILE PACKAGE SUFFIX...): finds FILE under a share folder.
# The cached path is named after the file as well as the source, so that naming another
# file for a source finds that file in a build tree that found the old one; a cached file
# that has gone is looked for again.
function(vuzla_resource_source name file package)
  string(MAKE_C_IDENTIFIER "VUZLA_SOURCE_${name}_${file}" var)
  if(DEFINED CACHE{${var}} AND NOT EXISTS "$CACHE{${var}}")
    unset(${var} CACHE)
  endif()
  find_file(${var} NAMES ${file} PATHS /usr/share /usr/local/share PATH_SUFFIXES ${ARGN}
            NO_DEFAULT_PATH)
  if(NOT ${var})
    message(FATAL_ERROR "The resource builder needs ${file} from the Debian package ${package}")
  endif()
  set(VUZLA_RESOURCE_SOURCES ${VUZLA_RESOURCE_SOURCES} "${name}=${${var}}" PARENT_SCOPE)
  set(VUZLA_RESOURCE_SOURCE_FILES ${VUZLA_RESOURCE_SOURCE_FILES} "${${var}}" PARENT_SCOPE)
endfunction()

set(card_sheets aisleriot/cards gnome-games-common/cards)
vuzla_resource_source(sheet-Royal anglo.svgz gnome-cards-data ${card_sheets})
vuzla_resource_source(sheet-Roya2 dondorf.svgz gnome-cards-data ${card_sheets})
vuzla_resource_source(sheet-Roya3 paris.svgz gnome-cards-data ${card_sheets})

vuzla_resource_source(font-hand ComicNeue-Bold.otf fonts-comic-neue fonts/opentype/comic-neue)
vuzla_resource_source(font-digit DSEG7Classic-Bold.ttf fonts-dseg fonts/truetype/dseg)
vuzla_resource_source(font-deluxe Z003-MediumItalic.otf fonts-urw-base35 fonts/opentype/urw-base35)
# The Greek and Cyrillic letters (and any other) that a sheet's own face lacks.
vuzla_resource_source(font-letters Comfortaa-Bold.ttf fonts-comfortaa fonts/truetype/comfortaa)
vuzla_resource_source(font-serif C059-Bold.otf fonts-urw-base35 fonts/opentype/urw-base35)
vuzla_resource_source(font-sans DejaVuSans-Bold.ttf fonts-dejavu-core fonts/truetype/dejavu)

# The notice of the fonts' licences, shipped with the font files beside the sheets.
list(APPEND VUZLA_RESOURCE_SOURCES "font-licences=${CMAKE_CURRENT_LIST_DIR}/fonts/font-licences.txt")
list(APPEND VUZLA_RESOURCE_SOURCE_FILES "${CMAKE_CURRENT_LIST_DIR}/fonts/font-licences.txt")

# The translation catalogues, for the words the pictures carry in each language (the title's
# names, the score card's heading).
foreach(language el tr sq sr sr_Latn)
  set(catalogue "${PROJECT_SOURCE_DIR}/translations/vuzla_${language}.ts")
  list(APPEND VUZLA_RESOURCE_SOURCES "catalogue-${language}=${catalogue}")
  list(APPEND VUZLA_RESOURCE_SOURCE_FILES "${catalogue}")
endforeach()
