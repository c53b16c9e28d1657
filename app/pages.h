// Our own pages, made at build time: the walkthrough (from the solution's steps,
// services/walkthrough_steps.h) and the privacy page (from the table of stored keys,
// shell/stored_keys.*). Built from those alone, so the web build compiles it for the build machine too.
#pragma once

#include <string>

namespace pages {

// The walkthrough, room by room; each step folded behind a tap, with the picture of its spot
// (spots/SCENE.png, loaded only when the step is opened). Opened at walkthrough.html#STEP, the page
// shows that step first and folds the earlier ones away.
std::string walkthroughHtml();

// The same steps as docs/WALKTHROUGH.md.
std::string walkthroughMarkdown();

// What the game keeps on the device and what it sends: nothing, in this build.
std::string privacyHtml();

// The scenes whose pictures the walkthrough shows, once each, in the order of the steps.
std::string spotList();

}  // namespace pages
