# kevo_layer(<name> <folder> [ABOVE <layer>...] [HIDES <layer>...] [USES <library>...])
#
# Makes the object library kevo_<name> of everything in src/<folder>. Its build fails when one of its
# files includes a header of a layer that it does not stand above, in quotes or in angle brackets. It
# stands above the layers that it HIDES too, but the layers above it do not.
function(kevo_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 LAYER "" "" "ABOVE;HIDES;USES")
  set(target kevo_${name})
  set(root ${PROJECT_SOURCE_DIR}/src/${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/*.cpp ${root}/*.h)

  set(visible kevo ${folder})
  foreach(lower IN LISTS LAYER_ABOVE)
    get_target_property(folders kevo_${lower} KEVO_VISIBLE)
    list(APPEND visible ${folders})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  set(passed_on ${visible})
  foreach(hidden IN LISTS LAYER_HIDES)
    get_target_property(folders kevo_${hidden} KEVO_VISIBLE)
    list(APPEND visible ${folders})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  list(JOIN visible "," visible_argument)

  set(checked ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.checked)
  add_custom_command(
    OUTPUT ${checked}
    COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DVISIBLE=${visible_argument}
            -DINCLUDES=${PROJECT_SOURCE_DIR}/include,${PROJECT_SOURCE_DIR}/src -DSTAMP=${checked}
            -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
    DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
    COMMENT "Checking the includes of ${folder}"
    VERBATIM)

  add_library(${target} OBJECT ${sources} ${checked})
  set_target_properties(${target} PROPERTIES KEVO_VISIBLE "${passed_on}")
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/include ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE ${LAYER_USES})
  set_property(GLOBAL APPEND PROPERTY KEVO_LAYERS ${target})
endfunction()
