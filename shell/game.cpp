// The game's entry points for the backends: the controller and the state dump (the kinds are
// assembled by assembly/assemble.cpp).
#include "shell/game.h"

#include <charconv>

#include "shell/ads.h"
#include "shell/diag.h"
#include "shell/layout.h"
#include "shell/my_var.h"
#include "shell/scene_hooks.h"

namespace game {

std::shared_ptr<pf::Clip> start(pf::Engine& engine) {
  // The controller is made below by its kind name "Ads", so the kinds have to be registered before
  // makeClip.
  registerKinds();
  // A run starts from the defaults (several runs share a process in tests).
  MyVar.reset_fun();
  // The kept lines are static and outlive a run. Clearing them before the controller is made keeps
  // whatever its start-up step logs.
  clearDiagLines();
  auto root = pf::makeClip("Ads", "Ads");
  engine.setRoot(root);
  return root;
}

namespace {

// The reader of a key that exists while the controller does: nothing without it.
template <class F>
pf::StateDump::Read ofAds(pf::Engine& engine, F read) {
  // The root is looked up at each read rather than captured, so a table built before start(), or
  // kept across a new root, still reads the current controller. The engine is held by reference
  // and must outlive the table.
  return [&engine, read]() -> std::optional<pf::DumpValue> {
    auto* a = dynamic_cast<Ads*>(engine.root());
    if (!a) return std::nullopt;
    return read(*a);
  };
}

const char* shown(bool visible) {
  return visible ? "shown" : "hidden";
}

}  // namespace

// Building the table reads no game state: each key stores a closure that fetches its value when
// asked. The closures copy the pointer `e`, not the local variable, so they stay usable after this
// function returns.
pf::StateDump stateDump(pf::Engine& engine) {
  using V = std::optional<pf::DumpValue>;
  pf::StateDump d;
  auto* e = &engine;
  // Unlike the ofAds keys, label, frame and gate have a value even without a controller: an empty
  // string, 0 and "closed".
  d.add("label", [e]() -> V {
    auto* a = dynamic_cast<Ads*>(e->root());
    return a ? a->currentLabel() : std::string();
  });
  d.add("frame", [e]() -> V {
    auto* a = dynamic_cast<Ads*>(e->root());
    return int64_t{a ? a->currentFrame() : 0};
  });
  d.add("gate", [e]() -> V {
    auto* a = dynamic_cast<Ads*>(e->root());
    return std::string(a && a->gateOpen() ? "open" : "closed");
  });
  // One key per entry of the field table, so a field added there shows up here without another
  // line.
  for (const auto& f : MyVarStore::fields()) {
    d.add(std::string("MyVar.") + f.name, [member = f.member]() -> V {
      // The entry holds a pointer to member in a variant, and visit applies it to MyVar at read
      // time. A bool stays a bool instead of becoming 0 or 1; the braces around the other types
      // refuse a narrowing conversion at compile time.
      return std::visit(
          [](auto m) -> pf::DumpValue {
            auto v = MyVar.*m;
            if constexpr (std::is_same_v<decltype(v), bool>)
              return v;
            else
              return int64_t{v};
          },
          member);
    });
  }
  d.add("pointer", [e]() -> V { return std::string(shown(e->stage().pointerShown())); });
  d.add("log", []() -> V { return diagLines(); });
  // Lists the item numbers in the order of `array`: a slot named "md12" gives 12. A name without
  // the "md" prefix, or with no digits after it, leaves 0, so positions still match the array.
  // Without a controller the list is empty.
  d.add("bar", [e]() -> V {
    std::vector<int64_t> bar;
    if (auto* a = dynamic_cast<Ads*>(e->root())) {
      for (const auto& slot : a->array) {
        const std::string& n = slot->name;
        int item = 0;
        if (n.rfind("md", 0) == 0) std::from_chars(n.data() + 2, n.data() + n.size(), item);
        bar.push_back(item);
      }
    }
    return bar;
  });
  // A recording sound (the null services'): what was heard since the player's last action, what
  // still sounds now, the loop and the mute.
  auto recording = [e]() { return dynamic_cast<pf::RecordingSound*>(e->services().sound); };
  // The cast is repeated at each read, so the four sound keys follow the current sound service and
  // have no value while it is not a recording one.
  d.add("sound", [recording]() -> V {
    if (auto* rec = recording()) return rec->heard();
    return std::nullopt;
  });
  d.add("sound.playing", [recording]() -> V {
    if (auto* rec = recording()) return rec->sounding();
    return std::nullopt;
  });
  // "none" means that a recording service has no loop, which differs from no value at all.
  d.add("sound.loop", [recording]() -> V {
    if (auto* rec = recording()) return rec->loop().empty() ? std::string("none") : rec->loop();
    return std::nullopt;
  });
  d.add("sound.muted", [recording]() -> V {
    if (auto* rec = recording()) return rec->muted();
    return std::nullopt;
  });
  // The controller's own fields.
  d.add("Ads.once", ofAds(engine, [](Ads& a) -> V { return a.once; }));
  d.add("Ads.score", ofAds(engine, [](Ads& a) -> V { return int64_t{a.score}; }));
  d.add("Ads.timerunss", ofAds(engine, [](Ads& a) -> V { return int64_t{a.timerunss}; }));
  d.add("Ads.gametimeStart", ofAds(engine, [](Ads& a) -> V { return a.gametimeStart; }));
  d.add("Ads.gametimePause", ofAds(engine, [](Ads& a) -> V { return a.gametimePause; }));
  d.add("Ads.timedeactive", ofAds(engine, [](Ads& a) -> V { return a.timedeactive; }));
  d.add("Ads.gameStatus", ofAds(engine, [](Ads& a) -> V { return a.gameStatus; }));
  d.add("Ads.timeCnt", ofAds(engine, [](Ads& a) -> V { return a.timeCnt; }));
  d.add("Ads.adFree", ofAds(engine, [](Ads& a) -> V { return a.adFree; }));
  d.add("Ads.DragClip", ofAds(engine, [](Ads& a) -> V { return a.DragClip; }));
  d.add("Ads.coomonboo", ofAds(engine, [](Ads& a) -> V { return a.coomonboo; }));
  d.add("Ads.abcdefgh", ofAds(engine, [](Ads& a) -> V { return a.abcdefgh; }));
  d.add("Ads.adStatus", ofAds(engine, [](Ads& a) -> V { return a.adStatus; }));
  // What the controller shows.
  d.add("timer_txt", ofAds(engine, [](Ads& a) -> V {
          if (auto* t = a.childAs<pf::TextField>("timer_txt")) return t->text;
          return std::nullopt;
        }));
  // The text counts only while it is really on screen, whereas timer_txt is reported even when
  // hidden.
  d.add("total_txt", ofAds(engine, [](Ads& a) -> V {
          if (auto* t = a.childAs<pf::TextField>("total_txt"); t && t->visibleOnScreen()) return t->text;
          return std::nullopt;
        }));
  d.add("txt1", ofAds(engine, [](Ads& a) -> V {
          if (auto* t = a.childAs<pf::TextField>("txt1")) return t->text;
          return std::nullopt;
        }));
  // The HUD control itself, 1 playing and 2 paused; the button of the same name inside the
  // overlay's holder is not a direct child of the controller.
  d.add("pause_btn.frame", ofAds(engine, [](Ads& a) -> V {
          if (auto* p = a.childAs<pf::Clip>("pause_btn")) return int64_t{p->currentFrame()};
          return std::nullopt;
        }));
  d.add("pauseBg", ofAds(engine, [](Ads& a) -> V {
          if (auto* p = a.child("pauseBg")) return std::string(shown(p->visible));
          return std::nullopt;
        }));
  d.add("popUp", ofAds(engine, [](Ads& a) -> V {
          if (auto* p = a.child("popUp")) return std::string(shown(p->visible));
          return std::nullopt;
        }));
  // Placed on the "playpage" step alone, so elsewhere the key has no value rather than "hidden".
  d.add("continue_btn", ofAds(engine, [](Ads& a) -> V {
          if (auto* c = a.child("continue_btn")) return std::string(shown(c->visible));
          return std::nullopt;
        }));
  d.add("splash.frame", ofAds(engine, [](Ads& a) -> V {
          if (auto* s = a.childAs<pf::Clip>("splash")) return int64_t{s->currentFrame()};
          return std::nullopt;
        }));
  d.add("nMc", ofAds(engine, [](Ads& a) -> V {
          if (auto* n = a.childAs<pf::Clip>("nMc")) return n->currentLabel();
          return std::nullopt;
        }));
  // Both break clips are named `ins`, one on overlay frame 5 and one on 6, so read this with "nMc"
  // to know which break the number belongs to. On the other overlay frames there is no such clip
  // and no value.
  d.add("nMc.ins.frame", ofAds(engine, [](Ads& a) -> V {
          if (auto* i = a.findAs<pf::Clip>("nMc.ins")) return int64_t{i->currentFrame()};
          return std::nullopt;
        }));
  // The kind is checked because the name alone does not prove it is the exit door. Frame 1 is
  // closed; 2 to 75 are the opening that leads to "finalpages".
  d.add("door.frame", ofAds(engine, [](Ads& a) -> V {
          if (auto* d = a.findAs<pf::Clip>("door"); d && d->kindName() == "ExitDoorClip")
            return int64_t{d->currentFrame()};
          return std::nullopt;
        }));
  return d;
}

}  // namespace game
