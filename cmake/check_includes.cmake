# Fails when a file under ROOT includes a project header outside the comma-separated folders VISIBLE.
# Every header included in quotes is the project's, and so is one in angle brackets whose path starts
# with a folder of one of the comma-separated INCLUDES: <closing/choice.h> reaches as far as
# "closing/choice.h" does.
string(REPLACE "," "|" allowed "${VISIBLE}")
string(REPLACE "," ";" include_roots "${INCLUDES}")
set(project_folders)
foreach(include_root IN LISTS include_roots)
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${include_root} ${include_root}/*)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${include_root}/${entry})
      list(APPEND project_folders ${entry})
    endif()
  endforeach()
endforeach()
list(JOIN project_folders "|" project)

set(directive "^[ \t]*#[ \t]*include[ \t]*")
file(GLOB_RECURSE sources ${ROOT}/*.cpp ${ROOT}/*.h)
foreach(source IN LISTS sources)
  file(STRINGS ${source} includes REGEX "${directive}(\"|<(${project})/)")
  list(FILTER includes EXCLUDE REGEX "${directive}[\"<](${allowed})/")
  if(includes)
    message(FATAL_ERROR "${source} reaches outside its layers: ${includes}")
  endif()
endforeach()
file(TOUCH ${STAMP})
