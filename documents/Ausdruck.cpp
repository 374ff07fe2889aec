#include "window/Zirkaden.h"

void TZirkade::DruckenClick(QObject*) {}
