// The bar's first-entry set-up and the press on a slot: open the examine panel, or start a drag.
#pragma once

#include "platform/node.h"
#include "shell/ads.h"

namespace inventory {

// `inventrys`: every slot gets its id and its press handler, the panel's close button is armed and
// the scroll arrows are armed for the bar's first frame.
void inventrys(game::Ads& a);

// `pannalscontentclicks`: a press on slot md<N>.
void pannalscontentclicks(game::Ads& a, pf::Event& e);

}  // namespace inventory
