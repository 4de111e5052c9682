# Installing the programs like a desktop application, and the Debian package.
#
#   cmake --install build [--prefix DIR]    programs, menu entries, icons, help
#   cpack -G DEB (in build/)                the package; scripts/package.sh
#                                           builds it with the translation
#
# With KALIMORA_QURAN_JSON naming the unpacked npm package quran-json, its
# Indonesian translation and Arabic text are imported at build time and
# installed as share/kalimora/QURAN.DAT, ARAB.DAT and LATIN.DAT (the Latin
# reading made from the Arabic), and its notice goes into the copyright file. The package depends on the fonts the programs draw
# with: DejaVu, and Amiri with its Qur'an face, in which the reader shows the
# Arabic text; it recommends Liberation Sans, which has Arial's metrics, for
# the dialogs laid out in Arial.
include(GNUInstallDirs)

# The release: change the version in project(), this date and the top entry
# of packaging/changelog.in together.
set(KALIMORA_RELEASE_DATE 2026-12-23)
set(KALIMORA_RELEASE_DATE_RFC2822 "Wed, 23 Dec 2026 12:00:00 +0000")

set(KALIMORA_MAINTAINER "Kalimora maintainers <maintainers@users.noreply.c-seed-6a7afab6.example>"
    CACHE STRING "Maintainer of the Debian package, name and mail address")
# The project's home page, where the software centre's screenshots (the
# pictures in docs/) are published under docs/.
set(KALIMORA_HOMEPAGE "https://kalimora.c-seed-6a7afab6.example" CACHE STRING
    "Home page of the project, named in the software centre's metadata")
set(KALIMORA_QURAN_JSON "" CACHE PATH
    "Unpacked npm package quran-json whose texts are installed as QURAN.DAT, ARAB.DAT and LATIN.DAT")

set(installed_programs)
foreach(program kalimora almanu zukel kalimora-import)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    list(APPEND installed_programs ${program})
  endif()
endforeach()
# A stripped install (the package's) also drops the compiler's notes, as
# Debian's own packages do.
if(CMAKE_OBJCOPY)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      foreach(program ${installed_programs})
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
          --remove-section=.note
          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\")
      endforeach()
    endif()
  ")
endif()

add_subdirectory(${PROJECT_SOURCE_DIR}/packaging ${PROJECT_BINARY_DIR}/packaging)

# The Debian package. Its library dependencies come from dpkg-shlibdeps; the
# fonts are those the pictures and the keyboard are drawn with.
set(CPACK_PACKAGE_NAME kalimora)
set(CPACK_PACKAGE_VENDOR "Kalimora")
set(CPACK_PACKAGE_CONTACT "${KALIMORA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Qur'an study aid in Indonesian translation")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Staged with DESTDIR, so that what is written at install time (the menu
# entries' command) names the final place and not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KALIMORA_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-hosny-amiri, xdg-utils")
# Debian's desktop session is Wayland; Qt needs its plugin for it. The
# templates' Arial is drawn in Liberation Sans where it is installed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# CPack puts the summary above this as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Kalimora reads the Indonesian translation of the Qur'an verse by verse,
beside the Arabic text if the user wishes, searches it for words, gathers
verses under themes of the user's own, shows passages for recitation, also
in Arabic, and lets the user correct the text. Its menus, dialogs and
messages are in Indonesian.
.
The package also holds the calendar Almanu, Gregorian and Hijri dates in
Indonesian, German, Turkish or English, and the Arabic keyboard Zukel, which
turns Latin keys into joined Arabic letters.")
include(CPack)
