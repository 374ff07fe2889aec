# SPDX-License-Identifier: GPL-3.0-or-later
# Prüft, dass jeder Pfad des Quellbaums, den README.md und ARCHITEKTUR.md nennen, existiert.
#   cmake -DWURZEL=. -P werkzeuge/pfade.cmake             (Test quellen.Pfade)
#   cmake -DWURZEL=. -DZEIGEN=ON -P werkzeuge/pfade.cmake  zeigt dazu jeden geprüften Pfad
# Gelesen werden Code in Backticks (auch ganze Codeblöcke) und die Ziele von Markdown-Links,
# Wort für Wort. Ein Wort gilt als Pfad des Quellbaums, wenn es nur aus Buchstaben, Ziffern und
# _ . - / * besteht, nicht mit / ~ - oder .. beginnt (Systempfade, Optionen, Pfade daneben)
# und nicht im Bauverzeichnis liegt (build…), und wenn
#   - sein erster Ordner ein Ordner oder eine Datei der Wurzel ist (`platform/kern/`, `.ci/run`),
#   - oder es einen Ordner hat und auf eine Endung der Quellen endet (`x/y.cpp`),
#   - oder es ein bloßer Dateiname mit solcher Endung ist (`Arithmetik.h`, `pakete-*.txt`):
#     dann muss eine Datei dieses Namens irgendwo im Baum liegen.
# So bleiben Dateitypen (`text/rtf`), Druckerinstanzen (`Drucker/kopien`), Endungen (`.Zrk`) und
# Ausgaben des Baus (`build/bench/zirkaden_bench`) außen vor. Ein Muster mit * muss mindestens
# eine Datei treffen, ein Pfad mit / am Ende muss ein Ordner sein.
cmake_minimum_required(VERSION 3.25)
if(NOT WURZEL)
  set(WURZEL ${CMAKE_CURRENT_LIST_DIR}/..)
endif()
get_filename_component(WURZEL "${WURZEL}" ABSOLUTE)

set(endungen "cpp|h|sh|cmake|txt|md|json|qrc|in|desktop|xml|1|supp|dict|png|svg")

# Alle Dateinamen des Baums (ohne Bauverzeichnisse und Git), für bloße Dateinamen.
file(GLOB_RECURSE alle RELATIVE "${WURZEL}" "${WURZEL}/*")
set(namen "")
foreach(datei IN LISTS alle)
  if(datei MATCHES "^(build[^/]*|\\.git|obj-[^/]*)/")
    continue()
  endif()
  get_filename_component(name "${datei}" NAME)
  list(APPEND namen "${name}")
endforeach()
file(GLOB oben RELATIVE "${WURZEL}" "${WURZEL}/*" "${WURZEL}/.*")

set(fehler 0)
set(geprueft 0)
function(wort_pruefen text wort)
  string(REGEX REPLACE "^[\"'(]+|[\"'),.:]+$" "" wort "${wort}")
  if(wort STREQUAL "" OR NOT wort MATCHES "^[A-Za-z0-9_.*][A-Za-z0-9_./*-]*$" OR
     wort MATCHES "^\\.\\.?(/|$)" OR wort MATCHES "^build")
    return()
  endif()
  string(REGEX MATCH "^[^/]+" erster "${wort}")
  if(wort MATCHES "/" AND erster IN_LIST oben)
    # ein Pfad ab der Wurzel
  elseif(wort MATCHES "/" AND wort MATCHES "\\.(${endungen})$" AND NOT wort MATCHES "^\\.")
    # ein Pfad mit Endung, dessen erster Ordner es nicht gibt
  elseif(NOT wort MATCHES "/" AND wort MATCHES "^[^.*].*\\.(${endungen})$")
    if(ZEIGEN)
      message("${text}: ${wort} (Name)")
    endif()
    if(wort MATCHES "\\*")
      # Ein Muster ohne Ordner: irgendwo im Baum.
      file(GLOB_RECURSE treffer "${WURZEL}/${wort}")
      list(FILTER treffer EXCLUDE REGEX "^${WURZEL}/(build[^/]*|\\.git)/")
      set(gefunden ${treffer})
    elseif(wort IN_LIST namen)
      set(gefunden 1)
    else()
      set(gefunden "")
    endif()
    if(NOT gefunden)
      message(SEND_ERROR "${text}: `${wort}` - keine Datei dieses Namens im Quellbaum")
      set(fehler 1 PARENT_SCOPE)
    endif()
    math(EXPR geprueft "${geprueft} + 1")
    set(geprueft ${geprueft} PARENT_SCOPE)
    return()
  else()
    return()
  endif()
  math(EXPR geprueft "${geprueft} + 1")
  set(geprueft ${geprueft} PARENT_SCOPE)
  if(ZEIGEN)
    message("${text}: ${wort}")
  endif()
  if(wort MATCHES "\\*")
    file(GLOB treffer "${WURZEL}/${wort}")
    if(NOT treffer)
      message(SEND_ERROR "${text}: `${wort}` trifft keine Datei")
      set(fehler 1 PARENT_SCOPE)
    endif()
  elseif(wort MATCHES "/$")
    if(NOT IS_DIRECTORY "${WURZEL}/${wort}")
      message(SEND_ERROR "${text}: Ordner `${wort}` fehlt")
      set(fehler 1 PARENT_SCOPE)
    endif()
  elseif(NOT EXISTS "${WURZEL}/${wort}")
    message(SEND_ERROR "${text}: `${wort}` fehlt")
    set(fehler 1 PARENT_SCOPE)
  endif()
endfunction()

foreach(text README.md ARCHITEKTUR.md)
  file(READ "${WURZEL}/${text}" inhalt)
  # Listen in CMake trennen an ; und kennen [ ]: beides vorher unschädlich machen.
  string(REPLACE ";" " " inhalt "${inhalt}")
  string(REPLACE "[" "<" inhalt "${inhalt}")
  string(REPLACE "]" ">" inhalt "${inhalt}")
  # Codeblöcke zuerst als Ganzes, dann Code in Backticks, dann Ziele von Links.
  string(REGEX MATCHALL "```[^`]*```" bloecke "${inhalt}")
  string(REGEX REPLACE "```[^`]*```" " " inhalt "${inhalt}")
  string(REGEX MATCHALL "`[^`]+`" spannen "${inhalt}")
  string(REGEX MATCHALL ">\\([^)# ]+\\)" links "${inhalt}")
  foreach(stueck IN LISTS bloecke spannen links)
    string(REGEX REPLACE "^```[a-z]*|```$|^`|`$|^>\\(|\\)$" "" stueck "${stueck}")
    string(REGEX REPLACE "[ \t\r\n|]+" ";" woerter "${stueck}")
    foreach(wort IN LISTS woerter)
      wort_pruefen("${text}" "${wort}")
    endforeach()
  endforeach()
endforeach()

if(fehler)
  message(FATAL_ERROR "README.md oder ARCHITEKTUR.md nennen Pfade, die es nicht gibt.")
endif()
message(STATUS "${geprueft} Pfade in README.md und ARCHITEKTUR.md geprüft.")
