// Four craft things are fetched to the table, in any order. Two of them lie in the drawer.

#include "game/level1/story.h"

namespace game {

// A tapped drawer does not settle an order by itself. It opens on frame 2 and then asks for the
// thing that getOrder held back in prevOrd.
void Step1_Skollo::addFetchingRequests() {
  request(hint, "h_drawer").guide(18).tap("drawer", "drawer").then([this] {
    pomli.settle("lookdrawer");
    drawer->gotoAndStop(2);
    playEffects("door");
    // The exchange empties prevOrd as it is read, so the waiting id is handed on once. With
    // "h_glue" waiting, the bubble now asks for the glue itself.
    showHint(std::exchange(prevOrd, {}));
  });

  struct Order {
    const char* id;
    int take, bring;
    const char *copy, *zone, *inDrawer;
    std::vector<Clip*> brings;
  };
  // clang-format off
  const Order kOrders[] = {
      // request      hand    copy                 zone          in the drawer       what it brings
      {"h_paperbunch",   14, 13, "Dpaperbunch",       "paperhit",   nullptr,            {skybluepaper, darkbluepaper, whitepaper}},
      {"h_scissorstand", 18, 15, "Dindrscissorstand", "scissorhit", "indrscissorstand", {stand1, stand11, cutter, scissor}},
      {"h_pencilstand",  16, 17, "Dpencilstand",      "pencilhit",  nullptr,            {stand2, stand22, rpen, blackpen, bluepen, ypen}},
      {"h_glue",         18, 19, "Dindrglue",         "glue1",      "indrglue",         {glue1}},
  };
  // clang-format on

  for (const Order& order : kOrders) {
    // The glue is its own zone, and the pens are later taken from theirs.
    Clip* zone = child(order.zone);
    // After the drop the glue and pencil zones still take the pointer, while the paper and scissor
    // zones are switched off.
    const bool zoneStaysOn = zone == glue1 || zone->name == "pencilhit";
    request(hint, order.id)
        .guide(order.take, order.bring)
        .bring(child(order.copy), order.zone)
        .whileAsked([=] {
          // The handlers outlive this function and its table. Their [=] copies the Order that the
          // loop reference names, so thing lists and ids stay valid later.
          zone->mouseEnabled = false;
          for (Clip* thing : order.brings) thing->hide();
        })
        .whileCarried([=, this] {
          zone->mouseEnabled = true;
          for (Clip* thing : order.brings) level1::reveal(thing, level1::kGhost);
          tablepomli->gotoAndStop("looktable");
        })
        .then([=, this] {
          zone->mouseEnabled = zoneStaysOn;
          pomli.settle();
          for (Clip* thing : order.brings) level1::reveal(thing, level1::kSolid);
          // Null here means that the thing did not lie in the drawer, so the drawer is left as it
          // is. For the glue, its copy inside is hidden before the drawer closes.
          if (order.inDrawer) {
            drawer->child(order.inDrawer)->hide();
            drawer->gotoAndStop("closing");
          }
          orders.restart(5);
          // This comes after the restart, so that on the fourth delivery the busy flag is set
          // last.
          checkComplete();
        });
  }
}

void Step1_Skollo::getOrder() {
  pomli.settle("lookdrawer");
  // The real demand is kept even when the bubble shows something else. For "h_glue" the bubble
  // opens with "h_drawer" and prevOrd holds "h_glue" until the tap; for "h_paperbunch" the bubble
  // asks for it directly.
  prevOrd = orders.currentDemand;
  hint.open(prevOrd == "h_glue" || prevOrd == "h_scissorstand" ? "h_drawer" : prevOrd);
}

void Step1_Skollo::checkComplete() {
  // The count goes up before the test: deliveries one to three return here, and the fourth marks
  // the queue busy and moves on to the cutting.
  if (++orders.totalToyCount < 4) return;
  orders.busy = true;
  showHint("h_skybluepaper");
}

void level1::directFetching(Director clip) {
  const auto showItems = [](Scene& s) {
    // One script serves both frames because it compares the frame: on 1 the two things are hidden,
    // on 2 they are shown.
    for (const char* item : {"indrglue", "indrscissorstand"})
      s.self.child(item)->visible = s.self.currentFrame() == 2;
  };
  clip("tablefe32_215").endsAt(1, showItems).endsAt(2, showItems);
}

}  // namespace game
