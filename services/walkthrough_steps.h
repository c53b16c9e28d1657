// The solution of the game, step by step: the one table the walkthrough page is made from
// (app/pages.cpp), that the hint offer reads to open the page at the player's step
// (services/walkthrough.h), and that the full-game route follows (its `# step ID` lines, checked by
// tests/unit/test_walkthrough.cpp).
//
// WALKTHROUGH_ROOMS(R): R(number, title, lead) - one visit of a wall, in the route's order; `lead`
// says how to get there from the visit before.
// WALKTHROUGH_STEPS(S): S(id, room, spot, done, text) - `id` names the step in the page's address
// (walkthrough.html#id); `spot` is the scene where it is done (its picture on the page); `done`
// lists the store's fields (space-separated) that are all set once the step is done; a step with
// nothing listed is the last one (the exit door ends the game). `text` tells the player what to do;
// **...** marks the thing to find.
//
// This header includes nothing, so the page maker can be built from it alone; the game expands only
// the ids and the fields, never the texts.
#pragma once

// clang-format off
#define WALKTHROUGH_ROOMS(R)                                                                                     \
  R(1, "The desk wall", "You start facing the desk wall.")                                               \
  R(2, "The bookcase wall", "Go right twice, past the painting wall, to the bookcase wall.")              \
  R(3, "The fireplace wall", "Go right to the fireplace wall.")                                           \
  R(4, "The exit wall", "Go right to the exit wall.")                                                     \
  R(5, "The tall-cabinet wall", "Go right to the tall-cabinet wall.")                                     \
  R(6, "The window wall", "Go right to the window wall.")                                                 \
  R(7, "The display wall (first visit)",                                                                   \
    "Go right to the display wall. Leave the fish figurine and the mummy for the way back.")                    \
  R(8, "The corner", "Go right to the corner.")                                                           \
  R(9, "The display wall (on the way back)", "Now walk back left, to the display wall.")                  \
  R(10, "The window wall (on the way back)", "Go left to the window wall.")                               \
  R(11, "The exit wall (with the crowbar)", "Go left twice, to the exit wall.")                           \
  R(12, "The tall-cabinet wall (the lion lock)", "Go right to the tall-cabinet wall.")                    \
  R(13, "The fireplace wall (the hammer)", "Go left twice, to the fireplace wall.")                       \
  R(14, "The bookcase wall (the lions)", "Go left to the bookcase wall.")                                 \
  R(15, "The painting wall", "Go left to the painting wall.")                                             \
  R(16, "The desk wall (the tools)", "Go left to the desk wall.")                                       \
  R(17, "The bookcase wall (the coins)", "Go right twice, to the bookcase wall.")                         \
  R(18, "The painting wall (the tokens)", "Go left to the painting wall.")                                \
  R(19, "The exit wall (the figures)", "Go right three times, to the exit wall.")                         \
  R(20, "The corner (the clock)", "Go right four times, to the corner.")                                  \
  R(21, "Out", "Go left four times, to the exit wall.")

