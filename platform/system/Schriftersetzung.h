// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace plattform {

// Ersetzt die Schriften, die es unter Linux nicht gibt, durch gleich große ähnliche. Die
// Fenster behalten die alten Namen, nur gezeichnet wird mit dem Ersatz. Welche Schriften ein
// System hat, weiß nur seine Plattform; unter Windows gäbe es hier nichts zu tun.
void SchriftenErsetzen();

}  // namespace plattform
