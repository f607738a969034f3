# Gives every untranslated text of the English catalogue its source text as
# translation. The English catalogue is installed again after each change of
# language, in front of the catalogues of earlier languages, which stay
# installed: only a complete one keeps their texts from showing through.
#
#   cmake -DTS_FILE=<lexora6_qt_en.ts> -P complete-source-catalogue.cmake

cmake_minimum_required(VERSION 3.25)

file(READ "${TS_FILE}" content)
string(REGEX REPLACE
    "<source>([^<]*)</source>([^<]*(<comment>[^<]*</comment>[^<]*)?)<translation type=\"unfinished\"></translation>"
    "<source>\\1</source>\\2<translation>\\1</translation>"
    completed "${content}")
if(NOT completed STREQUAL content)
    file(WRITE "${TS_FILE}" "${completed}")
endif()
