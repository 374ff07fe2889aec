#include "window/Zirkaden.h"

void TZirkade::RechneClick(QObject*) {}
