#include <QApplication>

#include "window/Zirkaden.h"

int main(int argc, char** argv) {
  QApplication anwendung(argc, argv);
  TZirkade zirkade;
  zirkade.show();
  const int ergebnis = QApplication::exec();
  RestStelle.Freigeben();
  return ergebnis;
}
