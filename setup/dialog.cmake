# The options dialog and the fatal message box (Qt Widgets), and the languages of both.
find_package(Qt6 REQUIRED COMPONENTS Widgets LinguistTools)

# The dialog's libraries also go into its module (below), a shared object.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# The translations of every text of the dialogs and the table, one catalogue a language.
# The catalogues (translations/*.ts) are sources of the repository; after adding or
# changing a tr() text, bring them up to date with
#   cmake --build build --target update_translations
# and translate the new entries (Qt Linguist: linguist translations/vuzla_el.ts).
add_library(vuzla_language STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Language.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Language.h)
target_link_libraries(vuzla_language PUBLIC vuzla_setup_places Qt6::Core)
vuzla_warnings(vuzla_language)
# The headers are read too: they tell which class, in which namespace, a tr() belongs to.
set(VUZLA_TRANSLATED_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/StartupDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/StartupDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatisticsPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FriendsPage.h
  ${CMAKE_CURRENT_LIST_DIR}/FriendsPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TableTexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CoachTexts.cpp
  ${PROJECT_SOURCE_DIR}/archive/browser/BrowserWindow.h
  ${PROJECT_SOURCE_DIR}/archive/browser/BrowserWindow.cpp
  ${PROJECT_SOURCE_DIR}/archive/browser/QtBrowserDialogs.cpp
  CACHE INTERNAL "The sources whose texts the catalogues translate")
set(VUZLA_LUPDATE_OPTIONS -locations none -no-ui-lines
  CACHE INTERNAL "How the catalogues are brought up to date")
set(VUZLA_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/translations CACHE INTERNAL "")
set(VUZLA_CATALOGUES
  ${VUZLA_TRANSLATIONS_DIR}/vuzla_el.ts
  ${VUZLA_TRANSLATIONS_DIR}/vuzla_tr.ts
  ${VUZLA_TRANSLATIONS_DIR}/vuzla_sq.ts
  ${VUZLA_TRANSLATIONS_DIR}/vuzla_sr.ts
  ${VUZLA_TRANSLATIONS_DIR}/vuzla_sr_Latn.ts
  CACHE INTERNAL "One catalogue a language")
qt_add_translations(vuzla_language
  TS_FILES ${VUZLA_CATALOGUES}
  SOURCES ${VUZLA_TRANSLATED_SOURCES}
  INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}
  LUPDATE_OPTIONS ${VUZLA_LUPDATE_OPTIONS})

add_library(vuzla_setup STATIC
  ${CMAKE_CURRENT_LIST_DIR}/StartupDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartupDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/FixedPlaces.h
  ${CMAKE_CURRENT_LIST_DIR}/MessageBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageBox.h
  ${CMAKE_CURRENT_LIST_DIR}/StatisticsPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatisticsPage.h
  ${CMAKE_CURRENT_LIST_DIR}/FriendsPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FriendsPage.h
  ${CMAKE_CURRENT_LIST_DIR}/Hosting.h
  ${CMAKE_CURRENT_LIST_DIR}/TableTexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TableTexts.h
  ${CMAKE_CURRENT_LIST_DIR}/CoachTexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CoachTexts.h)
set_target_properties(vuzla_setup PROPERTIES AUTOMOC ON)
target_link_libraries(vuzla_setup PUBLIC vuzla_rules vuzla_match vuzla_coach vuzla_setup_places vuzla_language vuzla_kept
                      Qt6::Widgets PRIVATE vuzla_net vuzla_version)
vuzla_warnings(vuzla_setup)

# The texts of the Rules, Credits and Licence pages.
set(texts_dir ${PROJECT_SOURCE_DIR}/assets/texts)
# Each text in English ("rules.txt") and in the languages that have their own
# ("rules-el.txt", "rules-sr_Latn.txt").
file(GLOB dialog_texts CONFIGURE_DEPENDS ${texts_dir}/*.txt)
set_source_files_properties(${PROJECT_SOURCE_DIR}/COPYING PROPERTIES QT_RESOURCE_ALIAS COPYING)
qt_add_resources(vuzla_setup dialog_texts
  PREFIX /texts
  BASE ${texts_dir}
  FILES ${dialog_texts} ${PROJECT_SOURCE_DIR}/COPYING)

# The title picture, the deck previews and the icon come from the resource builder. A
# build without it shows plain stand-ins of the same sizes (the dialog draws them).
if(TARGET vuzla_pictures)
  set(pictures_dir ${VUZLA_PICTURES_DIR})
  set(dialog_pictures
    ${pictures_dir}/title.png
    ${pictures_dir}/title-el.png
    ${pictures_dir}/title-tr.png
    ${pictures_dir}/title-sr.png
    ${pictures_dir}/title-sr_Latn.png
    ${pictures_dir}/preview-Royal.png
    ${pictures_dir}/preview-Roya2.png
    ${pictures_dir}/preview-Roya3.png
    ${pictures_dir}/icon-256.png)
  set_source_files_properties(${dialog_pictures} PROPERTIES GENERATED TRUE)
  qt_add_resources(vuzla_setup dialog_pictures
    PREFIX /pictures
    BASE ${pictures_dir}
    FILES ${dialog_pictures})
  add_dependencies(vuzla_setup vuzla_pictures)
endif()

# The module the game loads when it shows the dialog or a message box
# (setup/DialogModule.h), beside the program; it holds its own copy of the libraries
# above and shows none of their names.
add_library(vuzla-dialog MODULE ${CMAKE_CURRENT_LIST_DIR}/DialogModule.cpp ${CMAKE_CURRENT_LIST_DIR}/DialogModule.h)
target_link_libraries(vuzla-dialog PRIVATE vuzla_setup)
target_link_options(vuzla-dialog PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)
set_target_properties(vuzla-dialog PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin
                                              CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
vuzla_warnings(vuzla-dialog)
# What the game needs to call the module: its header, without Qt.
add_library(vuzla_dialog_entries INTERFACE)
target_link_libraries(vuzla_dialog_entries INTERFACE vuzla_rules vuzla_match vuzla_coach vuzla_kept)
# The libraries of other folders that go into the module. Calls inside them stay as
# direct (and as inlined) as in the program alone.
set_target_properties(vuzla_rules vuzla_match vuzla_net vuzla_replay PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_compile_options(vuzla_rules PRIVATE -fno-semantic-interposition)
target_compile_options(vuzla_match PRIVATE -fno-semantic-interposition)
