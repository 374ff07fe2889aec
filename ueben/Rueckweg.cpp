// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rueckweg.h"

namespace ueben {

namespace {

// Accepts ASCII digits alone, unlike QChar::isDigit(), because AusZiffern computes each value as
// the distance from '0'.
bool IstZiffer(QChar zeichen) { return zeichen >= u'0' && zeichen <= u'9'; }
// Besides the hyphen, the typographic minus U+2212 counts as a sign, as it occurs in copied text.
bool IstVorzeichen(QChar zeichen) {
  return zeichen == u'+' || zeichen == u'-' || zeichen == u'\u2212';
}
bool IstKomma(QChar zeichen) { return zeichen == u',' || zeichen == u'.'; }
// Two spellings of the same thing: 0,1(6) and 0,1_6. The underscore form has no closing mark.
bool IstPeriodenanfang(QChar zeichen) { return zeichen == u'(' || zeichen == u'_'; }

QString FremdesZeichen(QChar zeichen) {
  if (zeichen.isSpace()) return QStringLiteral("Ein Leerzeichen gehört nicht in eine Dezimalzahl.");
  return QStringLiteral("„%1“ gehört nicht in eine Dezimalzahl.").arg(zeichen);
}

// Was an der Stelle eines Zeichens steht, das hier nicht mehr kommen darf.
QString UnerwartetesZeichen(QChar zeichen) {
  if (IstKomma(zeichen)) return QStringLiteral("Die Zahl hat mehr als ein Komma.");
  if (IstVorzeichen(zeichen)) return QStringLiteral("Ein Vorzeichen steht nur ganz vorn.");
  if (IstPeriodenanfang(zeichen)) return QStringLiteral("Die Zahl hat mehr als eine Periode.");
  if (zeichen == u')')
    return QStringLiteral("Zur Klammer „)“ fehlt die öffnende Klammer der Periode.");
  return FremdesZeichen(zeichen);
}

// Stops before the last digit, so "000" becomes "0" and "007" becomes "7"; empty text stays empty.
QString OhneFuehrendeNullen(const QString& ziffern) {
  qsizetype i = 0;
  while (i + 1 < ziffern.size() && ziffern[i] == u'0') ++i;
  return ziffern.mid(i);
}

QString MitVorzeichen(bool negativ, const QString& text) {
  return negativ ? QStringLiteral("-") + text : text;
}

// "10 · x", "x" für 10^0.
QString Vielfaches(int stellen) {
  if (stellen == 0) return QStringLiteral("x");
  return Dezimaltext(ZehnHoch(stellen)) + QStringLiteral(" · x");
}

// Die Zahl mal 10^stellen, stellen höchstens so viele wie Vorperiode und Periode zusammen: das
// Komma rückt nach rechts, die Periode bleibt, wenn es um ganze Perioden weiterrückt.
Dezimalzahl Verschoben(const Dezimalzahl& zahl, int stellen) {
  // Holds the period once, which is why `stellen` may not exceed both lengths together. For
  // 0,1(6), one place gives "0" + "1", so 1,(6); two places give "0" + "16", so 16,(6).
  const QString nachkomma = zahl.vorperiode + zahl.periode;
  Dezimalzahl ergebnis = zahl;
  ergebnis.ganz = OhneFuehrendeNullen(zahl.ganz + nachkomma.left(stellen));
  const int vor = static_cast<int>(zahl.vorperiode.size());
  if (stellen <= vor) {
    ergebnis.vorperiode = zahl.vorperiode.mid(stellen);
  } else {
    // Nur um Vorperiode plus ganze Perioden; dann steht die Periode gleich hinter dem Komma.
    ergebnis.vorperiode.clear();
  }
  // Sign and period come from the copy made at the start.
  return ergebnis;
}

// Die abbrechende Zahl, die einer Periode aus lauter Neunen gleich ist: die Ziffern vor der
// Periode um eine Einheit der letzten Stelle erhöht (0,1(9) = 0,2; 9,(9) = 10).
QString NaechsteAbbrechende(const Dezimalzahl& zahl) {
  // Treats the digits before the period as one whole number and adds 1 with carry: trailing nines
  // turn to zeros, then the digit before them rises.
  QString ziffern = zahl.ganz + zahl.vorperiode;
  qsizetype i = ziffern.size() - 1;
  while (i >= 0 && ziffern[i] == u'9') ziffern[i--] = u'0';
  // All digits were nines, so the number gets one digit longer: "9" became "0" and now becomes
  // "10".
  if (i < 0) {
    ziffern.prepend(u'1');
  } else {
    ziffern[i] = QChar(ziffern[i].unicode() + 1);
  }
  // Counted from the right, because a carried 1 in front shifts the comma. For 9,9(9), "99"
  // becomes "100", split into "10" and "0".
  const qsizetype komma = ziffern.size() - zahl.vorperiode.size();
  QString ganz = ziffern.left(komma);
  QString nach = ziffern.mid(komma);
  while (nach.endsWith(u'0')) nach.chop(1);
  // With the trailing zeros gone, nothing may be left after the comma, and then the comma goes
  // too.
  return MitVorzeichen(zahl.negativ, nach.isEmpty() ? ganz : ganz + u',' + nach);
}

// Keeps the left side and the number beside the finished text, so that MitStrich and Vorlesetext
// can build their own form without parsing it.
Umformung Gleichung(const QString& links, const Dezimalzahl& zahl) {
  return Umformung{links + QStringLiteral(" = ") + zahl.Klartext(), links, zahl};
}

// Without a number, MitStrich and Vorlesetext pass the text through unchanged.
Umformung Textzeile(const QString& text) { return Umformung{text, QString(), std::nullopt}; }

}  // namespace

QString Dezimalzahl::Klartext() const {
  QString text = ganz;
  if (!vorperiode.isEmpty() || !periode.isEmpty()) text += u',' + vorperiode;
  if (!periode.isEmpty()) text += u'(' + periode + u')';
  return MitVorzeichen(negativ, text);
}

QString Bruch128::Text() const {
  return MitVorzeichen(negativ, Dezimaltext(zaehler) + u':' + Dezimaltext(nenner));
}

// Replaces the brackets by a span of columns over the period's digits. "x = 0,1(6)" becomes "x =
// 0,16" with the span [7, 8), since "x = 0,1" has seven characters.
Strichzeile MitStrich(const Umformung& schritt) {
  if (!schritt.zahl) return {schritt.text, {}};
  const Dezimalzahl& zahl = *schritt.zahl;
  QString text = schritt.links + QStringLiteral(" = ") + MitVorzeichen(zahl.negativ, zahl.ganz);
  if (zahl.vorperiode.isEmpty() && zahl.periode.isEmpty()) return {text, {}};
  text += u',' + zahl.vorperiode;
  const auto von = static_cast<int64_t>(text.size());
  text += zahl.periode;
  return {text, {von, static_cast<int64_t>(text.size())}};
}

// Puts the word in place of the brackets: "x = 0,1 Periode 6". Steps without a period keep their
// text.
QString Vorlesetext(const Umformung& schritt) {
  if (!schritt.zahl || schritt.zahl->periode.isEmpty()) return schritt.text;
  const Dezimalzahl& zahl = *schritt.zahl;
  return schritt.links + QStringLiteral(" = ") + MitVorzeichen(zahl.negativ, zahl.ganz) + u',' +
         zahl.vorperiode + QStringLiteral(" Periode ") + zahl.periode;
}

// Returns the message for the first error found, or nullopt on success. `zahl` is assigned at the
// very end, so it keeps its old value when reading fails.
std::optional<QString> DezimalzahlLesen(const QString& eingabe, Dezimalzahl& zahl) {
  const QString text = eingabe.trimmed();
  if (text.isEmpty())
    return QStringLiteral("Es steht keine Zahl da: eine Dezimalzahl sieht etwa so aus: 0,1(6).");
  qsizetype i = 0;
  const qsizetype ende = text.size();
  // Moves the shared position i past a run of digits and returns them, possibly none. The branches
  // below rely on i then standing on the first character that is no digit, or at the end.
  const auto ziffernlauf = [&]() {
    const qsizetype von = i;
    while (i < ende && IstZiffer(text[i])) ++i;
    return text.mid(von, i - von);
  };

  Dezimalzahl gelesen;
  if (IstVorzeichen(text[i])) {
    gelesen.negativ = text[i] != u'+';
    ++i;
    // Checked before text[i] is read again, as a lone sign leaves i at the end.
    if (i == ende) return QStringLiteral("Nach dem Vorzeichen fehlt die Zahl.");
    if (IstVorzeichen(text[i])) return QStringLiteral("Die Zahl hat mehr als ein Vorzeichen.");
  }
  const QString ganz = ziffernlauf();
  QString vorperiode;
  QString periode;
  bool mitPeriode = false;
  if (i < ende) {
    if (IstPeriodenanfang(text[i]))
      return QStringLiteral("Vor der Periode fehlt das Komma: etwa 0,(3) statt (3).");
    if (!IstKomma(text[i])) return UnerwartetesZeichen(text[i]);
    if (ganz.isEmpty())
      return QStringLiteral("Vor dem Komma fehlt eine Ziffer: etwa 0,5 statt ,5.");
    ++i;
    vorperiode = ziffernlauf();
    if (i < ende && IstPeriodenanfang(text[i])) {
      const bool klammer = text[i] == u'(';
      ++i;
      mitPeriode = true;
      periode = ziffernlauf();
      // Just the bracket form needs a closing mark; after an underscore, the digits run on until
      // something else follows.
      if (klammer) {
        if (i == ende) return QStringLiteral("Die Klammer der Periode ist nicht geschlossen.");
        if (text[i] != u')') {
          // For input such as 0,((3) a second opening directly after the first.
          if (periode.isEmpty() && text[i] == u'(')
            return QStringLiteral("Die Zahl hat mehr als eine Periode.");
          return UnerwartetesZeichen(text[i]);
        }
        ++i;
      }
      // Catches both 0,() and 0,_ once the closing bracket has been dealt with.
      if (periode.isEmpty())
        return QStringLiteral("Die Periode ist leer: in ihr steht mindestens eine Ziffer.");
      if (i < ende) {
        if (IstZiffer(text[i]))
          return QStringLiteral(
              "Hinter der Periode stehen noch Ziffern: die Periode steht am "
              "Schluss.");
        return UnerwartetesZeichen(text[i]);
      }
    }
    if (i < ende) return UnerwartetesZeichen(text[i]);
    // Rejects "0," but lets 0,(3) pass, whose period has been found not to be empty.
    if (vorperiode.isEmpty() && !mitPeriode)
      return QStringLiteral("Nach dem Komma fehlt eine Ziffer.");
  } else if (ganz.isEmpty()) {
    return FremdesZeichen(text[0]);
  }

  // Counts the digits as typed, leading zeros included. As at least one stands before the comma,
  // preperiod and period together have at most 35, and the powers of ten in InBruch fit into 128
  // bits.
  const qsizetype ziffern = ganz.size() + vorperiode.size() + periode.size();
  if (ziffern > kHoechstensZiffern)
    return QStringLiteral(
               "Die Zahl hat %1 Ziffern, das sind zu viele Ziffern: genau rechnen "
               "lassen sich höchstens %2.")
        .arg(ziffern)
        .arg(kHoechstensZiffern);
  // Zeros are removed here alone; in the other two parts they carry place value, as in 0,05.
  gelesen.ganz = OhneFuehrendeNullen(ganz);
  gelesen.vorperiode = vorperiode;
  gelesen.periode = periode;
  zahl = gelesen;
  return std::nullopt;
}

Rueckwegergebnis InBruch(const QString& text) {
  Rueckwegergebnis ergebnis;
  Dezimalzahl zahl;
  if (std::optional<QString> fehler = DezimalzahlLesen(text, zahl)) {
    ergebnis.fehler = *fehler;
    return ergebnis;
  }
  Rueckweg weg;
  weg.eingabe = zahl;
  const int a = static_cast<int>(zahl.vorperiode.size());
  const int p = static_cast<int>(zahl.periode.size());
  // The digits before the period as a whole number, sign left out; for 0,1(6) that is 01, so 1.
  const Ganz128 ohnePeriode = AusZiffern(zahl.ganz + zahl.vorperiode);
  weg.schritte.push_back(Gleichung(QStringLiteral("x"), zahl));

  Ganz128 zaehler = ohnePeriode;
  Ganz128 nenner = ZehnHoch(a);
  if (p == 0) {
    // A whole number already stands without a comma, so x · 1 would add nothing.
    if (a > 0) {
      Dezimalzahl ganzzahlig;
      ganzzahlig.negativ = zahl.negativ;
      ganzzahlig.ganz = Dezimaltext(ohnePeriode);
      weg.schritte.push_back(Gleichung(Vielfaches(a), ganzzahlig));
    }
  } else {
    // Erst die Vorperiode vor das Komma, dann eine ganze Periode dazu; die Differenz der beiden
    // hat hinter dem Komma nichts mehr.
    if (a > 0) weg.schritte.push_back(Gleichung(Vielfaches(a), Verschoben(zahl, a)));
    weg.schritte.push_back(Gleichung(Vielfaches(a + p), Verschoben(zahl, a + p)));
    // Subtracting cancels the endless tail. For 0,1(6): 16 - 1 = 15 over 100 - 10 = 90. The longer
    // number contains the shorter one as its leading digits, so the unsigned difference cannot
    // fall below zero.
    zaehler = AusZiffern(zahl.ganz + zahl.vorperiode + zahl.periode) - ohnePeriode;
    nenner = ZehnHoch(a + p) - ZehnHoch(a);
    weg.schritte.push_back(Textzeile(
        QStringLiteral("subtrahieren: ") + Dezimaltext(nenner) + QStringLiteral(" · x = ") +
        MitVorzeichen(zahl.negativ && zaehler != 0, Dezimaltext(zaehler))));
  }
  // Zero gets no sign, so -0,0 ends as 0 : 1.
  const bool negativ = zahl.negativ && zaehler != 0;
  weg.ungekuerzt = Bruch128{negativ, zaehler, nenner};
  // The denominator is positive in both cases, so the divisor is at least 1 and the divisions
  // below are defined. 15 : 90 is reduced by 15 to 1 : 6; for a numerator of 0 the divisor is the
  // denominator itself.
  const Ganz128 teiler = Ggt(zaehler, nenner);
  weg.gekuerztMit = teiler;
  weg.bruch = Bruch128{negativ, zaehler / teiler, nenner / teiler};

  const auto mitLeerraum = [](const Bruch128& bruch) {
    return MitVorzeichen(bruch.negativ, Dezimaltext(bruch.zaehler) + QStringLiteral(" : ") +
                                            Dezimaltext(bruch.nenner));
  };
  QString letzte = QStringLiteral("x = ") + mitLeerraum(weg.ungekuerzt);
  if (teiler > 1) {
    letzte += QStringLiteral(" = ") + mitLeerraum(weg.bruch) + QStringLiteral(" (gekürzt mit ") +
              Dezimaltext(teiler) + u')';
  } else {
    letzte += QStringLiteral(" (schon gekürzt)");
  }
  weg.schritte.push_back(Textzeile(letzte));

  // True when each digit of the period is a 9, so for 0,(99) as well as 0,(9). The fraction itself
  // needs no special case: 0,(9) gives 9 : 9 and reduces to 1 : 1.
  if (p > 0 && zahl.periode.count(u'9') == p) {
    weg.neunerSatz = QStringLiteral(
                         "%1 = %2, denn der Abstand zwischen beiden ist kleiner als "
                         "0,1, als 0,01, als 0,001 und als jede noch so kleine "
                         "positive Zahl, also 0.")
                         .arg(zahl.Klartext(), NaechsteAbbrechende(zahl));
  }
  ergebnis.rueckweg = weg;
  return ergebnis;
}

}  // namespace ueben
