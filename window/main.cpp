#include <QApplication>

#include "Programmstart.h"
#include "Zirkaden.h"

int main(int argc, char** argv) {
  QApplication anwendung(argc, argv);
  fenster::AnwendungEinrichten(anwendung);
  int ergebnis = 0;
  {
    TZirkade zirkade;
    zirkade.ensurePolished();
    zirkade.adjustSize();
    fenster::InDieMitte(zirkade);
    zirkade.show();
    ergebnis = QApplication::exec();
  }
  RestStelle.Freigeben();
  return ergebnis;
}
