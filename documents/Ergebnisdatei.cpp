#include "window/Zirkaden.h"

void TZirkade::SpeichernClick(QObject*) {}

void TZirkade::LadenClick(QObject*) {}
