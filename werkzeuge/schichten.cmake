# SPDX-License-Identifier: GPL-3.0-or-later
# Prüft, dass kein Include eine Schicht nach oben greift und über der Plattform kein Kopf des
# Betriebssystems steht, oder zeigt den Include-Graphen.
#   cmake -DWURZEL=. -P werkzeuge/schichten.cmake              prüfen (Test quellen.Schichten)
#   cmake -DWURZEL=. -DGRAPH=ON -P werkzeuge/schichten.cmake   Includes je Schichtpaar zählen
#   ... -DGRAPH=ON -DORDNER=ON ...                             ebenso je oberstem Ordner
# Ein Projektkopf wird über seinen Namen gefunden (die Namen sind eindeutig); alte Includes mit
# Ordner ("platform/Arithmetik.h") gelten vom Wurzelordner aus, damit der Graph auch ältere
# Stände lesen kann.
cmake_minimum_required(VERSION 3.25)
if(NOT WURZEL)
  set(WURZEL ${CMAKE_CURRENT_LIST_DIR}/..)
endif()
get_filename_component(WURZEL "${WURZEL}" ABSOLUTE)

# Die Schicht einer Datei nach ihrem Ordner; Tests gehören zur Schicht, die sie prüfen.
function(schicht_von pfad ergebnis)
  set(s "")
  if(pfad MATCHES "^(tests/)?platform/grundlage/")
    set(s grundlage)
  elseif(pfad MATCHES "^(tests/)?platform/ausgabetext/")
    set(s ausgabetext)
  elseif(pfad MATCHES "^(tests/)?platform/system/")
    set(s system)
  elseif(pfad MATCHES "^(tests/)?platform/oberflaeche/")
    set(s oberflaeche)
  elseif(pfad MATCHES "^platform/")
    set(s platform)
  elseif(pfad MATCHES "^(tests/)?computation/")
    set(s computation)
  elseif(pfad MATCHES "^(tests/)?documents/")
    set(s documents)
  elseif(pfad MATCHES "^(tests/)?rechenweg/")
    set(s rechenweg)
  elseif(pfad MATCHES "^(tests/)?ueben/")
    set(s ueben)
  elseif(pfad MATCHES "^(tests/)?window/" OR pfad MATCHES "^bench/")
    set(s window)
  elseif(pfad MATCHES "^tests/hilfen/")
    set(s hilfen)
  endif()
  set(${ergebnis} "${s}" PARENT_SCOPE)
endfunction()

# Was jede Schicht einbinden darf: die Plattform unten in vier Teilen (Grundlage; Ausgabetext und
# System je auf ihr; die Widgets auf allen dreien), Rechnen und Dokumente ohne Widgets darüber,
# daneben Rechenweg und Üben über dem Rechnen, das Fenster oben. Die Testhilfen stehen auf Ausgabetext und System.
set(darf_grundlage grundlage)
set(darf_ausgabetext grundlage ausgabetext)
set(darf_system grundlage system)
set(darf_oberflaeche grundlage ausgabetext system oberflaeche)
set(darf_computation grundlage ausgabetext computation)
set(darf_documents grundlage ausgabetext system computation documents)
set(darf_rechenweg grundlage ausgabetext computation rechenweg)
set(darf_ueben grundlage ausgabetext computation rechenweg ueben)
set(darf_window grundlage ausgabetext system oberflaeche computation documents rechenweg ueben
    window hilfen)
set(darf_hilfen grundlage ausgabetext system hilfen)
# Eine Datei direkt unter platform/ gehört zu keiner der Schichten und darf nur ihresgleichen.
set(darf_platform platform)

file(GLOB_RECURSE quellen RELATIVE "${WURZEL}"
     "${WURZEL}/platform/*.h" "${WURZEL}/platform/*.cpp"
     "${WURZEL}/computation/*.h" "${WURZEL}/computation/*.cpp"
     "${WURZEL}/documents/*.h" "${WURZEL}/documents/*.cpp"
     "${WURZEL}/rechenweg/*.h" "${WURZEL}/rechenweg/*.cpp"
     "${WURZEL}/ueben/*.h" "${WURZEL}/ueben/*.cpp"
     "${WURZEL}/window/*.h" "${WURZEL}/window/*.cpp"
     "${WURZEL}/tests/*.h" "${WURZEL}/tests/*.cpp"
     "${WURZEL}/bench/*.h" "${WURZEL}/bench/*.cpp")
