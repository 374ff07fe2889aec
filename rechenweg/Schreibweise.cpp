// SPDX-License-Identifier: GPL-3.0-or-later
#include "Schreibweise.h"

#include <QStringList>
#include <algorithm>

#include "Langdivision.h"

namespace rechenweg {

namespace {

const char* const kZiffernwoerter[] = {"null", "eins",  "zwei",   "drei", "vier",
                                       "fünf", "sechs", "sieben", "acht", "neun"};

// Bis zu dieser Länge liest man die Periode ganz vor.
constexpr int64_t kVorgeleseneZiffern = 24;
// Von einer längeren so viele.
constexpr int64_t kAnfangDerLangenPeriode = 12;

QString Ziffernwoerter(const std::string& ziffern) {
  QString text;
  // Each word brings its own space in front, so callers append the result directly to the previous
  // word. The characters must be '0' to '9', as they serve as index into the table.
  for (const char c : ziffern) text += u' ' + QString::fromUtf8(kZiffernwoerter[c - '0']);
  return text;
}

QString Unter100(int64_t n, bool amEnde) {
  static const char* const bis19[] = {"",         "ein",      "zwei",     "drei",     "vier",
                                      "fünf",     "sechs",    "sieben",   "acht",     "neun",
                                      "zehn",     "elf",      "zwölf",    "dreizehn", "vierzehn",
                                      "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
  static const char* const zehner[] = {"",        "",        "zwanzig", "dreißig", "vierzig",
                                       "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};
  // "eins" stands only at the very end of a number; before "hundert" or "tausend" it is "ein". In
  // 21 the table supplies "ein" for "einundzwanzig".
  if (n == 1) return QString::fromUtf8(amEnde ? "eins" : "ein");
  if (n < 20) return QString::fromUtf8(bis19[n]);
  const QString z = QString::fromUtf8(zehner[n / 10]);
  if (n % 10 == 0) return z;
  return QString::fromUtf8(bis19[n % 10]) + QStringLiteral("und") + z;
}

QString Unter1000(int64_t n, bool amEnde) {
  QString text;
  // A single hundred is just "hundert", so 101 becomes "hunderteins" and 201 before "tausend"
  // becomes "zweihundertein".
  if (n >= 100)
    text = (n / 100 == 1 ? QString() : Unter100(n / 100, false)) + QStringLiteral("hundert");
  if (n % 100 != 0) text += Unter100(n % 100, amEnde);
  return text;
}

}  // namespace

QString Zahlwort(int64_t zahl) {
  if (zahl == 0) return QStringLiteral("null");
  if (zahl < 0) return QStringLiteral("minus ") + Zahlwort(-zahl);
  QStringList teile;
  const struct {
    int64_t wert;
    const char* einzahl;
    const char* mehrzahl;
  } grosse[] = {{1000000000000, "eine Billion", "Billionen"},
                {1000000000, "eine Milliarde", "Milliarden"},
                {1000000, "eine Million", "Millionen"}};
  // From large to small, because each pass leaves only the remainder for the next. 2300000 gives
  // "zwei Millionen" and leaves 300000 for the part below.
  for (const auto& g : grosse) {
    const int64_t anzahl = zahl / g.wert;
    zahl %= g.wert;
    if (anzahl == 0) continue;
    // A count above 1 goes through Zahlwort again, since there can be more than 999 Billionen.
    teile << (anzahl == 1 ? QString::fromUtf8(g.einzahl)
                          : Zahlwort(anzahl) + u' ' + QString::fromUtf8(g.mehrzahl));
  }
  QString rest;
  if (zahl >= 1000)
    rest =
        (zahl / 1000 == 1 ? QString() : Unter1000(zahl / 1000, false)) + QStringLiteral("tausend");
  if (zahl % 1000 != 0) rest += Unter1000(zahl % 1000, true);
  if (!rest.isEmpty()) teile << rest;
  return teile.join(u' ');
}

QString SchrankeHinweis() {
  return QStringLiteral(
             "Rechne hat an seiner Schranke von %1 Ziffern aufgehört; Periode und "
             "Vorperiode stehen hier nach der Zahlentheorie.")
      .arg(rechnen::Schranke);
}

int64_t Auslassungsgrenze(const Notationsform& form) {
  // With 50 digits and 2 edge lines this is 300. The two extra lines absorb the rounding up at the
  // start, so the first and last lines never overlap and a gap always remains.
  return int64_t{form.ZiffernJeZeile} * (2 * form.ZeilenAmRand + 2);
}

std::vector<Notationszeile> Schreibweise(const Division& d, const Notationsform& form) {
  // The second minus depends on the integer part, so that no "-0" appears.
  const QString kopf = QStringLiteral("%1%2 : %3 = %4%5")
                           .arg(d.Negativ() ? QStringLiteral("-") : QString())
                           .arg(d.Zaehler())
                           .arg(d.Nenner())
                           .arg(d.Negativ() && d.Ganzteil() != 0 ? QStringLiteral("-") : QString())
                           .arg(d.Ganzteil());
  const int64_t D = d.Nachkommastellen();
  std::vector<Notationszeile> zeilen;
  if (D == 0) {
    zeilen.push_back({kopf, {}, false});
    return zeilen;
  }
  const QString anfang = kopf + u',';
  // Follow-up lines are indented by this width, which puts their digits under the first decimal:
  // "1 : 7 = 0," takes 10 columns.
  const auto einzug = static_cast<int64_t>(anfang.size());
  const int64_t W = form.ZiffernJeZeile;
  const int64_t erstePeriodenstelle = d.Vorperiode() + 1;

  // Die Zeile mit den Stellen [von, bis].
  auto zeile = [&](int64_t von, int64_t bis, bool erste) {
    Notationszeile z;
    z.Text = erste ? anfang : QString(static_cast<qsizetype>(einzug), u' ');
    const std::string ziffern = d.Ziffernfolge(von, bis - von + 1);
    for (int64_t p = von; p <= bis; ++p) {
      // The period can begin in the middle of a line, after the Vorperiode. The bracket takes a
      // column of its own, whereas the bar only notes the current text length.
      if (d.Periodisch() && p == erstePeriodenstelle) {
        if (form.Klammern)
          z.Text += u'(';
        else
          z.Balken.von = z.Text.size();
      }
      // In every later line the period runs on from the first digit, so the bar starts again at
      // the indent.
      if (d.Periodisch() && p == von && p > erstePeriodenstelle && !form.Klammern)
        z.Balken.von = z.Text.size();
      z.Text += QChar(ziffern[static_cast<size_t>(p - von)]);
    }
    if (d.Periodisch() && !form.Klammern && bis >= erstePeriodenstelle)
      z.Balken.bis = z.Text.size();
    // The bracket closes only behind the last digit of all, however many lines lie between.
    if (d.Periodisch() && form.Klammern && bis == D) z.Text += u')';
    zeilen.push_back(z);
  };
  auto zeilenVon = [&](int64_t von, int64_t bis) {
    // Only the line with place 1 carries the head; the lines after the gap start at a higher place
    // and are indented.
    for (int64_t p = von; p <= bis; p += W) zeile(p, std::min(bis, p + W - 1), p == 1);
  };

  if (!d.Periodisch() || d.Periode() <= Auslassungsgrenze(form)) {
    zeilenVon(1, D);
    return zeilen;
  }
  // Die ersten Zeilen reichen über die Vorperiode und ZeilenAmRand volle Zeilen der Periode,
  // die letzten enden mit der letzten Periodenziffer.
  const int64_t randziffern = int64_t{form.ZeilenAmRand} * W;
  // Integer division rounds up to full lines: a Vorperiode of 3 with 100 edge digits gives 152 /
  // 50 · 50 = 150 places.
  const int64_t anfangBis = (d.Vorperiode() + randziffern + W - 1) / W * W;
  zeilenVon(1, anfangBis);
  Notationszeile luecke;
  luecke.Text = QString(static_cast<qsizetype>(einzug), u' ') +
                QStringLiteral("… %1 Ziffern …").arg(d.Periode());
  luecke.Auslassung = true;
  zeilen.push_back(luecke);
  // Counted back from the end, so these lines are all full but need not continue the line grid of
  // the beginning.
  zeilenVon(D - randziffern + 1, D);
  return zeilen;
}

QString Gesprochen(const Division& d) {
  QString text = (d.Negativ() && d.Ganzteil() != 0 ? QStringLiteral("minus ") : QString()) +
                 Zahlwort(d.Ganzteil());
  if (d.Nachkommastellen() == 0) return text;
  text += QStringLiteral(" Komma");
  // Vorperiode() is 0 for a terminating result, so there all decimals are taken: 1 : 8 reads "null
  // Komma eins zwei fünf". For a pure period nothing stands between "Komma" and "Periode".
  const int64_t vorne = d.Periodisch() ? d.Vorperiode() : d.Nachkommastellen();
  text += Ziffernwoerter(d.Ziffernfolge(1, vorne));
  if (!d.Periodisch()) return text;
  text += QStringLiteral(" Periode");
  if (d.Periode() <= kVorgeleseneZiffern)
    return text + Ziffernwoerter(d.Ziffernfolge(d.Vorperiode() + 1, d.Periode()));
  return text + Ziffernwoerter(d.Ziffernfolge(d.Vorperiode() + 1, kAnfangDerLangenPeriode)) +
         QStringLiteral(" und so weiter, %1 Ziffern").arg(d.Periode());
}

}  // namespace rechenweg
