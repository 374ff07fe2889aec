// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dateinamen.h"

#include <QChar>

namespace plattform {

namespace {

// Converts file names between raw bytes and QString without loss. NameAusBytes copies valid UTF-8
// as text and maps each other byte to a lone surrogate counted from this constant, and
// BytesDesNamens reverses that. GezeigterName makes a name displayable, but its result no longer
// leads back to the file. NameAusAdresse feeds the decoded bytes of a URL into NameAusBytes.
constexpr char16_t kErstesFremdesByte = 0xDC80;

// Die Länge der gültigen UTF-8-Folge ab `i` (kürzeste Form, kein Surrogat, höchstens U+10FFFF),
// sonst 0.
qsizetype FolgeBei(const QByteArray& bytes, qsizetype i) {
  const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(bytes.at(k)); };
  const unsigned char erstes = byte(i);
  if (erstes < 0x80) return 1;
  qsizetype laenge = 0;
  unsigned char von = 0x80, bis = 0xBF;  // Bereich des zweiten Bytes
  // C0 and C1 are left out because they could only start overlong forms of ASCII characters.
  if (erstes >= 0xC2 && erstes <= 0xDF) {
    laenge = 2;
  } else if (erstes >= 0xE0 && erstes <= 0xEF) {
    laenge = 3;
    // The narrowed ranges exclude overlong forms after E0 and F0, surrogates after ED (ED A0 80
    // would be U+D800) and values above U+10FFFF after F4.
    if (erstes == 0xE0) von = 0xA0;
    if (erstes == 0xED) bis = 0x9F;
  } else if (erstes >= 0xF0 && erstes <= 0xF4) {
    laenge = 4;
    if (erstes == 0xF0) von = 0x90;
    if (erstes == 0xF4) bis = 0x8F;
  } else {
    return 0;
  }
  // Must come before the reads below, since a name may end in the middle of a sequence.
  if (i + laenge > bytes.size()) return 0;
  if (byte(i + 1) < von || byte(i + 1) > bis) return 0;
  for (qsizetype k = 2; k < laenge; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return laenge;
}

bool IstFremdesByte(char16_t zeichen) { return zeichen >= kErstesFremdesByte && zeichen <= 0xDCFF; }

}  // namespace

QString NameAusBytes(const QByteArray& bytes) {
  QString name;
  name.reserve(bytes.size());
  for (qsizetype i = 0; i < bytes.size();) {
    const qsizetype folge = FolgeBei(bytes, i);
    if (folge == 0) {
      // A Latin-1 E4 followed by "r" is no valid sequence and becomes U+DCE4. One byte is
      // consumed, so the "r" is examined afresh.
      name += QChar(static_cast<char16_t>(kErstesFremdesByte +
                                          static_cast<unsigned char>(bytes.at(i)) - 0x80));
      ++i;
      continue;
    }
    name += QString::fromUtf8(bytes.constData() + i, folge);
    i += folge;
  }
  return name;
}

// Valid text is collected and encoded in one piece up to the next foreign byte. The look at the
// preceding unit matters because U+1F480 is stored as D83D DC80, whose second half lies in the
// foreign range but belongs to the pair.
QByteArray BytesDesNamens(const QString& name) {
  QByteArray bytes;
  bytes.reserve(name.size());
  qsizetype stueck = 0;  // Anfang des Texts seit dem letzten fremden Byte
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t zeichen = name.at(i).unicode();
    // Ein fremdes Byte steht allein; hinter einem ersten Teil eines Paars wäre es keines.
    if (!IstFremdesByte(zeichen) || (i > 0 && name.at(i - 1).isHighSurrogate())) continue;
    bytes += QStringView(name).sliced(stueck, i - stueck).toUtf8();
    bytes += static_cast<char>(zeichen - kErstesFremdesByte + 0x80);
    stueck = i + 1;
  }
  bytes += QStringView(name).sliced(stueck).toUtf8();
  return bytes;
}

QString GezeigterName(const QString& name) {
  QString gezeigt = name;
  for (qsizetype i = 0; i < gezeigt.size(); ++i)
    if (IstFremdesByte(gezeigt.at(i).unicode()) && !(i > 0 && name.at(i - 1).isHighSurrogate()))
      gezeigt[i] = QChar::ReplacementCharacter;
  return gezeigt;
}

QString NameAusAdresse(const QUrl& adresse) {
  if (!adresse.isLocalFile()) return {};
  // The fully encoded path is pure ASCII, so toLatin1 loses nothing, and %E4 arrives as the byte
  // E4 instead of being decoded as text first.
  return NameAusBytes(QByteArray::fromPercentEncoding(adresse.path(QUrl::FullyEncoded).toLatin1()));
}

}  // namespace plattform
