#pragma once
// The coach's texts in the language installed now (setup/Language.h).

#include "coach/CoachTexts.h"

namespace vuzla {

CoachTexts TranslatedCoachTexts();

}  // namespace vuzla
