# Runs the layer check over a layer `low` beneath a layer `high`, once for each include below, and
# fails unless it refuses exactly the ones that reach up into `high`.
cmake_minimum_required(VERSION 3.22)
set(root ${WORK}/src/low)
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/src/low/low.h "")
file(WRITE ${WORK}/src/high/high.h "")
file(WRITE ${WORK}/include/kevo/kevo.h "")

set(upward
    [[#include "high/high.h"]]
    [[#include <high/high.h>]]
    [[#  include <high/high.h>]]
    [[#include<high/high.h>]]
    [[  #include <high/high.h>  // Indented.]])
set(within
    [[#include "low/low.h"]]
    [[#include <low/low.h>]]
    [[#include <kevo/kevo.h>]]
    [[#include <vector>]]
    [[#include <sys/file.h>]]
    [[// #include <high/high.h>]])

set(failures 0)
foreach(kind IN ITEMS upward within)
  foreach(line IN LISTS ${kind})
    file(WRITE ${root}/case.cpp "${line}\n")
    execute_process(
      COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DVISIBLE=kevo,low
              -DINCLUDES=${WORK}/include,${WORK}/src -DSTAMP=${WORK}/checked -P ${CHECK}
      RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE said)
    if(kind STREQUAL "upward" AND (status EQUAL 0 OR NOT said MATCHES "case\\.cpp[ \n]+reaches"))
      message(SEND_ERROR "The check let through: ${line}")
      math(EXPR failures "${failures} + 1")
    elseif(kind STREQUAL "within" AND NOT status EQUAL 0)
      message(SEND_ERROR "The check refused: ${line}\n${said}")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} includes judged wrongly")
endif()
