# The options dialog and the fatal message box (Qt Widgets).
find_package(Qt6 REQUIRED COMPONENTS Widgets)

add_library(vuzla_setup STATIC
  ${CMAKE_CURRENT_LIST_DIR}/StartupDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartupDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/FixedPlaces.h
  ${CMAKE_CURRENT_LIST_DIR}/MessageBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageBox.h)
set_target_properties(vuzla_setup PROPERTIES AUTOMOC ON)
target_link_libraries(vuzla_setup PUBLIC vuzla_rules vuzla_setup_places Qt6::Widgets PRIVATE vuzla_version)
vuzla_warnings(vuzla_setup)

# The texts of the Rules, Credits and Licence pages.
set(texts_dir ${PROJECT_SOURCE_DIR}/assets/texts)
set(dialog_texts
  ${texts_dir}/rules.txt
  ${texts_dir}/rules-attribution.txt
  ${texts_dir}/credits.txt
  ${texts_dir}/licence-notice.txt)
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
