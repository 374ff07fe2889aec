// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rechenwegtext.h"

#include <algorithm>

#include "Schreibweise.h"
#include "Zahlentheorie.h"

namespace rechenweg {

namespace {

const QString kDivisionUeberschrift = QStringLiteral("Schriftliche Division");

// The integer part is the whole result here, because a negative numerator is accepted only if N
// divides it, as in -12 : 4 = -3.
QString Vorzeichensatz(const Division& d) {
  return QStringLiteral(
             "Geteilt wird der Betrag; das Ergebnis bekommt das Minuszeichen: -%1 : %2 = -%3.")
      .arg(d.Zaehler())
      .arg(d.Nenner())
      .arg(d.Ganzteil());
}

}  // namespace

std::vector<QString> Kopfzeilen(const Division& d, bool schrankeErreicht) {
  std::vector<QString> zeilen;
  Notationsform form;
  // Only the text of each line is taken over and the bar columns are dropped, so the period has to
  // be marked by brackets in the text itself.
  form.Klammern = true;
  for (const Notationszeile& z : Schreibweise(d, form)) zeilen.push_back(z.Text);
  zeilen.push_back(Artangabe(d));
  if (schrankeErreicht) zeilen.push_back(SchrankeHinweis());
  zeilen.push_back(QString());
  zeilen.push_back(QStringLiteral("Warum?"));
  for (const QString& satz : Begruendungssaetze(d.Begruendung())) zeilen.push_back(satz);
  zeilen.push_back(QString());
  zeilen.push_back(kDivisionUeberschrift);
  if (d.Negativ()) zeilen.push_back(Vorzeichensatz(d));
  return zeilen;
}

QString Rechenwegtext(const Division& d, const Rastereinstellungen& e, const Ausschnitt& a,
                      bool schrankeErreicht) {
  QString text;
  // These lines come with every Ausschnitt; its switches, MitKopf included, affect only the grid
  // below.
  for (const QString& zeile : Kopfzeilen(d, schrankeErreicht)) text += zeile + u'\n';
  for (const Rasterzeile& zeile : Rasteraufbau(d, e, a).Zeilen) text += zeile.Text + u'\n';
  return text;
}

void GanzerRechenweg(const Division& d, const Rastereinstellungen& e, bool schrankeErreicht,
                     const std::function<void(const QString&)>& zeile) {
  for (const QString& z : Kopfzeilen(d, schrankeErreicht)) zeile(z);
  const int64_t gesamt = d.Schritte();
  const int64_t ausgeschrieben = std::min(gesamt, kHoechstensAusgeschriebeneSchritte);
  // Der Kopf zeigt den ganzen Quotienten; die Blöcke darunter je kSchritteJeBlock Schritte.
  Ausschnitt kopf;
  kopf.Bis = gesamt;
  // Bis = gesamt yields the finished quotient, while Von = gesamt keeps the grid to a single step
  // instead of building all of them. Only the first row is used, and it is the head because
  // MitKopf stays true.
  kopf.Von = gesamt;
  kopf.MitFalte = false;
  kopf.MitSchluss = false;
  zeile(Rasteraufbau(d, e, kopf).Zeilen.front().Text);
  // The lower limit of 1 forces one pass even without steps, as for 0 : 5; otherwise the closing
  // sentence would be missing there.
  for (int64_t von = 1; von <= std::max<int64_t>(1, ausgeschrieben); von += kSchritteJeBlock) {
    Ausschnitt block;
    block.Von = von;
    // 100 steps give the blocks 1 to 40, 41 to 80 and 81 to 100.
    block.Bis = std::min(ausgeschrieben, von + kSchritteJeBlock - 1);
    block.MitKopf = false;
    block.MitFalte = false;
    // If steps are left out at the end, no block reaches the last step, and the note after the
    // loop takes the place of the closing sentence.
    block.MitSchluss = block.Bis == gesamt;
    if (von > 1) zeile(QStringLiteral("Weiter mit Schritt %1:").arg(von));
    for (const Rasterzeile& z : Rasteraufbau(d, e, block).Zeilen) zeile(z.Text);
  }
  if (ausgeschrieben < gesamt)
    zeile(
        QStringLiteral("… die übrigen %1 Schritte bis zum wiederkehrenden Rest stehen hier nicht.")
            .arg(gesamt - ausgeschrieben));
}

}  // namespace rechenweg
