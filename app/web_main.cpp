// roomescape (web): the game in a browser page; main returns and the page's animation frames drive it.
#include "backends/web/web_host.h"

int main() {
  web::runGame();
  return 0;
}
