/*
 * Hands out the default printer for the Qt surface, throwing if none exists.
 */
#include "platform/Drucker.h"

#include "platform/QtDrucker.h"
#include "platform/QtOberflaeche.h"

namespace plattform {

std::unique_ptr<Drucker> QtOberflaeche::Standarddrucker() { return QtDrucker::Standarddrucker(); }

}  // namespace plattform
