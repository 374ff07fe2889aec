// SPDX-License-Identifier: GPL-3.0-or-later
#include "Schriftersetzung.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace plattform {

void SchriftenErsetzen() {
  // Liberation Sans hat dieselben Maße wie Arial; DejaVu Sans nur, falls sie fehlt.
  QFont::insertSubstitutions(QStringLiteral("Arial"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  QFont::insertSubstitutions(QStringLiteral("Kids"), {QStringLiteral("Comic Neue")});
}

}  // namespace plattform
