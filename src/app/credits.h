// The notice of thanks that the first start shows.
#pragma once

#include "platform/files/settings.h"

namespace zelmora {

void ShowCreditsOnce(Settings& settings);

}  // namespace zelmora