list(SORT quellen)

set(fehler 0)
foreach(pfad IN LISTS quellen)
  if(NOT pfad MATCHES "\\.h$")
    continue()
  endif()
  get_filename_component(name "${pfad}" NAME)
  string(MAKE_C_IDENTIFIER "kopf_${name}" schluessel)
  if(DEFINED ${schluessel})
    message(SEND_ERROR "Zwei Köpfe heißen ${name}: ${${schluessel}} und ${pfad}")
    set(fehler 1)
  endif()
  set(${schluessel} "${pfad}")
endforeach()

set(kanten "")
foreach(pfad IN LISTS quellen)
  schicht_von("${pfad}" von)
  if(NOT von)
    continue()
  endif()
  # Köpfe des Betriebssystems nur in platform/system: dort steht, was nur POSIX oder CUPS bietet.
  if(NOT pfad MATCHES "^(tests/)?platform/system/" AND NOT pfad MATCHES "^(tests|bench)/")
    file(STRINGS "${WURZEL}/${pfad}" systemkoepfe REGEX "^[ \t]*#[ \t]*include[ \t]*<")
    foreach(zeile IN LISTS systemkoepfe)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>.*" "\\1" kopf "${zeile}")
      if(kopf MATCHES "^(sys|cups|arpa|netinet)/" OR
         kopf MATCHES "^(unistd|fcntl|dlfcn|pwd|grp|poll|termios|dirent|spawn|syslog)\\.h$")
        message(SEND_ERROR "${pfad}: <${kopf}> gibt es nur auf POSIX; das gehört nach platform/system/")
        set(fehler 1)
      endif()
    endforeach()
  endif()
  file(STRINGS "${WURZEL}/${pfad}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(zeile IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" kopf "${zeile}")
    if(EXISTS "${WURZEL}/${kopf}")
      set(ziel "${kopf}")
    else()
      get_filename_component(name "${kopf}" NAME)
      string(MAKE_C_IDENTIFIER "kopf_${name}" schluessel)
      if(NOT DEFINED ${schluessel})
        continue()
      endif()
      set(ziel "${${schluessel}}")
    endif()
    schicht_von("${ziel}" nach)
    if(NOT pfad MATCHES "^(tests|bench)/")
      set(kante_von ${von})
      set(kante_nach ${nach})
      if(ORDNER)
        string(REGEX REPLACE "^(grundlage|ausgabetext|system|oberflaeche)$" "platform" kante_von
                             "${von}")
        string(REGEX REPLACE "^(grundlage|ausgabetext|system|oberflaeche)$" "platform" kante_nach
                             "${nach}")
      endif()
      list(APPEND kanten "${kante_von}->${kante_nach}")
    endif()
    # Tests dürfen ihre eigenen Hilfsköpfe im selben Ordner einbinden.
    get_filename_component(ordner_von "${pfad}" DIRECTORY)
    get_filename_component(ordner_nach "${ziel}" DIRECTORY)
    if(ordner_von STREQUAL ordner_nach)
      continue()
    endif()
    set(erlaubt ${darf_${von}})
    if(pfad MATCHES "^(tests|bench)/")
      list(APPEND erlaubt hilfen)
    endif()
    if(NOT nach IN_LIST erlaubt)
      message(SEND_ERROR "${pfad}: ${kopf} liegt in ${nach}, ${von} darf nur ${erlaubt}")
      set(fehler 1)
    endif()
  endforeach()
endforeach()

if(GRAPH)
  list(SORT kanten)
  set(gezaehlt "")
  foreach(kante IN LISTS kanten)
    if(kante IN_LIST gezaehlt)
      continue()
    endif()
    list(APPEND gezaehlt "${kante}")
    set(anzahl 0)
    foreach(andere IN LISTS kanten)
      if(andere STREQUAL kante)
        math(EXPR anzahl "${anzahl} + 1")
      endif()
    endforeach()
    message("${kante} ${anzahl}")
  endforeach()
elseif(fehler)
  message(FATAL_ERROR "Ein Include greift eine Schicht nach oben.")
endif()
