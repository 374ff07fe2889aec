#include "platform/Drucker.h"

#include "platform/Laufzeitfehler.h"
#include "platform/QtOberflaeche.h"

namespace plattform {

std::unique_ptr<Drucker> QtOberflaeche::Standarddrucker() {
  throw Laufzeitfehler(fehlertext::KeinStandarddrucker());
}

}  // namespace plattform
