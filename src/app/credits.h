// The notice of thanks that the first start shows.
#pragma once

#include "platform/settings.h"

namespace zelmora {

void ShowCreditsOnce(Settings& settings);

}  // namespace zelmora
