#pragma once

#include "core/json.h"

namespace kelm {

/// Reading passes over a key it does not know and leaves a missing one at zero, so the record written again
/// from the server's text shows a key that differs, and the record written from its fields shows which field
/// holds which key.
struct WireCase {
    string name, written, rewritten, wire;
};

template <class T>
WireCase Wire(string name, const T& record, string wire) {
    return {std::move(name), JsonManager::ToJson(record), JsonManager::ToJson(JsonManager::FromJson<T>(wire)),
            std::move(wire)};
}

/// A card with only its ids set, as every record that shows a card carries it.
inline const string CARD_JSON =
    R"({"cu":"12","ca":13,"l":0,"e":0,"v":0,"d":0,"s":0,"a":0,"tl":0,"de":0,"ab":0,"mp":0,)"
    R"("pc":0,"plf":0,"prf":0,"pls":0,"prs":0,"cr":0,"sl":{"csd":{"i":0,"t":0,"l":0},"sdl":[]},)"
    R"("la":0,"sla":0,"cb":0,"ch":0,"cf":0,"cba":0,"chdf":0,"cfdf":0,"cbdf":0,"a1":0,"a2":0,)"
    R"("a3":0,"a4":0,"lf":0,"nf":0,"aw":0,"ml":0,"c":0})";

} // namespace kelm
