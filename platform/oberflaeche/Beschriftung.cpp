// SPDX-License-Identifier: GPL-3.0-or-later
#include "Beschriftung.h"

#include <QAccessible>

#include "AusgabeZugang.h"

namespace plattform {

namespace {
bool IstZeilenende(QChar zeichen) { return zeichen == u'\r' || zeichen == u'\n'; }
}  // namespace

QString GezeigteBeschriftung(const QString& caption) {
  // Ein Etikett setzt seinen ganzen Text, bevor es ihn zeigt; bei einer Zeile aus einer riesigen
  // Datei stünde das Fenster still. Mehr, als hier bleibt, fasst das Fenster ohnehin nicht.
  QString gezeigt;
  qsizetype zeilen = 0;
  qsizetype i = 0;
  const qsizetype laenge = caption.size();
  while (true) {
    qsizetype ende = i;
    while (ende < laenge && ende - i <= TBeschriftung::kGezeigteZeichen &&
           !IstZeilenende(caption.at(ende)))
      ++ende;
    if (ende - i > TBeschriftung::kGezeigteZeichen) {
      ende = i + TBeschriftung::kGezeigteZeichen;
      // Kein halbes Surrogatpaar vor der Auslassung.
      if (caption.at(ende - 1).isHighSurrogate()) --ende;
      gezeigt += QStringView(caption).sliced(i, ende - i);
      gezeigt += u'…';
      while (ende < laenge && !IstZeilenende(caption.at(ende))) ++ende;
    } else {
      gezeigt += QStringView(caption).sliced(i, ende - i);
    }
    ++zeilen;
    if (ende == laenge) break;
    if (zeilen == TBeschriftung::kGezeigteZeilen) {
      if (!gezeigt.endsWith(u'…')) gezeigt += u'…';
      break;
    }
    gezeigt += u'\n';
    // CR LF ist ein Zeilenende, keine leere Zeile dazwischen.
    i = ende +
        (caption.at(ende) == u'\r' && ende + 1 < laenge && caption.at(ende + 1) == u'\n' ? 2 : 1);
  }
  return gezeigt;
}

TBeschriftung::TBeschriftung(const QString& caption, QWidget* eltern) : QLabel(eltern) {
  setTextFormat(Qt::PlainText);
  SetzeCaption(caption);
}

void TBeschriftung::SetzeCaption(const QString& caption) {
  caption_ = caption;
  const QString angezeigt = GezeigteBeschriftung(caption);
  const bool gleich = angezeigt == text();
  setText(angezeigt);
  adjustSize();
  // Einen neuen Text meldet QLabel selbst als neuen Namen, den gleichen nicht. Ein Bildschirm-
  // leser soll aber auch ein zweites gleiches Ergebnis sprechen.
  if (gleich && ZugangAktiv() && accessibleName().isEmpty()) {
    QAccessibleEvent ereignis(this, QAccessible::NameChanged);
    ZugangMelden(&ereignis);
  }
}

}  // namespace plattform
