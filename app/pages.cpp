// Our own pages as HTML: the walkthrough from the steps' table, the privacy page from the stored
// keys (shell/stored_keys.h). Plain text in the tables; **...** becomes <strong>.
#include "app/pages.h"

#include <set>
#include <string_view>
#include <vector>

#include "services/walkthrough_steps.h"
#include "shell/stored_keys.h"

namespace pages {

namespace {

// The views own no characters, so the text they point at has to live as long as the static table
// in rooms().
struct Room {
  int number;
  std::string_view title, lead;
};
struct Step {
  std::string_view id;
  // Matches a Room::number. The walkthrough is built by looping over the rooms and picking out
  // their steps, so a step whose number no room has appears on neither form of it, though
  // spotList() still lists its spot.
  int room;
  std::string_view spot, text;
};

// The table macro applies PAGES_ROOM to each of its rows, and the comma at the end of PAGES_ROOM
// separates the resulting elements. The vector is built at the first call and shared by later
// ones. Its order is the order of the rooms in the walkthrough.
const std::vector<Room>& rooms() {
#define PAGES_ROOM(n, title, lead) Room{n, title, lead},
  static const std::vector<Room> table{WALKTHROUGH_ROOMS(PAGES_ROOM)};
#undef PAGES_ROOM
  return table;
}

// Works as rooms() does. The macro has to take all five columns of a row, but `done` is dropped
// here because no page shows it.
const std::vector<Step>& steps() {
#define PAGES_STEP(id, room, spot, done, text) Step{id, room, spot, text},
  static const std::vector<Step> table{WALKTHROUGH_STEPS(PAGES_STEP)};
#undef PAGES_STEP
  return table;
}

// Goes byte by byte. The bytes of a multi-byte UTF-8 character never equal one of these four ASCII
// characters, so such text passes through whole. The double quote is replaced so that the result
// can also stand in an attribute. The apostrophe is not, so attributes filled from here must be
// written in double quotes.
std::string escape(std::string_view s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Escaped, with **...** as <strong>.
std::string markup(std::string_view s) {
  std::string out;
  bool strong = false;
  for (size_t i = 0; i < s.size(); ++i) {
    // At the last character substr gives a view of length one, so a single asterisk at the end is
    // plain text and nothing is read past the end. For example, "a **b** c" becomes "a
    // <strong>b</strong> c".
    if (s.substr(i, 2) == "**") {
      out += strong ? "</strong>" : "<strong>";
      strong = !strong;
      // Skips the second asterisk of the pair. Without it, "***" would count as two overlapping
      // markers.
      ++i;
    } else {
      out += escape(s.substr(i, 1));
    }
  }
  // Closes a marker that has no partner, so the bold cannot run on into the rest of the page:
  // "**a" gives "<strong>a</strong>".
  if (strong) out += "</strong>";
  return out;
}

// Put into the page itself, so it needs no separate style file. The classes `here` and `before`
// appear nowhere in the generated HTML: kScript sets them at run time, and the names must agree in
// both places. The image rule fits the attributes written in walkthroughHtml(): 288 wide at 16/9
// is 162 high.
const char* kStyle = R"(<style>
:root{color-scheme:dark;--bg:#1d1712;--card:#2b221a;--line:#4a3b2c;--text:#efe4d2;--dim:#b9a88f;--gold:#e0b15a}
*{box-sizing:border-box}
body{margin:0;background:var(--bg);color:var(--text);font:17px/1.5 system-ui,-apple-system,"Segoe UI",Roboto,sans-serif}
main{max-width:40rem;margin:0 auto;padding:1rem 1rem 4rem}
h1{font-size:1.5rem;margin:.5rem 0 1rem;color:var(--gold)}
h2{font-size:1.15rem;margin:1.6rem 0 .3rem;color:var(--gold)}
p{margin:.4rem 0}
.lead{color:var(--dim);font-style:italic}
details{background:var(--card);border:1px solid var(--line);border-radius:.6rem;margin:.5rem 0}
summary{cursor:pointer;padding:.8rem 1rem;min-height:2.75rem;list-style-position:inside}
details[open] summary{border-bottom:1px solid var(--line)}
details>div{padding:.6rem 1rem .9rem}
img{display:block;width:100%;max-width:288px;height:auto;aspect-ratio:16/9;border-radius:.4rem;margin:.2rem 0 .6rem;background:#000}
strong{color:var(--gold)}
ul{padding-left:1.2rem}
li{margin:.3rem 0}
table{border-collapse:collapse;width:100%;margin:.5rem 0}
th,td{text-align:left;vertical-align:top;border-bottom:1px solid var(--line);padding:.4rem .3rem}
code{font-size:.9em;color:var(--gold)}
.here{border-color:var(--gold);box-shadow:0 0 0 2px var(--gold)}
.here summary::after{content:" - your next step";color:var(--gold)}
.before,.room.before{display:none}
#earlier{margin:1rem 0}
button{font:inherit;color:var(--text);background:var(--card);border:1px solid var(--line);border-radius:.6rem;padding:.6rem 1rem;min-height:2.75rem;width:100%}
</style>
)";

// Leaves body and main open, so each caller has to close both. The title is escaped here and is
// passed in as plain text; kStyle is markup already and goes in as it is.
std::string head(std::string_view title) {
  return "<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<meta name=\"referrer\" content=\"no-referrer\">\n<title>" +
         escape(title) + "</title>\n" + kStyle + "</head>\n<body>\n<main>\n";
}

// Opened at #STEP: that step first (under the page's title), marked; the steps and rooms before it
// folded away behind a button.
const char* kScript = R"(<script>
(function(){
  var steps = Array.prototype.slice.call(document.querySelectorAll('details.step'));
  var earlier = document.getElementById('earlier'), button = earlier.querySelector('button');
  function show(){
    var id = decodeURIComponent(location.hash.slice(1)), at = -1;
    steps.forEach(function(s, i){ if (s.id === id) at = i; });
    steps.forEach(function(s, i){
      s.classList.toggle('before', at > 0 && i < at);
      s.classList.toggle('here', i === at);
    });
    Array.prototype.forEach.call(document.querySelectorAll('section.room'), function(r){
      r.classList.toggle('before', !r.querySelector('details.step:not(.before)'));
    });
    earlier.hidden = !(at > 0);
    button.textContent = 'Show the ' + at + (at === 1 ? ' step' : ' steps') + ' before';
    // The browser's own jump to the fragment's element would hide the title above it.
    if (at >= 0) window.scrollTo(0, 0);
  }
  button.addEventListener('click', function(){
    document.querySelectorAll('.before').forEach(function(e){ e.classList.remove('before'); });
    earlier.hidden = true;
  });
  window.addEventListener('hashchange', show);
  window.addEventListener('load', show);
  show();
})();
</script>
)";

// How the game is played, for a player who has not read the instructions.
const std::string_view kHowThingsWork[] = {
    "The arrows at the left and right edge turn you to the next wall (the desk wall at the left end, the corner at "
    "the right end). Tapping something in a wall opens a close view of it; the arrow at the bottom right takes you "
    "back to the wall.",
    "**Tap** a loose thing to pick it up. It flies into the bar at the left; the newest item is always on top. Five "
    "places of the bar show at a time: the small arrow above the bar scrolls down the list, the arrow below it "
    "scrolls back.",
    "**Drag** an item from the bar onto the thing you want to use it on. If nothing happens, it flies back to the "
    "bar: no harm done.",
    "Some things come in sets (lords, lion figures, knives, biscuits, jade pieces, sticks). They stack in one place "
    "of the bar with a number on it; drag the stack to place one piece at a time.",
    "Seven items are looked at rather than used: the mug, the mummy, the lidded urn, the marked paper, the magnet, "
    "the clay pot and the rag doll. Touch them in the bar to see them up close; the cross at the top right puts the "
    "close look away.",
    "Dial locks: tap the lid first, then tap each dial to turn it one symbol on. Dials only turn forward; if you "
    "overshoot, step out of the close view and back in, and every dial starts again. A lock only opens once you "
    "have found its clue.",
};

}  // namespace

// The texts go in unescaped, because Markdown reads **...** as bold by itself. The blank lines
// around headings, leads and lists matter too, since they keep these apart as separate blocks.
std::string walkthroughMarkdown() {
  std::string m =
      "# Walkthrough: Escape the Study\n\n"
      "<!-- Made by build/roomescape-pages --markdown from services/walkthrough_steps.h; the CTest test\n"
      "     walkthrough.current fails when it is not what the table says. The same steps make the\n"
      "     walkthrough page the game opens (walkthrough.html). -->\n\n"
      "The whole solution, room by room.\n\nHow things work:\n\n";
  for (std::string_view item : kHowThingsWork) m += "- " + std::string(item) + "\n";
  // Declared outside the loop over the rooms, so the numbers run on: if the first room has three
  // steps, the second starts at 4.
  int number = 0;
  for (const Room& r : rooms()) {
    m += "\n## " + std::to_string(r.number) + ". " + std::string(r.title) + "\n\n_" + std::string(r.lead) + "_\n\n";
    // Scans the whole step table once for each room. Steps are therefore grouped by room even if
    // their rows are mixed in the table, and within a room they keep the order of the rows.
    for (const Step& s : steps())
      if (s.room == r.number) m += std::to_string(++number) + ". " + std::string(s.text) + "\n";
  }
  m += "\n---\n\nThis route is also the game's full-game test, `tests/scenarios/full_game.txt`, played by the\n"
       "headless runner; its `# step` lines are these steps.\n";
  return m;
}

// Builds the elements kScript looks up: `details.step`, `section.room`, and `#earlier` with a
// button inside. A change to one of these names has to be made in the script, and mostly in kStyle
// as well.
std::string walkthroughHtml() {
  std::string h = head("Walkthrough - Escape the Study");
  h += "<h1>Walkthrough: Escape the Study</h1>\n"
       "<p>The whole solution, room by room. Every step is folded away: tap a step to see it, so nothing "
       "is given away before you ask.</p>\n"
       "<details class=\"how\"><summary>How things work</summary><div><ul>\n";
  for (std::string_view item : kHowThingsWork) h += "<li>" + markup(item) + "</li>\n";
  // Starts hidden, so a page opened without a fragment shows no button. The script reveals it only
  // when at least one step comes before the one asked for, and then puts the number into its text.
  h += "</ul></div></details>\n"
       "<div id=\"earlier\" hidden><button type=\"button\">Show the steps before</button></div>\n";
  // Counted in the same way as in walkthroughMarkdown(), so a step has the same number in both.
  int number = 0;
  for (const Room& r : rooms()) {
    h += "<section class=\"room\" id=\"room-" + std::to_string(r.number) + "\">\n<h2>" + std::to_string(r.number) +
         ". " + escape(r.title) + "</h2>\n<p class=\"lead\">" + markup(r.lead) + "</p>\n";
    for (const Step& s : steps()) {
      // Skipped before the count goes up, so steps of other rooms use no number.
      if (s.room != r.number) continue;
      ++number;
      // The id is what the fragment in walkthrough.html#STEP is compared with, so it must be
      // unique: with duplicates the script settles on the last one. Width and height let the
      // browser reserve the picture's space before it has loaded, so the text below does not jump.
      h += "<details class=\"step\" id=\"" + escape(s.id) + "\"><summary>Step " + std::to_string(number) +
           "</summary><div><img src=\"spots/" + escape(s.spot) +
           ".png\" loading=\"lazy\" width=\"288\" height=\"162\" alt=\"\"><p>" + markup(s.text) +
           "</p></div></details>\n";
    }
    h += "</section>\n";
  }
  h += "<p><a href=\"privacy.html\">Privacy</a></p>\n</main>\n";
  // Has to come after the sections and the `earlier` block, because the script looks them up as
  // soon as it runs.
  h += kScript;
  h += "</body>\n</html>\n";
  return h;
}

// Only the table of keys follows the code. The paragraphs after it are fixed text and have to be
// edited by hand when what the game stores or sends changes.
std::string privacyHtml() {
  std::string h = head("Privacy - Escape the Study");
  h += "<h1>Privacy</h1>\n"
       "<p>What this build of Escape the Study keeps on your device, and what it sends.</p>\n"
       "<h2>What the game keeps on your device</h2>\n<table>\n"
       "<tr><th>Store</th><th>Key</th><th>What it holds</th></tr>\n";
  // One row for each stored key. Store and key are only escaped, so asterisks in them would stay
  // as written, while the description may use **...** for bold. The sentence "Nothing else is
  // kept" below holds only as long as storedKeys() is complete.
  for (const game::StoredKey& v : game::storedKeys())
    h += "<tr><td><code>" + escape(v.store) + "</code></td><td><code>" + escape(v.key) + "</code></td><td>" +
         markup(v.holds) + "</td></tr>\n";
  h += "</table>\n"
       "<p>Nothing else is kept. In the browser each store is an entry of the browser's local storage for "
       "the site the game comes from, under the store's name. On the desktop each store is a file "
       "<code>NAME.json</code> in the game's data folder: <code>$ROOMESCAPE_DATA_DIR</code>, else "
       "<code>$XDG_DATA_HOME/roomescape</code>, else <code>~/.local/share/roomescape</code>. Deleting it "
       "(or clearing the site's data in the browser) starts the game as new.</p>\n"
       "<h2>What the game sends</h2>\n"
       "<p>Nothing. In this build the advertising (the banner, the full-screen advertisements and the hint "
       "video), the push notifications and the rating prompt are simulated by the game itself: it draws "
       "them, and no advertising, push or rating service is contacted. To know whether you are online the "
       "game asks the device (the browser's online state, or the desktop's list of network connections); "
       "it sends nothing to find out.</p>\n"
       "<h2>Pages opened in your browser</h2>\n"
       "<p>The walkthrough and this page come with the game. The rate buttons, the more-games button and "
       "the games of the more-games panel open pages of the app store in your browser, only when you tap "
       "them, and the game adds nothing about you to those addresses. In the browser, the game, its pages "
       "and the walkthrough's pictures are fetched from the site that serves them, as any web page is.</p>\n"
       "<p><a href=\"walkthrough.html\">Walkthrough</a></p>\n</main>\n</body>\n</html>\n";
  return h;
}

// The set only remembers what has been seen; the output follows the step table, not the set's
// sorted order. Spots a, b, a give the lines a and b. The views in the set stay valid because the
// table is static.
std::string spotList() {
  std::string out;
  std::set<std::string_view> seen;
  for (const Step& s : steps())
    if (seen.insert(s.spot).second) out += std::string(s.spot) + "\n";
  return out;
}

}  // namespace pages
