// Where the screens' controls and the play HUD sit on the 960 x 540 design canvas. The logic places
// every named instance from here; the art draws inside these boxes. Boxes are {x, y, w, h} in the
// parent's coordinates; an object's origin is its box's top-left unless said otherwise.
//
// Fingertip size: the canvas is stretched to the whole screen, so on an 844 x 390 landscape phone one
// design pixel is 0.88 CSS px across and 0.72 down. Every control is at least kMinControlW x
// kMinControlH design px, which is 44 CSS px or more both ways there (and on a 1180 x 820 tablet).
#pragma once

#include "platform/geometry.h"

namespace layout {

using pf::Rect;

constexpr double W = 960, H = 540;
constexpr double kMinControlW = 52, kMinControlH = 62;

// ---- Screens outside play (children of the controller on their own step) ----------------------
// Menu "playpage".
constexpr Rect kPlayBtn{370, 248, 220, 86};      // play_btn, big and central, clear of the end screen's again_btn
constexpr Rect kContinueBtn{604, 256, 200, 70};  // continue_btn, beside play (shown while a save exists)
constexpr Rect kRateBtn{40, 450, 150, 64};       // rateBtn, bottom-left on every screen that has it
constexpr Rect kRateBtnMain{110, 450, 150, 64};  // rateBtn on "main", clear of the inventory bar
constexpr Rect kBlockAds{770, 450, 150, 64};     // blockAds, bottom-right
// blockAds on "main": left of where the close-ups' Down arrow sits, so that a second tap on Down
// (which leads back to "main") never lands on it.
constexpr Rect kBlockAdsMain{656, 450, 150, 64};
constexpr Rect kMoreGames{215, 450, 150, 64};  // MoreGamesButton, beside rateBtn (menu only)
constexpr Rect kPrivacy{595, 450, 150, 64};    // PrivacyPolicyLink (menu only)
// mute_btn on the menu, top-right (fingertip-sized on phones), left of where a full-screen ad's close
// control sits (services::kCloseBox, x 880..946, y 10..76): the second tap of a double tap that closes
// the splash's ad lands on the menu beneath it, and must find nothing there.
constexpr Rect kMuteMenu{780, 16, 72, 72};
// Instruction screen "instrcutionpage".
constexpr Rect kNextBtn{700, 340, 200, 80};  // next_btns
// End screen "finalpages".
constexpr Rect kTotalTxt{330, 220, 300, 90};        // total_txt, the score
constexpr Rect kAgainBtn{380, 340, 200, 80};        // again_btn
constexpr Rect kMoreGamesPanel{200, 440, 560, 72};  // MoreGamesPanel, between rateBtn and blockAds
// Splash (start-up step): the SplashClip covers the canvas.
constexpr Rect kFull{0, 0, W, H};

// ---- Play HUD (children of the controller on every scene step) ---------------------------------
// Arrows: Left just right of the bar, Right at the right edge, Down at the bottom centre.
constexpr Rect kLeftBtn{104, 226, 64, 88};
constexpr Rect kRightBtn{888, 226, 64, 88};
constexpr Rect kDownBtn{868, 462, 80, 64};  // bottom-right, clear of the banner strip
// Top-right cluster: the clock, the hint button, the ad countdown, pause.
constexpr Rect kTimerTxt{590, 14, 110, 44};  // timer_txt
constexpr Rect kWalkBtn{708, 4, 62, 62};     // walk_btn, the hint button
constexpr Rect kAdPlate{778, 14, 110, 44};   // the ad countdown's plate: "Ad in" and the seconds
constexpr Rect kAdTxt{834, 14, 50, 44};      // txt1, the ad countdown's number, on the plate's right
constexpr Rect kPauseBtn{894, 4, 62, 62};    // pause_btn, frame 1 playing, frame 2 paused
// The pause overlay covers the scene and the bar; its own resume control (the second pause_btn,
// inside the holder `pauseHolder`) sits in its middle. The HUD pause_btn stays pressable above it.
constexpr Rect kPauseBg{0, 0, W, H};
constexpr Rect kPauseHolder{400, 300, 160, 72};  // holder clip on the overlay; its button fills it
constexpr Rect kMutePause{578, 300, 72, 72};     // mute_btn on the overlay, right of the resume control

// Inventory bar `pannals`: a column on the left edge. Its `content` scrolls vertically inside a
// window of five places; Up_Arr above, Down_Arr below. Anchors nn<i> are in content coordinates.
constexpr double kBarX = 6, kBarY = 64;          // pannals position
constexpr Rect kBarFrame{0, 0, 88, 420};         // the bar's backing, pannals coordinates
constexpr Rect kBarWindow{4, 36, 80, 350};       // the visible part of the content
constexpr Rect kUpArr{10, -28, 68, 62};          // Up_Arr (pannals coordinates), fingertip-sized
constexpr Rect kDownArr{10, 386, 68, 62};        // Down_Arr
constexpr double kContentX = 4, kContentY = 20;  // content's start offset (pannals coordinates)
constexpr double kPlaceStep = 69.4;              // 5 places = 347, one scroll step
constexpr double kAnchorX = 4, kAnchorY0 = 20;   // nn0 at (kAnchorX, kAnchorY0); nn<i> below it
constexpr Rect kSlot{0, 0, 72, 64};              // a slot md<N>, origin top-left
constexpr double kSlotRestX = -900;              // where untaken slots rest (content x), out of view
constexpr Rect kBadge{42, 38, 30, 24};           // gtxt, the count badge inside slots 36..41
inline double anchorY(int i) {
  return kAnchorY0 + i * kPlaceStep;
}

// Drag proxy `called`: origin at the picture's centre; the picture spans kProxy around it.
constexpr Rect kProxy{-36, -32, 72, 64};
// Pick-up flight points (root coordinates): the big view and the bar's first place.
constexpr double kFlightBigX = 450, kFlightBigY = 217;
constexpr double kFlightBarX = 40, kFlightBarY = 110;
constexpr double kShortFlightX = 470, kShortFlightY = 230;

// Examine panel `panel`: origin at (507, 180) when open, (1500, 230) when closed. The page is drawn
// around the origin inside kPanelPage; its close button `btn` at the page's top-right corner.
constexpr double kPanelOpenX = 507, kPanelOpenY = 180;
constexpr double kPanelClosedX = 1500, kPanelClosedY = 230;
constexpr Rect kPanelPage{-300, -150, 600, 450};  // panel coordinates: x 207..807, y 30..480 on screen
constexpr Rect kPanelBtn{236, -150, 62, 62};      // btn, close
// A page's prop (its own box 420 x 340) stands centred on the page: origin at (-210, -95).
constexpr double kPagePropX = -210, kPagePropY = -95;
constexpr Rect kWhiteTween{0, 0, W, H};  // the dimmer

// Overlays: the hint offer dialog, the offline pop-up, the ad-break overlay.
constexpr Rect kDialog{230, 120, 500, 300};  // watch_vid (HintVideoDialog); children in its coordinates
constexpr Rect kVidYes{60, 200, 160, 70};    // vid_Btn
constexpr Rect kVidNo{280, 200, 160, 70};    // vidNo_Btn
constexpr Rect kPopUp{0, 0, W, H};           // popUp (OfflinePopUp) covers everything
constexpr Rect kOkBtn{400, 330, 160, 70};    // okBtn, in popUp coordinates
constexpr Rect kAdBreak{0, 0, W, H};         // nMc (AdBreakOverlay)
constexpr Rect kBanner{320, 490, 320, 50};   // where the banner service shows its strip
constexpr Rect kAdOnlyBadge{8, 8, 170, 36};  // AdOnlyBadge, top-left corner of the menu

// Fade `BlackTween` covers the canvas and never takes input.
constexpr Rect kBlackTween{0, 0, W, H};

// The exit door `door` in "f26" (ExitDoorClip, root coordinates) and its child `hit`, the key's drop
// area around the keyhole (door coordinates).
constexpr Rect kExitDoor{330, 40, 300, 420};
constexpr Rect kDoorHit{200, 190, 70, 90};

}  // namespace layout
