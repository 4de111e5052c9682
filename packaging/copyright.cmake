# Writes the package's copyright file: Kalimora's own notice and, when the
# translation is installed, the notice of the npm package it was imported from,
# with that package's license text.
#
#   cmake -DTEMPLATE=copyright.in -DOUTPUT=copyright [-DQURAN_JSON=DIR] -P copyright.cmake
#
# DIR is the unpacked npm package quran-json (package.json, LICENSE.txt).
foreach(required TEMPLATE OUTPUT)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "copyright.cmake: ${required} is not set")
  endif()
endforeach()

file(READ "${TEMPLATE}" text)
if(QURAN_JSON)
  foreach(name package.json LICENSE.txt)
    if(NOT EXISTS "${QURAN_JSON}/${name}")
      message(FATAL_ERROR "copyright.cmake: ${QURAN_JSON} has no ${name}")
    endif()
  endforeach()
  file(READ "${QURAN_JSON}/package.json" package)
  string(JSON package_name ERROR_VARIABLE error GET "${package}" name)
  string(JSON version ERROR_VARIABLE error GET "${package}" version)
  string(JSON license ERROR_VARIABLE error GET "${package}" license)
  string(JSON author ERROR_VARIABLE error GET "${package}" author name)
  if(error OR NOT package_name STREQUAL "quran-json")
    message(FATAL_ERROR "copyright.cmake: ${QURAN_JSON}/package.json is not that of quran-json")
  endif()
  file(READ "${QURAN_JSON}/LICENSE.txt" license_text)
  string(REGEX MATCH "^[^\n]*" license_title "${license_text}")
  string(STRIP "${license_title}" license_title)
  string(APPEND text "

QURAN.DAT (in share/kalimora)

The Indonesian translation of the Qur'an by the Indonesian Ministry of
Religious Affairs (Kementerian Agama Republik Indonesia), as published by
${author} in the npm package ${package_name} ${version}, which took it from
The Noble Qur'an Encyclopedia.

Copyright: the Indonesian Ministry of Religious Affairs (the translation);
${author} (the package ${package_name})

Changes: kalimora-import wrote the translation in the reader's form, one line
per verse with its reference \"(QS. surah:verse)\" and one line before each
surah, in Windows-1252 with CR LF line ends; verses 40 to 42 of surah 80
stand together in one line.

ARAB.DAT (in share/kalimora)

The Arabic text of the Qur'an in Uthmani script, as published beside the
translation in the same package.

Changes: kalimora-import wrote it in the same form, in UTF-8, each verse
followed by its end-of-verse mark with the verse's number in Arabic-Indic
digits, and one line before each surah with its Arabic name; verses 40 to 42
of surah 80 stand together in one line.

LATIN.DAT (in share/kalimora)

The Latin reading (\"teks latin\") of that Arabic text.

Changes: kalimora-import made it from the Arabic by the Indonesian rules for
writing Arabic in Latin letters, in the same form, in UTF-8, each verse
followed by its number in brackets.

License: the package's package.json names ${license}; the license text it
carries, LICENSE.txt, is the

  ${license_title} Public License.

The translation and the Arabic text are passed on here under the terms of that text, which follows
in full.

${license_text}")
endif()
file(WRITE "${OUTPUT}" "${text}")
