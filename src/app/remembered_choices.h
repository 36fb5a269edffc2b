// The generator's options from one run to the next.
#pragma once

#include "app/form1_layout.h"
#include "platform/files/settings.h"

namespace zelmora {

// The lists must be filled. A value that is missing or that its control cannot take gives the
// default.
void RestoreChoices(Form1Layout& form, const Settings& settings);

// Failed writes are not reported: the next start just finds the older values.
void StoreChoices(const Form1Layout& form, Settings& settings);

}  // namespace zelmora