// Row order is behaviour: the hint opens at the first row whose fields are not all set, so a row
// put too early sends players back to it. List fields that stay set, as one cleared later reopens
// its step. A step with several actions lists a field for each, as "click6 paper_taken" does for
// opening the box and taking the paper. The room is the number of a visit above, not of a scene:
// "second-jade" belongs to visit 12 though its spot is f32. Keep the row with the empty list last,
// since nothing after it would be reached.
#define WALKTHROUGH_STEPS(S)                                                                                     \
  S("green-mask", 1, "main", "devil4_taken",                                                                     \
    "Pick up the **green devil mask** on the floor in front of the desk.")                                      \
  S("orange-mask", 1, "f10", "click1 devil2_taken",                                                              \
    "Tap the lacquered box on the desk. Tap its lid: inside is the **orange devil mask**. Take it. "            \
    "The crate on the floor and the casket on the shelf need tools you do not have yet.")                       \
  S("first-stick", 2, "f16", "stick1 click4",                                                                    \
    "Lower shelf box: take the **stick** lying beside it, and tap the box's lid open (it has four round coin "  \
    "places; leave it for now).")                                                                                \
  S("lord-and-mug", 2, "f17", "lord1 mug_taken",                                                                 \
    "Side table: take the **lord** (a chess king) and the **mug**.")                                            \
  S("holed-coin", 2, "f17", "click16 coin4_taken",                                                               \
    "Touch the mug in the bar: its lid opens at a tap and holds the **holed coin**, and a row of four arrows "  \
    "shows under it: the code of the arrow lock on the window wall. Take the coin and close the close look.")   \
  S("red-and-blue-masks", 2, "f18", "devil1_taken click5 devil3_taken",                                         \
    "Footstool box: take the **red devil mask** lying beside it, tap the box open and take the **blue devil "   \
    "mask**.")                                                                                                   \
  S("mask-panel", 3, "f21", "devil_hit gan_taken",                                                               \
    "The panel above the mantel has four devil sockets: drag all four masks onto it (any order). The panel "    \
    "opens and gives the **lidded urn**. Take it.")                                                              \
  S("urn-biscuit", 3, "f21", "click18 biscut4",                                                                  \
    "Touch the urn in the bar: tap the box on it open and take the **biscuit**; four symbols show under it, "   \
    "the code of the symbol lock on the display wall. Close the close look.")                                   \
  S("hearth-biscuit", 3, "f19", "biscut1",                                                                       \
    "Box in the hearth: take the **biscuit** beside it (the box needs the hammer later).")                      \
  S("marked-paper", 3, "f20", "click6 paper_taken",                                                              \
    "Paper box on the stool: tap it open and take the **marked paper**.")                                       \
  S("ladder", 3, "f3", "lader_taken", "Take the **ladder** leaning in the corner.")                             \
  S("first-knife", 4, "f22", "knife1", "Wall safe: take the **knife** beside it.")                              \
  S("first-lion", 4, "f23", "lion1", "Small table: take the **lion figure** beside it.")                        \
  S("violet-gem", 4, "f25", "violet_taken", "Display case: take the **violet gem** beside it.")                 \
  S("shovel", 4, "f26", "shavel_taken", "The exit door: take the **shovel** by the foot of the door.")           \
  S("ladder-up", 5, "f5", "lader_hit",                                                                           \
    "Drag the **ladder** onto the floor in front of the tall cabinet at the right. It stands there, and the "   \
    "box on top of the cabinet can now be reached.")                                                             \
  S("magnet", 5, "f28", "symbolknow stick2 click15 magnet_taken",                                               \
    "Magnet box on the desk: take the **stick** beside it, tap the box open and take the **magnet**. Look at "  \
    "the card pinned above the box: triangle, square, star, circle. It is the code of the strongbox in the "    \
    "corner, and the strongbox opens only once you have been here to see it.")                                  \
  S("second-knife", 6, "f30", "knife2", "Left drawer: take the **knife** beside it.")                           \
  S("thread", 6, "f31", "coin2_taken click9 thread_taken",                                                       \
    "Right drawer: take the **sun coin**, tap the drawer's box open and take the **thread**.")                  \
  S("small-magnet", 6, "f31", "thread_hit click19 magnet1_taken",                                                \
    "Touch the **magnet** in the bar and drag the **thread** onto it; tap the magnet once more and take the "   \
    "**small magnet** it lets go. Close the close look.")                                                        \
  S("third-stick", 6, "f32", "stick3", "Box on the wall shelf: take the **stick** beside it.")                  \
  S("arrow-lock", 6, "f33", "click10 arrowdone animal1_taken",                                                   \
    "Arrow lock on the window seat: tap the lid, then set the dials to **double right, double up, double "      \
    "down, right** (taps: 5, 4, 6, 1). It opens: take the **cat figurine**.")                                   \
  S("second-lord", 7, "f34", "click11 lord3", "Box on the display cabinet: tap it open and take the **lord**.") \
  S("symbol-lock", 7, "f35", "lion3 click12 symboldone shape4_taken",                                            \
    "Symbol lock chest on the pedestal: take the **lion figure** beside it. Tap the lid, then set the dials to " \
    "**eye, sun, drop, moon** (taps: 2, 0, 3, 1). Take the **triangle token**.")                                \
  S("planter", 8, "f36", "shavel_hit kombu2",                                                                    \
    "Planter: drag the **shovel** onto it; take the **jade piece** it digs up.")                                \
  S("circle-token", 8, "f37", "click13 shape2_taken",                                                            \
    "Box on the bureau: tap it open and take the **circle token**.")                                            \
  S("strongbox", 8, "f38", "knife3 click14 shapedone crowbar_taken",                                             \
    "Strongbox on the floor: take the **knife** beside it. Tap the lid, set the dials to **triangle, square, "  \
    "star, circle** (taps: 1, 2, 3, 0) and take the **crowbar**.")                                              \
  S("fourth-stick", 8, "f39", "stick4",                                                                          \
    "Grandfather clock: take the **stick** beside it (the clock needs something else later).")                  \
  S("fish-and-mummy", 9, "f7", "animal3_taken mummy_taken",                                                      \
    "Take the **fish figurine** on the floor and the **mummy** on the small table.")                            \
  S("owl", 9, "f7", "animal2_taken",                                                                             \
    "Touch the mummy in the bar and drag the **crowbar** onto it. Take the **owl figurine** and close the "     \
    "close look.")                                                                                               \
  S("drawer-biscuit", 10, "f30", "biscut2",                                                                      \
    "Left drawer: drag the **crowbar** onto it and take the **biscuit**.")                                      \
  S("display-case", 11, "f25", "animal_hit shape3_taken",                                                        \
    "Display case: drag the **owl**, the **fish** and the **cat** figurines onto it. It opens: take the "       \
    "**square token**.")                                                                                         \
  S("wall-safe", 11, "f22", "magnet_hit lord2",                                                                  \
    "Wall safe: drag the **small magnet** onto it (scroll the bar down once to reach it) and take the "         \
    "**lord**.")                                                                                                 \
  S("hammer", 11, "f24", "stick_hit hammer_taken",                                                               \
    "Coat cabinet: scroll the bar down to the **sticks** and drag them onto the cabinet four times. Take the "  \
    "**hammer**.")                                                                                               \
  S("lion-clue", 11, "f24", "lord1_hit lord2_hit lord3_hit",                                                     \
    "Touch the **marked paper** in the bar (scroll to it) and drag the **lords** onto it three times. Each "    \
    "lord shows a number under it: the code of the lion lock. Close the close look.")                           \
  S("lion-lock", 12, "f27", "num8 lion2",                                                                        \
    "Lion lock box on its stand: tap the lid, set the dials to **9, 10, 4** (taps: 8, 9, 3) and take the "      \
    "**lion figure**.")                                                                                          \
  S("second-jade", 12, "f32", "kombu1",                                                                          \
    "Go right to the window wall: on the box on the wall shelf, drag the **hammer**, and take the **jade "      \
    "piece**. Come back left to the tall-cabinet wall.")                                                        \
  S("green-gem", 12, "f29", "click8 kombu_hit green_taken",                                                      \
    "Climb the ladder to the box on the top of the tall cabinet: tap its lid open, drag the **jade pieces** "   \
    "onto it twice and take the **green gem**.")                                                                 \
  S("blue-gem", 13, "f19", "blue_taken", "Box in the hearth: drag the **hammer** onto it and take the **blue gem**.") \
  S("pink-gem", 14, "f15", "click3 lion_hit pink_taken",                                                         \
    "Upper shelf box: tap its lid open, drag the **lion figures** onto it three times and take the **pink "     \
    "gem**.")                                                                                                    \
  S("clay-pot", 15, "f14", "knife_hit pot_taken",                                                                \
    "Low chest: drag the **knives** onto it three times and take the **clay pot**.")                            \
  S("crown-coin", 15, "f14", "click20 coin3_taken",                                                              \
    "Touch the pot in the bar: tap the box on it open and take the **crown coin**. Close the close look.")      \
  S("gems", 15, "f12", "click21 diamond_hit",                                                                    \
    "The painting: tap the round lid, then drag the **blue, pink, green and violet gems** onto it.")            \
  S("rotation-puzzle", 15, "f12", "puzzle1 doll_taken",                                                          \
    "A puzzle appears: seven discs (suns, moons, leaves and a drop) on three rings, each ring with its turn "   \
    "button (left, right, bottom). Press **left, bottom, right, bottom, left, left, right, right**. The panel " \
    "opens: take the **rag doll**.")                                                                             \
  S("doll-biscuit", 15, "f12", "click17 biscut3",                                                                \
    "Touch the rag doll in the bar: tap the box on it open and take the **biscuit**. Close the close look.")    \
  S("moon-coin", 16, "f11", "coin1_taken", "Casket on the shelf: drag the **hammer** onto it and take the **moon coin**.") \
  S("carved-totem", 16, "f9", "biscut_hit mual_taken",                                                           \
    "Crate on the floor: drag the **crowbar** onto it. It opens on a tray: drag the **biscuits** onto the "     \
    "tray four times. The totem beside it opens: take the **carved totem**.")                                   \
  S("star-token", 17, "f16", "coin_hit shape1_taken",                                                            \
    "Lower shelf box: drag the four coins onto its places (**sun, moon, crown, holed**). Take the **star "      \
    "token**.")                                                                                                  \
  S("girl-figurine", 18, "f13", "shape_hit girl_taken",                                                          \
    "Tall cabinet: drag the **circle, triangle, square and star tokens** onto it. Take the **girl "             \
    "figurine**.")                                                                                               \
  S("jade-carving", 19, "f23", "hhh kombu_taken",                                                                \
    "Small table: drag the **carved totem** and the **girl figurine** onto it. Take the **jade carving**.")     \
  S("brass-key", 20, "f39", "bigkombu_hit key_taken",                                                            \
    "Grandfather clock: drag the **jade carving** onto it and take the **brass key**.")                         \
  S("exit", 21, "f26", "",                                                                                       \
    "Tap the exit door and drag the **brass key** onto its keyhole. The door opens, and the end screen shows "  \
    "your score: 7 points for every second you played.")
// clang-format on
