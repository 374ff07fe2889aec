// SPDX-License-Identifier: GPL-3.0-or-later
#include "Raster.h"

#include <algorithm>

namespace rechenweg {

namespace {

// Der Teildividend eines Schritts, wie er dasteht: die Differenz davor und die heruntergeholte
// Ziffer ("05"), beim ersten Schritt der Anfang von Z.
QString Teildividendtext(const Division& d, int64_t nummer) {
  // With integer steps the first Teildividend is the beginning of Z. Without them Z < N, and the
  // first step already divides Z with a 0 brought down, so 1 : 7 starts with "10".
  if (nummer == 1 && d.Ganzschritte() > 0) return QString::number(d.SchrittNr(1).Teildividend);
  if (nummer == 1) return QString::number(d.Zaehler()) + u'0';
  const Schritt vorher = d.SchrittNr(nummer - 1);
  // Joined as text, not computed, so a leading zero stays: Differenz 0 and a 5 brought down give
  // "05", two columns wide. Rasteraufbau derives columns from this length.
  return QString::number(vorher.Differenz) + QString::number(vorher.Heruntergeholt);
}

// Zeile, in die man ab Spalte `anfang` schreibt, links mit Leerzeichen aufgefüllt.
void Setze(QString& zeile, int64_t anfang, const QString& text) {
  // Only pads, never cuts: a line that already reaches past `anfang` gets the text directly behind
  // it.
  if (zeile.size() < anfang) zeile += QString(static_cast<qsizetype>(anfang - zeile.size()), u' ');
  zeile += text;
}

}  // namespace

QString Faltentext(int64_t schritte) {
  return schritte == 1 ? QStringLiteral("… 1 Schritt …")
                       : QStringLiteral("… %1 Schritte …").arg(schritte);
}

Quotiententext Quotient(const Division& d, int64_t schritte, int64_t hoechstens) {
  Quotiententext ergebnis;
  QString& q = ergebnis.Text;
  const int64_t G = d.Ganzschritte();
  // Z < N: no step writes an integer digit, so the 0 is put there by hand, and every step counts
  // as a decimal place.
  if (G == 0) {
    q = QStringLiteral("0");
    if (d.Zaehler() == 0) return ergebnis;
    q += u',';
  } else {
    for (int64_t i = 1; i <= std::min(schritte, G); ++i)
      q += QString::number(d.SchrittNr(i).Ziffer);
    // The comma appears together with the last integer digit, but only if decimals follow: 22 : 7
    // after one step is "3,".
    if (schritte < G || d.Nachkommastellen() == 0) return ergebnis;
    q += u',';
  }
  const int64_t komma = q.size() - 1;
  const int64_t nach = std::max<int64_t>(0, schritte - G);
  // Vorperiode() is 0 for a terminating result too, so Periodenanfang can be set without a period.
  // The caller has to check Periodisch() first.
  const int64_t vorperiode = d.Vorperiode();
  if (nach <= hoechstens) {
    q += QString::fromLatin1(d.Ziffernfolge(1, nach));
    // For 1 : 6 = 0,16 the comma has index 1 and the Vorperiode is 1, so the period starts at
    // index 3, the 6.
    if (nach > vorperiode) ergebnis.Periodenanfang = komma + 1 + vorperiode;
    return ergebnis;
  }
  // Anfang, "…" und Ende; liegt der Anfang der Periode in der Lücke, beginnt sie beim "…".
  const int64_t vorne = std::min<int64_t>(10, hoechstens / 2);
  // Both ends and the "…" together fill exactly `hoechstens` characters: 60 gives 10 + 1 + 49.
  const int64_t hinten = hoechstens - vorne - 1;
  q += QString::fromLatin1(d.Ziffernfolge(1, vorne));
  const int64_t luecke = q.size();
  q += u'…';
  q += QString::fromLatin1(d.Ziffernfolge(nach - hinten + 1, hinten));
  // With 100 decimals and a limit of 60, places 11 to 51 are left out. A Vorperiode below 10
  // starts the period in the front part, 10 to 50 in the gap, and from 51 on behind the "…".
  if (vorperiode < vorne)
    ergebnis.Periodenanfang = komma + 1 + vorperiode;
  else if (vorperiode < nach - hinten)
    ergebnis.Periodenanfang = luecke;
  else
    ergebnis.Periodenanfang = luecke + 1 + (vorperiode - (nach - hinten));
  return ergebnis;
}

Raster Rasteraufbau(const Division& d, const Rastereinstellungen& e, const Ausschnitt& a) {
  Raster raster;
  const int64_t G = d.Ganzschritte();
  const int64_t gesamt = d.Schritte();
  const int64_t bis = std::clamp<int64_t>(a.Bis, 0, gesamt);
  // The upper limit is at least 1 because std::clamp needs lower ≤ upper. With Bis = 0, Von
  // becomes 1 and the loop over the steps does not run.
  const int64_t von = std::clamp<int64_t>(a.Von, 1, std::max<int64_t>(1, bis));
  const bool fertig = bis == gesamt;
  const bool mitProdukten = !e.Kurzform;
  // The minus needs a column of its own on the left. All columns move by it, so that the digits of
  // Z stay above those of the products.
  const int64_t rand = e.Minuszeichen && mitProdukten ? 1 : 0;

  // Wo der wiederkehrende Rest zum ersten Mal als Differenz steht: nach diesem Schritt (0: in
  // der Zeile unter dem Kopf).
  const int64_t erstesAuftreten = d.Periodisch() && fertig ? G + d.Vorperiode() : -1;

  // Die Spalte, mit der der erste gezeigte Teildividend beginnt, kommt nach links.
  int64_t verschiebung = 0;
  if (von > 1) {
    const Schritt s = d.SchrittNr(von);
    // An Endspalte of 41 and a text of two characters give 40; `spalte` then puts the first
    // character in column `rand`.
    verschiebung = s.Endspalte - Teildividendtext(d, von).size() + 1;
  }
  auto spalte = [&](int64_t ziffernspalte) { return ziffernspalte + rand - verschiebung; };
  auto zeile = [&](Zeilenart art, int64_t schritt) {
    Rasterzeile z;
    z.Art = art;
    z.Schritt = schritt;
    return z;
  };

  if (a.MitKopf) {
    Rasterzeile kopf = zeile(Zeilenart::Kopf, 0);
    Setze(kopf.Text, rand, QString::fromLatin1(d.Zaehlerziffern()));
    kopf.Text += QStringLiteral(" : %1 = ").arg(d.Nenner());
    const int64_t quotientAnfang = kopf.Text.size();
    const Quotiententext q = Quotient(d, bis, e.QuotientHoechstens);
    kopf.Text += q.Text;
    // The bar waits for the last step, since only then does the quotient show the whole period.
    // Periodenanfang counts within the quotient, hence the added offset.
    if (d.Periodisch() && fertig && q.Periodenanfang >= 0)
      kopf.Balken = {quotientAnfang + q.Periodenanfang, static_cast<int64_t>(kopf.Text.size())};
    raster.Zeilen.push_back(kopf);
  }

  if (von > 1 && a.MitFalte)
    raster.Zeilen.push_back([&] {
      Rasterzeile falte = zeile(Zeilenart::Falte, von - 1);
      falte.Text = Faltentext(von - 1);
      return falte;
    }());

  // Der Teildividend über dem ersten gezeigten Schritt, wenn er nicht im Kopf steht.
  if (gesamt > 0 && (von > 1 || G == 0)) {
    Rasterzeile teil = zeile(Zeilenart::Teildividend, von - 1);
    const QString text = Teildividendtext(d, von);
    const Schritt s = d.SchrittNr(von);
    const int64_t anfang = spalte(s.Endspalte) - text.size() + 1;
    Setze(teil.Text, anfang, text);
    // The range ends before Endspalte and so leaves out the digit brought down: in the "10" of 1 :
    // 7 only the remainder 1 is marked.
    if (erstesAuftreten == von - 1) teil.Markiert = {anfang, spalte(s.Endspalte)};
    raster.Zeilen.push_back(teil);
  }

  for (int64_t i = von; i <= bis; ++i) {
    const Schritt s = d.SchrittNr(i);
    const int64_t ende = spalte(s.Endspalte);
    const QString produkt = QString::number(s.Produkt);
    const QString teil = Teildividendtext(d, i);
    const int64_t produktAnfang = ende - produkt.size() + 1;
    const int64_t teilAnfang = ende - teil.size() + 1;
    if (mitProdukten) {
      Rasterzeile p = zeile(Zeilenart::Produkt, i);
      // The minus moves the start one column to the left, so the product still ends under the last
      // digit of the Teildividend.
      Setze(p.Text, produktAnfang - rand, e.Minuszeichen ? u'-' + produkt : produkt);
      raster.Zeilen.push_back(p);
      Rasterzeile strich = zeile(Zeilenart::Strich, i);
      // As wide as the longer of the two numbers, without the minus: under "05" and product 0 the
      // line has two columns.
      strich.Strich = {std::min(produktAnfang, teilAnfang), ende + 1};
      Setze(strich.Text, strich.Strich.von,
            QString(static_cast<qsizetype>(strich.Strich.bis - strich.Strich.von), u'-'));
      raster.Zeilen.push_back(strich);
    }
    Rasterzeile diff = zeile(Zeilenart::Differenz, i);
    const QString differenz = QString::number(s.Differenz);
    const int64_t diffAnfang = ende - differenz.size() + 1;
    Setze(diff.Text, diffAnfang, differenz);
    // The digit brought down lands one column to the right of `ende`. This row is thereby also the
    // Teildividend of the next step, which gets no row of its own.
    if (s.Heruntergeholt >= 0) diff.Text += QString::number(s.Heruntergeholt);
    // Both rows carry the same remainder: for 1 : 6, step 1 leaves 10 − 6 = 4 and step 2 leaves 40
    // − 36 = 4. If the first occurrence lies in the fold, only the last row is marked.
    if (fertig && d.Periodisch() && (i == erstesAuftreten || i == gesamt))
      diff.Markiert = {diffAnfang, ende + 1};
    raster.Zeilen.push_back(diff);
  }

  if (fertig && a.MitSchluss) {
    Rasterzeile satz = zeile(Zeilenart::Satz, bis);
    satz.Text = Schlusssatz(d);
    raster.Zeilen.push_back(satz);
  }
  for (const Rasterzeile& z : raster.Zeilen)
    raster.Breite = std::max<int64_t>(raster.Breite, z.Text.size());
  return raster;
}

}  // namespace rechenweg
