// SPDX-License-Identifier: GPL-3.0-or-later
#include "HtmlSchreiber.h"

#include "Zeichenbreiten.h"

namespace dokumente {

namespace {

// Quotes are escaped along with & and the angle brackets because the text also goes into the style
// attribute, where a bare double quote would end the attribute.
void Anhaengen(QString& html, QStringView text) {
  for (QChar zeichen : text) {
    switch (zeichen.unicode()) {
      case u'&':
        html += QStringLiteral("&amp;");
        break;
      case u'<':
        html += QStringLiteral("&lt;");
        break;
      case u'>':
        html += QStringLiteral("&gt;");
        break;
      case u'"':
        html += QStringLiteral("&quot;");
        break;
      case u'\'':
        html += QStringLiteral("&#39;");
        break;
      // The tab is taken out before the test for control characters; the pre-wrap on the div keeps
      // its width visible.
      case u'\t':
        html += zeichen;
        break;
      default:
        html += plattform::IstSteuerzeichen(zeichen.unicode()) ? QChar(u' ') : zeichen;
    }
  }
}

// The mask drops the alpha bits and the padding keeps six digits: 0xFF00000A becomes #00000a.
QString Farbcode(plattform::Farbe farbe) {
  return QStringLiteral("#%1").arg(farbe & 0xFFFFFF, 6, 16, QChar(u'0'));
}

}  // namespace

QString HtmlSchreiben(const std::vector<plattform::Absatz>& absaetze,
                      const plattform::Schriftangaben& schrift) {
  QString html = QStringLiteral(
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>\n"
      "<div style=\"font-family:'");
  Anhaengen(html, schrift.name);
  html += QStringLiteral("';font-size:%1pt;white-space:pre-wrap").arg(schrift.punkte);
  if (schrift.fett) html += QStringLiteral(";font-weight:bold");
  if (schrift.kursiv) html += QStringLiteral(";font-style:italic");
  // Both decorations share one property, because a second text-decoration would replace the first
  // instead of adding to it.
  if (schrift.unterstrichen || schrift.durchgestrichen)
    html += QStringLiteral(";text-decoration:") +
            (schrift.unterstrichen ? QStringLiteral(" underline") : QString()) +
            (schrift.durchgestrichen ? QStringLiteral(" line-through") : QString());
  html += QStringLiteral("\">\n");
  for (const plattform::Absatz& absatz : absaetze) {
    html += QStringLiteral("<p style=\"margin:0\">");
    // A <p> without content would have no height, so the blank line would vanish on pasting.
    if (absatz.text.isEmpty()) html += QStringLiteral("<br>");
    for (size_t lauf = 0; lauf < absatz.farben.size(); ++lauf) {
      // A run stores only its start; it ends where the next one starts or at the end of the text.
      // Runs at 0 and 4 in ten characters cover 0 to 4 and 4 to 10.
      const qsizetype von = absatz.farben[lauf].anfang;
      const qsizetype bis =
          lauf + 1 < absatz.farben.size() ? absatz.farben[lauf + 1].anfang : absatz.text.size();
      if (bis <= von) continue;
      html += QStringLiteral("<span style=\"color:%1\">").arg(Farbcode(absatz.farben[lauf].farbe));
      Anhaengen(html, QStringView(absatz.text).sliced(von, bis - von));
      html += QStringLiteral("</span>");
    }
    html += QStringLiteral("</p>\n");
  }
  html += QStringLiteral("</div>\n</body></html>\n");
  return html;
}

}  // namespace dokumente
