// roomescape-pages OUTDIR: writes walkthrough.html and privacy.html into OUTDIR (app/pages.h).
// roomescape-pages --spots: prints the scenes the walkthrough shows, one a line.
// roomescape-pages --markdown: prints the walkthrough as docs/WALKTHROUGH.md holds it.
#include <fstream>
#include <iostream>
#include <string>

#include "app/pages.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: roomescape-pages OUTDIR | --spots | --markdown\n";
    return 2;
  }
  std::string out = argv[1];
  if (out == "--spots") {
    std::cout << pages::spotList();
    return 0;
  }
  if (out == "--markdown") {
    std::cout << pages::walkthroughMarkdown();
    return 0;
  }
  for (auto [name, html] :
       {std::pair{"walkthrough.html", pages::walkthroughHtml()}, std::pair{"privacy.html", pages::privacyHtml()}}) {
    std::ofstream f(out + "/" + name, std::ios::binary);
    f << html;
    if (!f.flush()) {
      std::cerr << "roomescape-pages: cannot write " << out << "/" << name << "\n";
      return 1;
    }
  }
  return 0;
}
